/*
 * Tests of the start-up sequence: the order of its steps, how it reads the options and teams files
 * or runs their commands when they are missing, where it stops, the lock that keeps a second copy
 * out, and the clean-up of a previous run's leftovers. PassiFinti overrides the start-up steps so
 * each one appends its name to a list, while the options and teams files are still read by the
 * base class from a real temporary folder. AvvioSulloSchermo runs the same sequence on a real main
 * window and then checks the panel and which commands are offered. The Blocco tests call
 * bloccaProgramma directly on the lock path of a temporary folder.
 */
#include "ambiente.h"
#include "avvio.h"
#include "avviofinestra.h"
#include "database.h"
#include "filetesto.h"
#include "frmabilita.h"
#include "pannelli.h"
#include "qt_gtest.h"
#include "twips.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLockFile>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <set>

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mb13;
using namespace mb13::test;

namespace {

// Writes each value as one text field and saves them atomically; a failed save fails the test, but
// the ASSERT only returns from this helper.
void scrivi(const QString &percorso, const QStringList &valori)
{
    ScrittoreDati s;
    for (const QString &v : valori)
        s.testo(v);
    ASSERT_TRUE(salvaFileAtomico(percorso, s.dati()).ok());
}

// The 74 team names a full teams file holds; the Squadre.sys case of AvvioFileCorto shows that 73
// of them stop start-up.
QStringList squadre()
{
    QStringList l;
    for (int i = 1; i <= 74; ++i)
        l << QStringLiteral("SQUADRA %1").arg(i);
    return l;
}

// Options as written to Opzioni.sys; after reading, list index i lands in m1().Opzioni[i + 1], so
// the "3" at index 2 is read back as Opzioni[3].
const QStringList kOpzioni = {QStringLiteral("C:\\Sistemi"), QStringLiteral("0.5"), QStringLiteral("3"),
                              QStringLiteral("50"), QStringLiteral("2003"), QString(), QStringLiteral("N")};

// Steps that record their order and act on a temporary program folder.
class PassiFinti : public PassiAvvio {
public:
    // The folder given here is returned as the executable's folder, so every file start-up reads
    // or writes lands in the test's temporary folder.
    explicit PassiFinti(Dialoghi &d, QString cartella) : d_(d), cartella_(std::move(cartella)) {}

    Dialoghi &dialoghi() override { return d_; }
    // Recorded as "occupato" and "normale", so each test can check that the busy pointer is
    // restored as the last step, even when start-up fails.
    void puntatoreOccupato(bool si) override { passi << (si ? "occupato" : "normale"); }
    QString cartellaEseguibile() override
    {
        passi << "cartella";
        return cartella_;
    }
    void mostraSplash() override { passi << "splash"; }
    // Records the command's name from its definition; the options command also writes Opzioni.sys,
    // as the options dialog would, unless scriviOpzioni is false.
    void comando(Voce v) override
    {
        passi << QStringLiteral("comando ") + QString::fromLatin1(definizione(v).nome);
        if (v == Voce::mnuApplicazione && scriviOpzioni)
            scrivi(m1().FileOpzioni, kOpzioni);
    }
    // The base implementation still does the reading, so a short or unreadable file makes start-up
    // fail here as it would in the program.
    Risultato<LetturaOpzioni> leggiOpzioni() override
    {
        passi << "LeggiOpzioni";
        return PassiAvvio::leggiOpzioni();
    }
    Esito leggiSquadre() override
    {
        passi << "LeggiSquadre";
        return PassiAvvio::leggiSquadre();
    }
    // Replaces the real database check with a flag, so these tests need no database files.
    bool controllaDatabase() override
    {
        passi << "ControllaDatabase";
        return databaseOk;
    }
    // Records the panel's position from the shared state instead of showing it, e.g. "abilita
    // 100,100".
    void mostraAbilita() override
    {
        passi << QStringLiteral("abilita %1,%2").arg(m1().AbilitaLeft).arg(m1().AbilitaTop);
    }

