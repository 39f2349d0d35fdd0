#include "suono_qt.h"

#include "wav.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>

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
    uscita.start(&dati);
    if (uscita.error() != QAudio::NoError || uscita.state() == QAudio::StoppedState)
        return FineSuono::Guasto;
    // Its played time counts the device's latency.
    return attendiSuonato(attesa, durataUs, [&uscita] { return uscita.processedUSecs(); });
}

std::unique_ptr<Suono> creaSuono()
{
    const QAudioDevice uscita = QMediaDevices::defaultAudioOutput();
    if (uscita.isNull())
        return std::make_unique<SuonoMuto>();
    return std::make_unique<SuonoAudio>(uscita);
}

} // namespace mb13
