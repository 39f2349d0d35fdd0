// The results page on the recording printer.
#include "lavoro_registrato.h"
#include "modulo1.h"
#include "qt_gtest.h"
#include "sistema.h"
#include "stampante_registrata.h"
#include "stamparisultati.h"

#include <cmath>

namespace mb13::test {
namespace {

// Colours as 0xRRGGBB values.
constexpr Colore kRosso = 0xFF0000;
constexpr Colore kNero = 0;

// Recorded positions are in twips; dividing by kTwipsMm gives millimetres.
double mm(double twips)
{
    return twips / kTwipsMm;
}

// The same forecasts as the window tests, written into characters 31-33 of each match's text.
const char *const kPronostici[13] = {"1", "1X", "X", "2", "1X2", "X2", "1", "2", "12", "X", "1", "2", "1X"};

class PaginaRisultati : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed date and a fixed printer name for the page.
        statoDiProva(QDate(2026, 12, 12), [] { return QStringLiteral("Stampante di prova"); });
        m1().NomeSistema = QStringLiteral("Prova");
        for (int i = 1; i <= 13; ++i) {
            m1().Partite[std::size_t(i)].setParte(1, 15, QStringLiteral("CASA%1").arg(i));
            m1().Partite[std::size_t(i)].setParte(16, 15, QStringLiteral("OSPITE%1").arg(i));
            m1().Partite[std::size_t(i)].setParte(31, 3, QString::fromLatin1(kPronostici[i - 1]));
        }
        voci[1] = QStringLiteral("12");
        voci[2] = QStringLiteral("05/03/2006");
    }
    // Scores and signs from a 13-character pattern of signs; "." leaves both empty.
    void segni(const char *schema)
    {
        for (int i = 1; i <= 13; ++i) {
            const char s = schema[i - 1];
            voci[std::size_t(vocePunteggio(i))] = s == '.' ? QString() : s == '1' ? QStringLiteral("2-1")
                                                               : s == 'X' ? QStringLiteral("1-1")
                                                               : s == '2' ? QStringLiteral("0-3")
                                                                          : QStringLiteral("*");
            voci[std::size_t(voceSegno(i))] = s == '.' ? QString() : QString(QLatin1Char(s));
        }
    }
    // The logo path is only passed on, and the tests check only that it is recorded.
    Esito stampa() { return StampaRisultati(ambiente, voci, QStringLiteral("/tmp/logo.png")); }

    // The texts printed, in order of printing.
    std::vector<Operazione> testi() const { return impianto.di(Azione::Testo); }
    // First recorded text equal to t, or null when none was printed.
    const Operazione *testo(const QString &t) const
    {
        for (const Operazione &o : impianto.operazioni) {
            if (o.azione == Azione::Testo && o.testo == t)
                return &o;
        }
        return nullptr;
    }
    // The forecast printed in row i (the text at the row's top in the forecast column).
    const Operazione *pronostico(int i) const
    {
        for (const Operazione &o : impianto.operazioni) {
            if (o.azione == Azione::Testo && std::abs(mm(o.posizione.y()) - (70 + 6 * i)) < 0.01
                && mm(o.posizione.x()) > 160 && o.testo == QString::fromLatin1(kPronostici[i - 1]))
                return &o;
        }
        return nullptr;
    }

    VociRisultati voci;
    ImpiantoRegistrato impianto;
    BarraRegistrata barra;
    AttesaRegistrata attesa;
    ContornoRegistrato contorno;
    // Declared after the four recorders it refers to, so they are constructed first.
    AmbienteStampa ambiente{impianto, barra, attesa, contorno};
};

