// The report page on the recorded printer: where its texts stand, in which
// fonts, which conditions the enabled kinds print, and the page break.
#include "../prospetto/supporto.h"
#include "qt_gtest.h"
#include "supporto.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

// Fixture on top of Stampa with a full report: contest 21 of 01/03/2026, 6 triples, 3 quotas, 7
// coupons, the test matches, 729 integral columns (3^6 for 6 triples) and 27 reduced ones.
class Prospetto : public Stampa {
protected:
    void SetUp() override
    {
        Stampa::SetUp();
        Modulo1 &m = m1();
        // The price of a column, from which the costs on the page come: 729 × 0.50 = 364,50 and 27
        // × 0.50 = 13,50.
        m.Opzioni[2] = QStringLiteral("0.5");
        m.NumConcorso = QStringLiteral("21");
        m.DataConcorso = QStringLiteral("01/03/2026");
        m.NumTriple = 6;
        m.Quote = 3;
        m.NumSchedine = 7;
        partiteDiProva();
        integrale(729);
        // Also sets RestoSchedine to 27 mod 4 = 3.
        ridotto(27);
        // Every bound pair 1...3.
        for (int i = 1; i <= 24; ++i)
            m.Condizioni[std::size_t(i)] = Valore(i % 2 ? 1 : 3);
        // For 46...49 the even index takes 1 and the odd one 3, so the pairs (46,47) and (48,49)
        // bound 1...3 as the first 24 do.
        for (int i = 46; i <= 49; ++i)
            m.Condizioni[std::size_t(i)] = Valore(i % 2 ? 3 : 1);
    }
    // The report page alone, its texts by line.
    QStringList pagina(const char *abilitazioni)
    {
        // Seven flags; in the cases below the first enables the signs, the second the consecutive
        // signs, the sixth the excluded sequences.
        m1().Abilitazioni = QLatin1String(abilitazioni);
        // EXPECT rather than ASSERT, as the method returns a value: a failed print is reported,
        // and page 1 is still read.
        EXPECT_TRUE(stampa(TipoStampa::SoloProspetto).ok());
        return impianto.testi(1);
    }
    // The y of the first line holding `t`, and its height.
    std::optional<double> y(const QString &t) const
    {
        for (const RigaStampata &r : impianto.righe(1))
            if (r.testo.contains(t))
                return r.y;
        return std::nullopt;
    }
    // The lines from "CONDIZIONI:" to the match table, trimmed on the right.
    QStringList condizioni(const QStringList &t) const
    {
        QStringList c;
        bool dentro = false;
        for (const QString &r : t) {
            // Once "CONDIZIONI:" is seen, every following line is kept.
            dentro = dentro || r.contains(QStringLiteral("CONDIZIONI:"));
            // A line with an em dash is the rule that opens the match table; the loop stops before
            // adding it, so the rule is never part of the result.
            if (dentro && r.contains(QChar(0x2014)))
                break;
            if (dentro)
                c << r;
        }
        return c;
    }
};

TEST_F(Prospetto, BlocksStandAtTheirTabColumns)
{
    const QStringList t = pagina("1000000");
    // Every character of the recorded printer's 10-point font is one tab column wide.
    EXPECT_TRUE(t.contains(QStringLiteral("       NOME FILE:                 Prova.pro")));
    EXPECT_TRUE(t.contains(QStringLiteral("       SISTEMA INTEGRALE:         0 doppie  6 triple ")));
    // 729 columns × 0.50 = 364,50 €.
    EXPECT_TRUE(t.contains(QStringLiteral("                                  \u2022 Costo : 364,50 \u20ac   (705.770,42 lire)")));
    // 27 of 729 columns is about 3.7%, shown as 3.
    EXPECT_TRUE(t.contains(QStringLiteral("       SISTEMA RIDOTTO:           27 colonne  (Riduzione 3 %)")));
    // 13,50 € split into 3 quotas gives 4,50 € each.
    EXPECT_TRUE(t.contains(QStringLiteral("                                  \u2022 Quote : 3 x 4,50 \u20ac")));
    EXPECT_TRUE(t.contains(QStringLiteral("                                  \u2022 Numero Schedine : 7")));
    EXPECT_TRUE(t.contains(QStringLiteral("      1. Casa1           - Ospite1          1X2 _____   _____   _____   _____")));
}

