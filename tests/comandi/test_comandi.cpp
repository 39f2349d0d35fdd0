#include "barrastato.h"
#include "codici.h"
#include "comandisistema.h"
#include "dialoghi_scriptati.h"
#include "interfaccia_prova.h"
#include "modulo1.h"
#include "qt_gtest.h"
#include "stadi_comandi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace mb13;
using mb13::test::DialoghiScriptati;

namespace {

using Insieme = std::set<Voce>;

// What the user can use, menu items through their parents, buttons by their own state.
Insieme usabili()
{
    Insieme s;
    const auto &c = test::ui().comandi;
    for (const auto &d : tabellaVoci()) {
        if (d.tipo == TipoVoce::Sottomenu)
            continue;
        const bool si = d.tipo == TipoVoce::Pulsante ? c[d.id].abilitata : c.utilizzabile(d.id);
        if (si)
            s.insert(d.id);
    }
    return s;
}

std::vector<std::string> nomi(const Insieme &s)
{
    std::vector<std::string> v;
    for (Voce x : s)
        v.push_back(definizione(x).nome);
    return v;
}

// The commands usable in stage `s` as the user sees them: without the menus.
Insieme attesiNelloStadio(Stadio s)
{
    Insieme u;
    for (Voce v : test::usabiliNelloStadio(s)) {
        if (definizione(v).tipo != TipoVoce::Sottomenu)
            u.insert(v);
    }
    return u;
}

class Comandi : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::reimposta();
        ASSERT_TRUE(dir.isValid());
        m1().Opzioni[1] = dir.path();
        m1().Opzioni[2] = QStringLiteral("0.5");
        m1().Opzioni[3] = QStringLiteral("2");
        m1().oggi = [] { return QDate(2026, 12, 12); };
        AzzeraPronostico();
    }
    void toccaFile(const QString &nome) { QFile(QDir(dir.path()).filePath(nome)).open(QIODevice::WriteOnly); }
    void attesi(Stadio s) { EXPECT_EQ(nomi(usabili()), nomi(attesiNelloStadio(s))); }

    QTemporaryDir dir;
    DialoghiScriptati d;
    int incontriAperti = 0;
    std::function<void()> apriIncontri = [this] { ++incontriAperti; };
};

TEST_F(Comandi, StageWalkFollowsTheStageTable)
{
    attesi(StadioVuoto);
    d.testo(QStringLiteral("Prova"));
    ComandoNuovo(d, apriIncontri);
    EXPECT_EQ(incontriAperti, 1);
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Prova"));
    attesi(StadioVuoto); // the matches editor is still open

    test::ui().comandi.applica(Evento::IncontriOK);
    attesi(StadioPartite);

    m1().ColInt.ridimensiona(81);
    test::ui().comandi.applica(Evento::PronosticoCambiato);
    AggiornaBarraStato();
    attesi(StadioPronostico);

    test::ui().comandi.applica(Evento::CondizioneOK);
    attesi(StadioCondizioni);

    m1().ColRid.ridimensiona(9);
    test::ui().comandi.applica(Evento::RiduzioneConferma);
    AggiornaBarraStato();
    attesi(StadioRidotto);
    EXPECT_TRUE(test::ui().barraStatoRidVisibile);

    m1().NumColAccorpate = 5;
    test::ui().comandi.applica(Evento::Accorpa);
    AggiornaBarraStatoRid();
    attesi(StadioRidotto);
    EXPECT_EQ(test::ui().comandi[Voce::mnuAccorpa].testo, QStringLiteral("Dis&accorpa"));
    EXPECT_FALSE(test::ui().comandi[Voce::tmAccorpa].visibile);
    EXPECT_TRUE(test::ui().comandi[Voce::tmDisaccorpa].visibile);

    d.risposta(Risposta::OK);
    ComandoDisaccorpa(d);
    attesi(StadioRidotto);
    EXPECT_EQ(d.ultima().testo, QStringLiteral("Colonne disaccorpate"));
    EXPECT_EQ(d.ultima().icona, Icona::Informazione);
    EXPECT_EQ(test::ui().comandi[Voce::mnuAccorpa].testo, QStringLiteral("&Accorpa Colonne"));
    EXPECT_TRUE(test::ui().comandi[Voce::tmAccorpa].visibile);
    EXPECT_EQ(m1().Modificato, 0); // unmerging does not mark the system

    // A changed forecast drops the reduced columns but keeps "&Elabora Ridotto".
    m1().ColRid.ridimensiona(0);
    test::ui().comandi.applica(Evento::PronosticoCambiato);
    AggiornaBarraStato();
    attesi(StadioCondizioni);
    EXPECT_FALSE(test::ui().barraStatoRidVisibile);

    AzzeraPronostico();
    attesi(StadioVuoto);
}

