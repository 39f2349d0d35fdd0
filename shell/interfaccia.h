#pragma once
// What the main window shows, as data: its caption, the state of every
// command, the status bars and the panels. The logic tells it what changed
// (vista.h); the main window holds it and copies it into its widgets, its
// command registry mirrors the commands. The program makes one for its main
// window; a test makes its own, so that the logic can be driven and checked
// without a screen.

#include "modulo1.h"
#include "statocomandi.h"
#include "vista.h"

#include <QString>
#include <array>

namespace mb13 {

class Interfaccia : public Vista {
public:
    QString didascalia = kTitoloApp;
    StatoComandi comandi;
    std::array<QString, 7> barraStato;    // panels 1..6 (index 0 unused)
    std::array<QString, 9> barraStatoRid; // panels 1..8
    bool barraStatoRidVisibile = false;
    // The live state of the panel of enabled condition kinds: its boxes
    // write it as they are ticked.
    CaselleAbilita caselleAbilita{};
    bool proCondVisibile = false;

    void poniDidascalia(const QString &testo) override { didascalia = testo; }
    void poniPannelloStato(int i, const QString &testo) override { barraStato[std::size_t(i)] = testo; }
    void poniPannelloStatoRid(int i, const QString &testo) override { barraStatoRid[std::size_t(i)] = testo; }
    void poniBarraStatoRidVisibile(bool si) override { barraStatoRidVisibile = si; }
    void poniCaselleAbilita(const CaselleAbilita &caselle) override { caselleAbilita = caselle; }
    void poniProCondVisibile(bool si) override { proCondVisibile = si; }
    void evento(Evento e) override { comandi.applica(e); }
    void apertura(const EsitoApertura &a) override { comandi.applicaApertura(a); }
    void barraRid(bool ridotto, bool accorpato, int quote) override
    {
        comandi.applicaBarraRid(ridotto, accorpato, quote);
    }
    void quote(int quote) override { comandi.setTestoQuote(quote); }
};

} // namespace mb13
