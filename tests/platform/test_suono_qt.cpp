// The player with an audio output, on its own: a run that finds no sound
// server plays silently at the sounds' pace and says it cannot be heard; the
// next run, once a server is there, is heard again; a sound takes its length
// and never much more. Through a PulseAudio of the test's own.
#include "server_suono.h"
#include "suoni.h"
#include "suono_qt.h"
#include "variabile_provvisoria.h"
#include "wav.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

QString suonoSpedito(const char *nome)
{
    return QDir(cartellaSuoniSpediti()).filePath(QString::fromLatin1(nome));
}

// PULSE_SERVER set to a socket where nothing listens, then as it was.
class SenzaServer {
private:
    QTemporaryDir vuota_;
    VariabileProvvisoria indirizzo_{
        "PULSE_SERVER", (QStringLiteral("unix:") + QDir(vuota_.path()).filePath(QStringLiteral("native"))).toLocal8Bit()};
};

TEST(SuonoAudio, ARunWithoutAServerIsSilentAtThePaceAndTheNextRunIsHeard)
{
    ServerSuono &server = ServerSuono::pulseAudio();
    if (!server.pronto())
        GTEST_SKIP() << server.motivo().toStdString();
    const QString percorso = suonoSpedito("1.wav");
    const std::int64_t durata = caricaWav(percorso)->formato.durataMs();
    SuonoAudio s;
    {
        SenzaServer senza;
        s.apri();
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(s.suona(percorso), FineSuono::Finito);
        EXPECT_GE(t.elapsed(), durata - 5);
        EXPECT_LT(t.elapsed(), durata + 500);
        EXPECT_FALSE(s.udibile());
        s.chiudi();
    }
    UsaServerSuono usa(server);
    if (!server.risponde()) {
        ASSERT_TRUE(server.riavvia());
    }
    s.apri();
    // Twice in one run: the second sound goes into the same stream.
    for (int volta = 0; volta < 2; ++volta) {
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(s.suona(percorso), FineSuono::Finito);
        // Heard whole, with no more than the output's latency after it.
        EXPECT_GE(t.elapsed(), durata - 5);
        EXPECT_LT(t.elapsed(), durata + SuonoInAttesa::kRitardoMassimoMs + 200);
        EXPECT_TRUE(s.udibile());
    }
    s.chiudi();
}

TEST(SuonoAudio, StopSilencesTheSoundAtOnce)
{
    ServerSuono &server = ServerSuono::pulseAudio();
    if (!server.pronto())
        GTEST_SKIP() << server.motivo().toStdString();
    UsaServerSuono usa(server);
    if (!server.risponde()) {
        ASSERT_TRUE(server.riavvia());
    }
    SuonoAudio s;
    s.apri();
    QTimer::singleShot(100, [&s] { s.ferma(); });
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(s.suona(suonoSpedito("Nuova.wav")), FineSuono::Fermato);
    EXPECT_LT(t.elapsed(), 600);
    // The run goes on through the same output.
    EXPECT_EQ(s.suona(suonoSpedito("1.wav")), FineSuono::Finito);
    s.chiudi();
}

TEST(SuonoAudio, AMissingFileFailsAtOnce)
{
    SuonoAudio s;
    SenzaServer senza;
    s.apri();
    EXPECT_EQ(s.suona(QStringLiteral("/nessuna/cartella/Nuova.wav")), FineSuono::Fallito);
    s.chiudi();
}

} // namespace
} // namespace mb13::test
