// The excluded-sequences window, built directly and driven through its
// handlers; "&OK" reached by the Enter key too, never through exec().
#include "../finestre/ambiente.h"
#include "cablaggio.h"
#include "cablaggio_costruzione.h"
#include "casella.h"
#include "frmsequele.h"
#include "interfaccia_prova.h"
#include "qt_gtest.h"
#include "stadi_comandi.h"
#include "tabellapronostico.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace mb13::test {
namespace {

// Fixture for the window tests: each test resets the shared state, builds a new window through
// apri or apriAttiva, and queues the answers to the window's message boxes in dialoghi before the
// step that shows them.
class FinestraSequele : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starting from a reset state and a cleared forecast keeps stored rows and the modified
        // flag from leaking between tests; the system name "Prova" is what the titles and the
        // caption are checked against.
        test::reimposta();
        AzzeraPronostico();
        m1().NomeSistema = QStringLiteral("Prova");
        aggiornaDidascalia();
        // Fixed-width match lines: the opening test expects "MILAN", "LAZIO" and "12X" to come out
        // of them trimmed, as home team, away team and forecast.
        m1().Partite[1] = QStringLiteral("MILAN          INTER          1X ");
        m1().Partite[13] = QStringLiteral("ROMA           LAZIO          12X");
    }

    frmSEQUELE &apri()
    {
        // Replaces any window left by an earlier call, so each test sees one window; it receives
        // dialoghi, the script its messages are answered from.
        w = std::make_unique<frmSEQUELE>(dialoghi);
        return *w;
    }
    // Shown (not run) and active, so that focus and keys behave as on screen.
    frmSEQUELE &apriAttiva()
    {
        apri();
        // Shown rather than run with exec(), so the test keeps control; without the active window,
        // hasFocus() would report false even for the box that holds the focus.
        w->show();
        QApplication::setActiveWindow(w.get());
        return *w;
    }
    static bool grassetto(const QLabel *l) { return l->font().bold(); }
    static void scorri()
    {
        // Several passes, so that events posted while earlier ones are handled, such as a focus
        // moved back after a message, have also run before the checks.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    DialoghiScriptati dialoghi;
    // Declared after dialoghi, so the window is destroyed first, since members are destroyed in
    // reverse order.
    std::unique_ptr<frmSEQUELE> w;
};

