// The commands, the merge toggle and the status bars as a system moves from
// stage to stage, and what each later event undoes.
#include "accorpa.h"
#include "ambiente.h"
#include "comandisistema.h"
#include "filesistema.h"

namespace mb13::test {
namespace {

class Stadi : public AmbienteFlusso {
protected:
    // From a named system to a merged one, checking the commands at each stage.
    void finoAdAccorpato()
    {
        verificaStadio(Vuoto, false, "reset");
        m1().NomeSistema = QStringLiteral("Flusso");
        AnnullaIncontri();
        verificaStadio(Nominato, false, "named");
        sistemaConPartite();
        verificaStadio(Partite, false, "matches");
        ConfermaPronostico(pronosticoMisto(), progresso);
        verificaStadio(Pronostico, false, "forecast");
        condizioniDagliEditor();
        verificaStadio(Condizioni, true, "conditions");
        ASSERT_TRUE(riduci());
        verificaStadio(Ridotto, true, "reduced");
        verificaNonAccorpato("reduced");
        ASSERT_EQ(Accorpa(progresso).stato, EsitoAccorpa::Accorpato);
        verificaStadio(Ridotto, true, "merged");
        ASSERT_GT(m1().NumColAccorpate, 0);
        EXPECT_EQ(m1().ui.comandi[Voce::mnuAccorpa].testo, QStringLiteral("Dis&accorpa"));
        EXPECT_FALSE(m1().ui.comandi[Voce::tmAccorpa].visibile);
        EXPECT_TRUE(m1().ui.comandi[Voce::tmDisaccorpa].visibile);
        EXPECT_FALSE(m1().ui.barraStatoRid[8].isEmpty());
    }
};

TEST_F(Stadi, NewReductionDropsTheMerge)
{
    finoAdAccorpato();
    const std::int32_t prima = m1().NumColRid();
    // A looser run: without the sequences more columns are kept.
    m1().ui.caselleAbilita[ckSequele] = false;
    const QStringList attese = ridotteAttese();
    ASSERT_TRUE(riduci());
    EXPECT_GT(m1().NumColRid(), prima);
    EXPECT_EQ(testi(m1().ColRid, m1().NumColRid()), attese);
    EXPECT_EQ(m1().Abilitazioni.testo(), QStringLiteral("1111001"));
    verificaNonAccorpato("new reduction");
    verificaStadio(Ridotto, true, "new reduction");
    EXPECT_TRUE(m1().ui.barraStatoRidVisibile);
    EXPECT_EQ(m1().NumSchedine, std::floor(m1().NumColRid() / 4.0 + 0.9));
}

TEST_F(Stadi, ChangedForecastDropsReducedAndMergedColumns)
{
    finoAdAccorpato();
    const QString abilitazioni = m1().Abilitazioni.testo();
    CasellePronostico c = pronosticoMisto();
    c[1] = QStringLiteral("X1"); // the same signs in another order is a change
    ASSERT_TRUE(pronosticoCambiato(c));
    m1().Modificato = 0;
    ConfermaPronostico(c, progresso);
    EXPECT_EQ(m1().NumColRid(), 0);
    EXPECT_EQ(m1().ColRid.numero(), 0);
    EXPECT_EQ(testi(m1().ColInt, m1().NumColInt()), colonneAttese(c));
    verificaNonAccorpato("changed forecast");
    EXPECT_FALSE(m1().ui.barraStatoRidVisibile);
    // "&Elabora Ridotto" keeps the state it had.
    verificaStadio(Pronostico, true, "changed forecast");
    EXPECT_EQ(m1().Abilitazioni.testo(), abilitazioni);
    EXPECT_EQ(m1().ui.didascalia, QStringLiteral("MIRALBENTO 13 - Flusso *"));

    // Saved and opened in this state: integral columns only, "&Elabora" at once.
    ASSERT_TRUE(ComandoSalva(dialoghi));
    AzzeraPronostico();
    ASSERT_TRUE(mostra(dialoghi, apriSistema(QDir(m1().Opzioni[1]).filePath(QStringLiteral("Flusso.pro")))));
    EXPECT_EQ(m1().NumColRid(), 0);
    EXPECT_EQ(testi(m1().ColInt, m1().NumColInt()), colonneAttese(c));
    verificaStadio(Condizioni, true, "open of an integral system");
    EXPECT_FALSE(m1().ui.barraStatoRidVisibile);
}

TEST_F(Stadi, UnmergeAndResetUndoTheMerge)
{
    finoAdAccorpato();
    const int modificato = m1().Modificato;
    dialoghi.risposta(Risposta::OK);
    ComandoDisaccorpa(dialoghi);
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Colonne disaccorpate"));
    verificaNonAccorpato("unmerge");
    verificaStadio(Ridotto, true, "unmerge");
    EXPECT_EQ(m1().Modificato, modificato);

    ASSERT_EQ(Accorpa(progresso).stato, EsitoAccorpa::Accorpato);
    AzzeraPronostico();
    verificaNonAccorpato("reset");
    verificaStadio(Vuoto, false, "reset");
    EXPECT_FALSE(m1().ui.barraStatoRidVisibile);
    EXPECT_EQ(m1().NumColRid(), 0);
    EXPECT_EQ(m1().NumColInt(), 0);
}

// A run that is not committed leaves the system, its commands and its status
// bars exactly as they were.
TEST_F(Stadi, UncommittedRunChangesNothing)
{
    sistemaConPartite();
    ConfermaPronostico(pronosticoMisto(), progresso);
    condizioniDagliEditor();
    m1().Modificato = 0;
    aggiornaDidascalia();
    const StatoComandi comandi = m1().ui.comandi;
    const auto barra = m1().ui.barraStato;
    ProgressoNullo p;
    VistaRiduzioneNulla v;
    ASSERT_EQ(EseguiRiduzione(p, v).stato, EsitoRiduzione::Completa);
    EXPECT_EQ(m1().NumColRid(), 0);
    EXPECT_EQ(m1().Abilitazioni.testo(), QStringLiteral("1000000"));
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_EQ(m1().ui.barraStato, barra);
    for (int i = 0; i < kNumeroVoci; ++i)
        EXPECT_EQ(m1().ui.comandi[Voce(i)].abilitata, comandi[Voce(i)].abilitata) << definizione(Voce(i)).nome;
}

} // namespace
} // namespace mb13::test
