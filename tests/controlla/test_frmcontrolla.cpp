/*
 * Tests of the result-check window frmCONTROLLA: a fixture fills a named system's 13 matches and
 * forecasts, and each test adds columns and opens the window with an operation code. The test then
 * fills the winning column box by box and presses the start button. Leaving a box marks in bold
 * dark red a forecast that excludes the sign, and leaving the thirteenth box enables the start
 * button if no box is empty. A run writes one count for each checked category, taken from the
 * integral or the reduced system as the code chooses. The last test opens the window through the
 * main window's menu and toolbar commands.
 */
#include "../finestre/ambiente.h"
#include "cablaggio.h"
#include "cablaggio_risultati.h"
#include "frmcontrolla.h"
#include "interfaccia_prova.h"
#include "modulo1.h"
#include "qt_gtest.h"
#include "stadi_comandi.h"
#include "tabellapronostico.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace mb13 {
namespace {

// Forecasts of matches 1..13 stored 0-based; match 5 is the triple "1X2" and match 2 is "1X".
const char *const kPronostici[13] = {"1", "1X", "X", "2", "1X2", "X2", "1", "2", "12", "X", "1", "2", "1X"};

class Controlla : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resets the shared state, so columns added by one test never reach another.
        test::reimposta();
        m1().NomeSistema = QStringLiteral("Prova");
        for (int i = 1; i <= 13; ++i) {
            m1().Partite[i].setParte(1, 15, QStringLiteral("Casa %1").arg(i));
            m1().Partite[i].setParte(16, 15, QStringLiteral("Ospite %1").arg(i));
            m1().Partite[i].setParte(31, 3, QString::fromLatin1(kPronostici[i - 1]));
        }
    }
    void TearDown() override
    {
        // The window is destroyed before the reset.
        f.reset();
        test::reimposta();
    }

    static void aggiungi(Colonne &c, std::initializer_list<const char *> segni)
    {
        for (const char *s : segni)
            c.aggiungi(s);
    }
    void ridotto(std::initializer_list<const char *> segni)
    {
        aggiungi(m1().ColRid, segni);
    }

    frmCONTROLLA &apri(const char *codice = "CRid")
    {
        // The operation code must be stored before construction; replacing f destroys any window
        // opened earlier in the same test.
        m1().TipoOperazione = QString::fromLatin1(codice);
        f = std::make_unique<frmCONTROLLA>();
        return *f;
    }
    // The winning boxes from a 13-character pattern; "." leaves a box empty.
    void scrivi(const char *schema)
    {
        for (int i = 1; i <= 13; ++i)
            f->txtColVin[i]->setText(schema[i - 1] == '.' ? QString() : QString(QLatin1Char(schema[i - 1])));
    }
    // Text of category k's count label: empty when that category was not counted, otherwise the
    // count after a space.
    QString conteggio(int k) const { return f->lblV[k]->text(); }
    // Whether category k's result icon is shown.
    bool icona(int k) const { return !f->AB[k]->isHidden(); }

    std::unique_ptr<frmCONTROLLA> f;
};

TEST_F(Controlla, LApertura)
{
    apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Prova - Spoglio Schedine"));
    EXPECT_TRUE(f->isModal());
    EXPECT_FALSE(f->cmdAvvia->isEnabled());
    EXPECT_TRUE(f->cmdAvvia->isDefault());
    EXPECT_TRUE(f->BarraWait->isHidden());
    EXPECT_TRUE(f->lblDescr->isHidden());
    EXPECT_EQ(f->lblTempo->text(), QString());
    for (int k = 1; k <= kCategorie; ++k) {
        // Categories 1..4 start checked, the rest unchecked.
        EXPECT_EQ(f->chkAb[k]->isChecked(), k <= 4) << k;
        EXPECT_TRUE(f->AB[k]->isHidden()) << k;
        EXPECT_EQ(conteggio(k), QString()) << k;
    }
    EXPECT_EQ(f->chkAb[1]->text(), QStringLiteral(" Vincite I Categoria"));
    EXPECT_EQ(f->chkAb[8]->text(), QStringLiteral(" Vincite VIII Categoria"));
    EXPECT_EQ(f->Frame3->lblCa[4]->text(), QStringLiteral("Casa 4"));
    EXPECT_EQ(f->Frame3->lblFc[4]->text(), QStringLiteral("Ospite 4"));
    EXPECT_EQ(f->Frame3->lblPro[5]->text(), QStringLiteral("1X2"));
    EXPECT_FALSE(f->Frame3->lblPro[5]->font().bold());
    EXPECT_EQ(f->txtColVin[1]->maxLength(), 1);
}