    QStringList passi;
    bool databaseOk = true;
    bool scriviOpzioni = true; // the options dialog writes the file, or its defaults

private:
    Dialoghi &d_;
    QString cartella_;
};

class SequenzaAvvio : public ::testing::Test {
protected:
    // Each test starts from a reset shared state, with a fixed date and printer name so the
    // results do not depend on the clock or the machine.
    void SetUp() override
    {
        reimpostaModulo1();
        m1().oggi = [] { return QDate(2026, 12, 12); };
        m1().nomeStampante = [] { return QStringLiteral("Stampante di prova"); };
        ASSERT_TRUE(cartella.isValid());
    }
    // Path of a file named `nome` inside the temporary program folder.
    QString file(const char *nome) const { return QDir(cartella.path()).filePath(QString::fromLatin1(nome)); }

    QTemporaryDir cartella;
    DialoghiScriptati dialoghi;
};

} // namespace

// With neither file present, start-up runs the options command and then the teams command in place
// of reading, and creates the "Sistemi" folder.
TEST_F(SequenzaAvvio, FirstStartAsksForOptionsThenTeams)
{
    PassiFinti passi(dialoghi, cartella.path());
    ASSERT_TRUE(Avvio(passi));
    EXPECT_EQ(passi.passi, (QStringList{"occupato", "cartella", "splash", "comando mnuApplicazione",
                                        "comando mnuSquadre", "ControllaDatabase", "abilita 100,100", "normale"}));
    EXPECT_TRUE(QFileInfo(file("Sistemi")).isDir());
    EXPECT_EQ(m1().CartellaApp, cartella.path());
    EXPECT_EQ(m1().FileOpzioni, file("Opzioni.sys"));
    EXPECT_EQ(m1().FileSquadre, file("Squadre.sys"));
    EXPECT_EQ(m1().ProCondTop, 3100);
    EXPECT_EQ(m1().ProCondLeft, 100);
}

// The options dialog writes Opzioni.sys, but the teams file already exists, so it is read rather
// than asked for.
TEST_F(SequenzaAvvio, OptionsMissingOnlyShowsTheDialogThenReadsTheTeams)
{
    scrivi(file("Squadre.sys"), squadre());
    QDir(cartella.path()).mkdir(QStringLiteral("Sistemi")); // already there: no harm
    PassiFinti passi(dialoghi, cartella.path());
    ASSERT_TRUE(Avvio(passi));
    EXPECT_EQ(passi.passi, (QStringList{"occupato", "cartella", "splash", "comando mnuApplicazione", "LeggiSquadre",
                                        "ControllaDatabase", "abilita 100,100", "normale"}));
    // Squadre is indexed from 1: the 74th value written is Squadre[74].
    EXPECT_EQ(m1().Squadre[74].testo().trimmed(), QStringLiteral("SQUADRA 74"));
}

TEST_F(SequenzaAvvio, BothFilesPresentAreRead)
{
    scrivi(file("Opzioni.sys"), kOpzioni);
    scrivi(file("Squadre.sys"), squadre());
    PassiFinti passi(dialoghi, cartella.path());
    ASSERT_TRUE(Avvio(passi));
    EXPECT_EQ(passi.passi, (QStringList{"occupato", "cartella", "splash", "LeggiOpzioni", "LeggiSquadre",
                                        "ControllaDatabase", "abilita 100,100", "normale"}));
    // kOpzioni[2] read back into Opzioni[3], as the 1-based mapping gives.
    EXPECT_EQ(m1().Opzioni[3], QStringLiteral("3"));
    // The options were read after the reset: no shares until the first system.
    EXPECT_EQ(m1().Quote, 0);
    EXPECT_EQ(m1().ui.comandi[Voce::mnuQuote].testo, QStringLiteral("&Quote (0)"));
}

// One case of a truncated file: its name, how many values are kept, and the step after which
// start-up must stop.
struct FileCorto {
    const char *nome;
    int valori;
    const char *fermaDopo;
};

class AvvioFileCorto : public SequenzaAvvio, public ::testing::WithParamInterface<FileCorto> {};