TEST_F(Comandi, ChangedForecastWhileMergedRestoresTheMergeCaption)
{
    test::ui().comandi.applica(Evento::Accorpa);
    test::ui().comandi.applica(Evento::PronosticoCambiato);
    EXPECT_EQ(test::ui().comandi[Voce::mnuAccorpa].testo, QStringLiteral("&Accorpa Colonne"));
}

TEST_F(Comandi, OpenEnablesWhatTheFilesHold)
{
    test::ui().comandi.applicaApertura({true, false, false});
    attesi(StadioNominato);
    AzzeraPronostico();
    test::ui().comandi.applicaApertura({false, false, false});
    attesi(StadioPartite); // mnuIncontri keeps its own state and its parent decides
    AzzeraPronostico();
    m1().ColInt.ridimensiona(81);
    m1().ColRid.ridimensiona(9);
    test::ui().comandi.applicaApertura({false, true, true});
    AggiornaBarraStato();
    attesi(StadioRidotto);
}

// Each row's stage column against the stage table: a command moved to
// another stage, or given a state of its own, is named here.
TEST(StadioDelleVoci, EveryRowIsUsableFromTheStageTheTableGivesIt)
{
    std::set<Voce> dalMenu;
    for (const DefinizioneVoce &d : tabellaVoci()) {
        const std::set<Voce> figli = test::vociDelMenu(d.id);
        dalMenu.insert(figli.begin(), figli.end());
    }
    for (const DefinizioneVoce &d : tabellaVoci()) {
        SCOPED_TRACE(d.nome);
        std::vector<Stadio> stadi;
        for (int s = StadioVuoto; s <= StadioAccorpato; ++s) {
            if (test::vociDelloStadio(Stadio(s)).count(d.id))
                stadi.push_back(Stadio(s));
        }
        if (dalMenu.count(d.id)) {
            EXPECT_TRUE(stadi.empty());
            EXPECT_FALSE(d.stadio.has_value());
            continue;
        }
        ASSERT_EQ(stadi.size(), 1u);
        EXPECT_EQ(d.stadio, std::optional<Stadio>(stadi.front()));
    }
}

// What each stage event turns on and off, by stage: from everything off it
// enables exactly the commands of its stages, from everything on it disables
// exactly theirs.
struct CasoEvento {
    Evento evento;
    std::vector<Stadio> abilita;
    std::vector<Stadio> disabilita;
};

class EventoStadio : public ::testing::TestWithParam<CasoEvento> {};

