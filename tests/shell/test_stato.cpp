/*
 * Tests the program state reached through m1() and the test interface test::ui(). It covers
 * AzzeraPronostico resetting the current system, the counts of the forecast, fixed-width texts and
 * flat column storage. It also covers the formats of counts, amounts, positions and times, and the
 * status bars filled by AggiornaBarraStato and AggiornaBarraStatoRid. The Stato fixture resets
 * everything with test::reimposta and fixes today's date and the printer name through m1().oggi
 * and m1().nomeStampante, so dates and panels come out the same on every run. Most tests call
 * AzzeraPronostico, set fields of m1(), run the function under test and read m1() or the
 * interface.
 */
#include "barrastato.h"
#include "interfaccia_prova.h"
#include "modulo1.h"
#include "qt_gtest.h"
#include "stadi_comandi.h"

#include <gtest/gtest.h>

using namespace mb13;

namespace {

class Stato : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::reimposta();
        // The reset dates the contest from this, giving "12/12/2026" below.
        m1().oggi = [] { return QDate(2026, 12, 12); };
        m1().nomeStampante = [] { return QStringLiteral("Stampante PDF"); };
    }
    // Writes up to three signs into the forecast part of row i: the three characters from 1-based
    // position 31 of its 33, after the two 15-character team fields.
    void pronostico(int i, const QString &segni) { m1().Partite[i].setParte(31, 3, segni); }
};

TEST_F(Stato, ResetGivesNewEmptySystem)
{
    // Opzioni[3] becomes the number of shares at reset; without it Quote stays 0, as
    // ResetBeforeOptionsAreReadLeavesNoShares shows.
    m1().Opzioni[3] = QStringLiteral("3");
    m1().NomeSistema = QStringLiteral("Vecchio");
    m1().Modificato = 1;
    m1().NumColAccorpate = 5;
    // Puts the commands in their merged state, so the reset must bring back the Accorpa toolbar
    // entry and menu text.
    test::ui().comandi.applica(Evento::Accorpa);
    AzzeraPronostico();
    const Modulo1 &m = m1();
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13"));
    EXPECT_TRUE(m.NomeSistema.isEmpty());
    EXPECT_EQ(m.Quote, 3);
    EXPECT_EQ(test::ui().comandi[Voce::mnuQuote].testo, QStringLiteral("&Quote (3)"));
    // NumConcorso is two characters wide, so "0" is padded to "0 ".
    EXPECT_EQ(m.NumConcorso.testo(), QStringLiteral("0 "));
    EXPECT_EQ(m.DataConcorso.testo(), QStringLiteral("12/12/2026"));
    // Rows are 33 characters wide. Row 15 starts with the same seven digits as Abilitazioni, and
    // row 16 is all blanks.
    EXPECT_EQ(m.Partite[15].testo(), QStringLiteral("1000000") + QString(26, QLatin1Char(' ')));
    EXPECT_EQ(m.Partite[16].testo(), QString(33, QLatin1Char(' ')));
    EXPECT_EQ(m.Abilitazioni.testo(), QStringLiteral("1000000"));
    // The first condition holds the number 1, and the last one checked holds 0.
    EXPECT_TRUE(m.Condizioni[0].isNumero());
    EXPECT_EQ(m.Condizioni[0].numero(), 1);
    EXPECT_EQ(m.Condizioni[49].numero(), 0);
    EXPECT_EQ(m.NumColAccorpate, 0);
    EXPECT_TRUE(test::ui().comandi[Voce::tmAccorpa].visibile);
    EXPECT_FALSE(test::ui().comandi[Voce::tmDisaccorpa].visibile);
    EXPECT_EQ(test::ui().comandi[Voce::mnuAccorpa].testo, QStringLiteral("&Accorpa Colonne"));
    EXPECT_FALSE(test::ui().barraStatoRidVisibile);
    EXPECT_EQ(test::ui().barraStato[6], QStringLiteral("Stampante PDF"));
    EXPECT_TRUE(test::ui().barraStato[2].isEmpty());
}

