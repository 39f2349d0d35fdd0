// The focus across a job that hides or disables the control that has it.
#include "fuoco.h"
#include "qt_gtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>

namespace mb13::test {
namespace {

// A window with a box and two buttons, the focus on the first button.
struct Finestra {
    // Parent of the three controls, which it deletes with itself.
    QWidget w;
    QLineEdit *casella = new QLineEdit(&w);
    QPushButton *primo = new QPushButton(QStringLiteral("&Elabora"), &w);
    QPushButton *secondo = new QPushButton(QStringLiteral("&Annulla"), &w);
    // Fixed places, so every control is on screen and can take the focus.
    Finestra()
    {
        casella->setGeometry(0, 0, 100, 20);
        primo->setGeometry(0, 30, 100, 20);
        secondo->setGeometry(0, 60, 100, 20);
        w.resize(120, 100);
    }
};

// Each case hides or disables controls, then restores some of them, then asks FuocoDaRendere for
// the focus with the second button and the box as reserves.
TEST(FuocoDaRendere, GoesBackToTheControlThatHadItOrToTheFirstReserveThatCanTakeIt)
{
    struct Caso {
        const char *lavoro;
        std::function<void(Finestra &)> durante; // what the job does
        std::function<void(Finestra &)> dopo;    // what is shown again after it
        std::function<QWidget *(Finestra &)> atteso;
    };
    // The fourth case also hides the second button, so the first reserve cannot take the focus and
    // the box does.
    const Caso casi[] = {
        {"hides the buttons and shows them again", [](Finestra &f) { f.primo->hide(), f.secondo->hide(); },
         [](Finestra &f) { f.primo->show(), f.secondo->show(); }, [](Finestra &f) { return f.primo; }},
        {"disables the window", [](Finestra &f) { f.w.setEnabled(false); }, [](Finestra &f) { f.w.setEnabled(true); },
         [](Finestra &f) { return f.primo; }},
        {"hides the button for good", [](Finestra &f) { f.primo->hide(); }, [](Finestra &) {},
         [](Finestra &f) { return f.secondo; }},
        {"disables the button for good", [](Finestra &f) { f.primo->setEnabled(false), f.secondo->hide(); },
         [](Finestra &) {}, [](Finestra &f) { return f.casella; }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.lavoro);
        // A new window for each case, so no case inherits another's focus or hidden controls.
        Finestra f;
        f.w.show();
        f.w.activateWindow();
        // The focus is set and checked only once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.w));
        f.primo->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f.primo);

        // Built while the first button still has the focus, before the job runs.
        FuocoDaRendere fuoco(&f.w);
        c.durante(f);
        c.dopo(f);
        fuoco.rendi({f.secondo, f.casella});
        // Pending events are delivered before the check, so a focus change that arrives as an
        // event is counted as well.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), c.atteso(f));
    }
}

TEST(FuocoDaRendere, AClosedWindowTakesNothing)
{
    Finestra f;
    f.w.show();
    f.w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.w));
    f.primo->setFocus();
    FuocoDaRendere fuoco(&f.w);
    // Closing hides the window before the focus is given back.
    f.w.close();
    fuoco.rendi({f.secondo, f.casella});
    QCoreApplication::processEvents();
    // A closed window takes no focus, and rendi leaves it hidden.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(f.w.isVisible());
}

} // namespace
} // namespace mb13::test
