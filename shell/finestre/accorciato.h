#pragma once
// A text longer than its label, shown with its middle left out so that both
// of its ends stay readable: a folder's path ends with the folder's name,
// which a cut at the end would hide. The whole text goes into the tooltip.

#include <QString>

class QFontMetrics;
class QLabel;

namespace mb13 {

// `testo` as it fits in `larghezza` pixels: whole, or its middle replaced by
// an ellipsis.
QString accorciatoAlCentro(const QFontMetrics &m, const QString &testo, int larghezza);

// Shows `testo` in `l` as it fits its contents' width. The tooltip is
// `suggerimento`, preceded on a line of its own by the whole text when the
// label shows less of it.
void mostraAccorciato(QLabel *l, const QString &testo, const QString &suggerimento = QString());

} // namespace mb13
