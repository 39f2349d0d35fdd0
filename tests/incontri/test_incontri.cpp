/*
 * Tests frmINCONTRI, the window of the 13 matches, against the shared module state and the test
 * interface reached through test::ui(). Each test starts from a reset interface, a fixed clock, a
 * team table of SQ01 to SQ74 and a cleared forecast. The dialog fills one shared team list while
 * it is built, reporting each team to the Progresso it is given under the busy pointer. One home
 * and one away box per match show the names in columns 1–15 and 16–30 of Partite[i]. "&OK" writes
 * the boxes back, keeping the forecast in columns 31–33 and putting placeholders in blank boxes.
 * "&Annulla" and Escape keep the matches but mark a named system modified; the close box changes
 * nothing.
 */
#include "frmincontri.h"
#include "incontri.h"
#include "interfaccia_prova.h"
#include "modulo1.h"
#include "progresso.h"
#include "qt_gtest.h"
#include "stadi_comandi.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace mb13;

namespace {

// The width of a team field: a match with no name shows fifteen blanks in its boxes.
const QString kBlank15(15, QLatin1Char(' '));

// Remembers every call, and whether the busy pointer was on at each value.
class ProgressoRegistrato : public Progresso {
public:
    // One recorded call to the progress bar.
    struct Chiamata {
        char tipo; // 'm' minimum, 'M' maximum, 'v' value
        int valore;
        // True when the wait cursor was the override cursor at the moment of the call.
        bool occupato;
    };
    void setMinimo(int v) override { registra('m', v); }
    void setMassimo(int v) override { registra('M', v); }
    void setValore(int v) override { registra('v', v); }
    std::vector<Chiamata> chiamate;

private:
    // The cursor is read at each call, not at the end, so a pointer restored too early shows up in
    // the call where it happened.
    void registra(char t, int v)
    {
        const QCursor *c = QGuiApplication::overrideCursor();
        // No override cursor at all counts as not busy.
        chiamate.push_back({t, v, c && c->shape() == Qt::WaitCursor});
    }
};

class Incontri : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::reimposta();
        m1().oggi = [] { return QDate(2026, 12, 12); };
        m1().nomeStampante = [] { return QStringLiteral("Stampante PDF"); };
        // Two-digit numbers with a leading zero: 7 gives "SQ07". The table pads each name to 15
        // characters.
        for (int n = 1; n <= 74; ++n)
            m1().Squadre[n] = QStringLiteral("SQ%1").arg(n, 2, 10, QLatin1Char('0'));
        AzzeraPronostico();
    }
    // What "&Nuovo" leaves: a named, unmodified system with no matches.
    void nuovoSistema(const QString &nome = QStringLiteral("Prova"))
    {
        m1().NomeSistema = nome;
        aggiornaDidascalia();
    }
    // Selecting everything first makes the typed text replace the box's contents.
    static void digita(QComboBox *c, const QString &testo)
    {
        c->lineEdit()->selectAll();
        QTest::keyClicks(c->lineEdit(), testo);
    }
    // A progress bar that ignores its calls, for the dialogs whose progress no test checks.
    ProgressoNullo barra;
};

