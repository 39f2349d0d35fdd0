/*
 * Checks which commands the user can reach at each stage of work on a system, and what the New,
 * Open, shares, print and window commands do. usabili() reads the enable state of every command in
 * tabellaVoci(). Each test builds its expected set by joining the per-stage sets with unione(),
 * then compares the two as name lists. The Comandi fixture resets the shared state and points
 * option 1 at a fresh temporary directory, so saves and file checks stay in that directory. The
 * tests queue dialog answers with DialoghiScriptati before running a command, and read the
 * recorded dialogs afterwards.
 */
#include "barrastato.h"
#include "codici.h"
#include "comandisistema.h"
#include "dialoghi_scriptati.h"
#include "modulo1.h"
#include "qt_gtest.h"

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
    const auto &c = m1().ui.comandi;
    for (const auto &d : tabellaVoci()) {
        // Submenus are skipped, so their own state never appears in the set. Their effect reaches
        // the items under them through utilizzabile().
        if (d.tipo == TipoVoce::Sottomenu)
            continue;
        // Visibility is not consulted. A hidden button that is still enabled counts as usable.
        const bool si = d.tipo == TipoVoce::Pulsante ? c[d.id].abilitata : c.utilizzabile(d.id);
        if (si)
            s.insert(d.id);
    }
    // std::set keeps the commands ordered by Voce, so two equal sets always give the same name
    // list.
    return s;
}

// Converts a set to command names in Voce order, so a failing EXPECT_EQ prints readable names
// instead of enum values.
std::vector<std::string> nomi(const Insieme &s)
{
    std::vector<std::string> v;
    for (Voce x : s)
        v.push_back(definizione(x).nome);
    return v;
}

// The commands usable from each stage, as the stage table lists them
// (commands under a submenu listed one by one).
const Insieme kSempre = {Voce::mnuNuovo, Voce::tmNuovo, Voce::mnuApri, Voce::tmApri, Voce::mnuImposta,
                         Voce::mnuEsci, Voce::mnuSquadre, Voce::mnuApplicazione, Voce::mnuToolBar,
                         Voce::mnuAggiungiCol, Voce::tmAggiungiCol, Voce::mnuStatistiche, Voce::tmStatistiche,
                         Voce::mnuAbout, Voce::tmAbout};
// Each set below adds to the ones before it, and the walk checks their unions stage by stage. For
// example, after IncontriOK the usable set is kSempre, kNominato and kPartite together.
const Insieme kNominato = {Voce::mnuSalva, Voce::tmSalva, Voce::mnuSalvaCome, Voce::mnuIncontri, Voce::tmIncontri};
const Insieme kPartite = {Voce::mnuConcData, Voce::tmConcData, Voce::mnuPronostico, Voce::tmPronostico,
                          Voce::mnuQuote, Voce::mnuRisultati, Voce::mnuProprieta, Voce::tmProprieta};
const Insieme kPronostico = {Voce::mnuStampaPro, Voce::tmStampaPro, Voce::mnuIntegrale, Voce::mnuSegni,
                             Voce::mnuInt, Voce::mnuSim, Voce::mnuPar, Voce::mnuSequele, Voce::mnuParP3,
                             Voce::tmSegni, Voce::tmInt, Voce::tmSim, Voce::tmPar, Voce::tmParP3, Voce::tmSequele,
                             Voce::mnuConColInt, Voce::mnuVediColInt, Voce::tmVediColInt};
// Only the processing command is added here. It appears once CondizioneOK is applied on top of a
// forecast.
const Insieme kCondizioni = {Voce::mnuElabora, Voce::tmElabora};
// tmDisaccorpa is listed although it starts hidden, because usability ignores visibility.
const Insieme kRidotto = {Voce::mnuRidotto, Voce::tmRidotto, Voce::tmStCompl, Voce::mnuSchedine, Voce::tmSchedine,
                          Voce::mnuDetta, Voce::tmDetta, Voce::mnuAccorpa, Voce::tmAccorpa, Voce::tmDisaccorpa,
                          Voce::mnuVediColRid, Voce::tmVediColRid, Voce::mnuConColRid, Voce::tmConColRid};

