#pragma once
// The handlers of the commands, registered by id with the main window: one
// registration function per subsystem. A command's row (shell/comandi.cpp)
// says what it is and which window it opens; its handler here says how that
// window is built or what the command does. A command with no handler shows
// disabled.

#include "comandi.h"

#include <functional>

class QWidget;

namespace mb13 {

class frmMIRALBENTO;
struct RichiestaStampa;

// Every command of the program: the four registrations below.
void registraComandiSistema(frmMIRALBENTO &f);

void registraComandiShell(frmMIRALBENTO &f);       // the current system, options, teams, about
void registraComandiCostruzione(frmMIRALBENTO &f); // forecast, conditions, reduction, merge
void registraComandiUscita(frmMIRALBENTO &f);      // the print commands
void registraComandiRisultati(frmMIRALBENTO &f);   // check against the winning column, final results, statistics

// Opens the window of command `v` as its row says: the mode code is stored
// before the window is built, since the window reads it when it loads; a
// non-modal window already open is brought forward instead of being built
// twice. A modal window is deleted once it has closed.
void apriComando(frmMIRALBENTO &f, Voce v, const std::function<QWidget *()> &crea);
// Registers as the handler of `v` the opening of the window `crea` builds;
// a `crea` that returns nullptr (after saying why) opens nothing.
void registraFinestra(frmMIRALBENTO &f, Voce v, std::function<QWidget *()> crea);

// Where a print command's request goes: StampaColonne with the print code,
// or StampaAccorpate with "Si"/"No" while merged.
void eseguiStampa(frmMIRALBENTO &f, const RichiestaStampa &richiesta);

} // namespace mb13
