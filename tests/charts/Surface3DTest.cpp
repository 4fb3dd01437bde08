// The 3D surface: the projection numbers, the hidden-line pass, the colour bands, the
// bounds of the grid and the window's layout numbers.
#include <gtest/gtest.h>

#include "charts/Surface3D.h"

using namespace charts;

namespace {
// The design values: X = Y = 100, rotation 12, amplitude 14, compression 500.
Surface3DView designView(int shiftX = 500, int shiftY = 130) {
    return Surface3DView{100, 100, 12, 14, 500, shiftX, shiftY};
}
}  // namespace

TEST(Surface3D, DesignValuesSpaceRowsFivePixelsAndShiftSixPerStep) {
    Surface3DGrid grid;
    grid.at(0, 1) = 10;
    const Surface3DPoints p = Project_3D_Surface(grid, designView());
    EXPECT_EQ(p.lastColumn, 100);
    EXPECT_EQ(p.lastRow, 100);
    EXPECT_EQ(p.px(0, 0), 500);
    EXPECT_EQ(p.py(0, 0), 130);
    EXPECT_EQ(p.py(1, 0), 135);       // one row further: 5 pixels lower
    EXPECT_EQ(p.px(1, 0), 494);       // and 6 pixels further left
    EXPECT_EQ(p.px(0, 1), 506);       // one column further: 6 to the right
    EXPECT_EQ(p.py(0, 1), 130 - 14);  // a value of 10 lifts the point by 14 pixels
    EXPECT_EQ(p.py(100, 100), 130 + 500);
}

TEST(Surface3D, ProjectionRoundsDownAlsoBelowZero) {
    Surface3DGrid grid;
    grid.at(0, 0) = 1;  // lifted by 1.4 pixels
    const Surface3DPoints p = Project_3D_Surface(grid, Surface3DView{2, 2, 12, 14, 500, 0, 0});
    EXPECT_EQ(p.py(0, 0), -2);
    const Surface3DPoints q = Project_3D_Surface(grid, Surface3DView{2, 2, 5, 14, 150, 0, 0});
    // k = 0.5 * 1.5 = 0.75: column 1 at 0.75 -> 0, row 1 at -0.75 -> -1.
    EXPECT_EQ(q.px(0, 1), 0);
    EXPECT_EQ(q.px(1, 0), -1);
}

TEST(Surface3D, APeakRaisesThePointsStraightBehindIt) {
    Surface3DGrid grid;
    grid.at(50, 50) = 100;  // 140 pixels high
    const Surface3DPoints p = Project_3D_Surface(grid, designView());
    const int peak = p.py(50, 50);
    EXPECT_EQ(peak, 130 + 250 - 140);
    // Behind it along the diagonal the mesh follows the peak's height while the rows there
    // stand lower by themselves (5 pixels per row).
    EXPECT_EQ(p.py(49, 49), peak);
    EXPECT_EQ(p.py(30, 30), peak);
    EXPECT_EQ(p.py(22, 22), peak);       // own height 240: as high as the peak
    EXPECT_EQ(p.py(21, 21), 130 + 105);  // own height 235 stands higher than the peak (240)
    EXPECT_EQ(p.py(49, 50), 130 + 245);  // not on the diagonal: untouched
    EXPECT_EQ(p.py(51, 51), 130 + 255);  // in front: untouched
}

TEST(Surface3D, ColourBands) {
    const struct {
        float value;
        Colour colour;
    } cases[] = {
        {0, RGB(0, 0, 0)},      {255, RGB(0, 0, 0)},      {254, RGB(0, 0, 1)},       {256, RGB(0, 0, 0)},
        {1000, RGB(0, 0, 0)},   {-10, RGB(245, 0, 0)},    {-254, RGB(1, 0, 0)},      {-300, RGB(0, 0, 0)},
        {10, RGB(205, 205, 0)}, {0.5f, RGB(252, 252, 0)}, {29.9f, RGB(106, 106, 0)}, {30, RGB(0, 195, 0)},
        {50, RGB(0, 155, 0)},   {69.5f, RGB(0, 116, 0)},  {70, RGB(0, 0, 185)},      {100.5f, RGB(0, 0, 154)},
    };
    for (const auto& c : cases) EXPECT_EQ(Surface_3D_Colour(c.value), c.colour) << c.value;
}

