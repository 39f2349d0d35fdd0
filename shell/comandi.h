#pragma once
// The main window's menu items and toolbar buttons as data: what each one is
// (one row each, in voci.inc), the stage from which each is usable, and the
// state of every one as the stage events leave it. The command registry
// builds its actions from the table and mirrors the state held here.

#include "vista.h"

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

// The stages of the current system; each includes the ones before it. No
// variable holds the stage: the commands usable are the stage as the user
// sees it.
enum Stadio : int {
    StadioVuoto,      // no system: the commands usable always
    StadioNominato,   // named, no confirmed matches
    StadioPartite,    // matches confirmed
    StadioPronostico, // a changed forecast confirmed, its integral system made
    StadioCondizioni, // a condition editor confirmed: a reduction may run
    StadioRidotto,    // reduced columns
    StadioAccorpato,  // the reduced columns merged: the same commands
};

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

struct StatoVoce {
    bool abilitata = true;
    bool visibile = true;
    bool spuntata = false;
    QString testo;
};

class StatoComandi {
public:
    StatoComandi();
    const StatoVoce &operator[](Voce v) const { return voci_[std::size_t(v)]; }
    StatoVoce &operator[](Voce v) { return voci_[std::size_t(v)]; }

    void applica(Evento e);
    void applicaApertura(const EsitoApertura &a);
    // The part of AggiornaBarraStatoRid that touches the commands.
    void applicaBarraRid(bool ridotto, bool accorpato, int quote);
    void setTestoQuote(int quote) { segui({.quote = quote}); }

    // What the captions and the merge buttons follow; an empty field leaves
    // its part as it is. The merge caption and the buttons are set apart, as
    // the stage events and the status-bar refresh set them at different times.
    struct Seguito {
        std::optional<bool> testoAccorpato{};    // the merge item reads "Dis&accorpa"
        std::optional<bool> pulsanteAccorpato{}; // tmDisaccorpa shown in place of tmAccorpa
        std::optional<int> quote{};              // "&Quote (n)"
    };
    void segui(const Seguito &s);

    // A command is usable when it and all the menus above it are enabled.
    bool utilizzabile(Voce v) const;
    void abilita(std::initializer_list<Voce> voci, bool si);

private:
    // Every command of a stage in `stadi` (only the menu items, when asked).
    void abilitaStadi(std::initializer_list<Stadio> stadi, bool si, bool soloMenu = false);

    std::array<StatoVoce, kNumeroVoci> voci_;
};

} // namespace mb13
