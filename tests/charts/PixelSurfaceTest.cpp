// The drawing surface: the line rule, pixel reads and writes at and beyond the edges, the
// erased state with background colour and picture, and the chart coordinates.
#include <gtest/gtest.h>

#include <vector>

#include "charts/ChartCoordinates.h"
#include "charts/PixelSurface.h"

using namespace charts;

namespace {

// A colour that no background in this file uses, so inked() counts only pixels that a call
// painted.
constexpr Colour kInk = RGB(10, 20, 30);

// The painted pixels of a surface as "x,y" pairs in row order.
std::vector<std::pair<int, int>> inked(const PixelSurface& s) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < s.ScaleHeight(); ++y)
        for (int x = 0; x < s.ScaleWidth(); ++x)
            if (s.pixel(x, y) == kInk) out.emplace_back(x, y);
    return out;
}

// Every test that counts ink starts from an explicitly set black background, since setBackColor is
// the call that erases the surface.
PixelSurface blank(int w, int h) {
    PixelSurface s(w, h);
    s.setBackColor(RGB(0, 0, 0));
    return s;
}

}  // namespace

TEST(PixelSurface, ColourNumbersHoldRedInTheLowestByte) {
    // Red sits in the lowest byte: 1 + 2·256 + 3·65536 = 131585; the number 8421504 is 128·(1 +
    // 256 + 65536), hence grey 128.
    EXPECT_EQ(RGB(1, 2, 3), 1u + 256u * 2u + 65536u * 3u);
    EXPECT_EQ(Red(RGB(250, 10, 240)), 250);
    EXPECT_EQ(Green(RGB(250, 10, 240)), 10);
    EXPECT_EQ(Blue(RGB(250, 10, 240)), 240);
    EXPECT_EQ(colourFromNumber(8421504.0), RGB(128, 128, 128));
}

TEST(PixelSurface, ComponentsRoundHalvesToEvenAndStopAt255) {
    // Components round half to even (2.5 to 2, 3.5 to 4) and are clamped to 0..255.
    EXPECT_EQ(colourComponent(2.5), 2);
    EXPECT_EQ(colourComponent(3.5), 4);
    EXPECT_EQ(colourComponent(127.5), 128);
    EXPECT_EQ(colourComponent(300.0), 255);
    EXPECT_EQ(colourComponent(-4.0), 0);
}

TEST(PixelSurface, ReadsOutsideTheSurfaceAreBlackAndWritesThereChangeNothing) {
    PixelSurface s(4, 3);
    s.setBackColor(RGB(255, 255, 255));
    EXPECT_EQ(s.pixel(0, 0), RGB(255, 255, 255));
    // One point just past each edge; reads there give 0 although the background is white, and the
    // writes leave no ink.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) {
        EXPECT_EQ(s.pixel(x, y), 0u) << x << "," << y;
        s.setPixel(x, y, kInk);
    }
    EXPECT_TRUE(inked(s).empty());
    s.setPixel(3, 2, kInk);
    EXPECT_EQ(s.pixel(3, 2), kInk);
}

TEST(PixelSurface, ColumnAccessReadsAndWritesOneColumnWithinTheSurface) {
    PixelSurface s(4, 3);
    s.setBackColor(RGB(255, 255, 255));
    s.setPixel(2, 1, RGB(1, 2, 3));
    // The column view of column 2 reads and writes by row only; rows -1 and 3 fall outside the
    // three rows and behave like off-surface pixels.
    PixelSurface::ColumnPixels column = s.column(2);
    EXPECT_EQ(column.pixel(1), RGB(1, 2, 3));
    EXPECT_EQ(column.pixel(-1), 0u);
    EXPECT_EQ(column.pixel(3), 0u);
    column.setPixel(-1, kInk);
    column.setPixel(3, kInk);
    column.setPixel(0, kInk);
    EXPECT_EQ(s.pixel(2, 0), kInk);
    EXPECT_EQ(inked(s).size(), 1u);
    // A column view of a column beyond either edge reads 0 and ignores writes, so the ink count
    // stays at one.
    for (int x : {-1, 4}) {
        PixelSurface::ColumnPixels outside = s.column(x);
        EXPECT_EQ(outside.pixel(0), 0u);
        outside.setPixel(0, kInk);
    }
    EXPECT_EQ(inked(s).size(), 1u);
}

TEST(PixelSurface, LineLeavesItsLastPixelOut) {
    struct Case {
        double x1, y1, x2, y2;
        std::vector<std::pair<int, int>> pixels;
    };
    // The start pixel is painted and the end pixel is not, whichever way the line runs: the upward
    // line from row 4 to row 1 paints rows 4, 3 and 2.
    const std::vector<Case> cases = {
        {1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}},          // horizontal, end (4,1) left out
        {2, 4, 2, 1, {{2, 2}, {2, 3}, {2, 4}}},          // upwards, end (2,1) left out
        {3, 3, 3, 3, {}},                                // length 0 paints nothing
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},          // diagonal
        {0.5, 0, 2.5, 0, {{0, 0}, {1, 0}}},              // 0.5 -> 0 and 2.5 -> 2: halves to even
        {1.5, 0, 3.5, 0, {{2, 0}, {3, 0}}},              // 1.5 -> 2 and 3.5 -> 4
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},  // shallow slope
    };
    for (const Case& c : cases) {
        PixelSurface s = blank(6, 6);
        s.line(c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(inked(s), c.pixels) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    }
}

