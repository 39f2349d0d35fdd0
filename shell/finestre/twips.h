#pragma once
// The windows are laid out in twips, as designed; the screen works in pixels.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace mb13 {

inline double dpiLogico()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

inline int twipsInPixel(double twips)
{
    return int(std::lround(twips * dpiLogico() / 1440.0));
}

inline double pixelInTwips(int pixel)
{
    return pixel * 1440.0 / dpiLogico();
}

// Places a control as designed, in twips from the top left of its window.
inline void collocaTwips(QWidget *w, double sinistra, double alto, double larghezza, double altezza)
{
    w->setGeometry(twipsInPixel(sinistra), twipsInPixel(alto), twipsInPixel(larghezza), twipsInPixel(altezza));
}

} // namespace mb13
