#pragma once
// The keyboard's place in a window across a long job. A job hides or disables
// the control that has the focus (its own button, or the whole window), and
// Qt then moves the focus on or drops it: a window whose focus is on no
// control takes no key at all, so Enter and Escape would no longer reach its
// default and cancel buttons.

#include <QPointer>
#include <QWidget>
#include <initializer_list>

namespace mb13 {

class FuocoDaRendere {
public:
    // Notes the control that has the focus now: inside `finestra` when one is
    // given (the control that last had it there, if the focus is elsewhere),
    // otherwise wherever it is.
    explicit FuocoDaRendere(QWidget *finestra = nullptr);

    // Gives the focus back to that control or, when it can no longer take it
    // (hidden, disabled, gone), to the first of `riserve` that can. Nothing
    // when none can, or when the window is closed.
    void rendi(std::initializer_list<QWidget *> riserve = {});

    QWidget *aveva() const { return aveva_; }

private:
    QPointer<QWidget> aveva_;
};

// Whether `w` can take the focus now.
bool puoRicevereFuoco(const QWidget *w);

} // namespace mb13
