// The forecast window inside the main window, opened by its command.
#include "cablaggio_costruzione.h"
#include "frmprocond.h"
#include "interfaccia_prova.h"
#include "pannelli.h"
#include "segnaposti.h"
#include "../finestre/ambiente.h"
#include "cablaggio.h"
#include "frmpronostico.h"
#include "esposizione_tardiva.h"
#include "pittura_attesa.h"
#include "progresso_qt.h"
#include "qt_gtest.h"
#include "tasti.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace mb13::test {
namespace {

// A main window with the system "Prova" and 13 matches whose confirmation has already been
// applied. Opzioni[2] at 0.5 is the per-column price behind the euro texts (3 columns give 1.5 €).
class FinestraPronostico : public FinestraPrincipale {
protected:
    void SetUp() override
    {
        FinestraPrincipale::SetUp();
        m1().Opzioni[2] = QStringLiteral("0.5");
        m1().Opzioni[3] = QStringLiteral("1");
        azzera();
        registraComandiCostruzione(*finestra);
        registraSegnaposti(*finestra);
        // A named system with its matches confirmed.
        Modulo1 &m = m1();
        m.NomeSistema = QStringLiteral("Prova");
        // Each match text is 30 characters: the home name padded to 15, then the away name padded
        // to 15.
        for (int i = 1; i <= 13; ++i)
            m.Partite[std::size_t(i)] = QStringLiteral("CASA%1").arg(i).leftJustified(15) + QStringLiteral("OSPITE%1").arg(i).leftJustified(15);
        // Confirming the matches through the commands sets the stage that makes the forecast
        // command available.
        test::ui().comandi.applica(Evento::IncontriOK);
        aggiornaDidascalia();
        finestra->sincronizza();
    }

