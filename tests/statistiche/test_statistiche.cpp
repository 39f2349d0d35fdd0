// The statistics' queries, checked against counts made by hand over the
// records the test wrote.
#include "archivio_prova.h"
#include "statistiche.h"

#include <QFile>
#include <algorithm>
#include <map>

namespace mb13::test {
namespace {

// The records the filter chooses, counted without SQL: the most recent N
// first (newest season, newest contest, last written), then the filter.
std::vector<RecordColonneVincenti> scelti(const ArchivioProva &a, const FiltroRicercaStatistiche &f)
{
    // Indices into `a.record` in written order. For every interval except `Ultime` they stay in
    // that order and only the filter below applies.
    std::vector<std::size_t> ordine(a.record.size());
    for (std::size_t i = 0; i < ordine.size(); ++i)
        ordine[i] = i;
    if (f.intervallo == IntervalloStatistiche::Ultime) {
        // Newest first: season compared as text (equal-width seasons such as "2022-2023" sort by
        // time), then contest, then the later-written index first as the tie-breaker.
        std::sort(ordine.begin(), ordine.end(), [&a](std::size_t x, std::size_t y) {
            const auto &r = a.record[x], &s = a.record[y];
            if (r.Anno != s.Anno)
                return r.Anno > s.Anno;
            // Contests compare as numbers, so contest 10 ranks above 9; as text "10" would rank
            // below "9".
            if (r.Conc.toInt() != s.Conc.toInt())
                return r.Conc.toInt() > s.Conc.toInt();
            return x > y;
        });
        // The most recent N are kept before any filter runs. With `ultime` 9999 and fewer records,
        // `min` keeps them all. With 15 it keeps 15 even if the filter later drops some.
        ordine.resize(std::min<std::size_t>(ordine.size(), std::size_t(f.ultime)));
    }
    std::vector<RecordColonneVincenti> v;
    for (std::size_t i : ordine) {
        const RecordColonneVincenti &r = a.record[i];
        const QString comp(r.misure.Comp);
        // With `complete` set, only records whose `Comp` is "Si" pass; otherwise `Comp` is not
        // checked.
        if (f.complete ? comp != QLatin1String("Si") : false)
            continue;
        if (f.posticipo && r.Post != QLatin1String("Si"))
            continue;
        // The season must match the filter text exactly; no pattern matching is involved.
        if (f.intervallo == IntervalloStatistiche::Stagione && r.Anno != f.stagione)
            continue;
        // A record is kept if its `Serie` equals the code of any ticked series. With no series
        // ticked, every record is dropped.
        bool serie = false;
        for (int s = 0; s < kNumeroSerie; ++s)
            serie |= f.serie[std::size_t(s)] && r.Serie == QLatin1String(codiciSerie()[std::size_t(s)]);
        if (serie)
            v.push_back(r);
    }
    return v;
}

// Histogram of one measure over the chosen records: measure value to number of records. `m[]`
// creates a zero entry on first use, which the increment then raises to 1.
std::map<int, int> contaAMano(const ArchivioProva &a, const FiltroRicercaStatistiche &f, int misura)
{
    std::map<int, int> m;
    for (const RecordColonneVincenti &r : scelti(a, f))
        ++m[r.misure.valori()[std::size_t(misura)]];
    return m;
}

// Checks `contaStatistica` against the hand count: same value-to-count pairs, a total equal to the
// sum of the rows, and percentages by integer division (1 of 3 gives 33). An empty result has no
// rows, so no division by a zero total is reached.
void confronta(const ArchivioProva &a, const FiltroRicercaStatistiche &f, int misura)
{
    const auto r = contaStatistica(a.percorso(), f, misura);
    ASSERT_TRUE(r.ok()) << r.esito().messaggio().toStdString();
    const std::map<int, int> attesi = contaAMano(a, f, misura);
    std::map<int, int> trovati;
    int totale = 0;
    for (const RigaStatistica &riga : r->righe) {
        trovati[riga.valore.toInt()] = riga.colonne;
        totale += riga.colonne;
        EXPECT_EQ(riga.percentuale, riga.colonne * 100 / r->totale);
    }
    EXPECT_EQ(trovati, attesi) << "misura " << misura;
    EXPECT_EQ(r->totale, totale);
    // Most frequent first, equal counts by ascending value.
    for (std::size_t i = 1; i < r->righe.size(); ++i) {
        const auto &p = r->righe[i - 1], &q = r->righe[i];
        EXPECT_TRUE(p.colonne > q.colonne || (p.colonne == q.colonne && p.valore.toInt() < q.valore.toInt()));
    }
}

class Statistiche : public ::testing::Test {
protected:
    void SetUp() override { archivio.riempi(); }
    ArchivioProva archivio;
};

// Uses the default filter with 20 recent columns and compares every measure index from 0 to
// `kNumeroMisureStatistiche - 1`.
TEST_F(Statistiche, EveryMeasureUnderTheDesignStateMatchesAHandCount)
{
    FiltroRicercaStatistiche f;
    f.ultime = 20;
    for (int m = 0; m < kNumeroMisureStatistiche; ++m)
        confronta(archivio, f, m);
}

TEST_F(Statistiche, FiltersMatchAHandCount)
{
    struct Caso {
        bool complete, posticipo;
        IntervalloStatistiche intervallo;
        const char *stagione;
        int ultime;
        std::array<bool, kNumeroSerie> serie;
    };
    const std::array<bool, kNumeroSerie> tutte{true, true, true, true, true};
    // The cases cover each interval, each flag, partial series sets, and `ultime` of 1, 17 and
    // 9999 (more than the archive holds). Measures 0, 7 and 13 are sampled for each case.
    const Caso casi[] = {
        {true, false, IntervalloStatistiche::Tutte, "", 0, tutte},
        {false, false, IntervalloStatistiche::Tutte, "", 0, tutte},
        {false, true, IntervalloStatistiche::Tutte, "", 0, {true, false, true, false, false}},
        {true, false, IntervalloStatistiche::Stagione, "2020-2021", 0, tutte},
        {false, true, IntervalloStatistiche::Stagione, "2022-2023", 0, {false, true, false, false, true}},
        {false, false, IntervalloStatistiche::Ultime, "", 1, tutte},
        {false, false, IntervalloStatistiche::Ultime, "", 17, {false, false, false, true, false}},
        {true, true, IntervalloStatistiche::Ultime, "", 9999, tutte},
    };
    for (const Caso &c : casi) {
        // Aggregate initialisation binds by position, so this order must follow the declaration
        // order of `FiltroRicercaStatistiche`; the last member is value-initialised.
        FiltroRicercaStatistiche f{c.complete, c.posticipo, c.intervallo, QString::fromLatin1(c.stagione),
                                   c.ultime, c.serie, {}};
        for (int m : {0, 7, 13})
            confronta(archivio, f, m);
    }
}

TEST_F(Statistiche, TheMostRecentColumnsAreTakenBeforeTheFilter)
{
    // The 15 most recent are the season 2022-2023; among them only the
    // complete ones count, so fewer than 15 remain when some are not.
    FiltroRicercaStatistiche f;
    f.ultime = 15;
    f.serie = {true, true, true, true, true};
    const auto r = contaStatistica(archivio.percorso(), f, 0);
    ASSERT_TRUE(r.ok());
    int incomplete = 0;
    for (const auto &rec : archivio.record)
        incomplete += rec.Anno == QLatin1String("2022-2023") && rec.misure.Comp == QLatin1String("No");
    ASSERT_GT(incomplete, 0) << "the fixture needs an incomplete column in the last season";
    // Relies on the default filter taking the most recent columns and counting only complete ones,
    // as the comment above describes.
    EXPECT_EQ(r->totale, 15 - incomplete);
}

TEST_F(Statistiche, AQuoteInTheSeasonIsAnOrdinarySeason)
{
    FiltroRicercaStatistiche f;
    f.intervallo = IntervalloStatistiche::Stagione;
    f.serie = {true, true, true, true, true};
    f.complete = false;
    // These texts contain quotes and SQL fragments. Each must run without error and match no
    // season, giving a total of 0, so the season is compared only as a value.
    for (const char *stagione : {"x' OR '1", "'", "2020-2021' --"}) {
        f.stagione = QString::fromLatin1(stagione);
        const auto r = contaStatistica(archivio.percorso(), f, 0);
        ASSERT_TRUE(r.ok()) << stagione << ": " << r.esito().messaggio().toStdString();
        EXPECT_EQ(r->totale, 0) << stagione;
    }
    // After a record whose season is the single quote is written, filtering on "'" finds it as an
    // ordinary season: one row with value "13".
    archivio.scrivi({recordArchivio(QStringLiteral("'"), QStringLiteral("1"), "1111111111111",
                                    QStringLiteral("ABC"), QStringLiteral("No"))});
    f.stagione = QStringLiteral("'");
    const auto r = contaStatistica(archivio.percorso(), f, 0);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r->righe.size(), 1u);
    EXPECT_EQ(r->righe[0].valore, QStringLiteral("13"));
}

// A work table left with the same name but other columns must not change the counts for measure 2
// over the last 10 columns.
TEST_F(Statistiche, AStaleWorkTableFromAnEarlierRunChangesNothing)
{
    {
        Database db;
        ASSERT_TRUE(db.apri(archivio.percorso()));
        ASSERT_TRUE(db.esegui(QStringLiteral("CREATE TABLE ColonneTop (Anno TEXT, S1 INTEGER)")));
    }
    FiltroRicercaStatistiche f;
    f.ultime = 10;
    confronta(archivio, f, 2);
}

TEST_F(Statistiche, TheSelectionListsTheChosenRecordsBySeasonAndContest)
{
    FiltroRicercaStatistiche f;
    f.ultime = 25;
    f.complete = false;
    const auto r = selezioneStatistica(archivio.percorso(), f);
    ASSERT_TRUE(r.ok()) << r.esito().messaggio().toStdString();
    const std::vector<RecordColonneVincenti> &letti = *r;
    auto attesi = scelti(archivio, f);
    // The selection is expected in ascending season, then contest order. `stable_sort` keeps equal
    // keys in the order `scelti` produced them. Only season plus contest are compared per row.
    std::stable_sort(attesi.begin(), attesi.end(), [](const auto &r, const auto &s) {
        return r.Anno != s.Anno ? r.Anno < s.Anno : r.Conc.toInt() < s.Conc.toInt();
    });
    ASSERT_EQ(letti.size(), attesi.size());
    for (std::size_t i = 0; i < letti.size(); ++i)
        EXPECT_EQ(letti[i].Anno + letti[i].Conc, attesi[i].Anno + attesi[i].Conc);
}

TEST(StatisticheSql, UserTextNeverReachesTheStatement)
{
    FiltroRicercaStatistiche f;
    f.intervallo = IntervalloStatistiche::Stagione;
    f.stagione = QStringLiteral("x' OR '1");
    f.serie = {true, true, true, true, true};
    // Both statements must hold no quote character and exactly one `?` per bound value, with the
    // season bound once. The season therefore travels only as a parameter.
    for (const Interrogazione &q : {sqlConteggio(f, 9), sqlSelezione(f)}) {
        EXPECT_FALSE(q.sql.contains(QLatin1Char('\''))) << q.sql.toStdString();
        EXPECT_EQ(q.sql.count(QLatin1Char('?')), qsizetype(q.valori.size()));
        EXPECT_TRUE(std::count(q.valori.begin(), q.valori.end(), QVariant(f.stagione)) == 1);
    }
    EXPECT_TRUE(sqlConteggio(f, 9).sql.startsWith(QStringLiteral("SELECT COUNT(SC) AS Colonne, SC FROM")));
}

TEST(StatisticheSql, NoSerieTickedIsRefused)
{
    FiltroRicercaStatistiche f;
    // The default filter passes the check; clearing every series flag is refused with the
    // exclamation icon and the fixed message.
    EXPECT_TRUE(verificaFiltro(f).ok());
    f.serie = {};
    const Esito e = verificaFiltro(f);
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.messaggio(), QStringLiteral("Selezionare almeno una casella Serie !"));
    EXPECT_EQ(e.icona(), Icona::Esclamazione);
}

