// Printing on a print server of the test's own: cups-pdf queues write every
// job they print as a PDF file, which is read back as the paper would be.
#include "carta.h"
#include "qt_gtest.h"
#include "schedine.h"
#include "server_privati.h"
#include "stampante_qt.h"
#include "stampaschedine.h"
#include "supporto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QTabWidget>
#include <QTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <pwd.h>
#include <functional>
#include <optional>
#include <unistd.h>
#include <vector>

namespace mb13::test {
namespace {

constexpr int kPazienzaMs = 30000;

class CopieCups : public ImpiantoStampaQt {
public:
    using ImpiantoStampaQt::ImpiantoStampaQt;
    // The print dialog answered with this many copies.
    bool dialogoStampa() override
    {
        scegli(nomeStampante(), copie);
        return true;
    }
    int copie = 1;
};

// The printers of the private server, the one of the test chosen; its print
// dialog answered without a window. The server goes with the suite.
class StampaCups : public Stampa {
public:
    static void TearDownTestSuite() { ServerStampa::chiudi(); }

protected:
    void SetUp() override
    {
        Stampa::SetUp();
        if (!server.pronto())
            GTEST_SKIP() << server.motivo().toStdString();
        for (const char *c : {"A4", "Letter"}) {
            ASSERT_TRUE(server.coda(QString::fromLatin1(c), QString::fromLatin1(c)));
            server.svuota(QString::fromLatin1(c));
        }
        m1().NomeSistema = QStringLiteral("prova");
        m1().Opzioni[2] = QStringLiteral("0.5");
    }
    void usa(const QString &coda)
    {
        ASSERT_TRUE(server.predefinita(coda));
        // A loaded test machine may be slow to answer: the limit is a user's.
        ASSERT_TRUE(qt.aggiorna(kPazienzaMs));
        ASSERT_EQ(qt.nomeStampante(), coda);
    }
    QStringList titoli(const QStringList &file)
    {
        QStringList t;
        for (const QString &f : file)
            t << QFileInfo(f).fileName().section(QStringLiteral("-job_"), 0, 0);
        return t;
    }

