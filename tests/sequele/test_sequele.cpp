// The rules of the excluded-sequences editor as plain functions: what leaving
// a box accepts, what "&OK" checks and stores.
#include "interfaccia_prova.h"
#include "modulo1.h"
#include "qt_gtest.h"
#include "sequele.h"
#include "stadi_comandi.h"

#include <gtest/gtest.h>

namespace mb13 {
namespace {

// A null QString, so a case that expects it also expects e.ok, because the test below ties ok to
// an empty message.
const QString kNessuno;

// ContaElementi counts the dashes plus one, whatever lies between them: an empty text gives 1, and
// "-3-" gives 3 because dashes at the ends count too. Rows take three Condizioni slots each from
// 25 (signs, numbers, flag), as the loading test below shows. Row 7 spans 43..45, so its flag is
// 45 and slot 44 maps back to row 7.
TEST(Sequele, ContaElementiCountsTheDashesPlusOne)
{
    EXPECT_EQ(ContaElementi(QString()), 1);
    EXPECT_EQ(ContaElementi(QStringLiteral("3")), 1);
    EXPECT_EQ(ContaElementi(QStringLiteral("3-7-11")), 3);
    EXPECT_EQ(ContaElementi(QStringLiteral("-3-")), 3);
    EXPECT_EQ(indiceSegni(1), 25);
    EXPECT_EQ(indiceFlag(7), 45);
    EXPECT_EQ(rigaDi(44), 7);
}

// ---- Leaving a box of row 2 (signs box 28, numbers box 29).

struct CasoUscita {
    const char *nome;
    bool numeri;         // the numbers box is left, else the signs box
    const char *segni;
    const char *testo;   // the numbers box's text when `numeri`
    // A reference, so each case must name a QString that outlives the suite, such as the kMsg
    // constants or kNessuno.
    const QString &messaggio;
    // The box expected to take focus after a refusal, 0 when the text is accepted.
    int fuoco;
    const char *corretto; // the box's new text, nullptr when unchanged
};

class Uscita : public ::testing::TestWithParam<CasoUscita> {};

TEST_P(Uscita, FirstFailingRuleWithItsBoxes)
{
    const CasoUscita &c = GetParam();
    const QString segni = QString::fromLatin1(c.segni);
    // Every case works on row 2. The signs text goes to both checks, since the numbers are counted
    // against it.
    const EsitoVerifica e = c.numeri ? verificaNumeri(2, QString::fromLatin1(c.testo), segni)
                                     : verificaSegni(2, segni);
    EXPECT_EQ(e.ok, c.messaggio.isEmpty());
    EXPECT_EQ(e.messaggio, c.messaggio);
    EXPECT_EQ(e.fuoco, c.fuoco);
    // correggi is expected exactly when the case gives a new text. A correction can come together
    // with a refusal, as in CountCheckedAfterTheDashIsDropped.
    EXPECT_EQ(e.correggi, c.corretto != nullptr);
    if (c.corretto) {
        // The corrected box is always the one being left: 29 for the numbers, 28 for the signs of
        // row 2.
        EXPECT_EQ(e.casella, c.numeri ? 29 : 28);
        EXPECT_EQ(e.nuovoTesto, QString::fromLatin1(c.corretto));
    }
}

// The cases fix the order of the rules. A double dash is found on the raw text, before the end
// dashes are dropped. The count of numbers is checked before the match range, so one 29-digit
// number against two signs reports the count. A count mismatch focuses the signs box 28, while a
// bad match number focuses 29, and only match numbers 1 to 13 pass. Leaving an empty signs box
// passes, but a single sign is refused even after trimming.
INSTANTIATE_TEST_SUITE_P(
    Sequele, Uscita,
    ::testing::Values(
        CasoUscita{"TypedListAccepted", true, "1X2", "3-7-11", kNessuno, 0, nullptr},
        CasoUscita{"DashesAtBothEndsDropped", true, "1X", "-3-7-", kNessuno, 0, "3-7"},
        CasoUscita{"BlanksTrimmed", true, "1X", " 3-7 ", kNessuno, 0, "3-7"},
        CasoUscita{"DoubleDashRefusedUnchanged", true, "1X", "3--7", kMsgTrattiniDoppi, 29, nullptr},
        CasoUscita{"DoubleDashFoundBeforeTheEndsAreDropped", true, "1X", "-3--7-", kMsgTrattiniDoppi, 29,
                   nullptr},
        CasoUscita{"FewerNumbersThanSignsFocusesTheSigns", true, "1X2", "3-7", kMsgCampiNonValidi, 28, nullptr},
        CasoUscita{"MoreNumbersThanSigns", true, "1X", "3-7-11", kMsgCampiNonValidi, 28, nullptr},
        CasoUscita{"CountCheckedAfterTheDashIsDropped", true, "1X", "-3", kMsgCampiNonValidi, 28, "3"},
        CasoUscita{"EmptyRowLeftFromItsNumbers", true, "", "", kMsgCampiNonValidi, 28, nullptr},
        CasoUscita{"MatchNumberZero", true, "1X", "0-5", kMsgPartitaNonValida, 29, nullptr},
        CasoUscita{"MatchNumberFourteen", true, "1X", "3-14", kMsgPartitaNonValida, 29, nullptr},
        CasoUscita{"FirstAndLastMatch", true, "21", "13-1", kNessuno, 0, nullptr},
        CasoUscita{"TwentyNineDigitsSaturate", true, "1X", "1-999999999999999999999999999",
                   kMsgPartitaNonValida, 29, nullptr},
        CasoUscita{"TwentyNineDigitsOneNumber", true, "1X", "99999999999999999999999999999",
                   kMsgCampiNonValidi, 28, nullptr},
        CasoUscita{"ThreeDigitMatchNumber", true, "1X", "1-013", kMsgPartitaNonValida, 29, nullptr},
        CasoUscita{"SingleSignRefused", false, "X", nullptr, kMsgAlmenoDueSegni, 28, nullptr},
        CasoUscita{"SingleSignAfterTrimming", false, " X ", nullptr, kMsgAlmenoDueSegni, 28, "X"},
        CasoUscita{"EmptySignsAccepted", false, "", nullptr, kNessuno, 0, nullptr},
        CasoUscita{"ThirteenSignsAccepted", false, "1X21X21X21X21", nullptr, kNessuno, 0, nullptr}),
    [](const auto &info) { return std::string(info.param.nome); });

// ---- "&OK": every row cleared, normalised and checked, however it was reached.

struct RigaCaso {
    // Row number from 1 to kRigheSequele, used directly as the index into RigheSequele.
    int riga;
    const char *segni;
    const char *numeri;
    // The tick; righeDa also derives the flag text from it.
    bool attiva;
};

struct CasoConferma {
    const char *nome;
    // Only the listed rows are set; every other row keeps its default.
    std::vector<RigaCaso> righe;
    const QString &messaggio;
    int fuoco;
};

// Builds the rows as the editor hands them over: each listed row gets its texts, its tick, and the
// flag "S" when ticked or "N" otherwise.
RigheSequele righeDa(const std::vector<RigaCaso> &righe)
{
    RigheSequele g;
    for (const RigaCaso &r : righe) {
        g[r.riga].segni = QString::fromLatin1(r.segni);
        g[r.riga].numeri = QString::fromLatin1(r.numeri);
        g[r.riga].attiva = r.attiva;
        g[r.riga].flag = r.attiva ? QStringLiteral("S") : QStringLiteral("N");
    }
    return g;
}

class Conferma : public ::testing::TestWithParam<CasoConferma> {};

TEST_P(Conferma, RefusesTheFirstBadRow)
{
    // Runs the same two steps as "&OK", normalising first and then checking. So every case must
    // still fail after the end dashes are dropped and the blanks trimmed.
    const EsitoVerifica e = verificaSequele(normalizzaSequele(righeDa(GetParam().righe)));
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, GetParam().messaggio);
    EXPECT_EQ(e.fuoco, GetParam().fuoco);
}

// The focus boxes follow the three-per-row layout: row 3's numbers box is 32, row 4's signs box 34
// and row 7's numbers box 44. An unticked row is still checked (MatchZero). When two rows fail,
// the lower row is reported even though it is listed second.
INSTANTIATE_TEST_SUITE_P(
    Sequele, Conferma,
    ::testing::Values(
        CasoConferma{"DoubleDashNotLeft", {{1, "1X", "3-7", true}, {3, "1X", "3--7", true}}, kMsgTrattiniDoppi, 32},
        CasoConferma{"NumbersMissing", {{1, "1X2", "", true}}, kMsgCampiNonValidi, 25},
        CasoConferma{"SignsShortenedAfterTheNumbers", {{2, "1X", "3-7-11", true}}, kMsgCampiNonValidi, 28},
        CasoConferma{"SingleSign", {{4, "X", "5", true}}, kMsgAlmenoDueSegni, 34},
        CasoConferma{"MatchZero", {{2, "1X", "0-5", false}}, kMsgPartitaNonValida, 29},
        CasoConferma{"MatchFourteen", {{7, "12", "14-2", true}}, kMsgPartitaNonValida, 44},
        CasoConferma{"TwentyNineDigits", {{1, "1X", "3-999999999999999999999999999", true}},
                     kMsgPartitaNonValida, 26},
        CasoConferma{"FirstRowInTabOrder", {{5, "1", "", true}, {2, "1X", "3", true}}, kMsgCampiNonValidi, 28}),
    [](const auto &info) { return std::string(info.param.nome); });

class Memorizza : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from a reset program state and a new empty system named "Prova", with
        // its caption brought up to date.
        test::reimposta();
        AzzeraPronostico();
        m1().NomeSistema = QStringLiteral("Prova");
        aggiornaDidascalia();
    }
    // Reads slot k of Condizioni as text.
    static QString testo(int k) { return m1().Condizioni[k].testo(); }
};