    // Runs the menu command, then looks up the open child by class name. It returns null if none
    // is open or it is not a frmPRONOSTICO.
    frmPRONOSTICO *apri()
    {
        finestra->comandi().esegui(Voce::mnuPronostico);
        return qobject_cast<frmPRONOSTICO *>(finestra->finestre().aperta(QStringLiteral("frmPRONOSTICO")));
    }
    // The window open in the shown main window, which has the keyboard; every
    // box "1".
    void apriConLaTastiera(frmPRONOSTICO *&w)
    {
        // The main window must be shown before it can be activated. Waiting for it to become
        // active makes the later key presses reach it. Because this helper asserts, callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        finestra->show();
        w = apri();
        ASSERT_TRUE(w);
        finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        tutte(w, "1");
    }
    // Writes the signs into the boxes in order, starting at box 1.
    static void scrivi(frmPRONOSTICO *w, std::initializer_list<const char *> segni)
    {
        int i = 1;
        for (const char *s : segni)
            w->txtPro[std::size_t(i++)]->setText(QString::fromLatin1(s));
    }
    static void tutte(frmPRONOSTICO *w, const char *s)
    {
        // The sign boxes are indexed 1 to 13.
        for (int i = 1; i <= 13; ++i)
            w->txtPro[std::size_t(i)]->setText(QString::fromLatin1(s));
    }
    QPoint postoProCond() const
    {
        auto *cornice = qobject_cast<QMdiSubWindow *>(PannelliCostruzione::di(*finestra).proCond()->parentWidget());
        // Returns (-1, -1) when the panel's parent is not an MDI frame, so a panel that is not
        // framed fails the position checks.
        return cornice ? cornice->pos() : QPoint(-1, -1);
    }
};

TEST_F(FinestraPronostico, OpensAsAChildWindowWithTheStoredForecast)
{
    // Only match 2 gets a stored forecast; every other match has blanks where the signs go.
    m1().Partite[2].setParte(31, 3, QStringLiteral("X2"));
    frmPRONOSTICO *w = apri();
    ASSERT_TRUE(w);
    EXPECT_TRUE(modali.empty());
    EXPECT_TRUE(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Prova - Pronostico"));
    // A label shows a leading blank followed by its 15-character half of the match text.
    EXPECT_EQ(w->lblF[1]->text(), QStringLiteral(" CASA1          "));
    EXPECT_EQ(w->lblC[13]->text(), QStringLiteral(" OSPITE13       "));
    EXPECT_EQ(w->txtPro[2]->text(), QStringLiteral("X2"));
    // Match 1's blank stored signs come out as an empty box.
    EXPECT_EQ(w->txtPro[1]->text(), QString());
    EXPECT_EQ(w->txtPro[1]->maxLength(), 3);
    // No confirmed forecast yet: the design texts.
    for (QLabel *l : {w->lblFISSE, w->lblDOPPIE, w->lblTRIPLE, w->lblINTEGRALE, w->lblEURO, w->lblLIRE})
        EXPECT_EQ(l->text(), QStringLiteral("0")) << l->objectName().toStdString();
    // lblDescr and lblTempo stay blank until a generation has run.
    EXPECT_TRUE(w->lblDescr->isHidden());
    EXPECT_TRUE(w->lblTempo->text().isEmpty());
    // With no default button, Enter in a sign box confirms nothing.
    EXPECT_FALSE(w->cmdOK->isDefault());
    EXPECT_EQ(w->cmdAnnulla->text(), QStringLiteral("&Chiudi"));
}

TEST_F(FinestraPronostico, OpensWithTheConfirmedCounts)
{
    // Eleven fixed signs and two triples give 3 × 3 = 9 columns. ColInt is sized to that count, as
    // a confirmed forecast leaves it.
    for (int i = 1; i <= 13; ++i)
        m1().Partite[std::size_t(i)].setParte(31, 3, i <= 2 ? QStringLiteral("1X2") : QStringLiteral("1"));
    ContaFissiDoppieTriple();
    m1().ColInt.ridimensiona(9);
    frmPRONOSTICO *w = apri();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblFISSE->text(), QStringLiteral("11"));
    EXPECT_EQ(w->lblTRIPLE->text(), QStringLiteral("2"));
    // The column count is shown with a leading blank. Nine columns at 0.5 each give 4.5 €.
    EXPECT_EQ(w->lblINTEGRALE->text(), QStringLiteral(" 9"));
    EXPECT_EQ(w->lblEURO->text(), QStringLiteral("4.5 €"));
}

TEST_F(FinestraPronostico, SignBoxesTakeSignsAndBlanksOnly)
{
    frmPRONOSTICO *w = apri();
    ASSERT_TRUE(w);
    QLineEdit *t = w->txtPro[1];
    // Of "a3q" only an X is left in the box.
    QTest::keyClicks(t, "a3q");
    EXPECT_EQ(t->text(), QStringLiteral("X"));
    t->clear();
    // The lowercase x is shown as X, and the blank is kept in the text.
    QTest::keyClicks(t, "x 2");
    EXPECT_EQ(t->text(), QStringLiteral("X 2"));
    // The blank is no sign: a double, not a triple.
    EXPECT_EQ(w->lblDOPPIE->text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblTRIPLE->text(), QStringLiteral("0"));
    QTest::keyClick(t, Qt::Key_Backspace);
    // Backspace leaves "X ", a single sign, so the box counts as fixed again.
    EXPECT_EQ(t->text(), QStringLiteral("X "));
    EXPECT_EQ(w->lblFISSE->text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblDOPPIE->text(), QStringLiteral("0"));
}

TEST_F(FinestraPronostico, RunningCountsChangeNoSharedState)
{
    const QString pannello = finestra->pannelloStato(2)->text();
    frmPRONOSTICO *w = apri();
    ASSERT_TRUE(w);
    tutte(w, "1");
    EXPECT_EQ(w->lblFISSE->text(), QStringLiteral("13"));
    EXPECT_EQ(w->lblINTEGRALE->text(), QStringLiteral(" 0"));
    EXPECT_EQ(w->lblEURO->text(), QStringLiteral("0 €"));
    // Twelve fixed signs and one triple give 3 columns, 1.5 € at 0.5 each, and 2904.405 £ at
    // 1936.27 lire per euro.
    w->txtPro[7]->setText(QStringLiteral("1X2"));
    EXPECT_EQ(w->lblFISSE->text(), QStringLiteral("12"));
    EXPECT_EQ(w->lblTRIPLE->text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblINTEGRALE->text(), QStringLiteral(" 3"));
    EXPECT_EQ(w->lblEURO->text(), QStringLiteral("1.5 €"));
    EXPECT_EQ(w->lblLIRE->text(), QStringLiteral("2904.405 £"));

    // The running counts live only in the window's labels. After closing, the model's counts, the
    // stored signs, the status panel and the modified flag are all as before.
    w->cmdAnnulla_Click();
    EXPECT_EQ(m1().NumColInt(), 0);
    EXPECT_EQ(m1().NumFisse, 0);
    EXPECT_EQ(m1().NumTriple, 0);
    EXPECT_EQ(m1().Partite[7].parte(31, 3), QStringLiteral("   "));
    EXPECT_EQ(finestra->pannelloStato(2)->text(), pannello);
    EXPECT_EQ(m1().Modificato, 0);
}

TEST_F(FinestraPronostico, InvalidForecastIsRefusedWithItsMessage)
{
    frmPRONOSTICO *w = apri();
    ASSERT_TRUE(w);
    tutte(w, "2");
    w->txtPro[3]->setText(QStringLiteral("X X"));
    // The answer is queued before the click, so the exclamation dialog returns at once.
    dialoghi.risposta(Risposta::OK);
    w->cmdOK_Click();
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Ripetizione segni su Doppie!"));
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("Prova"));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Esclamazione);
    // A refused forecast stores nothing, and the window stays open with the text the user typed.
    EXPECT_EQ(m1().Partite[1].parte(31, 3), QStringLiteral("   "));
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_EQ(finestra->finestre().aperta(QStringLiteral("frmPRONOSTICO")), w);
    EXPECT_EQ(w->txtPro[3]->text(), QStringLiteral("X X"));
}