TEST(StatisticheSql, TheNumberOfRecentColumnsIsAWholeNumberFrom1To9999)
{
    // Rejected: letters, 0, negatives, 10000, empty or blank text, an explicit plus sign, decimals
    // and trailing letters. Accepted: 1 to 9999, surrounding spaces and leading zeros ("0007"
    // gives 7).
    for (const char *rifiutato : {"abc", "0", "-1", "10000", "", " ", "+5", "1.5", "12a"}) {
        const auto r = leggiUltime(QString::fromLatin1(rifiutato));
        EXPECT_FALSE(r.ok()) << rifiutato;
        EXPECT_EQ(r.esito().icona(), Icona::Esclamazione);
    }
    for (auto [testo, n] : {std::pair{"1", 1}, {"9999", 9999}, {" 50 ", 50}, {"0007", 7}}) {
        const auto r = leggiUltime(QString::fromLatin1(testo));
        ASSERT_TRUE(r.ok()) << testo;
        EXPECT_EQ(*r, n);
    }
}

TEST(StatisticheSql, PercentagesAreWholeAndRoundedDown)
{
    EXPECT_EQ(percentualeIntera(1, 3), 33);
    EXPECT_EQ(percentualeIntera(13, 50), 26);
    EXPECT_EQ(percentualeIntera(2, 3), 66);
    EXPECT_EQ(percentualeIntera(5, 5), 100);
    // Results round down (2 of 3 gives 66), and 0 of 0 yields 0 rather than a division error.
    EXPECT_EQ(percentualeIntera(0, 0), 0);
}