// Merges any number of sets. Duplicates collapse and the order of the list does not matter.
Insieme unione(std::initializer_list<Insieme> l)
{
    Insieme s;
    for (const auto &x : l)
        s.insert(x.begin(), x.end());
    return s;
}

class Comandi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first so that no state leaks from an earlier test into the options set
        // below.
        reimpostaModulo1();
        // If the temporary directory could not be created, the test stops here, before any save
        // could write elsewhere.
        ASSERT_TRUE(dir.isValid());
        m1().Opzioni[1] = dir.path();
        m1().Opzioni[2] = QStringLiteral("0.5");
        m1().Opzioni[3] = QStringLiteral("2");
        // A fixed clock keeps captions and saved data the same on every run.
        m1().oggi = [] { return QDate(2026, 12, 12); };
        // Clearing the forecast leaves exactly kSempre usable, which is the starting point the
        // walk checks first.
        AzzeraPronostico();
    }
    // Creates an empty file, which is enough for the file-exists question. The QFile is a
    // temporary and is closed at the end of the statement.
    void toccaFile(const QString &nome) { QFile(QDir(dir.path()).filePath(nome)).open(QIODevice::WriteOnly); }
    void attesi(const Insieme &s) { EXPECT_EQ(nomi(usabili()), nomi(s)); }

    QTemporaryDir dir;
    DialoghiScriptati d;
    int incontriAperti = 0;
    // Counts how often ComandoNuovo opens the matches editor. The tests expect either 0 or 1.
    std::function<void()> apriIncontri = [this] { ++incontriAperti; };
};

TEST_F(Comandi, StageWalkFollowsTheStageTable)
{
    attesi(kSempre);
    d.testo(QStringLiteral("Prova"));
    // The name "Prova" is consumed by the name prompt. The caption then shows it, and the editor
    // is opened once.
    ComandoNuovo(d, apriIncontri);
    EXPECT_EQ(incontriAperti, 1);
    EXPECT_EQ(m1().ui.didascalia, QStringLiteral("MIRALBENTO 13 - Prova"));
    attesi(kSempre); // the matches editor is still open

    // Closing the matches editor with OK unlocks the named-system and match commands.
    m1().ui.comandi.applica(Evento::IncontriOK);
    attesi(unione({kSempre, kNominato, kPartite}));

    // The integral columns get a size before PronosticoCambiato, and the status bar is refreshed
    // after it.
    m1().ColInt.ridimensiona(81);
    m1().ui.comandi.applica(Evento::PronosticoCambiato);
    AggiornaBarraStato();
    attesi(unione({kSempre, kNominato, kPartite, kPronostico}));

    m1().ui.comandi.applica(Evento::CondizioneOK);
    attesi(unione({kSempre, kNominato, kPartite, kPronostico, kCondizioni}));

    // After the reduction is confirmed with nine reduced columns, the reduced status bar becomes
    // visible and all reduced commands become usable.
    m1().ColRid.ridimensiona(9);
    m1().ui.comandi.applica(Evento::RiduzioneConferma);
    AggiornaBarraStato();
    const Insieme ridotto = unione({kSempre, kNominato, kPartite, kPronostico, kCondizioni, kRidotto});
    attesi(ridotto);
    EXPECT_TRUE(m1().ui.barraStatoRidVisibile);

    // Merging changes captions and which button is visible, but not the usable set. mnuAccorpa
    // becomes "Dis&accorpa", and tmAccorpa gives way to tmDisaccorpa.
    m1().NumColAccorpate = 5;
    m1().ui.comandi.applica(Evento::Accorpa);
    AggiornaBarraStatoRid();
    attesi(ridotto);
    EXPECT_EQ(m1().ui.comandi[Voce::mnuAccorpa].testo, QStringLiteral("Dis&accorpa"));
    EXPECT_FALSE(m1().ui.comandi[Voce::tmAccorpa].visibile);
    EXPECT_TRUE(m1().ui.comandi[Voce::tmDisaccorpa].visibile);

    // The queued OK answers the information message that ComandoDisaccorpa shows.
    d.risposta(Risposta::OK);
    ComandoDisaccorpa(d);
    attesi(ridotto);
    EXPECT_EQ(d.ultima().testo, QStringLiteral("Colonne disaccorpate"));
    EXPECT_EQ(d.ultima().icona, Icona::Informazione);
    EXPECT_EQ(m1().ui.comandi[Voce::mnuAccorpa].testo, QStringLiteral("&Accorpa Colonne"));
    EXPECT_TRUE(m1().ui.comandi[Voce::tmAccorpa].visibile);
    EXPECT_EQ(m1().Modificato, 0); // unmerging does not mark the system

    // A changed forecast drops the reduced columns but keeps "&Elabora Ridotto".
    m1().ColRid.ridimensiona(0);
    // ColRid is emptied first, so the refreshed status bar hides the reduced part.
    m1().ui.comandi.applica(Evento::PronosticoCambiato);
    AggiornaBarraStato();
    attesi(unione({kSempre, kNominato, kPartite, kPronostico, kCondizioni}));
    EXPECT_FALSE(m1().ui.barraStatoRidVisibile);

    // Clearing the forecast returns the commands to the starting set.
    AzzeraPronostico();
    attesi(kSempre);
}

