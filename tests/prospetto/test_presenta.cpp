// The captions of the properties window from the shared state.
#include "presenta.h"
#include "qt_gtest.h"
#include "supporto.h"

#include <gtest/gtest.h>

using namespace mb13;

namespace {

class Presenta : public test::SistemaDaRiassumere {};

// With no columns, only the title and the three match captions are filled. Clearing match 4's
// forecast checks the empty case.
TEST_F(Presenta, NewSystemWithMatchesOnlyShowsBothBlocksMissing)
{
    test::colonneIntegrali(0);
    m1().Partite[4].setParte(31, 3, QString());
    const DidascaliePresenta d = didascaliePresenta();
    EXPECT_EQ(d.didascalia, QStringLiteral("Prova - Propriet\u00e0"));
    EXPECT_EQ(d.lblINT1, QStringLiteral("Non Presente"));
    EXPECT_EQ(d.lblRID1, QStringLiteral("Non Presente"));
    // Nothing else of either block is filled.
    DidascaliePresenta vuota;
    vuota.didascalia = d.didascalia;
    vuota.lblCa = d.lblCa;
    vuota.lblFc = d.lblFc;
    vuota.lblPro = d.lblPro;
    vuota.lblINT1 = vuota.lblRID1 = QStringLiteral("Non Presente");
    EXPECT_EQ(d, vuota);
    EXPECT_FALSE(d.stampaAbilitata);
    // An empty forecast still shows the single leading space.
    EXPECT_EQ(d.lblPro[4], QStringLiteral(" "));
}

TEST_F(Presenta, MatchesShowNamesAndTheForecastWithoutBlanks)
{
    m1().Partite[2].setParte(31, 3, QStringLiteral("1 2"));
    const DidascaliePresenta d = didascaliePresenta();
    // The name gets a leading space and is padded to its 15-character part: " Casa1" plus 10
    // blanks.
    EXPECT_EQ(d.lblCa[1], QStringLiteral(" Casa1          "));
    EXPECT_EQ(d.lblFc[13], QStringLiteral(" Ospite13       "));
    EXPECT_EQ(d.lblPro[1], QStringLiteral(" 1X2"));
    // The blank inside "1 2" is dropped, giving " 12".
    EXPECT_EQ(d.lblPro[2], QStringLiteral(" 12"));
    EXPECT_EQ(d.lblPro[7], QStringLiteral(" 1"));
}

TEST_F(Presenta, IntegralSystemAlone)
{
    const DidascaliePresenta d = didascaliePresenta();
    EXPECT_EQ(d.lblINT1, QStringLiteral("Fisse\nDoppie\nTriple\nColonne\nCosto (\u20ac)"));
    // The first value trimmed, the others number texts; the cost unformatted.
    EXPECT_EQ(d.lblVAL1, QStringLiteral("7\n 0\n 6\n 729\n 364.5"));
    // These are Segni1, SegniX and Segni2 (13, 6, 6). The next label holds Segni1Fissi 7 followed
    // by two zeros.
    EXPECT_EQ(d.lblVAL2, QStringLiteral("13\n 6\n 6"));
    EXPECT_EQ(d.lblVAL3, QStringLiteral("7\n 0\n 0"));
    // Each value line of a block has a matching "-" line.
    EXPECT_EQ(d.lbl1[0], QStringLiteral("-\n-\n-\n-\n-"));
    EXPECT_EQ(d.lbl1[2], QStringLiteral("-\n-\n-"));
    EXPECT_EQ(d.lblRID1, QStringLiteral("Non Presente"));
    EXPECT_TRUE(d.lblVRID1.isEmpty());
    EXPECT_TRUE(d.stampaAbilitata);
}

TEST_F(Presenta, ReducedSystemWithEveryKind)
{
    riduci("1111111");
    const DidascaliePresenta d = didascaliePresenta();
    EXPECT_EQ(d.lblRID1, QStringLiteral("Colonne\nCosto (\u20ac)\nRiduzione\nQuote\nCarat. (\u20ac)\nSchedine"));
    // The reduced cost keeps its decimal point; the cost of a share is formatted.
    EXPECT_EQ(d.lblVRID1, QStringLiteral("27\n 13.5\n 3 %\n 3\n4,50\n 7"));
    // Each line is the first bound pair of a kind, set by riduci. Conditions 1 and 2 give 1...2.
    // Conditions 13 and 14 give 13%13 = 0 and 1. Conditions 17 and 18 give 4 and 5. Conditions 46
    // and 47 give 46−44 = 2 and 46−40 = 6.
    EXPECT_EQ(d.lblVRID2, QStringLiteral("1...2\n3...4\n5...6\n0...1\n4...5\n8...9\n2...6"));
    // The second pair of each kind: conditions 7 and 8 give 7...8, conditions 15 and 16 give
    // 2...3, and conditions 48 and 49 give 4...8.
    EXPECT_EQ(d.lblVRID3, QStringLiteral("7...8\n9...10\n11...12\n2...3\n6...7\n10...11\n4...8"));
    EXPECT_EQ(d.lbl1[3], QStringLiteral("-\n-\n-\n-\n-\n-"));
    EXPECT_EQ(d.lbl1[5], QStringLiteral("-\n-\n-\n-\n-\n-\n-"));
    EXPECT_EQ(d.lblRID2.count(QLatin1Char('\n')), 6);
    EXPECT_EQ(d.lblRID3.count(QLatin1Char('\n')), 6);
    // Sequences enabled, none active: the heading alone.
    EXPECT_EQ(d.LblSeqCamp, QStringLiteral(" Sequele Escluse:\n"));
}

TEST_F(Presenta, KindsNotEnabledLeaveTheirLines)
{
    riduci("1100000");
    const DidascaliePresenta d = didascaliePresenta();
    // Only the first two kinds are enabled. Their three lines are filled, and each later line
    // stays empty while keeping its newline.
    EXPECT_EQ(d.lblVRID2, QStringLiteral("1...2\n3...4\n5...6\n\n\n\n"));
    EXPECT_EQ(d.lblVRID3, QStringLiteral("7...8\n9...10\n11...12\n\n\n\n"));
    EXPECT_TRUE(d.LblSeqCamp.isEmpty());
    // The sign kinds off show a blank in each of their three lines.
    riduci("0010000");
    const DidascaliePresenta solo = didascaliePresenta();
    // With the sign kinds off and interruptions on, the three sign lines hold a single blank and
    // the fourth line holds 0...1.
    EXPECT_EQ(solo.lblVRID2, QStringLiteral(" \n \n \n0...1\n\n\n"));
    EXPECT_EQ(solo.lblVRID3, QStringLiteral(" \n \n \n2...3\n\n\n"));
}

TEST_F(Presenta, ActiveSequencesEndTheirLinesButTheSeventh)
{
    riduci("0000010");
    test::sequela(2, "1X", "1-2", true);
    test::sequela(4, "22", "3-4", false);
    test::sequela(7, "X2X", "11-12-13", true);
    // Inactive sequence 4 is left out. Sequence 2's line ends with a newline, but the line of
    // sequence 7 does not.
    EXPECT_EQ(didascaliePresenta().LblSeqCamp,
              QStringLiteral(" Sequele Escluse:\n   1X in campo 1-2\n   X2X in campo 11-12-13"));
    test::sequela(7, "X2X", "11-12-13", false);
    // With sequence 7 off, the newline after sequence 2 stays at the end.
    EXPECT_EQ(didascaliePresenta().LblSeqCamp, QStringLiteral(" Sequele Escluse:\n   1X in campo 1-2\n"));
}

} // namespace
