// The two condition editors as the user reaches them: from the main window's
// commands (modal windows are answered by the test, never run), and built
// directly with their mode code stored first, driven through their handlers.
#include "../finestre/ambiente.h"
#include "cablaggio.h"
#include "espansione.h"
#include "frmcond.h"
#include "frmcondsp.h"
#include "interfaccia_prova.h"
#include "qt_gtest.h"
#include "stadi_comandi.h"
#include "tabellapronostico.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace mb13::test {
namespace {

// Forecasts: "1" in 9 matches, 3 of them fixed; "X" in 7, 1 fixed; "2" in 6, 1 fixed.
const char *const kPronostico[14] = {"", "1", "1", "1", "1X", "X2", "12", "1X2", "X", "2", "1X", "1X", "X2", "12"};

// Fixture for every test in this file. It builds a main window with its commands and a system
// named "Prova" whose 13 matches carry the kPronostico forecasts. It then takes a snapshot of the
// 50 conditions, which the tests compare against to show that cancelling or a refused check stored
// nothing.
class EditorCondizioni : public FinestraConComandi {
protected:
    void SetUp() override
    {
        FinestraConComandi::SetUp();
        esitoDelDialogo = true;
        // A named system with its matches and a confirmed forecast, not modified.
        m1().NomeSistema = QStringLiteral("Prova");
        // Matches run 1..13 and index 0 of Partite and kPronostico is unused. Each match line
        // holds the home name in characters 1-15, the away name in 16-30 and the forecast in the 3
        // characters from 31.
        for (int i = 1; i <= 13; ++i) {
            m1().Partite[std::size_t(i)].setParte(1, 15, QStringLiteral("CASA%1").arg(i));
            m1().Partite[std::size_t(i)].setParte(16, 15, QStringLiteral("FUORI%1").arg(i));
            m1().Partite[std::size_t(i)].setParte(31, 3, QString::fromLatin1(kPronostico[i]));
        }
        // Runs after all forecasts are written. The Segni editor's info bar and its corrections
        // use these counts: 9 signs 1, 7 X and 6 signs 2, as the tests below expect.
        ContaSegni();
        integrale();
        // Confirming the matches and then the forecast brings the command states to the point
        // where the condition commands can run. Elabora still stays disabled, as the parameterised
        // test checks before opening an editor.
        test::ui().comandi.applica(Evento::IncontriOK);
        test::ui().comandi.applica(Evento::PronosticoCambiato);
        aggiornaDidascalia();
        finestra->sincronizza();
        // Taken last, so the snapshot includes everything setup may have stored.
        prima = m1().Condizioni;
    }
    // The integral system of the forecast, as its generation leaves it, so that
    // the saved system opens again.
    static void integrale()
    {
        // Turns the 13 forecasts into 0-based sign strings for the expansion, which yields one
        // column per combination. These forecasts have 7 doubles and 1 triple, so the integral has
        // 2^7·3 = 384 columns.
        std::array<QByteArray, kSegniColonna> segni;
        for (int i = 1; i <= 13; ++i)
            segni[std::size_t(i - 1)] = QByteArray(kPronostico[i]);
        EspansionePronostico espansione(segni);
        char col[kSegniColonna];
        // The expansion advances a column in place, so a local copy starts from its first column.
        std::memcpy(col, espansione.prima(), kSegniColonna);
        // Emptied first, so the integral holds only the columns added below.
        m1().ColInt.svuota();
        for (std::int32_t k = 1; k <= espansione.colonne(); ++k) {
            // Column 1 is added as given; every later column is the previous one advanced.
            if (k > 1)
                espansione.avanza(col);
            m1().ColInt.aggiungi(col);
        }
        // Runs only after ColInt is complete, since it works from the finished system.
        ContaFissiDoppieTriple();
    }
    // Reads the enabled state of the main window's action for v, which is what menu and toolbar
    // show.
    bool attiva(Voce v) const { return finestra->azione(v)->isEnabled(); }
    // All message texts shown so far, joined with "|", used as failure output.
    QString messaggi() const { return dialoghi.testiMessaggi().join(QLatin1Char('|')); }

