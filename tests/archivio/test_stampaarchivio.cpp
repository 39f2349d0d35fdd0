/*
 * Checks the archive printout and the statistics header against a recording print environment.
 * That environment stores each page's text lines, the fonts used and how the job ended. The tests
 * read those lines back and check page breaks, column positions and the shared title block. They
 * also check the state left behind after a failure: an aborted job, a reset progress bar and a
 * released busy state. rigaArchivio and serieElaborate are checked on their own.
 */
#include "lavoro_registrato.h"
#include "stampaarchivio.h"
#include "stampante_registrata.h"
#include "sistema.h"

#include <gtest/gtest.h>

namespace mb13::test {
namespace {

class StampaArchivioTest : public ::testing::Test {
protected:
    // A fixed date and printer name, so the header text does not depend on the machine.
    void SetUp() override { statoDiProva(QDate(2026, 12, 12), [] { return QStringLiteral("Stampante di prova"); }); }

    // n records for contests 1 to n, all in the same season with the same signs.
    static RigheArchivio archivio(int n)
    {
        RigheArchivio r;
        for (int i = 1; i <= n; ++i)
            r.aggiungi({i, recordArchivio(QStringLiteral("2025-2026"), QString::number(i), "1X21X21X21X21",
                                           QStringLiteral("ABC"), QStringLiteral("Si"))});
        return r;
    }
    // The record lines of a page: those that start with the season at column 4.
    int righeRecord(int pagina) const
    {
        int n = 0;
        for (const QString &t : impianto.testi(pagina))
            n += t.startsWith(QStringLiteral("   2025-2026"));
        return n;
    }