TEST_F(Prospetto, TitleIsCentredBoldAt1500Twips)
{
    pagina("1000000");
    const auto testi = impianto.di(Azione::Testo);
    const auto titolo = std::find_if(testi.begin(), testi.end(),
                                     [](const Operazione &o) { return o.testo.startsWith(QStringLiteral("CONCORSO")); });
    ASSERT_NE(titolo, testi.end());
    EXPECT_EQ(titolo->testo, QStringLiteral("CONCORSO 21 DEL 01/03/2026"));
    EXPECT_EQ(titolo->carattere, (Carattere{QStringLiteral("Arial"), 14, true, false}));
    EXPECT_DOUBLE_EQ(titolo->posizione.y(), 1500);
    // "CONCORSO 21 DEL 01/03/2026" has 26 characters, each as wide as one 14-point character of
    // the recorded printer, so the centred x is half the area less half of that width, rounded.
    const double larghezza = titolo->testo.size() * ImpiantoRegistrato::larghezzaCarattere(14);
    EXPECT_DOUBLE_EQ(titolo->posizione.x(), std::round(ImpiantoRegistrato::kLarghezzaArea / 2 - larghezza / 2));
    // The match table in Courier New 11.
    const auto partita = std::find_if(testi.begin(), testi.end(),
                                      [](const Operazione &o) { return o.testo.contains(QStringLiteral("Casa13")); });
    ASSERT_NE(partita, testi.end());
    EXPECT_EQ(partita->carattere, (Carattere{QStringLiteral("Courier New"), 11, false, false}));
}

struct CasoTipi {
    const char *abilitazioni;
    std::vector<const char *> righe;
};

// Gives GoogleTest the flags string as the printed value of a case, so a failure names the case
// that failed.
void PrintTo(const CasoTipi &c, std::ostream *os)
{
    *os << c.abilitazioni;
}

class TipiStampati : public Prospetto, public ::testing::WithParamInterface<CasoTipi> {};

TEST_P(TipiStampati, PrintTheConditionsOfTheEnabledKinds)
{
    QStringList attese;
    for (const char *r : GetParam().righe)
        attese << QString::fromUtf8(r);
    // Joined with '|' so a mismatch prints both whole blocks side by side.
    EXPECT_EQ(condizioni(pagina(GetParam().abilitazioni)).join(QLatin1Char('|')), attese.join(QLatin1Char('|')));
}

INSTANTIATE_TEST_SUITE_P(
    Abilitazioni, TipiStampati,
    ::testing::Values(
        CasoTipi{"1000000",
                 {"       CONDIZIONI:              Segni 1 : 1,2,3 ", "                                Segni X : 1,2,3 ",
                  "                                Segni 2 : 1,2,3 "}},
        CasoTipi{"0100000",
                 {"       CONDIZIONI:              Segni 1 consecutivi : 1,2,3 ",
                  "                                Segni X consecutivi : 1,2,3 ",
                  "                                Segni 2 consecutivi : 1,2,3 "}},
        // Excluded sequences with none active: the heading alone.
        CasoTipi{"0000010", {"       CONDIZIONI:              Sequele escluse:"}},
        CasoTipi{"1111111",
                 {"       CONDIZIONI:              Segni 1 : 1,2,3   consecutivi : 1,2,3 ",
                  "                                Segni X : 1,2,3   consecutivi : 1,2,3 ",
                  "                                Segni 2 : 1,2,3   consecutivi : 1,2,3 ",
                  "                                Interruzioni : 1,2,3   consecutive : 1,2,3 ",
                  "                                Simmetrie : 1,2,3   consecutive : 1,2,3 ",
                  "                                Paralleli : 1,2,3   consecutivi : 1,2,3 ",
                  "                                Paralleli P3 : 1,2,3   consecutivi : 1,2,3 ",
                  "                                Sequele escluse:"}}));