    std::array<Valore, 50> prima;
};

// ---------------------------------------------------------------- from the menu

struct CasoComando {
    // Command run from the main window.
    Voce comando;
    // Object name of the modal window the command must open, which is also the key its answer is
    // stored under.
    const char *finestra;
    // Four-letter mode code the command must leave in ModoFinestra before the editor is built.
    const char *modo;
    const char *didascalia;
    int primaCasella; // the first of the boxes that can be edited
    // How many of the editor's boxes must be enabled in this mode; for example Segni enables boxes
    // 1..12, so 12.
    int caselleAttive;
};

class ComandoCondizione : public EditorCondizioni, public ::testing::WithParamInterface<CasoComando> {};

TEST_P(ComandoCondizione, ApreLEditorNelModoDelComandoEAnnullaNonCambiaNulla)
{
    const CasoComando &c = GetParam();
    // The command must be reachable while Elabora is not, since no condition has been confirmed
    // yet.
    ASSERT_TRUE(attiva(c.comando));
    EXPECT_FALSE(attiva(Voce::mnuElabora));
    int attive = 0;
    // Generic, because frmCOND and frmCONDSP are unrelated types that share the members used here.
    auto verifica = [&](QDialog &d, auto &w) {
        EXPECT_EQ(m1().ModoFinestra.testo(), QString::fromLatin1(c.modo));
        EXPECT_EQ(d.windowTitle(), QString::fromLatin1(c.didascalia));
        for (QLineEdit *box : w.txtCond) {
            // Slots of txtCond with no box in this editor are null.
            if (!box)
                continue;
            EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            if (box->isEnabled())
                ++attive;
        }
        // The first box of the group opened by the command must be editable; the other groups'
        // boxes stay disabled.
        EXPECT_TRUE(w.txtCond[std::size_t(c.primaCasella)]->isEnabled());
        EXPECT_EQ(w.Frame3->lblPro[7]->text(), QStringLiteral("1X2"));
        EXPECT_EQ(w.Frame3->lblCa[2]->text(), QStringLiteral("CASA2"));
        // Typed, then abandoned.
        w.txtCond[std::size_t(c.primaCasella)]->setText(QStringLiteral("5"));
        // Annulla is pressed after typing, so the "5" must not reach the conditions.
        w.cmdChiudi_Click();
    };
    risposte[QString::fromLatin1(c.finestra)] = [&](QDialog &d) {
        // The cast picks the editor type actually opened; any other window is a failure reported
        // with its object name.
        if (auto *w = qobject_cast<frmCOND *>(&d))
            verifica(d, *w);
        else if (auto *w = qobject_cast<frmCONDSP *>(&d))
            verifica(d, *w);
        else
            ADD_FAILURE() << d.objectName().toStdString();
    };
    finestra->comandi().esegui(c.comando);
    // Exactly one modal window, the expected one, was opened by the command.
    ASSERT_EQ(modali, std::vector<QString>{QString::fromLatin1(c.finestra)});
    EXPECT_EQ(attive, c.caselleAttive);
    EXPECT_TRUE(m1().Condizioni == prima);
    EXPECT_EQ(m1().Modificato, 0);
    // No " *" after the name, since cancelling left the system unmodified.
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova"));
    EXPECT_FALSE(attiva(Voce::mnuElabora));
    // Cancelling raises no message box.
    EXPECT_TRUE(dialoghi.chiamate().empty());
}

// Each case is named after its command's definition. The first boxes show each group's layout:
// Segni 1..12, Interruzioni 13..16, Simmetrie 17..20, Paralleli 21..24, Paralleli a Passo 3
// 46..49.
INSTANTIATE_TEST_SUITE_P(
    Condizioni, ComandoCondizione,
    ::testing::Values(CasoComando{Voce::mnuSegni, "frmCOND", "SEGN", "Prova - Segni", 1, 12},
                      CasoComando{Voce::mnuInt, "frmCOND", "INTE", "Prova - Interruzioni", 13, 4},
                      CasoComando{Voce::mnuSim, "frmCONDSP", "SIMM", "Prova - Simmetrie", 17, 4},
                      CasoComando{Voce::mnuPar, "frmCONDSP", "PARA", "Prova - Paralleli", 21, 4},
                      CasoComando{Voce::mnuParP3, "frmCONDSP", "PAR3", "Prova - Paralleli a Passo 3", 46, 4}),
    [](const auto &i) { return std::string(definizione(i.param.comando).nome); });

TEST_F(EditorCondizioni, ILimitiConfermatiSonoSalvatiERitrovatiDopoLaRiapertura)
{
    // Types the given box values and presses "&OK"; the editor must accept them without a message.
    auto scrivi = [](auto &w, std::vector<std::pair<int, const char *>> valori) {
        for (const auto &[k, v] : valori)
            w.txtCond[std::size_t(k)]->setText(QString::fromLatin1(v));
        w.cmdOK_Click();
        EXPECT_EQ(w.result(), int(QDialog::Accepted));
    };
    risposte[QStringLiteral("frmCOND")] = [&](QDialog &d) {
        auto &w = static_cast<frmCOND &>(d);
        // frmCOND serves both Segni and Interruzioni, so its mode code chooses the group to fill.
        if (w.modo() == kModoSegni)
            scrivi(w, {{1, "3"}, {2, "6"}, {7, "1"}, {8, "4"}});
        else
            scrivi(w, {{13, "2"}, {14, "9"}, {15, "1"}, {16, "4"}});
    };
    risposte[QStringLiteral("frmCONDSP")] = [&](QDialog &d) {
        auto &w = static_cast<frmCONDSP &>(d);
        if (w.modo() == kModoSimmetrie)
            scrivi(w, {{17, "1"}, {18, "5"}, {19, "1"}, {20, "2"}});
        else if (w.modo() == kModoParalleli)
            scrivi(w, {{21, "0"}, {22, "6"}, {23, "0"}, {24, "3"}});
        else
            scrivi(w, {{46, "2"}, {47, "12"}, {48, "1"}, {49, "10"}});
    };
    // Confirming a condition marks the system modified and enables Elabora in both menu and
    // toolbar.
    finestra->comandi().esegui(Voce::mnuSegni);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_TRUE(attiva(Voce::mnuElabora));
    EXPECT_TRUE(attiva(Voce::tmElabora));
    for (Voce v : {Voce::mnuInt, Voce::mnuSim, Voce::mnuPar, Voce::mnuParP3})
        finestra->comandi().esegui(v);
    // No message means every value typed in the five editors passed its check.
    EXPECT_TRUE(dialoghi.chiamate().empty()) << messaggi().toStdString();

    // Saving clears the modified marker; the file is read back below as Prova.pro from the
    // fixture's folder.
    finestra->comandi().esegui(Voce::mnuSalva);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova"));
    // With no answers registered, New opens no editor; "Altro" is queued as the text answer to the
    // next prompt.
    risposte.clear();
    dialoghi.testo(QStringLiteral("Altro"));
    finestra->comandi().esegui(Voce::mnuNuovo);
    // Box 47 is back to 0 after New, so the 12 read later can only come from the file.
    EXPECT_EQ(m1().Condizioni[47].numero(), 0.0);

    dialoghi.file(QDir(cartella.path()).filePath(QStringLiteral("Prova.pro")));
    finestra->comandi().esegui(Voce::mnuApri);
    ASSERT_EQ(m1().NomeSistema, QStringLiteral("Prova"));

    // Segni and Paralleli a Passo 3 are opened once each. Each editor lists its disabled boxes
    // too, so between them they show every group typed earlier.
    std::map<int, QString> visti;
    auto leggi = [&](auto &w) {
        for (std::size_t k = 0; k < w.txtCond.size(); ++k)
            if (w.txtCond[k])
                visti[int(k)] = w.txtCond[k]->text();
        w.cmdChiudi_Click();
    };
    risposte[QStringLiteral("frmCOND")] = [&](QDialog &d) { leggi(static_cast<frmCOND &>(d)); };
    risposte[QStringLiteral("frmCONDSP")] = [&](QDialog &d) { leggi(static_cast<frmCONDSP &>(d)); };
    finestra->comandi().esegui(Voce::mnuSegni);
    finestra->comandi().esegui(Voce::mnuParP3);
    // Boxes 3 and 12 were never typed; they must read "0" after the reload.
    const std::map<int, QString> attesi{
        {1, "3"},  {2, "6"},  {7, "1"},  {8, "4"},  {13, "2"}, {14, "9"}, {15, "1"}, {16, "4"}, {17, "1"},  {18, "5"},
        {19, "1"}, {20, "2"}, {21, "0"}, {22, "6"}, {23, "0"}, {24, "3"}, {46, "2"}, {47, "12"}, {48, "1"}, {49, "10"},
        {3, "0"},  {12, "0"}};
    for (const auto &[k, v] : attesi)
        EXPECT_EQ(visti[k], v) << k;
}

// ---------------------------------------------------------------- frmCOND built directly

TEST_F(EditorCondizioni, SegniMostraIContiDelPronosticoNellaBarra)
{
    // The mode must be stored before construction, because the editor reads it as it is built.
    m1().ModoFinestra = kModoSegni;
    // The callback lets the editor resynchronise the main window while it is still open; the title
    // test further down relies on this.
    frmCOND w(dialoghi, [this] { finestra->sincronizza(); }, finestra.get());
    EXPECT_FALSE(w.BarraInfo->isHidden());
    // Index 0 is unused; panels 1..7 must show the counts left by ContaSegni in setup.
    const char *attesi[] = {"", "Totale Segni", " Segni 1:  9", " Segni 1 Fissi:  3", " Segni X:  7",
                            " Segni X Fissi:  1", " Segni 2:  6", " Segni 2 Fissi:  1"};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(w.pannelliInfo[std::size_t(i)]->text(), QString::fromLatin1(attesi[i])) << i;
    EXPECT_EQ(w.txtCond[1]->maxLength(), 2);
    EXPECT_EQ(w.cmdOK->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(w.cmdOK->isDefault());
    EXPECT_EQ(w.cmdChiudi->text(), QStringLiteral("&Annulla"));
    EXPECT_EQ(w.fraS->title(), QStringLiteral("Presenze Segni"));
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("Segni Consecutivi"));
    EXPECT_EQ(w.fraSC->title(), QStringLiteral("Interruzioni"));

    m1().ModoFinestra = kModoInterruzioni;
    frmCOND i(dialoghi, [this] { finestra->sincronizza(); }, finestra.get());
    // Only the Segni mode shows the counts bar.
    EXPECT_TRUE(i.BarraInfo->isHidden());
}

TEST_F(EditorCondizioni, SegniUscitaCorreggeLaCasellaDelConteggioConUnSoloMessaggio)
{
    m1().ModoFinestra = kModoSegni;
    frmCOND w(dialoghi, [this] { finestra->sincronizza(); }, finestra.get());
    // Box 3 is set to 9, above the 7 X of the forecast, and the error is reported when box 11 is
    // left.
    w.txtCond[3]->setText(QStringLiteral("9")); // above SegniX = 7
    w.txtCond[11]->setText(QStringLiteral("0"));
    w.txtCond[5]->setText(QStringLiteral("2"));
    // Queues the answer for the message box the check is expected to raise.
    dialoghi.risposta(Risposta::OK);
    w.txtCond_LostFocus(11);
    // The check reports one message only, titled with the system name. It writes the 7 X of the
    // forecast into box 3 and leaves box 11 as typed.
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Valore dei Segni X Minimi non ammesso !"));
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("Prova"));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Esclamazione);
    EXPECT_EQ(w.txtCond[3]->text(), QStringLiteral("7"));
    EXPECT_EQ(w.txtCond[11]->text(), QStringLiteral("0"));

    dialoghi.risposta(Risposta::OK);
    // Leaving an emptied box reports "Casella Vuota !" and leaves the box empty.
    w.txtCond[7]->clear();
    w.txtCond_LostFocus(7);
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Casella Vuota !"));
    EXPECT_EQ(w.txtCond[7]->text(), QString());
}