    ServerStampa &server = ServerStampa::condiviso();
    QTemporaryDir stampe;
    CopieCups qt{stampe.path()};
    AmbienteStampa cups{qt, barra, attesa, contorno};
};

class SchedineCups : public StampaCups, public ::testing::WithParamInterface<const char *> {};

TEST_P(SchedineCups, MarksLandAtTheSameMillimetresOnPaperAsInThePdf)
{
    const QString coda = QString::fromLatin1(GetParam());
    usa(coda);
    ridotto(5); // coupons of 3 and 2 columns
    const Calibrazione cal{1.5, -2.0, 1.6};
    ASSERT_TRUE(Schedine(cups, {1, 2, cal}).ok());
    const QStringList stampati = server.stampati(coda);
    ASSERT_EQ(stampati.size(), 2);
    // cups-pdf writes the title with blanks as underscores.
    EXPECT_TRUE(titoli({stampati[0]})[0].startsWith(QStringLiteral("prova_-_Schedina_1"))) << stampati[0].toStdString();
    EXPECT_TRUE(titoli({stampati[1]})[0].startsWith(QStringLiteral("prova_-_Schedina_2"))) << stampati[1].toStdString();

    // The same coupons without a printer: one PDF file in "Stampe".
    std::vector<QImage> inPdf;
    ASSERT_NO_FATAL_FAILURE(schedineInPdf(cups, stampe.path(), {1, 2, cal}, inPdf));
    ASSERT_EQ(inPdf.size(), 2u);

    const std::vector<SchedinaStampata> attese = schedineAttese(1, 2, cal);
    ASSERT_EQ(attese.size(), 2u);

    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(testing::Message() << "coupon " << s + 1);
        const std::vector<QImage> carta = pagine(stampati[s]);
        ASSERT_EQ(carta.size(), 1u);
        // The paper is the printer's own, not the A4 of the listings.
        const double larghezza = inMm(carta[0].width());
        EXPECT_NEAR(larghezza, coda == QStringLiteral("Letter") ? 215.9 : 210.0, 0.5);
        confronta(dischi(carta[0]), segniSullaCarta(attese[std::size_t(s)].segni), 1.6);
        confronta(dischi(inPdf[std::size_t(s)]), segniSullaCarta(attese[std::size_t(s)].segni), 1.6);
    }
}

INSTANTIATE_TEST_SUITE_P(Code, SchedineCups, ::testing::Values("A4", "Letter"));

int pagineDi(const QString &pdf)
{
    QByteArray info;
    if (esegui({QStringLiteral("pdfinfo"), pdf}, &info) != 0)
        return -1;
    static const QRegularExpression pagine(QStringLiteral("Pages:\\s*(\\d+)"));
    return pagine.match(QString::fromLatin1(info)).captured(1).toInt();
}

TEST_F(StampaCups, AListingWithTwoCopiesGivesTwoCopies)
{
    usa(QStringLiteral("A4"));
    qt.copie = 2;
    ridotto(121); // two pages
    ASSERT_TRUE(StampaColonne(TipoStampa::ColonneRidotto, cups).ok());
    const QStringList stampati = server.stampati(QStringLiteral("A4"));
    ASSERT_EQ(stampati.size(), 1);
    EXPECT_EQ(pagineDi(stampati[0]), 4);
    // The copies were the job's: the next one without a dialog prints one.
    ASSERT_TRUE(StampaTest(qt, {0, 0, 1.6}, false).ok());
    const QStringList poi = server.stampati(QStringLiteral("A4"));
    ASSERT_EQ(poi.size(), 2);
    EXPECT_EQ(pagineDi(poi[1]), 1);
    EXPECT_TRUE(titoli({poi[1]})[0].startsWith(QStringLiteral("prova_-_Test"))) << poi[1].toStdString();
}

TEST_F(StampaCups, AJobTheServerRefusesPrintsNothingAndSaysWhy)
{
    usa(QStringLiteral("A4"));
    ASSERT_TRUE(server.accetta(QStringLiteral("A4"), false));
    ridotto(121);
    const Esito e = StampaColonne(TipoStampa::ColonneRidotto, cups);
    ASSERT_TRUE(server.accetta(QStringLiteral("A4"), true));
    ASSERT_FALSE(e.ok());
    const QString inizio = QStringLiteral("Errore 482 (Errore della stampante: ");
    EXPECT_TRUE(e.messaggio().startsWith(inizio)) << e.messaggio().toStdString();
    EXPECT_GT(e.messaggio().size(), inizio.size() + 5);
    EXPECT_TRUE(server.stampati(QStringLiteral("A4")).isEmpty());
    EXPECT_TRUE(QDir(stampe.path()).entryList(QDir::Files).isEmpty());

    // The coupons say it under their own message.
    ASSERT_TRUE(server.accetta(QStringLiteral("A4"), false));
    const Esito s = Schedine(cups, {1, 2, {0, 0, 1.6}});
    ASSERT_TRUE(server.accetta(QStringLiteral("A4"), true));
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.messaggio().startsWith(QStringLiteral("Stampa fallita ! (482)\n"))) << s.messaggio().toStdString();
    EXPECT_TRUE(server.stampati(QStringLiteral("A4")).isEmpty());
}

TEST_F(StampaCups, WithoutTheClientProgramTheMessageNamesIt)
{
    usa(QStringLiteral("A4"));
    QTemporaryDir vuota;
    const QByteArray percorso = qgetenv("PATH");
    qputenv("PATH", vuota.path().toLocal8Bit());
    ridotto(4);
    const Esito e = StampaColonne(TipoStampa::ColonneRidotto, cups);
    qputenv("PATH", percorso);
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().contains(QStringLiteral("cups-client"))) << e.messaggio().toStdString();
}

TEST_F(StampaCups, AServerThatDoesNotAnswerLeavesWhatWasLastKnown)
{
    usa(QStringLiteral("A4"));
    ASSERT_TRUE(server.sospendi(true));
    const bool risposto = qt.aggiorna(300);
    ASSERT_TRUE(server.sospendi(false));
    EXPECT_FALSE(risposto);
    EXPECT_TRUE(qt.haStampante());
    EXPECT_EQ(qt.testoPannello(), QStringLiteral("A4"));
    // The question left pending is answered later, and not asked twice.
    EXPECT_TRUE(qt.aggiorna(kPazienzaMs));
}

