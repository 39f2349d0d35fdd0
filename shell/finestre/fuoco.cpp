#include "fuoco.h"

#include <QApplication>
#include <QCoreApplication>

namespace mb13 {

FuocoDaRendere::FuocoDaRendere(QWidget *finestra)
{
    QWidget *f = QApplication::focusWidget();
    if (finestra && (!f || (f != finestra && !finestra->isAncestorOf(f))))
        f = finestra->focusWidget();
    aveva_ = f;
}

bool puoRicevereFuoco(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

void FuocoDaRendere::rendi(std::initializer_list<QWidget *> riserve)
{
    QWidget *scelto = puoRicevereFuoco(aveva_) ? aveva_.data() : nullptr;
    for (auto it = riserve.begin(); !scelto && it != riserve.end(); ++it) {
        if (puoRicevereFuoco(*it))
            scelto = *it;
    }
    if (!scelto)
        return;
    // What the window system said during the job (a wait window closed, a
    // message gone) is heard first: it may have left no window active.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!puoRicevereFuoco(scelto))
        return;
    if (!scelto->isActiveWindow())
        scelto->activateWindow();
    scelto->setFocus(Qt::OtherFocusReason);
}

} // namespace mb13