TEST_F(EditorCondizioni, SegniOKRifiutatoLasciaLaFinestraApertaMaIlSistemaModificato)
{
    m1().ModoFinestra = kModoSegni;
    frmCOND w(dialoghi, [this] { finestra->sincronizza(); }, finestra.get());
    // Minimum 5 above maximum 3 for the signs 1.
    w.txtCond[1]->setText(QStringLiteral("5"));
    w.txtCond[2]->setText(QStringLiteral("3"));
    dialoghi.risposta(Risposta::OK);
    w.cmdOK_Click();
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Valore dei Segni 1 Massimi non ammesso !"));
    // The check raises box 2 to box 1's 5, but the dialog stays open and nothing is stored yet.
    EXPECT_EQ(w.txtCond[2]->text(), QStringLiteral("5"));
    EXPECT_NE(w.result(), int(QDialog::Accepted));
    EXPECT_TRUE(m1().Condizioni == prima);
    // Yet the system is already marked modified, and through the callback the main window's title
    // shows it.
    EXPECT_EQ(m1().Modificato, 1);
    // The main window shows it while the editor is still open.
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_FALSE(attiva(Voce::mnuElabora));

    // The corrected box now passes.
    w.cmdOK_Click();
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(m1().Condizioni[2].numero(), 5.0);
}