TEST_P(AvvioFileCorto, StopsWithAMessageNamingTheFile)
{
    // Both files are first written in full, then the one under test is overwritten with only its
    // first `valori` values; mid(0, 0) gives an empty file.
    const FileCorto caso = GetParam();
    scrivi(file("Opzioni.sys"), kOpzioni);
    scrivi(file("Squadre.sys"), squadre());
    const QString nome = QString::fromLatin1(caso.nome);
    scrivi(file(caso.nome), (nome == QLatin1String("Opzioni.sys") ? kOpzioni : squadre()).mid(0, caso.valori));
    // Answers the expected error message so that start-up can go on to its end.
    dialoghi.risposta(Risposta::OK);
    PassiFinti passi(dialoghi, cartella.path());
    EXPECT_FALSE(Avvio(passi));
    // The busy pointer is put back even when start-up stops on a bad file.
    EXPECT_EQ(passi.passi.last(), QStringLiteral("normale"));
    EXPECT_FALSE(passi.passi.contains(QStringLiteral("ControllaDatabase")));
    // The step just before "normale" is the read that failed, so nothing after it ran.
    EXPECT_EQ(passi.passi.at(passi.passi.size() - 2), QString::fromLatin1(caso.fermaDopo));
    const Chiamata &c = dialoghi.ultima();
    EXPECT_TRUE(c.testo.contains(nome)) << c.testo.toStdString();
    EXPECT_EQ(c.icona, Icona::Critica);
    EXPECT_EQ(c.titolo, QStringLiteral("MIRALBENTO 13"));
}

// Three values of options, no values at all, and one team short of the 74.
INSTANTIATE_TEST_SUITE_P(Casi, AvvioFileCorto,
                         ::testing::Values(FileCorto{"Opzioni.sys", 3, "LeggiOpzioni"},
                                           FileCorto{"Opzioni.sys", 0, "LeggiOpzioni"},
                                           FileCorto{"Squadre.sys", 73, "LeggiSquadre"}));

TEST_F(SequenzaAvvio, UnreadableOptionsStopTheProgram)
{
    // A folder at the file's path makes it exist but not be readable as a file.
    QDir(cartella.path()).mkdir(QStringLiteral("Opzioni.sys")); // a folder where the file should be
    dialoghi.risposta(Risposta::OK);
    PassiFinti passi(dialoghi, cartella.path());
    EXPECT_FALSE(Avvio(passi));
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QStringLiteral("Opzioni.sys")));
}

TEST_F(SequenzaAvvio, OptionsDialogThatWroteNothingStopsTheProgram)
{
    dialoghi.risposta(Risposta::OK);
    PassiFinti passi(dialoghi, cartella.path());
    // The options command runs but leaves Opzioni.sys missing, so the later read fails with the
    // file's name.
    passi.scriviOpzioni = false;
    EXPECT_FALSE(Avvio(passi));
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QStringLiteral("Opzioni.sys")));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Critica);
    EXPECT_FALSE(passi.passi.contains(QStringLiteral("ControllaDatabase")));
}

// A second copy started in the same program folder is told apart; the lock
// goes with the copy that held it.
TEST(Blocco, ASecondStartIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    {
        // Both lock files are taken in the same process, which is enough to show the second is
        // refused while the first still holds the lock.
        QLockFile prima(percorsoBlocco(cartella.path()));
        ASSERT_TRUE(bloccaProgramma(prima).ok());
        QLockFile seconda(percorsoBlocco(cartella.path()));
        const Esito e = bloccaProgramma(seconda);
        EXPECT_FALSE(e.ok());
        EXPECT_EQ(e.messaggio(), QStringLiteral("MIRALBENTO 13 è già in esecuzione."));
        EXPECT_EQ(e.icona(), Icona::Esclamazione);
    }
    // The first QLockFile was destroyed at the end of the block, which unlocks it, so a new
    // attempt succeeds.
    QLockFile dopo(percorsoBlocco(cartella.path()));
    EXPECT_TRUE(bloccaProgramma(dopo).ok());
}