TEST_F(Controlla, OgniCasellaAllaPropriaAltezzaDellaPartita)
{
    apri();
    f->show();
    for (int i = 1; i <= 13; ++i) {
        // Each winning box must sit at the same height as the forecast label of its match,
        // measured in window coordinates after layout.
        const int yCasella = f->txtColVin[i]->mapTo(f.get(), QPoint(0, 0)).y();
        const int yPartita = f->Frame3->lblPro[i]->mapTo(f.get(), QPoint(0, 0)).y();
        EXPECT_EQ(yCasella, yPartita) << i;
    }
    f->hide();
}

TEST_F(Controlla, IlSegnoDigitatoPassaAllaCasellaSeguente)
{
    apri();
    f->show();
    QApplication::setActiveWindow(f.get());
    ASSERT_TRUE(f->txtColVin[1]->hasFocus());
    // A letter other than X is refused and the focus stays.
    QTest::keyClick(f->txtColVin[1], Qt::Key_A);
    EXPECT_EQ(f->txtColVin[1]->text(), QString());
    EXPECT_TRUE(f->txtColVin[1]->hasFocus());
    // A lower-case "x" is stored as "X", and an accepted sign moves the focus to the next box.
    QTest::keyClicks(f->txtColVin[1], QStringLiteral("x"));
    EXPECT_EQ(f->txtColVin[1]->text(), QStringLiteral("X"));
    EXPECT_TRUE(f->txtColVin[2]->hasFocus());
    // "-" is accepted as a sign.
    QTest::keyClicks(f->txtColVin[2], QStringLiteral("-"));
    EXPECT_EQ(f->txtColVin[2]->text(), QStringLiteral("-"));
    // Typing "3" stores "X", as the check below shows.
    QTest::keyClicks(f->txtColVin[3], QStringLiteral("3"));
    EXPECT_EQ(f->txtColVin[3]->text(), QStringLiteral("X"));
    EXPECT_TRUE(f->txtColVin[4]->hasFocus());
    // Leaving box 1 (deferred) has marked its forecast: "X" is not in "1".
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->Frame3->lblPro[1]->font().bold());
    f->hide();
}

// A click in a box that has the focus leaves its sign unselected: the next
// sign is refused by the length limit, and a refused sign does not move on.
TEST_F(Controlla, UnSegnoRifiutatoNonSpostaIlFuoco)
{
    apri();
    f->show();
    QApplication::setActiveWindow(f.get());
    QTest::keyClick(f->txtColVin[1], Qt::Key_1);
    ASSERT_TRUE(f->txtColVin[2]->hasFocus());
    // Shift+Tab returns the focus to box 1, which selects its sign.
    QTest::keyClick(f->txtColVin[2], Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f->txtColVin[1]->hasFocus());
    // Lets pending focus handling finish before the click, which must then leave the text
    // unselected.
    QCoreApplication::processEvents();
    QTest::mouseClick(f->txtColVin[1], Qt::LeftButton);
    ASSERT_FALSE(f->txtColVin[1]->hasSelectedText());
    QTest::keyClick(f->txtColVin[1], Qt::Key_2);
    EXPECT_EQ(f->txtColVin[1]->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->txtColVin[1]->hasFocus());
    // Selected again, the box takes the new sign and moves on.
    f->txtColVin[1]->selectAll();
    QTest::keyClick(f->txtColVin[1], Qt::Key_2);
    EXPECT_EQ(f->txtColVin[1]->text(), QStringLiteral("2"));
    EXPECT_TRUE(f->txtColVin[2]->hasFocus());
    f->hide();
}