TEST_F(FinestraPronostico, ChangedForecastGeneratesAndStaysOpen)
{
    frmPRONOSTICO *w = apri();
    ASSERT_TRUE(w);
    // Thirteen triples give 3^13 = 1594323 columns.
    tutte(w, "1X2");
    w->cmdOK_Click();
    EXPECT_TRUE(dialoghi.chiamate().empty());
    EXPECT_EQ(m1().NumColInt(), 1594323);
    EXPECT_EQ(m1().ColInt.numero(), 1594323);
    EXPECT_EQ(m1().NumTriple, 13);
    // The forecast is changed, so the system is marked modified and the caption gains " *".
    EXPECT_EQ(m1().Modificato, 1);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_EQ(finestra->finestre().aperta(QStringLiteral("frmPRONOSTICO")), w);
    EXPECT_FALSE(finestra->finestre().aperta(QStringLiteral("frmATTESA")));
    // The generation leaves no wait window open, and the progress bar ends back at 0.
    EXPECT_EQ(finestra->barraAttesa()->valore(), 0);
    EXPECT_FALSE(w->lblDescr->isHidden());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(w->lblTempo->text()).hasMatch())
        << w->lblTempo->text().toStdString();
    // The conditions and the integral system's commands are usable.
    for (Voce v : {Voce::mnuSegni, Voce::mnuInt, Voce::mnuSim, Voce::mnuPar, Voce::mnuSequele, Voce::mnuParP3,
                   Voce::mnuVediColInt, Voce::mnuConColInt, Voce::mnuStampaPro, Voce::tmSegni, Voce::tmVediColInt})
        EXPECT_TRUE(finestra->azione(v)->isEnabled()) << definizione(v).nome;
    // Viewing reduced columns stays off, because no reduced system exists.
    EXPECT_FALSE(finestra->azione(Voce::mnuVediColRid)->isEnabled());
    // The status panel shows the column count with dots as thousands separators.
    EXPECT_EQ(finestra->pannelloStato(2)->text(), QStringLiteral("Colonne: 1.594.323"));
    EXPECT_EQ(finestra->pannelloStato(5)->text(), QStringLiteral("Fi=0      Do=0      Tr=13"));
    EXPECT_FALSE(finestra->barraStatoRid()->isVisibleTo(finestra.get()));
    // The forecast panel is not touched.
    EXPECT_FALSE(PannelliCostruzione::di(*finestra).proCond());
}

