// The report page as data: the lists of allowed values, the amounts in the
// Italian separators, the blocks each print code shows, the conditions as the
// enabled kinds select them and the lines they share.
#include "datiprospetto.h"
#include "qt_gtest.h"
#include "supporto.h"

#include <gtest/gtest.h>

using namespace mb13;

namespace {

// One case of ElencaValori: the bounds da and a and the expected text.
struct CasoElenco {
    int da;
    int a;
    const char *atteso;
};

class Elenco : public ::testing::TestWithParam<CasoElenco> {};

TEST_P(Elenco, ListsEveryValueFromMinimumToMaximum)
{
    // The list is comma separated, with one blank on each side.
    EXPECT_EQ(ElencaValori(GetParam().da, GetParam().a), QString::fromLatin1(GetParam().atteso));
}

INSTANTIATE_TEST_SUITE_P(Limiti, Elenco,
                         ::testing::Values(CasoElenco{3, 5, " 3,4,5 "}, CasoElenco{0, 0, " 0 "},
                                           // A minimum above the maximum lists the maximum alone.
                                           CasoElenco{5, 3, " 3 "},
                                           CasoElenco{0, 13, " 0,1,2,3,4,5,6,7,8,9,10,11,12,13 "},
                                           CasoElenco{255, 255, " 255 "}));

// A line as text: [n] a tab column, **bold**, _italic_, and "..." when the
// line is left open for what follows.
QString leggibile(const RigaProspetto &r)
{
    // Each piece adds a [tab] marker, but only when its tab is above zero. Bold takes precedence
    // over italic when both are set.
    QString t;
    for (const PezzoProspetto &p : r.pezzi) {
        if (p.tab > 0)
            t += QStringLiteral("[%1]").arg(p.tab);
        if (p.grassetto)
            t += QStringLiteral("**") + p.testo + QStringLiteral("**");
        else if (p.corsivo)
            t += QLatin1Char('_') + p.testo + QLatin1Char('_');
        else
            t += p.testo;
    }
    // Open lines end in "...", so a test can tell a line waiting for more text from a closed one.
    return r.aperta ? t + QStringLiteral("...") : t;
}

// Converts the lines from index da onward, so a test can compare only the part after known blocks.
QStringList leggibili(const std::vector<RigaProspetto> &righe, qsizetype da = 0)
{
    QStringList l;
    for (std::size_t i = std::size_t(da); i < righe.size(); ++i)
        l << leggibile(righe[i]);
    return l;
}

class Prospetto_ : public test::SistemaDaRiassumere {};

// The lines before the reduced block: the same for every code.
const QStringList kIntestazione{
    QStringLiteral("[8]**NOME FILE:        **[35]Prova.pro"),
    QString(),
    QStringLiteral("[8]**SISTEMA INTEGRALE:**[34] 0 doppie  6 triple "),
    QStringLiteral("[34] 729 colonne"),
    QStringLiteral("[35]\u2022 Costo : 364,50 \u20ac   (705.770,42 lire)"),
};

// These lines follow from riduci: 27 columns, a cost of 27 × 0.5 = 13,50, shares of 13,50 / 3 =
// 4,50 and 7 coupons. In the lire figure, 13,50 × 1936,27 = 26.139,645 is rounded to 26.139,65.
const QStringList kBloccoRidotto{
    QStringLiteral("** **"),
    QStringLiteral("[8]**SISTEMA RIDOTTO:**[34] 27 colonne  (Riduzione 3 %)"),
    QStringLiteral("[35]\u2022 Costo : 13,50 \u20ac   (26.139,65 lire)"),
    QStringLiteral("[35]\u2022 Quote : 3 x 4,50 \u20ac"),
    QStringLiteral("[35]\u2022 Numero Schedine : 7"),
    QStringLiteral(" "),
};

// SoloProspetto without reduced columns prints without a heading and without a new page, and holds
// only the five shared lines.
TEST_F(Prospetto_, PageAloneWithoutReducedColumnsHasNoConditionsNorNewPage)
{
    const Prospetto p = componiProspetto(TipoStampa::SoloProspetto);
    EXPECT_TRUE(p.senzaIntestazione);
    EXPECT_FALSE(p.nuovaPagina);
    EXPECT_EQ(p.titolo, QStringLiteral("CONCORSO 12 DEL 01/03/2026"));
    EXPECT_EQ(leggibili(p.righe), kIntestazione);
}

// The integral code omits the reduced block even when 27 reduced columns exist, but it keeps the
// heading and starts a new page.
TEST_F(Prospetto_, IntegralListingOfAReducedSystemShowsNoReducedBlock)
{
    riduci("1111111");
    const Prospetto p = componiProspetto(TipoStampa::ProspettoIntegrale);
    EXPECT_FALSE(p.senzaIntestazione);
    EXPECT_TRUE(p.nuovaPagina);
    EXPECT_EQ(leggibili(p.righe), kIntestazione);
}

struct CasoCondizioni {
    TipoStampa codice;
    const char *abilitazioni;
    std::vector<const char *> righe; // after the reduced block
};

// Names each parameterized case by its print code and enabled kinds in failure output.
void PrintTo(const CasoCondizioni &c, std::ostream *os)
{
    *os << testoTipoStampa(c.codice) << ' ' << c.abilitazioni;
}

class Condizioni_ : public test::SistemaDaRiassumere, public ::testing::WithParamInterface<CasoCondizioni> {};

TEST_P(Condizioni_, FollowTheEnabledKinds)
{
    const CasoCondizioni &c = GetParam();
    riduci(c.abilitazioni);
    // Active sequences 2 and 5, an inactive one between them.
    test::sequela(2, "1X", "1-2", true);
    test::sequela(3, "22", "5-6", false);
    test::sequela(5, "X2X", "7-8-9", true);
    const Prospetto p = componiProspetto(c.codice);
    // This is an ASSERT because a wrong header would misalign the later slices, which are taken by
    // position.
    ASSERT_EQ(leggibili(p.righe).mid(0, kIntestazione.size()), kIntestazione);
    EXPECT_EQ(leggibili(p.righe).mid(kIntestazione.size(), kBloccoRidotto.size()), kBloccoRidotto);
    QStringList attese;
    for (const char *r : c.righe)
        attese << QString::fromUtf8(r);
    // Everything after the header and the reduced block must match the case's lines exactly, so
    // extra or missing lines fail.
    EXPECT_EQ(leggibili(p.righe, kIntestazione.size() + kBloccoRidotto.size()), attese);
}

// The bounds come from riduci. Conditions 1 and 2 list 1,2. Conditions 13 and 14 list 0,1. P3's
// conditions 46 and 47 list 2 to 6, and 48 and 49 list 4 to 8. The sequence lines carry tab
// columns 54 and 74.
INSTANTIATE_TEST_SUITE_P(
    Tipi, Condizioni_,
    ::testing::Values(
        // The first condition continues the line of "CONDIZIONI:".
        CasoCondizioni{TipoStampa::ProspettoRidotto,
                       "1000000",
                       {"[8]**CONDIZIONI:**[33]**Segni 1 :** 1,2 ", "[33]**Segni X :** 3,4 ",
                        "[33]**Segni 2 :** 5,6 "}},
        CasoCondizioni{TipoStampa::SoloProspetto,
                       "0100000",
                       {"[8]**CONDIZIONI:**[33]**Segni 1 consecutivi :** 7,8 ",
                        "[33]**Segni X consecutivi :** 9,10 ", "[33]**Segni 2 consecutivi :** 11,12 "}},
        CasoCondizioni{TipoStampa::ProspettoRidotto,
                       "1100000",
                       {"[8]**CONDIZIONI:**[33]**Segni 1 :** 1,2 _  consecutivi :_ 7,8 ",
                        "[33]**Segni X :** 3,4 _  consecutivi :_ 9,10 ",
                        "[33]**Segni 2 :** 5,6 _  consecutivi :_ 11,12 "}},
        // A kind alone keeps its line on "CONDIZIONI:".
        CasoCondizioni{TipoStampa::ProspettoRidotto, "0000001", {"[8]**CONDIZIONI:**[33]**Paralleli P3 :** 2,3,4,5,6 _  consecutivi :_ 4,5,6,7,8 "}},
        // No kind: the line is left for the match table to close.
        CasoCondizioni{TipoStampa::ProspettoRidotto, "0000000", {"[8]**CONDIZIONI:**..."}},
        CasoCondizioni{TipoStampa::ProspettoRidotto,
                       "0000010",
                       {"[8]**CONDIZIONI:**[33]**Sequele escluse:**[54]1X[74]_in campo  _1-2",
                        "[54]X2X[74]_in campo  _7-8-9"}},
        CasoCondizioni{TipoStampa::SoloProspetto,
                       "1111111",
                       {"[8]**CONDIZIONI:**[33]**Segni 1 :** 1,2 _  consecutivi :_ 7,8 ",
                        "[33]**Segni X :** 3,4 _  consecutivi :_ 9,10 ",
                        "[33]**Segni 2 :** 5,6 _  consecutivi :_ 11,12 ",
                        "[33]**Interruzioni :** 0,1 _  consecutive :_ 2,3 ",
                        "[33]**Simmetrie :** 4,5 _  consecutive :_ 6,7 ",
                        "[33]**Paralleli :** 8,9 _  consecutivi :_ 10,11 ",
                        "[33]**Paralleli P3 :** 2,3,4,5,6 _  consecutivi :_ 4,5,6,7,8 ",
                        "[33]**Sequele escluse:**[54]1X[74]_in campo  _1-2", "[54]X2X[74]_in campo  _7-8-9"}}));

// When no sequence is active, the sequences caption ends the CONDIZIONI line, which is left open.
TEST_F(Prospetto_, ExcludedSequencesWithNoneActiveLeaveTheirLineOpen)
{
    riduci("0000010");
    test::sequela(1, "11", "1-2", false);
    const Prospetto p = componiProspetto(TipoStampa::ProspettoRidotto);
    EXPECT_EQ(leggibile(p.righe.back()), QStringLiteral("[8]**CONDIZIONI:**[33]**Sequele escluse:**..."));
}

TEST_F(Prospetto_, MatchTableHoldsTheStoredTextsInTheirPlaces)
{
    m1().Partite[10] = QString(); // no names, no forecast
    const Prospetto p = componiProspetto(TipoStampa::ProspettoRidotto);
    // The outer rules use 72 em dashes and the dividers use 72 en dashes, each after five blanks.
    const QString regola = QStringLiteral("     ") + QString(72, QChar(0x2014));
    const QString divisore = QStringLiteral("     ") + QString(72, QChar(0x2013));
    const QString caselle = QStringLiteral(" _____   _____   _____   _____");
    // The table holds two blank lines, the top rule, 13 matches, a divider after matches 3, 6 and
    // 9, and the closing rule: 20 lines.
    ASSERT_EQ(p.partite.size(), 2 + 1 + 13 + 3 + 1);
    EXPECT_EQ(p.partite.mid(0, 3), (QStringList{QString(), QString(), regola}));
    EXPECT_EQ(p.partite[3], QStringLiteral("      1. Casa1           - Ospite1          1X2") + caselle);
    // Matches 1–3 sit at indices 3–5, so index 6 is the first divider. The next dividers are at 10
    // and 14.
    EXPECT_EQ(p.partite[6], divisore);
    EXPECT_EQ(p.partite[10], divisore);
    // A one-sign forecast is padded to its 3-character width.
    EXPECT_EQ(p.partite[11], QStringLiteral("      7. Casa7           - Ospite7          1  ") + caselle);
    EXPECT_EQ(p.partite[14], divisore);
    const QString bianchi(15, QLatin1Char(' '));
    // An emptied match keeps its layout: 15 blanks for each name and 5 blanks where the forecast
    // and its gap would be.
    EXPECT_EQ(p.partite[15], QStringLiteral("     10. ") + bianchi + QStringLiteral(" - ") + bianchi
                                 + QStringLiteral("     ") + caselle);
    EXPECT_EQ(p.partite[18], QStringLiteral("     13. Casa13          - Ospite13         1  ") + caselle);
    EXPECT_EQ(p.partite.back(), regola);
    EXPECT_EQ(p.piede.size(), 8);
    EXPECT_EQ(p.piede[3], QStringLiteral("                        Montepremi (\u20ac) _____________________"));
    EXPECT_EQ(p.piede[7], QStringLiteral("                  Vincite II\u00aa Cat. _______     \u20acuro _____________"));
}

// Bounds outside 0..255 from a damaged store are read at the nearest end.
TEST_F(Prospetto_, BoundsOutsideTheirRangeStayWithinIt)
{
    riduci("0010000");
    test::condizione(13, Valore(-4));
    test::condizione(14, Valore(1e9));
    const Prospetto p = componiProspetto(TipoStampa::ProspettoRidotto);
    // The third piece of the last line holds the listed interruption values.
    const QString interruzioni = p.righe.back().pezzi.at(2).testo;
    // Condition 13 at −4 is read as 0 and condition 14 at 1e9 is read as 255, so the whole range
    // 0..255 is listed.
    EXPECT_TRUE(interruzioni.startsWith(QStringLiteral(" 0,1,2,"))) << interruzioni.toStdString();
    EXPECT_TRUE(interruzioni.endsWith(QStringLiteral(",254,255 "))) << interruzioni.toStdString();
}

TEST_F(Prospetto_, LargeAmountsKeepEveryThousandsSeparator)
{
    // 3^13 = 1594323 columns at 1.25 each cost 1.992.903,75.
    test::colonneIntegrali(1594323);
    m1().Opzioni[2] = QStringLiteral("1.25");
    const Prospetto p = componiProspetto(TipoStampa::SoloProspetto);
    // The column count is printed without grouping, while the amounts get every dot. The lire
    // figure is 1.992.903,75 × 1936,27, rounded to cents.
    EXPECT_EQ(leggibile(p.righe[3]), QStringLiteral("[34] 1594323 colonne"));
    EXPECT_EQ(leggibile(p.righe[4]), QStringLiteral("[35]\u2022 Costo : 1.992.903,75 \u20ac   (3.858.799.744,01 lire)"));
}

} // namespace
