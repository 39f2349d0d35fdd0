#pragma once
// The main window as the logic sees it: what the logic tells it. The window
// keeps what it shows (caption, commands, status bars, the panels); the
// logic keeps the system (modulo1.h) and tells the window what changed, so
// that the logic needs neither the window nor the table of its commands.
// Whoever shows the main window connects a Vista for as long as it shows it
// (the program its Interfaccia, interfaccia.h; a test its own).

#include "tipi.h"

#include <QString>

namespace mb13 {

// Events of the current system that change which commands are usable.
enum class Evento {
    Azzera,          // the reset, before AggiornaBarraStatoRid runs
    IncontriAnnulla, // matches editor "&Annulla" with a named system
    IncontriOK,
    PronosticoCambiato, // forecast "&OK" with a changed forecast
    CondizioneOK,       // "&OK" of a condition editor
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

class Vista {
public:
    virtual ~Vista() = default;

    // The caption, "MIRALBENTO 13 - name *".
    virtual void poniDidascalia(const QString &testo) = 0;
    // Panel i of the first status bar (1..6), of the second (1..8).
    virtual void poniPannelloStato(int i, const QString &testo) = 0;
    virtual void poniPannelloStatoRid(int i, const QString &testo) = 0;
    virtual void poniBarraStatoRidVisibile(bool si) = 0;
    // The boxes of the panel of enabled condition kinds.
    virtual void poniCaselleAbilita(const CaselleAbilita &caselle) = 0;
    virtual void poniProCondVisibile(bool si) = 0;

    // The commands: a stage event, what an open found, the part of
    // AggiornaBarraStatoRid that touches them, the shares in "&Quote (n)".
    virtual void evento(Evento e) = 0;
    virtual void apertura(const EsitoApertura &a) = 0;
    virtual void barraRid(bool ridotto, bool accorpato, int quote) = 0;
    virtual void quote(int quote) = 0;
};

// The Vista connected last and still connected; while none is, one that
// keeps nothing.
Vista &vista();

// Connects a Vista for as long as it lives; the one connected before it is
// connected again when it ends. Connections end in the reverse order.
class CollegamentoVista {
public:
    explicit CollegamentoVista(Vista &v);
    ~CollegamentoVista();
    CollegamentoVista(const CollegamentoVista &) = delete;
    CollegamentoVista &operator=(const CollegamentoVista &) = delete;

private:
    Vista *prima_;
};

} // namespace mb13