// Options the dialog would refuse take their design value at start-up, with
// one notice, and start-up goes on.
TEST_F(SequenzaAvvio, WrongOptionsGetTheirDesignValueWithOneNotice)
{
    // Indices 1 and 2 of the list land in Opzioni[2] and Opzioni[3], which is why the notice names
    // "2, 3".
    QStringList opzioni = kOpzioni;
    opzioni[1] = QStringLiteral("99999999999999");
    opzioni[2] = QStringLiteral("300");
    scrivi(file("Opzioni.sys"), opzioni);
    scrivi(file("Squadre.sys"), squadre());
    dialoghi.risposta(Risposta::OK);
    PassiFinti passi(dialoghi, cartella.path());
    EXPECT_TRUE(Avvio(passi));
    // Exactly one dialog: a single notice covers both wrong values.
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QStringLiteral("Opzioni.sys"))) << dialoghi.ultima().testo.toStdString();
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QStringLiteral("2, 3")));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Esclamazione);
    // The design values taken in place of the wrong ones.
    EXPECT_EQ(m1().Opzioni[2], QStringLiteral("0.5"));
    EXPECT_EQ(m1().Opzioni[3], QStringLiteral("1"));
    EXPECT_TRUE(passi.passi.contains(QStringLiteral("ControllaDatabase")));
}

// With the database check failing, start-up stops right after it: the panel step never runs, and
// only the pointer is reset.
TEST_F(SequenzaAvvio, AMissingDatabaseStopsBeforeThePanel)
{
    PassiFinti passi(dialoghi, cartella.path());
    passi.databaseOk = false;
    EXPECT_FALSE(Avvio(passi));
    EXPECT_EQ(passi.passi.mid(passi.passi.size() - 2), (QStringList{"ControllaDatabase", "normale"}));
}

// ---------------------------------------------------------------- on the screen

namespace {

class PassiSuCartella : public PassiAvvioFinestra {
public:
    // The callback shows the panel through the real panel set, and the folder override keeps every
    // file in the test's folder.
    PassiSuCartella(frmMIRALBENTO &f, QString cartella)
        : PassiAvvioFinestra(f, [&f] { PannelliCostruzione::di(f).mostraAbilita(); }, 0), cartella_(std::move(cartella))
    {
    }
    QString cartellaEseguibile() override { return cartella_; }

private:
    QString cartella_;
};

// Creates one database file with the one table the start-up check looks for in it: the two archive
// databases get ColonneVincenti, the others get Colonne.
void creaDatabase(const QString &percorso)
{
    Database db;
    ASSERT_TRUE(db.apri(percorso, true));
    // The table each database must hold for start-up to take it as sound.
    const bool archivio = percorso.endsWith(QLatin1String("ColVin13.mdb")) || percorso.endsWith(QLatin1String("Export.mdb"));
    ASSERT_TRUE(db.esegui(archivio ? QStringLiteral("CREATE TABLE ColonneVincenti (Anno TEXT)")
                                   : QStringLiteral("CREATE TABLE Colonne (C1 TEXT)")));
}

} // namespace

class AvvioSulloSchermo : public FinestraPrincipale {
protected:
    void SetUp() override
    {
        FinestraPrincipale::SetUp();
        ASSERT_TRUE(cartella.isValid());
        // Both files are present, so these tests reach the database check without running the
        // options or teams commands.
        scrivi(file("Opzioni.sys"), kOpzioni);
        scrivi(file("Squadre.sys"), squadre());
    }
    QString file(const char *nome) const { return QDir(cartella.path()).filePath(QString::fromLatin1(nome)); }
    QTemporaryDir cartella;
};

