// The main window's print commands reach the listing jobs.
#include "../finestre/ambiente.h"
#include "esposizione_tardiva.h"
#include "pittura_attesa.h"
#include "qt_gtest.h"
#include "supporto.h"

#include "progresso_qt.h"

#include <QTemporaryDir>
#include <QGuiApplication>
#include <QLabel>

namespace mb13::test {
namespace {

// Fixture on top of FinestraConComandi, which supplies `finestra`, `dialoghi` and the recorded
// `impianto`. It fills 9 integral and 5 reduced columns, the counts the expected titles name
// ("Integrale 9 colonne", "Ridotto 5 colonne").
class ComandiStampa : public FinestraConComandi {
protected:
    void SetUp() override
    {
        FinestraConComandi::SetUp();
        m1().NomeSistema = QStringLiteral("Prova");
        riempi(m1().ColInt, 9);
        riempi(m1().ColRid, 5);
        // The same value Stampa::ridotto would give for 5 columns: 5 mod 4 = 1.
        m1().RestoSchedine = 1;
    }
};

// One print command and what it must leave on the recorded printer: the name of the one document
// it finishes, a text of its title, and the page that text is on.
struct CasoComando {
    Voce voce;
    const char *documento;
    const char *titolo;
    // For example, mnuIntegrale prints the report page first, so its title is on page 2, while
    // tmRidotto has no report page and puts it on page 1.
    int pagina; // where the title stands: after the report page, when there is one
};

class ComandoStampa : public ComandiStampa, public ::testing::WithParamInterface<CasoComando> {};

TEST_P(ComandoStampa, PrintsItsListingUnderTheWaitWindow)
{
    const CasoComando c = GetParam();
    impianto.sceltaStampa(true);
    PitturaAttesa pittura;
    // The filter is installed only around the command, so only paints made while the command runs
    // are recorded.
    qApp->installEventFilter(&pittura);
    finestra->comandi().esegui(c.voce);
    qApp->removeEventFilter(&pittura);

    EXPECT_EQ(impianto.finiti, QStringList{QString::fromLatin1(c.documento)});
    EXPECT_TRUE(impianto.testi(c.pagina).join(QLatin1Char('\n')).contains(QString::fromLatin1(c.titolo)));
    EXPECT_TRUE(pittura.dipinte.contains(QStringLiteral("lblHide=Stampa in corso... Attendere !")));
    // The paints are joined with '|' so that any recorded entry naming lblMessaggio is caught,
    // whatever text it carries.
    EXPECT_FALSE(pittura.dipinte.join(QLatin1Char('|')).contains(QStringLiteral("lblMessaggio")));
    EXPECT_FALSE(finestra->finestre().aperta(QStringLiteral("frmATTESA")));
    // No override cursor is left, so any cursor the job pushed was restored.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(m1().TipoOperazione.testo(), QStringLiteral("STAM"));
    EXPECT_TRUE(dialoghi.chiamate().empty());
}

// The job never serves the event loop: a wait window that the window system
// shows late would stay empty for the whole job unless it is painted before
// the job begins.
TEST_P(ComandoStampa, TheWaitWindowIsWholeOnTheScreenBeforeTheJobBegins)
{
    const CasoComando c = GetParam();
    impianto.sceltaStampa(true);
    PitturaAttesa pittura;
    EsposizioneTardiva tardi;
    QStringList primaDelLavoro;
    bool aperto = false;
    // Runs when the recorded printer opens a job; only the first call takes the snapshot, so
    // `primaDelLavoro` holds what was painted before the job began.
    impianto.allApertura = [&] {
        if (!aperto)
            primaDelLavoro = pittura.dipinte;
        aperto = true;
    };
    qApp->installEventFilter(&pittura);
    // Installed after `pittura`; the check on `rinviate` below proves it really held back at least
    // one exposure, so the test is not passing only because the window was shown at once.
    qApp->installEventFilter(&tardi);
    finestra->comandi().esegui(c.voce);
    qApp->removeEventFilter(&tardi);
    qApp->removeEventFilter(&pittura);

    // Without the job ever opening, `primaDelLavoro` stays empty and the checks that follow would
    // say nothing.
    ASSERT_TRUE(aperto);
    EXPECT_GT(tardi.rinviate, 0);
    EXPECT_TRUE(primaDelLavoro.contains(QStringLiteral("lblHide=Stampa in corso... Attendere !")))
        << primaDelLavoro.join(QLatin1Char('|')).toStdString();
    // The icon is painted as well as the label, so the window is whole and not just its text.
    EXPECT_TRUE(primaDelLavoro.contains(QStringLiteral("Icona=")));
    EXPECT_EQ(impianto.finiti, QStringList{QString::fromLatin1(c.documento)});
}

// mnuStampaPro prints the report page alone, so its title text "SISTEMA RIDOTTO:" is looked for on
// page 1.
INSTANTIATE_TEST_SUITE_P(Comandi, ComandoStampa,
                         ::testing::Values(CasoComando{Voce::mnuIntegrale, "Prova - Prospetto e Integrale",
                                                       "Integrale 9 colonne", 2},
                                           CasoComando{Voce::mnuRidotto, "Prova - Prospetto e Ridotto",
                                                       "Ridotto 5 colonne", 2},
                                           CasoComando{Voce::tmRidotto, "Prova - Ridotto", "Ridotto 5 colonne", 1},
                                           CasoComando{Voce::mnuStampaPro, "Prova - Prospetto",
                                                       "SISTEMA RIDOTTO:", 1}));

TEST_F(ComandiStampa, AFailedPrintShowsOneMessageAndLeavesNothingOpen)
{
    impianto.sceltaStampa(true);
    // The failure leads to one critical message with error 482, one cancelled job, the wait window
    // closed, the cursor restored and the progress bar back at 0.
    impianto.falliscoAl(5);
    // The message box is answered with OK so the command can run to its end.
    dialoghi.risposta(Risposta::OK);
    finestra->comandi().esegui(Voce::mnuIntegrale);
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Errore 482 (Errore della stampante)"));
    EXPECT_EQ(dialoghi.ultima().titolo, kTitoloApp);
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Critica);
    EXPECT_EQ(impianto.annullati.size(), 1);
    EXPECT_FALSE(finestra->finestre().aperta(QStringLiteral("frmATTESA")));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(finestra->barraAttesa()->valore(), 0);
}

TEST_F(ComandiStampa, ACancelledPrintDialogDoesNothing)
{
    // The print dialog is answered with Cancel: nothing is recorded on the printer and no message
    // is shown.
    impianto.sceltaStampa(false);
    finestra->comandi().esegui(Voce::mnuRidotto);
    EXPECT_TRUE(impianto.operazioni.empty());
    EXPECT_TRUE(dialoghi.chiamate().empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ComandiStampa, MergedColumnsAreNotPrintedAsReducedOnes)
{
    // The merged print reads its own database: here there is none, so it
    // ends with its error, and no listing of the reduced columns is drawn.
    QTemporaryDir programma;
    // An empty temporary folder holds no Accorpa.mdb, so the merged print fails after its print
    // dialog (shown once) and before it draws anything.
    m1().CartellaApp = programma.path();
    m1().NumColAccorpate = 2;
    impianto.sceltaStampa(true);
    dialoghi.risposta(Risposta::OK);
    finestra->comandi().esegui(Voce::mnuRidotto);
    EXPECT_EQ(impianto.dialoghiStampa, 1);
    EXPECT_TRUE(impianto.operazioni.empty());
    ASSERT_FALSE(dialoghi.chiamate().empty());
    EXPECT_TRUE(dialoghi.ultima().testo.startsWith(QStringLiteral("Errore"))) << dialoghi.ultima().testo.toStdString();
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QStringLiteral("Accorpa.mdb")));
}

} // namespace
} // namespace mb13::test
