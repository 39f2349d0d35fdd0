#pragma once
// The state of the main window's commands (enabled, shown, ticked, caption)
// as the stage events leave it, and the stages of the current system. It
// names the commands without knowing them: their identities and their table
// are comandi.h, so that what holds the state needs not change with a row.

#include "vista.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

namespace mb13 {

// Every menu item and toolbar button (comandi.h).
enum class Voce : int;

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

    std::vector<StatoVoce> voci_; // one per command, by identity
};

} // namespace mb13
