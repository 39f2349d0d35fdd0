#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace mb13 {

namespace {
template <class Controllo>
Controllo *nuovo(QWidget *padre, const QString &nome, const QString &testo, double sinistra, double alto,
                 double larghezza, double altezza)
{
    auto *c = new Controllo(testo, padre);
    c->setObjectName(nome);
    collocaTwips(c, sinistra, alto, larghezza, altezza);
    return c;
}
} // namespace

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
