#include "suono_qt.h"

#include "wav.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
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

// Beyond the sound's length: a device that never reports the end of the data
// must not hold the dictation.
constexpr int kMarginePerFineMs = 2000;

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

    QBuffer dati(&wav->campioni);
    dati.open(QIODevice::ReadOnly);
    QAudioSink uscita(uscita_, formato);
    QEventLoop attesa;
    QObject::connect(&uscita, &QAudioSink::stateChanged, &attesa, [&attesa, &uscita](QAudio::State s) {
        // Idle: every sample has been handed over. Stopped: the device failed.
        if (s == QAudio::IdleState)
            attesa.exit(int(FineSuono::Finito));
        else if (s == QAudio::StoppedState && uscita.error() != QAudio::NoError)
            attesa.exit(int(FineSuono::Fallito));
    });
    QTimer guardia;
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, &attesa, [&attesa] { attesa.exit(int(FineSuono::Finito)); });

    uscita.start(&dati);
    if (uscita.error() != QAudio::NoError || uscita.state() == QAudio::StoppedState)
        return FineSuono::Fallito;
    // An end reported within start() would be lost to the loop below.
    if (uscita.state() == QAudio::IdleState)
        return FineSuono::Finito;
    guardia.start(int(wav->formato.durataMs()) + kMarginePerFineMs);
    const FineSuono fine = attendi(attesa);
    uscita.stop();
    return fine;
}

std::unique_ptr<Suono> creaSuono()
{
    const QAudioDevice uscita = QMediaDevices::defaultAudioOutput();
    if (uscita.isNull())
        return std::make_unique<SuonoMuto>();
    return std::make_unique<SuonoAudio>(uscita);
}

} // namespace mb13
