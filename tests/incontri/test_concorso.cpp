/*
 * Tests the contest number and date dialog frmCONCORSO against the shared module state reached
 * through m1(). Each dialog reads NumConcorso and DataConcorso when it is built and shows them in
 * txtConc, Calendario and lblData. "&OK" writes both back, with the number padded, and sets
 * Modificato only when the number or the date differs from what was stored. "&Annulla" writes
 * nothing. Typing always goes through txtConc_GotFocus first, as real focus would, so the selected
 * text is replaced.
 */
#include "frmconcorso.h"
#include "modulo1.h"
#include "qt_gtest.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace mb13;

namespace {

// The fixed "today" every test works from; it shows in the dialog as "12/12/2026", in
// day/month/year order.
const QDate kOggi(2026, 12, 12);

class Concorso : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resetting the module first matters: the clock, the printer name and the system name
        // below would otherwise be wiped.
        reimpostaModulo1();
        // An injected clock, so the calendar opens on a known date; the last test removes it to
        // reach the system date.
        m1().oggi = [] { return kOggi; };
        m1().nomeStampante = [] { return QStringLiteral("Stampante PDF"); };
        AzzeraPronostico();
        m1().NomeSistema = QStringLiteral("Prova");
        // Refreshed after naming the system, so a caption ending in " *" can only come from a
        // change made by a test.
        aggiornaDidascalia();
    }
    // Focus entry selects the box's text, so the keys replace it: with "0 " shown, typing "7"
    // leaves "7", not "0 7".
    static void digita(frmCONCORSO &frm, const QString &testo)
    {
        frm.txtConc_GotFocus();
        QTest::keyClicks(frm.txtConc, testo);
    }
};

