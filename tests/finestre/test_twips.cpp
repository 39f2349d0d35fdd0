/*
 * Checks the helpers that build labels and buttons from twips measures, and the conversions
 * between twips and pixels.
 */
#include "qt_gtest.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace mb13;

TEST(Twips, ControlsTakeTheirDesignNameTextAndPlace)
{
    QWidget finestra;
    QLabel *l = etichettaTwips(&finestra, QStringLiteral("lblConc"), QStringLiteral("Nr. Concorso:"), 120, 150, 1260,
                               255);
    QPushButton *b = pulsanteTwips(&finestra, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 2475, 3345, 1215, 405);
    EXPECT_EQ(l->parentWidget(), &finestra);
    EXPECT_EQ(l->objectName(), QStringLiteral("lblConc"));
    EXPECT_EQ(l->text(), QStringLiteral("Nr. Concorso:"));
    // Expected places go through twipsInPixel, so the test holds at any logical resolution.
    EXPECT_EQ(l->geometry(), QRect(twipsInPixel(120), twipsInPixel(150), twipsInPixel(1260), twipsInPixel(255)));
    EXPECT_EQ(b->parentWidget(), &finestra);
    EXPECT_EQ(b->objectName(), QStringLiteral("cmdOK"));
    EXPECT_EQ(b->text(), QStringLiteral("&OK"));
    EXPECT_EQ(b->geometry(), QRect(twipsInPixel(2475), twipsInPixel(3345), twipsInPixel(1215), twipsInPixel(405)));
}

TEST(Twips, PixelsAtTheLogicalResolution)
{
    // 1440 twips are an inch: 96 pixels at 96 dots per inch, 120 at 120.
    EXPECT_EQ(pixelDaTwips(1440, 96), 96);
    EXPECT_EQ(pixelDaTwips(1440, 120), 120);
    // 15 twips at 96 dpi is 15 × 96 / 1440 = 1 pixel.
    EXPECT_EQ(pixelDaTwips(15, 96), 1);
    EXPECT_EQ(pixelDaTwips(7, 96), 0);  // under half a pixel
    EXPECT_EQ(pixelDaTwips(8, 96), 1);  // over half a pixel
    EXPECT_EQ(twipsDaPixel(96, 96), 1440);
    // Twips to pixels and back returns the same pixel count.
    EXPECT_EQ(twipsInPixel(pixelInTwips(123)), 123);
}
