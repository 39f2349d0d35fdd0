/*
 * Checks the column listing printed by StampaColonne against the recording printer set-up of the
 * Stampa fixture: the header, the grid of coupon numbers and signs, page and band breaks, fonts,
 * and what the job does around the drawing. segniAttesi rebuilds from the grouping rule the 13
 * sign lines a band should carry, and griglia picks a page's grid lines out of the recorded texts,
 * so the two can be compared band by band. Each test fills the system with ridotto or integrale,
 * prints, then reads back recorded pages, operations, progress-bar events, wait window and busy
 * state. Further tests cover a cancelled dialog, a missing printer, a failure at a chosen
 * operation and an exception thrown inside a job.
 */
#include "qt_gtest.h"
#include "stampacolonne.h"
#include "supporto.h"

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace mb13::test {
namespace {

// Four em dashes: in the line under the numbers there is one such run per coupon number.
const QString kDash(4, QChar(0x2014));

// The 13 sign lines of columns i+1..min(i+40, n), written from the rules:
// a group of four takes 7 characters; with R = 1 the group holding column
// n - 2 ends there and takes 4 blanks.
QStringList segniAttesi(int i, int n, int resto)
{
    QStringList righe;
    // One line per sign row, each opening with 5 blanks; segnoDi(c, r) gives column c's sign on
    // row r.
    for (int r = 0; r < 13; ++r) {
        QString t(5, QLatin1Char(' '));
        int nelGruppo = 0;
        // A band holds at most 40 columns, so i = 40 starts the second band at column 41.
        for (int c = i + 1; c <= std::min(i + 40, n); ++c) {
            t += QLatin1Char(segnoDi(c, r));
            ++nelGruppo;
            // The shortened group: for n = 5 it closes after column 3, giving 3 signs, 4 blanks, 2
            // signs, the shape the first test's regex checks.
            if (resto == 1 && c + 2 == n) {
                t += QStringLiteral("    ");
                nelGruppo = 0;
            } else if (nelGruppo == 4) {
                // After every fourth sign of a whole group come 3 blanks, trailing ones included,
                // and the count restarts so later groups line up again.
                t += QStringLiteral("   ");
                nelGruppo = 0;
            }
        }
        righe << t;
    }
    return righe;
}

// Lines of a page that belong to the grid (Courier New), in order.
QStringList griglia(const ImpiantoRegistrato &i, int pagina)
{
    QStringList l;
    for (const RigaStampata &r : i.righe(pagina)) {
        // Drops the page header (it holds "Nome File") and the 67-dash rule under it; what is left
        // is each band's numbers line, its underline line and its 13 sign lines, 15 in all.
        if (!r.testo.contains(QStringLiteral("Nome File")) && !r.testo.contains(QString(67, QChar(0x2014))))
            l << r.testo;
    }
    return l;
}

TEST_F(Stampa, FiveReducedColumnsFollowTheThreePlusTwoRule)
{
    ridotto(5);
    ASSERT_TRUE(stampa(TipoStampa::ColonneRidotto).ok());

    ASSERT_EQ(impianto.pagine(), 1);
    const QStringList testi = impianto.testi(1);
    // Header and rule, then one band of 15 lines.
    ASSERT_EQ(testi.size(), 2 + 15);
    // The header prefix runs 52 characters, so 83 blanks put "Pagina" at column 135, and "Pagina
    // 1", 9 characters, ends at column 144.
    EXPECT_EQ(testi[0], QStringLiteral("          Nome File: Prova.pro     Ridotto 5 colonne")
                           + QString(135 - 52, QLatin1Char(' ')) + QStringLiteral("Pagina  1"));
    EXPECT_EQ(testi[1], QStringLiteral("     ") + QString(67, QChar(0x2014)));
    // Coupon numbers 7 characters apart: two coupons over five columns, split 3 + 2.
    EXPECT_EQ(testi[2], QStringLiteral("     1      2      "));
    EXPECT_EQ(testi[3], QStringLiteral("  ") + QStringLiteral("   ") + kDash + QStringLiteral("   ") + kDash);
    const QStringList segni = testi.mid(4);
    EXPECT_EQ(segni, segniAttesi(0, 5, 1));
    for (const QString &s : segni)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^     [1X2]{3}    [1X2]{2}$")).match(s).hasMatch()) << s.toStdString();

    // Numbers in bold italic, the rest of the grid upright.
    for (const Operazione &o : impianto.di(Azione::Testo)) {
        // Only the numbers line may be bold italic.
        const bool numeri = o.testo == QLatin1String("     1      2      ");
        if (o.carattere.nome == QLatin1String("Courier New")) {
            EXPECT_EQ(o.carattere.dimensione, 12);
            EXPECT_EQ(o.carattere.grassetto, numeri) << o.testo.toStdString();
            EXPECT_EQ(o.carattere.corsivo, numeri) << o.testo.toStdString();
        }
    }
}

TEST_F(Stampa, NineColumnsMakeGroupsOfFourThreeAndTwo)
{
    ridotto(9);
    ASSERT_TRUE(stampa(TipoStampa::ColonneRidotto).ok());
    const QStringList g = griglia(impianto, 1);
    // Nine columns still fit in one band.
    ASSERT_EQ(g.size(), 15);
    EXPECT_EQ(g[0], QStringLiteral("     1      2      3      "));
    // With 9 mod 4 = 1 the group holding column 7 is cut: groups of 4, 3 and 2.
    EXPECT_EQ(g.mid(2), segniAttesi(0, 9, 1));
    EXPECT_TRUE(g[2].contains(QRegularExpression(QStringLiteral("^     [1X2]{4}   [1X2]{3}    [1X2]{2}$"))));
}

TEST_F(Stampa, FortyOneColumnsLeaveColumnFortyAloneUnderNoNumber)
{
    ridotto(41);
    ASSERT_TRUE(stampa(TipoStampa::ColonneRidotto).ok());
    const QStringList g = griglia(impianto, 1);
    // Two bands of 15 lines: columns 1 to 40, then column 41.
    ASSERT_EQ(g.size(), 30);
    QString numeri(5, QLatin1Char(' '));
    for (int k = 1; k <= 10; ++k)
        numeri += QString::number(k).leftJustified(7);
    EXPECT_EQ(g[0], numeri);
    EXPECT_EQ(g.mid(2, 13), segniAttesi(0, 41, 1));
    // Every sign line of band 1 puts its separators after the same columns.
    for (const QString &s : g.mid(2, 13)) {
        // Nine full groups (36 signs, 27 blanks), columns 37 to 39 with their 4 blanks, then
        // column 40 alone: 5 + 36 + 27 + 3 + 4 + 1 = 76.
        EXPECT_EQ(s.size(), 5 + 36 + 9 * 3 + 3 + 4 + 1) << s.toStdString();
        // Offset 71 = 5 + 63 + 3 is where the blanks after column 39 begin.
        EXPECT_EQ(s.mid(5 + 9 * 7 + 3, 4), QStringLiteral("    "));
    }
    // The second band's numbering goes on from 11.
    EXPECT_EQ(g[15], QStringLiteral("     11     "));
    EXPECT_EQ(g.mid(17), segniAttesi(40, 41, 1));
}

TEST_F(Stampa, WithoutTheRemainderOfOneNoGroupIsShortened)
{
    integrale(6); // 6 modulo 4 = 2
    ASSERT_TRUE(stampa(TipoStampa::ColonneIntegrale).ok());
    const QStringList g = griglia(impianto, 1);
    // With a remainder of 2 no group is cut: 4 signs, then 2.
    EXPECT_EQ(g.mid(2), segniAttesi(0, 6, 2));
    EXPECT_TRUE(g[2].contains(QRegularExpression(QStringLiteral("^     [1X2]{4}   [1X2]{2}$"))));
    EXPECT_TRUE(impianto.testi(1)[0].contains(QStringLiteral("Integrale 6 colonne")));
}

// ---------------------------------------------------------------- pages

struct CasoPagine {
    TipoStampa codice;
    int n;
    // pagine counts every page of the job, the report page too; bande counts bands over all grid
    // pages.
    int pagine;
    int bande;
};

class Pagine : public Stampa, public ::testing::WithParamInterface<CasoPagine> {};

TEST_P(Pagine, BandsOfFortyThreeAPageAndNoPageAfterTheLast)
{
    const CasoPagine c = GetParam();
    // The integral print types fill the integral system, the others the reduced one.
    const bool intera = c.codice == TipoStampa::ColonneIntegrale || c.codice == TipoStampa::ProspettoIntegrale;
    intera ? integrale(c.n) : ridotto(c.n);
    ASSERT_TRUE(stampa(c.codice).ok());

    EXPECT_EQ(impianto.pagine(), c.pagine);
    // A new page only between pages: pagine - 1 of them, none after the last.
    EXPECT_EQ(impianto.di(Azione::NuovaPagina).size(), std::size_t(c.pagine - 1));
    EXPECT_EQ(impianto.finiti.size(), 1);
    int bande = 0;
    int schedina = 1;
    // The report page, where the code asks for it, is page 1.
    const int primaGriglia =
        c.codice == TipoStampa::ProspettoIntegrale || c.codice == TipoStampa::ProspettoRidotto ? 2 : 1;
    for (int p = primaGriglia; p <= c.pagine; ++p) {
        const QStringList t = impianto.testi(p);
        ASSERT_FALSE(t.isEmpty()) << "page " << p;
        // Every page under its header, numbered by the printer's page count.
        const QString titolo = (intera ? QStringLiteral("Integrale") : QStringLiteral("Ridotto")) + QLatin1Char(' ')
                               + QString::number(c.n) + QStringLiteral(" colonne");
        EXPECT_TRUE(t[0].contains(titolo)) << t[0].toStdString();
        EXPECT_TRUE(t[0].endsWith(QStringLiteral("Pagina ") + QString::number(p).rightJustified(2))) << t[0].toStdString();
        const QStringList g = griglia(impianto, p);
        // A page carries whole bands only, at most 3 (45 lines).
        EXPECT_EQ(g.size() % 15, 0);
        EXPECT_LE(g.size(), 45);
        // Only the first grid page may be empty, as with 0 columns.
        EXPECT_TRUE(p == primaGriglia || !g.isEmpty()) << "empty page " << p;
        for (int b = 0; b < g.size(); b += 15, ++bande) {
            // The coupon numbers run on across bands and pages.
            const QStringList numeri = g[b].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_FALSE(numeri.isEmpty());
            EXPECT_EQ(numeri.first().toInt(), schedina) << "page " << p << " band " << b / 15;
            // Each number on the band moves the expected first number of the next band.
            schedina += int(numeri.size());
            const int resto = intera ? c.n % 4 : c.n % 4;
            // The job's b-th band starts after column 40 * b, whatever page it is on.
            EXPECT_EQ(g.mid(b + 2, 13), segniAttesi(bande * 40, c.n, resto));
        }
    }
    EXPECT_EQ(bande, c.bande);
    // One coupon per four columns, rounded up: 121 columns give (121 + 3) / 4 = 31.
    EXPECT_EQ(schedina - 1, (c.n + 3) / 4);
    // The bar ends the grid at N and the job at 0.
    ASSERT_GE(barra.eventi.size(), 2u);
    // The last event brings the bar back to 0, so the one before it must be the grid's end at n.
    EXPECT_EQ(barra.eventi[barra.eventi.size() - 2], std::make_pair('v', c.n));
    EXPECT_EQ(barra.valore, 0);
}

// 120 columns make 3 bands on one page and 121 push a fourth band onto page 2; 729 make 19 bands,
// 7 pages at 3 a page; ProspettoRidotto with 240 puts 6 bands on 2 pages after the report page.
INSTANTIATE_TEST_SUITE_P(Colonne, Pagine,
                         ::testing::Values(CasoPagine{TipoStampa::ColonneIntegrale, 0, 1, 0}, CasoPagine{TipoStampa::ColonneRidotto, 5, 1, 1},
                                           CasoPagine{TipoStampa::ColonneRidotto, 9, 1, 1}, CasoPagine{TipoStampa::ColonneRidotto, 40, 1, 1},
                                           CasoPagine{TipoStampa::ColonneRidotto, 41, 1, 2}, CasoPagine{TipoStampa::ColonneRidotto, 120, 1, 3},
                                           CasoPagine{TipoStampa::ColonneRidotto, 121, 2, 4}, CasoPagine{TipoStampa::ColonneIntegrale, 729, 7, 19},
                                           CasoPagine{TipoStampa::ProspettoRidotto, 240, 3, 6}));

TEST_F(Stampa, NoColumnsPrintTheHeaderAlone)
{
    integrale(0);
    ASSERT_TRUE(stampa(TipoStampa::ProspettoIntegrale).ok());
    // The report page, then the header of the grid with no band under it.
    EXPECT_EQ(impianto.pagine(), 2);
    const QStringList t = impianto.testi(2);
    // Only the header and its rule.
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Integrale 0 colonne")));
    // The bar keeps a range rather than turning into a busy indicator.
    EXPECT_NE(std::find(barra.eventi.begin(), barra.eventi.end(), std::make_pair('M', 1)), barra.eventi.end());
}

TEST_F(Stampa, TheHeaderFitsThePageAndEndsThePageTextAtColumn144)
{
    ridotto(121);
    ASSERT_TRUE(stampa(TipoStampa::ColonneRidotto).ok());
    for (const Operazione &o : impianto.di(Azione::Testo)) {
        const double w = ImpiantoRegistrato::larghezzaCarattere(o.carattere.dimensione);
        if (o.testo.startsWith(QStringLiteral("Pagina"))) {
            EXPECT_EQ(o.testo.size(), 9);
            // Positions are in multiples of the recorded device's character width at the text's
            // size: "Pagina" at 135, the header's name at 10.
            EXPECT_DOUBLE_EQ(o.posizione.x(), 135 * w);
        }
        if (o.testo.startsWith(QStringLiteral("Nome File"))) {
            EXPECT_DOUBLE_EQ(o.posizione.x(), 10 * w);
        }
        // The bottom of every line stays within the recorded printable height.
        EXPECT_LE(o.posizione.y() + ImpiantoRegistrato::altezzaRiga(o.carattere.dimensione),
                  ImpiantoRegistrato::kAltezzaArea)
            << o.testo.toStdString();
    }
}

TEST_F(Stampa, TheContestShowsOnlyWhenItsNumberIsAboveZero)
{
    ridotto(4);
    // Two dialog answers queued, one for each of the two jobs below.
    impianto.sceltaStampa(true).sceltaStampa(true);
    ASSERT_TRUE(StampaColonne(TipoStampa::ColonneRidotto, ambiente).ok());
    // Before NumConcorso is set, the header shows no contest.
    EXPECT_FALSE(impianto.testi(1)[0].contains(QStringLiteral("Concorso")));

    m1().NumConcorso = QStringLiteral("12");
    ASSERT_TRUE(StampaColonne(TipoStampa::ColonneRidotto, ambiente).ok());
    EXPECT_TRUE(impianto.testi(1)[0].contains(
        QStringLiteral("Nome File: Prova.pro      Concorso 12 del 12/12/2026     Ridotto 4 colonne")))
        << impianto.testi(1)[0].toStdString();
    // The system's name in bold, the rest of the line not.
    for (const Operazione &o : impianto.di(Azione::Testo)) {
        if (o.carattere.nome == QLatin1String("Arial")) {
            EXPECT_EQ(o.carattere.grassetto, o.testo == QLatin1String("Prova.pro")) << o.testo.toStdString();
            EXPECT_TRUE(o.carattere.corsivo);
            EXPECT_EQ(o.carattere.dimensione, 8);
        }
    }
}

TEST_F(Stampa, NoIntestaPrintsSixBlankLines)
{
    Stampante p(impianto.dispositivo(QStringLiteral("Prova"), QStringLiteral("Prospetto")));
    p.inizia(QStringLiteral("Prospetto"));
    p.setCarattere(QStringLiteral("Courier New"));
    p.setDimensione(12);
    // "NoIntesta" draws six lines of a single blank, so y moves down six 12-point lines.
    StampaIntestazione(p, QStringLiteral("NoIntesta"));
    EXPECT_DOUBLE_EQ(p.y(), 6 * ImpiantoRegistrato::altezzaRiga(12));
    const auto testi = impianto.di(Azione::Testo);
    ASSERT_EQ(testi.size(), 6u);
    for (const Operazione &o : testi)
        EXPECT_EQ(o.testo, QStringLiteral(" "));
    EXPECT_TRUE(p.fine().ok());
}

// ---------------------------------------------------------------- the job

TEST_F(Stampa, TheJobShowsTheWaitWindowAndCleansUp)
{
    ridotto(8);
    ASSERT_TRUE(stampa(TipoStampa::ProspettoRidotto).ok());
    // The job marks the operation type STAM while it runs.
    EXPECT_EQ(m1().TipoOperazione.testo(), QStringLiteral("STAM"));
    EXPECT_EQ(attesa.voci, (QStringList{QStringLiteral("apri STAM 2:Stampa in corso... Attendere !"),
                                        QStringLiteral("chiudi")}));
    EXPECT_EQ(contorno.occupazioni, 1);
    EXPECT_EQ(contorno.liberazioni, 1);
    // The bar's range is set to 0..8 columns, started at 0, filled to 8 at the grid's end, then
    // reset to 0.
    const std::vector<std::pair<char, int>> attesi = {{'m', 0}, {'M', 8}, {'v', 0}, {'v', 8}, {'v', 0}};
    EXPECT_EQ(barra.eventi, attesi);
    // One finished document, titled by system and print type.
    EXPECT_EQ(impianto.finiti, QStringList{QStringLiteral("Prova - Prospetto e Ridotto")});
    EXPECT_TRUE(impianto.annullati.isEmpty());
}

TEST_F(Stampa, ACancelledDialogEndsTheJobSilently)
{
    ridotto(8);
    // The user turns the dialog down: the result is still ok and nothing reaches printer, wait
    // window or bar.
    impianto.sceltaStampa(false);
    const Esito e = StampaColonne(TipoStampa::ColonneRidotto, ambiente);
    EXPECT_TRUE(e.ok());
    EXPECT_TRUE(impianto.operazioni.empty());
    EXPECT_TRUE(attesa.voci.isEmpty());
    EXPECT_EQ(contorno.occupazioni, 0);
    EXPECT_TRUE(barra.eventi.empty());
}

TEST_F(Stampa, WithoutAPrinterThereIsNoDialog)
{
    ridotto(8);
    // With no printer the job goes straight to the device without asking.
    impianto.stampantePresente = false;
    ASSERT_TRUE(StampaColonne(TipoStampa::ColonneRidotto, ambiente).ok());
    EXPECT_EQ(impianto.dialoghiStampa, 0);
    EXPECT_EQ(impianto.finiti.size(), 1);
}

TEST_F(Stampa, TheReportAlonePrintsOnePageWithoutHeaderNorGrid)
{
    ridotto(8);
    ASSERT_TRUE(stampa(TipoStampa::SoloProspetto).ok());
    EXPECT_EQ(impianto.finiti, QStringList{QStringLiteral("Prova - Prospetto")});
    EXPECT_EQ(impianto.pagine(), 1);
    EXPECT_TRUE(impianto.di(Azione::NuovaPagina).empty());
    const QString pagina = impianto.testi(1).join(QLatin1Char('\n'));
    EXPECT_TRUE(pagina.contains(QStringLiteral("CONCORSO 0  DEL 12/12/2026")));
    // With no header there is no page number either.
    EXPECT_FALSE(pagina.contains(QStringLiteral("Pagina")));
    EXPECT_EQ(attesa.voci.size(), 2);
    EXPECT_EQ(contorno.liberazioni, 1);
}

// A failure at any operation: one message, the document thrown away, the
// wait window closed, the bar at 0, the busy state undone.
class Guasto : public Stampa, public ::testing::WithParamInterface<int> {};

TEST_P(Guasto, AFailingPrinterEndsTheJobWithOneMessageAndNoDocument)
{
    ridotto(121);
    impianto.sceltaStampa(true);
    // The recording device fails at the GetParam()-th operation.
    impianto.falliscoAl(GetParam());
    const Esito e = StampaColonne(TipoStampa::ColonneRidotto, ambiente);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.messaggio(), QStringLiteral("Errore 482 (Errore della stampante)"));
    EXPECT_EQ(e.icona(), Icona::Critica);
    EXPECT_TRUE(impianto.finiti.isEmpty());
    // Every document that was started is cancelled.
    EXPECT_EQ(impianto.annullati, impianto.iniziati);
    EXPECT_EQ(attesa.voci.last(), QStringLiteral("chiudi"));
    EXPECT_FALSE(attesa.aperta);
    EXPECT_EQ(barra.valore, 0);
    EXPECT_EQ(contorno.occupazioni, 1);
    EXPECT_FALSE(contorno.occupato);
    // Nothing was drawn after the failure.
    const auto ultima = std::find_if(impianto.operazioni.begin(), impianto.operazioni.end(),
                                     [](const Operazione &o) { return o.azione == Azione::Annullamento; });
    // If a document was started, its cancellation is the last recorded operation, one step from
    // the end; with none started find_if returns end and the distance is 0.
    EXPECT_EQ(impianto.operazioni.end() - ultima, impianto.iniziati.isEmpty() ? 0 : 1);
}

// The start of the document, a line of the first band, the new page, the
// last line, the end of the document.
INSTANTIATE_TEST_SUITE_P(Operazioni, Guasto, ::testing::Values(1, 10, 52, 72, 73));

TEST_F(Stampa, AnExceptionInAJobIsOneMessageAndTheSameCleanUp)
{
    impianto.sceltaStampa(true);
    // The job body draws one line then throws; the runner turns the exception into Errore 51 and
    // cancels the started document.
    const Esito e = eseguiLavoroStampa(ambiente, {QStringLiteral("Prova"), QStringLiteral("Stampa"), true},
                                 [](LavoroStampa &l) {
                                     l.stampante().riga(QStringLiteral("riga"));
                                     throw std::runtime_error("guasto");
                                 });
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.messaggio(), QStringLiteral("Errore 51 (Errore interno)"));
    EXPECT_EQ(impianto.annullati.size(), 1);
    EXPECT_TRUE(impianto.finiti.isEmpty());
    EXPECT_FALSE(attesa.aperta);
    EXPECT_FALSE(contorno.occupato);
}

} // namespace
} // namespace mb13::test
