#pragma once
// The handlers of the commands, registered by id with the command registry:
// one registration function per subsystem, declared in the subsystem's own
// windows folder (this one for the shell) and called by the program's main().
// A command's row (shell/comandi.cpp) says what it is and which window it
// opens; its handler says how that window is built or what the command does.
// A command with no handler shows disabled.

#include "comandi.h"

#include <functional>

class QWidget;

namespace mb13 {

class ServiziFinestre;

// The current system, options, teams, about.
void registraComandiShell(ServiziFinestre &s);

// Opens the window of command `v` as its row says: the mode code is stored
// before the window is built, since the window reads it when it loads; a
// non-modal window already open is brought forward instead of being built
// twice; a window that its row has closed by a reset is. A modal window is
// deleted once it has closed.
void apriComando(ServiziFinestre &s, Voce v, const std::function<QWidget *()> &crea);
// Registers as the handler of `v` the opening of the window `crea` builds;
// a `crea` that returns nullptr (after saying why) opens nothing.
void registraFinestra(ServiziFinestre &s, Voce v, std::function<QWidget *()> crea);

} // namespace mb13
