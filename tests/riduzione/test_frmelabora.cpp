// The reduction window inside the main window: its buttons, the deactivation
// rule, the commit and the reset.
#include "cablaggio_costruzione.h"
#include "pannelli.h"
#include "segnaposti.h"
#include "cablaggio.h"
#include "carattere.h"
#include "dialoghi_scriptati.h"
#include "frmabilita.h"
#include "frmelabora.h"
#include "frmmiralbento.h"
#include "qt_gtest.h"
#include "supporto.h"
#include "tasti.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace mb13::test {
namespace {

// The fixture builds on AmbienteRiduzione. It sets up a main window with scripted dialogs and
// modal dialogs rejected at once, registers the build and placeholder commands, shows the
// enabled-kinds panel and loads an integral system of 27 columns with full-range bounds.
class FinestraElabora : public AmbienteRiduzione {
protected:
    void SetUp() override
    {
        AmbienteRiduzione::SetUp();
        finestra = std::make_unique<frmMIRALBENTO>(d);
        // Every modal dialog the window runs returns Rejected at once, so no test waits for input.
        finestra->finestre().setEsecutoreModale([](QDialog &) { return int(QDialog::Rejected); });
        // The exit callback does nothing.
        finestra->setUscita([] {});
        registraComandiCostruzione(*finestra);
        registraSegnaposti(*finestra);
        finestra->show();
        PannelliCostruzione::di(*finestra).mostraAbilita();
        // Three matches with three signs and ten single ones: 3*3*3 = 27 columns.
        riempiIntegrale({"1X2", "1X2", "1X2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "X"}); // 27
        limitiPieni();
        // Brings the window in line with the system set above before any test opens the reduction
        // window.
        finestra->sincronizza();
    }
    void TearDown() override { finestra.reset(); }
    // The base environment reports through these scripted dialogs, so tests set answers with
    // d.risposta and read d.chiamate.
    Dialoghi &dialoghi() override { return d; }

    // Opens the reduction window through the mnuElabora command, finds it by name and redirects
    // its beep to the counter; it returns null if nothing opened.
    frmELABORA *apri()
    {
        finestra->comandi().esegui(Voce::mnuElabora);
        auto *w = qobject_cast<frmELABORA *>(finestra->finestre().aperta(QStringLiteral("frmELABORA")));
        if (w)
            w->beep = [this] { ++beep; };
        return w;
    }
    // Delivers pending DeferredDelete events, so windows closed with deleteLater are really
    // destroyed before aperta() or a QPointer is checked.
    static void smaltisci() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    bool aperta() const { return finestra->finestre().aperta(QStringLiteral("frmELABORA")) != nullptr; }
    // Collects the row numbers, from 1 to kRigheRiduzione, whose title is not hidden; lblTitolo is
    // indexed from 1.
    static std::vector<int> righeVisibili(const frmELABORA &w)
    {
        std::vector<int> r;
        for (int i = 1; i <= kRigheRiduzione; ++i)
            if (!w.lblTitolo[std::size_t(i)]->isHidden())
                r.push_back(i);
        return r;
    }

    DialoghiScriptati d;
    std::unique_ptr<frmMIRALBENTO> finestra;
    // Counts beep calls; each complete run adds one.
    int beep = 0;
};

TEST_F(FinestraElabora, EveryRowTitleShowsWholeInTheProgramFont)
{
    // The application font is saved and restored at the end, since setFont affects every later
    // test in the process.
    const QFont prima = QApplication::font();
    QApplication::setFont(carattereProgramma());
    // Built directly, not through the menu, so its labels take the program font set just above.
    frmELABORA w(d, finestra->progresso(), [] {});
    for (int r = 1; r <= kRigheRiduzione; ++r) {
        const QLabel *t = w.lblTitolo[std::size_t(r)];
        // The title's width in its current font must fit its content rect, so no title is clipped.
        EXPECT_LE(t->fontMetrics().horizontalAdvance(t->text()), t->contentsRect().width())
            << t->text().toStdString();
        // The title stays clear of its count, which ends at the right of its box.
        EXPECT_LE(t->geometry().right(), w.lblConteggio[std::size_t(r)]->geometry().left()) << r;
    }
    QApplication::setFont(prima);
}

TEST_F(FinestraElabora, OpensWithTwoButtonsAndNoRows)
{
    frmELABORA *w = apri();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Prova - Elabora Sistema Condizionato"));
    // The MDI subwindow framing the form is its parent widget.
    auto *cornice = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_TRUE(cornice);
    // A fixed border with only the close box.
    EXPECT_TRUE(cornice->isVisible());
    EXPECT_TRUE(cornice->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(cornice->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(cornice->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(w->cmdAvvia->isHidden());
    EXPECT_FALSE(w->cmdAnnulla->isHidden());
    // Before any run, OK, the time and every row are hidden.
    EXPECT_TRUE(w->cmdOK->isHidden());
    EXPECT_TRUE(w->lblTempo->isHidden());
    EXPECT_TRUE(w->lblStrTmp->isHidden());
    EXPECT_TRUE(righeVisibili(*w).empty());
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("Label13"))->text(),
              QStringLiteral(" Colonne Condizionate con Paralleli Passo 3"));
    // The label found by the name lblSQ4 is the same object as lblCosto[9].
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblSQ4")), w->lblCosto[9]);
}

TEST_F(FinestraElabora, CompleteRunThenCommit)
{
    abilita({ckSegniMinMax, ckInt});
    condizione(3, 1); // at least one "X": 26 of 27 columns... all have the X of match 13
    condizione(5, 1); // at least one "2": 19 of 27
    frmELABORA *w = apri();
    ASSERT_TRUE(w);
    w->cmdAvvia->click();
    // The two conditions leave 19 of the 27 columns.
    EXPECT_EQ(w->esito().stato, EsitoRiduzione::Completa);
    EXPECT_EQ(beep, 1);
    // Only rows 1 and 3 appear, one for each enabled kind (ckSegniMinMax and ckInt).
    EXPECT_EQ(righeVisibili(*w), (std::vector<int>{1, 3}));
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblSegniMinMax"))->text(), QStringLiteral(" 19"));
    // The cost is 0,50 € per column: 19 columns give 9,50 €, with a comma as the decimal mark.
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblSMM"))->text(), QStringLiteral("9,50 €"));
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblInterruzioni"))->text(), QStringLiteral(" 19"));
    EXPECT_EQ(w->lblTempo->text(), QStringLiteral("00:00:00"));
    EXPECT_FALSE(w->lblTempo->isHidden());
    EXPECT_FALSE(w->lblStrTmp->isHidden());
    for (QPushButton *b : {w->cmdAvvia, w->cmdOK, w->cmdAnnulla})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();

    // OK commits: the window closes and the 19 columns become the reduced system. Abilitazioni
    // records kinds 1 and 3 as "1010000", and the title gains " *".
    w->cmdOK->click();
    smaltisci();
    EXPECT_FALSE(aperta());
    EXPECT_EQ(m1().NumColRid(), 19);
    EXPECT_EQ(m1().Abilitazioni.testo(), QStringLiteral("1010000"));
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_FALSE(finestra->barraStatoRid()->isHidden());
    EXPECT_TRUE(finestra->azione(Voce::mnuVediColRid)->isEnabled());
}

// The keyboard alone: Ctrl+E opens the window and Enter runs "&Elabora". The
// run hides the buttons and the focus with them; afterwards Enter runs again
// (the default button) and Escape closes (the cancel button).
TEST_F(FinestraElabora, AfterARunEnterRunsAgainAndEscapeCloses)
{
    abilita({ckSegniMinMax});
    condizione(5, 1); // at least one "2": 19 of 27
    // These events enable mnuElabora, and sincronizza makes its shortcut usable.
    for (Evento e : {Evento::IncontriOK, Evento::PronosticoCambiato, Evento::CondizioneOK})
        m1().ui.comandi.applica(e);
    finestra->sincronizza();
    finestra->activateWindow();
    // Key presses go to the active window, so the test waits until the main window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    ASSERT_TRUE(finestra->azione(Voce::mnuElabora)->isEnabled());
    ASSERT_TRUE(premi(Qt::Key_E, Qt::ControlModifier));
    // Found by name because the shortcut, not apri(), opened it; the beep is redirected here as
    // apri() would do.
    QPointer<frmELABORA> w = qobject_cast<frmELABORA *>(finestra->finestre().aperta(QStringLiteral("frmELABORA")));
    ASSERT_TRUE(w);
    w->beep = [this] { ++beep; };

    // Enter presses the default button, "&Elabora".
    ASSERT_TRUE(premi(Qt::Key_Return));
    ASSERT_EQ(w->esito().stato, EsitoRiduzione::Completa);
    EXPECT_EQ(beep, 1);
    EXPECT_TRUE(w->confermabile());
    // Focus comes back to cmdAvvia after the run, so the next Enter runs again.
    EXPECT_EQ(QApplication::focusWidget(), w->cmdAvvia);

    ASSERT_TRUE(premi(Qt::Key_Return));
    EXPECT_EQ(beep, 2);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdAvvia);

    // Escape presses the cancel button: the window closes without committing, so NumColRid stays
    // 0.
    ASSERT_TRUE(premi(Qt::Key_Escape));
    smaltisci();
    EXPECT_FALSE(aperta());
    EXPECT_EQ(m1().NumColRid(), 0);
}

TEST_F(FinestraElabora, AnotherActiveWindowMakesTheResultUncommittable)
{
    // With no kind enabled, the run keeps all 27 columns.
    abilita({});
    frmELABORA *w = apri();
    ASSERT_TRUE(w);
    w->cmdAvvia->click();
    ASSERT_TRUE(w->confermabile());
    // The panel of enabled kinds becomes the active child window.
    auto *pannello = qobject_cast<QMdiSubWindow *>(PannelliCostruzione::di(*finestra).abilita()->parentWidget());
    ASSERT_TRUE(pannello);
    // Once another subwindow is active, the result can no longer be committed: OK is hidden, while
    // Avvia and Annulla stay.
    finestra->areaMdi()->setActiveSubWindow(pannello);
    ASSERT_EQ(finestra->areaMdi()->activeSubWindow(), pannello);
    EXPECT_TRUE(w->cmdOK->isHidden());
    EXPECT_FALSE(w->confermabile());
    EXPECT_FALSE(w->cmdAvvia->isHidden());
    EXPECT_FALSE(w->cmdAnnulla->isHidden());
    // Calling the slot directly, past the hidden button, still commits nothing.
    w->cmdOK_Click();
    EXPECT_EQ(m1().NumColRid(), 0);
    EXPECT_EQ(m1().Modificato, 0);
    ASSERT_TRUE(aperta());

    // Back to the window: a new run, with the boxes as they are now, offers it again.
    PannelliCostruzione::di(*finestra).abilita()->ckSegniMinMax->setChecked(true);
    finestra->finestre().portaAvanti(QStringLiteral("frmELABORA"));
    w->cmdAvvia->click();
    EXPECT_FALSE(w->cmdOK->isHidden());
    w->cmdOK->click();
    // With full-range bounds, ckSegniMinMax keeps all 27 columns, and Abilitazioni records only
    // kind 1.
    EXPECT_EQ(m1().NumColRid(), 27);
    EXPECT_EQ(m1().Abilitazioni.testo(), QStringLiteral("1000000"));
}

TEST_F(FinestraElabora, BoxesChangedSinceTheRunAreNeverCommitted)
{
    abilita({ckSegniMinMax});
    frmELABORA *w = apri();
    ASSERT_TRUE(w);
    w->cmdAvvia->click();
    ASSERT_TRUE(w->confermabile());
    // Changing a stored box after the run is enough to refuse the commit and hide OK.
    m1().ui.caselleAbilita[ckInt] = true; // a kind the run did not apply
    w->cmdOK_Click();
    EXPECT_EQ(m1().NumColRid(), 0);
    EXPECT_TRUE(w->cmdOK->isHidden());
    EXPECT_TRUE(aperta());
}

TEST_F(FinestraElabora, StopInALaterRowKeepsTheWindowWithoutButtons)
{
    abilita({ckSegniMinMax, ckSegniCons, ckInt, ckSim});
    condizione(3, 2); // at least two "X": 3*3*... 7 columns
    condizione(14, 0); // no interruption at all: impossible with two signs
    // An earlier store content, which the stopped run must empty.
    scriviStore({QStringLiteral("1111111111111")});
    // The answer to the single message that the stop shows.
    d.risposta(Risposta::OK);
    frmELABORA *w = apri();
    ASSERT_TRUE(w);
    w->cmdAvvia->click();
    ASSERT_EQ(d.chiamate().size(), 1u);
    EXPECT_EQ(d.ultima().testo, QStringLiteral("Il Sistema Ridotto non prevede alcuna Colonna !"));
    EXPECT_EQ(w->esito().rigaFermata, 3);
    // Rows up to the stopping row 3 are shown; no later row is.
    EXPECT_EQ(righeVisibili(*w), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblInterruzioni"))->text(), QStringLiteral(" 0"));
    EXPECT_EQ(beep, 0);
    EXPECT_TRUE(w->lblTempo->isHidden());
    // After a stop past row 1, all three buttons are hidden and the window stays open.
    for (QPushButton *b : {w->cmdAvvia, w->cmdOK, w->cmdAnnulla})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(aperta());
    EXPECT_TRUE(store().isEmpty());
    // Even when called directly, OK commits nothing after a stop.
    w->cmdOK_Click();
    EXPECT_EQ(m1().NumColRid(), 0);
}

TEST_F(FinestraElabora, StopInRowOneClosesTheWindowChangingNothing)
{
    // A reduced system already in place, which the stop must leave as it is.
    m1().ColRid.aggiungi("1111111111111");
    abilita({ckSegniMinMax});
    condizione(2, 0), condizione(4, 0), condizione(6, 0); // no sign at all
    d.risposta(Risposta::OK);
    QPointer<frmELABORA> w = apri();
    ASSERT_TRUE(w);
    w->cmdAvvia->click();
    smaltisci();
    EXPECT_FALSE(aperta());
    // The QPointer is null once the deferred delete is delivered, so the window was destroyed and
    // not only hidden.
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(d.chiamate().size(), 1u);
    EXPECT_EQ(m1().NumColRid(), 1);
    EXPECT_EQ(m1().Abilitazioni.testo(), QStringLiteral("1000000"));
    EXPECT_EQ(m1().Modificato, 0);
}

TEST_F(FinestraElabora, ElaboraWithoutIntegralColumnsOffersNothing)
{
    // With no integral columns, the run stops as Fermata after one message, even with no kind
    // enabled.
    m1().ColInt.svuota();
    abilita({});
    d.risposta(Risposta::OK);
    frmELABORA *w = apri();
    ASSERT_TRUE(w);
    w->cmdAvvia->click();
    EXPECT_EQ(d.chiamate().size(), 1u);
    EXPECT_EQ(w->esito().stato, EsitoRiduzione::Fermata);
    EXPECT_TRUE(w->cmdOK->isHidden());
    EXPECT_EQ(beep, 0);
    EXPECT_TRUE(aperta());
}

// A store that cannot be written, then cannot be read: each is reported
// (critical icon, the system's name as title) and the window stays.
TEST_F(FinestraElabora, UnwritableOrUnreadableStoreIsReported)
{
    abilita({});
    frmELABORA *w = apri();
    ASSERT_TRUE(w);
    // Gone once the window is open: without it the window would not open.
    ASSERT_TRUE(QFile::remove(percorsoRidotto()));
    d.risposta(Risposta::OK);
    w->cmdAvvia->click();
    ASSERT_EQ(d.chiamate().size(), 1u);
    // The message names the store by its native path and ends with a reason in parentheses.
    EXPECT_TRUE(d.ultima().testo.startsWith(QStringLiteral("Impossibile aggiornare il database ")
                                            + QDir::toNativeSeparators(percorsoRidotto()) + QStringLiteral(" (")))
        << d.ultima().testo.toStdString();
    EXPECT_TRUE(d.ultima().testo.endsWith(QStringLiteral(").")));
    EXPECT_EQ(d.ultima().titolo, QStringLiteral("Prova"));
    EXPECT_EQ(d.ultima().icona, Icona::Critica);
    EXPECT_EQ(w->esito().stato, EsitoRiduzione::Fallita);
    EXPECT_FALSE(w->cmdAvvia->isHidden());
    EXPECT_FALSE(w->cmdAnnulla->isHidden());
    EXPECT_TRUE(aperta());

    // The run completes; the store then goes before the commit.
    creaStore();
    w->cmdAvvia->click();
    ASSERT_EQ(w->esito().stato, EsitoRiduzione::Completa);
    // Removing the store between the run and the commit turns the commit into a read failure.
    ASSERT_TRUE(QFile::remove(percorsoRidotto()));
    d.risposta(Risposta::OK);
    w->cmdOK->click();
    ASSERT_EQ(d.chiamate().size(), 2u);
    EXPECT_TRUE(d.ultima().testo.startsWith(QStringLiteral("Impossibile leggere il database ")))
        << d.ultima().testo.toStdString();
    EXPECT_EQ(d.ultima().titolo, QStringLiteral("Prova"));
    EXPECT_EQ(d.ultima().icona, Icona::Critica);
    EXPECT_EQ(m1().NumColRid(), 0);
    // After the failed commit, OK is hidden and the window stays open.
    EXPECT_TRUE(w->cmdOK->isHidden());
    EXPECT_TRUE(aperta());
}

TEST_F(FinestraElabora, ResetClosesTheWindowAndItsResult)
{
    abilita({});
    QPointer<frmELABORA> w = apri();
    ASSERT_TRUE(w);
    w->cmdAvvia->click();
    ASSERT_TRUE(w->confermabile());
    // Resetting the forecast and loading another system, then syncing, closes the window.
    AzzeraPronostico();
    m1().NomeSistema = QStringLiteral("Altro");
    riempiIntegrale({"1X", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    finestra->sincronizza();
    EXPECT_FALSE(aperta());
    // Even a window not yet deleted commits nothing into the new system.
    if (w)
        w->cmdOK_Click();
    smaltisci();
    // The deferred delete has destroyed the window.
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(m1().NumColRid(), 0);
    // Both the count and the list of reduced columns stay empty.
    EXPECT_EQ(m1().ColRid.numero(), 0);
}

TEST_F(FinestraElabora, AnnullaAfterACompleteRunChangesNothing)
{
    abilita({ckSegniMinMax});
    frmELABORA *w = apri();
    ASSERT_TRUE(w);
    w->cmdAvvia->click();
    // The title is taken after the run, to show that Annulla leaves it unchanged.
    const QString titolo = finestra->windowTitle();
    w->cmdAnnulla->click();
    smaltisci();
    EXPECT_FALSE(aperta());
    EXPECT_EQ(m1().NumColRid(), 0);
    EXPECT_EQ(m1().Abilitazioni.testo(), QStringLiteral("1000000"));
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_EQ(finestra->windowTitle(), titolo);
    // The reduced status bar stays hidden, since nothing was committed.
    EXPECT_TRUE(finestra->barraStatoRid()->isHidden());

    // Reopened, it shows no row and no time.
    frmELABORA *nuova = apri();
    ASSERT_TRUE(nuova);
    EXPECT_TRUE(righeVisibili(*nuova).empty());
    EXPECT_TRUE(nuova->lblTempo->isHidden());
}

TEST_F(FinestraElabora, ASecondRunShowsOnlyItsOwnRows)
{
    abilita({ckSegniMinMax, ckSim, ckParalleliP3});
    frmELABORA *w = apri();
    ASSERT_TRUE(w);
    w->cmdAvvia->click();
    EXPECT_EQ(righeVisibili(*w), (std::vector<int>{1, 4, 13}));
    // The enabled kinds change between runs, and the second run clears the rows of the first.
    abilita({ckPar});
    w->cmdAvvia->click();
    EXPECT_EQ(righeVisibili(*w), std::vector<int>{5});
    // Row 1 did not run again, so its cost label is empty.
    EXPECT_TRUE(w->findChild<QLabel *>(QStringLiteral("lblSMM"))->text().isEmpty());
}

} // namespace
} // namespace mb13::test
