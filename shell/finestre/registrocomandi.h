#pragma once
// The commands: the work of each, registered by id, and the menu items and
// toolbar buttons that run it. Each menu item and toolbar button is a row of
// tabellaVoci(); the item, its shortcut and the buttons that name it in the
// table all end in esegui(), which runs the work and then whatever the owner
// asked to run after every command (the main window copies the state then).
// A command with nothing registered shows disabled. Menu items are enabled
// only while they are usable (they and every menu above them enabled), so the
// shortcut of an item under a disabled menu does nothing; toolbar buttons
// follow their own state.

#include "comandi.h"

#include <array>
#include <functional>

class QAction;

namespace mb13 {

class RegistroComandi {
public:
    // `stato` is the state of the commands that the items mirror.
    RegistroComandi(const StatoComandi &stato, std::function<void()> dopoOgniComando);
    RegistroComandi(const RegistroComandi &) = delete;
    RegistroComandi &operator=(const RegistroComandi &) = delete;

    // The work of command `v` (a menu item, or tmRidotto, the one button with
    // an action of its own). Replaces any earlier registration.
    void registra(Voce v, std::function<void()> gestore);
    bool registrato(Voce v) const;
    // Runs the work of `v`, whether or not its item is enabled (commands call
    // each other, as "&Nuovo" opens the matches editor), then the owner's
    // step after every command.
    void esegui(Voce v);

    // `a` is the menu item, submenu or toolbar button of row `d`; an item or
    // button runs the command of its row when triggered.
    void collega(const DefinizioneVoce &d, QAction *a);
    QAction *azione(Voce v) const { return azioni_[std::size_t(v)]; }
    // Mirrors the state of the commands onto every item and button.
    void aggiornaAzioni();

private:
    void aggiornaAzione(const DefinizioneVoce &d);

    const StatoComandi &stato_;
    std::array<std::function<void()>, kNumeroVoci> gestori_;
    std::array<QAction *, kNumeroVoci> azioni_{};
    std::function<void()> dopoOgniComando_;
};

} // namespace mb13