TEST_F(Comandi, ChangedForecastWhileMergedRestoresTheMergeCaption)
{
    // The forecast changes while the columns are still merged, with no Disaccorpa in between. The
    // caption must still go back to the merge text.
    m1().ui.comandi.applica(Evento::Accorpa);
    m1().ui.comandi.applica(Evento::PronosticoCambiato);
    EXPECT_EQ(m1().ui.comandi[Voce::mnuAccorpa].testo, QStringLiteral("&Accorpa Colonne"));
}

TEST_F(Comandi, OpenEnablesWhatTheFilesHold)
{
    // From these cases, {true,false,false} adds only kNominato, and {false,false,false} also adds
    // kPartite.
    m1().ui.comandi.applicaApertura({true, false, false});
    attesi(unione({kSempre, kNominato}));
    // Each call starts again from a cleared forecast, so the sets do not carry over between calls.
    AzzeraPronostico();
    m1().ui.comandi.applicaApertura({false, false, false});
    Insieme partiteSenzaIncontri = unione({kSempre, kNominato, kPartite});
    attesi(partiteSenzaIncontri); // mnuIncontri keeps its own state and its parent decides
    AzzeraPronostico();
    m1().ColInt.ridimensiona(81);
    m1().ColRid.ridimensiona(9);
    // With sized integral and reduced columns and the last two flags set, every stage set becomes
    // usable.
    m1().ui.comandi.applicaApertura({false, true, true});
    AggiornaBarraStato();
    attesi(unione({kSempre, kNominato, kPartite, kPronostico, kCondizioni, kRidotto}));
}

TEST_F(Comandi, NewRefusesBadNamesAndAsksAgain)
{
    // Ten refused names are queued, each followed by the OK that dismisses its refusal message.
    // Exactly ten messages are expected before "Buono" is accepted.
    for (const char *cattivo : {"..", "a/b", "a\\b", "x:y", "a*", "a?", "a\"b", "<a>", "a|b", "a\tb"})
        d.testo(QString::fromLatin1(cattivo)).risposta(Risposta::OK);
    d.testo(QStringLiteral("  Buono  "));
    ComandoNuovo(d, apriIncontri);
    // The spaces around the accepted name are removed.
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Buono"));
    EXPECT_EQ(d.testiMessaggi().size(), 10);
    EXPECT_EQ(incontriAperti, 1);
}

