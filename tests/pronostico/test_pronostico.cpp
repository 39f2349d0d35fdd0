// The forecast rules and the integral system, without a screen.
#include "interfaccia_prova.h"
#include "lavoro_registrato.h"
#include "barrastato.h"
#include "modulo1.h"
#include "pronostico.h"
#include "qt_gtest.h"
#include "stadi_comandi.h"

#include <gtest/gtest.h>
#include <vector>

namespace mb13::test {
namespace {

using Pronostico = std::array<const char *, 13>;

// Pronostico is indexed 0 to 12, while CasellePronostico is indexed 1 to 13.
CasellePronostico caselleDa(const Pronostico &p)
{
    CasellePronostico c;
    for (int i = 1; i <= 13; ++i)
        c[std::size_t(i)] = QString::fromLatin1(p[std::size_t(i - 1)]);
    return c;
}

// Stores a forecast as "&OK" leaves it, with its counts, without generating.
void memorizza(const Pronostico &p)
{
    // Writes each text exactly as given, without removing blanks, and then recounts.
    for (int i = 1; i <= 13; ++i)
        m1().Partite[std::size_t(i)].setParte(31, 3, QString::fromLatin1(p[std::size_t(i - 1)]));
    ContaFissiDoppieTriple();
}

// Columns are numbered from 1.
QString colonna(std::int32_t k)
{
    return m1().ColInt.testo(k);
}

// Fresh state for each test: a fixed date and printer name, a price of 0.5 per column, a cleared
// forecast and a named system. barra serves tests that do not look at progress.
class Integrale : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::reimposta();
        m1().oggi = [] { return QDate(2026, 12, 12); };
        m1().nomeStampante = [] { return QStringLiteral("Stampante"); };
        m1().Opzioni[2] = QStringLiteral("0.5");
        m1().Opzioni[3] = QStringLiteral("1");
        AzzeraPronostico();
        m1().NomeSistema = QStringLiteral("Prova");
    }
    ProgressoNullo barra;
};

