// When a sound played through a device ends, whatever the device reports of
// its progress: the device here is a double whose report of the time played
// is scripted against the test's clock, which moves on by a step each time
// it is read, so that no test waits for a real sound's length.
#include "suono.h"

#include <QEventLoop>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

constexpr qint64 kDurataMs = 400;
constexpr qint64 kPassoMs = 20;
constexpr qint64 kAttesaMassimaMs = 10000;

// A device that reports, at each moment of the test's clock since the sound
// started, the microseconds it has played.
class DispositivoScriptato : public SuonoInAttesa {
public:
    std::function<qint64(qint64 ms)> riporta;
    qint64 inizio = -1; // the clock when the sound started
    qint64 letto = 0;   // the clock as last read

    DispositivoScriptato()
    {
        setOrologio([this] {
            letto = prossimo_;
            prossimo_ += kPassoMs;
            if (inizio < 0)
                inizio = letto;
            // A sound that would never end fails the test instead of holding it.
            if (letto - inizio > kAttesaMassimaMs)
                ferma();
            return letto;
        });
    }
    FineSuono suona(const QString &) override
    {
        QEventLoop attesa;
        return attendiSuonato(attesa, kDurataMs * 1000, [this] { return riporta(letto - inizio); });
    }
    qint64 fine() const { return letto - inizio; }
    bool udibile() const override { return true; }

private:
    qint64 prossimo_ = 1000;
};

struct CasoFine {
    const char *nome;
    std::function<qint64(qint64 ms)> riporta;
    qint64 fineMs; // when the sound ends, from its start
};

class FineSuonoDispositivo : public ::testing::TestWithParam<CasoFine> {};

TEST_P(FineSuonoDispositivo, EndsWhenHeardAndNeverLaterThanALittleAfterItsLength)
{
    DispositivoScriptato d;
    d.riporta = GetParam().riporta;
    EXPECT_EQ(d.suona(QString()), FineSuono::Finito);
    EXPECT_GE(d.fine(), GetParam().fineMs);
    EXPECT_LE(d.fine(), GetParam().fineMs + kPassoMs);
}

// The time played that a device reports, in microseconds, lagging the
// clock by `ritardoMs` (and never beyond the sound, as a device drains it).
std::function<qint64(qint64)> inRitardo(qint64 ritardoMs)
{
    return [ritardoMs](qint64 ms) { return std::clamp<qint64>(ms - ritardoMs, 0, kDurataMs) * 1000; };
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FineSuonoDispositivo,
    ::testing::Values(
        // Played out with the device's latency: heard whole, then over.
        CasoFine{"Latenza", inRitardo(60), kDurataMs + 60},
        // Reports it all at once, as when the data are handed over: the sound
        // still lasts its length.
        CasoFine{"TuttoSubito", [](qint64) { return kDurataMs * 1000; }, kDurataMs},
        // A sink that rewinds reports the end well after it was heard: the
        // pace stays the sound's length and a bound.
        CasoFine{"SinkCheRiavvolge", inRitardo(1800), kDurataMs + SuonoInAttesa::kRitardoMassimoMs},
        CasoFine{"MaiSuonato", [](qint64) { return qint64(0); }, kDurataMs + SuonoInAttesa::kRitardoMassimoMs}),
    [](const ::testing::TestParamInfo<CasoFine> &i) { return std::string(i.param.nome); });

TEST(FineSuonoFermato, StopEndsItAtOnce)
{
    DispositivoScriptato d;
    d.riporta = [&d](qint64 ms) {
        if (ms >= 100)
            d.ferma();
        return qint64(0);
    };
    EXPECT_EQ(d.suona(QString()), FineSuono::Fermato);
    EXPECT_LT(d.fine(), kDurataMs);
}

// A device whose server went away mid-sound: the sound ends at once as a
// failure of the output, not at its length as if it had been heard.
TEST(FineSuonoGuasto, AFailedDeviceEndsItAtOnce)
{
    DispositivoScriptato d;
    d.riporta = [](qint64 ms) { return ms >= 100 ? qint64(-1) : ms * 1000; };
    EXPECT_EQ(d.suona(QString()), FineSuono::Guasto);
    EXPECT_GE(d.fine(), 100);
    EXPECT_LT(d.fine(), 100 + 2 * kPassoMs);
}

} // namespace
} // namespace mb13::test