    ImpiantoRegistrato impianto;
    BarraRegistrata barra;
    Attesa attesa;
    ContornoRegistrato contorno;
    AmbienteStampa ambiente{impianto, barra, attesa, contorno};
};

TEST_F(StampaArchivioTest, OttantunoRecordFannoPagineDi40_40_1)
{
    // At 40 records per page, 81 records give pages of 40, 40 and 1.
    ASSERT_TRUE(StampaArchivio(archivio(81), ambiente).ok());
    ASSERT_EQ(impianto.pagine(), 3);
    EXPECT_EQ(righeRecord(1), 40);
    EXPECT_EQ(righeRecord(2), 40);
    EXPECT_EQ(righeRecord(3), 1);
    for (int p = 1; p <= 3; ++p) {
        const QStringList t = impianto.testi(p);
        ASSERT_GE(t.size(), 4);
        // "Pagina n" from column 109 to 116, on the title's line.
        EXPECT_EQ(t[0].indexOf(QStringLiteral("Pagina %1").arg(p)), 108) << t[0].toStdString();
        EXPECT_EQ(t[0].size(), 116);
        EXPECT_TRUE(t[0].startsWith(QStringLiteral("   Archivio Colonne Vincenti")));
        EXPECT_EQ(t[1], QStringLiteral("   Totale Colonne : 81"));
        // 3 blanks plus 113 dashes make 116 characters, the same width as the title line.
        EXPECT_EQ(t[2], QStringLiteral("   ") + QString(113, QChar(0x2013)));
        EXPECT_TRUE(t[3].startsWith(QStringLiteral("   Stagione  Conc")));
        EXPECT_EQ(t[3].indexOf(QStringLiteral("Colonna")), 23);
        EXPECT_EQ(t[3].indexOf(QStringLiteral("S1   SX")), 49);
        EXPECT_EQ(t[4], QStringLiteral("   ") + QString(113, QChar(0x2014)));
    }
    const auto testi = impianto.di(Azione::Testo);
    ASSERT_FALSE(testi.empty());
    EXPECT_EQ(testi.back().carattere.nome, QStringLiteral("Courier New"));
    EXPECT_EQ(testi.back().carattere.dimensione, 11);
    // One finished job; afterwards the progress bar is back at 0 and the busy state has been
    // released once.
    EXPECT_EQ(impianto.finiti.size(), 1);
    EXPECT_EQ(barra.valore, 0);
    EXPECT_EQ(contorno.liberazioni, 1);
    EXPECT_FALSE(contorno.occupato);
}

TEST_F(StampaArchivioTest, LaRigaDiUnRecordAlleSueColonne)
{
    const RecordColonneVincenti r = recordArchivio(QStringLiteral("2025-2026"), QStringLiteral("7"), "11X2-X1122XX1",
                                                   QStringLiteral("A__"), QStringLiteral("No"));
    // In "11X2-X1122XX1" there are five 1s, four Xs and three 2s, which is why the first three
    // measures read 5, 4 and 3.
    const QString riga = rigaArchivio(r);
    // Columns 4, 21, 36, 41, 45, then every 5 from 49; FC ends at 115.
    EXPECT_EQ(riga.left(48), QStringLiteral("   2025-2026  7     11X2-X1122XX1  A__  No  No  "));
    EXPECT_EQ(riga.mid(48), QStringLiteral(" 5    4    3    2    2    2    8    5    3    2    1    1    0    0"));
    EXPECT_EQ(riga.size(), 115);
}

// A stored measure may be any number a field holds: each keeps the last 3
// characters of its number text, the blank of a non-negative one included.
TEST_F(StampaArchivioTest, LeMisureDiTreCifreEOltreTengonoLeUltimeTre)
{
    RecordColonneVincenti r = recordArchivio(QStringLiteral("2025-2026"), QStringLiteral("7"), "1111111111111",
                                             QStringLiteral("A__"), QStringLiteral("No"));
    r.misure.S1 = 0;
    r.misure.SX = 9;
    r.misure.S2 = 10;
    r.misure.SC1 = 99;
    r.misure.SCX = 100;
    r.misure.SC2 = 255;
    // Each measure takes 5 characters. 100 becomes " 100" and keeps its last three characters,
    // "100"; a one-digit value such as 9 keeps its leading blank.
    EXPECT_EQ(rigaArchivio(r).mid(48, 30), QStringLiteral(" 0    9    10   99  100  255  "));
}

TEST_F(StampaArchivioTest, UnErroreAnnullaIlLavoroEDiceErrore)
{
    // The recording device fails at its 60th operation, which falls partway through the first
    // page.
    impianto.falliscoAl(60);
    const Esito e = StampaArchivio(archivio(81), ambiente);
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore")));
    // The job is aborted, not finished, and the bar and busy state are reset just as they are on
    // success.
    EXPECT_EQ(impianto.annullati.size(), 1);
    EXPECT_TRUE(impianto.finiti.isEmpty());
    EXPECT_EQ(barra.valore, 0);
    EXPECT_FALSE(contorno.occupato);
}

TEST(IntestazioneStatistiche, LeSerieElaborate)
{
    FiltroStatistiche f;
    f.serieA = f.serieABC = true;
    // With both A and ABC set, only " ABC" is printed.
    EXPECT_EQ(serieElaborate(f), QStringLiteral(" ABC,").chopped(1));
    FiltroStatistiche g;
    g.serieA = g.serieIND = true;
    EXPECT_EQ(serieElaborate(g), QStringLiteral("A, Indefinita"));
    FiltroStatistiche h;
    h.serieBOC = h.serieVAR = true;
    EXPECT_EQ(serieElaborate(h), QStringLiteral(" B e/o C, Varie"));
}

TEST(IntestazioneStatistiche, IlFiltroSottoIlTitolo)
{
    statoDiProva(QDate(2026, 12, 12), [] { return QStringLiteral("Stampante di prova"); });
    ImpiantoRegistrato impianto;
    {
        // Scoped so the printer finishes and is destroyed before its pages are read.
        Stampante p(impianto.dispositivo(QString(), QStringLiteral("Statistiche")));
        p.inizia(QStringLiteral("Statistiche"));
        p.setCarattere(QStringLiteral("Courier New"));
        p.setDimensione(11);
        FiltroStatistiche f;
        f.scelta = FiltroStatistiche::Scelta::Ultime;
        f.ultime = QStringLiteral("50");
        f.complete = true;
        f.serieABC = true;
        // The "Ultime" choice with "50" produces the title about the last 50 columns, while the
        // count argument supplies the effective total.
        StampaIntestazioneArchivio(p, QStringLiteral("Parziale"), 50, &f);
        ASSERT_TRUE(p.fine().ok());
    }
    const QStringList t = impianto.testi(1);
    ASSERT_GE(t.size(), 8);
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("   Statistiche sulle ultime 50 Colonne Vincenti")));
    EXPECT_EQ(t[1], QStringLiteral("   Colonne Effettive : 50"));
    EXPECT_EQ(t[3], QStringLiteral("   Solo Colonne Complete (Ok)"));
    EXPECT_EQ(t[4], QStringLiteral("   Serie elaborate:  ABC"));
    EXPECT_EQ(t[5], QStringLiteral("   ") + QString(113, QChar(0x2014)));
    EXPECT_TRUE(t[6].startsWith(QStringLiteral("   Stagione")));
}

} // namespace
} // namespace mb13::test
