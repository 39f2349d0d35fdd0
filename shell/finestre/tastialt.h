#pragma once
// A child window lives inside the main window, so its buttons' Alt keys and
// the main menu's share one window: "&OK" of the forecast window and the menu
// "&Opzioni" are both Alt+O, and the menu bar would take the key. Typed in a
// child window, the key belongs to that window's button, as the user expects
// of any window that has the focus.

class QWidget;

namespace mb13 {

// From now on, while the focus is inside `finestra`, an Alt key that is the
// mnemonic of one of its visible, enabled buttons presses that button. The
// filter goes with the window.
void precedenzaTastiAlt(QWidget *finestra);

} // namespace mb13
