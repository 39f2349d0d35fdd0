/*
 * Creates labels, buttons and frames named and placed from twips through collocaTwips(), and makes
 * Enter click a chosen button. nuovo() serves all three kinds, each built from its text and
 * parent. InvioSulPulsante is an event filter owned by the button it clicks, installed on whatever
 * control should forward Enter.
 */
#include "twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace mb13 {

namespace {
// Controllo must have a constructor taking the text and then the parent.
template <class Controllo>
Controllo *nuovo(QWidget *padre, const QString &nome, const QString &testo, double sinistra, double alto,
                 double larghezza, double altezza)
{
    auto *c = new Controllo(testo, padre);
    c->setObjectName(nome);
    collocaTwips(c, sinistra, alto, larghezza, altezza);
    return c;
}

class InvioSulPulsante : public QObject {
public:
    explicit InvioSulPulsante(QPushButton *pulsante) : QObject(pulsante), pulsante_(pulsante) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        // Only a bare Return or Enter counts: the keypad flag is masked out, so keypad Enter
        // works, while Shift+Enter or Ctrl+Enter reaches the control as usual.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            || (k->modifiers() & ~Qt::KeypadModifier).toInt() != 0)
            return false;
        if (pulsante_->isVisible() && pulsante_->isEnabled())
            pulsante_->click();
        // The key is consumed even when the button is hidden or disabled, so the control never
        // gets a plain Enter.
        return true;
    }

private:
    QPushButton *pulsante_;
};
} // namespace

void invioPremeIlPulsante(QPushButton *pulsante)
{
    // The button gets Enter only from the filter, installed on itself.
    pulsante->setAutoDefault(false);
    invioPremeIlPulsante(pulsante, pulsante);
}

void invioPremeIlPulsante(QWidget *controllo, QPushButton *pulsante)
{
    // A null control installs nothing.
    if (controllo)
        controllo->installEventFilter(new InvioSulPulsante(pulsante));
}

QLabel *etichettaTwips(QWidget *padre, const QString &nome, const QString &testo, double sinistra, double alto,
                       double larghezza, double altezza)
{
    return nuovo<QLabel>(padre, nome, testo, sinistra, alto, larghezza, altezza);
}

QPushButton *pulsanteTwips(QWidget *padre, const QString &nome, const QString &testo, double sinistra, double alto,
                           double larghezza, double altezza)
{
    return nuovo<QPushButton>(padre, nome, testo, sinistra, alto, larghezza, altezza);
}

QGroupBox *riquadroTwips(QWidget *padre, const QString &nome, const QString &titolo, double sinistra, double alto,
                         double larghezza, double altezza)
{
    return nuovo<QGroupBox>(padre, nome, titolo, sinistra, alto, larghezza, altezza);
}

} // namespace mb13
