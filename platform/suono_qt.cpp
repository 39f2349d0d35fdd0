#include "suono_qt.h"

#include "wav.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

namespace mb13 {

namespace {

QAudioFormat formatoAudio(const FormatoWav &w)
{
    QAudioFormat f;
    f.setSampleRate(w.campioniAlSecondo);
    f.setChannelCount(w.canali);
    f.setSampleFormat(w.bitPerCampione == 8    ? QAudioFormat::UInt8
                      : w.bitPerCampione == 16 ? QAudioFormat::Int16
                                               : QAudioFormat::Int32);
    return f;
}

// Silence played after the sound: the output never runs dry while the
// sound's last samples are still on their way, and what the end of the sink
// throws away is silence.
constexpr qint64 kCodaUs = 150'000;

// How often the played time is looked at.
constexpr int kControlloMs = 5;

// Beyond the sound's length: a device that reports its progress late (a
// sink that rewinds reports the end more than a second after the sound was
// heard) may not slow the dictation, whose pace is the sound's length and
// its own pauses.
constexpr qint64 kRitardoMassimoMs = 300;

QByteArray silenzio(const QAudioFormat &f, qint64 us)
{
    const char zero = f.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
    return QByteArray(f.bytesForDuration(us), zero);
}

} // namespace

SuonoAudio::SuonoAudio(QAudioDevice uscita) : uscita_(std::move(uscita)) {}

FineSuono SuonoAudio::suona(const QString &percorso)
{
    Risultato<FileWav> wav = caricaWav(percorso);
    if (!wav)
        return FineSuono::Fallito;
    const QAudioFormat formato = formatoAudio(wav->formato);
    if (!uscita_.isFormatSupported(formato))
        return FineSuono::Fallito;
    const qint64 durataUs = formato.durationForBytes(qint32(wav->campioni.size()));
    wav->campioni.append(silenzio(formato, kCodaUs));

    QBuffer dati(&wav->campioni);
    dati.open(QIODevice::ReadOnly);
    QAudioSink uscita(uscita_, formato);
    QEventLoop attesa;
    // Idle is not the end: it comes when the data are handed over, while the
    // device still holds a part of the sound. Stopped with an error: the
    // device failed.
    QObject::connect(&uscita, &QAudioSink::stateChanged, &attesa, [&attesa, &uscita](QAudio::State s) {
        if (s == QAudio::StoppedState && uscita.error() != QAudio::NoError)
            attesa.exit(int(FineSuono::Guasto));
    });
    // The sound has been heard when the device has played its length (its
    // played time counts its latency), and not before its length has passed.
    QElapsedTimer trascorso;
    QTimer controllo;
    controllo.setTimerType(Qt::PreciseTimer);
    QObject::connect(&controllo, &QTimer::timeout, &attesa, [&] {
        const qint64 ms = trascorso.elapsed();
        const bool suonato = uscita.processedUSecs() >= durataUs && ms * 1000 >= durataUs;
        if (suonato || ms * 1000 >= durataUs + kRitardoMassimoMs * 1000)
            attesa.exit(int(FineSuono::Finito));
    });

    trascorso.start();
    uscita.start(&dati);
    if (uscita.error() != QAudio::NoError || uscita.state() == QAudio::StoppedState)
        return FineSuono::Guasto;
    controllo.start(kControlloMs);
    return attendi(attesa);
}

std::unique_ptr<Suono> creaSuono()
{
    const QAudioDevice uscita = QMediaDevices::defaultAudioOutput();
    if (uscita.isNull())
        return std::make_unique<SuonoMuto>();
    return std::make_unique<SuonoAudio>(uscita);
}

} // namespace mb13
