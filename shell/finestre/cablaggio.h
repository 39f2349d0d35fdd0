#pragma once

#include "comandi.h"

#include <functional>

class QWidget;

namespace mb13 {

class frmMIRALBENTO;

// Registers with the main window the commands that act on the current system
// and the windows of the program shell, then those of the other subsystems.
void registraComandiSistema(frmMIRALBENTO &f);

// Opens the window of command `v` as its row of the opening table says: the
// mode code is stored before the window is built, since the window reads it
// when it loads; a non-modal window already open is brought forward instead
// of being built twice. A modal window is deleted when it has closed.
void apriComando(frmMIRALBENTO &f, Voce v, const std::function<QWidget *()> &crea);

// The commands of the system building and of the check.
void registraComandiPronostico(frmMIRALBENTO &f);  // "&Pronostico"
void registraComandiCondizioni(frmMIRALBENTO &f);  // signs, interruptions, symmetries, parallels
void registraComandiSequele(frmMIRALBENTO &f);     // excluded sequences
void registraComandiRiduzione(frmMIRALBENTO &f);   // "&Elabora Ridotto"
void registraComandiAccorpa(frmMIRALBENTO &f);     // merge and unmerge
void registraComandiControlla(frmMIRALBENTO &f);   // check against the winning column

} // namespace mb13