TEST_F(Comandi, NewWithBlanksOrCancelDoesNothing)
{
    // The first case is a name of spaces only. The second is an empty optional, which cancels the
    // prompt. The same fixture runs both.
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
    // The answers are consumed in this order: the first name, No to overwriting, then the second
    // name.
    d.testo(QStringLiteral("Vecchio")).risposta(Risposta::No).testo(QStringLiteral("Nuovo"));
    ComandoNuovo(d, apriIncontri);
    // Index 0 is the name prompt, and index 1 is the overwrite question that follows it.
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
    // An empty name at the second prompt abandons the command, so the current name stays.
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
    // Exactly two dialogs occur: the name prompt and the save question. No overwrite question is
    // asked.
    ASSERT_EQ(d.chiamate().size(), 2u);
    EXPECT_EQ(d.chiamate()[1].testo, QStringLiteral("Vuoi salvare il Pronostico corrente ?"));
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Mio"));
    // Answering No clears the modified flag without writing Mio.pro.
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_EQ(incontriAperti, 1);
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("Mio.pro"))));
}

TEST_F(Comandi, NewOffersToSaveTheModifiedSystem)
{
    m1().NomeSistema = QStringLiteral("Mio");
    segnaModificato();
    // Annulla at the save question stops the command and keeps the current name.
    d.testo(QStringLiteral("Altro")).risposta(Risposta::Annulla);
    ComandoNuovo(d, apriIncontri);
    EXPECT_EQ(d.ultima().testo, QStringLiteral("Vuoi salvare il Pronostico corrente ?"));
    EXPECT_EQ(d.ultima().titolo, QStringLiteral("Mio"));
    EXPECT_EQ(d.ultima().pulsanti, Pulsanti::SiNoAnnulla);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Mio"));

    // The second run uses the same fixture, and the system is still modified, so the save question
    // is asked again.
    d.testo(QStringLiteral("Altro")).risposta(Risposta::No);
    ComandoNuovo(d, apriIncontri);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Altro"));
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("Mio.pro"))));
}

TEST_F(Comandi, NewStopsWhenTheSaveFails)
{
    // Saving into a directory that does not exist fails. The OK after Si answers the critical
    // error message.
    m1().Opzioni[1] = QDir(dir.path()).filePath(QStringLiteral("non/esiste"));
    m1().NomeSistema = QStringLiteral("Mio");
    segnaModificato();
    d.testo(QStringLiteral("Altro")).risposta(Risposta::Si).risposta(Risposta::OK);
    ComandoNuovo(d, apriIncontri);
    EXPECT_EQ(d.ultima().icona, Icona::Critica);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Mio"));
    // The asterisk in the caption shows the system is still marked modified after the failed save.
    EXPECT_EQ(m1().ui.didascalia, QStringLiteral("MIRALBENTO 13 - Mio *"));
    EXPECT_EQ(incontriAperti, 0);
}