TEST(StatisticheSql, ThreeEqualCountsShow33EachInAscendingOrder)
{
    ArchivioProva a;
    a.crea();
    // Three records with three distinct measure-0 values give three rows of one column each. Each
    // is 1*100/3 = 33, and equal counts are listed by ascending value: 0, 1, 13.
    a.scrivi({recordArchivio(QStringLiteral("2020-2021"), QStringLiteral("1"), "2222222222222",
                             QStringLiteral("ABC"), QStringLiteral("No")),
              recordArchivio(QStringLiteral("2020-2021"), QStringLiteral("2"), "1111111111111",
                             QStringLiteral("ABC"), QStringLiteral("No")),
              recordArchivio(QStringLiteral("2020-2021"), QStringLiteral("3"), "1XXXXXXXXXXXX",
                             QStringLiteral("IND"), QStringLiteral("No"))});
    FiltroRicercaStatistiche f;
    f.intervallo = IntervalloStatistiche::Tutte;
    const auto r = contaStatistica(a.percorso(), f, 0);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r->righe.size(), 3u);
    EXPECT_EQ(r->totale, 3);
    const char *valori[] = {"0", "1", "13"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r->righe[i].percentuale, 33);
        EXPECT_EQ(r->righe[i].valore, QString::fromLatin1(valori[i]));
    }
}

