// The merge of the reduced columns: the pass, the table it writes and the
// state of the current system around it.
#include "supporto.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <set>

namespace mb13::test {
namespace {

// ------------------------------------------------------------ the pass

struct CasoAccorpa {
    // Names the case in the generated test name and in failure output.
    const char *nome;
    QStringList ridotte;
    QStringList attesi; // records, cells joined by blanks
    QString rapporto;
};

// Lets gtest print a failing case by its name alone instead of the raw bytes it would otherwise
// print for this struct.
void PrintTo(const CasoAccorpa &c, std::ostream *os)
{
    *os << c.nome;
}

// Only the first character of segno is used, thirteen times over, so tutti("X") is
// "XXXXXXXXXXXXX".
QString tutti(const char *segno)
{
    return QString(13, QLatin1Char(segno[0]));
}

// A record of all "1" but the cells given.
QString record(std::initializer_list<std::pair<int, const char *>> celle, const char *resto = "1")
{
    // Cells are numbered from 1 as matches are, so record({{1, "1X"}}) turns the first of thirteen
    // "1" cells into "1X" and gives "1X 1 1 1 1 1 1 1 1 1 1 1 1"; a position given twice keeps its
    // last text.
    QStringList r;
    for (int k = 1; k <= 13; ++k)
        r << QString::fromLatin1(resto);
    for (const auto &[k, s] : celle)
        r[k - 1] = QString::fromLatin1(s);
    return r.join(QLatin1Char(' '));
}

// gtest builds a fixture object for each instance, so every case starts from its own fixture.
class Passo : public CartellaAccorpa, public ::testing::WithParamInterface<CasoAccorpa> {};

TEST_P(Passo, WritesTheMergedColumnsInOrder)
{
    const CasoAccorpa &c = GetParam();
    preparaRidotto(c.ridotte);
    ProgressoNullo barra;
    const EsitoAccorpa e = Accorpa(barra);
    // On a failed status the merge's own message is printed, so the case shows why it stopped.
    ASSERT_EQ(e.stato, EsitoAccorpa::Accorpato) << e.esito.messaggio().toStdString();
    EXPECT_EQ(records(), c.attesi);
    // e.ridotte counts the input columns and e.accorpate the written records; the ratio text is
    // built from these two counts, so 5 and 3 give "1,67".
    EXPECT_EQ(e.ridotte, c.ridotte.size());
    EXPECT_EQ(e.accorpate, c.attesi.size());
    // The merged count kept in the system must equal the number of records in the table.
    EXPECT_EQ(m1().NumColAccorpate, c.attesi.size());
    EXPECT_EQ(testoRapporto(e.ridotte, e.accorpate), c.rapporto);
}

// The cases pin the rule of the pass: columns are taken in order and each is compared with the
// next. Two columns that differ at exactly one match become one record with a double sign, written
// in the order 1, X, 2 whichever column came first, so DuepoiUno gives "12". Equal columns, or
// columns that differ at two or more matches, stay single. A merged column is not compared again,
// as Catena shows. Traced on CinqueColonne: 1111 and X111 give "1X", 1X11 and 2X11 give "12" with
// X at match 2, and 2X…2 stays alone, so 5/3 prints "1,67".
INSTANTIATE_TEST_SUITE_P(
    Casi, Passo,
    ::testing::Values(
        CasoAccorpa{"CinqueColonne",
                    {tutti("1"), QStringLiteral("X111111111111"), QStringLiteral("1X11111111111"),
                     QStringLiteral("2X11111111111"), QStringLiteral("2X11111111112")},
                    {record({{1, "1X"}}), record({{1, "12"}, {2, "X"}}), record({{1, "2"}, {2, "X"}, {13, "2"}})},
                    QStringLiteral("1,67")},
        CasoAccorpa{"UnaColonna", {QStringLiteral("1X21X21X21X21")},
                    {QStringLiteral("1 X 2 1 X 2 1 X 2 1 X 2 1")}, QStringLiteral("1,00")},
        CasoAccorpa{"DueColonneUnaDifferenza", {tutti("X"), QStringLiteral("XXXXXX2XXXXXX")},
                    {record({{7, "X2"}}, "X")}, QStringLiteral("2,00")},
        CasoAccorpa{"Catena", {tutti("1"), QStringLiteral("X111111111111"), QStringLiteral("2111111111111")},
                    {record({{1, "1X"}}), record({{1, "2"}})}, QStringLiteral("1,50")},
        CasoAccorpa{"DueDifferenze", {tutti("1"), QStringLiteral("XX11111111111")},
                    {record({}), record({{1, "X"}, {2, "X"}})}, QStringLiteral("1,00")},
        CasoAccorpa{"NessunaDifferenza", {tutti("2"), tutti("2")}, {record({}, "2"), record({}, "2")},
                    QStringLiteral("1,00")},
        CasoAccorpa{"DuepoiUno", {tutti("2"), QStringLiteral("2222222222221")}, {record({{13, "12"}}, "2")},
                    QStringLiteral("2,00")},
        CasoAccorpa{"UnopoiDue", {tutti("1"), QStringLiteral("1111111111112")}, {record({{13, "12"}})},
                    QStringLiteral("2,00")},
        CasoAccorpa{"DuepoiX", {tutti("2"), QStringLiteral("X222222222222")}, {record({{1, "X2"}}, "2")},
                    QStringLiteral("2,00")},
        CasoAccorpa{"XpoiUno", {tutti("X"), QStringLiteral("XXXX1XXXXXXXX")}, {record({{5, "1X"}}, "X")},
                    QStringLiteral("2,00")},
        // Merged with its predecessor, the third column is not compared with
        // the fourth, which pairs with the fifth instead.
        CasoAccorpa{"AccoppiamentoAvido",
                    {tutti("1"), QStringLiteral("111111111111X"), QStringLiteral("211111111111X"),
                     QStringLiteral("221111111111X"), QStringLiteral("222111111111X")},
                    {record({{13, "1X"}}), record({{1, "2"}, {2, "12"}, {13, "X"}}),
                     record({{1, "2"}, {2, "2"}, {3, "2"}, {13, "X"}})},
                    QStringLiteral("1,67")}),
    [](const auto &info) { return std::string(info.param.nome); });

// Random reduced systems: the records stand for the reduced columns in their
// order, each pair differing at its double sign only; a column left alone
// does not differ at exactly one match from the next; the count lies between
// n/2 rounded up and n and equals the records in the table.
TEST_F(CartellaAccorpa, RecordsStandForTheReducedColumnsInOrder)
{
    // A fixed seed makes every run draw the same 40 systems, so a failure can be replayed.
    QRandomGenerator gen(20261212);
    const char segni[] = "1X2";
    for (int prova = 0; prova < 40; ++prova) {
        // A system has 1 to 300 columns, each an all-"1" column with 1 to 5 random positions
        // redrawn, so equal or all-"1" columns can occur.
        const int n = 1 + int(gen.bounded(300));
        // Few matches vary, so that neighbours often differ at one match.
        const int variabili = 1 + int(gen.bounded(5));
        // viste collects the distinct columns drawn; duplicates still go into ridotte, so equal
        // neighbours are covered too.
        std::set<QString> viste;
        QStringList ridotte;
        while (ridotte.size() < n && int(viste.size()) < n * 4) {
            QString c = tutti("1");
            for (int k = 0; k < variabili; ++k)
                c[int(gen.bounded(13))] = QLatin1Char(segni[gen.bounded(3)]);
            viste.insert(c);
            ridotte << c;
        }
        // Sorting in even trials brings similar columns together, so neighbours that differ at one
        // match turn up more often; odd trials keep the drawing order.
        if (prova % 2 == 0)
            std::sort(ridotte.begin(), ridotte.end());
        AzzeraPronostico();
        preparaRidotto(ridotte);
        ProgressoNullo barra;
        ASSERT_EQ(Accorpa(barra).stato, EsitoAccorpa::Accorpato);
        // The table is read back from the file, so the checks cover what was stored and not only
        // what the pass counted.
        const auto righe = LeggiAccorpa(percorso());
        ASSERT_TRUE(righe.ok());
        const std::int32_t m = m1().NumColAccorpate;
        ASSERT_EQ(std::int32_t(righe->size()), m);
        // A record holds at most two columns, so m is at least n/2 rounded up, written (n + 1) /
        // 2; for n = 5 that is 3.
        EXPECT_GE(m, (ridotte.size() + 1) / 2);
        EXPECT_LE(m, ridotte.size());

        // i is the first reduced column the current record must stand for; it moves on by 2 after
        // a merged pair and by 1 after a single column.
        int i = 0;
        for (const auto &r : *righe) {
            ASSERT_LT(i, ridotte.size());
            int doppie = 0;
            QString prima, seconda;
            // Rebuilds the columns a record stands for: at a double cell prima takes column i's
            // sign and seconda column i + 1's, and a single cell goes to both.
            for (int k = 0; k < 13; ++k) {
                const QString cella = r.testoCella(k + 1);
                if (cella.size() == 2) {
                    ++doppie;
                    // A double cell needs a following column to pair with; otherwise the record
                    // would stand for a column that does not exist.
                    ASSERT_LT(i + 1, ridotte.size());
                    EXPECT_TRUE(cella == QLatin1String("1X") || cella == QLatin1String("12")
                                || cella == QLatin1String("X2"))
                        << cella.toStdString();
                    prima += ridotte[i][k];
                    seconda += ridotte[i + 1][k];
                    // The double cell must hold both signs the pair has at that match; for
                    // example, columns starting "1" and "X" need "1X" at match 1.
                    EXPECT_TRUE(cella.contains(ridotte[i][k]) && cella.contains(ridotte[i + 1][k]))
                        << testoRecord(r).toStdString();
                } else {
                    prima += cella;
                    seconda += cella;
                }
            }
            // Paired columns differ at one match only, so a second double cell would mean a pair
            // that differs twice.
            ASSERT_LE(doppie, 1);
            EXPECT_EQ(prima, ridotte[i]);
            if (doppie == 1) {
                EXPECT_EQ(seconda, ridotte[i + 1]);
                i += 2;
            } else {
                // A single column whose next column differs at exactly one match would be a missed
                // pair, since the pass pairs each free column with the next one; the last column
                // has no next column to check.
                if (i + 1 < ridotte.size()) {
                    int diff = 0;
                    for (int k = 0; k < 13; ++k)
                        diff += ridotte[i][k] != ridotte[i + 1][k];
                    EXPECT_NE(diff, 1) << "colonna " << i + 1 << " lasciata sola";
                }
                i += 1;
            }
        }
        // Every reduced column must be covered once and in order; a walk that ends short would
        // mean missing records at the end.
        EXPECT_EQ(i, ridotte.size());
    }
}

// ------------------------------------------------------------ the state around it

TEST_F(CartellaAccorpa, MergeMovesTheSystemToTheMergedStageWithoutMarkingIt)
{
    // Greedy pairing gives (1,2) and (3,4); column 5 stays alone because it differs from 6 at
    // matches 12 and 13; then come (6,7) and (8,9), which makes five records from nine columns.
    const QStringList ridotte = {tutti("1"), QStringLiteral("X111111111111"), QStringLiteral("1X11111111111"),
                                 QStringLiteral("2X11111111111"), QStringLiteral("2X11111111112"),
                                 QStringLiteral("2X11111111121"), QStringLiteral("2X1111111112X"),
                                 QStringLiteral("XX1111111112X"), QStringLiteral("XX111111111XX")};
    preparaRidotto(ridotte);
    // Copied before the pass so the test can show the merge leaves the reduced columns as they
    // were.
    const Colonne prima = m1().ColRid;
    ProgressoNullo barra;
    ASSERT_EQ(Accorpa(barra).stato, EsitoAccorpa::Accorpato);

    const Modulo1 &m = m1();
    EXPECT_EQ(m.NumColAccorpate, 5);
    EXPECT_EQ(m.NumColRid(), 9);
    EXPECT_TRUE(m.ColRid == prima);
    // The merge does not mark the system as modified, so the caption keeps its plain title.
    EXPECT_EQ(m.Modificato, 0);
    EXPECT_EQ(m.ui.didascalia, QStringLiteral("MIRALBENTO 13 - Prova"));
    // The menu entry turns into the unmerge command, and the toolbar swaps its merge button for
    // the unmerge one.
    EXPECT_EQ(m.ui.comandi[Voce::mnuAccorpa].testo, QStringLiteral("Dis&accorpa"));
    EXPECT_FALSE(m.ui.comandi[Voce::tmAccorpa].visibile);
    EXPECT_TRUE(m.ui.comandi[Voce::tmDisaccorpa].visibile);
    EXPECT_TRUE(m.ui.comandi[Voce::tmDisaccorpa].abilitata);
    EXPECT_EQ(m.ui.barraStatoRid[8], QStringLiteral("Accorpate: 5"));
    EXPECT_EQ(m.ui.barraStatoRid[2], QStringLiteral("Colonne: 9")); // costs stay on the reduced columns
    EXPECT_EQ(m.NumSchedine, 2);
    EXPECT_EQ(m.RestoSchedine, 1);
}

TEST_F(CartellaAccorpa, MergeRewritesTheTableFromTheStart)
{
    // Seven old records come first; after two columns merge, only the single new record is left,
    // so the pass empties the table before writing.
    riempiAccorpa(percorso(), 7);
    preparaRidotto({tutti("1"), QStringLiteral("111111111111X")});
    ProgressoNullo barra;
    ASSERT_EQ(Accorpa(barra).stato, EsitoAccorpa::Accorpato);
    EXPECT_EQ(records(), QStringList{record({{13, "1X"}})});
}

// The progress bar runs from 0 up to the number of reduced columns and back.
TEST_F(CartellaAccorpa, ProgressRunsOverTheReducedColumns)
{
    // Records the bounds and, in order, every value the pass sets.
    struct Registro : Progresso {
        int minimo = -1, massimo = -1;
        std::vector<int> valori;
        void setMinimo(int v) override { minimo = v; }
        void setMassimo(int v) override { massimo = v; }
        void setValore(int v) override { valori.push_back(v); }
    } barra;
    preparaRidotto({tutti("1"), QStringLiteral("X111111111111"), QStringLiteral("XX11111111111")});
    ASSERT_EQ(Accorpa(barra).stato, EsitoAccorpa::Accorpato);
    EXPECT_EQ(barra.minimo, 0);
    EXPECT_EQ(barra.massimo, 3);
    // Three columns: the first two merge, so after the first record two columns are done and the
    // bar shows 2; the third column goes alone and gives 3; the bar is then set back to 0.
    EXPECT_EQ(barra.valori, (std::vector<int>{2, 3, 0}));
}

// With no reduced column there is nothing to merge and no ratio to compute:
// the table and the state are left alone.
TEST_F(CartellaAccorpa, NoReducedColumnsChangesNothing)
{
    // The two existing records and the command state are kept for comparison after the empty pass.
    riempiAccorpa(percorso(), 2);
    preparaRidotto({});
    const StatoComandi comandi = m1().ui.comandi;
    // Counts every progress call; an empty system must not touch the bar at all.
    struct Muto : Progresso {
        int chiamate = 0;
        void setMinimo(int) override { ++chiamate; }
        void setMassimo(int) override { ++chiamate; }
        void setValore(int) override { ++chiamate; }
    } barra;
    const EsitoAccorpa e = Accorpa(barra);
    EXPECT_EQ(e.stato, EsitoAccorpa::NessunaColonna);
    EXPECT_EQ(e.accorpate, 0);
    EXPECT_EQ(barra.chiamate, 0);
    EXPECT_EQ(m1().NumColAccorpate, 0);
    EXPECT_EQ(m1().ui.comandi[Voce::mnuAccorpa].testo, comandi[Voce::mnuAccorpa].testo);
    EXPECT_TRUE(m1().ui.comandi[Voce::tmAccorpa].visibile);
    EXPECT_EQ(records().size(), 2);
    // For zero columns the ratio text is empty rather than a number.
    EXPECT_EQ(testoRapporto(0, 0), QString());
}

TEST(Rapporto, TwoDecimalsAfterACommaAndNoGrouping)
{
    // The ratio is rounded to two decimals. 3^13 = 1594323 columns over 797162 records is
    // 1.9999987 and prints "2,00"; over 1062882 records it is exactly 1.5. A million over one
    // shows that no thousands separator is added.
    const struct {
        std::int32_t ridotte, accorpate;
        const char *testo;
    } casi[] = {
        {2, 1, "2,00"}, {3, 2, "1,50"}, {5, 3, "1,67"}, {7, 4, "1,75"}, {1594323, 797162, "2,00"},
        {1594323, 1062882, "1,50"}, {1000000, 1, "1000000,00"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(testoRapporto(c.ridotte, c.accorpate), QString::fromLatin1(c.testo))
            << c.ridotte << "/" << c.accorpate;
}

// A table that cannot be written leaves the system unmerged, so that nothing
// reads merged columns that are not there; a missing database is not created.
TEST_F(CartellaAccorpa, UnwritableTableLeavesTheSystemUnmerged)
{
    // Two columns that merge into one record, so a write is attempted.
    preparaRidotto({tutti("1"), QStringLiteral("X111111111111")});
    // With the database removed the write fails, and the pass must not create the file anew.
    ASSERT_TRUE(QFile::remove(percorso()));
    ProgressoNullo barra;
    EsitoAccorpa e = Accorpa(barra);
    EXPECT_EQ(e.stato, EsitoAccorpa::Fallito);
    EXPECT_TRUE(e.esito.messaggio().startsWith(QStringLiteral("Impossibile scrivere il database ")))
        << e.esito.messaggio().toStdString();
    EXPECT_TRUE(e.esito.messaggio().endsWith(QStringLiteral("). Le colonne non sono state accorpate.")));
    EXPECT_EQ(e.esito.icona(), Icona::Critica);
    EXPECT_FALSE(QFile::exists(percorso()));
    // Nothing of the merged stage appears: the count is 0, the merge command and toolbar button
    // are as before, and the merged panel is empty.
    EXPECT_EQ(m1().NumColAccorpate, 0);
    EXPECT_EQ(m1().ui.comandi[Voce::mnuAccorpa].testo, QStringLiteral("&Accorpa Colonne"));
    EXPECT_TRUE(m1().ui.comandi[Voce::tmAccorpa].visibile);
    EXPECT_FALSE(m1().ui.comandi[Voce::tmDisaccorpa].visibile);
    EXPECT_EQ(m1().ui.barraStatoRid[8], QString());

    // A table whose fields refuse a row: the rows already written are rolled
    // back and the old content stays.
    creaAccorpa(cartella.path());
    // Three old records of all "2" form the content that must come back.
    riempiAccorpa(percorso(), 3);
    {
        Database db;
        ASSERT_TRUE(db.apri(percorso()));
        // The trigger aborts every insert whose first sign is X.
        ASSERT_TRUE(db.esegui(QStringLiteral(
            "CREATE TRIGGER rifiuta BEFORE INSERT ON Colonne WHEN NEW.Segno1 = 'X' BEGIN SELECT RAISE(ABORT, 'no'); END")));
    }
    // These columns differ pairwise at two or more matches, so three single records are written.
    // The first is accepted and the second, starting with X, is refused, which makes the pass fail
    // after part of the table was rewritten.
    preparaRidotto({tutti("1"), QStringLiteral("XX11111111111"), tutti("X")});
    e = Accorpa(barra);
    EXPECT_EQ(e.stato, EsitoAccorpa::Fallito);
    EXPECT_EQ(m1().NumColAccorpate, 0);
    // All three old records are back, so the emptying and the partial writes were undone together.
    EXPECT_EQ(records(), QStringList(3, record({}, "2")));
}

// ------------------------------------------------------------ the table as stored

// A database made before the fields were named Segno1..Segno13 is written and
// read by position all the same.
TEST_F(CartellaAccorpa, OldFieldNamesKeepWorking)
{
    // The file is replaced by one whose table names its thirteen fields C1 to C13.
    ASSERT_TRUE(QFile::remove(percorso()));
    {
        Database db;
        // Opened with the extra true argument on a path that no longer exists; the table is then
        // created in it.
        ASSERT_TRUE(db.apri(percorso(), true));
        QStringList campi;
        for (int k = 1; k <= 13; ++k)
            campi << QStringLiteral("C%1 TEXT").arg(k);
        ASSERT_TRUE(db.esegui(QStringLiteral("CREATE TABLE Colonne (") + campi.join(QStringLiteral(", "))
                              + QLatin1Char(')')));
    }
    preparaRidotto({tutti("1"), QStringLiteral("X111111111111"), tutti("2")});
    ProgressoNullo barra;
    ASSERT_EQ(Accorpa(barra).stato, EsitoAccorpa::Accorpato);
    // Three columns give a merged pair followed by a single "2" column.
    EXPECT_EQ(records(), (QStringList{record({{1, "1X"}}), record({}, "2")}));
    Database db;
    ASSERT_TRUE(db.apri(percorso()));
    // Reading by the old names shows the records went into the fields by position: C1 holds the
    // double sign and C13 the plain "1".
    Istruzione q(db, QStringLiteral("SELECT C1, C13 FROM Colonne ORDER BY rowid"));
    ASSERT_TRUE(q.passo());
    EXPECT_EQ(q.testo(0), QStringLiteral("1X"));
    EXPECT_EQ(q.testo(1), QStringLiteral("1"));
}

// Enough records to fill several batched statements and a shorter last one.
TEST_F(CartellaAccorpa, ManyRecordsAreWrittenInTheirOrder)
{
    QStringList ridotte;
    // Column i puts the first six base-3 digits of i into matches 1 to 6 and its parity into match
    // 13. Neighbours therefore always differ at matches 1 and 13; for example, i = 0 is all "1"
    // and i = 1 is "X11111111111X".
    for (int i = 0; i < 301; ++i) {
        QString c = tutti("1");
        // Neighbours differ in two matches, so none is merged.
        for (int k = 0; k < 6; ++k)
            c[k] = QLatin1Char("1X2"[(i / int(std::pow(3, k))) % 3]);
        c[12] = QLatin1Char("1X"[i % 2]);
        ridotte << c;
    }
    preparaRidotto(ridotte);
    ProgressoNullo barra;
    ASSERT_EQ(Accorpa(barra).stato, EsitoAccorpa::Accorpato);
    // With no pair to merge, all 301 columns become records.
    ASSERT_EQ(m1().NumColAccorpate, 301);
    const auto letti = LeggiAccorpa(percorso());
    ASSERT_TRUE(letti.ok());
    QStringList colonne;
    // Joining the cells of each record rebuilds its column, which must come back in the reduced
    // order.
    for (const RecordAccorpato &r : *letti) {
        QString c;
        for (int k = 1; k <= 13; ++k)
            c += r.testoCella(k);
        colonne << c;
    }
    EXPECT_EQ(colonne, ridotte);
}

struct CasoCella {
    const char *testo;
    std::uint8_t codice; // 0: no cell of a merge
};

class Cella : public ::testing::TestWithParam<CasoCella> {};

TEST_P(Cella, CodeAndTextGoBothWays)
{
    const CasoCella &c = GetParam();
    EXPECT_EQ(codiceCella(QByteArrayView(c.testo)), c.codice);
    // Only valid codes are turned back into text; 0 has no text to compare.
    if (c.codice != 0) {
        EXPECT_EQ(testoCodice(c.codice), QByteArrayView(c.testo));
    }
}

// Each sign has its own bit: 1 for "1", 2 for "X" and 4 for "2". A double sign is the sum of its
// two bits, so "12" is 1 + 4 = 5. Signs out of the order 1, X, 2, repeated, lowercase, blank,
// foreign or more than two give 0.
INSTANTIATE_TEST_SUITE_P(Accorpa, Cella,
                         ::testing::Values(CasoCella{"1", 1}, CasoCella{"X", 2}, CasoCella{"2", 4}, CasoCella{"1X", 3},
                                           CasoCella{"12", 5}, CasoCella{"X2", 6}, CasoCella{"", 0},
                                           CasoCella{"X1", 0}, CasoCella{"11", 0}, CasoCella{"1X2", 0},
                                           CasoCella{"x", 0}, CasoCella{"-", 0}, CasoCella{"1 ", 0}));

// A record that holds no sign stops the reading with the reason; a reader
// that has seen enough stops it without a failure.
TEST_F(CartellaAccorpa, ReadingStopsAtABadCellOrWhenAsked)
{
    riempiAccorpa(percorso(), 3);
    int viste = 0;
    // ++viste < 2 is true for the first record and false for the second, so reading stops after
    // two and still succeeds.
    EXPECT_TRUE(ScorriAccorpa(percorso(), [&viste](const RecordAccorpato &) { return ++viste < 2; }).ok());
    EXPECT_EQ(viste, 2);
    {
        Database db;
        ASSERT_TRUE(db.apri(percorso()));
        // Puts the sign Z into the second record.
        ASSERT_TRUE(db.esegui(QStringLiteral("UPDATE Colonne SET Segno5 = 'Z' WHERE rowid = 2")));
    }
    viste = 0;
    // This reader never asks to stop, so only the bad cell ends the reading, after the first
    // record was delivered.
    const Esito e = ScorriAccorpa(percorso(), [&viste](const RecordAccorpato &) { return ++viste, true; });
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(viste, 1);
    // The message carries the path in native separators and the offending cell text.
    EXPECT_EQ(e.messaggio(), QStringLiteral("Impossibile leggere il database %1 (cella non valida: Z).")
                                 .arg(QDir::toNativeSeparators(percorso())));
    EXPECT_FALSE(LeggiAccorpa(percorso()).ok());
    // A bad table and a missing file both make the full read fail.
    EXPECT_FALSE(LeggiAccorpa(percorso() + QStringLiteral(".manca")).ok());
}

// The cursor gives what a reading in order gives, from any record on, also
// where the rowids leave gaps or start below zero; past the last record,
// and at a bad cell, it fails.
TEST_F(CartellaAccorpa, TheCursorStepsThroughTheRecordsInOrder)
{
    {
        Database db;
        ASSERT_TRUE(db.apri(percorso()));
        Istruzione ins(db,
                       QStringLiteral("INSERT INTO Colonne (rowid, Segno1, Segno2, Segno3, Segno4, Segno5, "
                                      "Segno6, Segno7, Segno8, Segno9, Segno10, Segno11, Segno12, Segno13) "
                                      "VALUES (?, ?, '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', ?)"));
        // Rowids with gaps and one below zero. Segno1 takes each of the six valid cell texts, and
        // Segno13 is X on odd rowids and 2 on even ones; -5 % 2 is -1, which counts as odd.
        const std::pair<qint64, const char *> righe[] = {{-5, "1"}, {1, "X"},   {2, "2"}, {7, "1X"},
                                                         {8, "X2"}, {40, "12"}, {41, "1"}};
        for (const auto &[rowid, cella] : righe) {
            ins.lega(1, rowid).lega(2, cella).lega(3, rowid % 2 ? "X" : "2");
            ASSERT_TRUE(ins.esegui()) << db.ultimoErrore().toStdString();
        }
    }
    const auto tutti = LeggiAccorpa(percorso());
    ASSERT_TRUE(tutti.ok());
    ASSERT_EQ(tutti->size(), 7u);
    // For each start k from 0 to 7, skipping k records and then stepping must give the ordered
    // reading from index k, and one more step must fail; k = 7 skips everything, so the first step
    // already fails.
    for (std::int32_t k = 0; k <= 7; ++k) {
        CursoreAccorpa c;
        ASSERT_TRUE(c.apri(percorso()).ok());
        ASSERT_TRUE(c.salta(k).ok()) << k;
        for (std::size_t i = std::size_t(k); i < tutti->size(); ++i) {
            const auto r = c.prossimo();
            ASSERT_TRUE(r.ok()) << k << " " << i;
            EXPECT_EQ(testoRecord(*r), testoRecord((*tutti)[i])) << k << " " << i;
        }
        EXPECT_FALSE(c.prossimo().ok()) << k;
    }
    CursoreAccorpa oltre;
    ASSERT_TRUE(oltre.apri(percorso()).ok());
    // Skipping exactly seven records succeeds, but skipping eight goes past the end and fails.
    EXPECT_FALSE(oltre.salta(8).ok());

    {
        Database db;
        ASSERT_TRUE(db.apri(percorso()));
        // Rowid 7 is the fourth record, index 3.
        ASSERT_TRUE(db.esegui(QStringLiteral("UPDATE Colonne SET Segno5 = 'Z' WHERE rowid = 7")));
    }
    CursoreAccorpa c;
    ASSERT_TRUE(c.apri(percorso()).ok());
    ASSERT_TRUE(c.salta(4).ok()); // the bad record is passed over without being read
    EXPECT_TRUE(c.prossimo().ok());
    CursoreAccorpa d;
    ASSERT_TRUE(d.apri(percorso()).ok());
    // Stopping just before the bad record makes the next step read it and fail with the same
    // message as the ordered reading.
    ASSERT_TRUE(d.salta(3).ok());
    const auto cattivo = d.prossimo();
    ASSERT_FALSE(cattivo.ok());
    EXPECT_EQ(cattivo.esito().messaggio(),
              QStringLiteral("Impossibile leggere il database %1 (cella non valida: Z).")
                  .arg(QDir::toNativeSeparators(percorso())));
    CursoreAccorpa manca;
    // A cursor whose file could not be opened also fails on every step.
    EXPECT_FALSE(manca.apri(percorso() + QStringLiteral(".manca")).ok());
    EXPECT_FALSE(manca.prossimo().ok());
}

} // namespace
} // namespace mb13::test
