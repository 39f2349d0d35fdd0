#pragma once
// Dictation: the columns of the current system read aloud coupon by coupon,
// dealt as the coupons deal them, with the sign being read highlighted. The
// run serves the event loop in every wait and every hold, so the window's
// buttons work while it runs; they change the state word, which the run
// tests between its steps.
//
// Everything here is logic over interfaces: what the window shows
// (VistaDettatura), the sounds (Suono), the clock and the serving of events
// (TempoDettatura), so a run is tested without a window, sound or real time.

#include "avviso.h"
#include "esito.h"
#include "orologio.h"
#include "suono.h"
#include "verifica.h"

#include <QString>
#include <QTimer>
#include <cstdint>
#include <optional>

namespace mb13 {

// The eleven sounds. A sound is one of these, never a name made from a text.
enum class SuonoDettatura : int { Nuova, Col1, Col2, Col3, Col4, Uno, Ics, Due, UnoIcs, IcsDue, UnoDue };

// "Nuova.wav", "Col1.wav", ..., "1.wav", "X.wav", "2.wav", "1X.wav", "X2.wav", "12.wav".
QString fileSuono(SuonoDettatura s);
// The file in the program folder.
QString percorsoSuono(SuonoDettatura s);
// The column sound of place 1..4 on the coupon.
SuonoDettatura suonoPosto(int posto);
// The sound of a cell by its code (1 "1", 2 "X", 4 "2", 3 "1X", 6 "X2",
// 5 "12"); none for any other code.
std::optional<SuonoDettatura> suonoCella(std::uint8_t codice);

// The state word.
inline const QString kDetta = QStringLiteral("Detta");
inline const QString kStop = QStringLiteral("Stop");
inline const QString kPausa = QStringLiteral("Pausa");
inline const QString kRiprendi = QStringLiteral("Riprendi");
inline const QString kEsci = QStringLiteral("Esci");

// The buttons and the range boxes, as the state word leaves them.
struct StatoPulsanti {
    QString testoDetta = QStringLiteral("&Detta");
    bool dettaAbilitato = true;
    QString testoPausa = QStringLiteral("&Pausa");
    bool pausaAbilitato = false;
    bool intervalloAbilitato = true;
    bool operator==(const StatoPulsanti &) const = default;
};

// The labels lblCol(0) to lblCol(15).
inline constexpr int kEtichettaSchedina = 0;  // the coupon being read
inline constexpr int kEtichettaPosto = 14;    // the column's place on its coupon
inline constexpr int kEtichettaDaDettare = 15; // coupons of the range still to come

class VistaDettatura {
public:
    virtual ~VistaDettatura() = default;
    virtual void etichetta(int k, const QString &testo) = 0; // lblCol(k), 0..15
    // lblCol(j), 1..13, in the highlighted or the normal style, repainted now.
    virtual void evidenzia(int j, bool si) = 0;
    // Only the frame of place 1..4 on the coupon picture; none for 0.
    virtual void cornice(int posto) = 0;
    virtual void pulsanti(const StatoPulsanti &s) = 0;
    virtual void fuocoDa() = 0; // the focus to txtDA
    // The window closes; called once the run that was going on has ended.
    virtual void chiudi() = 0;
    // Said once for a window: the sounds cannot be heard.
    virtual void senzaSuono() = 0;
};

// The dictation's time: a monotonic clock, and the serving of the pending
// events, waiting at most `massimoMs` for one.
class TempoDettatura {
public:
    virtual ~TempoDettatura() = default;
    virtual std::int64_t adessoMs() = 0;
    virtual void servi(std::int64_t massimoMs) = 0;
};

// Real time: the elapsed time of a monotonic clock, and the application's
// event loop, asleep until an event comes or the time is up.
class TempoReale : public TempoDettatura {
public:
    TempoReale();
    std::int64_t adessoMs() override { return cronometro_.millisecondi(); }
    void servi(std::int64_t massimoMs) override;

private:
    Cronometro cronometro_;
    QTimer sveglia_;
};

class Dettatura {
public:
    Dettatura(VistaDettatura &vista, Suono &suono, TempoDettatura &tempo);
    Dettatura(const Dettatura &) = delete;
    Dettatura &operator=(const Dettatura &) = delete;

    // The window loads: labels emptied, the pause of slider value 4.
    void carica();

    // "&Detta": runs the dictation of the coupons da..a and returns when it
    // ends; a merged system whose columns cannot be read gives "Errore ".
    // "&Stop": ends the run, which clears the display.
    Esito cmdDetta(std::int32_t da, std::int32_t a);
    // "&Pausa" / "&Riprendi".
    void cmdPausa();
    // "&Chiudi", the close box, Escape, a reset of the system: true when the
    // window may close now; otherwise the run ends first and then closes it.
    bool chiudi();
    // The slider, 1..10: a quarter of a second per step after each sign.
    void setSlider(int valore);

    const QString &stato() const { return stato_; }
    std::int64_t pausaSegnoMs() const { return pausaSegnoMs_; }
    bool inCorso() const { return corse_ > 0; }

private:
    Esito esegui(std::int32_t da, std::int32_t a);
    Esito dettaSchedine(std::int32_t da, std::int32_t a, int corsa);
    bool finita(int corsa) const;
    bool prosegui(int corsa);
    bool attendi(std::int64_t ms, int corsa);
    void suona(SuonoDettatura s, int corsa);
    void svuota();
    void mostraPulsanti();

    VistaDettatura &vista_;
    Suono &suono_;
    TempoDettatura &tempo_;
    QString stato_;
    StatoPulsanti pulsanti_;
    std::int64_t pausaSegnoMs_ = 1000;
    std::int32_t daDettare_ = 0;
    int corse_ = 0;      // runs on the stack
    int ultimaCorsa_ = 0; // a run that is not the last one started ends
    // A reset since the last run started: its columns are the old system's.
    bool azzerato_ = false;
    Avviso::Iscrizione azzeramento_;
    bool avvisato_ = false;
    bool senzaUscita_ = false; // the output failed during this run
};

} // namespace mb13
