#pragma once
// The windows are laid out in twips, as designed; the screen works in pixels.

#include <QGuiApplication>
#include <QScreen>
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

} // namespace mb13
