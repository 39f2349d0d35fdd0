#pragma once
// The main window's menu items and toolbar buttons as data: what each one is
// (one row each, in voci.inc) and the stage from which each is usable. The
// command registry builds its actions from the table and mirrors their state
// (statocomandi.h).

#include "statocomandi.h"

#include <QString>
#include <array>
#include <initializer_list>
#include <optional>

namespace mb13 {

// The identity of every menu item and toolbar button: the first field of its
// row, in the rows' order.
enum class Voce : int {
#include "identitavoci.h"
    Numero
};
inline constexpr int kNumeroVoci = int(Voce::Numero);

enum class TipoVoce { Menu, Sottomenu, Pulsante };

// How a command shows its window: modal (the command waits until it closes),
// as a child window inside the main window, or as a top-level window.
enum class ModoApertura { Modale, Figlia, Principale };

// The window a command opens: its object name, how it opens, how far below
// the centred place, and the mode code stored before the window is built.
struct AperturaFinestra {
    const char *finestra = nullptr; // nullptr: the command opens no window
    ModoApertura modo = ModoApertura::Modale;
    double piuTopTwips = 0;
    enum Codice { Nessuno, ModoFinestra, TipoOperazione } codice = Nessuno;
    const char *valoreCodice = "";
    // Added to the window's width when it is centred: a window that widens
    // later is placed for its wider self.
    double piuLarghezzaTwips = 0;
    // Closed by every reset: what it holds belongs to the old system.
    bool chiusaDaAzzeramento = false;
};

// Everything a command is, in one row. A toolbar button has a row of its own
// that names the menu command it runs.
struct DefinizioneVoce {
    Voce id;
    const char *nome;      // the control's name, "mnuNuovo"
    TipoVoce tipo;
    const char *testo;     // menu caption with its access key, or the button's tooltip
    const char *scorciatoia; // "Ctrl+N", "F3", or empty
    Voce padre;            // the menu it sits in (Voce::Numero for the menu bar / toolbar)
    int sinistraTwips;     // Left of a toolbar button
    Voce comando;          // for a button: the menu command it runs (Voce::Numero: its own action)
    // The stage from which it is usable; none for an item that is never
    // enabled or disabled itself, whose menu decides.
    std::optional<Stadio> stadio;
    bool separatorePrima;  // a separator line above this menu item
    AperturaFinestra apertura;
    const char *codiceStampa; // the code handed to the column print, or empty
};

const std::array<DefinizioneVoce, kNumeroVoci> &tabellaVoci();
const DefinizioneVoce &definizione(Voce v);
// The menu command that a button runs; a menu item (or tmRidotto) itself.
Voce comandoDi(Voce v);

} // namespace mb13