TEST_F(FinestraSequele, OpensWithTheStoredRowsAndTheMatchTable)
{
    // Conditions come in threes per row: signs, numbers and the "S"/"N" tick. Row 1 is 25..27 and
    // row 7 is 43..45.
    auto &c = m1().Condizioni;
    c[25] = Valore(QStringLiteral("1X2")), c[26] = Valore(QStringLiteral("3-7-11")), c[27] = Valore("S");
    // Row 2 holds a single sign; the checks below expect both of its boxes to open empty while the
    // tick still shows.
    c[28] = Valore(QStringLiteral("X")), c[29] = Valore(QStringLiteral("4")), c[30] = Valore("S");
    frmSEQUELE &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Prova - Elimina Sequele"));
    EXPECT_EQ(f.fraSEQ->title(), QStringLiteral("Sequele da Eliminare"));
    EXPECT_EQ(f.lblTitolo[1]->text(), QStringLiteral("Sequela ( 2X12...)"));
    EXPECT_EQ(f.lblTitolo[2]->text(), QStringLiteral("Campo ( X-Y-Z...)"));
    EXPECT_EQ(f.lblTitolo[3]->text(), QStringLiteral("Attiva"));
    EXPECT_EQ(f.Frame3->lblCa[1]->text(), QStringLiteral("MILAN"));
    EXPECT_EQ(f.Frame3->lblFc[13]->text(), QStringLiteral("LAZIO"));
    EXPECT_EQ(f.Frame3->lblPro[13]->text(), QStringLiteral("12X"));
    EXPECT_FALSE(grassetto(f.Frame3->lblN[1]));
    EXPECT_TRUE(grassetto(f.Frame3->lblPro[1]));

    EXPECT_EQ(f.txtCond[25]->text(), QStringLiteral("1X2"));
    EXPECT_EQ(f.txtCond[26]->text(), QStringLiteral("3-7-11"));
    EXPECT_TRUE(f.ckATT[27]->isChecked());
    EXPECT_EQ(f.txtCond[28]->text(), QString());
    EXPECT_EQ(f.txtCond[29]->text(), QString());
    EXPECT_TRUE(f.ckATT[30]->isChecked());
    EXPECT_EQ(f.txtCond[31]->text(), QString()); // a new row: the number 0
    EXPECT_FALSE(f.ckATT[33]->isChecked());
    // 13 signs is one per match. 29 is "1-2-...-13": nine one-digit and four two-digit numbers
    // make 17 characters, plus 12 dashes. The flag box is hidden and takes no focus, because the
    // tick lives in ckATT.
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(f.txtCond[indiceSegni(r)]->maxLength(), 13);
        EXPECT_TRUE(f.txtCond[indiceSegni(r)]->font().bold());
        EXPECT_EQ(f.txtCond[indiceNumeri(r)]->maxLength(), 29);
        EXPECT_EQ(f.txtCond[indiceFlag(r)]->maxLength(), 1);
        EXPECT_TRUE(f.txtCond[indiceFlag(r)]->isHidden());
        EXPECT_EQ(f.txtCond[indiceFlag(r)]->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(f.txtCond[44]->objectName(), QStringLiteral("txtCond_44"));
    EXPECT_EQ(f.ckATT[45]->objectName(), QStringLiteral("ckATT_45"));
    EXPECT_EQ(f.cmdOK->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(f.cmdOK->isDefault());
    EXPECT_EQ(f.cmdChiudi->text(), QStringLiteral("&Annulla"));
}

// Box index, keys typed into it, and the text the box must end with.
struct CasoTasti {
    int casella;
    const char *digitato;
    const char *atteso;
};

class TastiSequele : public FinestraSequele, public ::testing::WithParamInterface<CasoTasti> {};

TEST_P(TastiSequele, EachBoxKeepsItsCharacters)
{
    frmSEQUELE &f = apri();
    // Typed as real key events, so that whatever filter the box applies to keys is exercised.
    QTest::keyClicks(f.txtCond[GetParam().casella], QString::fromLatin1(GetParam().digitato));
    EXPECT_EQ(f.txtCond[GetParam().casella]->text(), QString::fromLatin1(GetParam().atteso));
}

// Signs boxes (25, 28) keep only 1, X and 2, upper-casing x and capping at 13. Numbers boxes (26,
// 29) keep digits and dashes, and the 30th character of the last case, a trailing dash, is cut by
// the 29 limit.
INSTANTIATE_TEST_SUITE_P(Sequele, TastiSequele,
                         ::testing::Values(CasoTasti{25, "1x32", "1XX2"}, CasoTasti{28, "a 0-9X", "X"},
                                           CasoTasti{25, "12121212121212", "1212121212121"},
                                           CasoTasti{26, "3-a7 x-11", "3-7-11"}, CasoTasti{29, "XxX", ""},
                                           CasoTasti{29, "1-2-3-4-5-6-7-8-9-10-11-12-13-", "1-2-3-4-5-6-7-8-9-10-11-12-13"}));

// Focus on a numbers box bolds the match numbers and focus on a signs box bolds the forecasts;
// leaving a box unbolds them only when the row passes its check.
TEST_F(FinestraSequele, LabelsBoldWhileTheirKindOfBoxHasTheFocus)
{
    frmSEQUELE &f = apri();
    f.txtCond_GotFocus(26);
    EXPECT_TRUE(grassetto(f.Frame3->lblN[7]));
    f.txtCond[25]->setText(QStringLiteral("1X"));
    f.txtCond[26]->setText(QStringLiteral("3-7"));
    f.txtCond_LostFocus(26);
    EXPECT_FALSE(grassetto(f.Frame3->lblN[7]));

    // Clears the bold forecasts shown on opening, so the next check sees the bold set by the focus
    // alone.
    f.Frame3->pronosticiInGrassetto(false);
    f.txtCond_GotFocus(25);
    EXPECT_TRUE(grassetto(f.Frame3->lblPro[1]));
    f.txtCond[25]->setText(QStringLiteral("X"));
    // One OK queued for the message that a single sign brings up.
    dialoghi.risposta(Risposta::OK);
    f.txtCond_LostFocus(25);
    EXPECT_TRUE(grassetto(f.Frame3->lblPro[1])); // refused: still in the box
    f.txtCond[25]->setText(QStringLiteral("1X"));
    f.txtCond_LostFocus(25);
    EXPECT_FALSE(grassetto(f.Frame3->lblPro[1]));

    f.NumBold();
    EXPECT_TRUE(grassetto(f.Frame3->lblN[13]));
    f.NumNoBold();
    EXPECT_FALSE(grassetto(f.Frame3->lblN[13]));
}

// "-3-7-" is trimmed to "3-7", but with the row's "1X2" the pair is refused as a whole, and the
// focus goes to the signs box 28, not to the box being left.
TEST_F(FinestraSequele, LeavingTheNumbersAppliesTheCheckToTheBoxItNames)
{
    frmSEQUELE &f = apriAttiva();
    f.txtCond[28]->setText(QStringLiteral("1X2"));
    f.txtCond[29]->setText(QStringLiteral("-3-7-"));
    f.txtCond[29]->setFocus();
    dialoghi.risposta(Risposta::OK);
    f.txtCond_LostFocus(29);
    EXPECT_EQ(f.txtCond[29]->text(), QStringLiteral("3-7"));
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_EQ(dialoghi.ultima().testo, kMsgCampiNonValidi);
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("Prova"));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Esclamazione);
    EXPECT_TRUE(f.txtCond[28]->hasFocus());

    // A double dash is refused on its own: the text stays as typed and the focus stays in the
    // numbers box.
    f.txtCond[29]->setText(QStringLiteral("3--7"));
    dialoghi.risposta(Risposta::OK);
    f.txtCond_LostFocus(29);
    EXPECT_EQ(dialoghi.ultima().testo, kMsgTrattiniDoppi);
    EXPECT_EQ(f.txtCond[29]->text(), QStringLiteral("3--7"));
    EXPECT_TRUE(f.txtCond[29]->hasFocus());
}