// Only matches 1 to 13 are written; 0, 14 and 16 stay 33 blanks. Placeholders are 15 wide, so
// "SQUADRA CASA 10" fills its field with no blank before the away name. The forecast is kept and
// padded, so "2" reads back "2  ".
TEST_F(Incontri, OkWithBlankBoxesStoresPlaceholdersAndLeavesForecast)
{
    nuovoSistema();
    // Columns 31 to 33 hold the forecast.
    m1().Partite[4].setParte(31, 3, QStringLiteral("1X "));
    m1().Partite[13].setParte(31, 3, QStringLiteral("2"));
    frmINCONTRI frm(barra);
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Prova - Incontri"));
    for (int i = 1; i <= 13; ++i) {
        EXPECT_EQ(frm.cboCasa[i]->currentText(), kBlank15) << i;
        EXPECT_EQ(frm.cboFuori[i]->currentText(), kBlank15) << i;
    }
    frm.cmdOK_Click();
    EXPECT_EQ(frm.result(), QDialog::Accepted);

    EXPECT_EQ(m1().Partite[1].testo(), QStringLiteral("SQUADRA CASA 1 SQUADRA OSPITE    "));
    EXPECT_EQ(m1().Partite[4].testo(), QStringLiteral("SQUADRA CASA 4 SQUADRA OSPITE 1X "));
    EXPECT_EQ(m1().Partite[9].testo(), QStringLiteral("SQUADRA CASA 9 SQUADRA OSPITE    "));
    EXPECT_EQ(m1().Partite[10].testo(), QStringLiteral("SQUADRA CASA 10SQUADRA OSPITE    "));
    EXPECT_EQ(m1().Partite[13].testo(), QStringLiteral("SQUADRA CASA 13SQUADRA OSPITE 2  "));
    for (int i : {0, 14, 16})
        EXPECT_EQ(m1().Partite[i].testo(), QString(33, QLatin1Char(' '))) << i;

    EXPECT_EQ(m1().Modificato, 1);
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Prova *"));
    const StatoComandi &c = test::ui().comandi;
    // After OK, every command that works on a system with matches is on, but printing and the
    // signs button stay off.
    for (Voce v : {Voce::mnuSalva, Voce::mnuSalvaCome, Voce::mnuIncontri, Voce::mnuConcData,
                   Voce::mnuPronostico, Voce::mnuQuote, Voce::mnuRisultati, Voce::mnuProprieta,
                   Voce::tmSalva, Voce::tmIncontri, Voce::tmPronostico, Voce::tmProprieta,
                   Voce::tmConcData})
        EXPECT_TRUE(c.utilizzabile(v)) << definizione(v).nome;
    EXPECT_FALSE(c.utilizzabile(Voce::mnuStampa));
    EXPECT_FALSE(c.utilizzabile(Voce::tmSegni));
}

struct CasoNome {
    // The name in match 5 before the window opens.
    const char *vecchio; // stored before the window opens
    const char *digitato;
    // Exactly 15 characters, as the assertion below checks.
    const char *atteso;  // home field of match 5 after "&OK"
};

class NomeDigitato : public Incontri, public ::testing::WithParamInterface<CasoNome> {};

TEST_P(NomeDigitato, StoredAsAWholeFifteenCharacterField)
{
    const CasoNome &k = GetParam();
    nuovoSistema();
    // A field width of -15 left-justifies each name in 15 characters, so the forecast starts at
    // column 31.
    m1().Partite[5] = QStringLiteral("%1%2X2 ").arg(QString::fromLatin1(k.vecchio), -15)
                          .arg(QStringLiteral("PRO VERCELLI"), -15);
    // "X2" is padded to the three-character field and reads back as "X2 ".
    m1().Partite[5].setParte(31, 3, QStringLiteral("X2"));
    frmINCONTRI frm(barra);
    EXPECT_EQ(frm.cboCasa[5]->currentText(), QString::fromLatin1(k.vecchio).leftJustified(15));
    digita(frm.cboCasa[5], QString::fromLatin1(k.digitato));
    digita(frm.cboFuori[5], QString::fromLatin1(k.digitato));
    QTest::mouseClick(frm.cmdOK, Qt::LeftButton);

    const QString atteso = QString::fromLatin1(k.atteso);
    ASSERT_EQ(atteso.size(), 15);
    EXPECT_EQ(squadraCasa(5), atteso);
    // The same name is typed in both boxes, so only an all-blank entry makes the away field
    // differ, since it takes its own placeholder.
    const QString attesoFuori = QString::fromLatin1(k.digitato).trimmed().isEmpty()
                                    ? QStringLiteral("SQUADRA OSPITE ")
                                    : atteso;
    EXPECT_EQ(squadraFuori(5), attesoFuori);
    EXPECT_EQ(m1().Partite[5].parte(31, 3), QStringLiteral("X2 "));
    // The other matches, left blank, get their placeholders.
    EXPECT_EQ(squadraCasa(6), QStringLiteral("SQUADRA CASA 6 "));
}