// With all four databases present, the splash is recorded by the test's modal executor rather than
// run, and the panel is shown at 100,100 twips.
TEST_F(AvvioSulloSchermo, StartsWithTheSplashThePanelAndOnlyTheAlwaysAvailableCommands)
{
    for (const char *db : {"ColVin13.mdb", "Export.mdb", "Ridotto.mdb", "Accorpa.mdb"})
        creaDatabase(file(db));
    PassiSuCartella passi(*finestra, cartella.path());
    ASSERT_TRUE(Avvio(passi));
    finestra->sincronizza();

    EXPECT_EQ(modali, (std::vector<QString>{QStringLiteral("frmSPLASH")}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(file("Accorpa.mdb")));
    // Accorpa.mdb stays, and no AccorpaTEMP.mdb is left next to it after start-up.
    EXPECT_FALSE(QFileInfo::exists(file("AccorpaTEMP.mdb")));

    // The panel is shown inside an MDI subwindow, so its parent widget is the frame that carries
    // the position.
    auto *cornice = qobject_cast<QMdiSubWindow *>(PannelliCostruzione::di(*finestra).abilita()->parentWidget());
    ASSERT_NE(cornice, nullptr);
    EXPECT_FALSE(cornice->isHidden());
    EXPECT_EQ(cornice->pos(), QPoint(twipsInPixel(100), twipsInPixel(100)));
    EXPECT_TRUE(PannelliCostruzione::di(*finestra).abilita()->ckSegniMinMax->isChecked());

    // The exact set of commands usable straight after start-up, with no system open.
    const std::set<Voce> attesi = {
        Voce::mnuNuovo,      Voce::mnuApri,        Voce::mnuImposta,   Voce::mnuEsci,
        Voce::mnuSquadre,    Voce::mnuApplicazione, Voce::mnuToolBar,  Voce::mnuAggiungiCol,
        Voce::mnuStatistiche, Voce::mnuFinestra,   Voce::mnuAbout,     Voce::tmNuovo,
        Voce::tmApri,        Voce::tmAggiungiCol,  Voce::tmStatistiche, Voce::tmAbout};
    std::set<Voce> usabili;
    // Each entry of the command table is checked, both for whether it is usable and for its
    // action's state.
    for (const DefinizioneVoce &d : tabellaVoci()) {
        // The commands, without the menus that only hold them.
        if (d.tipo == TipoVoce::Sottomenu && d.id != Voce::mnuFinestra)
            continue;
        if (m1().ui.comandi.utilizzabile(d.id)) {
            usabili.insert(d.id);
            // Offered when something has been built for it.
            const bool pronto = d.tipo == TipoVoce::Sottomenu || finestra->comandi().registrato(comandoDi(d.id));
            // A usable command is enabled only when a handler is registered for it; submenus count
            // as ready.
            EXPECT_EQ(finestra->azione(d.id)->isEnabled(), pronto) << d.nome;
        } else {
            // An unusable command may be disabled or hidden, but must never be both enabled and
            // visible.
            EXPECT_FALSE(finestra->azione(d.id)->isEnabled() && finestra->azione(d.id)->isVisible()) << d.nome;
        }
    }
    EXPECT_EQ(usabili, attesi);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13"));
    EXPECT_TRUE(m1().NomeSistema.isEmpty());
    EXPECT_EQ(m1().NumConcorso.testo(), QStringLiteral("0 "));
    EXPECT_EQ(finestra->pannelloStato(6)->text(), QStringLiteral("Stampante di prova"));
    EXPECT_TRUE(finestra->barraStatoRid()->isHidden());
}

TEST_F(AvvioSulloSchermo, AMissingDatabaseStopsWithItsName)
{
    // Only ColVin13.mdb exists, and the message names Export.mdb, the next database the check
    // needs.
    creaDatabase(file("ColVin13.mdb"));
    dialoghi.risposta(Risposta::OK);
    PassiSuCartella passi(*finestra, cartella.path());
    EXPECT_FALSE(Avvio(passi));
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QStringLiteral("Export.mdb")));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Critica);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The panel was never put in an MDI frame because start-up stopped before that step.
    EXPECT_EQ(PannelliCostruzione::di(*finestra).abilita()->parentWidget(), nullptr); // never shown
}

// With both files removed, start-up runs the registered commands in this order; the options one
// writes the file, so the read that follows finds it.
TEST_F(AvvioSulloSchermo, MissingFilesRunTheirCommands)
{
    QFile::remove(file("Opzioni.sys"));
    QFile::remove(file("Squadre.sys"));
    for (const char *db : {"ColVin13.mdb", "Export.mdb", "Ridotto.mdb", "Accorpa.mdb"})
        creaDatabase(file(db));
    QStringList eseguiti;
    // Replaces the registered command so the test can record it running and write the file itself.
    finestra->comandi().registra(Voce::mnuApplicazione, [&] {
        eseguiti << QStringLiteral("opzioni");
        scrivi(m1().FileOpzioni, kOpzioni);
    });
    finestra->comandi().registra(Voce::mnuSquadre, [&] { eseguiti << QStringLiteral("squadre"); });
    PassiSuCartella passi(*finestra, cartella.path());
    ASSERT_TRUE(Avvio(passi));
    EXPECT_EQ(eseguiti, (QStringList{"opzioni", "squadre"}));
}

