/*
 * Tests secondiTrascorsi, which turns milliseconds into whole seconds, and Cadenza, which lets a
 * paint through at most once every kIntervalloMs on a clock the test moves by hand.
 */
#include "orologio.h"
#include "qt_gtest.h"

#include <gtest/gtest.h>

using namespace mb13;

TEST(Orologio, SecondiArrotondatiAlPariSulleMeta)
{
    EXPECT_EQ(secondiTrascorsi(0), 0);
    EXPECT_EQ(secondiTrascorsi(499), 0);
    // Halves round to the even second: 500 gives 0, 1500 gives 2 and 2500 gives 2.
    EXPECT_EQ(secondiTrascorsi(500), 0);
    EXPECT_EQ(secondiTrascorsi(501), 1);
    EXPECT_EQ(secondiTrascorsi(1500), 2);
    EXPECT_EQ(secondiTrascorsi(2500), 2);
    EXPECT_EQ(secondiTrascorsi(2501), 3);
    EXPECT_EQ(secondiTrascorsi(3499), 3);
    EXPECT_EQ(secondiTrascorsi(90061000), 90061); // past midnight, no wrap
}

TEST(Cadenza, TheFirstPaintAtOnceThenOneEvery33Ms)
{
    qint64 adesso = 1000;
    Cadenza c([&adesso] { return adesso; });
    // The first passa goes through at once, and the next one is held until the interval has
    // passed.
    EXPECT_TRUE(c.passa());
    EXPECT_FALSE(c.passa());
    adesso += Cadenza::kIntervalloMs - 1;
    EXPECT_FALSE(c.dovuta());
    adesso += 1;
    EXPECT_TRUE(c.dovuta());
    EXPECT_TRUE(c.passa());
    EXPECT_FALSE(c.dovuta());
}

TEST(Cadenza, EndsAndNewPhasesAreAlwaysPainted)
{
    qint64 adesso = 0;
    Cadenza c([&adesso] { return adesso; });
    // segna records a paint at time 0 without asking, so the following passa is held.
    c.segna();
    EXPECT_FALSE(c.passa());
    // The end of a job, however soon after the last paint.
    EXPECT_TRUE(c.passa(true));
    EXPECT_FALSE(c.dovuta());
    // forza makes a paint due at once, whatever the clock says.
    c.forza();
    EXPECT_TRUE(c.dovuta());
    EXPECT_TRUE(c.passa());
    // The interval counts from the forced paint.
    adesso += Cadenza::kIntervalloMs - 1;
    EXPECT_FALSE(c.passa());
}
