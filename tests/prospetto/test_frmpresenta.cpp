// The properties window shows the captions of the current system and prints
// the report page alone.
#include "frmpresenta.h"
#include "presenta.h"
#include "qt_gtest.h"
#include "supporto.h"
#include "tabellapronostico.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

class FinestraProprieta : public SistemaDaRiassumere {
protected:
    // Builds the window with a print callback that records each requested code as text in codici
    // and the widget passed in chiamanti, so the tests can check the print path without printing
    // anything.
    std::unique_ptr<frmPRESENTA> apri()
    {
        return std::make_unique<frmPRESENTA>([this](TipoStampa c, QWidget *w) {
            codici << QString::fromLatin1(testoTipoStampa(c));
            chiamanti.push_back(w);
        });
    }
    QStringList codici;
    std::vector<QWidget *> chiamanti;
};

// Each label is compared with didascaliePresenta() for the same state, so the window shows exactly
// the captions that function computes.
TEST_F(FinestraProprieta, LabelsShowTheCaptions)
{
    riduci("1111111");
    sequela(2, "1X", "1-2", true);
    const DidascaliePresenta d = didascaliePresenta();
    const auto w = apri();
    EXPECT_EQ(w->windowTitle(), d.didascalia);
    EXPECT_EQ(w->Frame3->lblCa[1]->text(), d.lblCa[1]);
    EXPECT_EQ(w->Frame3->lblPro[1]->text(), QStringLiteral(" 1X2"));
    EXPECT_EQ(w->lblVAL1->text(), d.lblVAL1);
    EXPECT_EQ(w->lblVRID1->text(), d.lblVRID1);
    EXPECT_EQ(w->lblVRID3->text(), d.lblVRID3);
    EXPECT_EQ(w->lbl1[4]->text(), d.lbl1[4]);
    EXPECT_EQ(w->LblSeqCamp->text(), d.LblSeqCamp);
    // Line k of a value stands beside line k of its name.
    EXPECT_EQ(w->lblRID1->y(), w->lblVRID1->y());
    EXPECT_EQ(w->lblRID2->font().pointSizeF(), w->lblVRID2->font().pointSizeF());
    EXPECT_TRUE(w->cmdOK->isDefault());
}

TEST_F(FinestraProprieta, PrintIsTheReportPageAlone)
{
    const auto w = apri();
    // The fixture's 729 integral columns are what leave printing enabled here.
    ASSERT_TRUE(w->cmdStampa->isEnabled());
    // One click makes one callback with code StPr. The code is also stored in m1().CodiceStampa,
    // and the window itself is passed as the caller.
    w->cmdStampa_Click();
    EXPECT_EQ(codici, QStringList{QStringLiteral("StPr")});
    EXPECT_EQ(m1().CodiceStampa.testo(), QStringLiteral("StPr"));
    ASSERT_EQ(chiamanti.size(), 1u);
    EXPECT_EQ(chiamanti[0], w.get());
}

// Enter presses the button that has the focus; elsewhere it takes the
// default "&Chiudi".
TEST_F(FinestraProprieta, EnterPressesTheFocusedButtonElseCloses)
{
    const auto w = apri();
    // The window is shown so that key presses reach it and isVisible() can report the close.
    w->show();
    w->cmdStampa->setFocus();
    QTest::keyClick(w->cmdStampa, Qt::Key_Return);
    EXPECT_EQ(codici, QStringList{QStringLiteral("StPr")});
    EXPECT_TRUE(w->isVisible());
    w->cmdOK->setFocus();
    // Enter on the default button closes the window and makes no second print request, so codici
    // still holds one entry.
    QTest::keyClick(w->cmdOK, Qt::Key_Enter);
    EXPECT_EQ(codici.size(), 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(FinestraProprieta, NothingToPrintWithoutColumns)
{
    // With zero integral columns there is nothing to print, so the button is disabled and both
    // blocks read "Non Presente".
    colonneIntegrali(0);
    const auto w = apri();
    EXPECT_FALSE(w->cmdStampa->isEnabled());
    EXPECT_EQ(w->lblINT1->text(), QStringLiteral("Non Presente"));
    EXPECT_EQ(w->lblRID1->text(), QStringLiteral("Non Presente"));
}

} // namespace
} // namespace mb13::test
