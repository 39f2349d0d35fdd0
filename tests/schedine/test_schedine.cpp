// The dealing of columns onto coupons, checked against a step-by-step run of
// the dealing as the coupon print and the dictation walk it.
#include "modulo1.h"
#include "schedine.h"
#include "sistema.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace mb13::test {
namespace {

// The walk over all the columns: the coupon number and the column on the
// coupon, closing a coupon after its fourth column, after the last column,
// and, when n % 4 == 1, after column n - 2.
std::vector<PostoColonna> passoPerPasso(std::int32_t n)
{
    std::vector<PostoColonna> posti;
    const int resto = n % 4;
    std::int32_t schedina = 1;
    int colonna = 1;
    for (std::int32_t i = 1; i <= n; ++i) {
        posti.push_back({schedina, colonna});
        if (resto == 1 && i == n - 2) {
            ++schedina;
            colonna = 0;
        }
        if (colonna == 4 || i == n) {
            ++schedina;
            colonna = 1;
        } else {
            ++colonna;
        }
    }
    return posti;
}

// The sizes of the coupons in order, from the walk.
std::vector<int> misurePassoPerPasso(std::int32_t n)
{
    std::vector<int> misure;
    for (const PostoColonna &p : passoPerPasso(n)) {
        if (std::size_t(p.schedina) > misure.size())
            misure.push_back(0);
        ++misure.back();
    }
    return misure;
}

struct Caso {
    std::int32_t n;
    std::vector<int> misure;
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << "n=" << c.n;
}

class MisureSchedine : public ::testing::TestWithParam<Caso> {};

TEST_P(MisureSchedine, CouponsHoldTheColumnsInOrder)
{
    const Caso &c = GetParam();
    EXPECT_EQ(misurePassoPerPasso(c.n), c.misure);
    ASSERT_EQ(numeroSchedine(c.n), std::int32_t(c.misure.size()));
    std::int32_t prossima = 1;
    for (std::int32_t s = 1; s <= numeroSchedine(c.n); ++s) {
        const ColonneSchedina cs = colonneSchedina(s, c.n);
        EXPECT_EQ(cs.prima, prossima) << "schedina " << s;
        EXPECT_EQ(cs.numero, c.misure[std::size_t(s - 1)]) << "schedina " << s;
        for (int k = 1; k <= cs.numero; ++k)
            EXPECT_EQ(postoColonna(cs.prima + k - 1, c.n), (PostoColonna{s, k}));
        prossima = cs.ultima() + 1;
    }
    EXPECT_EQ(prossima, c.n + 1);
}

INSTANTIATE_TEST_SUITE_P(Casi, MisureSchedine,
                         ::testing::Values(Caso{1, {1}}, Caso{4, {4}}, Caso{5, {3, 2}}, Caso{6, {4, 2}},
                                           Caso{8, {4, 4}}, Caso{9, {4, 3, 2}}, Caso{13, {4, 4, 3, 2}},
                                           Caso{41, {4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2}}));

TEST(Distribuzione, EveryColumnCountAgreesWithTheWalk)
{
    for (std::int32_t n = 0; n <= 300; ++n) {
        const std::vector<PostoColonna> attesi = passoPerPasso(n);
        // The count of coupons as the status bar computes it.
        ASSERT_EQ(numeroSchedine(n), std::int32_t(std::floor(n / 4.0 + 0.9))) << n;
        ASSERT_EQ(numeroSchedine(n), attesi.empty() ? 0 : attesi.back().schedina) << n;
        for (std::int32_t i = 1; i <= n; ++i)
            ASSERT_EQ(postoColonna(i, n), attesi[std::size_t(i - 1)]) << "n=" << n << " i=" << i;
    }
}

TEST(Distribuzione, TheLargestSystemNeedsMoreThanSixteenBits)
{
    constexpr std::int32_t n = kMaxColonne; // 3^13 = 4 * 398580 + 3
    EXPECT_EQ(numeroSchedine(n), 398581);
    EXPECT_EQ(postoColonna(n, n), (PostoColonna{398581, 3}));
    EXPECT_EQ(colonneSchedina(398581, n), (ColonneSchedina{n - 2, 3}));
    // 4q + 1 columns past 32,767 coupons still end in 3 + 2.
    constexpr std::int32_t m = 4 * 40000 + 1;
    EXPECT_EQ(colonneSchedina(40000, m), (ColonneSchedina{m - 4, 3}));
    EXPECT_EQ(colonneSchedina(40001, m), (ColonneSchedina{m - 1, 2}));
    EXPECT_EQ(postoColonna(m - 1, m), (PostoColonna{40001, 1}));
}

TEST(Distribuzione, OutsideTheColumnsAndCouponsThereIsNothing)
{
    EXPECT_EQ(numeroSchedine(0), 0);
    EXPECT_EQ(numeroSchedine(-3), 0);
    EXPECT_EQ(postoColonna(0, 5), PostoColonna{});
    EXPECT_EQ(postoColonna(6, 5), PostoColonna{});
    EXPECT_EQ(colonneSchedina(0, 5), ColonneSchedina{});
    EXPECT_EQ(colonneSchedina(3, 5), ColonneSchedina{});
    EXPECT_EQ(colonneSchedina(1, 0), ColonneSchedina{});
}

// A run that reads the columns only up to the last one a coupon of the
// range holds, and deals the rest by their count, delivers what a run over
// every column delivers.
TEST(Distribuzione, ColumnsAfterTheRangeAreDealtByTheirCount)
{
    for (std::int32_t n = 0; n <= 30; ++n) {
        const std::vector<PostoColonna> walk = passoPerPasso(n);
        for (std::int32_t da = 0; da <= numeroSchedine(n) + 1; ++da) {
            for (std::int32_t a = 0; a <= numeroSchedine(n) + 1; ++a) {
                std::int32_t attesa = 0;
                for (std::int32_t i = 1; i <= n; ++i)
                    if (walk[std::size_t(i - 1)].schedina >= da && walk[std::size_t(i - 1)].schedina <= a)
                        attesa = i;
                ParametriSchedine p;
                p.n = n;
                p.da = da;
                p.a = a;
                std::vector<std::pair<std::int32_t, std::size_t>> tutte, breve;
                DistribuzioneSchedine intera(p, [&](const SchedinaStampata &s) {
                    tutte.push_back({s.numero, s.segni.size()});
                });
                DistribuzioneSchedine corta(p, [&](const SchedinaStampata &s) {
                    breve.push_back({s.numero, s.segni.size()});
                });
                const RecordAccorpato celle = celleColonna("1X21X21X21X21");
                for (std::int32_t i = 1; i <= n; ++i)
                    intera.colonna(celle);
                ASSERT_EQ(corta.ultimaDisegnata(), attesa) << "n=" << n << " da=" << da << " a=" << a;
                for (std::int32_t i = 1; i <= attesa; ++i)
                    corta.colonna(celle);
                corta.passa(n); // more than are left: it stops at n
                EXPECT_EQ(breve, tutte) << "n=" << n << " da=" << da << " a=" << a;
                EXPECT_EQ(corta.distribuite(), n);
            }
        }
    }
}

class ColonneDelSistema : public CartellaSistema {};

TEST_F(ColonneDelSistema, MergedColumnsAreDealtWhileTheSystemIsMerged)
{
    m1().ColRid.ridimensiona(9);
    EXPECT_EQ(colonneDaDistribuire(), 9);
    // 9 reduced columns merged into 5: the merged count decides the 3 + 2.
    m1().NumColAccorpate = 5;
    EXPECT_EQ(colonneDaDistribuire(), 5);
    EXPECT_EQ(colonneSchedina(2, colonneDaDistribuire()), (ColonneSchedina{4, 2}));
}

} // namespace
} // namespace mb13::test