// The tests after a suite that printed through the private server find the
// environment as it was: CUPS_SERVER unset, or set to whatever it was.
TEST(ServerStampaPrivato, GivesCupsServerBackWhenItStops)
{
    for (const std::optional<QByteArray> &prima : {std::optional<QByteArray>(), std::optional<QByteArray>("altro.sock")}) {
        SCOPED_TRACE(prima ? prima->constData() : "unset");
        const VariabileProvvisoria comeEra("CUPS_SERVER", QByteArray());
        if (prima)
            qputenv("CUPS_SERVER", *prima);
        else
            qunsetenv("CUPS_SERVER");
        ServerStampa &server = ServerStampa::condiviso();
        if (!server.pronto()) {
            ServerStampa::chiudi();
            GTEST_SKIP() << server.motivo().toStdString();
        }
        EXPECT_NE(qgetenv("CUPS_SERVER"), prima.value_or(QByteArray()));
        ServerStampa::chiudi();
        EXPECT_EQ(qEnvironmentVariableIsSet("CUPS_SERVER"), prima.has_value());
        EXPECT_EQ(qgetenv("CUPS_SERVER"), prima.value_or(QByteArray()));
    }
}

// What a print dialog offers, as the user sees it once it is on the screen:
// the parts shown (by name), its title and its buttons.
struct DialogoVisto {
    QString titolo;
    QStringList parti;
    QStringList schede;
    QStringList pulsanti;
    bool aperto = false;
};

// Runs `apri`, which may show a print dialog modally; the dialog is read
// once it is on the screen and cancelled.
DialogoVisto vedi(const std::function<void()> &apri, bool accetta = false)
{
    DialogoVisto v;
    // Asked until a dialog is there: the server may be questioned first, and
    // the timer fire meanwhile. Gone with this call when no dialog came.
    QTimer leggi;
    leggi.setInterval(10);
    QObject::connect(&leggi, &QTimer::timeout, [&v, &leggi, accetta] {
        auto *dlg = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        leggi.stop();
        v.aperto = true;
        v.titolo = dlg->windowTitle();
        auto *pulsanti = dlg->findChild<QDialogButtonBox *>();
        for (QAbstractButton *b : pulsanti->buttons()) {
            if (!b->isHidden())
                v.pulsanti << b->text();
            // The options unfolded, as a user who looks for them does.
            if (!b->isHidden() && pulsanti->buttonRole(b) == QDialogButtonBox::ResetRole)
                b->click();
        }
        for (const char *nome : {"printers", "properties", "gbPrintRange", "pageSetCombo", "copies", "collate",
                                 "reverse"}) {
            auto *w = dlg->findChild<QWidget *>(QLatin1String(nome));
            if (w && w->isVisibleTo(dlg))
                v.parti << QLatin1String(nome);
        }
        if (auto *schede = dlg->findChild<QTabWidget *>(QStringLiteral("tabs"))) {
            for (int i = 0; i < schede->count(); ++i) {
                if (schede->isTabVisible(i))
                    v.schede << schede->widget(i)->objectName();
            }
        }
        if (accetta)
            dlg->accept();
        else
            dlg->reject();
    });
    leggi.start();
    apri();
    return v;
}

