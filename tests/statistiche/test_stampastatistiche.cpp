// The statistics listing with the recording printer.
#include "archivio_prova.h"
#include "lavoro_registrato.h"
#include "stampante_registrata.h"
#include "stampastatistiche.h"

namespace mb13::test {
namespace {

// Fixture shared by the listing tests. Each test starts from a newly created archive and fresh
// recording objects. `ambiente` is declared after the four members it is built from because
// members are initialised in declaration order, so all four exist when it is constructed.
class StampaStatisticheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the shared state to a set date and to a callable returning a set name, before the
        // archive is created.
        statoDiProva(QDate(2026, 12, 12), [] { return QStringLiteral("Stampante di prova"); });
        archivio.crea();
    }
    // Record lines of a page: those that start with a season at column 4.
    int righeRecord(int pagina) const
    {
        // Each matching line adds 1 through the bool-to-int conversion. A record line such as "
        // 2024-2025  1 " counts, while header lines starting "   Stat…" or "   Stagione" do not.
        int n = 0;
        for (const QString &t : impianto.testi(pagina))
            n += t.startsWith(QStringLiteral("   20"));
        return n;
    }

    ArchivioProva archivio;
    ImpiantoRegistrato impianto;
    BarraRegistrata barra;
    Attesa attesa;
    ContornoRegistrato contorno;
    AmbienteStampa ambiente{impianto, barra, attesa, contorno};
};

// Forty-one records of 2024-2025 and one of 2023-2024 are written, and only the first two series
// flags are ticked. The header must report 40 effective columns, split 36 on page 1 and 4 on page
// 2, and the same header must repeat on both pages.
TEST_F(StampaStatisticheTest, PagesHold36RecordsOfTheSubsetUnderTheParzialeHeader)
{
    std::vector<RecordColonneVincenti> r;
    for (int i = 1; i <= 40; ++i)
        r.push_back(colonnaArchiviata("2024-2025", i, "1X21X21X21X21", i % 2 ? "A__" : "ABC"));
    r.push_back(colonnaArchiviata("2024-2025", 41, "1X21X21X21X21", "BOC"));
    r.push_back(colonnaArchiviata("2023-2024", 9, "1X21X21X21X2-"));
    archivio.scrivi(r);
    FiltroRicercaStatistiche f;
    f.intervallo = IntervalloStatistiche::Stagione;
    f.stagione = QStringLiteral("2024-2025");
    f.serie = {true, true, false, false, false};
    ASSERT_TRUE(StampaIntervallo(archivio.percorso(), f, ambiente).ok());
    ASSERT_EQ(impianto.pagine(), 2);
    EXPECT_EQ(righeRecord(1), 36);
    EXPECT_EQ(righeRecord(2), 4);
    for (int p = 1; p <= 2; ++p) {
        const QStringList t = impianto.testi(p);
        ASSERT_GE(t.size(), 8);
        EXPECT_TRUE(t[0].startsWith(QStringLiteral("   Statistiche sulle Colonne Vincenti della Stagione 2024-2025")));
        // "Pagina N" must start at column 108 of the title line on every page.
        EXPECT_EQ(t[0].indexOf(QStringLiteral("Pagina %1").arg(p)), 108);
        EXPECT_EQ(t[1], QStringLiteral("   Colonne Effettive : 40"));
        EXPECT_EQ(t[3], QStringLiteral("   Solo Colonne Complete (Ok)"));
        // "A" beside "ABC" is not listed.
        EXPECT_EQ(t[4], QStringLiteral("   Serie elaborate:  ABC"));
        EXPECT_TRUE(t[6].startsWith(QStringLiteral("   Stagione  Conc")));
    }
    // In the order of the contests, not of the writing.
    EXPECT_TRUE(impianto.testi(1)[8].startsWith(QStringLiteral("   2024-2025  1 ")));
    // Page 2 ends with contest 40, so contests 1–36 fill page 1 and 37–40 fill page 2.
    EXPECT_TRUE(impianto.testi(2).last().startsWith(QStringLiteral("   2024-2025  40")));
    // After success there is exactly one finished job, the progress value is back to 0 and the
    // busy state is cleared.
    EXPECT_EQ(impianto.finiti.size(), 1);
    EXPECT_EQ(barra.valore, 0);
    EXPECT_FALSE(contorno.occupato);
}

