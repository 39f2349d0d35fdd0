#pragma once
// The windows were designed in twips, 1440 to the inch; the screen counts
// pixels at its logical resolution (dots per inch).

#include <cmath>

namespace mb13 {

inline constexpr double kTwipsPerPollice = 1440.0;

inline int pixelDaTwips(double twips, double dpi)
{
    return int(std::lround(twips * dpi / kTwipsPerPollice));
}

inline double twipsDaPixel(double pixel, double dpi)
{
    return pixel * kTwipsPerPollice / dpi;
}

} // namespace mb13