TEST_F(StampaCups, ThePrintDialogsOfferOnlyWhatIsTaken)
{
    usa(QStringLiteral("A4"));
    ImpiantoStampaQt vero(stampe.path());
    ASSERT_TRUE(vero.aggiorna(kPazienzaMs));

    // The set-up chooses the printer, nothing else.
    const DialogoVisto imposta = vedi([&] { EXPECT_FALSE(vero.impostaStampante()); });
    ASSERT_TRUE(imposta.aperto);
    EXPECT_EQ(imposta.titolo, QStringLiteral("Imposta Stampante"));
    EXPECT_EQ(imposta.parti, QStringList{QStringLiteral("printers")});
    // OK and the cancel, in the language of Qt's own texts.
    ASSERT_EQ(imposta.pulsanti.size(), 2) << imposta.pulsanti.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(imposta.pulsanti[0], QStringLiteral("OK"));

    // A job's dialog adds the copies and their order: no page range (which
    // Qt shows again for a CUPS printer as the dialog appears), no page
    // order, duplex or printer properties, which the job would not take.
    const DialogoVisto lavoro = vedi([&] { EXPECT_FALSE(vero.dialogoStampa()); });
    ASSERT_TRUE(lavoro.aperto);
    EXPECT_EQ(lavoro.parti, (QStringList{QStringLiteral("printers"), QStringLiteral("copies"), QStringLiteral("collate")}));
    EXPECT_EQ(lavoro.schede, QStringList{QStringLiteral("copiesTab")});
    EXPECT_EQ(lavoro.pulsanti.size(), 3) << lavoro.pulsanti.join(QLatin1Char(',')).toStdString();
}

// Qt's print dialog and its printer would wait for the server on the
// window's thread: without an answer in time neither is made.
TEST_F(StampaCups, AServerThatDoesNotAnswerOpensNoDialogAndEachPrintSaysSo)
{
    usa(QStringLiteral("A4"));
    ImpiantoStampaQt vero(stampe.path());
    ASSERT_TRUE(vero.aggiorna(kPazienzaMs));
    vero.setLimiteServer(100);
    AmbienteStampa ambiente{vero, barra, attesa, contorno};
    ridotto(5);

    ASSERT_TRUE(server.sospendi(true));
    const DialogoVisto imposta = vedi([&] { EXPECT_FALSE(vero.impostaStampante()); });
    const Esito listato = StampaColonne(TipoStampa::ColonneRidotto, ambiente);
    const Esito schedine = Schedine(ambiente, {1, 2, {0, 0, 1.6}});
    ASSERT_TRUE(server.sospendi(false));

    EXPECT_FALSE(imposta.aperto);
    EXPECT_EQ(vero.testoPannello(), QStringLiteral("A4"));
    const QString muto = QStringLiteral("il server di stampa non risponde");
    EXPECT_EQ(listato.messaggio(), QStringLiteral("Errore 482 (Errore della stampante: %1)").arg(muto));
    EXPECT_EQ(schedine.messaggio(), QStringLiteral("Stampa fallita ! (482)\n") + muto);
    EXPECT_TRUE(server.stampati(QStringLiteral("A4")).isEmpty());
    EXPECT_TRUE(QDir(stampe.path()).entryList(QDir::Files).isEmpty());
    // The question left pending is answered once the server goes on.
    EXPECT_TRUE(vero.aggiorna(kPazienzaMs));
}

TEST_F(StampaCups, APrinterRemovedLeavesThePanel)
{
    ASSERT_TRUE(server.coda(QStringLiteral("Tolta"), QStringLiteral("A4")));
    usa(QStringLiteral("Tolta"));
    ASSERT_TRUE(server.togli(QStringLiteral("Tolta")));
    // Who shows the printer is told, and finds it gone.
    QStringList detti;
    qt.setAlCambio([&] { detti << qt.testoPannello(); });
    ASSERT_TRUE(qt.aggiorna(kPazienzaMs));
    ASSERT_EQ(detti.size(), 1);
    EXPECT_FALSE(detti[0].contains(QStringLiteral("Tolta")));
    EXPECT_FALSE(qt.testoPannello().contains(QStringLiteral("Tolta")));
    EXPECT_TRUE(qt.haStampante());
}

// The print server of the test: the child of this program named cupsd.
pid_t pidServer()
{
    for (const QString &voce : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile f(QStringLiteral("/proc/%1/stat").arg(voce));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ..."
        const QByteArray stat = f.readAll();
        const qsizetype chiusa = stat.lastIndexOf(')');
        const QList<QByteArray> dopo = stat.mid(chiusa + 2).split(' ');
        if (stat.contains("(cupsd)") && dopo.size() > 1 && dopo[1].toInt() == getpid())
            return pid_t(voce.toInt());
    }
    return -1;
}