namespace {

// What may stand where the lock should be. Only a live copy of this program
// keeps a start out: the test program stands for it (its own process id).
struct CasoBlocco {
    // Describes the case in failure messages.
    const char *nome;
    // Puts the case's content at the lock's path before the lock is tried.
    std::function<void(const QString &percorso)> prepara;
    // Whether the start must be refused with the "already running" message.
    bool rifiutato;
};

// Writes the bytes as they are, truncating any earlier content; the file's modification time is
// the moment of writing.
void scriviBlocco(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dati);
}

// A lock left by a crash a minute ago, not one a copy is writing now.
void scriviBloccoVecchio(const QString &percorso, const QByteArray &dati)
{
    // The file is opened again so that its modification time can be moved back 60 seconds.
    scriviBlocco(percorso, dati);
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
}

} // namespace

// Each case gets its own folder; only a fresh unwritten or garbled file and a live process of this
// very program make the start be refused.
TEST(Blocco, OnlyALiveCopyOfTheProgramKeepsAStartOut)
{
    // A live process of another program, stopped by its id at the end.
    QProcess altro;
    // `sleep` gives a live process id that belongs to a program other than this one.
    altro.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(altro.waitForStarted());
    const QByteArray pidAltro = QByteArray::number(altro.processId());
    // The guard kills and reaps `sleep` even when an ASSERT leaves the test early.
    const auto fineAltro = qScopeGuard([&altro] {
        ::kill(pid_t(altro.processId()), SIGKILL);
        altro.waitForFinished();
    });
    // The test program's own id stands for a live copy of this program.
    const QByteArray proprio = QByteArray::number(QCoreApplication::applicationPid());
    // A process that has ended and been reaped: its id names nobody.
    const pid_t breve = ::fork();
    ASSERT_GE(breve, 0);
    // The child leaves at once with _exit, so it runs none of the parent's clean-up.
    if (breve == 0)
        ::_exit(0);
    // After waitpid reaps it, the id is no longer held by the ended child.
    ASSERT_EQ(::waitpid(breve, nullptr, 0), breve);
    const QByteArray finito = QByteArray::number(breve);

    // Aged empty, garbled or zero-id files, a dangling link, an empty folder, an ended process and
    // another program's process are all taken over; fresh empty or garbled files and a live copy
    // of this program are refused.
    const CasoBlocco casi[] = {
        {"an empty file (a crash before it was written)", [](const QString &p) { scriviBloccoVecchio(p, {}); }, false},
        {"garbage", [](const QString &p) { scriviBloccoVecchio(p, "\x01\xFFzz\n\n"); }, false},
        {"a process id of 0", [](const QString &p) { scriviBloccoVecchio(p, "0\nmiralbento13\n"); }, false},
        // Created by a copy starting at this instant, and not yet written.
        {"an empty file just created", [](const QString &p) { scriviBlocco(p, {}); }, true},
        {"garbage just written", [](const QString &p) { scriviBlocco(p, "\x01\xFFzz\n\n"); }, true},
        {"a link to nowhere", [](const QString &p) { ASSERT_TRUE(QFile::link(QStringLiteral("/nessuno/x"), p)); }, false},
        {"an empty folder", [](const QString &p) { ASSERT_TRUE(QDir().mkdir(p)); }, false},
        {"a live process of another program",
         [&](const QString &p) { scriviBlocco(p, pidAltro + "\n" + QCoreApplication::applicationName().toUtf8() + "\n"); },
         false},
        {"a process that has ended", [&](const QString &p) { scriviBlocco(p, finito + "\nmiralbento13\n"); }, false},
        {"a live copy of this program",
         [&](const QString &p) {
             // This program's own id together with its executable's file name.
             scriviBlocco(p, proprio + "\n" + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8()
                                 + "\n");
         },
         true},
    };
    // Each case runs in its own temporary folder, so no case sees what an earlier one left.
    for (const CasoBlocco &c : casi) {
        QTemporaryDir cartella;
        ASSERT_TRUE(cartella.isValid());
        const QString p = percorsoBlocco(cartella.path());
        c.prepara(p);
        QLockFile blocco(p);
        const Esito e = bloccaProgramma(blocco);
        // A refused case checks only the message; a taken-over one must also leave the lock held.
        if (c.rifiutato) {
            EXPECT_EQ(e.messaggio(), QStringLiteral("MIRALBENTO 13 è già in esecuzione.")) << c.nome;
        } else {
            EXPECT_TRUE(e.ok()) << c.nome << ": " << e.messaggio().toStdString();
            EXPECT_TRUE(blocco.isLocked()) << c.nome;
        }
    }
}

