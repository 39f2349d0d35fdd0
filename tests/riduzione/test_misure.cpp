#include "misure.h"
#include "qt_gtest.h"

#include <gtest/gtest.h>

using namespace mb13;

namespace {

struct CasoMisure {
    const char *colonna;
    const char *comp;
    std::array<int, 14> attese; // S1 SX S2 SC1 SCX SC2 IG IC SG SC PG PC FG FC
};

void PrintTo(const CasoMisure &c, std::ostream *os)
{
    *os << c.colonna;
}

class Misure : public ::testing::TestWithParam<CasoMisure> {};

TEST_P(Misure, MatchTheWorkedColumns)
{
    const CasoMisure &c = GetParam();
    const MisureColonna m = CalcolaMisure(c.colonna);
    EXPECT_EQ(QString(m.Comp), QString::fromLatin1(c.comp));
    EXPECT_EQ(m.valori(), c.attese);
    // The text form reads the same characters.
    EXPECT_EQ(CalcolaMisure(QString::fromLatin1(c.colonna)), m);
}

INSTANTIATE_TEST_SUITE_P(
    Colonne, Misure,
    ::testing::Values(
        CasoMisure{"1111111111111", "Si", {13, 0, 0, 13, 0, 0, 0, 0, 6, 6, 6, 6, 11, 11}},
        CasoMisure{"1X21X21X21X21", "Si", {5, 4, 4, 1, 1, 1, 12, 12, 2, 1, 0, 0, 0, 0}},
        // A "-" is in no total and no run, differs from every sign, equals another "-".
        CasoMisure{"11X2-X1122XX1", "No", {5, 4, 3, 2, 2, 2, 8, 5, 3, 2, 1, 1, 0, 0}},
        CasoMisure{"----1111-----", "No", {4, 0, 0, 4, 0, 0, 2, 1, 5, 4, 3, 3, 7, 3}},
        // A run reaching the end of its range counts.
        CasoMisure{"X2X2X2X2X2X2X", "Si", {0, 7, 6, 0, 1, 1, 12, 12, 6, 6, 0, 0, 11, 11}},
        CasoMisure{"111XX2221XX11", "Si", {6, 4, 3, 3, 2, 3, 5, 2, 4, 2, 2, 1, 2, 1}},
        CasoMisure{"-------------", "No", {0, 0, 0, 0, 0, 0, 0, 0, 6, 6, 6, 6, 11, 11}}));

TEST(MisureTesto, ShortOrForeignTextsNeverMatchASign)
{
    // Padded with blanks: the blanks are equal among themselves only.
    const MisureColonna corta = CalcolaMisure(QStringView(u"111"));
    EXPECT_EQ(corta.S1, 3);
    EXPECT_EQ(corta.IG, 1);
    EXPECT_EQ(QString(corta.Comp), QStringLiteral("Si"));
    // Two different characters beyond ASCII stay different.
    const MisureColonna estranea = CalcolaMisure(QStringView(u"€é€é€é€é€é€é€"));
    EXPECT_EQ(estranea.IG, 12);
    EXPECT_EQ(estranea.FG, 11);
    EXPECT_EQ(estranea.S1 + estranea.SX + estranea.S2, 0);
}

} // namespace