TEST_F(EditorCondizioni, InterruzioniOKControllaNellOrdine)
{
    m1().ModoFinestra = kModoInterruzioni;
    frmCOND w(dialoghi, [this] { finestra->sincronizza(); }, finestra.get());
    // Boxes 13..16 get 2, 5, 0, 3; the 0 in box 15 is the first value refused.
    const char *valori[] = {"2", "5", "0", "3"};
    for (int k = 13; k <= 16; ++k)
        w.txtCond[std::size_t(k)]->setText(QString::fromLatin1(valori[k - 13]));
    dialoghi.risposta(Risposta::OK);
    w.cmdOK_Click();
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Valore delle Interruzioni Minime consecutive non ammesso !"));
    // The refused minimum in box 15 is raised to 1, and nothing is stored.
    EXPECT_EQ(w.txtCond[15]->text(), QStringLiteral("1"));
    EXPECT_TRUE(m1().Condizioni == prima);

    // Box 16 now holds 15, above the 12 of box 14.
    w.txtCond[16]->setText(QStringLiteral("15"));
    w.txtCond[14]->setText(QStringLiteral("12"));
    w.txtCond_LostFocus(16); // 15 and 16 are checked only by "&OK"
    // Leaving box 16 raises no message; the count stays at the one from the first "&OK".
    EXPECT_EQ(dialoghi.chiamate().size(), 1u);
    dialoghi.risposta(Risposta::OK);
    w.cmdOK_Click();
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Valore delle Interruzioni Massime consecutive non ammesso !"));
    // The second "&OK" brings box 16 down to 12, the value now in box 14.
    EXPECT_EQ(w.txtCond[16]->text(), QStringLiteral("12"));
}