// A folder with something in it is nothing the program made: it stays, and
// the message says what is in the way.
TEST(Blocco, AFolderWithFilesInTheLocksPlaceIsNamed)
{
    // A folder that is not empty at the lock's path is left in place, and the message names it.
    QTemporaryDir cartella;
    const QString p = percorsoBlocco(cartella.path());
    ASSERT_TRUE(QDir().mkpath(QDir(p).filePath(QStringLiteral("dentro"))));
    QLockFile blocco(p);
    const Esito e = bloccaProgramma(blocco);
    // The path is shown with the platform's separators.
    EXPECT_EQ(e.messaggio(), QStringLiteral("Impossibile creare il file ") + QDir::toNativeSeparators(p)
                                 + QStringLiteral(": al suo posto c'è una cartella che non è vuota."));
    // What was inside the folder is still there.
    EXPECT_TRUE(QFileInfo(QDir(p).filePath(QStringLiteral("dentro"))).isDir());
}

// A save record planted in the systems folder to reach files elsewhere is
// told once at start-up and touches nothing; start-up goes on, and what a
// stopped atomic write left is removed.
TEST_F(SequenzaAvvio, AHostileSaveRecordIsToldOnceAndTouchesNothing)
{
    // The options' first value points the systems folder at this folder, where the save record is
    // planted.
    const QString sistemi = file("Sistemi");
    ASSERT_TRUE(QDir().mkpath(sistemi));
    QStringList opzioni = kOpzioni;
    opzioni[0] = sistemi;
    scrivi(file("Opzioni.sys"), opzioni);
    scrivi(file("Squadre.sys"), squadre());
    const QString vittima = file("vittima.txt");
    scriviBlocco(vittima, "dati dell'utente");
    const QString registro = QDir(sistemi).filePath(QStringLiteral("X.salvataggio"));
    // The record names a path that climbs out of the systems folder to the user's file.
    scriviBlocco(registro, "INDIETRO\r\nN../vittima.txt\r\n");
    // Leftovers whose names end in ".~mb13-" and a suffix, in the systems folder and the program
    // folder; both must be gone after start-up.
    scriviBlocco(QDir(sistemi).filePath(QStringLiteral("X.rsl.~mb13-Ab12Cd")), "resto");
    scriviBlocco(file("DefPrnV.sys.~mb13-q1W2e3"), "resto");

    dialoghi.risposta(Risposta::OK);
    PassiFinti passi(dialoghi, cartella.path());
    ASSERT_TRUE(Avvio(passi));
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    // The single notice names the record, with its native path, and the path it pointed at.
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QDir::toNativeSeparators(registro)));
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QStringLiteral("../vittima.txt")));
    QFile v(vittima);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    // The user's file keeps its content byte for byte.
    EXPECT_EQ(v.readAll(), QByteArray("dati dell'utente"));
    EXPECT_FALSE(QFileInfo::exists(QDir(sistemi).filePath(QStringLiteral("X.rsl.~mb13-Ab12Cd"))));
    EXPECT_FALSE(QFileInfo::exists(file("DefPrnV.sys.~mb13-q1W2e3")));

    // Once: the next start says nothing.
    dialoghi.azzera();
    // A second start over the same folder raises no notice.
    PassiFinti ancora(dialoghi, cartella.path());
    ASSERT_TRUE(Avvio(ancora));
    EXPECT_TRUE(dialoghi.chiamate().empty());
}