// The main menu "&Opzioni" shares Alt+O with the window's "&OK": typed in the
// window, the key belongs to the window's button, as in any child window.
TEST_F(FinestraPronostico, AltKeysOfItsButtonsWinOverTheMainMenu)
{
    finestra->show();
    frmPRONOSTICO *w = apri();
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    finestra->activateWindow();
    tutte(w, "1");
    w->txtPro[1]->setText(QStringLiteral("1X"));
    w->txtPro[1]->setFocus();
    // Box 1 holds one double, so the system that Alt+O generates has 2 columns.
    QTest::keyClick(w->txtPro[1], Qt::Key_O, Qt::AltModifier);
    // The click comes a moment later, after the focus moved to the button.
    EXPECT_TRUE(QTest::qWaitFor([] { return m1().NumColInt() > 0; }, 2000));
    EXPECT_EQ(m1().NumColInt(), 2);
    EXPECT_FALSE(finestra->menuBar()->activeAction()) << "the Options menu must not open";
}

// The generation never serves the event loop: a wait window that the window
// system shows late would stay empty unless it is painted, picture, message
// and empty progress, before the first match is counted.
TEST_F(FinestraPronostico, TheWaitWindowIsWholeOnTheScreenBeforeTheFirstMatchIsCounted)
{
    frmPRONOSTICO *w = apri();
    ASSERT_TRUE(w);
    // Thirteen doubles give 2^13 = 8192 columns, enough work for the wait window to matter.
    tutte(w, "1X");
    PitturaAttesa pittura;
    EsposizioneTardiva tardi;
    // The paint recorder is installed first and removed last, so it stays in place for the whole
    // time the other filter is.
    qApp->installEventFilter(&pittura);
    qApp->installEventFilter(&tardi);
    w->cmdOK_Click();
    qApp->removeEventFilter(&tardi);
    qApp->removeEventFilter(&pittura);
    ASSERT_EQ(m1().NumColInt(), 8192);
    // At least one exposure must have been delayed, or the late-shown case this test is about
    // never happened.
    EXPECT_GT(tardi.rinviate, 0);
    const QStringList &d = pittura.dipinte;
    const qsizetype messaggio = d.indexOf(
        QStringLiteral("lblMessaggio=Inizializzazione del Sistema Integrale. Attendere..."));
    const qsizetype vuoto = d.indexOf(QStringLiteral("lblProgressivo="));
    const qsizetype figura = d.indexOf(QStringLiteral("Icona="));
    ASSERT_GE(messaggio, 0) << d.join(QLatin1Char('|')).toStdString();
    ASSERT_GE(vuoto, 0) << d.join(QLatin1Char('|')).toStdString();
    EXPECT_GE(figura, 0);
    // Every progress text that is not empty must be painted after the empty one, so the window
    // never shows a count before its blank start.
    for (qsizetype i = 0; i < d.size(); ++i) {
        if (d[i].startsWith(QLatin1String("lblProgressivo= ")))
            EXPECT_GT(i, vuoto) << d[i].toStdString();
    }
}