TEST(PixelSurface, DashesOfThreePixelsJoinIntoTheGridPattern) {
    PixelSurface s = blank(20, 1);
    // The outer loop runs once, with x0 = 0; each dash from d to d + 2 paints only d and d + 1,
    // which leaves a gap of two pixels between dashes.
    for (int x0 = 0; x0 < 20; x0 += 20)
        for (int d = 1; d <= 17; d += 4) s.line(x0 + d, 0, x0 + d + 2, 0, kInk);
    std::vector<std::pair<int, int>> expected;
    for (int x : {1, 2, 5, 6, 9, 10, 13, 14, 17, 18}) expected.emplace_back(x, 0);
    EXPECT_EQ(inked(s), expected);
}

TEST(PixelSurface, LinesBeyondTheSurfaceAreClippedPixelByPixel) {
    PixelSurface s = blank(5, 5);
    // Only the five pixels of row 2 that lie on the surface are painted, with no error for the
    // ends outside it.
    s.line(-3, 2, 8, 2, kInk);
    EXPECT_EQ(inked(s).size(), 5u);
    PixelSurface t = blank(5, 5);
    t.line(2, 2, 2, 1e12, kInk);  // a price of 0 far below a narrow scale
    EXPECT_EQ(inked(t), (std::vector<std::pair<int, int>>{{2, 2}, {2, 3}, {2, 4}}));
}

TEST(PixelSurface, ErasedStateIsBackgroundColourWithThePictureAtTheTopLeft) {
    PixelSurface s(6, 4);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    // The picture is used only when the surface is erased; the 2×2 picture covers (0,0)..(1,1),
    // and every other pixel takes the back colour.
    s.setBackgroundPicture(picture);
    s.setPixel(5, 3, kInk);  // the picture alone does not erase
    EXPECT_EQ(s.pixel(5, 3), kInk);
    s.setBackColor(RGB(0, 0, 64));
    EXPECT_EQ(s.pixel(1, 1), RGB(1, 2, 3));
    EXPECT_EQ(s.pixel(2, 2), RGB(0, 0, 64));
    EXPECT_EQ(s.pixel(5, 3), RGB(0, 0, 64));
}

TEST(PixelSurface, NewSizeKeepsTheDrawing) {
    PixelSurface s = blank(3, 3);
    s.setPixel(2, 2, kInk);
    // Resizing keeps the pixels already drawn, and the added pixel (4,3) reads black, the colour
    // blank() set.
    s.resize(5, 4);
    EXPECT_EQ(s.ScaleWidth(), 5);
    EXPECT_EQ(s.ScaleHeight(), 4);
    EXPECT_EQ(s.pixel(2, 2), kInk);
    EXPECT_EQ(s.pixel(4, 3), RGB(0, 0, 0));
}

TEST(PixelSurface, FillBoxIncludesBothCornersAndIsClipped) {
    PixelSurface s = blank(4, 4);
    // The corners may be given in any order: x spans -1..2 and y spans 2..3, both ends included,
    // and x = -1 is clipped, which leaves six pixels.
    s.fillBox(2, 3, -1, 2, kInk);
    EXPECT_EQ(inked(s), (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}, {2, 3}}));
}

TEST(ChartCoordinates, DayOneAtTheRightEdgeAndTheScaleFromBottomToTop) {
    // Day d lies in column width − d, and y = 300·(1 − (v − 50)/100), so 150 maps to the top edge,
    // 50 to the bottom edge and 100 to the middle.
    const PriceChartScale scale(600, 300, 50.0, 100.0);
    EXPECT_DOUBLE_EQ(scale.x(1), 599.0);
    EXPECT_DOUBLE_EQ(scale.x(600), 0.0);
    EXPECT_DOUBLE_EQ(scale.y(150.0), 0.0);
    EXPECT_DOUBLE_EQ(scale.y(50.0), 300.0);
    EXPECT_DOUBLE_EQ(scale.y(100.0), 150.0);
    EXPECT_EQ(scale.dayAtColumn(599), 1);
}

TEST(ChartCoordinates, AFlatWindowIsDrawnAcrossTheMiddle) {
    // Every close equal (range 0): the close in the middle row, not on the bottom edge
    // below the last row shown; a price one unit away a whole height away.
    const PriceChartScale scale(10, 100, 20.0, 0.0);
    // With range 0 the close 20 sits in row 50 and each price unit spans 100 rows: 20.25 lies 25
    // rows higher and 19.5 lies 50 rows lower.
    EXPECT_DOUBLE_EQ(scale.y(20.0), 50.0);
    EXPECT_DOUBLE_EQ(scale.y(20.25), 25.0);
    EXPECT_DOUBLE_EQ(scale.y(19.5), 100.0);
    EXPECT_DOUBLE_EQ(rowInRange(7.0, 7.0, 0.0, 31.0), 15.5);
    EXPECT_DOUBLE_EQ(rowInRange(7.0, 7.0, 2.0, 31.0), 31.0);  // a range: the minimum on the bottom edge
}
