#pragma once
// The main window's menu items and toolbar buttons as data: what each one is,
// and which of them every change of stage enables and disables. The window
// builds its actions from the table and mirrors the state held here.

#include <QString>
#include <array>
#include <initializer_list>

namespace mb13 {

enum class Voce : int {
    // menu items, in the order of the menu tree
    mnuFile, mnuNuovo, mnuApri, mnuSalva, mnuSalvaCome, mnuImposta, mnuStampa, mnuStampaPro,
    mnuStampaProCol, mnuRidotto, mnuIntegrale, mnuSchedine, mnuEsci,
    mnuModifica, mnuConcData, mnuIncontri, mnuPronostico, mnuCond, mnuSegni, mnuInt, mnuSim,
    mnuPar, mnuSequele, mnuParP3, mnuQuote, mnuElabora, mnuRisultati,
    mnuOpzioni, mnuSquadre, mnuApplicazione, mnuAccorpa, mnuDetta, mnuColVincente, mnuConColRid,
    mnuConColInt,
    mnuVisualizza, mnuProprieta, mnuVediColRid, mnuVediColInt, mnuToolBar,
    mnuArchivio, mnuAggiungiCol, mnuStatistiche,
    mnuFinestra, mnuAbout,
    // toolbar buttons, left to right
    tmNuovo, tmApri, tmSalva, tmStampaPro, tmRidotto, tmStCompl, tmSchedine, tmConcData, tmIncontri,
    tmPronostico, tmSegni, tmInt, tmSim, tmPar, tmParP3, tmSequele, tmElabora, tmAccorpa,
    tmDisaccorpa, tmProprieta, tmDetta, tmVediColInt, tmVediColRid, tmConColRid, tmAggiungiCol,
    tmStatistiche, tmAbout,
    Numero
};
inline constexpr int kNumeroVoci = int(Voce::Numero);

enum class TipoVoce { Menu, Sottomenu, Pulsante };

struct DefinizioneVoce {
    Voce id;
    const char *nome;      // the control's name, "mnuNuovo"
    TipoVoce tipo;
    const char *testo;     // menu caption with its access key, or the button's tooltip
    const char *scorciatoia; // "Ctrl+N", "F3", or empty
    Voce padre;            // the menu it sits in (Voce::Numero for the menu bar / toolbar)
    int sinistraTwips;     // Left of a toolbar button
    Voce comando;          // for a button: the menu command it runs (Voce::Numero: its own action)
    bool separatorePrima;  // a separator line above this menu item
};

const std::array<DefinizioneVoce, kNumeroVoci> &tabellaVoci();
const DefinizioneVoce &definizione(Voce v);

struct StatoVoce {
    bool abilitata = true;
    bool visibile = true;
    bool spuntata = false;
    QString testo;
};

// Events that change the enabling of the commands.
enum class Evento {
    Azzera,              // the reset, before AggiornaBarraStatoRid runs
    IncontriAnnulla,     // matches editor "&Annulla" with a named system
    IncontriOK,
    PronosticoCambiato,  // forecast "&OK" with a changed forecast
    CondizioneOK,        // "&OK" of a condition editor
    RiduzioneConferma,
    Accorpa,
    Disaccorpa,
};

// What an open found in the files it read.
struct EsitoApertura {
    bool partiteVuote = false; // match records 1 and 13 both blank
    bool integrale = false;    // NumColInt > 0
    bool ridotto = false;      // NumColRid > 0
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
    void setTestoQuote(int quote);

    // A command is usable when it and all the menus above it are enabled.
    bool utilizzabile(Voce v) const;
    void abilita(std::initializer_list<Voce> voci, bool si);

private:
    std::array<StatoVoce, kNumeroVoci> voci_;
};

} // namespace mb13