TEST_F(PaginaRisultati, OnePageStraightToThePrinterWithTheContestOnTop)
{
    segni("1X2.XX1-1X11X");
    ASSERT_TRUE(stampa().ok());
    // No print dialog is shown before printing.
    EXPECT_EQ(impianto.dialoghiStampa, 0);
    EXPECT_EQ(impianto.finiti, QStringList{QStringLiteral("Prova - Risultati Finali")});
    EXPECT_EQ(impianto.pagine(), 1);
    // Every occupation of contorno is released again.
    EXPECT_EQ(contorno.occupazioni, contorno.liberazioni);

    // Line 1: only the number in bold.
    std::vector<Operazione> riga1;
    for (const Operazione &o : testi()) {
        if (std::abs(mm(o.posizione.y()) - 5) < 0.01)
            riga1.push_back(o);
    }
    ASSERT_EQ(riga1.size(), 3u);
    EXPECT_EQ(riga1[0].testo + riga1[1].testo + riga1[2].testo, QStringLiteral("Concorso n. 12 del 05/03/2006"));
    EXPECT_NEAR(mm(riga1[0].posizione.x()), 10, 0.01);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(riga1[std::size_t(k)].carattere.nome, QStringLiteral("Times New Roman"));
        EXPECT_EQ(riga1[std::size_t(k)].carattere.dimensione, 12);
        EXPECT_EQ(riga1[std::size_t(k)].carattere.grassetto, k == 1) << k;
    }
    // The title centred on the printable width.
    const Operazione *titolo = testo(QStringLiteral("Partite del 05/03/2006"));
    ASSERT_TRUE(titolo);
    EXPECT_TRUE(titolo->carattere.grassetto);
    EXPECT_EQ(titolo->carattere.dimensione, 16);
    // "Partite del 05/03/2006" has 22 characters. Its width is 22 times the recorder's character
    // width at size 16, and centring puts it half that width left of the middle of the area.
    const double larghezza = 22 * ImpiantoRegistrato::larghezzaCarattere(16);
    EXPECT_NEAR(titolo->posizione.x(), ImpiantoRegistrato::kLarghezzaArea / 2 - larghezza / 2, 0.5);
    EXPECT_NEAR(mm(titolo->posizione.y()), 25, 0.01);

    // The frame: a box of pen 6 in green, drawn again thin in dark grey.
    const auto riquadri = impianto.di(Azione::Rettangolo);
    // The first rectangle spans from 20 mm inside each side of the width, and from 40 to 190 mm
    // down.
    ASSERT_GE(riquadri.size(), 2u);
    EXPECT_NEAR(mm(riquadri[0].posizione.x()), 20, 0.01);
    EXPECT_NEAR(mm(riquadri[0].posizione.y()), 40, 0.01);
    EXPECT_NEAR(riquadri[0].fine.x(), ImpiantoRegistrato::kLarghezzaArea - 20 * kTwipsMm, 0.5);
    EXPECT_NEAR(mm(riquadri[0].fine.y()), 190, 0.01);
    EXPECT_EQ(riquadri[0].tratto.colore, Colore(0x50B464));
    EXPECT_EQ(riquadri[1].tratto.colore, Colore(0x141414));
    EXPECT_LT(riquadri[1].tratto.spessore, riquadri[0].tratto.spessore);

    const auto immagini = impianto.di(Azione::Immagine);
    ASSERT_EQ(immagini.size(), 1u);
    EXPECT_EQ(immagini[0].testo, QStringLiteral("/tmp/logo.png"));
    // The logo is placed at 51 mm across and 44 mm down, inside the frame.
    EXPECT_NEAR(mm(immagini[0].posizione.x()), 51, 0.01);
    EXPECT_NEAR(mm(immagini[0].posizione.y()), 44, 0.01);
}

TEST_F(PaginaRisultati, ForecastsInBlackWhenTheyTookTheResultAndRedOtherwise)
{
    // Forecasts 1 1X X 2 1X2 X2 1 2 12 X 1 2 1X against
    // results    1 X  2 . X   X  1 - 1  X 1 1 X
    segni("1X2.XX1-1X11X");
    ASSERT_TRUE(stampa().ok());
    // Forecast against result, a hit when the result's sign is in the forecast. The "." and "-"
    // rows and results 2 against X and 1 against 2 miss, which leaves 9 hits.
    const bool presi[13] = {true, true, false, false, true, true, true, false, true, true, true, false, true};
    for (int i = 1; i <= 13; ++i) {
        const Operazione *o = pronostico(i);
        ASSERT_TRUE(o) << i;
        EXPECT_EQ(o->coloreTesto, presi[i - 1] ? kNero : kRosso) << i;
        EXPECT_FALSE(o->carattere.grassetto);
    }
    // Every other text of the rows is black: the colour goes back after each forecast.
    const Operazione *sq = testo(QStringLiteral("-OSPITE13"));
    ASSERT_TRUE(sq);
    EXPECT_EQ(sq->coloreTesto, kNero);

    const Operazione *punti = testo(QStringLiteral("Punti"));
    ASSERT_TRUE(punti);
    // The points line is at 156 mm across and 157 mm down. The only other text on that line is the
    // bold count.
    EXPECT_NEAR(mm(punti->posizione.x()), 156, 0.01);
    std::vector<Operazione> numeri;
    for (const Operazione &o : testi()) {
        if (std::abs(mm(o.posizione.y()) - 157) < 0.01 && o.testo != QLatin1String("Punti"))
            numeri.push_back(o);
    }
    ASSERT_EQ(numeri.size(), 1u);
    EXPECT_EQ(numeri[0].testo, QStringLiteral("9"));
    EXPECT_TRUE(numeri[0].carattere.grassetto);
}

