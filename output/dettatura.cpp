#include "dettatura.h"

#include "accorpa.h"
#include "modulo1.h"
#include "schedine.h"
#include "wav.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <algorithm>
#include <array>
#include <vector>

namespace mb13 {

namespace {

struct VoceSuono {
    SuonoDettatura suono;
    const char *file;
};

constexpr std::array<VoceSuono, 11> kSuoni{{
    {SuonoDettatura::Nuova, "Nuova.wav"},
    {SuonoDettatura::Col1, "Col1.wav"},
    {SuonoDettatura::Col2, "Col2.wav"},
    {SuonoDettatura::Col3, "Col3.wav"},
    {SuonoDettatura::Col4, "Col4.wav"},
    {SuonoDettatura::Uno, "1.wav"},
    {SuonoDettatura::Ics, "X.wav"},
    {SuonoDettatura::Due, "2.wav"},
    {SuonoDettatura::UnoIcs, "1X.wav"},
    {SuonoDettatura::IcsDue, "X2.wav"},
    {SuonoDettatura::UnoDue, "12.wav"},
}};

constexpr std::int64_t kDopoNuovaMs = 500;
constexpr std::int64_t kDopoColonnaMs = 800;
constexpr std::int64_t kPassoCursoreMs = 250;
// How long a hold waits for an event before it looks at the state again.
constexpr std::int64_t kServizioInPausaMs = 100;

using Celle = std::array<std::uint8_t, kSegniColonna>;

Celle celleRidotta(const char *segni)
{
    Celle c{};
    for (int k = 0; k < kSegniColonna; ++k)
        c[std::size_t(k)] = codiceCella(QByteArrayView(segni + k, 1));
    return c;
}

} // namespace

QString fileSuono(SuonoDettatura s)
{
    return QString::fromLatin1(kSuoni[std::size_t(s)].file);
}

QString percorsoSuono(SuonoDettatura s)
{
    return QDir(m1().CartellaApp).filePath(fileSuono(s));
}

SuonoDettatura suonoPosto(int posto)
{
    return SuonoDettatura(int(SuonoDettatura::Col1) + std::clamp(posto, 1, 4) - 1);
}

std::optional<SuonoDettatura> suonoCella(std::uint8_t codice)
{
    switch (codice) {
    case 1: return SuonoDettatura::Uno;
    case 2: return SuonoDettatura::Ics;
    case 4: return SuonoDettatura::Due;
    case 3: return SuonoDettatura::UnoIcs;
    case 6: return SuonoDettatura::IcsDue;
    case 5: return SuonoDettatura::UnoDue;
    default: return std::nullopt;
    }
}

TempoReale::TempoReale()
{
    sveglia_.setSingleShot(true);
    sveglia_.setTimerType(Qt::PreciseTimer);
}

void TempoReale::servi(std::int64_t massimoMs)
{
    // The timer only wakes the loop; whatever event comes first ends the call.
    sveglia_.start(int(std::clamp<std::int64_t>(massimoMs, 0, 60000)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    sveglia_.stop();
}

// ---------------------------------------------------------------- the window's actions

Dettatura::Dettatura(VistaDettatura &vista, Suono &suono, TempoDettatura &tempo)
    : vista_(vista), suono_(suono), tempo_(tempo),
      azzeramento_(avvisi().azzeramento.iscrivi([this] { azzerato_ = true; }))
{
}

void Dettatura::carica()
{
    stato_.clear();
    setSlider(4);
    for (int k = 0; k <= kEtichettaDaDettare; ++k)
        vista_.etichetta(k, QString());
    pulsanti_ = StatoPulsanti{};
    mostraPulsanti();
}

void Dettatura::setSlider(int valore)
{
    pausaSegnoMs_ = std::clamp(valore, 1, 10) * kPassoCursoreMs;
}

Esito Dettatura::cmdDetta(std::int32_t da, std::int32_t a)
{
    if (pulsanti_.testoDetta == QStringLiteral("&Detta")) {
        stato_ = kDetta;
        pulsanti_.intervalloAbilitato = false;
        pulsanti_.testoDetta = QStringLiteral("&Stop");
        pulsanti_.pausaAbilitato = true;
        mostraPulsanti();
        daDettare_ = std::int32_t(std::clamp<std::int64_t>(std::int64_t(a) - da + 1, INT32_MIN, INT32_MAX));
        vista_.etichetta(kEtichettaDaDettare, QString::number(daDettare_));
        return esegui(da, a);
    }
    stato_ = kStop;
    pulsanti_ = StatoPulsanti{};
    mostraPulsanti();
    vista_.fuocoDa();
    suono_.ferma();
    // With no run to meet the state, the display is cleared here.
    if (corse_ == 0)
        svuota();
    return Esito::riuscito();
}

void Dettatura::cmdPausa()
{
    if (pulsanti_.testoPausa == QStringLiteral("&Pausa")) {
        stato_ = kPausa;
        pulsanti_.testoPausa = QStringLiteral("&Riprendi");
        pulsanti_.dettaAbilitato = false;
    } else {
        stato_ = kRiprendi;
        pulsanti_.testoPausa = QStringLiteral("&Pausa");
        pulsanti_.dettaAbilitato = true;
    }
    mostraPulsanti();
}

bool Dettatura::chiudi()
{
    stato_ = kEsci;
    suono_.ferma();
    // A run on the stack meets "Esci" at its next test and closes the window
    // as it ends; the window must not be deleted before that.
    return corse_ == 0;
}

// ---------------------------------------------------------------- the run

Esito Dettatura::esegui(std::int32_t da, std::int32_t a)
{
    const int corsa = ++ultimaCorsa_;
    azzerato_ = false;
    senzaUscita_ = false;
    // One output for the sounds of the runs on the stack, looked for afresh
    // once none is.
    if (corse_++ == 0)
        suono_.apri();
    const Esito e = dettaSchedine(da, a, corsa);
    if (--corse_ == 0)
        suono_.chiudi();
    if (!e)
        return Esito::fallito(QStringLiteral("Errore "));
    if (stato_ == kEsci) {
        if (corse_ == 0)
            vista_.chiudi();
    } else if (corsa == ultimaCorsa_ && stato_ == kStop) {
        svuota();
    }
    // A run that reached its last column leaves it on screen until "&Stop".
    return Esito::riuscito();
}

Esito Dettatura::dettaSchedine(std::int32_t da, std::int32_t a, int corsa)
{
    const Modulo1 &m = m1();
    const bool accorpate = m.NumColAccorpate >= 1;
    const std::int32_t n = colonneDaDistribuire();
    const std::int32_t prima = std::max(da, 1);
    const std::int32_t ultima = std::min(a, numeroSchedine(n));
    if (prima > ultima)
        return Esito::riuscito();
    // The merged records are read one by one as the run reaches them: the
    // first sound comes at once, however large the table, and a table with
    // fewer records than announced fails where they run out; one that cannot
    // give the range's first record fails before anything is heard.
    CursoreAccorpa cursore;
    Risultato<RecordAccorpato> record = RecordAccorpato{};
    if (accorpate) {
        if (!cursore.apri(percorsoAccorpa()) || !cursore.salta(colonneSchedina(prima, n).prima - 1))
            return Esito::fallito(QString());
        if (!(record = cursore.prossimo()))
            return Esito::fallito(QString());
    }
    bool primoLetto = accorpate;

    for (std::int32_t s = prima; s <= ultima; ++s) {
        const ColonneSchedina cs = colonneSchedina(s, n);
        for (int posto = 1; posto <= cs.numero; ++posto) {
            const std::int32_t i = cs.prima + posto - 1;
            if (!prosegui(corsa))
                return Esito::riuscito();
            if (posto == 1) {
                vista_.etichetta(kEtichettaPosto, QStringLiteral("1"));
                vista_.etichetta(kEtichettaSchedina, QString::number(s));
                vista_.etichetta(kEtichettaDaDettare, QString::number(--daDettare_));
                suona(SuonoDettatura::Nuova, corsa);
                attendi(kDopoNuovaMs, corsa);
            }
            if (!prosegui(corsa))
                return Esito::riuscito();
            vista_.etichetta(kEtichettaPosto, QString::number(posto));
            vista_.cornice(posto);
            // Read after a test of the state: a reset served meanwhile ends the run before.
            Celle celle;
            if (accorpate) {
                if (!primoLetto && !(record = cursore.prossimo()))
                    return Esito::fallito(QString());
                primoLetto = false;
                celle = record->celle;
            } else {
                celle = celleRidotta(m.ColRid.colonna(i));
            }
            for (int j = 1; j <= kSegniColonna; ++j)
                vista_.etichetta(j, QString::fromLatin1(testoCodice(celle[std::size_t(j - 1)])));
            suona(suonoPosto(posto), corsa);
            attendi(kDopoColonnaMs, corsa);
            if (!prosegui(corsa))
                return Esito::riuscito();
            for (int j = 1; j <= kSegniColonna; ++j) {
                vista_.evidenzia(j, true);
                if (const auto suono = suonoCella(celle[std::size_t(j - 1)]))
                    suona(*suono, corsa);
                if (!prosegui(corsa) || !attendi(pausaSegnoMs_, corsa))
                    return Esito::riuscito();
                vista_.evidenzia(j, false);
            }
        }
    }
    return Esito::riuscito();
}

bool Dettatura::finita(int corsa) const
{
    return stato_ == kStop || stato_ == kEsci || corsa != ultimaCorsa_ || azzerato_;
}

bool Dettatura::prosegui(int corsa)
{
    // A hold ends on "Riprendi", and also on "Stop" and "Esci", so a paused
    // run never keeps the window from closing.
    while (!finita(corsa)) {
        if (stato_ != kPausa)
            return true;
        tempo_.servi(kServizioInPausaMs);
    }
    return false;
}

bool Dettatura::attendi(std::int64_t ms, int corsa)
{
    // A monotonic clock: a wait across midnight lasts what it should.
    const std::int64_t fine = tempo_.adessoMs() + ms;
    for (std::int64_t resto = ms; resto > 0; resto = fine - tempo_.adessoMs()) {
        tempo_.servi(resto);
        if (!prosegui(corsa))
            return false;
    }
    return true;
}

void Dettatura::suona(SuonoDettatura s, int corsa)
{
    // A sound that cannot be played is skipped; the pauses keep the pace.
    const QString percorso = percorsoSuono(s);
    const FineSuono fine = senzaUscita_ ? FineSuono::Guasto : suono_.suona(percorso);
    if (fine == FineSuono::Guasto) {
        // The output is gone (its sound server stopped): the rest of the run
        // lets each sound's length pass, as the silent player does, so it
        // keeps the pace it had with sound.
        senzaUscita_ = true;
        if (const Risultato<FileWav> wav = caricaWav(percorso))
            attendi(wav->formato.durataMs(), corsa);
    }
    if (!avvisato_ && (fine == FineSuono::Fallito || fine == FineSuono::Guasto || !suono_.udibile())) {
        avvisato_ = true;
        vista_.senzaSuono();
    }
}

void Dettatura::svuota()
{
    vista_.cornice(0);
    for (int k = 0; k <= kEtichettaDaDettare; ++k)
        vista_.etichetta(k, QString());
    for (int j = 1; j <= kSegniColonna; ++j)
        vista_.evidenzia(j, false);
}

void Dettatura::mostraPulsanti()
{
    vista_.pulsanti(pulsanti_);
}

} // namespace mb13