TEST(Surface3D, AGridOfZerosIsBlackOnBlack) {
    Surface3DGrid grid;
    PixelSurface picture(700, 700);
    picture.setBackColor(RGB(255, 255, 255));
    Draw_3D_Surface(picture, grid, designView());
    for (int y = 0; y < 700; y += 7)
        for (int x = 0; x < 700; x += 7) ASSERT_EQ(picture.pixel(x, y), RGB(0, 0, 0)) << x << "," << y;
}

TEST(Surface3D, TheMeshRunsFromBackToFrontInTheCellsColours) {
    Surface3DGrid grid;
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i) grid.at(j, i) = 50;  // green 155, flat 70 pixels up
    PixelSurface picture(200, 200);
    // Rotation 0: every point of a row in one column, rows 10 pixels apart.
    Draw_3D_Surface(picture, grid, Surface3DView{10, 10, 0, 10, 1000, 100, 100});
    // Row 0 lies at 100 + 0 - 50 = 50, the front row 10 at 150: one line from back to front
    // whose last pixel is left out.
    EXPECT_EQ(picture.pixel(100, 49), RGB(0, 0, 0));
    EXPECT_EQ(picture.pixel(100, 50), RGB(0, 155, 0));
    EXPECT_EQ(picture.pixel(100, 149), RGB(0, 155, 0));
    EXPECT_EQ(picture.pixel(100, 150), RGB(0, 0, 0));
    EXPECT_EQ(picture.pixel(101, 80), RGB(0, 0, 0));
}

TEST(Surface3D, NothingOutsideTheGridIsRead) {
    EXPECT_EQ(Surface_3D_Last_Index(100), 100);
    EXPECT_EQ(Surface_3D_Last_Index(100.5), 100);
    EXPECT_EQ(Surface_3D_Last_Index(501), 500);
    EXPECT_EQ(Surface_3D_Last_Index(1e9), 500);
    EXPECT_EQ(Surface_3D_Last_Index(-4), 0);
    Surface3DGrid grid;
    grid.at(500, 500) = 70;
    PixelSurface picture(50, 50);
    Draw_3D_Surface(picture, grid, Surface3DView{9000, 9000, 12, 14, 500, 0, 0});  // read up to 500 only
    const Surface3DPoints p = Project_3D_Surface(grid, Surface3DView{9000, 9000, 12, 14, 500, 0, 0});
    EXPECT_EQ(p.lastColumn, 500);
    EXPECT_EQ(p.lastRow, 500);
}

TEST(Surface3D, PointsStayWithinSixteenBits) {
    Surface3DGrid grid;
    grid.at(1, 1) = -1e30f;
    const Surface3DPoints p = Project_3D_Surface(grid, Surface3DView{1, 1, 12, 14, 500, 0, 0});
    EXPECT_EQ(p.py(1, 1), 32767);
    const Surface3DPoints q = Project_3D_Surface(grid, Surface3DView{1, 1, 1e9, 14, 500, 0, 0});
    EXPECT_EQ(q.px(1, 0), -32768);
}

TEST(Surface3D, WindowLayoutInTwips) {
    const View3DLayout l = Layout_3D_Window(15300, 12000, 2055, 600, 15180, 1215);
    EXPECT_EQ(l.pictureWidth, 14500);
    EXPECT_EQ(l.pictureHeight, 8945);
    EXPECT_EQ(l.frameTop, 600 + 9045);
    EXPECT_EQ(l.drawButtonLeft, 7590 - 608 - 150);  // 607.5 halves to even
    EXPECT_EQ(l.closeButtonLeft, 7590 + 608 + 150);
}