// Each case pairs an interval, the two flag filters and a set of ticked series with the title, the
// optional filter line and the series line the header must show. The empty path means no archive
// is read, so the effective count is 0.
TEST_F(StampaStatisticheTest, TheHeaderNamesTheIntervalAndTheFilters)
{
    struct Caso {
        IntervalloStatistiche intervallo;
        bool complete, posticipo;
        std::array<bool, kNumeroSerie> serie;
        const char *titolo, *filtro, *serieElaborate;
    };
    const Caso casi[] = {
        {IntervalloStatistiche::Tutte, false, false, {false, false, false, false, true},
         "   Statistiche su tutte le Colonne Vincenti", nullptr, "   Serie elaborate:  Indefinita"},
        {IntervalloStatistiche::Ultime, true, true, {true, false, false, false, true},
         "   Statistiche sulle ultime 7 Colonne Vincenti",
         "   Solo Colonne Complete (Ok) e Posticipo/i di Serie A in Fondo (Po)", "   Serie elaborate: A, Indefinita"},
        {IntervalloStatistiche::Ultime, false, true, {true, true, true, true, true},
         "   Statistiche sulle ultime 7 Colonne Vincenti", "   Solo Colonne con Posticipo/i di Serie A in Fondo (Po)",
         "   Serie elaborate:  ABC, B e/o C, Indefinita, Varie"},
    };
    for (const Caso &c : casi) {
        FiltroRicercaStatistiche f;
        f.intervallo = c.intervallo;
        f.ultime = 7;
        f.complete = c.complete;
        f.posticipo = c.posticipo;
        f.serie = c.serie;
        ASSERT_TRUE(StampaStatistiche({}, f, ambiente).ok());
        const QStringList t = impianto.testi(1);
        ASSERT_GE(t.size(), 6);
        EXPECT_TRUE(t[0].startsWith(QString::fromUtf8(c.titolo))) << t[0].toStdString();
        EXPECT_EQ(t[1], QStringLiteral("   Colonne Effettive : 0"));
        // Without a filter line (both flags off, as in the first case) the series line moves up
        // from index 4 to index 3.
        const int riga = c.filtro ? 4 : 3;
        if (c.filtro) {
            EXPECT_EQ(t[3], QString::fromUtf8(c.filtro));
        }
        EXPECT_EQ(t[riga], QString::fromUtf8(c.serieElaborate));
    }
}

// The archive table is dropped inside its own scope, so the database is closed before the listing
// opens the file. The failing query must return error 3078, and the job and busy state must never
// have started.
TEST_F(StampaStatisticheTest, AFailedQueryOpensNoJob)
{
    {
        Database db;
        ASSERT_TRUE(db.apri(archivio.percorso()));
        ASSERT_TRUE(db.esegui(QStringLiteral("DROP TABLE ColonneVincenti")));
    }
    const Esito e = StampaIntervallo(archivio.percorso(), FiltroRicercaStatistiche{}, ambiente);
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore 3078 ("))) << e.messaggio().toStdString();
    EXPECT_TRUE(impianto.iniziati.isEmpty());
    EXPECT_EQ(contorno.occupazioni, 0);
}

// The printer is told to fail at 5. The job must be cancelled once and never finished, the result
// must carry the critical icon, and the bar and busy state must still be reset.
TEST_F(StampaStatisticheTest, AFailingPrinterAbortsTheJob)
{
    archivio.scrivi({colonnaArchiviata("2024-2025", 1, "1111111111111")});
    FiltroRicercaStatistiche f;
    f.intervallo = IntervalloStatistiche::Tutte;
    impianto.falliscoAl(5);
    const Esito e = StampaIntervallo(archivio.percorso(), f, ambiente);
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.icona(), Icona::Critica);
    EXPECT_TRUE(impianto.finiti.isEmpty());
    EXPECT_EQ(impianto.annullati.size(), 1);
    EXPECT_EQ(barra.valore, 0);
    EXPECT_FALSE(contorno.occupato);
}

} // namespace
} // namespace mb13::test