TEST_P(EventoStadio, TurnsTheCommandsOfItsStages)
{
    const CasoEvento c = GetParam();
    auto delleFasi = [](const std::vector<Stadio> &stadi) {
        std::set<Voce> v;
        for (Stadio s : stadi)
            v.insert(test::vociDelloStadio(s).begin(), test::vociDelloStadio(s).end());
        return v;
    };
    auto conStato = [](const StatoComandi &stato, bool abilitata) {
        std::set<Voce> v;
        for (const DefinizioneVoce &d : tabellaVoci()) {
            if (stato[d.id].abilitata == abilitata)
                v.insert(d.id);
        }
        return v;
    };
    StatoComandi spenti;
    for (const DefinizioneVoce &d : tabellaVoci())
        spenti[d.id].abilitata = false;
    spenti.applica(c.evento);
    EXPECT_EQ(conStato(spenti, true), delleFasi(c.abilita));

    StatoComandi accesi;
    accesi.applica(c.evento);
    EXPECT_EQ(conStato(accesi, false), delleFasi(c.disabilita));
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, EventoStadio,
    ::testing::Values(CasoEvento{Evento::Azzera,
                                 {},
                                 {StadioNominato, StadioPartite, StadioPronostico, StadioCondizioni, StadioRidotto}},
                      CasoEvento{Evento::IncontriAnnulla, {StadioNominato}, {}},
                      CasoEvento{Evento::IncontriOK, {StadioNominato, StadioPartite}, {}},
                      CasoEvento{Evento::PronosticoCambiato, {StadioPronostico}, {StadioRidotto}},
                      CasoEvento{Evento::CondizioneOK, {StadioCondizioni}, {}},
                      CasoEvento{Evento::RiduzioneConferma, {StadioRidotto}, {}}, CasoEvento{Evento::Accorpa, {}, {}},
                      CasoEvento{Evento::Disaccorpa, {}, {}}));

TEST(StadioDelleVoci, AFailureNamesTheCommandAndTheStage)
{
    EXPECT_EQ(::testing::PrintToString(Voce::mnuSalvaCome), "mnuSalvaCome");
    EXPECT_EQ(::testing::PrintToString(std::set<Voce>{Voce::tmAbout, Voce::mnuNuovo}), "{ mnuNuovo, tmAbout }");
    EXPECT_EQ(::testing::PrintToString(std::optional<Stadio>(StadioPartite)), "(StadioPartite)");
}

TEST_F(Comandi, NewRefusesBadNamesAndAsksAgain)
{
    for (const char *cattivo : {"..", "a/b", "a\\b", "x:y", "a*", "a?", "a\"b", "<a>", "a|b", "a\tb"})
        d.testo(QString::fromLatin1(cattivo)).risposta(Risposta::OK);
    d.testo(QStringLiteral("  Buono  "));
    ComandoNuovo(d, apriIncontri);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Buono"));
    EXPECT_EQ(d.testiMessaggi().size(), 10);
    EXPECT_EQ(incontriAperti, 1);
}

TEST_F(Comandi, NewWithBlanksOrCancelDoesNothing)
{
    for (std::optional<QString> r : {std::optional<QString>(QStringLiteral("   ")), std::optional<QString>()}) {
        d.testo(r);
        ComandoNuovo(d, apriIncontri);
        EXPECT_TRUE(m1().NomeSistema.isEmpty());
        EXPECT_EQ(incontriAperti, 0);
    }
}

TEST_F(Comandi, NewOnAnExistingFileAnsweredNoAsksAgain)
{
    toccaFile(QStringLiteral("Vecchio.pro"));
    d.testo(QStringLiteral("Vecchio")).risposta(Risposta::No).testo(QStringLiteral("Nuovo"));
    ComandoNuovo(d, apriIncontri);
    const auto &q = d.chiamate()[1];
    EXPECT_EQ(q.testo, QStringLiteral("Il File Vecchio.pro esiste ! Sovrascriverlo ?"));
    EXPECT_EQ(q.icona, Icona::Esclamazione);
    EXPECT_EQ(q.pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(q.predefinito, Risposta::No);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Nuovo"));
    EXPECT_EQ(incontriAperti, 1);
}

TEST_F(Comandi, NewOnAnExistingFileAnsweredNoThenEmptyChangesNothing)
{
    m1().NomeSistema = QStringLiteral("Corrente");
    toccaFile(QStringLiteral("Vecchio.pro"));
    d.testo(QStringLiteral("Vecchio")).risposta(Risposta::No).testo(QString());
    ComandoNuovo(d, apriIncontri);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Corrente"));
    EXPECT_EQ(incontriAperti, 0);
}

// No file of that name: the only question is whether to save the system
// being left, and its answer No leaves no file behind.
TEST_F(Comandi, NewUnderTheCurrentUnsavedNameAsksOnlyToSave)
{
    m1().NomeSistema = QStringLiteral("Mio");
    segnaModificato();
    d.testo(QStringLiteral("Mio")).risposta(Risposta::No);
    ComandoNuovo(d, apriIncontri);
    ASSERT_EQ(d.chiamate().size(), 2u);
    EXPECT_EQ(d.chiamate()[1].testo, QStringLiteral("Vuoi salvare il Pronostico corrente ?"));
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Mio"));
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_EQ(incontriAperti, 1);
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("Mio.pro"))));
}