TEST_F(Controlla, UscendoDallaCasellaSiSegnaIlPronosticoSbagliato)
{
    apri();
    // Box 5 gets "-", which is not in its forecast "1X2".
    scrivi("1111-11111111");
    f->txtColVin_LostFocus(5);
    QLabel *pro5 = f->Frame3->lblPro[5];
    EXPECT_TRUE(pro5->font().bold());
    // A sign outside the forecast shows the forecast bold in dark red (128,0,0).
    EXPECT_EQ(pro5->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    f->txtColVin[5]->setText(QStringLiteral("X")); // inside "1X2"
    f->txtColVin_LostFocus(5);
    EXPECT_FALSE(pro5->font().bold());
    // A sign inside the forecast restores normal weight and black text.
    EXPECT_EQ(pro5->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    f->txtColVin[2]->clear(); // an empty box counts as inside the forecast
    f->txtColVin_LostFocus(2);
    EXPECT_FALSE(f->Frame3->lblPro[2]->font().bold());
}

TEST_F(Controlla, LaCasellaVuotaTrattieneLoSpoglio)
{
    apri();
    f->show();
    QApplication::setActiveWindow(f.get());
    // Box 7 is left empty.
    scrivi("111111.111111");
    f->txtColVin_LostFocus(13);
    EXPECT_FALSE(f->cmdAvvia->isEnabled());
    // Leaving box 13 with box 7 empty keeps the button disabled and moves the focus to the empty
    // box.
    EXPECT_TRUE(f->txtColVin[7]->hasFocus());

    f->txtColVin_LostFocus(12); // only leaving box 13 enables the check
    f->txtColVin[7]->setText(QStringLiteral("1"));
    f->txtColVin_LostFocus(7);
    EXPECT_FALSE(f->cmdAvvia->isEnabled());
    f->txtColVin_LostFocus(13);
    // Box 13 left again with all boxes filled enables the button and gives it the focus.
    EXPECT_TRUE(f->cmdAvvia->isEnabled());
    EXPECT_TRUE(f->cmdAvvia->hasFocus());
    f->hide();
}

TEST_F(Controlla, TrattinoAllaQuintaPartita)
{
    ridotto({"1X21X21X21X21", "1X21121X21X21", "1X2112XX21X21", "2X21X21X21X21"});
    apri();
    // The dash never matches a column. Column 1 misses only match 5, and column 2 too, giving 12
    // points and category 2. Columns 3 and 4 also miss match 7 or match 1, giving 11 points and
    // category 3; so the counts are 0, 2, 2, 0.
    scrivi("1X21-21X21X21");
    f->txtColVin_LostFocus(13);
    ASSERT_TRUE(f->cmdAvvia->isEnabled());
    f->cmdAvvia_Click();

    EXPECT_EQ(conteggio(1), QStringLiteral(" 0"));
    EXPECT_EQ(conteggio(2), QStringLiteral(" 2")); // columns 1 and 2: the other 12 matches all right
    EXPECT_EQ(conteggio(3), QStringLiteral(" 2"));
    EXPECT_EQ(conteggio(4), QStringLiteral(" 0"));
    for (int k = 1; k <= kCategorie; ++k) {
        EXPECT_EQ(icona(k), k <= 4) << k;
        if (k > 4) {
            // Unchecked categories 5..8 get no count.
            EXPECT_EQ(conteggio(k), QString()) << k;
        }
    }
    EXPECT_FALSE(f->lblDescr->isHidden());
    EXPECT_TRUE(f->BarraWait->isHidden());
    // Elapsed time of the run; with no clock set it rounds to zero.
    EXPECT_EQ(f->lblTempo->text(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(f->cmdAvvia->isEnabled());
    EXPECT_TRUE(f->cmdEsci->isEnabled());
}

TEST_F(Controlla, CasellaSvuotataDopoLAbilitazione)
{
    ridotto({"1111111111111", "1111111111112"});
    apri();
    scrivi("1111111111111");
    f->txtColVin_LostFocus(13);
    f->txtColVin[3]->clear();
    // Emptying a box after the button is enabled does not disable it.
    f->txtColVin_LostFocus(3);
    EXPECT_TRUE(f->cmdAvvia->isEnabled());
    f->cmdAvvia_Click();
    // The empty box 3 counts as a miss: column 1 scores 12, category 2, and column 2 scores 11,
    // category 3.
    EXPECT_EQ(conteggio(1), QStringLiteral(" 0"));
    EXPECT_EQ(conteggio(2), QStringLiteral(" 1"));
    EXPECT_EQ(conteggio(3), QStringLiteral(" 1"));
}

TEST_F(Controlla, SoloLaTerzaCategoria)
{
    ridotto({"1111111111111", "1111111111122", "11111111112X2"});
    apri();
    scrivi("1111111111111");
    // Counts of an earlier run are cleared by the next one.
    f->cmdAvvia_Click();
    EXPECT_EQ(conteggio(1), QStringLiteral(" 1"));
    for (int k = 1; k <= kCategorie; ++k)
        f->chkAb[k]->setChecked(k == 3);
    f->cmdAvvia_Click();
    for (int k = 1; k <= kCategorie; ++k) {
        // Column 2 misses matches 12 and 13, scoring 11 points in category 3. Column 3 misses
        // three matches and scores 10, in unchecked category 4.
        EXPECT_EQ(conteggio(k), k == 3 ? QStringLiteral(" 1") : QString()) << k;
        EXPECT_EQ(icona(k), k == 3) << k;
    }
}

TEST_F(Controlla, TrediciPuntiSenzaLaPrimaCategoria)
{
    ridotto({"1X21X21X21X21"});
    apri();
    scrivi("1X21X21X21X21");
    for (int k = 1; k <= kCategorie; ++k)
        f->chkAb[k]->setChecked(k >= 2);
    f->cmdAvvia_Click();
    // A 13-point column is not counted in a lower category when category 1 is unchecked.
    EXPECT_EQ(conteggio(1), QString());
    for (int k = 2; k <= kCategorie; ++k)
        EXPECT_EQ(conteggio(k), QStringLiteral(" 0")) << k;
}

TEST_F(Controlla, NessunaColonna)
{
    // A forecast of 13 fixed signs: integral count 0 and no columns.
    apri("CInt");
    scrivi("1111111111111");
    f->chkAb[6]->setChecked(true);
    f->cmdAvvia_Click();
    for (int k = 1; k <= kCategorie; ++k)
        EXPECT_EQ(conteggio(k), (k <= 4 || k == 6) ? QStringLiteral(" 0") : QString()) << k;
    // Never the busy indicator of a 0..0 range.
    EXPECT_LT(f->BarraWait->minimum(), f->BarraWait->maximum());
    EXPECT_EQ(f->BarraWait->value(), 0);
    EXPECT_FALSE(f->lblDescr->isHidden());
}

TEST_F(Controlla, IlCodiceDiAperturaSceglieIlSistema)
{
    aggiungi(m1().ColInt, {"1111111111111", "1111111111111", "2222222222222"});
    ridotto({"1111111111111"});
    const char *schema = "1111111111111";

    apri("CInt");
    scrivi(schema);
    f->cmdAvvia_Click();
    // CInt counts ColInt, where two of the three columns match all 13 signs.
    EXPECT_EQ(conteggio(1), QStringLiteral(" 2"));

    apri("CRid");
    scrivi(schema);
    f->cmdAvvia_Click();
    EXPECT_EQ(conteggio(1), QStringLiteral(" 1"));

    // The count labels stay empty, but the description is shown all the same.
    apri("TEMP"); // no other code starts a pass
    scrivi(schema);
    f->cmdAvvia_Click();
    EXPECT_EQ(conteggio(1), QString());
    EXPECT_FALSE(f->lblDescr->isHidden());
}

// Counts the paints of a widget during a run.
class ContaDipinti : public QObject {
public:
    int n = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++n;
        // Returning false lets every paint through; the filter only counts.
        return false;
    }
};

TEST_F(Controlla, LaBarraSiRidisegnaAlPiuTrentaVolteAlSecondoEMostraLaFine)
{
    // Exactly 100 progress blocks of reduced columns.
    const std::int32_t n = 100 * kBloccoAvanzamento;
    m1().ColRid.ridimensiona(n);
    apri();
    scrivi("1111111111111");
    for (int k = 1; k <= kCategorie; ++k)
        f->chkAb[k]->setChecked(k == 1);
    f->show();
    QCoreApplication::processEvents();
    // A clock that moves 2 ms at each reading: 100 blocks span about 200 ms.
    qint64 ms = 0;
    // Each reading advances the clock 2 ms, so the run's time depends only on how often the window
    // reads it.
    f->setOrologioMs([&ms] { return ms += 2; });
    int ultimoValore = -1;
    ContaDipinti dipinti;
    f->BarraWait->installEventFilter(&dipinti);
    QObject::connect(f->BarraWait, &QProgressBar::valueChanged, [&](int v) { ultimoValore = v; });
    f->cmdAvvia_Click();
    f->BarraWait->removeEventFilter(&dipinti);

    EXPECT_EQ(conteggio(1), QStringLiteral(" %1").arg(n));
    // The last value the bar reports must be the full count, so the end of the run is shown.
    EXPECT_EQ(ultimoValore, n);
    EXPECT_EQ(f->BarraWait->maximum(), n);
    // Start and end always; in between one paint per 33 ms of the ~200 ms.
    EXPECT_GE(dipinti.n, 3);
    // 200 / 33 is 6 in integer division, so at most 9 paints: start, end, six steps and one spare.
    EXPECT_LE(dipinti.n, 2 + 200 / 33 + 1);
    f->hide();
}

class ControllaDaFinestra : public test::FinestraPrincipale {};

TEST_F(ControllaDaFinestra, IComandiAprononoLaFinestraColLoroCodice)
{
    azzera();
    // Registers the result commands on the main window so the menu and toolbar entries exist.
    registraComandiRisultati(*finestra);
    std::vector<QString> codici;
    // Replaces running the modal window: it records the window's name and the operation code
    // stored at that moment, then answers Rejected.
    finestra->finestre().setEsecutoreModale([&](QDialog &d) {
        modali.push_back(d.objectName());
        codici.push_back(m1().TipoOperazione.testo());
        EXPECT_NE(dynamic_cast<frmCONTROLLA *>(&d), nullptr);
        return int(QDialog::Rejected);
    });
    finestra->comandi().esegui(Voce::mnuConColInt);
    finestra->comandi().esegui(Voce::mnuConColRid);
    EXPECT_EQ(modali, (std::vector<QString>{QStringLiteral("frmCONTROLLA"), QStringLiteral("frmCONTROLLA")}));
    EXPECT_EQ(codici, (std::vector<QString>{QStringLiteral("CInt"), QStringLiteral("CRid")}));

    // The toolbar's "Spoglio Schedine" does what "Sistema Ridotto" does.
    test::ui().comandi[Voce::tmConColRid].abilitata = true;
    finestra->sincronizza();
    finestra->azione(Voce::tmConColRid)->trigger();
    ASSERT_EQ(codici.size(), 3u);
    EXPECT_EQ(codici[2], QStringLiteral("CRid"));
}

} // namespace
} // namespace mb13
