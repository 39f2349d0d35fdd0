/*
 * Fits a text into a label's width by leaving out its middle, and puts the whole text into the
 * tooltip only when something was cut.
 */
#include "accorciato.h"

#include <QFontMetrics>
#include <QLabel>

namespace mb13 {

QString accorciatoAlCentro(const QFontMetrics &m, const QString &testo, int larghezza)
{
    if (m.horizontalAdvance(testo) <= larghezza)
        return testo;
    // A negative width is passed to elidedText as zero.
    return m.elidedText(testo, Qt::ElideMiddle, std::max(larghezza, 0));
}

void mostraAccorciato(QLabel *l, const QString &testo, const QString &suggerimento)
{
    const QString visto = accorciatoAlCentro(l->fontMetrics(), testo, l->contentsRect().width());
    l->setText(visto);
    if (visto == testo)
        l->setToolTip(suggerimento);
    else
        l->setToolTip(suggerimento.isEmpty() ? testo : testo + QLatin1Char('\n') + suggerimento);
}

} // namespace mb13