// The keyboard alone: after "&OK" has generated the integral system under the
// wait window, the keys are the forecast window's again, and Escape takes its
// "&Chiudi".
TEST_F(FinestraPronostico, AfterTheGenerationEscapeClosesTheWindow)
{
    frmPRONOSTICO *w = nullptr;
    ASSERT_NO_FATAL_FAILURE(apriConLaTastiera(w));
    w->txtPro[1]->setText(QStringLiteral("1X"));
    w->txtPro[1]->setFocus();
    // Box 1 holds "1X", one double, so the generation makes 2 columns.
    ASSERT_TRUE(premi(Qt::Key_O, Qt::AltModifier));
    // The click comes a moment later, after the focus moved to the button.
    ASSERT_TRUE(QTest::qWaitFor([] { return m1().NumColInt() > 0; }, 2000));
    // Lets the focus change queued behind the click settle before focus and activation are
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), finestra.get());
    EXPECT_EQ(QApplication::focusWidget(), w->cmdOK);
    ASSERT_TRUE(premi(Qt::Key_Escape));
    // The closed window is destroyed through a deferred delete, so those events are flushed before
    // the lookup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(finestra->finestre().aperta(QStringLiteral("frmPRONOSTICO")));
}

// Tab leads from the thirteenth box to the buttons; Enter then presses the
// button that has the focus, as in every window of the desktop.
TEST_F(FinestraPronostico, EnterPressesTheFocusedButton)
{
    frmPRONOSTICO *w = nullptr;
    ASSERT_NO_FATAL_FAILURE(apriConLaTastiera(w));
    w->txtPro[13]->setText(QStringLiteral("X2"));
    w->txtPro[13]->setFocus();
    // In a sign box Enter confirms nothing: the window has no default button.
    ASSERT_TRUE(premi(Qt::Key_Return));
    EXPECT_EQ(m1().NumColInt(), 0);
    // Tab from the thirteenth box must land on cmdOK, the first button.
    ASSERT_TRUE(premi(Qt::Key_Tab));
    ASSERT_EQ(QApplication::focusWidget(), w->cmdOK);
    ASSERT_TRUE(premi(Qt::Key_Return));
    EXPECT_EQ(m1().NumColInt(), 2);
    QCoreApplication::processEvents();
    w->cmdAnnulla->setFocus();
    // Enter on the focused "&Chiudi" closes the window like a click, and the forecast panel comes
    // back.
    ASSERT_TRUE(premi(Qt::Key_Enter));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(finestra->finestre().aperta(QStringLiteral("frmPRONOSTICO")));
    EXPECT_TRUE(PannelliCostruzione::di(*finestra).proCond());
}

TEST_F(FinestraPronostico, WaitWindowShowsBothPhasesAndTheLastProgress)
{
    frmPRONOSTICO *w = apri();
    ASSERT_TRUE(w);
    // Twelve fixed signs and one double: the first phase counts the 13 matches, then the second
    // phase generates 2 columns.
    tutte(w, "1");
    w->txtPro[4]->setText(QStringLiteral("X2"));
    PitturaAttesa pittura;
    qApp->installEventFilter(&pittura);
    w->cmdOK_Click();
    qApp->removeEventFilter(&pittura);
    const QStringList &d = pittura.dipinte;
    EXPECT_TRUE(d.contains(QStringLiteral("lblMessaggio=Inizializzazione del Sistema Integrale. Attendere...")));
    EXPECT_TRUE(d.contains(QStringLiteral("lblProgressivo= 13 di 13")));
    EXPECT_TRUE(d.contains(QStringLiteral("lblHide=Generazione Colonne del Sistema Integrale. Attendere...")));
    // The last phase is painted after the last progress of the first.
    EXPECT_GT(d.lastIndexOf(QStringLiteral("lblHide=Generazione Colonne del Sistema Integrale. Attendere...")),
              d.lastIndexOf(QStringLiteral("lblProgressivo= 13 di 13")));
    // The generation leaves the operation code at "TEMP".
    EXPECT_EQ(m1().TipoOperazione.testo(), QStringLiteral("TEMP"));
    EXPECT_FALSE(finestra->finestre().aperta(QStringLiteral("frmATTESA")));
}