TEST_F(PaginaRisultati, NoPointsNoPointsLineAndEveryForecastRed)
{
    // No sign at all means 0 points, and then no points line is printed.
    segni(".............");
    ASSERT_TRUE(stampa().ok());
    EXPECT_FALSE(testo(QStringLiteral("Punti")));
    for (int i = 1; i <= 13; ++i) {
        const Operazione *o = pronostico(i);
        ASSERT_TRUE(o) << i;
        EXPECT_EQ(o->coloreTesto, kRosso) << i;
    }
    // A result "-" against any forecast is red as well.
    segni("-------------");
    // Cleared so that testo and pronostico look only at the second print.
    impianto.operazioni.clear();
    ASSERT_TRUE(stampa().ok());
    EXPECT_FALSE(testo(QStringLiteral("Punti")));
    EXPECT_EQ(pronostico(5)->coloreTesto, kRosso);
}

TEST_F(PaginaRisultati, AmountsEndAtAFixedPlaceWhateverThePageHeight)
{
    voci[16] = QStringLiteral("1234567,8");
    voci[17] = QStringLiteral("2");
    voci[18] = QStringLiteral("617.283,9");
    ASSERT_TRUE(stampa().ok());
    // Labels start at 50 mm, while amounts are bold and end at 150 mm. The end is their x plus the
    // character count times the width at size 10.
    const struct {
        const char *etichetta;
        const char *importo;
        double y;
        bool etichettaGrassetto;
    } righe[] = {
        {"Montepremi", "1.234.567,80", 168, true},
        {"Quote per n. 2 vincite di Iª categoria", "617.283,90", 176, false},
        // Empty winners: the label runs straight on; an empty amount prints nothing visible.
        {"Quote per n.  vincite di IIª categoria", "", 182, false},
    };
    for (const auto &r : righe) {
        const Operazione *e = testo(QString::fromUtf8(r.etichetta));
        ASSERT_TRUE(e) << r.etichetta;
        EXPECT_NEAR(mm(e->posizione.x()), 50, 0.01);
        EXPECT_NEAR(mm(e->posizione.y()), r.y, 0.01);
        EXPECT_EQ(e->carattere.grassetto, r.etichettaGrassetto);
        if (!*r.importo)
            continue;
        const Operazione *a = testo(QString::fromLatin1(r.importo));
        ASSERT_TRUE(a) << r.importo;
        EXPECT_TRUE(a->carattere.grassetto);
        EXPECT_NEAR(mm(a->posizione.y()), r.y, 0.01);
        const double fine = a->posizione.x() + a->testo.size() * ImpiantoRegistrato::larghezzaCarattere(10);
        EXPECT_NEAR(mm(fine), 150, 0.01) << r.importo;
    }
}

TEST_F(PaginaRisultati, AmountsAsTheSystemWritesThem)
{
    const struct {
        const char *scritto;
        const char *stampato;
    } casi[] = {
        {"1.234,56", "1.234,56"}, {"1234,5", "1.234,50"}, {"1234567", "1.234.567,00"},
        {"0,5", "0,50"},          {"", ""},               {" 7 ", "7,00"},
        {"1/2", "1/2"},           {"1,2,3", "1,2,3"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(importoStampato(QString::fromLatin1(c.scritto)), QString::fromLatin1(c.stampato)) << c.scritto;
}

TEST_F(PaginaRisultati, AFailureIsOneMessageAndTheDocumentIsThrownAway)
{
    segni("1X2.XX1-1X11X");
    // Failing at different steps of the print.
    for (int k : {1, 5, 40}) {
        impianto.operazioni.clear();
        impianto.annullati.clear();
        // Step 1 leaves no document to cancel, so the cancellation is only checked when k > 1.
        impianto.falliscoAl(k);
        const Esito e = stampa();
        ASSERT_FALSE(e.ok()) << k;
        EXPECT_EQ(e.messaggio(), QStringLiteral("Stampa fallita ! (482)"));
        EXPECT_EQ(e.icona(), Icona::Critica);
        EXPECT_TRUE(impianto.finiti.isEmpty());
        if (k > 1) {
            EXPECT_EQ(impianto.annullati, QStringList{QStringLiteral("Prova - Risultati Finali")}) << k;
        }
        // The counts are never reset, so this equality holds across all three runs.
        EXPECT_EQ(contorno.occupazioni, contorno.liberazioni);
    }
}

TEST_F(PaginaRisultati, WithoutALogoItsBoxStaysEmpty)
{
    // An empty logo path prints no image but still finishes the document.
    ASSERT_TRUE(StampaRisultati(ambiente, voci, QString()).ok());
    EXPECT_TRUE(impianto.di(Azione::Immagine).empty());
    EXPECT_EQ(impianto.finiti.size(), 1);
}

TEST_F(PaginaRisultati, ThePageChangesNothingOfTheSystem)
{
    segni("1X2.XX1-1X11X");
    // The whole system state is compared before and after printing.
    const SistemaCorrente prima = m1().sistema();
    ASSERT_TRUE(stampa().ok());
    EXPECT_TRUE(m1().sistema() == prima);
}

} // namespace
} // namespace mb13::test
