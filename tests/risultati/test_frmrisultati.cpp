// The final-results window as the user reaches it, from the main window's
// "&Risultati Finali".
#include "../finestre/ambiente.h"
#include "cablaggio.h"
#include "filesistema.h"
#include "frmincontri.h"
#include "frmrisultati.h"
#include "pronostico.h"
#include "qt_gtest.h"
#include "tasti.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace mb13::test {
namespace {

// Forecasts for matches 1 to 13, at index i-1. nuovo confirms them as the system's forecasts, and
// the window shows them in txtMioPro. Every points count below is worked against this row.
const char *const kPronostici[13] = {"1", "1X", "X", "2", "1X2", "X2", "1", "2", "12", "X", "1", "2", "1X"};
// Expected text colour of a sign box whose sign is missing, unreadable or outside the forecast.
const QColor kRosso(255, 0, 0);
// Expected text colour of a sign box whose sign is among the forecast signs.
const QColor kNero(0, 0, 0);

// Each test starts on a fresh system named "Prova", built by nuovo with 13 matches, forecasts and
// contest 12. In the boxes, box 3 is match 1's score and box 21 its sign; box 4 and box 22 belong
// to match 2.
class FinestraRisultati : public FinestraConSistemi {
protected:
    void SetUp() override
    {
        FinestraConSistemi::SetUp();
        nuovo(QStringLiteral("Prova"));
    }
    void TearDown() override
    {
        // Every scripted dialog answer must have been used. A leftover answer means an expected
        // question or message never appeared.
        EXPECT_TRUE(dialoghi.scriptEsaurito());
        FinestraConSistemi::TearDown();
        // Runs last, so a window closed during the test is really destroyed before the next test
        // builds its own.
        smaltisci();
    }

