#pragma once
// A key pressed as the user presses it: Qt gives it to the control that has
// the focus or, when no control has it, to the active window itself, where
// the default and cancel buttons of a window no longer hear it.

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace mb13::test {

// False when no window would get the key at all.
inline bool premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier)
{
    // A key comes after what the window system said before it (a window
    // activated, a window closed).
    QCoreApplication::processEvents();
    QWidget *destinatario = QApplication::focusWidget();
    if (!destinatario)
        destinatario = QApplication::activeWindow();
    if (!destinatario)
        return false;
    QTest::keyClick(destinatario, tasto, modificatori);
    return true;
}

} // namespace mb13::test
