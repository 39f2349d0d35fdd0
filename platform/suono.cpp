/*
 * Each sound waits in a nested event loop that is listed in attese_ while it runs, so ferma() can
 * end every loop on the stack with Fermato. attendiSuonato polls the device's report every 5 ms
 * against a monotonic clock, and the silent player waits out the file's length with a one-shot
 * timer.
 */
#include "suono.h"

#include "wav.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace mb13 {

void SuonoInAttesa::ferma()
{
    for (QEventLoop *a : attese_)
        a->exit(int(FineSuono::Fermato));
}

FineSuono SuonoInAttesa::attendi(QEventLoop &attesa)
{
    attese_.push_back(&attesa);
    const int esito = attesa.exec();
    // Removed as soon as exec returns, so a later ferma() reaches only loops still running.
    std::erase(attese_, &attesa);
    return FineSuono(esito);
}

qint64 SuonoInAttesa::adessoMs() const
{
    // Started on the first call and shared by every player.
    static const QElapsedTimer avvio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return orologio_ ? orologio_() : avvio.elapsed();
}

FineSuono SuonoInAttesa::attendiSuonato(QEventLoop &attesa, qint64 durataUs, const Suonato &suonatoUs)
{
    // How often the played time is looked at.
    constexpr int kControlloMs = 5;
    const qint64 inizio = adessoMs();
    QTimer controllo;
    controllo.setTimerType(Qt::PreciseTimer);
    QObject::connect(&controllo, &QTimer::timeout, &attesa, [&] {
        const qint64 trascorsiUs = (adessoMs() - inizio) * 1000;
        const qint64 suonatoOra = suonatoUs();
        if (suonatoOra < 0) {
            attesa.exit(int(FineSuono::Guasto));
            return;
        }
        const bool suonato = suonatoOra >= durataUs && trascorsiUs >= durataUs;
        // For a 1,000,000 µs sound reported whole at 0.9 s, the wait ends at 1 s; with no report,
        // it ends at 1.3 s.
        if (suonato || trascorsiUs >= durataUs + kRitardoMassimoMs * 1000)
            attesa.exit(int(FineSuono::Finito));
    });
    controllo.start(kControlloMs);
    return attendi(attesa);
}

FineSuono SuonoMuto::suona(const QString &percorso)
{
    return lasciaPassare(percorso);
}

FineSuono SuonoInAttesa::lasciaPassare(const QString &percorso)
{
    const Risultato<FileWav> wav = caricaWav(percorso);
    if (!wav)
        return FineSuono::Fallito;
    QEventLoop attesa;
    QTimer fine;
    fine.setSingleShot(true);
    fine.setTimerType(Qt::PreciseTimer);
    QObject::connect(&fine, &QTimer::timeout, &attesa, [&attesa] { attesa.exit(int(FineSuono::Finito)); });
    fine.start(int(wav->formato.durataMs()));
    return attendi(attesa);
}

} // namespace mb13