TEST_F(Stato, ResetAfterAUsedSystemEqualsAResetAtStartUp)
{
    m1().Opzioni[3] = QStringLiteral("3");
    AzzeraPronostico();
    // A snapshot of a system reset from the start, compared below with one reset after every part
    // was written.
    const SistemaCorrente nuovo = m1().sistema();

    // Every part of the current system written, as a long session leaves it.
    Modulo1 &m = m1();
    m.NomeSistema = QStringLiteral("Vecchio");
    m.Modificato = 1;
    m.Quote = 7;
    m.NumConcorso = QStringLiteral("42");
    m.DataConcorso = QStringLiteral("01/01/2020");
    for (auto &r : m.Partite)
        r = QStringLiteral("CASA           FUORI          1X2");
    m.NumFisse = m.NumDoppie = m.NumTriple = 4;
    m.Segni1 = m.SegniX = m.Segni2 = 5;
    m.Segni1Fissi = m.SegniXFissi = m.Segni2Fissi = 6;
    m.ColInt.ridimensiona(81);
    for (auto &c : m.Condizioni)
        c = Valore(QStringLiteral("S"));
    m.Abilitazioni = QStringLiteral("1111111");
    m.ColRid.ridimensiona(9);
    m.NumColAccorpate = 5;
    m.NumSchedine = 2;
    m.RestoSchedine = 1;
    for (auto &r : m.Risultati)
        r = QStringLiteral("9");
    m.ModoFinestra = QStringLiteral("PAR3");
    m.Squadre[1] = QStringLiteral("MILAN");

    AzzeraPronostico();
    // The reset must also empty both the integral and the reduced column lists.
    EXPECT_TRUE(m.sistema() == nuovo);
    EXPECT_EQ(m.NumColInt(), 0);
    EXPECT_EQ(m.NumColRid(), 0);
    // The program's state and the mode codes are not the system's.
    EXPECT_EQ(m.ModoFinestra.testo(), QStringLiteral("PAR3"));
    EXPECT_EQ(m.Squadre[1].testo().trimmed(), QStringLiteral("MILAN"));
}

TEST_F(Stato, ResetBeforeOptionsAreReadLeavesNoShares)
{
    AzzeraPronostico();
    EXPECT_EQ(m1().Quote, 0);
    EXPECT_EQ(test::ui().comandi[Voce::mnuQuote].testo, QStringLiteral("&Quote (0)"));
}

TEST_F(Stato, CountsOfTheForecast)
{
    AzzeraPronostico();
    // Row 1 is fixed, rows 2 and 3 are doubles, row 4 is a triple and rows 5 to 13 are fixed "2":
    // 10 fixed, 2 doubles and 1 triple.
    pronostico(1, QStringLiteral("1"));
    pronostico(2, QStringLiteral("1X"));
    pronostico(3, QStringLiteral("X2"));
    pronostico(4, QStringLiteral("X21"));
    for (int i = 5; i <= 13; ++i)
        pronostico(i, QStringLiteral("2"));
    ContaSegni();
    ContaFissiDoppieTriple();
    const Modulo1 &m = m1();
    EXPECT_EQ(m.Segni1, 3);
    EXPECT_EQ(m.SegniX, 3);
    EXPECT_EQ(m.Segni2, 11); // nine fixed 2, the X2 double and the triple
    EXPECT_EQ(m.Segni1Fissi, 1);
    EXPECT_EQ(m.SegniXFissi, 0);
    EXPECT_EQ(m.Segni2Fissi, 9);
    EXPECT_EQ(m.NumFisse, 10);
    EXPECT_EQ(m.NumDoppie, 2);
    EXPECT_EQ(m.NumTriple, 1);
}

TEST_F(Stato, CountsOfBlankAndSingleForecasts)
{
    AzzeraPronostico();
    ContaFissiDoppieTriple();
    EXPECT_EQ(m1().NumFisse + m1().NumDoppie + m1().NumTriple, 0);
    // Trailing blanks do not count, so "X  " is one fixed X.
    pronostico(1, QStringLiteral("X  "));
    ContaSegni();
    EXPECT_EQ(m1().SegniX, 1);
    EXPECT_EQ(m1().SegniXFissi, 1);
}