bool fermo(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = f.readAll();
    return stat.mid(stat.lastIndexOf(')') + 2, 1) == "T";
}

// The print server stops (SIGSTOP) as the n-th document is handed to it,
// once it has taken the document whole and before it says so: an lp of the
// test's own, first on PATH, runs the real one, stops the server, and tells
// what the real one said only when the server goes on. The timer of a window
// lets it go on after `stallo` ms, and notes meanwhile how long it waited
// between two of its turns.
class Stallo {
public:
    Stallo(int n, int stalloMs) : pid_(pidServer()), stallo_(stalloMs), percorso_(qgetenv("PATH"))
    {
        const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
        QFile script(QDir(cartella_.path()).filePath(QStringLiteral("lp")));
        if (pid_ <= 0 || lp.isEmpty() || !script.open(QIODevice::WriteOnly))
            return;
        const QString conto = QDir(cartella_.path()).filePath(QStringLiteral("conto"));
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "n=$(( $(cat '%1' 2>/dev/null || echo 0) + 1 ))\n"
                                    "echo $n > '%1'\n"
                                    "[ $n -eq %2 ] || exec '%4' \"$@\"\n"
                                    "detto=$('%4' \"$@\")\n"
                                    "codice=$?\n"
                                    "kill -STOP %3\n"
                                    "while grep -q ') T ' /proc/%3/stat; do sleep 0.05; done\n"
                                    "echo \"$detto\"\n"
                                    "exit $codice\n")
                         .arg(conto)
                         .arg(n)
                         .arg(pid_)
                         .arg(lp)
                         .toLocal8Bit());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", cartella_.path().toLocal8Bit() + ':' + percorso_);
        QObject::connect(&timer_, &QTimer::timeout, [this] { turno(); });
        timer_.start(kPassoMs);
        tempo_.start();
        pronto_ = true;
    }
    ~Stallo()
    {
        qputenv("PATH", percorso_);
        if (pid_ > 0)
            kill(pid_, SIGCONT);
    }
    bool pronto() const { return pronto_; }
    // Whether the server was stopped and let go again.
    bool avvenuto() const { return ripreso_; }
    // The longest wait between two turns of the timer while the server was stopped.
    qint64 attesaMassimaMs() const { return massima_; }
    static constexpr int kPassoMs = 20;

private:
    void turno()
    {
        const qint64 adesso = tempo_.elapsed();
        if (inizio_ >= 0)
            massima_ = std::max(massima_, adesso - ultimo_);
        ultimo_ = adesso;
        if (inizio_ < 0 && !ripreso_ && fermo(pid_))
            inizio_ = adesso;
        if (inizio_ >= 0 && adesso - inizio_ >= stallo_) {
            kill(pid_, SIGCONT);
            inizio_ = -1;
            ripreso_ = true;
        }
    }

    pid_t pid_;
    int stallo_;
    QByteArray percorso_;
    QTemporaryDir cartella_;
    QTimer timer_;
    QElapsedTimer tempo_;
    qint64 ultimo_ = 0;
    qint64 inizio_ = -1;
    qint64 massima_ = 0;
    bool ripreso_ = false;
    bool pronto_ = false;
};

// Runs the window's events until `fatto` holds, or `limiteMs` pass.
bool attendiEventi(const std::function<bool()> &fatto, int limiteMs)
{
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < limiteMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return fatto();
}

// A window timer fires on time under a tolerance well below the stall, which
// a load of the machine does not reach.
constexpr int kStalloMs = 3000;
constexpr int kTolleranzaTimerMs = 1000;

// Each coupon is two requests: its job queued held, then let go.
constexpr int kRichiesteSchedina = 2;