TEST_F(EditorCondizioni, IlFiltroTieneSoloCifre)
{
    m1().ModoFinestra = kModoSegni;
    frmCOND w(dialoghi, [this] { finestra->sincronizza(); }, finestra.get());
    w.txtCond[1]->clear();
    // The Segni box takes two characters: letters and "-" are refused, and of "7", "9", "5" only
    // the first two fit.
    QTest::keyClicks(w.txtCond[1], QStringLiteral("a7-b95"));
    EXPECT_EQ(w.txtCond[1]->text(), QStringLiteral("79"));

    m1().ModoFinestra = kModoSimmetrie;
    frmCONDSP s(dialoghi, [this] { finestra->sincronizza(); }, finestra.get());
    s.txtCond[18]->clear();
    // In this box of maximum length 1, the 7, 8 and 9 are refused and only the 5 is kept.
    QTest::keyClicks(s.txtCond[18], QStringLiteral("7895"));
    EXPECT_EQ(s.txtCond[18]->text(), QStringLiteral("5"));

    m1().ModoFinestra = kModoParalleliP3;
    frmCONDSP p(dialoghi, [this] { finestra->sincronizza(); }, finestra.get());
    p.txtCond[47]->clear();
    // Paralleli a Passo 3 boxes take two digits, so "9x9" gives "99".
    QTest::keyClicks(p.txtCond[47], QStringLiteral("9x9"));
    EXPECT_EQ(p.txtCond[47]->text(), QStringLiteral("99"));
}

// A message shown while a box is left moves the focus back; the box the user
// went to is not checked in turn.
TEST_F(EditorCondizioni, UnMessaggioDUscitaNonNeProvocaAltri)
{
    m1().ModoFinestra = kModoSegni;
    frmCOND w(dialoghi, [this] { finestra->sincronizza(); }, finestra.get());
    // The widgets must be shown and the window active for real focus changes to fire the leave
    // check.
    w.show();
    QApplication::setActiveWindow(&w);
    w.txtCond[1]->setText(QStringLiteral("12")); // above Segni1 = 9
    // Box 2 must not be checked while the focus is being moved back to box 1.
    w.txtCond[2]->setText(QStringLiteral("99")); // would fail too, if checked
    w.txtCond[1]->setFocus(Qt::OtherFocusReason);
    dialoghi.risposta(Risposta::OK);
    // The Tab reason makes this a user's move out of box 1, which triggers its check.
    w.txtCond[2]->setFocus(Qt::TabFocusReason);
    // Two event passes let any queued leave handling and the refocusing it causes run out before
    // counting messages.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialoghi.chiamate().size(), 1u) << messaggi().toStdString();
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Valore dei Segni 1 Minimi non ammesso !"));
    // The correction writes 9, the signs 1 in the forecast, returns the focus to box 1 and selects
    // its text so typing replaces it.
    EXPECT_EQ(w.txtCond[1]->text(), QStringLiteral("9"));
    EXPECT_TRUE(w.txtCond[1]->hasFocus());
    EXPECT_EQ(w.txtCond[1]->selectedText(), QStringLiteral("9"));
    w.hide();
}