// A new system shows "0 " and today. OK with nothing changed is accepted but leaves Modificato at
// 0 and the caption without " *".
TEST_F(Concorso, NewSystemShowsZeroAndTodayAndOkWithoutChangesIsNoChange)
{
    frmCONCORSO frm;
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Prova - Concorso e Data"));
    EXPECT_EQ(frm.txtConc->text(), QStringLiteral("0 "));
    EXPECT_EQ(frm.Calendario->selectedDate(), kOggi);
    EXPECT_EQ(frm.lblData->text(), QStringLiteral("12/12/2026"));
    EXPECT_TRUE(frm.cmdOK->isDefault());
    frm.cmdOK_Click();
    EXPECT_EQ(frm.result(), QDialog::Accepted);
    EXPECT_EQ(m1().NumConcorso.testo(), QStringLiteral("0 "));
    EXPECT_EQ(m1().DataConcorso.testo(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_EQ(m1().ui.didascalia, QStringLiteral("MIRALBENTO 13 - Prova"));
}

// The box shows "7" while the stored number is "7 ", padded to two characters like the "0 " of a
// new system.
TEST_F(Concorso, TypedNumberIsStoredPaddedAndMarksModified)
{
    frmCONCORSO frm;
    digita(frm, QStringLiteral("7"));
    EXPECT_EQ(frm.txtConc->text(), QStringLiteral("7"));
    QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
    EXPECT_EQ(m1().NumConcorso.testo(), QStringLiteral("7 "));
    EXPECT_EQ(m1().DataConcorso.testo(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(m1().Modificato, 1);
    EXPECT_EQ(m1().ui.didascalia, QStringLiteral("MIRALBENTO 13 - Prova *"));
}

// A new date alone counts as a change. The date click also moves focus to "&OK", and a second
// dialog opens on the stored date.
TEST_F(Concorso, AnotherDateAloneMarksModifiedAndComesBack)
{
    frmCONCORSO frm;
    frm.Calendario_DateClick(QDate(2027, 3, 7));
    EXPECT_EQ(frm.lblData->text(), QStringLiteral("07/03/2027"));
    EXPECT_EQ(frm.focusWidget(), frm.cmdOK);
    frm.cmdOK_Click();
    EXPECT_EQ(m1().NumConcorso.testo(), QStringLiteral("0 "));
    EXPECT_EQ(m1().DataConcorso.testo(), QStringLiteral("07/03/2027"));
    EXPECT_EQ(m1().Modificato, 1);

    frmCONCORSO ancora;
    EXPECT_EQ(ancora.Calendario->selectedDate(), QDate(2027, 3, 7));
    EXPECT_EQ(ancora.lblData->text(), QStringLiteral("07/03/2027"));
}

// The keyboard alone: the arrows move the date, Enter takes the default
// "&OK" as anywhere else in the window.
TEST_F(Concorso, ArrowsChooseTheDateAndEnterConfirms)
{
    frmCONCORSO frm;
    frm.show();
    // The calendar's own grid of days, which takes the arrow keys.
    auto *giorni = frm.Calendario->findChild<QAbstractItemView *>();
    ASSERT_TRUE(giorni);
    giorni->setFocus();
    // One day back: 12/12/2026 becomes 11/12/2026, and lblData follows at once.
    QTest::keyClick(giorni, Qt::Key_Left);
    EXPECT_EQ(frm.lblData->text(), QStringLiteral("11/12/2026"));
    QTest::keyClick(giorni, Qt::Key_Return);
    EXPECT_EQ(frm.result(), QDialog::Accepted);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(m1().DataConcorso.testo(), QStringLiteral("11/12/2026"));
}

// What counts is the date at OK time against the stored one, not whether dates were clicked in
// between.
TEST_F(Concorso, SameDateClickedAgainIsNoChange)
{
    frmCONCORSO frm;
    frm.Calendario_DateClick(QDate(2027, 3, 7));
    frm.Calendario_DateClick(kOggi);
    frm.cmdOK_Click();
    EXPECT_EQ(m1().Modificato, 0);
}

// Rejected with a typed number and a new date: neither reaches the module.
TEST_F(Concorso, AnnullaChangesNothing)
{
    frmCONCORSO frm;
    digita(frm, QStringLiteral("35"));
    frm.Calendario_DateClick(QDate(2027, 1, 2));
    frm.cmdAnnulla_Click();
    EXPECT_EQ(frm.result(), QDialog::Rejected);
    EXPECT_EQ(m1().NumConcorso.testo(), QStringLiteral("0 "));
    EXPECT_EQ(m1().DataConcorso.testo(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(m1().Modificato, 0);
}

struct CasoTasti {
    const char *digitato;
    const char *atteso;
};

class TastiNumero : public Concorso, public ::testing::WithParamInterface<CasoTasti> {};

// Whatever is not a digit is dropped, and the box takes at most two digits, so "123" leaves "12".
// When every key is dropped, the selected "0 " stays as it was.
TEST_P(TastiNumero, OnlyDigitsReachTheBox)
{
    frmCONCORSO frm;
    digita(frm, QString::fromLatin1(GetParam().digitato));
    EXPECT_EQ(frm.txtConc->text(), QString::fromLatin1(GetParam().atteso));
}

INSTANTIATE_TEST_SUITE_P(Casi, TastiNumero,
                         ::testing::Values(CasoTasti{"a 1b2c", "12"}, CasoTasti{"   ", "0 "},
                                           CasoTasti{"xX-+.,", "0 "}, CasoTasti{"123", "12"},
                                           CasoTasti{"4", "4"}));

// Backspace removes the last digit. A paste of letters over the whole selection is refused, and
// "4" is what OK stores, padded to "4 ".
TEST_F(Concorso, BackspaceAndPasteInTheNumberBox)
{
    frmCONCORSO frm;
    digita(frm, QStringLiteral("42"));
    QTest::keyClick(frm.txtConc, Qt::Key_Backspace);
    EXPECT_EQ(frm.txtConc->text(), QStringLiteral("4"));
    QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
    frm.txtConc->selectAll();
    // As a desktop sends it: Ctrl+V carries the control character 0x16.
    QTest::sendKeyEvent(QTest::Click, frm.txtConc, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    EXPECT_EQ(frm.txtConc->text(), QStringLiteral("4"));
    frm.cmdOK_Click();
    EXPECT_EQ(m1().NumConcorso.testo(), QStringLiteral("4 "));
}

TEST_F(Concorso, EnteringTheBoxSelectsItsText)
{
    m1().NumConcorso = QStringLiteral("18");
    frmCONCORSO frm;
    frm.txtConc_GotFocus();
    EXPECT_EQ(frm.txtConc->selectedText(), QStringLiteral("18"));
}

// A stored date not in day/month/year form opens on today. OK then stores today and marks the
// system modified, since its text differs.
TEST_F(Concorso, DateThatIsNotADateOpensOnToday)
{
    m1().DataConcorso = QStringLiteral("2026-03-07");
    frmCONCORSO frm;
    EXPECT_EQ(frm.Calendario->selectedDate(), kOggi);
    EXPECT_EQ(frm.lblData->text(), QStringLiteral("12/12/2026"));
    frm.cmdOK_Click();
    EXPECT_EQ(m1().DataConcorso.testo(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(m1().Modificato, 1);
}

// With no clock injected, the dialog takes the system date; "31/02/2026" is no real date, so it
// opens there.
TEST_F(Concorso, WithoutAnInjectedClockTodayIsTheSystemDate)
{
    m1().oggi = nullptr;
    m1().DataConcorso = QStringLiteral("31/02/2026");
    frmCONCORSO frm;
    EXPECT_EQ(frm.Calendario->selectedDate(), QDate::currentDate());
}

} // namespace