    static void smaltisci()
    {
        // processEvents first lets pending close events post their deleteLater. The explicit
        // DeferredDelete dispatch then deletes them, because processEvents alone does not run
        // deferred deletes posted at the current loop level. A QPointer to the window only turns
        // null after this.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A new system with its matches and forecasts, contest 12 of 05/03/2006.
    void nuovo(const QString &nome)
    {
        // The name is scripted for the new-system prompt. The No answer for the save question is
        // scripted only when the current system is modified, so TearDown finds the script used up
        // either way.
        dialoghi.testo(nome);
        if (m1().Modificato)
            dialoghi.risposta(Risposta::No);
        finestra->comandi().esegui(Voce::mnuNuovo);
        ASSERT_EQ(m1().NomeSistema, nome);
        CasellePronostico pronostico;
        for (int i = 1; i <= 13; ++i) {
            // Home team in characters 1-15 and away team in 16-30 of the match text, as the
            // window's labels read them.
            m1().Partite[std::size_t(i)].setParte(1, 15, QStringLiteral("CASA%1").arg(i));
            m1().Partite[std::size_t(i)].setParte(16, 15, QStringLiteral("OSPITE%1").arg(i));
            pronostico[std::size_t(i)] = QString::fromLatin1(kPronostici[i - 1]);
        }
        ProgressoNullo barra;
        // A null progress bar keeps the confirmation silent.
        ConfermaPronostico(pronostico, barra);
        // Set after the confirmation. Without a ".rsl" file, these are the values that boxes 1 and
        // 2 show.
        m1().NumConcorso = QStringLiteral("12");
        m1().DataConcorso = QStringLiteral("05/03/2006");
    }
    frmRISULTATI *apri()
    {
        finestra->comandi().esegui(Voce::mnuRisultati);
        // qobject_cast yields null when no window of that name is open, so callers ASSERT_TRUE on
        // the result.
        return qobject_cast<frmRISULTATI *>(finestra->finestre().aperta(QStringLiteral("frmRISULTATI")));
    }
    QString percorso(const QString &nome = QStringLiteral("Prova")) const
    {
        // The ".rsl" file sits in the systems folder held in Opzioni[1]. With the default name
        // this is "Prova.rsl".
        return QDir(m1().Opzioni[1]).filePath(nome + QStringLiteral(".rsl"));
    }
    // The window marks hit and miss through the palette's Text colour, so the palette is what is
    // compared.
    static QColor colore(QLineEdit *t) { return t->palette().color(QPalette::Text); }
    // Types `testo` into box k as a user does and leaves it with Tab.
    static void digita(frmRISULTATI &w, int k, const QString &testo)
    {
        QLineEdit *t = w.txtPro[std::size_t(k)];
        // processEvents lets the focus really arrive, so the key events go through the box as
        // typed keys would.
        t->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(t, testo);
        // Tab leaves the box, which runs the focus-out handling that reads the score and fills its
        // sign.
        QTest::keyClick(t, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    // Scores typed and left, one per match.
    static void punteggi(frmRISULTATI &w, const QStringList &p)
    {
        for (int i = 1; i <= 13; ++i) {
            // setText skips the key filter. Each value is taken as is and only the focus-out
            // handler is run, called directly with the box index.
            w.txtPro[std::size_t(vocePunteggio(i))]->setText(p[i - 1]);
            w.txtPro_LostFocus(vocePunteggio(i));
        }
    }
};

TEST_F(FinestraRisultati, OpensNotModalAndASecondCommandPlacesItAgainAndBringsItForward)
{
    QApplication::setActiveWindow(finestra.get());
    // Ctrl+J is the shortcut that reaches the results command from the main window.
    QTest::keyClick(finestra.get(), Qt::Key_J, Qt::ControlModifier);
    QPointer<frmRISULTATI> w =
        qobject_cast<frmRISULTATI *>(finestra->finestre().aperta(QStringLiteral("frmRISULTATI")));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->isWindow());
    // The window must not sit on the stack of modal windows.
    EXPECT_TRUE(modali.empty() || modali.back() != QStringLiteral("frmRISULTATI"));
    const QPoint posto = w->pos();
    w->txtPro[3]->setFocus();
    QCoreApplication::processEvents();
    // Typed without leaving the box, so no focus-out handling runs and the text stays as typed.
    QTest::keyClicks(w->txtPro[3], QStringLiteral("2-"));
    // Moving it first makes the second command's repositioning observable.
    w->move(posto + QPoint(200, 150)); // moved aside by the user

    finestra->activateWindow(); // the user goes back to the main window
    QCoreApplication::processEvents();
    // The same command with the window already open must reuse it, not build a new one.
    QTest::keyClick(finestra.get(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(finestra->finestre().aperta(QStringLiteral("frmRISULTATI")), w.data());
    EXPECT_EQ(w->pos(), posto);
    // Activation is delivered through the event loop, so events are processed before checking
    // which window is active.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), w.data());
    // Not loaded again: what was typed is still there.
    EXPECT_EQ(w->txtPro[3]->text(), QStringLiteral("2-"));
    // The main window stays usable meanwhile.
    EXPECT_TRUE(finestra->azione(Voce::mnuPronostico)->isEnabled());
}

TEST_F(FinestraRisultati, WithoutAFileTheContestAndEmptyBoxesRedSignsNoPoints)
{
    frmRISULTATI *w = apri();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Prova - Risultati Finali"));
    EXPECT_EQ(w->lblStampante->text(), QStringLiteral("Stampa su: Stampante di prova"));
    EXPECT_EQ(w->txtPro[1]->text(), QStringLiteral("12"));
    EXPECT_EQ(w->txtPro[2]->text(), QStringLiteral("05/03/2006"));
    // Boxes 3 to 33 (scores, prize entries and signs) start empty.
    for (int k = 3; k <= 33; ++k)
        EXPECT_EQ(w->txtPro[std::size_t(k)]->text(), QString()) << k;
    for (int i = 1; i <= 13; ++i) {
        // An empty sign is no hit, so every sign box is red.
        EXPECT_EQ(colore(w->txtPro[std::size_t(voceSegno(i))]), kRosso) << i;
        // A team name comes with a leading blank and is padded to 16 characters, e.g. " CASA1"
        // plus ten blanks.
        EXPECT_EQ(w->lblF[std::size_t(i)]->text(), QStringLiteral(" CASA%1").arg(i).leftJustified(16)) << i;
        EXPECT_EQ(w->lblC[std::size_t(i)]->text(), QStringLiteral(" OSPITE%1").arg(i).leftJustified(16)) << i;
        EXPECT_EQ(w->txtMioPro[std::size_t(i)]->text(), QString::fromLatin1(kPronostici[i - 1])) << i;
    }
    EXPECT_EQ(w->lblPunti->text(), QStringLiteral("0"));
    // Score boxes take up to 5 characters, prize boxes 12 and sign boxes 1.
    EXPECT_EQ(w->txtPro[3]->maxLength(), 5);
    EXPECT_EQ(w->txtPro[16]->maxLength(), 12);
    EXPECT_EQ(w->txtPro[21]->maxLength(), 1);
    // Opening the window does not create the file.
    EXPECT_FALSE(QFileInfo::exists(percorso()));
}

TEST_F(FinestraRisultati, TypedScoresGiveSignsColoursAndPoints)
{
    frmRISULTATI *w = apri();
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(w);
    // Match 2, forecast "1X": a draw scores, letters never reach the box.
    digita(*w, 4, QStringLiteral("1a-1 "));
    EXPECT_EQ(w->txtPro[4]->text(), QStringLiteral("1-1"));
    EXPECT_EQ(w->txtPro[22]->text(), QStringLiteral("X"));
    EXPECT_EQ(colore(w->txtPro[22]), kNero);
    EXPECT_EQ(w->lblPunti->text(), QStringLiteral("1"));
    // An away win against "1X" is red and scores nothing.
    digita(*w, 4, QStringLiteral("0-2"));
    EXPECT_EQ(w->txtPro[22]->text(), QStringLiteral("2"));
    EXPECT_EQ(colore(w->txtPro[22]), kRosso);
    EXPECT_EQ(w->lblPunti->text(), QStringLiteral("0"));
    // A malformed score is no score.
    digita(*w, 3, QStringLiteral("1--3"));
    EXPECT_EQ(w->txtPro[3]->text(), QStringLiteral("*"));
    EXPECT_EQ(w->txtPro[21]->text(), QStringLiteral("-"));
    EXPECT_EQ(colore(w->txtPro[21]), kRosso);
    // A sign box takes only signs: "5" is dropped, "x" becomes "X".
    digita(*w, 22, QStringLiteral("5x"));
    EXPECT_EQ(w->txtPro[22]->text(), QStringLiteral("X"));
    EXPECT_EQ(colore(w->txtPro[22]), kNero);
    EXPECT_EQ(w->lblPunti->text(), QStringLiteral("1"));
    // The prize boxes take digits and ".,/".
    digita(*w, 16, QStringLiteral("1.234,5a6"));
    EXPECT_EQ(w->txtPro[16]->text(), QStringLiteral("1.234,56"));
}

TEST_F(FinestraRisultati, TypedScoresAreReadUpToTheFirstCharacterThatIsNotADigit)
{
    struct Caso {
        const char *digitato;
        const char *punteggio; // the score box after Tab
        const char *segno;
    };
    const Caso casi[] = {
        {"2-1-", "2-1-", "1"}, {"1-2-3", "1-2-3", "2"}, {"0-0-", "0-0-", "X"},
        {"1-10", "1-10", "2"}, {"1--3", "*", "-"},      {"3-", "*", "-"},
        {"-2", "*", "-"},      {"--", "*", "-"},        {"21", "*", "-"},
    };
    frmRISULTATI *w = apri();
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(w);
    // Match 1, forecast "1": only a home win scores.
    for (const Caso &c : casi) {
        // Cleared each time because digita adds to the box's text rather than replacing it.
        w->txtPro[3]->clear();
        digita(*w, 3, QString::fromLatin1(c.digitato));
        EXPECT_EQ(w->txtPro[3]->text(), QString::fromLatin1(c.punteggio)) << c.digitato;
        EXPECT_EQ(w->txtPro[21]->text(), QString::fromLatin1(c.segno)) << c.digitato;
        // Only match 1 has a sign and its forecast is "1", so a point is scored only when that
        // sign is "1".
        EXPECT_EQ(w->lblPunti->text(), QString::fromLatin1(*c.segno == '1' ? "1" : "0")) << c.digitato;
    }
}

TEST_F(FinestraRisultati, LeavingThePrizePoolRecountsWithoutTouchingTheSigns)
{
    frmRISULTATI *w = apri();
    ASSERT_TRUE(w);
    // Signs are set directly with no score behind them. Match 1 gets "1" against forecast "1", a
    // hit; match 3 (box 23) gets "2" against "X", a miss.
    w->txtPro[21]->setText(QStringLiteral("1"));
    w->txtPro[23]->setText(QStringLiteral("2"));
    // Leaving prize box 16 recounts from the signs as they stand, giving 1, and leaves the sign
    // boxes as they were.
    w->txtPro_LostFocus(16);
    EXPECT_EQ(w->Punti, 1);
    EXPECT_EQ(w->lblPunti->text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtPro[21]->text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtPro[23]->text(), QStringLiteral("2"));
}

TEST_F(FinestraRisultati, OkWritesTheFileAndTheSystemOpensWithItAgain)
{
    QPointer<frmRISULTATI> w = apri();
    ASSERT_TRUE(w);
    // Match 4's "3-" is unreadable and becomes "*" with sign "-". The other twelve scores all fall
    // within their forecasts, hence 12 points.
    punteggi(*w, {"2-1", "1-1", "0-0", "3-", "2-0", "1-1", "4-0", "0-1", "1-0", "2-2", "1-0", "0-3", "1-1"});
    // Prize boxes filled with setText and no focus-out, so they go into the file as written.
    w->txtPro[16]->setText(QStringLiteral("1.234,56"));
    w->txtPro[17]->setText(QStringLiteral("2"));
    w->txtPro[18]->setText(QStringLiteral("617/28"));
    EXPECT_EQ(w->lblPunti->text(), QStringLiteral("12"));
    // Snapshot of all 33 entries as OK will confirm them.
    const VociRisultati confermate = w->voci();
    EXPECT_EQ(confermate[6], QStringLiteral("*"));
    EXPECT_EQ(confermate[24], QStringLiteral("-"));
    ASSERT_EQ(m1().Modificato, 1);
    // Saving clears the modified flag, so the test can show that confirming the results does not
    // set it again.
    finestra->comandi().esegui(Voce::mnuSalva);
    ASSERT_EQ(m1().Modificato, 0);

    w->cmdOK->click();
    // OK closes the window through a deferred delete, so events must be flushed before the
    // QPointer is null.
    smaltisci();
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(QFileInfo::exists(percorso()));
    EXPECT_EQ(m1().Risultati, confermate);
    // The results do not mark the system as modified.
    EXPECT_EQ(m1().Modificato, 0);

    // Another system, then the first one opened again.
    nuovo(QStringLiteral("Altro"));
    // A new system starts with empty results.
    EXPECT_EQ(m1().Risultati, VociRisultati{});
    // The No goes to the save question for the modified "Altro". The file answer then picks
    // "Prova.pro".
    dialoghi.risposta(Risposta::No);
    dialoghi.file(QDir(m1().Opzioni[1]).filePath(QStringLiteral("Prova.pro")));
    finestra->comandi().esegui(Voce::mnuApri);
    ASSERT_EQ(m1().NomeSistema, QStringLiteral("Prova"));
    w = apri();
    ASSERT_TRUE(w);
    // The reopened system's window reads the entries back from "Prova.rsl". The colours are
    // recomputed from them: match 4's "-" is red and match 1's "1" is black.
    EXPECT_EQ(w->voci(), confermate);
    EXPECT_EQ(w->lblPunti->text(), QStringLiteral("12"));
    EXPECT_EQ(colore(w->txtPro[24]), kRosso);
    EXPECT_EQ(colore(w->txtPro[21]), kNero);
}

TEST_F(FinestraRisultati, AScoreStillInItsBoxCountsWhenOkIsClicked)
{
    QPointer<frmRISULTATI> w = apri();
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(w);
    w->txtPro[3]->setFocus();
    // Typed with no Tab: clicking OK must still turn "3-0" into its sign "1" before the entries
    // are stored.
    QTest::keyClicks(w->txtPro[3], QStringLiteral("3-0"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    smaltisci();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(m1().Risultati[3], QStringLiteral("3-0"));
    EXPECT_EQ(m1().Risultati[21], QStringLiteral("1"));
}

TEST_F(FinestraRisultati, AnnullaAndEscapeWriteNothing)
{
    // Runs once with the Annulla button and once with Escape, on a fresh window each time.
    for (bool escape : {false, true}) {
        QPointer<frmRISULTATI> w = apri();
        ASSERT_TRUE(w);
        punteggi(*w, QStringList(13, QStringLiteral("1-0")));
        if (escape)
            QTest::keyClick(w, Qt::Key_Escape);
        else
            w->cmdAnnulla->click();
        smaltisci();
        EXPECT_TRUE(w.isNull());
        EXPECT_FALSE(QFileInfo::exists(percorso()));
        // Nothing is stored in the system either.
        EXPECT_EQ(m1().Risultati[3], QString());
    }
}

// No default button: Enter in a box confirms nothing, Enter on a button
// presses that very button.
TEST_F(FinestraRisultati, EnterPressesOnlyTheFocusedButton)
{
    QPointer<frmRISULTATI> w = apri();
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(w);
    punteggi(*w, QStringList(13, QStringLiteral("1-0")));
    w->txtPro[16]->setFocus();
    // Return in a prize box leaves the window open and writes nothing.
    QTest::keyClick(w->txtPro[16], Qt::Key_Return);
    smaltisci();
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(QFileInfo::exists(percorso()));
    w->cmdOK->setFocus();
    // Return on the focused OK button presses it, which writes the file and closes the window.
    QTest::keyClick(w->cmdOK, Qt::Key_Return);
    smaltisci();
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(QFileInfo::exists(percorso()));
    EXPECT_EQ(m1().Risultati[21], QStringLiteral("1"));
}

TEST_F(FinestraRisultati, AFailedWriteSaysSoAndKeepsTheWindowAndItsEntries)
{
    QPointer<frmRISULTATI> w = apri();
    ASSERT_TRUE(w);
    punteggi(*w, QStringList(13, QStringLiteral("1-0")));
    const VociRisultati digitate = w->voci();
    // Removing the systems folder makes the write of "Prova.rsl" fail.
    ASSERT_TRUE(QDir(m1().Opzioni[1]).removeRecursively());
    // Answers the one error message the failure shows.
    dialoghi.risposta(Risposta::OK);
    w->cmdOK->click();
    smaltisci();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->voci(), digitate);
    ASSERT_EQ(dialoghi.testiMessaggi().size(), 1);
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QStringLiteral("Prova.rsl"))) << dialoghi.ultima().testo.toStdString();
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("MIRALBENTO 13"));
    // The stored results stay as before the failed OK.
    EXPECT_NE(m1().Risultati, digitate);
}

TEST_F(FinestraRisultati, AResetClosesTheWindowWithoutWriting)
{
    QPointer<frmRISULTATI> w = apri();
    ASSERT_TRUE(w);
    punteggi(*w, QStringList(13, QStringLiteral("1-0")));
    // Starting another system while the window is open closes it without saving either system's
    // results.
    nuovo(QStringLiteral("Altro"));
    smaltisci();
    EXPECT_TRUE(w.isNull());
    EXPECT_FALSE(QFileInfo::exists(percorso()));
    EXPECT_FALSE(QFileInfo::exists(percorso(QStringLiteral("Altro"))));
    EXPECT_EQ(m1().Risultati, VociRisultati{});
}

TEST_F(FinestraRisultati, AShortFileSaysSoAndOpensWithTheDefaults)
{
    QFile f(percorso());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only three lines: too short for the 33 entries, so loading reports the file.
    f.write("\"7\"\r\n\"01/01/2000\"\r\n\"1-0\"\r\n");
    f.close();
    dialoghi.risposta(Risposta::OK);
    frmRISULTATI *w = apri();
    ASSERT_TRUE(w);
    ASSERT_EQ(dialoghi.testiMessaggi().size(), 1);
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QStringLiteral("Prova.rsl")));
    // The defaults take the contest number from the system, not the "7" in the file, and leave the
    // scores empty.
    EXPECT_EQ(w->txtPro[1]->text(), QStringLiteral("12"));
    EXPECT_EQ(w->txtPro[3]->text(), QString());
}

// The keyboard alone: the print disables the window, the focus with it; after
// it the focus is back on "&Stampa", so the space bar prints again, and Escape
// closes.
TEST_F(FinestraRisultati, AfterPrintingTheKeysStillReachTheButtons)
{
    QPointer<frmRISULTATI> w = apri();
    ASSERT_TRUE(w);
    w->activateWindow();
    // Focus and key presses only reach the window once it is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.data()));
    w->cmdStampa->setFocus();
    ASSERT_TRUE(premi(Qt::Key_Space));
    // One finished document per press of the space bar.
    EXPECT_EQ(impianto.finiti.size(), 1);
    QCoreApplication::processEvents();
    // Once printing ends the window must be active again and the focus back on the print button,
    // or the next key press would go nowhere.
    EXPECT_EQ(QApplication::activeWindow(), w.data());
    EXPECT_EQ(QApplication::focusWidget(), w->cmdStampa);
    ASSERT_TRUE(premi(Qt::Key_Space));
    EXPECT_EQ(impianto.finiti.size(), 2);
    ASSERT_TRUE(premi(Qt::Key_Escape));
    smaltisci();
    EXPECT_TRUE(w.isNull());
}

TEST_F(FinestraRisultati, PrintingKeepsTheWindowAndAFailureIsOneMessage)
{
    QPointer<frmRISULTATI> w = apri();
    ASSERT_TRUE(w);
    punteggi(*w, QStringList(13, QStringLiteral("1-0")));
    w->cmdStampa->click();
    // A print finishes one document titled after the system. The window stays open, visible and
    // enabled, with no message.
    EXPECT_EQ(impianto.finiti, QStringList{QStringLiteral("Prova - Risultati Finali")});
    const auto immagini = impianto.di(Azione::Immagine);
    ASSERT_EQ(immagini.size(), 1u);
    EXPECT_TRUE(immagini[0].testo.endsWith(QStringLiteral("logo.png")));
    EXPECT_TRUE(dialoghi.testiMessaggi().isEmpty());
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isEnabled());

    const VociRisultati digitate = w->voci();
    // With falliscoAl(10) set, the next print fails partway through.
    impianto.falliscoAl(10);
    dialoghi.risposta(Risposta::OK);
    w->cmdStampa->click();
    smaltisci();
    // Exactly one message. The failed document is cancelled rather than finished, so the count of
    // finished documents stays at 1 from the first print.
    ASSERT_EQ(dialoghi.testiMessaggi(), QStringList{QStringLiteral("Stampa fallita ! (482)")});
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Critica);
    EXPECT_EQ(impianto.annullati, QStringList{QStringLiteral("Prova - Risultati Finali")});
    EXPECT_EQ(impianto.finiti.size(), 1);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    // The window is enabled again after the failure and keeps its entries. Printing never writes
    // the ".rsl" file.
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->voci(), digitate);
    EXPECT_FALSE(QFileInfo::exists(percorso()));
}

} // namespace
} // namespace mb13::test
