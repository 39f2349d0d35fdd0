// The shell's commands as the user reaches them: through the main window's
// menu items, with the windows they open answered by the test.
#include "ambiente.h"
#include "cablaggio.h"
#include "frmconcorso.h"
#include "frmincontri.h"
#include "qt_gtest.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace mb13::test {
namespace {

// Fixture over FinestraConComandi, whose finestra, risposte, dialoghi, modali and m1() the tests
// below drive; it adds only a check of a command's clickable state.
class Comandi : public FinestraConComandi {
protected:
    // Reads the enabled flag of the QAction the window holds for v, which is what the user meets
    // in the menu or toolbar.
    bool attiva(Voce v) const { return finestra->azione(v)->isEnabled(); }
};

// New asks for the system's name through dialoghi, then opens frmINCONTRI modally, which the test
// answers by typing a home team and pressing OK.
TEST_F(Comandi, NewNamesTheSystemAndOpensTheMatchesEditor)
{
    // risposte maps a window's object name to the code that plays the user once that window is
    // opened modally.
    risposte[QStringLiteral("frmINCONTRI")] = [](QDialog &d) {
        auto &w = static_cast<frmINCONTRI &>(d);
        w.cboCasa[1]->setEditText(QStringLiteral("MILAN"));
        w.cmdOK_Click();
    };
    // Queues the text the next input request returns: the name of the new system.
    dialoghi.testo(QStringLiteral("Prova"));
    finestra->comandi().esegui(Voce::mnuNuovo);
    // Only the matches editor shows up in modali; the name is asked through dialoghi, which modali
    // does not record.
    EXPECT_EQ(modali, std::vector<QString>{QStringLiteral("frmINCONTRI")});
    // The trailing asterisk marks unsaved work.
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova *"));
    // Team names are stored padded to 15 characters: MILAN plus ten spaces fills the 15 positions
    // read from position 1 of match 1.
    EXPECT_EQ(m1().Partite[1].parte(1, 15), QStringLiteral("MILAN          "));
    // After OK in the editor the forecast-stage commands are enabled, while mnuSegni stays off.
    for (Voce v : {Voce::mnuSalva, Voce::mnuPronostico, Voce::mnuConcData, Voce::mnuQuote, Voce::tmPronostico,
                   Voce::mnuIncontri})
        EXPECT_TRUE(attiva(v)) << definizione(v).nome;
    EXPECT_FALSE(attiva(Voce::mnuSegni));
    // The shares item carries the current count in its caption; a new system shows 1.
    EXPECT_EQ(finestra->azione(Voce::mnuQuote)->text(), QStringLiteral("&Quote (1)"));
}

TEST_F(Comandi, NewCancelledInTheMatchesEditorKeepsOnlyTheNamedStage)
{
    // Cancel still leaves a named system: the matches command and the save button stay usable, the
    // forecast command does not.
    risposte[QStringLiteral("frmINCONTRI")] = [](QDialog &d) { static_cast<frmINCONTRI &>(d).cmdAnnulla_Click(); };
    dialoghi.testo(QStringLiteral("Prova"));
    finestra->comandi().esegui(Voce::mnuNuovo);
    EXPECT_TRUE(attiva(Voce::mnuIncontri));
    EXPECT_TRUE(attiva(Voce::tmSalva));
    EXPECT_FALSE(attiva(Voce::mnuPronostico));
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova *"));
}

// Round trip: build a system, set contest and date, set shares, save, start another system, then
// open the saved file and compare.
TEST_F(Comandi, SavedSystemOpensAgainAsItWas)
{
    risposte[QStringLiteral("frmINCONTRI")] = [](QDialog &d) {
        auto &w = static_cast<frmINCONTRI &>(d);
        w.cboCasa[1]->setEditText(QStringLiteral("MILAN"));
        w.cboFuori[13]->setEditText(QStringLiteral("JUVENTUS"));
        w.cmdOK_Click();
    };
    // Selecting a date by code does not emit the calendar's clicked signal, so the click handler
    // is called directly before OK.
    risposte[QStringLiteral("frmCONCORSO")] = [](QDialog &d) {
        auto &w = static_cast<frmCONCORSO &>(d);
        w.txtConc->setText(QStringLiteral("7"));
        w.Calendario->setSelectedDate(QDate(2026, 12, 20));
        w.Calendario_DateClick(QDate(2026, 12, 20));
        w.cmdOK_Click();
    };
    dialoghi.testo(QStringLiteral("Prova"));
    finestra->comandi().esegui(Voce::mnuNuovo);
    finestra->comandi().esegui(Voce::mnuConcData);
    // The shares command reads its number from the same input queue, so 3 becomes Quote.
    dialoghi.testo(QStringLiteral("3"));
    finestra->comandi().esegui(Voce::mnuQuote);
    // Saving clears the asterisk from the title.
    finestra->comandi().esegui(Voce::mnuSalva);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova"));
    // Copies the matches so they can be compared after the reload.
    const auto partite = m1().Partite;

    // Without an answer for frmINCONTRI the second New fills no matches.
    risposte.erase(QStringLiteral("frmINCONTRI"));
    dialoghi.testo(QStringLiteral("Altro"));
    finestra->comandi().esegui(Voce::mnuNuovo);
    // A reset contest number reads "0 ", with the same trailing space as the "7 " checked after
    // the reload.
    EXPECT_EQ(m1().NumConcorso.testo(), QStringLiteral("0 "));

    // The open dialog returns the file the save above wrote into the test folder.
    dialoghi.file(QDir(cartella.path()).filePath(QStringLiteral("Prova.pro")));
    finestra->comandi().esegui(Voce::mnuApri);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova"));
    // Each of the 13 matches comes back with its whole record text.
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(m1().Partite[i].testo(), partite[i].testo()) << i;
    EXPECT_EQ(m1().NumConcorso.testo(), QStringLiteral("7 "));
    EXPECT_EQ(m1().DataConcorso.testo(), QStringLiteral("20/12/2026"));
    EXPECT_EQ(m1().Quote, 3);
    EXPECT_EQ(finestra->azione(Voce::mnuQuote)->text(), QStringLiteral("&Quote (3)"));
    EXPECT_TRUE(attiva(Voce::mnuPronostico));
    EXPECT_TRUE(attiva(Voce::mnuIncontri));
}

TEST_F(Comandi, OpenAsksToSaveAndCancelKeepsEverything)
{
    // Unsaved work set up by hand: a name, the modified flag, then sincronizza so the title shows
    // the asterisk.
    m1().NomeSistema = QStringLiteral("Mio");
    segnaModificato();
    finestra->sincronizza();
    // Cancel at the save question ends Open with the title untouched.
    dialoghi.risposta(Risposta::Annulla);
    finestra->comandi().esegui(Voce::mnuApri);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Mio *"));

    // No, then the open dialog cancelled: the unsaved system stays.
    dialoghi.risposta(Risposta::No).file(std::nullopt);
    finestra->comandi().esegui(Voce::mnuApri);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Mio *"));
    // Modificato stays 1 because nothing was saved or loaded.
    EXPECT_EQ(m1().Modificato, 1);
}

TEST_F(Comandi, ExitWithAFailingSaveStaysInTheProgram)
{
    // Opzioni[1] is where the save writes; a folder that does not exist makes it fail.
    m1().Opzioni[1] = QDir(cartella.path()).filePath(QStringLiteral("manca"));
    m1().NomeSistema = QStringLiteral("Mio");
    segnaModificato();
    // Answers in order: yes to leaving, yes to saving, OK to the save's error message.
    dialoghi.risposta(Risposta::Si).risposta(Risposta::Si).risposta(Risposta::OK);
    finestra->comandi().esegui(Voce::mnuEsci);
    // uscite counts requests to end the program; 0 means it stays.
    EXPECT_EQ(uscite, 0);
    // Call index 1 is the second question, whether to save, which carries the exclamation icon.
    EXPECT_EQ(dialoghi.chiamate()[1].icona, Icona::Esclamazione);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Mio *"));
}

TEST_F(Comandi, OptionsAndTeamsCommandsOpenTheirDialogs)
{
    finestra->comandi().esegui(Voce::mnuApplicazione);
    finestra->comandi().esegui(Voce::mnuSquadre);
    // Each command opens its window modally, and modali records them in order by object name.
    EXPECT_EQ(modali, (std::vector<QString>{QStringLiteral("frmOPZIONI"), QStringLiteral("frmSQUADRE")}));
}

TEST_F(Comandi, AModalWindowThatIsNotADialogStaysUntilTheUserClosesIt)
{
    // The teams command's row opens its window modally; here with a plain window.
    QPointer<QWidget> vista;
    bool apertaNelCiclo = false;
    // registraFinestra replaces the window the teams row builds; the lambda returns a plain
    // QWidget instead of a dialog.
    registraFinestra(*finestra, Voce::mnuSquadre, [&] {
        auto *w = new QWidget;
        vista = w;
        // Runs once the event loop turns with the window on the screen.
        QTimer::singleShot(0, w, [&] {
            // True only if the window is on screen and application-modal while esegui is still
            // running, so esegui turns the event loop itself.
            apertaNelCiclo = vista && vista->isVisible() &&
                             vista->windowModality() == Qt::ApplicationModal;
            // Closing the window ends that wait and lets esegui return.
            vista->close();
        });
        return w;
    });
    finestra->comandi().esegui(Voce::mnuSquadre);
    EXPECT_TRUE(apertaNelCiclo);
    EXPECT_TRUE(vista.isNull()); // deleted once closed
    EXPECT_TRUE(modali.empty()); // not run as a dialog
}

} // namespace
} // namespace mb13::test