TEST_F(FinestraSequele, TabbingOutOfABadBoxShowsOneMessageAndComesBack)
{
    frmSEQUELE &f = apriAttiva();
    f.txtCond[25]->setFocus();
    // The box turns "x" into "X", a single sign, which the Tab out of it reports with exactly one
    // message.
    QTest::keyClicks(f.txtCond[25], QStringLiteral("x"));
    dialoghi.risposta(Risposta::OK);
    QTest::keyClick(f.txtCond[25], Qt::Key_Tab);
    scorri();
    EXPECT_EQ(dialoghi.testiMessaggi(), QStringList{kMsgAlmenoDueSegni});
    EXPECT_TRUE(f.txtCond[25]->hasFocus());
    // The numbers box that the Tab had reached is not checked: it was never really left.
}

// Enter triggers the default OK; the box being edited is checked first. After the refusal the
// dialog stays open with result 0, nothing is stored and processing stays disabled.
TEST_F(FinestraSequele, EnterOnOkChecksTheBoxBeingEditedAndStoresNothing)
{
    frmSEQUELE &f = apriAttiva();
    f.txtCond[25]->setText(QStringLiteral("1X"));
    f.txtCond[26]->setFocus();
    QTest::keyClicks(f.txtCond[26], QStringLiteral("3--7"));
    dialoghi.risposta(Risposta::OK);
    QTest::keyClick(f.txtCond[26], Qt::Key_Return);
    scorri();
    EXPECT_EQ(dialoghi.testiMessaggi(), QStringList{kMsgTrattiniDoppi});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.result(), 0);
    // "0" is what the reset leaves in an untouched signs entry.
    EXPECT_EQ(m1().Condizioni[25].testo(), QStringLiteral("0"));
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_FALSE(test::ui().comandi[Voce::mnuElabora].abilitata);
}

TEST_F(FinestraSequele, EnterOnOkMovingTheFocusToAnEarlierRowSetsOffNoSecondCheck)
{
    // Row 5's numbers box is being edited, while row 1 holds a single sign.
    frmSEQUELE &f = apriAttiva();
    f.txtCond[38]->setFocus();
    scorri(); // the report of the first box, which had the focus on opening
    f.txtCond[25]->setText(QStringLiteral("X"));   // row 1: one sign
    f.txtCond[37]->setText(QStringLiteral("1X")); // row 5: numbers being typed
    QTest::keyClicks(f.txtCond[38], QStringLiteral("0-99"));
    dialoghi.risposta(Risposta::OK);
    QTest::keyClick(f.txtCond[38], Qt::Key_Enter);
    scorri();
    // Row 5 was left for row 1's message, without a message of its own.
    EXPECT_EQ(dialoghi.testiMessaggi(), QStringList{kMsgAlmenoDueSegni});
    // The check moves the focus back to row 1; leaving row 5 that way must not start a check of
    // its own, and no check is left running.
    EXPECT_TRUE(f.txtCond[25]->hasFocus());
    EXPECT_FALSE(CasellaTesto::inVerifica());
}