TEST_F(Integrale, DoublesAndTriplesAdvanceOnTheirOwnCounters)
{
    // One double and one triple, so there are 2 × 3 = 6 columns.
    memorizza({"1X", "X21", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    GeneraIntegrale(barra);
    ASSERT_EQ(m1().NumColInt(), 6);
    ASSERT_EQ(m1().ColInt.numero(), 6);
    // Both counters are driven by the column index c = k − 1: the double takes c % 2 and the
    // triple c % 3. For c = 1 that gives X and 2; for c = 3, X and X. Because 2 and 3 share no
    // factor, all six pairs appear.
    const QStringList attese = {"1X", "X2", "11", "XX", "12", "X1"};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(colonna(k).left(2), attese[k - 1]) << "column " << k;
        EXPECT_EQ(colonna(k).mid(2), QString(11, QLatin1Char('1')));
    }
}

TEST_F(Integrale, TwoDoublesFollowTheirMatchOrder)
{
    // Doubles at matches 1 and 5. The first changes at every column and the second at every two
    // columns.
    memorizza({"1X", "2", "2", "2", "X2", "2", "2", "2", "2", "2", "2", "2", "2"});
    GeneraIntegrale(barra);
    ASSERT_EQ(m1().ColInt.numero(), 4);
    const char *attese[] = {"1X", "XX", "12", "X2"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(colonna(k)[0], QLatin1Char(attese[k - 1][0])) << k;
        EXPECT_EQ(colonna(k)[4], QLatin1Char(attese[k - 1][1])) << k;
    }
}

TEST_F(Integrale, DoubleTypedBackwardsStartsWithItsFirstTypedSign)
{
    // The typed order is the generation order, so "X1" yields X before 1.
    memorizza({"2", "X1", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2"});
    GeneraIntegrale(barra);
    ASSERT_EQ(m1().ColInt.numero(), 2);
    EXPECT_EQ(colonna(1), QStringLiteral("2X22222222222"));
    EXPECT_EQ(colonna(2), QStringLiteral("2122222222222"));
}

// Every column against the closed form, on a forecast that mixes all kinds.
TEST_F(Integrale, EveryColumnFollowsTheClosedForm)
{
    // Four doubles (X2, 12, X1, 21) and four triples give 2^4 × 3^4 = 16 × 81 = 1296 columns.
    const Pronostico p = {"X2", "1X2", "1", "21X", "12", "X", "2X1", "X1", "2", "X12", "21", "1", "X"};
    memorizza(p);
    GeneraIntegrale(barra);
    const std::int32_t n = 16 * 81;
    ASSERT_EQ(m1().NumColInt(), n);
    ASSERT_EQ(m1().ColInt.numero(), n);
    std::vector<bool> vista(std::size_t(n), false);
    for (std::int32_t k = 1; k <= n; ++k) {
        // For column c = k − 1, the j-th double takes index (c / 2^j) % 2 and the j-th triple
        // takes (c / 3^j) % 3.
        const std::int64_t c = k - 1;
        std::int64_t pot2 = 1, pot3 = 1, combinazione = 0, peso = 1;
        QString attesa;
        for (int i = 0; i < 13; ++i) {
            const QString s = QString::fromLatin1(p[std::size_t(i)]);
            int indice = 0;
            if (s.size() == 2) {
                indice = int((c / pot2) % 2);
                pot2 *= 2;
            } else if (s.size() == 3) {
                indice = int((c / pot3) % 3);
                pot3 *= 3;
            }
            attesa += s[indice];
            // combinazione reads the chosen indices as a mixed-radix number, where a fixed box has
            // weight factor 1. A repeated value would mean a repeated column.
            combinazione += indice * peso;
            peso *= s.size();
        }
        ASSERT_EQ(colonna(k), attesa) << "column " << k;
        ASSERT_FALSE(vista[std::size_t(combinazione)]) << "column " << k << " repeats";
        vista[std::size_t(combinazione)] = true;
    }
}

TEST_F(Integrale, ThirteenFixedSignsHaveNoColumns)
{
    memorizza({"1", "X", "2", "1", "X", "2", "1", "X", "2", "1", "X", "2", "1"});
    // Thirteen fixed signs count as no integral system at all: 0 columns, not 1.
    EXPECT_EQ(m1().NumColInt(), 0);
    GeneraIntegrale(barra);
    EXPECT_EQ(m1().NumColInt(), 0);
    EXPECT_EQ(m1().ColInt.numero(), 0);
}

TEST_F(Integrale, ThirteenTriples)
{
    const Pronostico p = {"1X2", "X21", "21X", "2X1", "X12", "12X", "1X2", "X21", "21X", "2X1", "X12", "12X", "1X2"};
    memorizza(p);
    GeneraIntegrale(barra);
    // There are 3^13 = 1594323 columns, and no single slot is added.
    const std::int32_t n = 1594323;
    ASSERT_EQ(m1().NumColInt(), n);
    ASSERT_EQ(m1().ColInt.numero(), n);
    QString prima, terza;
    for (const char *s : p) {
        prima += QLatin1Char(s[0]);
        terza += QLatin1Char(s[2]);
    }
    EXPECT_EQ(colonna(1), prima);
    QString seconda = prima;
    seconda[0] = QLatin1Char(p[0][1]);
    EXPECT_EQ(colonna(2), seconda);
    // The last column has c = 3^13 − 1, which is all 2s in base 3, so every box shows its third
    // sign.
    EXPECT_EQ(colonna(n), terza);

    std::vector<bool> vista(std::size_t(n), false);
    std::int32_t ripetute = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        const char *c = m1().ColInt.colonna(k);
        std::int64_t indice = 0;
        for (int i = 12; i >= 0; --i)
            indice = indice * 3 + (std::strchr(p[std::size_t(i)], c[i]) - p[std::size_t(i)]);
        if (vista[std::size_t(indice)])
            ++ripetute;
        vista[std::size_t(indice)] = true;
    }
    EXPECT_EQ(ripetute, 0);
}

// ---------------------------------------------------------------- check

struct CasoControllo {
    // The text placed in box 7, with every other box "1".
    const char *casella;
    std::uint8_t codice;
    const char *messaggio;
};

class Controllo : public ::testing::TestWithParam<CasoControllo> {};

TEST_P(Controllo, OneBoxAmongValidOnes)
{
    Pronostico p;
    p.fill("1");
    p[6] = GetParam().casella;
    const EsitoPronostico e = ControllaPronostico(caselleDa(p));
    EXPECT_EQ(e.codice, GetParam().codice);
    EXPECT_EQ(e.esito.messaggio(), QString::fromUtf8(GetParam().messaggio));
    EXPECT_EQ(e.esito.ok(), e.ok());
    if (!e.ok()) {
        EXPECT_EQ(e.esito.icona(), Icona::Esclamazione);
    }
    if (GetParam().codice != kPronosticoValido) {
        // Boxes are numbered from 1, so box 7 is p[6].
        EXPECT_EQ(e.casella, 7);
    }
}

// Blanks are dropped before checking. An empty or blank-only box counts as empty, "1 1" leaves the
// repeated double "11", and "1 " or " 1" is a valid fixed sign.
INSTANTIATE_TEST_SUITE_P(
    Caselle, Controllo,
    ::testing::Values(CasoControllo{"", kPronosticoVuoto, "Una o più caselle vuote !"},
                      CasoControllo{" ", kPronosticoVuoto, "Una o più caselle vuote !"},
                      CasoControllo{"11", kPronosticoDoppiaRipetuta, "Ripetizione segni su Doppie!"},
                      CasoControllo{"1X1", kPronosticoTriplaRipetuta, "Ripetizione segni su Triple!"},
                      CasoControllo{"X11", kPronosticoTriplaRipetuta, "Ripetizione segni su Triple!"},
                      CasoControllo{"11X", kPronosticoTriplaRipetuta, "Ripetizione segni su Triple!"},
                      // A blank is not a sign: what is left is the double "11".
                      CasoControllo{"1 1", kPronosticoDoppiaRipetuta, "Ripetizione segni su Doppie!"},
                      CasoControllo{"1 ", kPronosticoValido, ""}, CasoControllo{" 1", kPronosticoValido, ""},
                      CasoControllo{"1 X", kPronosticoValido, ""}, CasoControllo{"X21", kPronosticoValido, ""}));

TEST(ControlloOrdine, EmptyBoxesAreFoundBeforeRepeatedSigns)
{
    Pronostico p;
    p.fill("1");
    // Box 2 repeats a sign while box 12 is empty. The empty one is reported even though it comes
    // later, so the emptiness check runs over all boxes first.
    p[1] = "XX";
    p[11] = "";
    const EsitoPronostico e = ControllaPronostico(caselleDa(p));
    EXPECT_EQ(e.codice, kPronosticoVuoto);
    EXPECT_EQ(e.casella, 12);
}

// ---------------------------------------------------------------- change test

struct CasoCambio {
    const char *memorizzato;
    const char *casella;
    bool cambiato;
};

class Cambio : public ::testing::TestWithParam<CasoCambio> {
protected:
    void SetUp() override { test::reimposta(); }
};

TEST_P(Cambio, AgainstTheStoredForecast)
{
    Pronostico p;
    p.fill("2");
    // The stored text goes into box 4, with "2" in every other box, and is then compared with the
    // typed text.
    p[3] = GetParam().memorizzato;
    memorizza(p);
    p[3] = GetParam().casella;
    EXPECT_EQ(pronosticoCambiato(caselleDa(p)), GetParam().cambiato);
}

// Blanks are ignored while sign order matters. A blank stored box against a typed sign is a
// change.
INSTANTIATE_TEST_SUITE_P(Caselle, Cambio,
                         ::testing::Values(CasoCambio{"1X", "1X", false}, CasoCambio{"1X", "X1", true},
                                           CasoCambio{"1X", " 1X", false}, CasoCambio{"1X", "1 X", false},
                                           CasoCambio{"1X", "1X2", true}, CasoCambio{"1", "1 ", false},
                                           CasoCambio{"X21", "X12", true}, CasoCambio{"", "1", true}));

// ---------------------------------------------------------------- counts

TEST(Conteggi, BlanksInsideABoxDoNotCount)
{
    Pronostico p;
    p.fill("1");
    p[0] = "1 X";
    p[1] = " 2";
    p[2] = "1X2";
    p[3] = "";
    // One double, one triple and nine plus one fixed signs; the empty box is counted in no group.
    // The columns come to 2 × 3 = 6.
    const ConteggiPronostico c = contaCaselle(caselleDa(p));
    EXPECT_EQ(c.fisse, 10);
    EXPECT_EQ(c.doppie, 1);
    EXPECT_EQ(c.triple, 1);
    EXPECT_EQ(c.colonne, 6);
}

struct CasoTesti {
    int doppie, triple;
    const char *prezzo;
    const char *integrale, *euro, *lire;
};

class Testi : public ::testing::TestWithParam<CasoTesti> {};

TEST_P(Testi, ColumnsAndCost)
{
    const CasoTesti &k = GetParam();
    const std::int32_t n = colonneIntegrale(k.doppie, k.triple);
    // The arguments are fixed signs, doubles, triples, columns and the price parsed from its text.
    const TestiConteggi t = testiConteggi(13 - k.doppie - k.triple, k.doppie, k.triple, n,
                                          valoreNumerico(QString::fromLatin1(k.prezzo)));
    EXPECT_EQ(t.fisse, QString::number(13 - k.doppie - k.triple));
    EXPECT_EQ(t.integrale, QString::fromLatin1(k.integrale));
    EXPECT_EQ(t.euro, QString::fromUtf8(k.euro));
    EXPECT_EQ(t.lire, QString::fromUtf8(k.lire));
}

// 3 columns × 0.5 gives 1.5 €. 2 columns × 0.25 gives 0.5, shown ".5 €" without its leading zero.
// No columns shows " 0" and "0 €". An empty price gives 0 €. The lire are 1936.27 per euro.
INSTANTIATE_TEST_SUITE_P(Casi, Testi,
                         ::testing::Values(CasoTesti{0, 1, "0.5", " 3", "1.5 €", "2904.405 £"},
                                           CasoTesti{0, 0, "0.5", " 0", "0 €", "0 £"},
                                           CasoTesti{1, 0, "0.25", " 2", ".5 €", "968.135 £"},
                                           CasoTesti{0, 13, "0.5", " 1594323", "797161.5 €", "1543519897.605 £"},
                                           CasoTesti{2, 0, "", " 4", "0 €", "0 £"}));

// ---------------------------------------------------------------- progress

TEST_F(Integrale, WaitWindowAndProgressBarFollowBothPhases)
{
    memorizza({"1X", "X21", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    // The old operation code must be replaced by "TEMP" before the wait window opens.
    m1().TipoOperazione = QStringLiteral("STAM");
    BarraRegistrata b;
    AttesaRegistrata a;
    GeneraIntegrale(b, &a);
    EXPECT_EQ(m1().TipoOperazione.testo(), QStringLiteral("TEMP"));

    // The code is stored before the window opens: it takes its picture from it.
    QStringList attese = {QStringLiteral("apri TEMP 1:Inizializzazione del Sistema Integrale. Attendere...")};
    // Progress for matches 1 to 12 comes as "prog", and the 13th as "ultimo".
    for (int i = 1; i <= 12; ++i)
        attese << QStringLiteral("prog: %1 di 13").arg(i);
    attese << QStringLiteral("ultimo: 13 di 13")
           << QStringLiteral("fase:Generazione Colonne del Sistema Integrale. Attendere...")
           << QStringLiteral("chiudi");
    EXPECT_EQ(a.voci, attese);

    // The events are ('m', minimum), ('M', maximum) and ('v', value). Phase one spans 0–13 over
    // the matches. Phase two spans 0–6 over the columns, then the bar resets to 0.
    std::vector<std::pair<char, int>> bar = {{'m', 0}, {'M', 13}};
    for (int i = 1; i <= 13; ++i)
        bar.push_back({'v', i});
    bar.insert(bar.end(), {{'m', 0}, {'M', 6}, {'v', 6}, {'v', 0}});
    EXPECT_EQ(b.eventi, bar);
}

TEST_F(Integrale, WithoutColumnsTheBarKeepsARealRange)
{
    // With no columns, the bar's maximum must still be above 0, and it ends at 0.
    memorizza({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    BarraRegistrata b;
    GeneraIntegrale(b);
    for (const auto &e : b.eventi) {
        if (e.first == 'M') {
            EXPECT_GT(e.second, 0);
        }
    }
    EXPECT_EQ(b.eventi.back(), std::make_pair('v', 0));
}

// ---------------------------------------------------------------- "&OK"

TEST_F(Integrale, ConfirmationStoresTheSignsWithoutBlanks)
{
    Pronostico p;
    p.fill("2");
    p[0] = "1 X";
    p[1] = " 1";
    p[2] = "1 ";
    p[3] = " X2";
    // Box 1 "1 X" and box 4 " X2" are doubles, giving 4 columns. Blanks are stripped and each box
    // is stored padded to three characters.
    ConfermaPronostico(caselleDa(p), barra);
    EXPECT_EQ(m1().Partite[1].parte(31, 3), QStringLiteral("1X "));
    EXPECT_EQ(m1().Partite[2].parte(31, 3), QStringLiteral("1  "));
    EXPECT_EQ(m1().Partite[3].parte(31, 3), QStringLiteral("1  "));
    EXPECT_EQ(m1().Partite[4].parte(31, 3), QStringLiteral("X2 "));
    EXPECT_EQ(m1().NumDoppie, 2);
    EXPECT_EQ(m1().NumFisse, 11);
    EXPECT_EQ(m1().NumColInt(), 4);
    // Column 1 takes the first sign of each double. In column 2 the first double moves to X.
    EXPECT_EQ(colonna(1), QStringLiteral("111X222222222"));
    EXPECT_EQ(colonna(2), QStringLiteral("X11X222222222"));
    for (std::int32_t k = 1; k <= 4; ++k)
        EXPECT_FALSE(colonna(k).contains(QLatin1Char(' '))) << k;
}

TEST_F(Integrale, ConfirmationDropsReducedAndMergedColumnsAndMovesTheStage)
{
    Modulo1 &m = m1();
    // Names are written in the first 30 characters of each match, so the check below shows that
    // confirming leaves them alone.
    for (int i = 1; i <= 13; ++i)
        m.Partite[std::size_t(i)].setParte(1, 30, QStringLiteral("CASA           FUORI"));
    // A reduced and merged system, as a previous forecast left it.
    m.ColRid.ridimensiona(5);
    m.ColInt.ridimensiona(10);
    m.NumColAccorpate = 3;
    // The events are applied in the order a reduced and merged system goes through, which makes
    // the reduced status bar visible.
    test::ui().comandi.applica(Evento::IncontriOK);
    test::ui().comandi.applica(Evento::CondizioneOK);
    test::ui().comandi.applica(Evento::RiduzioneConferma);
    test::ui().comandi.applica(Evento::Accorpa);
    AggiornaBarraStato();
    ASSERT_TRUE(test::ui().barraStatoRidVisibile);

    Pronostico p;
    p.fill("1X2");
    ConfermaPronostico(caselleDa(p), barra);

    EXPECT_EQ(m.NumColRid(), 0);
    EXPECT_EQ(m.ColRid.numero(), 0);
    // A new forecast drops the reduced columns and the merge count, and regenerates 3^13 columns.
    EXPECT_EQ(m.NumColAccorpate, 0);
    EXPECT_EQ(m.NumColInt(), 1594323);
    EXPECT_EQ(m.NumTriple, 13);
    EXPECT_EQ(m.Segni1, 13);
    EXPECT_EQ(m.Segni1Fissi, 0);
    EXPECT_EQ(m.Partite[1].parte(1, 4), QStringLiteral("CASA"));
    EXPECT_EQ(m.Modificato, 1);
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Prova *"));
    // The merge command's text returns to "&Accorpa Colonne".
    EXPECT_EQ(test::ui().comandi[Voce::mnuAccorpa].testo, QStringLiteral("&Accorpa Colonne"));
    for (Voce v : {Voce::mnuSegni, Voce::mnuInt, Voce::mnuSim, Voce::mnuPar, Voce::mnuSequele, Voce::mnuParP3,
                   Voce::mnuStampaPro, Voce::mnuIntegrale, Voce::mnuVediColInt, Voce::mnuConColInt})
        EXPECT_TRUE(test::ui().comandi.utilizzabile(v)) << definizione(v).nome;
    for (Voce v : {Voce::tmStampaPro, Voce::tmSegni, Voce::tmInt, Voce::tmSim, Voce::tmPar, Voce::tmParP3,
                   Voce::tmSequele, Voce::tmVediColInt})
        EXPECT_TRUE(test::ui().comandi[v].abilitata) << definizione(v).nome;
    for (Voce v : {Voce::mnuSchedine, Voce::mnuRidotto, Voce::mnuConColRid, Voce::mnuDetta, Voce::mnuVediColRid,
                   Voce::mnuAccorpa, Voce::tmSchedine, Voce::tmRidotto, Voce::tmStCompl, Voce::tmConColRid,
                   Voce::tmDetta, Voce::tmAccorpa, Voce::tmDisaccorpa, Voce::tmVediColRid})
        EXPECT_FALSE(test::ui().comandi[v].abilitata) << definizione(v).nome;
    // "&Elabora Ridotto" keeps what it had.
    EXPECT_TRUE(test::ui().comandi[Voce::mnuElabora].abilitata);
    EXPECT_FALSE(test::ui().barraStatoRidVisibile);
    EXPECT_EQ(test::ui().barraStato[2], QStringLiteral("Colonne: 1.594.323"));
    // 1594323 columns × 0.5 is 797161.5, shown with dots as thousands separators and a decimal
    // comma.
    EXPECT_EQ(test::ui().barraStato[3], QStringLiteral("Costo (€): 797.161,50"));
    EXPECT_EQ(test::ui().barraStato[5], QStringLiteral("Fi=0      Do=0      Tr=13"));
}

} // namespace
} // namespace mb13::test