TEST_F(Comandi, NewOffersToSaveTheModifiedSystem)
{
    m1().NomeSistema = QStringLiteral("Mio");
    segnaModificato();
    d.testo(QStringLiteral("Altro")).risposta(Risposta::Annulla);
    ComandoNuovo(d, apriIncontri);
    EXPECT_EQ(d.ultima().testo, QStringLiteral("Vuoi salvare il Pronostico corrente ?"));
    EXPECT_EQ(d.ultima().titolo, QStringLiteral("Mio"));
    EXPECT_EQ(d.ultima().pulsanti, Pulsanti::SiNoAnnulla);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Mio"));

    d.testo(QStringLiteral("Altro")).risposta(Risposta::No);
    ComandoNuovo(d, apriIncontri);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Altro"));
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("Mio.pro"))));
}

TEST_F(Comandi, NewStopsWhenTheSaveFails)
{
    m1().Opzioni[1] = QDir(dir.path()).filePath(QStringLiteral("non/esiste"));
    m1().NomeSistema = QStringLiteral("Mio");
    segnaModificato();
    d.testo(QStringLiteral("Altro")).risposta(Risposta::Si).risposta(Risposta::OK);
    ComandoNuovo(d, apriIncontri);
    EXPECT_EQ(d.ultima().icona, Icona::Critica);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Mio"));
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Mio *"));
    EXPECT_EQ(incontriAperti, 0);
}

TEST_F(Comandi, OpenStopsWhenTheSaveFails)
{
    m1().Opzioni[1] = QDir(dir.path()).filePath(QStringLiteral("non/esiste"));
    m1().NomeSistema = QStringLiteral("Mio");
    segnaModificato();
    int proprieta = 0;
    d.risposta(Risposta::Si).risposta(Risposta::OK); // no open dialog may follow
    EXPECT_FALSE(ComandoApri(d, [&proprieta] { ++proprieta; }));
    EXPECT_EQ(d.ultima().icona, Icona::Critica);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Mio"));
    EXPECT_EQ(m1().Modificato, 1);
    EXPECT_EQ(proprieta, 0);
}

TEST_F(Comandi, NewSavesFirstWhenAsked)
{
    m1().NomeSistema = QStringLiteral("Mio");
    segnaModificato();
    d.testo(QStringLiteral("Altro")).risposta(Risposta::Si);
    ComandoNuovo(d, apriIncontri);
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("Mio.pro"))));
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Altro"));
}

struct CasoQuote {
    std::optional<QString> risposta;
    int quote;          // shares afterwards (the current value is 2)
    const char *messaggio; // nullptr: no message
    Icona icona;
};

class Quote : public Comandi, public ::testing::WithParamInterface<CasoQuote> {};