TEST_F(StampaCups, AServerStalledWhileACouponIsSentHoldsNoWindowAndItPrintsOnce)
{
    usa(QStringLiteral("A4"));
    ridotto(5);
    Esito e;
    {
        Stallo stallo(kRichiesteSchedina + 1, kStalloMs);
        ASSERT_TRUE(stallo.pronto());
        e = Schedine(cups, {1, 2, {0, 0, 1.6}});
        ASSERT_TRUE(stallo.avvenuto());
        EXPECT_LT(stallo.attesaMassimaMs(), kTolleranzaTimerMs);
    }
    // The server answered within the limit: the coupon is confirmed, and printed once.
    EXPECT_TRUE(e.ok()) << e.messaggio().toStdString();
    const QStringList stampati = server.stampati(QStringLiteral("A4"));
    ASSERT_EQ(stampati.size(), 2);
    EXPECT_TRUE(titoli({stampati[1]})[0].startsWith(QStringLiteral("prova_-_Schedina_2")));
}

struct Tardiva {
    const char *nome;
    int richiesta;     // of coupon 2: its job queued, or let go
    const char *detto; // what the cause says first
    bool maiStampata;  // whether coupon 2 is sure not to print
};

class RichiestaTardiva : public StampaCups, public ::testing::WithParamInterface<Tardiva> {};

INSTANTIATE_TEST_SUITE_P(
    Richieste, RichiestaTardiva,
    ::testing::Values(
        Tardiva{"Accodata", 1, "il server di stampa non ha confermato la stampa in tempo: resta ferma", true},
        Tardiva{"Avviata", 2, "il server di stampa non ha confermato in tempo l'avvio della stampa: potrebbe uscire",
                false}),
    [](const auto &i) { return std::string(i.param.nome); });

