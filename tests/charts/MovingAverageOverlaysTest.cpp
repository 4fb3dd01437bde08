// The moving-average overlays: the sixteen line colours, the area tint between the close
// and the average, and the envelopes at a × k and a / k.
#include "OverlayTestSupport.h"
#include "charts/MovingAverageOverlays.h"

using namespace charts;
using namespace chartstest;

namespace {

using MovingAverageOverlayTest = OverlayTest;

}  // namespace

TEST(MovingAverageColours, SixteenShadesWithTheirQuirks) {
    using K = MovingAverageKind;
    const struct {
        K kind;
        Colour shades[4];
    } table[] = {
        // The simple kind's slot 2 is 164, the weighted and exponential kinds' slot 3 is 92.
        {K::Simple, {RGB(255, 255, 0), RGB(164, 164, 0), RGB(128, 128, 0), RGB(64, 64, 0)}},
        {K::Weighted, {RGB(255, 255, 255), RGB(128, 128, 128), RGB(92, 92, 92), RGB(64, 64, 64)}},
        {K::Exponential, {RGB(0, 255, 255), RGB(0, 128, 128), RGB(0, 92, 92), RGB(0, 64, 64)}},
        {K::Hull, {RGB(0, 255, 0), RGB(0, 192, 0), RGB(0, 128, 0), RGB(0, 64, 0)}},
    };
    for (const auto& row : table) {
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_EQ(Moving_Average_Colour(row.kind, slot), row.shades[slot - 1])
                << static_cast<int>(row.kind) << " slot " << slot;
        EXPECT_EQ(Moving_Average_Colour(row.kind, 0), RGB(0, 0, 0));
        EXPECT_EQ(Moving_Average_Colour(row.kind, 5), RGB(0, 0, 0));
    }
}

TEST_F(MovingAverageOverlayTest, EachKindDrawsItsOwnSeriesAsALineOnly) {
    // Flags off: only the line, one pixel per column, from day 1 at the right edge.
    closes(70);
    fill(engine->GD_SMA_Series, 40);
    fill(engine->GD_WMA_Series, 30);
    fill(engine->GD_EMA_Series, 20);
    fill(engine->GD_HMA_Series, 10);
    Draw_GD_SMA_Overlay(canvas(), 2);
    Draw_GD_WMA_Overlay(canvas(), 3);
    Draw_GD_EMA_Overlay(canvas(), 1);
    Draw_GD_HMA_Overlay(canvas(), 4);
    for (int x = 0; x < 2; ++x) {
        EXPECT_EQ(rowsOf(x, RGB(164, 164, 0)), std::vector<int>{60}) << x;
        EXPECT_EQ(rowsOf(x, RGB(92, 92, 92)), std::vector<int>{70}) << x;
        EXPECT_EQ(rowsOf(x, RGB(0, 255, 255)), std::vector<int>{80}) << x;
        EXPECT_EQ(rowsOf(x, RGB(0, 64, 0)), std::vector<int>{90}) << x;
        EXPECT_EQ(rowsOf(x, kGrey).size(), 96u) << x;
    }
}

TEST_F(MovingAverageOverlayTest, AreaTintKeepsGreenAboveAndRedBelowTheAverage) {
    useSurface(2, RGB(100, 150, 200));
    engine->GD_Area_Flag = 1;
    fill(engine->GD_SMA_Series, 40);
    prices.Close_Series.write()[1] = 70;  // day 1 (column 1): the close above the average
    prices.Close_Series.write()[2] = 20;  // day 2 (column 0): below it
    Draw_GD_SMA_Overlay(canvas(), 1);
    for (int y = 30; y < 60; ++y) EXPECT_EQ(surface.pixel(1, y), RGB(0, 150, 0)) << y;
    EXPECT_EQ(surface.pixel(1, 29), RGB(100, 150, 200));
    EXPECT_EQ(surface.pixel(1, 60), RGB(255, 255, 0));  // the line lies over the tint
    for (int y = 61; y <= 80; ++y) EXPECT_EQ(surface.pixel(0, y), RGB(100, 0, 0)) << y;
    EXPECT_EQ(surface.pixel(0, 81), RGB(100, 150, 200));
}

TEST_F(MovingAverageOverlayTest, TwoTintsOfOneSlotEndBlackWhereTheyDisagree) {
    // SMA 1 below the close keeps green, EMA 1 above it keeps red: together black.
    useSurface(1, RGB(100, 150, 200));
    engine->GD_Area_Flag = 1;
    closes(50);
    fill(engine->GD_SMA_Series, 20);
    fill(engine->GD_EMA_Series, 80);
    Draw_GD_SMA_Overlay(canvas(), 1);
    Draw_GD_EMA_Overlay(canvas(), 1);
    EXPECT_EQ(surface.pixel(0, 50), RGB(0, 0, 0));
    EXPECT_EQ(surface.pixel(0, 40), RGB(100, 0, 0));  // between the EMA and the close only
    EXPECT_EQ(surface.pixel(0, 70), RGB(0, 150, 0));  // between the close and the SMA only
}

TEST_F(MovingAverageOverlayTest, EnvelopesLieAtTheAverageTimesAndDividedByK) {
    // 25 %: k = 1.25; around 40 the upper envelope lies at 50, the lower at 40 / 1.25 = 32
    // (row 68), not at 0.75 × 40 = 30 (row 70).
    engine->GD_Envelopes_Flag = 1;
    engine->Envelopes_Pct_User = 25;
    closes(40);
    fill(engine->GD_HMA_Series, 40);
    Draw_GD_HMA_Overlay(canvas(), 2);
    EXPECT_EQ(rowsOf(1, RGB(0, 192, 0)), (std::vector<int>{50, 60, 68}));
    // A flag other than exactly 1 is off.
    useSurface(2, kGrey);
    engine->GD_Envelopes_Flag = 2;
    engine->GD_Area_Flag = -1;
    prices.Close_Series.write()[1] = 90;
    Draw_GD_HMA_Overlay(canvas(), 2);
    EXPECT_EQ(rowsOf(1, RGB(0, 192, 0)), std::vector<int>{60});
    EXPECT_EQ(rowsOf(1, kGrey).size(), 99u);
}
