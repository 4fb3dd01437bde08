// The picture box: its surface follows its size, and the line shapes above it show on the
// screen without entering the surface's pixels.
#include <gtest/gtest.h>

#include "charts/gui/PictureBox.h"

using namespace charts;

// The surface must track the widget's size, and not only at its first show: after the box is
// visible, a second resize to 90 by 70 has to reach the surface too.
TEST(PictureBox, SurfaceIsAsLargeAsTheBox) {
    PictureBox box(nullptr, QStringLiteral("Aktien_Chart"));
    box.resize(120, 80);
    box.show();
    EXPECT_EQ(box.ScaleWidth(), 120);
    EXPECT_EQ(box.ScaleHeight(), 80);
    box.resize(90, 70);
    EXPECT_EQ(box.ScaleWidth(), 90);
    EXPECT_EQ(box.ScaleHeight(), 70);
}

TEST(PictureBox, LinesOfTheLayerShowButNeverEnterThePixels) {
    PictureBox box(nullptr, QStringLiteral("Aktien_Chart"));
    box.resize(40, 30);
    box.setBackColor(RGB(0, 0, 0));
    OverlayLine* cross = box.addLine(QStringLiteral("Line_Kurs"));
    OverlayLine* trend = box.addLine(QStringLiteral("Line_Trend"), 3);
    // A number given to addLine is joined to the name with an underscore, and line() finds the
    // shape by that full name.
    EXPECT_EQ(trend->objectName(), QStringLiteral("Line_Trend_3"));
    EXPECT_EQ(box.line(QStringLiteral("Line_Trend_3")), trend);
    EXPECT_FALSE(cross->isVisible());
    cross->setBorderColor(RGB(255, 255, 255));
    cross->setPoints(10, 0, 10, 30);
    cross->show();

    // The white line lies on a layer above the surface, so the surface pixel stays black while the
    // grabbed screen image shows white there; the grab is masked with 0xffffff so its alpha byte
    // does not enter the comparison.
    EXPECT_EQ(box.surface().pixel(10, 5), RGB(0, 0, 0));
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixel(10, 5) & 0xffffff, 0xffffffu);
    cross->hide();
    EXPECT_EQ(box.grab().toImage().pixel(10, 5) & 0xffffff, 0u);
}

TEST(PictureBox, SettingTheBackColourErasesTheDrawing) {
    PictureBox box;
    box.resize(5, 5);
    box.surface().setPixel(1, 1, RGB(9, 9, 9));
    // Setting the back colour fills the whole surface, so the grey pixel at (1,1) takes the new
    // colour.
    box.setBackColor(RGB(0, 0, 128));
    EXPECT_EQ(box.surface().pixel(1, 1), RGB(0, 0, 128));
}