TEST_F(Comandi, OpenStopsWhenTheSaveFails)
{
    m1().Opzioni[1] = QDir(dir.path()).filePath(QStringLiteral("non/esiste"));
    m1().NomeSistema = QStringLiteral("Mio");
    segnaModificato();
    int proprieta = 0;
    d.risposta(Risposta::Si).risposta(Risposta::OK); // no open dialog may follow
    // ComandoApri returns false when it stops, and the properties callback is never invoked.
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
    // Si writes Mio.pro into the temporary directory before the new name takes over.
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
    // Every case starts from shares 2 and the name "Mio", so the prompt's title and default text
    // are fixed.
    const auto c = GetParam();
    m1().NomeSistema = QStringLiteral("Mio");
    m1().Quote = 2;
    d.testo(c.risposta);
    // An OK is queued only for cases that expect a message.
    if (c.messaggio)
        d.risposta(Risposta::OK);
    ComandoQuote(d);
    // The first dialog is always the input prompt. Its default text is the current shares value.
    const auto &in = d.chiamate().front();
    EXPECT_EQ(in.testo, QStringLiteral("Quote (1...999)"));
    EXPECT_EQ(in.titolo, QStringLiteral("Mio - Quote"));
    EXPECT_EQ(in.predefinitoTesto, QStringLiteral("2"));
    EXPECT_EQ(in.posizione, QPoint(1500, 1500));
    EXPECT_EQ(m1().Quote, c.quote);
    const bool cambiato = c.quote != 2;
    // The modified flag follows a real change only: answering "2" leaves it at 0.
    EXPECT_EQ(m1().Modificato, cambiato ? 1 : 0);
    // The menu caption shows the resulting value, for example "&Quote (12)" after the answer
    // "12.7".
    EXPECT_EQ(m1().ui.comandi[Voce::mnuQuote].testo, QStringLiteral("&Quote (%1)").arg(c.quote));
    if (c.messaggio) {
        EXPECT_EQ(d.ultima().testo, QString::fromLatin1(c.messaggio));
        EXPECT_EQ(d.ultima().icona, c.icona);
    } else {
        // With no message, the prompt must be the only dialog.
        EXPECT_EQ(d.chiamate().size(), 1u);
    }
}

// An empty, cancelled or non-numeric answer, or "0" or "0.9", leaves 2 with no message. "-3" and
// "1000" warn. "255" is accepted, while "256" gives a critical error. "12.7" is stored as 12.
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
    // Changing the shares refreshes element 6 of the reduced bar and marks the caption with an
    // asterisk.
    EXPECT_EQ(m1().ui.barraStatoRid[6], QStringLiteral("Quote: 4"));
    EXPECT_EQ(m1().ui.didascalia, QStringLiteral("MIRALBENTO 13 - Mio *"));
}

TEST_F(Comandi, PrintCommandsPickTheirRoutine)
{
    // accorpato sets NumColAccorpate to 3 or 0. accorpate is the flag expected in the returned
    // request.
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
        // CodiceStampa is reset to "----" before each case, so a case expecting "----" proves that
        // richiestaStampa left it alone. From the table, tmRidotto and merged reduced prints leave
        // it alone.
        m1().CodiceStampa = QStringLiteral("----");
        const auto r = richiestaStampa(c.v);
        // ASSERT ends the loop at the first command that yields no request. The command name is
        // printed to show which one failed.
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
        // Only rows whose print code is non-empty must yield a request. mnuSalva, which is not a
        // print command, must yield none.
        if (*d.codiceStampa)
            EXPECT_TRUE(richiestaStampa(d.id)) << d.nome;
    }
    EXPECT_FALSE(richiestaStampa(Voce::mnuSalva));
}

TEST_F(Comandi, WindowsGetTheirModeCodeFirst)
{
    // aperturaPer returns a pointer into the window table, or null for a command with no window.
    const auto *a = aperturaPer(Voce::mnuParP3);
    ASSERT_NE(a, nullptr);
    // memorizzaCodice stores the entry's code. For mnuParP3 it goes into ModoFinestra, and for
    // mnuConColRid into TipoOperazione.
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
    // Parsing is exact and case-sensitive. A lowercase or uppercase variant, a truncated or
    // extended code, or an unrelated word is rejected by both parsers.
    for (const char *altro : {"", "spci", "STPR", "CINT", "SPC", "SPCIX", "TEMP"}) {
        EXPECT_FALSE(tipoStampa(QString::fromLatin1(altro))) << altro;
        EXPECT_FALSE(modoColonne(QString::fromLatin1(altro))) << altro;
    }
    // What each prints: the merged print and the stored code depend on it.
    EXPECT_TRUE(colonneRidotte(TipoStampa::ColonneRidotto) && !stampaProspetto(TipoStampa::ColonneRidotto));
    EXPECT_TRUE(stampaProspetto(TipoStampa::SoloProspetto) && !stampaColonne(TipoStampa::SoloProspetto));
}

} // namespace
