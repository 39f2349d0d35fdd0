#include "twips.h"

#include <QLabel>
#include <QPushButton>

namespace mb13 {

QLabel *etichettaTwips(QWidget *padre, const QString &nome, const QString &testo, double sinistra, double alto,
                       double larghezza, double altezza)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    collocaTwips(l, sinistra, alto, larghezza, altezza);
    return l;
}

QPushButton *pulsanteTwips(QWidget *padre, const QString &nome, const QString &testo, double sinistra, double alto,
                           double larghezza, double altezza)
{
    auto *b = new QPushButton(testo, padre);
    b->setObjectName(nome);
    collocaTwips(b, sinistra, alto, larghezza, altezza);
    return b;
}

} // namespace mb13