TEST_F(Memorizza, NewSystemOpensEmptyAndStoresEmptyInactiveRows)
{
    const RigheSequele g = caricaSequele();
    for (int r = 1; r <= kRigheSequele; ++r) {
        EXPECT_EQ(g[r].segni, QString());
        EXPECT_EQ(g[r].numeri, QString());
        EXPECT_EQ(g[r].flag, QStringLiteral("0")); // the flag box keeps what was stored
        EXPECT_FALSE(g[r].attiva);
    }
    // The empty rows pass the check, and Elabora stays disabled until the rows are stored.
    const RigheSequele n = normalizzaSequele(g);
    ASSERT_TRUE(verificaSequele(n).ok);
    ASSERT_FALSE(test::ui().comandi[Voce::mnuElabora].abilitata);
    // Storing marks the system modified, which adds " *" to the caption and enables both Elabora
    // commands. Every flag is written as "N", whatever was loaded.
    memorizzaSequele(n);
    for (int r = 1; r <= kRigheSequele; ++r) {
        EXPECT_TRUE(m1().Condizioni[indiceSegni(r)].isTesto());
        EXPECT_EQ(testo(indiceSegni(r)), QString());
        EXPECT_EQ(testo(indiceNumeri(r)), QString());
        EXPECT_EQ(testo(indiceFlag(r)), QStringLiteral("N"));
    }
    EXPECT_EQ(m1().Modificato, 1);
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_TRUE(test::ui().comandi[Voce::mnuElabora].abilitata);
    EXPECT_TRUE(test::ui().comandi[Voce::tmElabora].abilitata);
    // Slots 24 and 46, just outside the rows, keep their "0".
    EXPECT_EQ(testo(24), QStringLiteral("0")); // nothing outside 25..45
    EXPECT_EQ(testo(46), QStringLiteral("0"));
}

