/*
 * Checks that BarraAttesa keeps each value set with setValore but repaints only when Cadenza's
 * interval has passed on the adessoMs clock, except for the first value of a range and the two
 * ends, which are painted at once. valore() is the stored value and value() is the painted one, so
 * value() can lag behind.
 */
#include "progresso_qt.h"
#include "qt_gtest.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace mb13;

namespace {

// Counts the paints and runs on a clock that the test moves.
class BarraContata : public BarraAttesa {
public:
    // Counts each call of ridisegna.
    int dipinti = 0;
    // The test sets this by hand in place of the real time.
    qint64 adesso = 0;

protected:
    void ridisegna() override
    {
        ++dipinti;
        BarraAttesa::ridisegna();
    }
    // The bar reads its time only from here, so the test controls when a paint is due.
    qint64 adessoMs() const override { return adesso; }
};

} // namespace

TEST(BarraAttesa, PaintsAtMostEvery33MsAndAlwaysAtTheEnds)
{
    BarraContata b;
    b.setMinimo(0);
    b.setMassimo(1000);
    b.setValore(0);
    EXPECT_EQ(b.dipinti, 1);
    // One item per millisecond: a paint every 33 ms at most.
    for (int v = 1; v < 1000; ++v) {
        b.adesso = v;
        b.setValore(v);
    }
    // With the clock at 1..999 ms, a paint falls due at 33, 66, ..., 990: 999 / 33 = 30 paints,
    // plus the one at 0.
    EXPECT_EQ(b.dipinti, 1 + 999 / 33);
    EXPECT_EQ(b.valore(), 999);
    EXPECT_LE(b.value(), 999);
    // What is painted lags the stored value by at most one interval.
    EXPECT_GE(b.value(), 999 - 33);

    // The last item and the return to 0 are painted at once, however soon.
    b.setValore(1000);
    EXPECT_EQ(b.value(), 1000);
    b.setValore(0);
    EXPECT_EQ(b.value(), 0);
    EXPECT_EQ(b.dipinti, 1 + 999 / 33 + 2);
}

TEST(BarraAttesa, AStoppedClockPaintsOnlyTheEnds)
{
    BarraContata b;
    b.setMassimo(100000);
    b.setValore(0);
    for (int v = 1; v < 100000; ++v)
        b.setValore(v);
    b.setValore(100000);
    // The clock stays at 0, so only the value 0 and the maximum are painted.
    EXPECT_EQ(b.dipinti, 2);
    EXPECT_EQ(b.value(), 100000);
}

TEST(BarraAttesa, ANewRangePaintsTheFirstValueAtOnce)
{
    BarraContata b;
    b.setMassimo(10);
    b.setValore(0);
    b.setValore(5);
    EXPECT_EQ(b.dipinti, 1);
    // A new maximum starts a new range, so its first value is painted even though no time has
    // passed.
    b.setMassimo(20); // the next job
    b.setValore(7);
    EXPECT_EQ(b.dipinti, 2);
    EXPECT_EQ(b.value(), 7);
}

TEST(BarraAttesa, OnTheRealClockPaintsStayWithinTheRate)
{
    struct Contata : BarraAttesa {
        int dipinti = 0;
        void ridisegna() override
        {
            ++dipinti;
            BarraAttesa::ridisegna();
        }
    } b;
    b.resize(400, 20);
    b.show();
    QElapsedTimer t;
    t.start();
    b.setMassimo(300000);
    for (int v = 0; v <= 300000; ++v)
        b.setValore(v);
    const qint64 trascorsi = t.elapsed();
    // The three spare paints cover the two ends and a partial interval.
    EXPECT_LE(b.dipinti, trascorsi / Cadenza::kIntervalloMs + 3);
    EXPECT_EQ(b.value(), 300000);
}