// A coupon whose request the server does not answer in time is told as
// failed, and the run stops there. When the late request queued it, it is
// cancelled once the server answers and never prints; when the late one
// let it go, the user is told it may still print.
TEST_P(RichiestaTardiva, TheCouponIsToldAsItIs)
{
    const Tardiva &caso = GetParam();
    usa(QStringLiteral("A4"));
    ridotto(9); // three coupons
    // The requests before the stalled one must be in time on a loaded
    // machine too; the stalled one outlasts the limit by far.
    constexpr int kLimiteMs = 2000;
    qt.setLimiteInvio(kLimiteMs);
    Esito e;
    {
        Stallo stallo(kRichiesteSchedina + caso.richiesta, kStalloMs + kLimiteMs);
        ASSERT_TRUE(stallo.pronto());
        e = Schedine(cups, {1, 3, {0, 0, 1.6}});
        EXPECT_LT(stallo.attesaMassimaMs(), kTolleranzaTimerMs);
        // The server answers later: the late job is cancelled by its id.
        EXPECT_TRUE(attendiEventi([&] { return stallo.avvenuto() && inviiDaAnnullare() == 0; }, kPazienzaMs));
    }
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Stampa fallita ! (482)\n") + QString::fromUtf8(caso.detto)))
        << e.messaggio().toStdString();
    const QStringList stampati = titoli(server.stampati(QStringLiteral("A4")));
    ASSERT_GE(stampati.size(), 1);
    EXPECT_TRUE(stampati[0].startsWith(QStringLiteral("prova_-_Schedina_1"))) << stampati[0].toStdString();
    if (caso.maiStampata) {
        EXPECT_EQ(stampati.size(), 1) << stampati.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_FALSE(stampati.join(QLatin1Char(' ')).contains(QStringLiteral("Schedina_3")));
    // Nothing is left held in the queue.
    QByteArray coda;
    ASSERT_EQ(esegui({QStandardPaths::findExecutable(QStringLiteral("lpstat")), QStringLiteral("-o")}, &coda), 0);
    EXPECT_TRUE(coda.trimmed().isEmpty()) << coda.constData();
}

TEST_F(StampaCups, APrinterChosenAndThenRemovedPrintsNothingAndIsNamed)
{
    ASSERT_TRUE(server.coda(QStringLiteral("Tolta"), QStringLiteral("A4")));
    usa(QStringLiteral("A4"));
    ImpiantoStampaQt vero(stampe.path());
    ASSERT_TRUE(vero.aggiorna(kPazienzaMs));
    vero.scegli(QStringLiteral("Tolta"), 1);
    ASSERT_TRUE(server.togli(QStringLiteral("Tolta")));
    ASSERT_TRUE(vero.aggiorna(kPazienzaMs));
    // The choice stands, as what the coupon window and the status bar show.
    EXPECT_EQ(vero.testoPannello(), QStringLiteral("Tolta"));
    AmbienteStampa ambiente{vero, barra, attesa, contorno};
    ridotto(5);

    const Esito schedine = Schedine(ambiente, {1, 2, {0, 0, 1.6}});
    const Esito test = StampaTest(vero, {0, 0, 1.6}, false);
    const Esito elenco = eseguiLavoroStampa(ambiente, {QStringLiteral("Elenco"), QString(), false},
                                            [](LavoroStampa &l) { l.stampante().riga(QStringLiteral("riga")); });
    const QString causa = QStringLiteral("la stampante Tolta non è più installata");
    for (const Esito &e : {schedine, test}) {
        EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Stampa fallita ! (482)\n") + causa))
            << e.messaggio().toStdString();
    }
    EXPECT_TRUE(elenco.messaggio().startsWith(QStringLiteral("Errore 482 (Errore della stampante: ") + causa))
        << elenco.messaggio().toStdString();
    for (const char *c : {"A4", "Letter"})
        EXPECT_TRUE(server.stampati(QString::fromLatin1(c)).isEmpty()) << c;
    EXPECT_TRUE(QDir(stampe.path()).entryList(QDir::Files).isEmpty());

    // Chosen again, as the set-up's dialog offers it: the default printer.
    const DialogoVisto imposta = vedi([&] { EXPECT_TRUE(vero.impostaStampante()); }, true);
    ASSERT_TRUE(imposta.aperto);
    EXPECT_EQ(vero.testoPannello(), QStringLiteral("A4"));
    ASSERT_TRUE(Schedine(ambiente, {1, 2, {0, 0, 1.6}}).ok());
    EXPECT_EQ(server.stampati(QStringLiteral("A4")).size(), 2);
}

// A user's own instance of a queue (lpoptions "A4/bozza"), made the default:
// the job is the queue's, numbered by the queue's name alone, and it must
// be let go as any other.
TEST_F(StampaCups, AnInstanceOfAQueueChosenAsTheDefaultPrints)
{
    usa(QStringLiteral("A4"));
    // The test program's home is a temporary folder of its own; never the user's.
    const passwd *utente = ::getpwuid(::getuid());
    if (!utente || QDir::homePath() == QDir(QFile::decodeName(utente->pw_dir)).absolutePath())
        GTEST_SKIP() << "the home is the user's own";
    const QString cartella = QDir::home().filePath(QStringLiteral(".cups"));
    const QString percorso = QDir(cartella).filePath(QStringLiteral("lpoptions"));
    QByteArray prima;
    const bool cera = QFile::exists(percorso);
    if (QFile f(percorso); cera && f.open(QIODevice::ReadOnly))
        prima = f.readAll();
    const auto rimetti = qScopeGuard([&] {
        QFile::remove(percorso);
        if (QFile f(percorso); cera && f.open(QIODevice::WriteOnly))
            f.write(prima);
    });
    ASSERT_TRUE(QDir().mkpath(cartella));
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("Default A4/bozza\n");
    }
    ASSERT_TRUE(qt.aggiorna(kPazienzaMs));
    ASSERT_EQ(qt.nomeStampante(), QStringLiteral("A4/bozza"));
    ridotto(5);
    const Esito e = Schedine(cups, {1, 2, {0, 0, 1.6}});
    EXPECT_TRUE(e.ok()) << e.messaggio().toStdString();
    EXPECT_EQ(server.stampati(QStringLiteral("A4")).size(), 2);
    // Nothing is left held in the queue.
    QByteArray coda;
    ASSERT_EQ(esegui({QStandardPaths::findExecutable(QStringLiteral("lpstat")), QStringLiteral("-o")}, &coda), 0);
    EXPECT_TRUE(coda.trimmed().isEmpty()) << coda.constData();
    // A job left held would stay in the shared server for the next tests.
    for (const QString &riga : QString::fromLocal8Bit(coda).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        esegui({QStandardPaths::findExecutable(QStringLiteral("cancel")), riga.section(QLatin1Char(' '), 0, 0)});
}

} // namespace
} // namespace mb13::test