// ---------------------------------------------------------------- frmCONDSP built directly

struct CasoColore {
    const char *modo;
    int partita;
    // Expected background colour of the match's forecast label, as 0xRRGGBB.
    QRgb sfondo;
    // Expected text colour; 0 means the case does not check it.
    QRgb testo;
};

class ColoriPronostico : public EditorCondizioni, public ::testing::WithParamInterface<CasoColore> {};

TEST_P(ColoriPronostico, LeCoppieDelModoHannoLoStessoColore)
{
    const CasoColore &c = GetParam();
    m1().ModoFinestra = QString::fromLatin1(c.modo);
    frmCONDSP w(dialoghi, [this] { finestra->sincronizza(); }, finestra.get());
    const QPalette p = w.Frame3->lblPro[std::size_t(c.partita)]->palette();
    // QColor::rgb() includes an opaque alpha byte, so the expected value gets 0xFF in its top
    // byte.
    EXPECT_EQ(p.color(QPalette::Window).rgb(), c.sfondo | 0xFF000000u);
    if (c.testo) {
        EXPECT_EQ(p.color(QPalette::WindowText).rgb(), c.testo | 0xFF000000u);
    }
}

// Match 7, the only triple "1X2", is black with white text in SIMM and PARA but has a coloured
// background in PAR3.
INSTANTIATE_TEST_SUITE_P(Condizioni, ColoriPronostico,
                         ::testing::Values(CasoColore{"SIMM", 7, 0x000000, 0xFFFFFF}, CasoColore{"PARA", 7, 0x000000, 0xFFFFFF},
                                           CasoColore{"PAR3", 7, 0xFFC080, 0}, CasoColore{"SIMM", 8, 0xC0FF80, 0},
                                           CasoColore{"PARA", 13, 0x80FF80, 0}, CasoColore{"PARA", 8, 0xFFC080, 0},
                                           CasoColore{"SIMM", 9, 0xE0E0E0, 0}, CasoColore{"PAR3", 12, 0x80FF80, 0}));

TEST_F(EditorCondizioni, SimmetrieUscitaEOK)
{
    m1().ModoFinestra = kModoSimmetrie;
    frmCONDSP w(dialoghi, [this] { finestra->sincronizza(); }, finestra.get());
    EXPECT_EQ(w.fraSC->title(), QStringLiteral("Simmetrie"));
    EXPECT_EQ(w.fraPC->title(), QStringLiteral("Paralleli"));
    EXPECT_EQ(w.fraFC->title(), QStringLiteral("Paralleli a Passo 3"));
    // Simmetrie boxes take one digit; Paralleli a Passo 3 boxes take two.
    EXPECT_EQ(w.txtCond[17]->maxLength(), 1);
    EXPECT_EQ(w.txtCond[49]->maxLength(), 2);
    // In Simmetrie mode the Paralleli and Paralleli a Passo 3 groups are shown but disabled.
    EXPECT_FALSE(w.txtCond[21]->isEnabled());
    EXPECT_FALSE(w.txtCond[46]->isEnabled());
    // Boxes 17..20 get 1, 3, 4, 4; the 4 in box 19 is above the 3 in box 18.
    const char *valori[] = {"1", "3", "4", "4"};
    for (int k = 17; k <= 20; ++k)
        w.txtCond[std::size_t(k)]->setText(QString::fromLatin1(valori[k - 17]));
    dialoghi.risposta(Risposta::OK);
    w.txtCond_LostFocus(19);
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Valore delle Simmetrie consecutive Minime non ammesso !"));
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("Prova"));
    // Box 19 is brought down to 3, the value in box 18.
    EXPECT_EQ(w.txtCond[19]->text(), QStringLiteral("3"));

    // "&OK" stores without checking the group again.
    w.txtCond[17]->setText(QStringLiteral("5"));
    w.cmdOK_Click();
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(m1().Condizioni[17].numero(), 5.0);
    EXPECT_EQ(m1().Condizioni[18].numero(), 3.0);
    EXPECT_EQ(m1().Condizioni[19].numero(), 3.0);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_TRUE(attiva(Voce::mnuElabora));
    // Still the single message from leaving box 19.
    EXPECT_EQ(dialoghi.chiamate().size(), 1u);
}

} // namespace
} // namespace mb13::test