TEST(StatisticheSql, AMissingOrBrokenArchiveIsAnErrorMessage)
{
    QTemporaryDir cartella;
    // The archive file is absent. Error 3024 with the critical icon must follow, and the check
    // must not create the file.
    const QString percorso = QDir(cartella.path()).filePath(QStringLiteral("ColVin13.mdb"));
    const auto r = contaStatistica(percorso, FiltroRicercaStatistiche{}, 0);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.esito().messaggio().startsWith(QStringLiteral("Errore 3024 (Impossibile trovare il database ")))
        << r.esito().messaggio().toStdString();
    EXPECT_EQ(r.esito().icona(), Icona::Critica);
    EXPECT_FALSE(QFile::exists(percorso));
    {
        Database db;
        ASSERT_TRUE(db.apri(percorso, true));
        ASSERT_TRUE(db.esegui(QStringLiteral("CREATE TABLE Altro (x)")));
    }
    // A file holding only an unrelated table makes all three readers fail with error 3078.
    for (const Esito &e : {contaStatistica(percorso, FiltroRicercaStatistiche{}, 0).esito(),
                           selezioneStatistica(percorso, FiltroRicercaStatistiche{}).esito(),
                           contaNumRec(percorso).esito()}) {
        EXPECT_FALSE(e.ok());
        EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore 3078 ("))) << e.messaggio().toStdString();
    }
}

TEST_F(Statistiche, TheRecordCountIsTheWholeArchive)
{
    const auto n = contaNumRec(archivio.percorso());
    ASSERT_TRUE(n.ok());
    // The record count covers the whole archive, with no filter applied.
    EXPECT_EQ(*n, int(archivio.record.size()));
}

} // namespace
} // namespace mb13::test
