// A shipped sound played through the player this machine gets: through its
// audio output where there is one, through the silent player where there is
// none (as on the build machines).
#include "suoni.h"
#include "suono_qt.h"
#include "wav.h"

#include <QElapsedTimer>
#include <QMediaDevices>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

TEST(SuonoDellaMacchina, PlaysAShippedSoundToItsEnd)
{
    const bool dispositivo = !QMediaDevices::defaultAudioOutput().isNull();
    const std::unique_ptr<Suono> s = creaSuono();
    EXPECT_EQ(s->udibile(), dispositivo);
    const QString percorso = QDir(cartellaSuoniSpediti()).filePath(QStringLiteral("Nuova.wav"));
    const std::int64_t durata = caricaWav(percorso)->formato.durataMs();
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(s->suona(percorso), FineSuono::Finito);
    // The end is reported once the sound has had its time, and soon after.
    EXPECT_GE(t.elapsed(), durata - 100);
    EXPECT_LT(t.elapsed(), durata + 2500);
}

} // namespace
} // namespace mb13::test
