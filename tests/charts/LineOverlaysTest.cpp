// The line overlays: the adaptive filters (Ehlers, KAMA, VIDYA with its envelopes), the
// block lows and highs, the zigzag with its two coloured lines, and the PL-dot shading.
#include "OverlayTestSupport.h"
#include "charts/AdaptiveOverlays.h"
#include "charts/PLDotShading.h"
#include "charts/SwingOverlays.h"

using namespace charts;
using namespace chartstest;

namespace {

constexpr Colour kRed = RGB(255, 0, 0);
constexpr Colour kGreen = RGB(0, 255, 0);
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kMagenta = RGB(255, 0, 255);

using LineOverlayTest = OverlayTest;

// Whether a column holds a colour somewhere in rows from..to.
bool inRows(const PixelSurface& s, int x, int from, int to, Colour colour) {
    for (int y = from; y <= to; ++y)
        if (s.pixel(x, y) == colour) return true;
    return false;
}

}  // namespace

TEST_F(LineOverlayTest, AdaptiveFiltersAreSingleLines) {
    fill(engine->Ehlers_Series, 30);
    fill(engine->KAMA_Series, 40);
    fill(engine->VIDYA_Series, 60);
    Draw_Ehlers_Overlay(canvas());
    Draw_KAMA_Overlay(canvas());
    engine->Envelopes_Pct_User = 25;  // without the switch: no envelopes
    Draw_VIDYA_Overlay(canvas());
    for (int x = 0; x < 2; ++x) {
        EXPECT_EQ(rowsOf(x, RGB(0, 255, 255)), std::vector<int>{70}) << x;
        EXPECT_EQ(rowsOf(x, kMagenta), (std::vector<int>{40, 60})) << x;
        EXPECT_EQ(rowsOf(x, kGrey).size(), 97u) << x;
    }
}

TEST_F(LineOverlayTest, VidyaEnvelopesLieAtTimesAndDividedByTheFactor) {
    // 25 %: around 40 at 50 and at 40 / 1.25 = 32 (row 68), both black.
    engine->GD_Envelopes_Flag = 1;
    engine->Envelopes_Pct_User = 25;
    fill(engine->VIDYA_Series, 40);
    Draw_VIDYA_Overlay(canvas());
    EXPECT_EQ(rowsOf(1, kMagenta), std::vector<int>{60});
    EXPECT_EQ(rowsOf(1, RGB(0, 0, 0)), (std::vector<int>{50, 68}));
}

TEST_F(LineOverlayTest, BlockLowsInRedThenBlockHighsInGreen) {
    useSurface(10, kGrey);
    engine->Block_Low_Count = 2;  // entry 0: the close of day 1
    engine->Block_Low_Value_List[0] = 50;
    engine->Block_Low_Day_List[0] = 1;
    engine->Block_Low_Value_List[1] = 20;
    engine->Block_Low_Day_List[1] = 5;
    engine->Block_High_Count = 3;
    engine->Block_High_Value_List[0] = 50;
    engine->Block_High_Day_List[0] = 1;
    engine->Block_High_Value_List[1] = 90;
    engine->Block_High_Day_List[1] = 4;
    engine->Block_High_Value_List[2] = 60;
    engine->Block_High_Day_List[2] = 8;
    Draw_HH_LL_Overlay(canvas());
    EXPECT_EQ(surface.pixel(9, 50), kGreen);  // both start at the newest close; highs come last
    EXPECT_TRUE(inRows(surface, 7, 62, 68, kRed));
    EXPECT_TRUE(inRows(surface, 7, 20, 27, kGreen));
    EXPECT_TRUE(inRows(surface, 3, 25, 40, kGreen));  // the second high segment, to day 8
    EXPECT_FALSE(inRows(surface, 3, 0, 99, kRed));    // the low line ends at day 5
    // One entry: no line.
    useSurface(10, kGrey);
    engine->Block_Low_Count = 1;
    engine->Block_High_Count = 1;
    Draw_HH_LL_Overlay(canvas());
    EXPECT_EQ(rowsOf(9, kGrey).size(), 100u);
}

TEST_F(LineOverlayTest, ZigzagLegsAreColouredByTheirDirectionAroundAWhiteCentre) {
    useSurface(10, kGrey);
    engine->ZigZag_Pct_User = 10;
    prices.Close_Series.write()[1] = 50;
    prices.Close_Series.write()[4] = 80;
    prices.Close_Series.write()[8] = 40;
    engine->ZigZag_Turn_List[0] = 1;
    engine->ZigZag_Turn_List[1] = 4;
    engine->ZigZag_Turn_List[2] = 8;
    engine->ZigZag_Count = 1;
    Draw_Zigzag_Overlay(canvas());
    for (int x = 0; x < 10; ++x) EXPECT_EQ(rowsOf(x, kGrey).size(), 100u) << x;

    engine->ZigZag_Count = 2;
    Draw_Zigzag_Overlay(canvas());
    // Leg 1 from day 4 (80) to day 1 (50) fell: red lines 10 % around the white one.
    EXPECT_EQ(surface.pixel(6, 20), kWhite);  // close 80 at day 4
    EXPECT_EQ(surface.pixel(6, 28), kRed);    // 0.9 × 80 = 72
    EXPECT_EQ(surface.pixel(6, 12), kRed);    // 1.1 × 80 = 88
    EXPECT_TRUE(inRows(surface, 7, 20, 40, kWhite));
    // Leg 2 from day 8 (40) to day 4 (80) rose: green.
    EXPECT_EQ(surface.pixel(2, 60), kWhite);
    EXPECT_EQ(surface.pixel(2, 64), kGreen);  // 0.9 × 40 = 36
    EXPECT_EQ(surface.pixel(2, 56), kGreen);  // 1.1 × 40 = 44
    EXPECT_TRUE(inRows(surface, 4, 0, 99, kGreen));
    EXPECT_FALSE(inRows(surface, 4, 0, 99, kRed));
}

TEST_F(LineOverlayTest, ZigzagReadsNoMoreTurnsThanItsListHolds) {
    useSurface(10, kGrey);
    closes(50);
    engine->ZigZag_Pct_User = 10;
    for (std::size_t k = 0; k < engine->ZigZag_Turn_List.size(); ++k)
        engine->ZigZag_Turn_List[k] = static_cast<float>(1 + k % 9);
    engine->ZigZag_Count = static_cast<std::int16_t>(engine->ZigZag_Turn_List.size() + 500);
    Draw_Zigzag_Overlay(canvas());
    EXPECT_EQ(surface.pixel(5, 50), kWhite);
}

TEST_F(LineOverlayTest, PLDotShadingKeepsGreenAboveAndRedBelowOnEveryRow) {
    useSurface(2, RGB(100, 150, 200));
    closes(50);
    engine->PLDOT_Series[1] = 40;  // below the close: green
    engine->PLDOT_Series[2] = 50;  // on the close: red
    Draw_PLDot_Shading(canvas());
    EXPECT_EQ(column(surface, 1), std::vector<Colour>(100, RGB(0, 150, 0)));
    EXPECT_EQ(column(surface, 0), std::vector<Colour>(100, RGB(100, 0, 0)));
    // A second PL dot that disagrees turns the column black.
    engine->PLDOT_Series[1] = 60;
    Draw_PLDot_Shading(canvas());
    EXPECT_EQ(column(surface, 1), std::vector<Colour>(100, RGB(0, 0, 0)));
}