TEST_F(Prospetto, SequencesSitAtTheirColumnsWithTheLabelInItalic)
{
    // Two sequences, each held in three consecutive conditions: the signs, the field and "S".
    m1().Condizioni[25] = Valore("1X");
    m1().Condizioni[26] = Valore("1-2");
    m1().Condizioni[27] = Valore("S");
    m1().Condizioni[31] = Valore("X2X");
    m1().Condizioni[32] = Valore("7-8-9");
    m1().Condizioni[33] = Valore("S");
    const QStringList c = condizioni(pagina("0000010"));
    ASSERT_EQ(c.size(), 2);
    // The heading ends at column 53 (7 + 11 + 14 + 16 + 5 characters), which is why the second
    // sequence is indented 53 spaces, under the first; "1X" plus 18 spaces and "X2X" plus 17 both
    // take 20 columns, so "in campo" stands at the same column on both lines.
    EXPECT_EQ(c[0], QStringLiteral("       CONDIZIONI:              Sequele escluse:     1X") + QString(18, QLatin1Char(' '))
                        + QStringLiteral("in campo  1-2"));
    EXPECT_EQ(c[1], QString(53, QLatin1Char(' ')) + QStringLiteral("X2X") + QString(17, QLatin1Char(' '))
                        + QStringLiteral("in campo  7-8-9"));
    // Only the italic label, the bold heading and the plain sequence are checked; other texts may
    // have any font.
    for (const Operazione &o : impianto.di(Azione::Testo)) {
        if (o.testo == QStringLiteral("in campo  ")) {
            EXPECT_TRUE(o.carattere.corsivo && !o.carattere.grassetto);
        }
        if (o.testo == QStringLiteral("Sequele escluse:")) {
            EXPECT_TRUE(o.carattere.grassetto && !o.carattere.corsivo);
        }
        if (o.testo == QStringLiteral("X2X")) {
            EXPECT_FALSE(o.carattere.corsivo || o.carattere.grassetto);
        }
    }
}

// A line left open is closed by the first empty line of the match table, so
// the table starts a line nearer to it than to a closed line.
TEST_F(Prospetto, OpenLineIsClosedByTheMatchTable)
{
    const double courier = ImpiantoRegistrato::altezzaRiga(11);
    const double arial = ImpiantoRegistrato::altezzaRiga(10);
    const QString regola = QString(72, QChar(0x2014));
    pagina("0000010");
    ASSERT_TRUE(y(QStringLiteral("Sequele escluse:")) && y(regola));
    // The heading is left open, so its own line and the table's first empty line are one: the rule
    // is 2 Courier lines below it, without the Arial line a closed line adds below.
    EXPECT_DOUBLE_EQ(*y(regola) - *y(QStringLiteral("Sequele escluse:")), 2 * courier);
    pagina("1000000");
    ASSERT_TRUE(y(QStringLiteral("Segni 2 :")) && y(regola));
    // A closed line such as "Segni 2 :" is followed by one Arial line before the 2 Courier lines.
    EXPECT_DOUBLE_EQ(*y(regola) - *y(QStringLiteral("Segni 2 :")), arial + 2 * courier);
}

TEST_F(Prospetto, IntegralListingShowsNeitherReducedBlockNorConditions)
{
    // Every kind is enabled, yet the integral listing still leaves out the conditions and the
    // reduced block.
    m1().Abilitazioni = QStringLiteral("1111111");
    ASSERT_TRUE(stampa(TipoStampa::ProspettoIntegrale).ok());
    const QString t = impianto.testi(1).join(QLatin1Char('\n'));
    EXPECT_TRUE(t.contains(QStringLiteral("SISTEMA INTEGRALE:")));
    EXPECT_FALSE(t.contains(QStringLiteral("SISTEMA RIDOTTO:")));
    EXPECT_FALSE(t.contains(QStringLiteral("CONDIZIONI:")));
    EXPECT_TRUE(t.contains(QStringLiteral("Vincite II\u00aa Cat. _______     \u20acuro _____________")));
    // The page ends with a new page, and the grid begins on page 2 under its header.
    EXPECT_EQ(impianto.pagine(), 8);
    EXPECT_TRUE(impianto.testi(2).value(0).contains(QStringLiteral("Integrale 729 colonne")));
    // The header line of page 2 names the listing and ends with the page number.
    EXPECT_TRUE(impianto.testi(2).value(0).endsWith(QStringLiteral("Pagina  2")));
}

TEST_F(Prospetto, ReportAloneStartsBelowSixBlankLines)
{
    pagina("1000000");
    const auto testi = impianto.di(Azione::Testo);
    ASSERT_GE(testi.size(), 6u);
    // The report printed alone begins with six texts of a single space, so its first real text is
    // the seventh.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(testi[i].testo, QStringLiteral(" "));
    EXPECT_FALSE(testi[6].testo.isEmpty());
}

} // namespace
} // namespace mb13::test
