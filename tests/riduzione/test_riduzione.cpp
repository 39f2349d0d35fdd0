// The reduction run and its commit, without the window.
#include "barrastato.h"
#include "dialoghi_scriptati.h"
#include "interfaccia_prova.h"
#include "qt_gtest.h"
#include "stadi_comandi.h"
#include "supporto.h"

namespace mb13::test {
namespace {

// Runs the reduction and its commit without a window, through the helpers esegui, conferma, store
// and vista; d scripts the dialogs.
class Riduzione : public AmbienteRiduzione {
protected:
    Dialoghi &dialoghi() override { return d; }
    // Checks that exactly one dialog was shown, with the empty-reduction message, "Prova" as title
    // and the exclamation icon.
    void avvisoVuoto()
    {
        ASSERT_EQ(d.chiamate().size(), 1u);
        EXPECT_EQ(d.ultima().testo, kMessaggioRidottoVuoto);
        EXPECT_EQ(d.ultima().titolo, QStringLiteral("Prova"));
        EXPECT_EQ(d.ultima().icona, Icona::Esclamazione);
    }
    DialoghiScriptati d;
};

TEST_F(Riduzione, NoKindEnabledKeepsAndCommitsEveryIntegralColumn)
{
    // 3*2*2*2*3 = 72 integral columns; every other match has one sign.
    riempiIntegrale({"1X2", "1X", "X2", "1", "1", "2", "12", "X", "1X2", "1", "1", "1", "1"});
    abilita({});
    scriviStore({QStringLiteral("2222222222222")}); // left by an earlier run
    const EsitoRiduzione e = esegui();
    EXPECT_EQ(e.stato, EsitoRiduzione::Completa);
    EXPECT_EQ(e.colonne, 72);
    EXPECT_TRUE(vista.righe.empty());
    EXPECT_TRUE(d.chiamate().empty());
    // A predicate accepting every column yields the whole integral system, in order, so the old
    // store content was replaced.
    EXPECT_EQ(store(), integraliCon([](const QString &) { return true; }));
    // The run leaves the current system alone.
    EXPECT_EQ(m1().NumColRid(), 0);
    EXPECT_EQ(m1().Abilitazioni.testo(), QStringLiteral("1000000"));

    // The commit copies the store into ColRid and sets Abilitazioni to all zeros, as no kind was
    // enabled. It marks the system modified and enables every command that needs a reduced system.
    ASSERT_TRUE(conferma());
    EXPECT_EQ(m1().NumColRid(), 72);
    EXPECT_EQ(m1().ColRid, m1().ColInt);
    EXPECT_EQ(m1().Abilitazioni.testo(), QStringLiteral("0000000"));
    EXPECT_EQ(m1().Modificato, 1);
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_TRUE(test::ui().barraStatoRidVisibile);
    EXPECT_EQ(test::ui().barraStatoRid[2], QStringLiteral("Colonne: 72"));
    for (Voce v : {Voce::mnuRidotto, Voce::mnuSchedine, Voce::mnuDetta, Voce::mnuAccorpa, Voce::mnuVediColRid,
                   Voce::mnuConColRid, Voce::tmRidotto, Voce::tmStCompl, Voce::tmSchedine, Voce::tmDetta,
                   Voce::tmAccorpa, Voce::tmVediColRid, Voce::tmConColRid})
        EXPECT_TRUE(test::ui().comandi[v].abilitata) << definizione(v).nome;
}

TEST_F(Riduzione, FullRangeBoundsKeepEveryColumnInEveryStep)
{
    // All 1594323 columns, 3^13, with full bounds, so no step drops any.
    riempiTutte();
    limitiPieni();
    abilita({ckSegniMinMax, ckSegniCons, ckInt, ckSim, ckPar, ckSequele, ckParalleliP3});
    const EsitoRiduzione e = esegui();
    ASSERT_EQ(e.stato, EsitoRiduzione::Completa);
    EXPECT_EQ(e.colonne, kMaxColonne);
    // No sequence row is active: rows 6..12 stay hidden.
    EXPECT_EQ(vista.righe, (std::vector<int>{1, 2, 3, 4, 5, 13}));
    for (int r : vista.righe) {
        // The count has a leading blank; the cost is 1594323 × 0,50 € = 797.161,50 €.
        EXPECT_EQ(vista.conteggi[r].back(), QStringLiteral(" 1594323"));
        EXPECT_EQ(vista.costi[r], QStringLiteral("797.161,50 €"));
    }
    EXPECT_EQ(vista.tenute, vista.righe);
    // The counters are painted a handful of times, not once per column.
    EXPECT_LT(vista.conteggi[1].size(), 200);
    // The progress bar ends back at 0.
    EXPECT_EQ(progresso.valore, 0);
    const QStringList s = store();
    ASSERT_EQ(s.size(), kMaxColonne);
    // A sample every 9973 columns, plus the last one, must match the integral system at the same
    // position.
    for (std::int32_t i = 1; i <= kMaxColonne; i += 9973)
        EXPECT_EQ(s[i - 1], m1().ColInt.testo(i));
    EXPECT_EQ(s.back(), m1().ColInt.testo(kMaxColonne));
}

TEST_F(Riduzione, CountLabelsShowProgressThenTheColumnsKept)
{
    // 3*3*2 = 18 integral columns.
    riempiIntegrale({"1X2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1X", "1X2"}); // 18
    limitiPieni();
    condizione(2, 12); // at most 12 "1": drops the one all-"1" column
    abilita({ckSegniMinMax, ckInt});
    ASSERT_EQ(esegui().stato, EsitoRiduzione::Completa);
    // Row 1 shows progress as " 1 su 18", then the 17 columns it kept; row 3 starts from those 17.
    EXPECT_EQ(vista.conteggi[1].front(), QStringLiteral(" 1 su 18"));
    EXPECT_EQ(vista.conteggi[1].back(), QStringLiteral(" 17"));
    // Row 3 pads its total with an extra blank, as the two testoAvanzamento calls below show for
    // 8.
    EXPECT_EQ(vista.conteggi[3].front(), QStringLiteral(" 1 su  17"));
    EXPECT_EQ(vista.conteggi[3].back(), QStringLiteral(" 17"));
    // 17 × 0,50 € = 8,50 €.
    EXPECT_EQ(vista.costi[1], QStringLiteral("8,50 €"));
    EXPECT_EQ(testoAvanzamento(1, 1, 8), QStringLiteral(" 1 su 8"));
    EXPECT_EQ(testoAvanzamento(3, 1, 8), QStringLiteral(" 1 su  8"));
}

// One case: pairs of condition index and value that override the full ranges, the kinds to enable,
// and a predicate that picks the integral columns that must remain.
struct CasoLimiti {
    const char *nome;
    std::vector<std::pair<int, double>> limiti; // over the full ranges
    std::vector<int> caselle;
    bool (*tiene)(const QString &c);
};

void PrintTo(const CasoLimiti &c, std::ostream *os)
{
    *os << c.nome;
}

class Limiti : public Riduzione, public ::testing::WithParamInterface<CasoLimiti> {};

// Each kind keeps exactly the columns whose measure lies within its bounds,
// in the integral order, and the store holds them.
TEST_P(Limiti, KeepExactlyTheColumnsWithinTheBounds)
{
    const CasoLimiti &c = GetParam();
    riempiTutte();
    limitiPieni();
    for (auto [i, v] : c.limiti)
        condizione(i, v);
    abilita(c.caselle);
    const QStringList attese = integraliCon(c.tiene);
    // A case that kept nothing would stop the run instead, so the expected set must not be empty.
    ASSERT_FALSE(attese.isEmpty());
    const EsitoRiduzione e = esegui();
    ASSERT_EQ(e.stato, EsitoRiduzione::Completa);
    EXPECT_EQ(e.colonne, attese.size());
    EXPECT_EQ(store(), attese);
}

int conta(const QString &c, QChar s)
{
    return int(c.count(s));
}

INSTANTIATE_TEST_SUITE_P(
    Tipi, Limiti,
    ::testing::Values(
        CasoLimiti{"Tredici1", {{1, 13}}, {ckSegniMinMax},
                   [](const QString &c) { return c == QStringLiteral("1111111111111"); }},
        CasoLimiti{"SegniMinMax", {{1, 3}, {2, 6}, {4, 4}, {5, 2}},
                   {ckSegniMinMax},
                   [](const QString &c) {
                       // Condition 1 is the minimum and 2 the maximum of "1", 4 is the maximum of
                       // "X" and 5 the minimum of "2".
                       return conta(c, u'1') >= 3 && conta(c, u'1') <= 6 && conta(c, u'X') <= 4 && conta(c, u'2') >= 2;
                   }},
        CasoLimiti{"Zero2Consecutivi", {{11, 0}, {12, 0}}, {ckSegniCons},
                   [](const QString &c) { return !c.contains(u'2'); }},
        // Bounds are rounded to whole numbers: 1.6 is 2, 3.5 is 4.
        CasoLimiti{"ConsecutiviArrotondati", {{7, 1.6}, {8, 3.5}}, {ckSegniCons},
                   [](const QString &c) {
                       // Conditions 7 and 8 bound SC1 from below and above.
                       return CalcolaMisure(c).SC1 >= 2 && CalcolaMisure(c).SC1 <= 4;
                   }},
        CasoLimiti{"Interruzioni", {{13, 5}, {14, 8}, {16, 3}}, {ckInt},
                   [](const QString &c) {
                       const auto m = CalcolaMisure(c);
                       // Conditions 13 and 14 bound IG, and 16 caps IC.
                       return m.IG >= 5 && m.IG <= 8 && m.IC <= 3;
                   }},
        CasoLimiti{"Simmetrie", {{17, 2}, {18, 4}, {19, 1}, {20, 2}}, {ckSim},
                   [](const QString &c) {
                       const auto m = CalcolaMisure(c);
                       // Conditions 17 and 18 bound SG, and 19 and 20 bound SC.
                       return m.SG >= 2 && m.SG <= 4 && m.SC >= 1 && m.SC <= 2;
                   }},
        CasoLimiti{"Paralleli", {{21, 1}, {22, 3}, {24, 2}}, {ckPar},
                   [](const QString &c) {
                       const auto m = CalcolaMisure(c);
                       // Conditions 21 and 22 bound PG, and 24 caps PC.
                       return m.PG >= 1 && m.PG <= 3 && m.PC <= 2;
                   }},
        CasoLimiti{"ParalleliPasso3", {{46, 3}, {47, 6}, {48, 1}, {49, 3}}, {ckParalleliP3},
                   [](const QString &c) {
                       const auto m = CalcolaMisure(c);
                       // Conditions 46 and 47 bound FG, and 48 and 49 bound FC.
                       return m.FG >= 3 && m.FG <= 6 && m.FC >= 1 && m.FC <= 3;
                   }}),
    [](const ::testing::TestParamInfo<CasoLimiti> &i) { return std::string(i.param.nome); });

// One case: signs, match numbers and flag for sequence row 2, and how many of the 8192 columns it
// removes.
struct CasoSequela {
    const char *nome;
    const char *segni, *numeri, *flag;
    int colonneTolte; // of 2^13
};

void PrintTo(const CasoSequela &c, std::ostream *os)
{
    *os << c.nome;
}

class Sequele : public Riduzione, public ::testing::WithParamInterface<CasoSequela> {};

TEST_P(Sequele, DropOnlyColumnsSpellingTheSequence)
{
    const CasoSequela &c = GetParam();
    // Every match is "1X", so there are 2^13 = 8192 columns.
    riempiIntegrale(std::vector<QString>(13, QStringLiteral("1X"))); // 2^13
    abilita({ckSequele});
    sequela(2, QString::fromLatin1(c.segni), QString::fromLatin1(c.numeri), QString::fromLatin1(c.flag));
    const EsitoRiduzione e = esegui();
    ASSERT_EQ(e.stato, EsitoRiduzione::Completa);
    // "1X" at matches 3 and 10 removes the columns with 1 at 3 and X at 10: 2^11 = 2048. " 1X1 "
    // is trimmed to "1X1" on matches 1, 2 and 13, which removes 2^10 = 1024.
    EXPECT_EQ(e.colonne, 8192 - c.colonneTolte);
    // Only an uppercase "S" makes the row active; sequence row 2 appears as display row 7.
    const bool attiva = QString::fromLatin1(c.flag) == QStringLiteral("S");
    EXPECT_EQ(vista.righe, attiva ? std::vector<int>{7} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    Righe, Sequele,
    ::testing::Values(CasoSequela{"UnoXin3e10", "1X", "3-10", "S", 2048},
                      CasoSequela{"Spaziata", " 1X1 ", "1-2-13-9-8", "S", 1024}, // extra numbers ignored
                      CasoSequela{"FlagMinuscolo", "1X", "3-10", "s", 0},
                      CasoSequela{"FlagN", "1X", "3-10", "N", 0},
                      CasoSequela{"PartitaOltre13", "1X", "3-14", "S", 0},
                      CasoSequela{"PartitaZero", "1X", "0-10", "S", 0},
                      CasoSequela{"NumeroMancante", "1X2", "3-10", "S", 0},
                      CasoSequela{"NumeriVuoti", "1X", "", "S", 0},
                      CasoSequela{"SenzaSegni", "", "3-10", "S", 0},
                      CasoSequela{"SegnoMinuscolo", "1x", "3-10", "S", 0}),
    [](const ::testing::TestParamInfo<CasoSequela> &i) { return std::string(i.param.nome); });

TEST_F(Riduzione, SequenceExampleAndTrimmedSignsStoredBack)
{
    // 3*2 = 6 integral columns.
    riempiIntegrale({"1", "X", "1X2", "1", "X", "2", "2", "2", "1", "X2", "X", "1", "1"}); // 6 columns
    abilita({ckSequele});
    sequela(1, QStringLiteral(" 1X "), QStringLiteral("3-10"), QStringLiteral("S"));
    sequela(3, QStringLiteral("12"), QStringLiteral("9-99"), QStringLiteral("S")); // drops none
    ASSERT_EQ(esegui().stato, EsitoRiduzione::Completa);
    // c[2] and c[9] are matches 3 and 10, counted from zero.
    EXPECT_EQ(store(), integraliCon([](const QString &c) { return !(c[2] == u'1' && c[9] == u'X'); }));
    EXPECT_FALSE(store().contains(QStringLiteral("1X1XX2221XX11")));
    // The trimmed signs of sequence 1 are stored back in condition 25.
    EXPECT_EQ(m1().Condizioni[25].testo(), QStringLiteral("1X"));
    EXPECT_EQ(vista.righe, (std::vector<int>{6, 8}));
    EXPECT_EQ(leggiSequela(QStringLiteral("1X"), QStringLiteral("3-10")).partite, (std::vector<int>{3, 10}));
    // The last number is read from at most two characters.
    EXPECT_EQ(leggiSequela(QStringLiteral("1X"), QStringLiteral("3-105")).partite, (std::vector<int>{3, 10}));
}

TEST_F(Riduzione, AStepKeepingNothingStopsTheRunWithOneMessageAndAnEmptyStore)
{
    riempiTutte();
    limitiPieni();
    condizione(1, 11); // at least 11 "1": 1 + 26 + 26*4/ ... a few hundred columns
    condizione(13, 12); // then 12 interruptions: impossible with 11 "1"
    abilita({ckSegniMinMax, ckInt, ckSim, ckSequele, ckParalleliP3});
    sequela(1, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("S"));
    scriviStore({QStringLiteral("1111111111111")});
    d.risposta(Risposta::OK);
    const EsitoRiduzione e = esegui();
    EXPECT_EQ(e.stato, EsitoRiduzione::Fermata);
    // The run stops at row 3, the interruptions, after row 1 kept a few hundred columns.
    EXPECT_EQ(e.rigaFermata, 3);
    avvisoVuoto();
    EXPECT_EQ(vista.righe, (std::vector<int>{1, 3}));
    EXPECT_EQ(vista.tenute, std::vector<int>{1}); // "&Elabora" and "&Annulla" hidden since row 1
    EXPECT_EQ(vista.conteggi[3].back(), QStringLiteral(" 0"));
    // A row that kept nothing shows no cost.
    EXPECT_TRUE(vista.costi[3].isEmpty());
    EXPECT_TRUE(store().isEmpty());
    EXPECT_EQ(m1().NumColRid(), 0);
}

TEST_F(Riduzione, EmptyIntegralSystemIsAStoppedRun)
{
    m1().ColInt.svuota(); // 13 fixed signs
    scriviStore({QStringLiteral("1111111111111")});
    // With no kind enabled the stop is reported at row 0, before any row; with ckSegniMinMax it is
    // at row 1.
    for (bool conSegni : {false, true}) {
        d.azzera();
        abilita(conSegni ? std::vector<int>{ckSegniMinMax} : std::vector<int>{});
        d.risposta(Risposta::OK);
        const EsitoRiduzione e = esegui();
        EXPECT_EQ(e.stato, EsitoRiduzione::Fermata);
        EXPECT_EQ(e.rigaFermata, conSegni ? 1 : 0);
        avvisoVuoto();
        EXPECT_TRUE(store().isEmpty());
    }
    // Nor can an empty store be committed.
    d.azzera();
    d.risposta(Risposta::OK);
    EXPECT_FALSE(conferma());
    avvisoVuoto();
    EXPECT_EQ(m1().Modificato, 0);
    // Accorpa stays disabled, since no reduced system was committed.
    EXPECT_FALSE(test::ui().comandi[Voce::mnuAccorpa].abilitata);
}

TEST_F(Riduzione, CommitReplacesAMergeAndTakesTheBoxesAsAbilitazioni)
{
    // 3*3 = 9 integral columns, all with X at match 13.
    riempiIntegrale({"1X2", "1X2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "X"}); // 9
    // A merged reduced system of one column is in place, with the Accorpa command in its undo
    // state.
    m1().ColRid.aggiungi("2222222222222");
    m1().NumColAccorpate = 1;
    test::ui().comandi.applica(Evento::Accorpa);
    test::ui().comandi[Voce::mnuAccorpa].testo = QStringLiteral("Dis&accorpa");
    limitiPieni();
    condizione(3, 1); // at least one "X"
    abilita({ckSegniMinMax, ckSequele});
    ASSERT_EQ(esegui().stato, EsitoRiduzione::Completa);
    ASSERT_TRUE(conferma());
    EXPECT_EQ(m1().NumColRid(), 9);
    // The first column kept has twelve "1" followed by X.
    EXPECT_EQ(m1().ColRid.testo(1), QStringLiteral("1111111111111").left(12) + QLatin1Char('X'));
    // The commit undoes the merge: the count, the command text, the toolbar buttons and status
    // field 8.
    EXPECT_EQ(m1().NumColAccorpate, 0);
    EXPECT_EQ(test::ui().comandi[Voce::mnuAccorpa].testo, QStringLiteral("&Accorpa Colonne"));
    EXPECT_TRUE(test::ui().comandi[Voce::tmAccorpa].visibile);
    EXPECT_FALSE(test::ui().comandi[Voce::tmDisaccorpa].visibile);
    EXPECT_TRUE(test::ui().barraStatoRid[8].isEmpty());
    // "1000010": kinds 1 and 6, ckSegniMinMax and ckSequele.
    EXPECT_EQ(m1().Abilitazioni.testo(), QStringLiteral("1000010"));
}

TEST_F(Riduzione, ADamagedStoreIsNotCommitted)
{
    riempiIntegrale({"1X2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    // The second stored column has only 12 signs.
    scriviStore({QStringLiteral("1111111111111"), QStringLiteral("111111111111")});
    d.risposta(Risposta::OK);
    // The damaged store is refused with a critical message, and the system stays unchanged.
    EXPECT_FALSE(conferma());
    EXPECT_EQ(d.ultima().icona, Icona::Critica);
    EXPECT_EQ(m1().NumColRid(), 0);
    EXPECT_EQ(m1().ColRid.numero(), 0);
    EXPECT_EQ(m1().Modificato, 0);
}

TEST_F(Riduzione, AMissingStoreIsReportedAndOffersNothing)
{
    riempiIntegrale({"1X2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    // The store is removed before the run: the run fails, the message names Ridotto.mdb, and the
    // file is not recreated.
    ASSERT_TRUE(QFile::remove(percorsoRidotto()));
    abilita({});
    d.risposta(Risposta::OK);
    EXPECT_EQ(esegui().stato, EsitoRiduzione::Fallita);
    EXPECT_EQ(d.ultima().icona, Icona::Critica);
    EXPECT_TRUE(d.ultima().testo.contains(QStringLiteral("Ridotto.mdb")));
    EXPECT_FALSE(QFile::exists(percorsoRidotto())); // never created
}

} // namespace
} // namespace mb13::test