TEST_F(Memorizza, RowsStoredAsTypedAfterTheirChecks)
{
    // Row 2 loses its end dashes and is stored unticked. Row 3, ticked but without signs, is
    // stored fully empty with "N" and its numbers dropped.
    const RigheSequele n = normalizzaSequele(righeDa({
        {1, "1X2", "3-7-11", true},
        {2, "1X", "-3-7-", false},      // Enter while still in the box
        {3, "", "5-6", true},           // ticked without signs
        {7, "21", "13-1", true},
    }));
    ASSERT_TRUE(verificaSequele(n).ok);
    memorizzaSequele(n);
    // Expected signs, numbers and flag for rows 1 to 7, indexed by row minus one.
    const char *attesi[][3] = {{"1X2", "3-7-11", "S"}, {"1X", "3-7", "N"}, {"", "", "N"}, {"", "", "N"},
                               {"", "", "N"},          {"", "", "N"},       {"21", "13-1", "S"}};
    for (int r = 1; r <= kRigheSequele; ++r) {
        EXPECT_EQ(testo(indiceSegni(r)), QString::fromLatin1(attesi[r - 1][0])) << r;
        EXPECT_EQ(testo(indiceNumeri(r)), QString::fromLatin1(attesi[r - 1][1])) << r;
        EXPECT_EQ(testo(indiceFlag(r)), QString::fromLatin1(attesi[r - 1][2])) << r;
    }
}

TEST_F(Memorizza, OpeningDropsShortRowsAndTicksOnlyAnUpperCaseS)
{
    auto &c = m1().Condizioni;
    // Row 1 has blanks around its numbers, row 2 has only one sign, and row 3 has a lower-case "s"
    // flag.
    c[25] = Valore(QStringLiteral("1X2")), c[26] = Valore(QStringLiteral(" 3-7-11 ")), c[27] = Valore("S");
    c[28] = Valore(QStringLiteral("X")), c[29] = Valore(QStringLiteral("3")), c[30] = Valore("S");
    c[31] = Valore(QStringLiteral("12")), c[32] = Valore(QStringLiteral("1-2")), c[33] = Valore("s");
    const RigheSequele g = caricaSequele();
    // Loading trims the numbers of row 1.
    EXPECT_EQ(g[1], (RigaSequela{QStringLiteral("1X2"), QStringLiteral("3-7-11"), QStringLiteral("S"), true}));
    // Signs and numbers emptied, the flag and the tick left: "&OK" clears them.
    EXPECT_EQ(g[2], (RigaSequela{QString(), QString(), QStringLiteral("S"), true}));
    // Only an upper-case "S" ticks a row.
    EXPECT_FALSE(g[3].attiva);
    const RigheSequele n = normalizzaSequele(g);
    // Normalisation turns row 2, which still had flag "S" and a tick, into a default row.
    EXPECT_EQ(n[2], (RigaSequela{}));
}

} // namespace
} // namespace mb13