TEST_F(Stato, FixedTextsPadAndCut)
{
    // TestoFisso<N> pads with blanks to N characters and cuts longer texts.
    TestoFisso<2> n;
    n = QStringLiteral("7");
    EXPECT_EQ(n.testo(), QStringLiteral("7 "));
    n = QStringLiteral("123");
    EXPECT_EQ(n.testo(), QStringLiteral("12"));
    TestoFisso<33> r;
    // From 1-based position 16 for 15 characters: the second team's field of a 33-character row.
    r.setParte(16, 15, QStringLiteral("MILAN"));
    EXPECT_EQ(r.parte(16, 15), QStringLiteral("MILAN          "));
    EXPECT_EQ(r.testo().size(), 33);
}

TEST_F(Stato, ColumnsAreStoredFlat)
{
    Colonne c;
    // Columns are indexed from 1; vista gives the raw 13 bytes of one column.
    c.aggiungi("1X21X21X21X21");
    c.aggiungi("2222222222222");
    EXPECT_EQ(c.numero(), 2);
    EXPECT_EQ(c.testo(1), QStringLiteral("1X21X21X21X21"));
    EXPECT_EQ(c.vista(2), QByteArrayView("2222222222222"));
}

// --- status bars ---------------------------------------------------------

TEST(Formati, CountsGroupThousandsWithAPoint)
{
    // A dot every three digits, the minus sign before the groups, and 64-bit input.
    const struct {
        std::int64_t n;
        const char *testo;
    } casi[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.000"},
        {9999, "9.999"},
        {12345, "12.345"},
        {999999, "999.999"},
        {1000000, "1.000.000"},
        {1594323, "1.594.323"},
        {1543519898, "1.543.519.898"},
        {3087039796, "3.087.039.796"}, // lire beyond 32 bits
        {-1, "-1"},
        {-1000, "-1.000"},
        {-1594323, "-1.594.323"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(formatoConteggio(c.n), QString::fromLatin1(c.testo)) << c.n;
}

TEST(Formati, AmountsHaveTwoDecimalsAfterAComma)
{
    // Two decimals, with halves rounded up (0.005 gives 0,01, 0.125 gives 0,13). A negative value
    // that rounds to zero loses its sign. The rounding can carry into a new thousands group, as
    // 999.995 does.
    const struct {
        double v;
        const char *testo;
    } casi[] = {
        {0, "0,00"},
        {0.004, "0,00"},
        {0.005, "0,01"},
        {-0.004, "0,00"},
        {0.125, "0,13"},
        {2.675, "2,68"}, // rounded from 267.5 cents, not from the binary value just below 2.675
        {0.5, "0,50"},
        {999.99, "999,99"},
        {999.995, "1.000,00"},
        {1000, "1.000,00"},
        {797161.5, "797.161,50"},
        {1594323 * 0.7, "1.116.026,10"},
        {1594323 * 1000.0, "1.594.323.000,00"},
        {-1234.5, "-1.234,50"},
        {-0.5, "-0,50"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(formatoImporto(c.v), QString::fromLatin1(c.testo)) << c.v;
}

struct CasoIntegrale {
    const char *prezzo;
    const char *euro;
    const char *lire;
};

// Printed by gtest for each case, which names the case by its price.
void PrintTo(const CasoIntegrale &c, std::ostream *os)
{
    *os << "prezzo " << c.prezzo;
}

// Inherits Stato's SetUp, so each case starts from the same reset state.
class BarraIntegrale : public Stato, public ::testing::WithParamInterface<CasoIntegrale> {};

TEST_P(BarraIntegrale, LargestSystemCosts)
{
    AzzeraPronostico();
    m1().Opzioni[2] = QString::fromLatin1(GetParam().prezzo);
    // The largest system: 13 triples give 3^13 = 1594323 columns. Lire are euro times 1936.27,
    // rounded: 797161.5 × 1936.27 ≈ 1543519897.6 gives 1.543.519.898. A price that is not a number
    // costs 0.
    m1().ColInt.ridimensiona(kMaxColonne);
    m1().NumTriple = 13;
    AggiornaBarraStato();
    const auto &p = test::ui().barraStato;
    EXPECT_EQ(p[2], QStringLiteral("Colonne: 1.594.323"));
    EXPECT_EQ(p[3], QStringLiteral("Costo (€): ") + QString::fromUtf8(GetParam().euro));
    EXPECT_EQ(p[4], QStringLiteral("Costo (£): ") + QString::fromUtf8(GetParam().lire));
    // Panel 5 shows the fixed, double and triple counts, each label padded to ten characters.
    EXPECT_EQ(p[5], QStringLiteral("Fi=0      Do=0      Tr=13"));
}

// 1,594,323 x 0.70 = 1,116,026.10 euro = 2,160,927,856.647 lire: past 2^31.
INSTANTIATE_TEST_SUITE_P(Prezzi, BarraIntegrale,
                         ::testing::Values(CasoIntegrale{"0.5", "797.161,50", "1.543.519.898"},
                                           CasoIntegrale{"0.70", "1.116.026,10", "2.160.927.857"},
                                           CasoIntegrale{"abc", "0,00", "0"}));

// accorpate is the number of merged columns; pannello8 is the expected text of panel 8.
struct CasoRidotto {
    int ridotte;
    int accorpate;
    const char *pannello8;
    // A double, because it is compared with NumSchedine.
    double schedine;
    int resto;
};

void PrintTo(const CasoRidotto &c, std::ostream *os)
{
    *os << c.ridotte << " ridotte, " << c.accorpate << " accorpate";
}

class BarraRidotto : public Stato, public ::testing::WithParamInterface<CasoRidotto> {};

// Without merged columns, a coupon holds four columns: 9 reduced columns give 3 coupons with 1
// left over, and 4 give 1 coupon with 0 left over. With merged columns the expected coupons are
// never more than that. The remainder is still the reduced count mod 4.
TEST_P(BarraRidotto, CouponsAndMergedPanel)
{
    const auto c = GetParam();
    AzzeraPronostico();
    m1().Opzioni[2] = QStringLiteral("0.5");
    m1().Quote = 2;
    m1().ColInt.ridimensiona(81);
    m1().ColRid.ridimensiona(c.ridotte);
    m1().NumColAccorpate = c.accorpate;
    AggiornaBarraStato();
    const auto &m = m1();
    const auto &p = test::ui().barraStatoRid;
    // The reduced bar and six menu entries depend only on there being at least one reduced column.
    EXPECT_EQ(test::ui().barraStatoRidVisibile, c.ridotte >= 1);
    const bool usabili = c.ridotte >= 1;
    for (Voce v : {Voce::mnuVediColRid, Voce::mnuConColRid, Voce::mnuRidotto, Voce::mnuSchedine, Voce::mnuDetta,
                   Voce::mnuAccorpa})
        EXPECT_EQ(test::ui().comandi[v].abilitata, usabili) << definizione(v).nome;
    if (!usabili) {
        for (int i = 2; i <= 7; ++i)
            EXPECT_TRUE(p[i].isEmpty());
        // With no reduced columns, panels 2 to 7 are blank and no coupon is counted.
        EXPECT_EQ(m.NumSchedine, 0);
        return;
    }
    EXPECT_EQ(p[8], QString::fromLatin1(c.pannello8));
    EXPECT_EQ(m.NumSchedine, c.schedine);
    EXPECT_EQ(m.RestoSchedine, c.resto);
    EXPECT_EQ(p[2], QStringLiteral("Colonne: %1").arg(c.ridotte));
    EXPECT_EQ(p[6], QStringLiteral("Quote: 2"));
    // Exactly one of the merge and unmerge toolbar entries shows, depending on whether any column
    // is merged.
    EXPECT_EQ(test::ui().comandi[Voce::tmAccorpa].visibile, c.accorpate == 0);
    EXPECT_EQ(test::ui().comandi[Voce::tmDisaccorpa].visibile, c.accorpate > 0);
    EXPECT_EQ(test::ui().comandi[Voce::mnuQuote].testo, QStringLiteral("&Quote (2)"));
}

INSTANTIATE_TEST_SUITE_P(
    DaZeroANove, BarraRidotto,
    ::testing::Values(CasoRidotto{0, 0, "", 0, 0}, CasoRidotto{1, 0, "", 1, 1}, CasoRidotto{2, 0, "", 1, 2},
                      CasoRidotto{3, 0, "", 1, 3}, CasoRidotto{4, 0, "", 1, 0}, CasoRidotto{5, 0, "", 2, 1},
                      CasoRidotto{6, 0, "", 2, 2}, CasoRidotto{7, 0, "", 2, 3}, CasoRidotto{8, 0, "", 2, 0},
                      CasoRidotto{9, 0, "", 3, 1}, CasoRidotto{2, 1, "Accorpate: 1", 1, 2},
                      CasoRidotto{5, 3, "Accorpate: 3", 1, 1}, CasoRidotto{9, 5, "Accorpate: 5", 2, 1},
                      CasoRidotto{8, 4, "Accorpate: 4", 1, 0}));

// 10 reduced columns at 0.5 cost 5,00 euro and 9.681 lire (5 × 1936.27 = 9681.35). 10 of 81 is
// about 12.3 %, shown as 12, and 5 euro over 3 shares is 1,67.
TEST_F(Stato, ReducedPanelsPercentAndShareCost)
{
    AzzeraPronostico();
    m1().Opzioni[2] = QStringLiteral("0.5");
    m1().Quote = 3;
    m1().ColInt.ridimensiona(81);
    m1().ColRid.ridimensiona(10);
    AggiornaBarraStato();
    const auto &p = test::ui().barraStatoRid;
    EXPECT_EQ(p[3], QStringLiteral("Costo (€): 5,00"));
    EXPECT_EQ(p[4], QStringLiteral("Costo (£): 9.681"));
    EXPECT_EQ(p[5], QStringLiteral("Rid. : 12 %"));
    EXPECT_EQ(p[7], QStringLiteral("Car. (€): 1,67"));
}

TEST_F(Stato, ReducedCountFallingToZeroKeepsCouponsAndPanel8)
{
    AzzeraPronostico();
    m1().ColInt.ridimensiona(81);
    m1().ColRid.ridimensiona(9);
    m1().NumColAccorpate = 5;
    AggiornaBarraStato();
    // Only AggiornaBarraStatoRid runs after the drop; it clears panel 2 but leaves panel 8 and the
    // coupon count from the earlier update.
    m1().ColRid.ridimensiona(0);
    m1().NumColAccorpate = 0;
    AggiornaBarraStatoRid();
    EXPECT_EQ(test::ui().barraStatoRid[8], QStringLiteral("Accorpate: 5"));
    EXPECT_EQ(m1().NumSchedine, 2);
    EXPECT_TRUE(test::ui().barraStatoRid[2].isEmpty());
}

TEST(Posizione, CentraTopRoundsHalfToEven)
{
    // The first argument is halved with half-to-even rounding and the second is halved exactly.
    // CentraTop's results sit a further 1100 lower: 4500 − 1500 − 1100 = 1900. CentraLeft has no
    // such offset: 10921 halves to 5460.5, which rounds to 5460, minus 2500.5.
    EXPECT_EQ(CentraTop(9000, 3000), 1900);
    // 9001 / 2 = 4500.5 -> 4500; 9003 / 2 = 4501.5 -> 4502
    EXPECT_EQ(CentraTop(9001, 3000), 1900);
    EXPECT_EQ(CentraTop(9003, 3000), 1902);
    EXPECT_EQ(CentraTop(9000, 3001), 1899.5);
    EXPECT_EQ(CentraLeft(10921, 5001), 5460 - 2500.5);
}

TEST(Tempo, FormattaTempo)
{
    // Hours are not limited to two digits: 360000 s is 100 hours.
    EXPECT_EQ(FormattaTempo(0), QStringLiteral("00:00:00"));
    EXPECT_EQ(FormattaTempo(59), QStringLiteral("00:00:59"));
    EXPECT_EQ(FormattaTempo(60), QStringLiteral("00:01:00"));
    EXPECT_EQ(FormattaTempo(3725), QStringLiteral("01:02:05"));
    EXPECT_EQ(FormattaTempo(360000), QStringLiteral("100:00:00"));
}

} // namespace