// A start over folders full of a user's files whose names only look like the
// program's leftovers: the systems folder (the user's own), the program
// folder and its "Stampe". Only what carries the program's mark goes, and a
// save's pieces only with the record of that save; nothing else is removed
// or renamed, and nothing is said.
TEST_F(SequenzaAvvio, AStartRemovesOnlyWhatIsProvablyTheProgramsOwn)
{
    // Names that only look like the program's leftovers, beside a few that carry the ".~mb13-"
    // mark, in the user's systems folder, the program folder and "Stampe".
    const QString sistemi = file("Miei sistemi");
    const QString stampe = file("Stampe");
    ASSERT_TRUE(QDir().mkpath(sistemi) && QDir().mkpath(stampe));
    QStringList opzioni = kOpzioni;
    opzioni[0] = sistemi;
    scrivi(file("Opzioni.sys"), opzioni);
    scrivi(file("Squadre.sys"), squadre());
    // Each file is placed in `cartella` with the name `nome`; `resta` tells whether it must still
    // be there after start-up.
    const struct {
        QString cartella;
        const char *nome;
        bool resta;
    } casi[] = {
        {sistemi, "Finale.rsl", true},
        {sistemi, "Finale.rsl.backup", true},
        {sistemi, "Finale.rsl.2024ok", true},
        {sistemi, "Opzioni.sys.backup", true},
        {sistemi, "Squadre.sys.orig01", true},
        {sistemi, "Schedina.pro", true},
        {sistemi, "Schedina.pro.vecchio", true},
        {sistemi, "Altro.cln.nuovo", true},
        {sistemi, "Copia.pro.vecchio", true},
        {sistemi, "Finale.rsl.~mb13-a1B2c3", false},
        {sistemi, "Schedina.pro.~mb13-nuovo", false},
        {sistemi, "Schedina.salvataggio.~mb13-nuovo", false},
        {cartella.path(), "Opzioni.sys.backup", true},
        {cartella.path(), "Squadre.sys.orig01", true},
        {cartella.path(), "DefPrnV.sys.q1W2e3", true},
        {cartella.path(), "Opzioni.sys.~mb13-Ab12Cd", false},
        {stampe, "prova - Schedina 20261212-1015.pdf", true},
        {stampe, "prova - Test 20261212-1016.pdf.Ab12Cd", true},
        {stampe, "Mio.pdf.backup", true},
        {stampe, "prova - Test 20261212-1017.pdf.~mb13-Ab12Cd", false},
        {stampe, "Altro.txt.~mb13-Ab12Cd", true},
    };
    // Each file holds its own name, so a file renamed over another or rewritten would show up when
    // its content is compared.
    for (const auto &c : casi)
        scriviBlocco(QDir(c.cartella).filePath(QString::fromUtf8(c.nome)), c.nome);

    PassiFinti passi(dialoghi, cartella.path());
    ASSERT_TRUE(Avvio(passi));
    EXPECT_TRUE(dialoghi.chiamate().empty());
    // Checks whether each file is present, and that every file left still holds its own name.
    for (const auto &c : casi) {
        QFile f(QDir(c.cartella).filePath(QString::fromUtf8(c.nome)));
        EXPECT_EQ(f.exists(), c.resta) << c.nome;
        if (c.resta) {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.nome;
            EXPECT_EQ(f.readAll(), QByteArray(c.nome));
        }
    }
    // Nothing took a name it did not have: "Copia.pro.vecchio" stays itself.
    EXPECT_FALSE(QFileInfo::exists(QDir(sistemi).filePath(QStringLiteral("Copia.pro"))));
    // Of the twelve files placed in the systems folder, the nine marked to stay are all there is,
    // so nothing new appeared under another name.
    EXPECT_EQ(QDir(sistemi).entryList(QDir::Files | QDir::Hidden).size(), 9);
}