// The cases: a shorter name padded, a longer one cut to 15, one of exactly 15 characters, leading
// blanks kept, and blanks only giving the placeholder.
INSTANTIATE_TEST_SUITE_P(
    Casi, NomeDigitato,
    ::testing::Values(CasoNome{"PRO VERCELLI", "TORINO", "TORINO         "},
                      CasoNome{"", "INTERNAZIONALE MILANO", "INTERNAZIONALE "},
                      CasoNome{"CHIEVOVERONA", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
                      CasoNome{"", "  LAZIO", "  LAZIO        "},
                      CasoNome{"MILAN", "   ", "SQUADRA CASA 5 "}));

// Index 0 is Squadre[1] and index 73 is Squadre[74]; each is stored with the table's padding.
TEST_F(Incontri, NamePickedFromTheListIsStoredWithItsBlanks)
{
    nuovoSistema();
    frmINCONTRI frm(barra);
    frm.cboCasa[2]->setCurrentIndex(0);
    frm.cboFuori[2]->setCurrentIndex(73);
    frm.cmdOK_Click();
    EXPECT_EQ(squadraCasa(2), QStringLiteral("SQ01           "));
    EXPECT_EQ(squadraFuori(2), QStringLiteral("SQ74           "));
}

// Every one of the 26 boxes lists all 74 teams in table order, and each shows the names stored for
// its match.
TEST_F(Incontri, ListsHoldTheTeamsInTableOrderAndBoxesShowStoredNames)
{
    nuovoSistema();
    m1().Partite[7].setParte(1, 15, QStringLiteral("GENOA"));
    m1().Partite[7].setParte(16, 15, QStringLiteral("SAMPDORIA"));
    frmINCONTRI frm(barra);
    for (int j = 1; j <= 13; ++j) {
        for (QComboBox *c : {frm.cboCasa[j], frm.cboFuori[j]}) {
            ASSERT_EQ(c->count(), 74) << c->objectName().toStdString();
            for (int n = 1; n <= 74; ++n)
                ASSERT_EQ(c->itemText(n - 1), m1().Squadre[n].testo()) << n;
        }
    }
    EXPECT_EQ(frm.cboCasa[7]->currentText(), QStringLiteral("GENOA          "));
    EXPECT_EQ(frm.cboFuori[7]->currentText(), QStringLiteral("SAMPDORIA      "));
    ASSERT_EQ(frm.lblNum.size(), 13u);
    EXPECT_EQ(frm.lblNum[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(frm.lblNum[12]->text(), QStringLiteral("13"));
    EXPECT_TRUE(frm.cmdOK->isDefault());
    EXPECT_FALSE(frm.cmdAnnulla->isDefault());
}

// All boxes share the model of the first one, so a chosen index or a typed entry changes no other
// box and never grows the list.
TEST_F(Incontri, OneListServesEveryBoxAndTypingLeavesItAlone)
{
    nuovoSistema();
    frmINCONTRI frm(barra);
    frm.show();
    for (int j = 1; j <= 13; ++j) {
        EXPECT_EQ(frm.cboCasa[j]->model(), frm.cboCasa[1]->model()) << j;
        EXPECT_EQ(frm.cboFuori[j]->model(), frm.cboCasa[1]->model()) << j;
    }
    // Choosing a team in one box leaves the other boxes as they were.
    frm.cboFuori[2]->setCurrentIndex(5);
    EXPECT_EQ(frm.cboFuori[2]->currentText(), m1().Squadre[6].testo());
    EXPECT_EQ(frm.cboFuori[4]->currentText(), squadraFuori(4));
    // A name typed and confirmed with Enter in one box is not added to the list.
    frm.cboCasa[3]->lineEdit()->selectAll();
    QTest::keyClicks(frm.cboCasa[3]->lineEdit(), QStringLiteral("NUOVA"));
    QTest::keyClick(frm.cboCasa[3]->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(frm.cboFuori[9]->count(), 74);
    EXPECT_EQ(frm.cboFuori[9]->findText(QStringLiteral("NUOVA")), -1);
}

// Exactly 77 calls: minimum 0, maximum 74, one value per team from 1 to 74, then 0 to empty the
// bar. All of them come under the wait cursor, which is gone once the dialog is built.
TEST_F(Incontri, FillingDrivesTheProgressBarUnderTheBusyPointer)
{
    nuovoSistema();
    ProgressoRegistrato registro;
    frmINCONTRI frm(registro);
    const auto &ch = registro.chiamate;
    ASSERT_EQ(ch.size(), 2u + 74u + 1u);
    EXPECT_EQ(ch[0].tipo, 'm');
    EXPECT_EQ(ch[0].valore, 0);
    EXPECT_EQ(ch[1].tipo, 'M');
    EXPECT_EQ(ch[1].valore, 74);
    for (int n = 1; n <= 74; ++n) {
        EXPECT_EQ(ch[1 + n].tipo, 'v');
        EXPECT_EQ(ch[1 + n].valore, n);
    }
    EXPECT_EQ(ch.back().tipo, 'v');
    EXPECT_EQ(ch.back().valore, 0);
    for (const auto &c : ch)
        EXPECT_TRUE(c.occupato);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Annulla keeps every match as stored, but on a named system it still sets Modificato. Only saving
// and the matches window are enabled then; the date, forecast, share, result and property commands
// stay off.
TEST_F(Incontri, AnnullaOnANamedSavedSystemMarksItModified)
{
    nuovoSistema();
    m1().Partite[1] = QStringLiteral("ROMA           LAZIO          1  ");
    frmINCONTRI frm(barra);
    digita(frm.cboCasa[1], QStringLiteral("NAPOLI"));
    frm.cmdAnnulla_Click();
    EXPECT_EQ(frm.result(), QDialog::Rejected);

    EXPECT_EQ(m1().Partite[1].testo(), QStringLiteral("ROMA           LAZIO          1  "));
    EXPECT_EQ(m1().Partite[2].testo(), QString(33, QLatin1Char(' ')));
    EXPECT_EQ(m1().Modificato, 1);
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Prova *"));
    const StatoComandi &c = test::ui().comandi;
    for (Voce v : {Voce::mnuSalva, Voce::mnuSalvaCome, Voce::mnuIncontri, Voce::tmSalva, Voce::tmIncontri})
        EXPECT_TRUE(c.utilizzabile(v)) << definizione(v).nome;
    for (Voce v : {Voce::mnuConcData, Voce::mnuPronostico, Voce::mnuQuote, Voce::mnuRisultati,
                   Voce::mnuProprieta, Voce::tmConcData, Voce::tmPronostico, Voce::tmProprieta})
        EXPECT_FALSE(c.utilizzabile(v)) << definizione(v).nome;
}

// Escape in a box takes the same path as "&Annulla".
TEST_F(Incontri, EscapeIsAnnulla)
{
    nuovoSistema();
    frmINCONTRI frm(barra);
    QTest::keyClick(frm.cboFuori[3]->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(m1().Modificato, 1);
    EXPECT_TRUE(test::ui().comandi.utilizzabile(Voce::mnuIncontri));
    EXPECT_EQ(frm.result(), QDialog::Rejected);
}

// No nuovoSistema here: on a system without a name, Annulla changes neither Modificato nor the
// caption nor the commands.
TEST_F(Incontri, AnnullaWithoutANameChangesNothing)
{
    frmINCONTRI frm(barra);
    frm.cmdAnnulla_Click();
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13"));
    EXPECT_FALSE(test::ui().comandi.utilizzabile(Voce::mnuSalva));
    EXPECT_FALSE(test::ui().comandi.utilizzabile(Voce::tmIncontri));
    EXPECT_EQ(m1().Partite[1].testo(), QString(33, QLatin1Char(' ')));
}

// Unlike Annulla, closing the window leaves a named system unmodified and its matches unwritten.
TEST_F(Incontri, CloseBoxChangesNothing)
{
    nuovoSistema();
    frmINCONTRI frm(barra);
    digita(frm.cboCasa[1], QStringLiteral("NAPOLI"));
    frm.show();
    frm.close();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Prova"));
    EXPECT_FALSE(test::ui().comandi.utilizzabile(Voce::mnuSalva));
    EXPECT_EQ(m1().Partite[1].testo(), QString(33, QLatin1Char(' ')));
}

} // namespace
