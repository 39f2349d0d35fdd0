#include "tastialt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace mb13 {
namespace {

class FiltroTastiAlt : public QObject {
public:
    explicit FiltroTastiAlt(QWidget *finestra) : QObject(finestra), finestra_(finestra) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
            return false;
        auto *tasto = static_cast<QKeyEvent *>(e);
        if (tasto->modifiers() != Qt::AltModifier || tasto->isAutoRepeat())
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || (w != finestra_ && !finestra_->isAncestorOf(w)))
            return false;
        QAbstractButton *pulsante = pulsantePer(tasto->key());
        if (!pulsante)
            return false;
        if (e->type() == QEvent::ShortcutOverride) {
            // Accepted, the key skips the shortcuts (the menu bar's among
            // them) and comes back here as a key press.
            e->accept();
            return true;
        }
        // As a button's own Alt key does: the focus moves first, so the box
        // being left runs its check before the click.
        if (pulsante->focusPolicy() != Qt::NoFocus)
            pulsante->setFocus(Qt::ShortcutFocusReason);
        pulsante->animateClick();
        return true;
    }

private:
    QAbstractButton *pulsantePer(int tasto) const
    {
        const QKeySequence cercato(QKeyCombination(Qt::AltModifier, Qt::Key(tasto)));
        const auto pulsanti = finestra_->findChildren<QAbstractButton *>();
        for (QAbstractButton *p : pulsanti) {
            if (p->isVisible() && p->isEnabled() && QKeySequence::mnemonic(p->text()) == cercato)
                return p;
        }
        return nullptr;
    }

    QWidget *finestra_;
};

} // namespace

void precedenzaTastiAlt(QWidget *finestra)
{
    qApp->installEventFilter(new FiltroTastiAlt(finestra));
}

} // namespace mb13
