// The checks and the "&OK" of the two condition editors, without windows.
#include "condizioni.h"
#include "interfaccia_prova.h"
#include "modulo1.h"
#include "qt_gtest.h"
#include "stadi_comandi.h"

#include <gtest/gtest.h>

#include <vector>
#include <utility>

namespace mb13 {
namespace {

// A 29-digit value too large for any integer type. It is used to check that the verifiers saturate
// instead of rejecting it.
const char *const k29Cifre = "99999999999999999999999999999";

// Builds a full set of box texts. Every box gets resto, box 0 is cleared, and then each listed
// (box, text) pair overwrites its box. For example, caselle({{1,"5"},{2,"3"}}) gives box 1 "5",
// box 2 "3", box 0 empty and every other box "0".
TestiCondizioni caselle(const std::vector<std::pair<int, const char *>> &valori, const char *resto = "0")
{
    TestiCondizioni t;
    for (auto &s : t)
        s = QString::fromLatin1(resto);
    t[0].clear();
    for (const auto &[k, v] : valori)
        t[std::size_t(k)] = QString::fromLatin1(v);
    return t;
}

// What a rule that failed must say and do; messaggio null: no rule fails.
struct Atteso {
    // A default Atteso{} has a null message and so expects the verification to pass.
    const char *messaggio = nullptr;
    int casella = 0;
    // When set, the expected result must ask for a replacement in casella with this text.
    const char *nuovoTesto = nullptr; // null: the box text is not replaced
    // The box that must receive focus after the failure.
    int fuoco = 0;
};

// When no failure is expected, only ok is checked. Otherwise ASSERT_FALSE stops the test before
// the remaining fields are compared.
void confronta(const EsitoVerifica &e, const Atteso &a)
{
    if (!a.messaggio) {
        EXPECT_TRUE(e.ok) << e.messaggio.toStdString();
        return;
    }
    ASSERT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, QString::fromLatin1(a.messaggio));
    EXPECT_EQ(e.fuoco, a.fuoco);
    // casella is compared only when a replacement is expected. Otherwise the result must not ask
    // for one.
    if (a.nuovoTesto) {
        EXPECT_TRUE(e.correggi);
        EXPECT_EQ(e.casella, a.casella);
        EXPECT_EQ(e.nuovoTesto, QString::fromLatin1(a.nuovoTesto));
    } else {
        EXPECT_FALSE(e.correggi);
    }
}

// ---------------------------------------------------------------- leaving a box of frmCOND

struct CasoUscitaCond {
    const char *nome;
    const char *modo;
    LimitiSegni limiti;
    std::vector<std::pair<int, const char *>> valori;
    // The box being left, which verificaUscitaCond checks together with the limits.
    int lasciata;
    Atteso atteso;
};

// Segni 1/X/2 with their fixed counts, wide enough that only the rule under test fails.
constexpr LimitiSegni kLarghi{13, 13, 13, 0, 0, 0};

class UscitaCond : public ::testing::TestWithParam<CasoUscitaCond> {};

TEST_P(UscitaCond, PrimaRegolaCheFallisce)
{
    const CasoUscitaCond &c = GetParam();
    // The mode text is converted from Latin-1, so cases can give modes that have no rules, such as
    // "XXXX".
    confronta(verificaUscitaCond(QString::fromLatin1(c.modo), c.lasciata, caselle(c.valori), c.limiti), c.atteso);
}

// Each case sets up exactly one failing rule, and the verifier reports the first rule that fails.
// For example, with limits {6,5,5,3,0,0}, box 1 at "2" and box 7 at "1", leaving box 1 fails the
// minimum-of-1 rule, and box 1 is rewritten to "3" with focus on box 1.
const CasoUscitaCond kUscitaCond[] = {
    {"NessunUnoNelPronostico", "SEGN", {0, 5, 5, 0, 0, 0}, {{1, "1"}, {2, "0"}}, 1,
     {"Valore dei Segni 1 Minimi non ammesso !", 1, "0", 1}},
    {"TreFissiSuUno", "SEGN", {6, 5, 5, 3, 0, 0}, {{1, "2"}, {2, "6"}, {7, "1"}}, 1,
     {"Valore dei Segni 1 Minimi non ammesso !", 1, "3", 1}},
    {"MassimoSottoIFissi", "SEGN", {6, 5, 5, 3, 0, 0}, {{1, "3"}, {2, "2"}}, 2,
     {"Valore dei Segni 1 Massimi non ammesso !", 2, "3", 2}},
    // Conditions left from an earlier forecast: the count rules fire while
    // box 11 is left, and box 11's own rule (0 with box 5 above 0) does not run.
    {"ConteggiVecchiMentreSiLasciaUnAltraCasella", "SEGN", {5, 4, 5, 0, 0, 0},
     {{1, "2"}, {2, "5"}, {3, "9"}, {5, "2"}, {11, "0"}}, 11,
     {"Valore dei Segni X Minimi non ammesso !", 3, "4", 3}},
    {"ConteggiInOrdine", "SEGN", {5, 4, 3, 0, 0, 0}, {{6, "7"}, {4, "9"}}, 1,
     {"Valore dei Segni X Massimi non ammesso !", 4, "4", 4}},
    {"ConsecutiviMinimiZeroConMinimoSopraZero", "SEGN", kLarghi, {{1, "2"}, {2, "4"}, {7, "0"}}, 7,
     {"Valore dei Segni 1 Minimi consecutivi non ammesso !", 7, "1", 7}},
    {"ConsecutiviMinimiOltreIlMassimo", "SEGN", kLarghi, {{1, "0"}, {2, "3"}, {7, "5"}}, 7,
     {"Valore dei Segni 1 Minimi consecutivi non ammesso !", 7, "3", 7}},
    {"ValoreCopiatoSenzaZeriNeSpazi", "SEGN", kLarghi, {{1, "0"}, {2, "05"}, {7, "9"}}, 7,
     {"Valore dei Segni 1 Minimi consecutivi non ammesso !", 7, "5", 7}},
    {"ConsecutiviMassimiX", "SEGN", kLarghi, {{4, "2"}, {10, "3"}}, 10,
     {"Valore dei Segni X Massimi consecutivi non ammesso !", 10, "2", 10}},
    {"ConsecutiviMinimi2", "SEGN", kLarghi, {{5, "1"}, {6, "4"}, {11, "0"}}, 11,
     {"Valore dei Segni 2 Minimi consecutivi non ammesso !", 11, "1", 11}},
    {"ConsecutiviMassimi2", "SEGN", kLarghi, {{6, "4"}, {12, "12"}}, 12,
     {"Valore dei Segni 2 Massimi consecutivi non ammesso !", 12, "4", 12}},
    {"ConsecutiviValidi", "SEGN", kLarghi, {{1, "2"}, {2, "4"}, {7, "1"}, {8, "4"}}, 8, {}},
    {"CasellaVuota", "SEGN", kLarghi, {{3, ""}}, 3, {"Casella Vuota !", 0, nullptr, 3}},
    {"CasellaDiSoliSpazi", "INTE", kLarghi, {{15, "  "}}, 15, {"Casella Vuota !", 0, nullptr, 15}},
    // A value longer than any integer saturates instead of failing.
    {"VentinoveCifreSaturano", "SEGN", {7, 5, 5, 0, 0, 0}, {{1, k29Cifre}}, 5,
     {"Valore dei Segni 1 Minimi non ammesso !", 1, "7", 1}},
    {"VentinoveCifreNelMassimo", "SEGN", kLarghi, {{2, "13"}, {8, k29Cifre}}, 8,
     {"Valore dei Segni 1 Massimi consecutivi non ammesso !", 8, "13", 8}},
    {"InterruzioniMinimeOltre12", "INTE", kLarghi, {{13, "13"}, {14, "12"}}, 13,
     {"Valore delle Interruzioni Minime non ammesso (Max. 12) !", 13, "12", 13}},
    {"InterruzioniMassimeOltre12LasciandoLaQuindici", "INTE", kLarghi, {{14, "20"}}, 15,
     {"Valore delle Interruzioni Massime non ammesso (Max. 12) !", 14, "12", 14}},
    // Boxes 15 and 16 are checked only by "&OK".
    {"ConsecutiveNonControllateAllUscita", "INTE", kLarghi, {{14, "12"}, {16, "15"}}, 16, {}},
    // Only "SEGN" and "INTE" have rules.
    {"AltroModoNessunaRegola", "XXXX", {0, 0, 0, 0, 0, 0}, {{1, "9"}, {13, "99"}}, 13, {}},
};

// Each case name becomes the GoogleTest test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Condizioni, UscitaCond, ::testing::ValuesIn(kUscitaCond),
                         [](const auto &i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- "&OK" of frmCOND

struct CasoConfermaCond {
    const char *nome;
    const char *modo;
    std::vector<std::pair<int, const char *>> valori;
    Atteso atteso;
};

class ConfermaCond : public ::testing::TestWithParam<CasoConfermaCond> {};

TEST_P(ConfermaCond, PrimoControlloCheFallisce)
{
    const CasoConfermaCond &c = GetParam();
    // The OK check takes no limits, unlike the check run when a box is left.
    confronta(verificaConfermaCond(QString::fromLatin1(c.modo), caselle(c.valori)), c.atteso);
}

// In SegniConsecutivi, the sign checks write "09" back as "9". In IntCaselleVuoteContanoZero, four
// empty boxes pass as zeros.
const CasoConfermaCond kConfermaCond[] = {
    {"SegniMinimoOltreMassimo", "SEGN", {{1, "5"}, {2, "3"}}, {"Valore dei Segni 1 Massimi non ammesso !", 2, "5", 2}},
    {"SegniCoppieInOrdine", "SEGN", {{5, "4"}, {6, "2"}, {9, "3"}, {10, "1"}},
     {"Valore dei Segni 2 Massimi non ammesso !", 6, "4", 6}},
    {"SegniConsecutivi", "SEGN", {{11, "09"}, {12, "3"}},
     {"Valore dei Segni 2 Massimi consecutivi non ammesso !", 12, "9", 12}},
    {"SegniConteggiNonRipetuti", "SEGN", {{1, "13"}, {2, "13"}}, {}},
    {"IntMinimeConsecutiveZero", "INTE", {{13, "2"}, {14, "5"}, {15, "0"}, {16, "3"}},
     {"Valore delle Interruzioni Minime consecutive non ammesso !", 15, "1", 15}},
    {"IntAccettate", "INTE", {{13, "0"}, {14, "5"}, {15, "0"}, {16, "3"}}, {}},
    // Checks 1 to 4 copy the other box's text as it stands.
    {"Int1MinimeOltreMassime", "INTE", {{13, "06"}, {14, "5"}}, {"Valore delle Interruzioni Massime non ammesso !", 14, "06", 14}},
    {"Int2ConsMinimeOltreMassime", "INTE", {{14, "3"}, {15, "4"}, {16, "4"}},
     {"Valore delle Interruzioni Minime consecutive non ammesso !", 15, "3", 15}},
    {"Int3ConsMassimeOltreMassime", "INTE", {{14, "12"}, {15, "1"}, {16, "15"}},
     {"Valore delle Interruzioni Massime consecutive non ammesso !", 16, "12", 16}},
    {"Int4ConsMinimeOltreConsMassime", "INTE", {{14, "5"}, {15, "4"}, {16, "3"}},
     {"Valore delle Interruzioni Massime consecutive non ammesso !", 16, "4", 16}},
    {"Int6MinimeOltre12", "INTE", {{13, "13"}, {14, "13"}, {15, "1"}, {16, "1"}},
     {"Valore delle Interruzioni Minime non ammesso (Max. 12) !", 13, "12", 13}},
    {"Int7MassimeOltre12", "INTE", {{14, "13"}}, {"Valore delle Interruzioni Massime non ammesso (Max. 12) !", 14, "12", 14}},
    {"Int7PrimaDelle8", "INTE", {{14, "20"}, {15, "15"}, {16, "15"}},
     {"Valore delle Interruzioni Massime non ammesso (Max. 12) !", 14, "12", 14}},
    {"IntVentinoveCifre", "INTE", {{13, "1"}, {14, k29Cifre}, {15, "1"}, {16, "1"}},
     {"Valore delle Interruzioni Massime non ammesso (Max. 12) !", 14, "12", 14}},
    {"IntCaselleVuoteContanoZero", "INTE", {{13, ""}, {14, ""}, {15, ""}, {16, ""}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Condizioni, ConfermaCond, ::testing::ValuesIn(kConfermaCond),
                         [](const auto &i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- what "&OK" stores

class Memorizza : public ::testing::Test {
protected:
    // Boxes 1 to 49 are filled with k % 7, so box 8 holds 1 and box 14 holds 0. The snapshot prima
    // lets each test prove which boxes stayed unchanged.
    void SetUp() override
    {
        test::reimposta();
        m1().oggi = [] { return QDate(2026, 12, 12); };
        m1().nomeStampante = [] { return QString(); };
        AzzeraPronostico();
        m1().NomeSistema = QStringLiteral("Prova");
        aggiornaDidascalia();
        for (int k = 1; k <= 49; ++k)
            m1().Condizioni[std::size_t(k)] = Valore(double(k % 7));
        prima = m1().Condizioni;
    }
    // True only when both the menu item and the button are enabled.
    bool elabora() const
    {
        return test::ui().comandi[Voce::mnuElabora].abilitata && test::ui().comandi[Voce::tmElabora].abilitata;
    }
    std::array<Valore, 50> prima;
};

TEST_F(Memorizza, SegniRifiutatoSegnaComunqueModificatoENonMemorizza)
{
    // Both processing commands are disabled first, so elabora() shows whether confermaCond enabled
    // them again.
    test::ui().comandi.abilita({Voce::mnuElabora, Voce::tmElabora}, false);
    // A minimum of 5 above a maximum of 3 is rejected. The system is still marked modified, but no
    // value is stored.
    const auto e = confermaCond(kModoSegni, caselle({{1, "5"}, {2, "3"}}));
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(m1().Modificato, 1);
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_TRUE(m1().Condizioni == prima);
    EXPECT_FALSE(elabora());
}

TEST_F(Memorizza, SegniMemorizzaSoloDaUnoADodici)
{
    test::ui().comandi.abilita({Voce::mnuElabora, Voce::tmElabora}, false);
    // Every box is "2" except box 7, which is "01" and is stored as the number 1.
    TestiCondizioni t = caselle({}, "2");
    t[7] = QStringLiteral("01");
    const auto e = confermaCond(kModoSegni, t);
    ASSERT_TRUE(e.ok);
    for (int k = 1; k <= 12; ++k) {
        ASSERT_TRUE(m1().Condizioni[std::size_t(k)].isNumero());
        EXPECT_EQ(m1().Condizioni[std::size_t(k)].numero(), k == 7 ? 1.0 : 2.0) << k;
    }
    for (int k = 13; k <= 49; ++k)
        EXPECT_TRUE(m1().Condizioni[std::size_t(k)] == prima[std::size_t(k)]) << k;
    // Box 0 is never stored.
    EXPECT_TRUE(m1().Condizioni[0] == prima[0]);
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_TRUE(elabora());
}

TEST_F(Memorizza, InterruzioniMemorizzaSoloDaTrediciASedici)
{
    // The other boxes hold "9". They are ignored, because only boxes 13 to 16 are stored in this
    // mode.
    const auto e = confermaCond(kModoInterruzioni, caselle({{13, "0"}, {14, "5"}, {15, "0"}, {16, "3"}}, "9"));
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(m1().Condizioni[13].numero(), 0.0);
    EXPECT_EQ(m1().Condizioni[14].numero(), 5.0);
    EXPECT_EQ(m1().Condizioni[15].numero(), 0.0);
    EXPECT_EQ(m1().Condizioni[16].numero(), 3.0);
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(m1().Condizioni[std::size_t(k)] == prima[std::size_t(k)]) << k;
    for (int k = 17; k <= 49; ++k)
        EXPECT_TRUE(m1().Condizioni[std::size_t(k)] == prima[std::size_t(k)]) << k;
    EXPECT_EQ(m1().Modificato, 1);
}

TEST_F(Memorizza, SimmetrieEParalleliRiscrivonoTuttiIDodiciElementi)
{
    test::ui().comandi.abilita({Voce::mnuElabora, Voce::tmElabora}, false);
    // Starting from the current texts makes the unchanged boxes write back their own values. Only
    // boxes 17, 18 and 47 really change.
    TestiCondizioni t = testiCondizioniCorrenti();
    t[17] = QStringLiteral("1");
    t[18] = QStringLiteral("3");
    t[47] = QStringLiteral("99");
    confermaCondSP(t);
    EXPECT_EQ(m1().Condizioni[17].numero(), 1.0);
    EXPECT_EQ(m1().Condizioni[18].numero(), 3.0);
    EXPECT_EQ(m1().Condizioni[47].numero(), 99.0);
    // Every other box of the group is rewritten with its round-tripped value, so it must equal the
    // snapshot.
    for (int k : kCaselleCondSP) {
        if (k != 17 && k != 18 && k != 47) {
            EXPECT_TRUE(m1().Condizioni[std::size_t(k)] == prima[std::size_t(k)]) << k;
        }
    }
    for (int k = 1; k <= 16; ++k)
        EXPECT_TRUE(m1().Condizioni[std::size_t(k)] == prima[std::size_t(k)]) << k;
    for (int k = 25; k <= 45; ++k)
        EXPECT_TRUE(m1().Condizioni[std::size_t(k)] == prima[std::size_t(k)]) << k;
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_TRUE(elabora());
}

TEST_F(Memorizza, IValoriMemorizzatiTornanoNelleCaselleSenzaSpazi)
{
    // Stored numbers come back without decimals or padding: 12.0 becomes "12" and 0.0 becomes "0".
    m1().Condizioni[7] = Valore(12.0);
    m1().Condizioni[46] = Valore(0.0);
    const TestiCondizioni t = testiCondizioniCorrenti();
    EXPECT_EQ(t[7], QStringLiteral("12"));
    EXPECT_EQ(t[46], QStringLiteral("0"));
}

// ---------------------------------------------------------------- leaving a box of frmCONDSP

struct CasoUscitaSP {
    const char *nome;
    const char *modo;
    std::vector<std::pair<int, const char *>> valori;
    int lasciata;
    Atteso atteso;
};

class UscitaSP : public ::testing::TestWithParam<CasoUscitaSP> {};

TEST_P(UscitaSP, PrimaRegolaCheFallisce)
{
    const CasoUscitaSP &c = GetParam();
    // The check for this editor takes no limits. The mode alone selects which group's rules run.
    confronta(verificaUscitaCondSP(QString::fromLatin1(c.modo), c.lasciata, caselle(c.valori)), c.atteso);
}

// Example: in P3MassimiSottoMinimi, leaving box 47 at "3" while box 46 holds "5" rewrites box 47
// to "5". Leaving box 46 with the same values raises nothing.
const CasoUscitaSP kUscitaSP[] = {
    {"SimmConsMinimeOltreMassime", "SIMM", {{17, "1"}, {18, "3"}, {19, "4"}, {20, "4"}}, 19,
     {"Valore delle Simmetrie consecutive Minime non ammesso !", 19, "3", 19}},
    {"SimmConsMassimeOltreMassime", "SIMM", {{18, "2"}, {19, "0"}, {20, "5"}}, 20,
     {"Valore delle Simmetrie consecutive Massime non ammesso !", 20, "2", 20}},
    {"SimmMassimeSottoMinime", "SIMM", {{17, "4"}, {18, "2"}}, 18,
     {"Valore delle Simmetrie Massime non ammesso !", 18, "4", 18}},
    {"ParaConsMinimeOltreConsMassime", "PARA", {{21, "0"}, {22, "4"}, {23, "3"}, {24, "2"}}, 24,
     {"Valore dei Paralleli consecutivi Massimi non ammesso !", 24, "3", 24}},
    {"ParaConsMinimeOltreMassime", "PARA", {{22, "1"}, {23, "2"}}, 23,
     {"Valore dei Paralleli consecutivi Minimi non ammesso !", 23, "1", 23}},
    {"ParaMassimeSottoMinime", "PARA", {{21, "6"}, {22, "5"}}, 22,
     {"Valore dei Paralleli Massimi non ammesso !", 22, "6", 22}},
    {"P3MassimiSottoMinimi", "PAR3", {{46, "5"}, {47, "3"}, {48, "0"}, {49, "0"}}, 47,
     {"Valore dei Paralleli P3 Massimi non ammesso !", 47, "5", 47}},
    {"P3LasciandoIlMinimoNienteOltreLaCasellaVuota", "PAR3", {{46, "5"}, {47, "3"}}, 46, {}},
    {"P3ConsMinimi", "PAR3", {{47, "3"}, {48, "5"}, {49, "5"}}, 48,
     {"Valore dei Paralleili P3 consecutivi Minimi non ammesso !", 48, "3", 48}},
    {"P3ConsMassimi", "PAR3", {{47, "10"}, {48, "07"}, {49, "2"}}, 49,
     {"Valore dei Paralleli P3 consecutivi Massimi non ammesso !", 49, "7", 49}},
    {"P3AccettaNovantanove", "PAR3", {{46, "0"}, {47, "99"}}, 47, {}},
    {"P3VentinoveCifre", "PAR3", {{47, "5"}, {48, k29Cifre}}, 48,
     {"Valore dei Paralleili P3 consecutivi Minimi non ammesso !", 48, "5", 48}},
    {"CasellaVuota", "PARA", {{22, ""}}, 22, {"Casella Vuota !", 0, nullptr, 22}},
    // Only the group of the mode has rules.
    {"AltroGruppo", "SIMM", {{21, "6"}, {22, "1"}}, 22, {}},
};

INSTANTIATE_TEST_SUITE_P(Condizioni, UscitaSP, ::testing::ValuesIn(kUscitaSP),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST(CondizioniSP, CifreColoriECaselle)
{
    // Simmetrie and Paralleli allow the digits 0 to 6. Paralleli P3 allows 0 to 9, which matches
    // its two-character boxes.
    EXPECT_EQ(cifreAmmesseCondSP(kModoSimmetrie), QStringLiteral("0123456"));
    EXPECT_EQ(cifreAmmesseCondSP(kModoParalleli), QStringLiteral("0123456"));
    EXPECT_EQ(cifreAmmesseCondSP(kModoParalleliP3), QStringLiteral("0123456789"));
    // The first box of each group is 17, 21 or 46, the same ranges the tables above use.
    EXPECT_EQ(primaCasellaCondSP(kModoSimmetrie), 17);
    EXPECT_EQ(primaCasellaCondSP(kModoParalleli), 21);
    EXPECT_EQ(primaCasellaCondSP(kModoParalleliP3), 46);
    EXPECT_EQ(primaCasellaCondSP(QStringLiteral("simm")), 0); // compared exactly
    // Box 20 takes one character and box 46 takes two, which is why P3 accepts "99".
    EXPECT_EQ(lunghezzaCasellaCondSP(20), 1);
    EXPECT_EQ(lunghezzaCasellaCondSP(46), 2);

    // The two matches of each pair share a colour.
    for (int k = 1; k <= 6; ++k) {
        // Symmetry pairs match k with 14 - k (1 with 13, up to 6 with 8). Parallels pair k with k
        // + 7, and P3 pairs k with k + 2.
        EXPECT_EQ(colorePronosticoCondSP(kModoSimmetrie, k), colorePronosticoCondSP(kModoSimmetrie, 14 - k)) << k;
        EXPECT_EQ(colorePronosticoCondSP(kModoParalleli, k), colorePronosticoCondSP(kModoParalleli, k + 7)) << k;
    }
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(colorePronosticoCondSP(kModoParalleliP3, k), colorePronosticoCondSP(kModoParalleliP3, k + 2)) << k;
    EXPECT_EQ(colorePronosticoCondSP(kModoSimmetrie, 6), 0xC0FF80u);
    EXPECT_EQ(colorePronosticoCondSP(kModoParalleli, 6), 0x80FF80u);
    // Match 7 has no partner in the symmetry and parallel modes and gets kNero. In P3 mode it does
    // have a partner and a colour.
    EXPECT_EQ(colorePronosticoCondSP(kModoSimmetrie, 7), kNero);
    EXPECT_EQ(colorePronosticoCondSP(kModoParalleli, 7), kNero);
    EXPECT_EQ(colorePronosticoCondSP(kModoParalleliP3, 7), 0xFFC080u);
    EXPECT_EQ(colorePronosticoCondSP(kModoParalleliP3, 2), 0x80FF80u);
}

} // namespace
} // namespace mb13