// A row with numbers but no signs is stored empty with its tick cleared to "N"; "-13-1-" loses
// only its outer dashes and keeps its order. Storing sets the modified flag, adds " *" to the
// caption and enables processing.
TEST_F(FinestraSequele, OkStoresClearedAndCheckedRowsMarksModifiedAndCloses)
{
    frmSEQUELE &f = apri();
    f.txtCond[25]->setText(QStringLiteral("1X2"));
    f.txtCond[26]->setText(QStringLiteral("3-7-11"));
    f.ckATT[27]->setChecked(true);
    f.txtCond[29]->setText(QStringLiteral("5-6")); // no signs, ticked
    f.ckATT[30]->setChecked(true);
    f.txtCond[43]->setText(QStringLiteral("21"));
    f.txtCond[44]->setText(QStringLiteral("-13-1-"));
    f.cmdOK_Click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_FALSE(f.ckATT[30]->isChecked());
    const auto &c = m1().Condizioni;
    EXPECT_EQ(c[25].testo(), QStringLiteral("1X2"));
    EXPECT_EQ(c[26].testo(), QStringLiteral("3-7-11"));
    EXPECT_EQ(c[27].testo(), QStringLiteral("S"));
    EXPECT_EQ(c[29].testo(), QString());
    EXPECT_EQ(c[30].testo(), QStringLiteral("N"));
    EXPECT_EQ(c[44].testo(), QStringLiteral("13-1"));
    EXPECT_EQ(c[45].testo(), QStringLiteral("N"));
    EXPECT_EQ(m1().Modificato, 1);
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_TRUE(test::ui().comandi[Voce::tmElabora].abilitata);
}

// 14 is past the 13 matches: OK refuses, puts the focus on the offending numbers box and stores
// nothing.
TEST_F(FinestraSequele, OkRefusesANumberOutsideTheMatchesAndFocusesIt)
{
    frmSEQUELE &f = apriAttiva();
    f.txtCond[31]->setText(QStringLiteral("1X"));
    f.txtCond[32]->setText(QStringLiteral("3-14"));
    f.cmdOK->setFocus();
    dialoghi.risposta(Risposta::OK);
    f.cmdOK_Click();
    EXPECT_EQ(dialoghi.testiMessaggi(), QStringList{kMsgPartitaNonValida});
    EXPECT_TRUE(f.txtCond[32]->hasFocus());
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(m1().Condizioni[31].testo(), QStringLiteral("0"));
}

TEST_F(FinestraSequele, AnnullaStoresNothing)
{
    frmSEQUELE &f = apri();
    f.txtCond[25]->setText(QStringLiteral("1X"));
    f.txtCond[26]->setText(QStringLiteral("1-2"));
    // Rejected, so the typed row is never written to the conditions.
    f.cmdChiudi_Click();
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
    EXPECT_EQ(m1().Condizioni[25].testo(), QStringLiteral("0"));
    EXPECT_EQ(m1().Modificato, 0);
}

class ComandoSequele : public FinestraPrincipale {};

TEST_F(ComandoSequele, TheCommandOpensTheEditorAndItsOkReachesTheMainWindow)
{
    azzera();
    m1().NomeSistema = QStringLiteral("Prova");
    aggiornaDidascalia();
    registraComandiCostruzione(*finestra);
    // Stands in for the modal run: it records the dialog's name, fills row 1, presses OK and hands
    // back the result, as exec() would.
    finestra->finestre().setEsecutoreModale([this](QDialog &d) {
        modali.push_back(d.objectName());
        auto &f = static_cast<frmSEQUELE &>(d);
        f.txtCond[25]->setText(QStringLiteral("1X"));
        f.txtCond[26]->setText(QStringLiteral("3-10"));
        f.ckATT[27]->setChecked(true);
        f.cmdOK_Click();
        return d.result();
    });
    // The toolbar button, usable once a forecast is confirmed.
    test::ui().comandi.applica(Evento::PronosticoCambiato);
    finestra->sincronizza();
    ASSERT_TRUE(finestra->azione(Voce::tmSequele)->isEnabled());
    ASSERT_FALSE(finestra->azione(Voce::tmElabora)->isEnabled());
    finestra->azione(Voce::tmSequele)->trigger();
    EXPECT_EQ(modali, std::vector<QString>{QStringLiteral("frmSEQUELE")});
    EXPECT_EQ(m1().Condizioni[26].testo(), QStringLiteral("3-10"));
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_TRUE(finestra->azione(Voce::tmElabora)->isEnabled());
}

} // namespace
} // namespace mb13::test