TEST_P(Quote, AnswerTable)
{
    const auto c = GetParam();
    m1().NomeSistema = QStringLiteral("Mio");
    m1().Quote = 2;
    d.testo(c.risposta);
    if (c.messaggio)
        d.risposta(Risposta::OK);
    ComandoQuote(d);
    const auto &in = d.chiamate().front();
    EXPECT_EQ(in.testo, QStringLiteral("Quote (1...999)"));
    EXPECT_EQ(in.titolo, QStringLiteral("Mio - Quote"));
    EXPECT_EQ(in.predefinitoTesto, QStringLiteral("2"));
    EXPECT_EQ(in.posizione, QPoint(1500, 1500));
    EXPECT_EQ(m1().Quote, c.quote);
    const bool cambiato = c.quote != 2;
    EXPECT_EQ(m1().Modificato, cambiato ? 1 : 0);
    EXPECT_EQ(test::ui().comandi[Voce::mnuQuote].testo, QStringLiteral("&Quote (%1)").arg(c.quote));
    if (c.messaggio) {
        EXPECT_EQ(d.ultima().testo, QString::fromLatin1(c.messaggio));
        EXPECT_EQ(d.ultima().icona, c.icona);
    } else {
        EXPECT_EQ(d.chiamate().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Risposte, Quote,
    ::testing::Values(CasoQuote{QString(), 2, nullptr, Icona::Nessuna},
                      CasoQuote{std::nullopt, 2, nullptr, Icona::Nessuna},
                      CasoQuote{QStringLiteral("abc"), 2, nullptr, Icona::Nessuna},
                      CasoQuote{QStringLiteral("0"), 2, nullptr, Icona::Nessuna},
                      CasoQuote{QStringLiteral("0.9"), 2, nullptr, Icona::Nessuna},
                      CasoQuote{QStringLiteral("-3"), 2, "Valore delle Quote non ammesso !", Icona::Esclamazione},
                      CasoQuote{QStringLiteral("12.7"), 12, nullptr, Icona::Nessuna},
                      CasoQuote{QStringLiteral("2"), 2, nullptr, Icona::Nessuna},
                      CasoQuote{QStringLiteral("255"), 255, nullptr, Icona::Nessuna},
                      CasoQuote{QStringLiteral("256"), 2, "Errore nel valore delle Quote ! (6)", Icona::Critica},
                      CasoQuote{QStringLiteral("1000"), 2, "Valore delle Quote non ammesso !", Icona::Esclamazione}));

TEST_F(Comandi, SharesChangeRefreshesTheReducedBar)
{
    m1().NomeSistema = QStringLiteral("Mio");
    m1().ColInt.ridimensiona(81);
    m1().ColRid.ridimensiona(10);
    AggiornaBarraStato();
    d.testo(QStringLiteral("4"));
    ComandoQuote(d);
    EXPECT_EQ(test::ui().barraStatoRid[6], QStringLiteral("Quote: 4"));
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Mio *"));
}

TEST_F(Comandi, PrintCommandsPickTheirRoutine)
{
    struct Caso {
        Voce v;
        bool accorpato;
        bool accorpate;
        const char *codice;       // the code handed to the print
        const char *codiceStampa; // what CodiceStampa holds afterwards
    };
    for (const Caso &c : {Caso{Voce::mnuStampaPro, false, false, "StPr", "StPr"},
                          Caso{Voce::tmStampaPro, true, false, "StPr", "StPr"},
                          Caso{Voce::mnuIntegrale, true, false, "SPCI", "SPCI"},
                          Caso{Voce::mnuRidotto, false, false, "SPCR", "SPCR"},
                          Caso{Voce::mnuRidotto, true, true, "SPCR", "----"},
                          Caso{Voce::tmStCompl, false, false, "SPCR", "SPCR"},
                          Caso{Voce::tmStCompl, true, true, "SPCR", "----"},
                          Caso{Voce::tmRidotto, false, false, "VCCR", "----"},
                          Caso{Voce::tmRidotto, true, true, "VCCR", "----"}}) {
        m1().NumColAccorpate = c.accorpato ? 3 : 0;
        m1().CodiceStampa = QStringLiteral("----");
        const auto r = richiestaStampa(c.v);
        ASSERT_TRUE(r) << definizione(c.v).nome;
        EXPECT_EQ(r->accorpate, c.accorpate) << definizione(c.v).nome;
        EXPECT_STREQ(testoTipoStampa(r->codice), c.codice) << definizione(c.v).nome;
        EXPECT_EQ(m1().CodiceStampa.testo(), QString::fromLatin1(c.codiceStampa)) << definizione(c.v).nome;
    }
}

// A print command reads its row's code once: a row whose code named no print
// would print nothing at all.
TEST_F(Comandi, EveryPrintRowNamesAPrint)
{
    for (const DefinizioneVoce &d : tabellaVoci()) {
        if (*d.codiceStampa)
            EXPECT_TRUE(richiestaStampa(d.id)) << d.nome;
    }
    EXPECT_FALSE(richiestaStampa(Voce::mnuSalva));
}

TEST_F(Comandi, WindowsGetTheirModeCodeFirst)
{
    const auto *a = aperturaPer(Voce::mnuParP3);
    ASSERT_NE(a, nullptr);
    memorizzaCodice(*a);
    EXPECT_EQ(m1().ModoFinestra.testo(), QStringLiteral("PAR3"));
    EXPECT_EQ(QString::fromLatin1(a->finestra), QStringLiteral("frmCONDSP"));
    memorizzaCodice(*aperturaPer(Voce::mnuConColRid));
    EXPECT_EQ(m1().TipoOperazione.testo(), QStringLiteral("CRid"));
    EXPECT_EQ(aperturaPer(Voce::mnuSquadre)->piuTopTwips, 550);
    EXPECT_EQ(aperturaPer(Voce::mnuPronostico)->modo, ModoApertura::Figlia);
    // A button opens the window of its command; a command with no window opens none.
    EXPECT_EQ(aperturaPer(Voce::tmSegni), aperturaPer(Voce::mnuSegni));
    EXPECT_EQ(aperturaPer(Voce::mnuQuote), nullptr);
    // The statistics are centred as wide as a search makes them.
    const auto *statistiche = aperturaPer(Voce::tmStatistiche);
    ASSERT_NE(statistiche, nullptr);
    EXPECT_EQ(QString::fromLatin1(statistiche->finestra), QStringLiteral("frmSTATISTICHE"));
    EXPECT_EQ(statistiche->modo, ModoApertura::Principale);
    EXPECT_EQ(statistiche->piuLarghezzaTwips, 2850);
}

// Each print code and column mode is read back from its own text, and only
// from it: a code differing in letter case is no code.
TEST(CodiciStampa, EachTextNamesItsCodeAndNoOther)
{
    for (const TipoStampa t : {TipoStampa::ProspettoIntegrale, TipoStampa::ProspettoRidotto, TipoStampa::SoloProspetto,
                               TipoStampa::ColonneIntegrale, TipoStampa::ColonneRidotto})
        EXPECT_EQ(tipoStampa(QString::fromLatin1(testoTipoStampa(t))), t) << testoTipoStampa(t);
    for (const ModoColonne m : {ModoColonne::Integrale, ModoColonne::Ridotto})
        EXPECT_EQ(modoColonne(QString::fromLatin1(testoModo(m))), m) << testoModo(m);
    for (const char *altro : {"", "spci", "STPR", "CINT", "SPC", "SPCIX", "TEMP"}) {
        EXPECT_FALSE(tipoStampa(QString::fromLatin1(altro))) << altro;
        EXPECT_FALSE(modoColonne(QString::fromLatin1(altro))) << altro;
    }
    // What each prints: the merged print and the stored code depend on it.
    EXPECT_TRUE(colonneRidotte(TipoStampa::ColonneRidotto) && !stampaProspetto(TipoStampa::ColonneRidotto));
    EXPECT_TRUE(stampaProspetto(TipoStampa::SoloProspetto) && !stampaColonne(TipoStampa::SoloProspetto));
}

} // namespace