TEST_F(FinestraPronostico, SameSignsInAnotherOrderCountAsAChange)
{
    // The stored forecast is "1X" on match 1 and "2" on every other match, with 2 columns already
    // generated.
    for (int i = 1; i <= 13; ++i)
        m1().Partite[std::size_t(i)].setParte(31, 3, i == 1 ? QStringLiteral("1X") : QStringLiteral("2"));
    ContaFissiDoppieTriple();
    m1().ColInt.ridimensiona(2);
    frmPRONOSTICO *w = apri();
    ASSERT_TRUE(w);
    // The same signs typed in reverse order must count as a change.
    w->txtPro[1]->setText(QStringLiteral("X1"));
    w->cmdOK_Click();
    EXPECT_EQ(m1().Modificato, 1);
    // The signs are stored padded to three characters.
    EXPECT_EQ(m1().Partite[1].parte(31, 3), QStringLiteral("X1 "));
    // Column 1 starts with the first typed sign, X.
    EXPECT_EQ(m1().ColInt.testo(1), QStringLiteral("X222222222222"));
    EXPECT_EQ(finestra->finestre().aperta(QStringLiteral("frmPRONOSTICO")), w);
}

// Stored "1X" and "2", typed as "1 X" and " 2": blanks are ignored in the comparison, so "&OK" has
// nothing to generate.
TEST_F(FinestraPronostico, UnchangedForecastClosesLikeClose)
{
    for (int i = 1; i <= 13; ++i)
        m1().Partite[std::size_t(i)].setParte(31, 3, i == 1 ? QStringLiteral("1X") : QStringLiteral("2"));
    frmPRONOSTICO *w = apri();
    ASSERT_TRUE(w);
    // Blanks around or inside the signs are no change.
    w->txtPro[1]->setText(QStringLiteral("1 X"));
    w->txtPro[2]->setText(QStringLiteral(" 2"));
    w->cmdOK_Click();
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_EQ(m1().NumColInt(), 0);
    EXPECT_FALSE(finestra->finestre().aperta(QStringLiteral("frmPRONOSTICO")));
    ASSERT_TRUE(PannelliCostruzione::di(*finestra).proCond());
    // The forecast panel comes back at 100, 3100 twips, converted to pixels, and shows the stored
    // signs.
    EXPECT_EQ(postoProCond(), QPoint(twipsInPixel(100), twipsInPixel(3100)));
    EXPECT_EQ(PannelliCostruzione::di(*finestra).proCond()->lblPro[1]->text(), QStringLiteral("1X"));
}

TEST_F(FinestraPronostico, CloseShowsThePanelBackAtItsPlace)
{
    PannelliCostruzione::di(*finestra).mostraProCond();
    auto *cornice = qobject_cast<QMdiSubWindow *>(PannelliCostruzione::di(*finestra).proCond()->parentWidget());
    ASSERT_TRUE(cornice);
    // The panel is moved away first, so the check shows that closing puts it back at its fixed
    // place and not where it was.
    cornice->move(400, 20);
    frmPRONOSTICO *w = apri();
    ASSERT_TRUE(w);
    w->txtPro[1]->setText(QStringLiteral("1X2"));
    w->cmdAnnulla_Click();
    EXPECT_FALSE(finestra->finestre().aperta(QStringLiteral("frmPRONOSTICO")));
    EXPECT_EQ(postoProCond(), QPoint(twipsInPixel(100), twipsInPixel(3100)));
    // What was typed was never stored.
    EXPECT_EQ(m1().Partite[1].parte(31, 3), QStringLiteral("   "));
    // Opened again, the window shows the stored forecast, not what was typed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmPRONOSTICO *di_nuovo = apri();
    ASSERT_TRUE(di_nuovo);
    // The reopened window reads the stored forecast, which is blank for match 1.
    EXPECT_TRUE(di_nuovo->txtPro[1]->text().isEmpty());
}

} // namespace
} // namespace mb13::test
