#include <gtest/gtest.h>

#include "OptimiserTestSupport.h"
#include "analyses/OptimizerCharts.h"
#include "platform/NumberText.h"

using optimisertest::OptimiserFixture;
namespace a = analyses;
using charts::RGB;

namespace {

constexpr charts::Colour kGrey = RGB(192, 192, 192);
constexpr charts::Colour kThreshold = RGB(0, 0, 255);

// A chart 60 pixels wide, the height of the optimizer's charts, in the window's grey.
charts::PixelSurface slotChart() {
    charts::PixelSurface s(60, 100);
    s.setBackColor(kGrey);
    return s;
}

}  // namespace

TEST(OptimizerCharts, TradeMarksCoverTheHoldingSpanAndAnOpenPositionRunsToTheRightEdge) {
    a::BacktestResult run;
    run.Bt_Buy_Count = 2;
    run.Bt_Sell_Count = 1;
    run.Bt_Buy_Day_Index = {40, 10};
    run.Bt_Sell_Day_Index = {30, 0};
    charts::PixelSurface s = slotChart();
    a::Draw_Opt_Trade_Marks(s, run);
    EXPECT_EQ(s.pixel(20, 50), RGB(128, 255, 0));  // bought on day 40
    EXPECT_EQ(s.pixel(30, 50), RGB(255, 128, 0));  // sold on day 30
    EXPECT_EQ(s.pixel(25, 0), RGB(255, 255, 0));
    EXPECT_EQ(s.pixel(25, 99), RGB(255, 255, 0));
    EXPECT_EQ(s.pixel(25, 50), kGrey);
    EXPECT_EQ(s.pixel(50, 50), RGB(128, 255, 0));  // open since day 10
    EXPECT_EQ(s.pixel(59, 0), RGB(255, 255, 0));
    EXPECT_EQ(s.pixel(59, 99), RGB(255, 255, 0));
    EXPECT_EQ(s.pixel(40, 0), kGrey);
}

using OptimizerChart = OptimiserFixture;

TEST_F(OptimizerChart, EachSlotFillsBetweenTheMiddleLineAndItsCurve) {
    // Day d is drawn at x = 60 - d; the column of day 10 shows its fill.
    struct Case {
        int slot;
        float value;
        int row;
        charts::Colour colour;
    };
    const Case cases[] = {
        {1, 73.4f, 49, RGB(0, 254, 0)},  // 255 - 1.3 x 1, rounded
        {1, 73.4f, 28, RGB(0, 226, 0)},  // 255 - 1.3 x 22 = 226.4
        {1, 73.4f, 26, kGrey},           // above the value's row 26.6
        {1, 20.0f, 51, RGB(189, 0, 0)},  // 255 - 1.3 x 51 = 188.7
        {1, 20.0f, 79, RGB(152, 0, 0)},  // row 80 holds the curve
        {1, 50.0f, 51, kGrey},           // exactly 50: no fill
        {1, 50.0f, 49, kGrey},
        {2, 60.0f, 45, RGB(0, 135, 0)},  // 3 x row
        {2, 60.0f, 39, kGrey},
        {2, 20.0f, 60, RGB(205, 0, 0)},  // 255 - 5 x (row - 50)
        {2, 50.0f, 51, kGrey},
        {3, 10.0f, 45, RGB(0, 230, 0)},   // 255 - 5 x distance 5
        {3, -10.0f, 55, RGB(205, 0, 0)},  // 255 - 10 x 5
        {3, -40.0f, 85, RGB(0, 0, 0)},    // 255 - 350 held at 0
        {3, 0.0f, 51, kGrey},
        {4, 80.0f, 40, RGB(0, 205, 0)},    // 255 - 5 x 10
        {4, 10.0f, 60, RGB(165, 0, 0)},    // 255 - 1.5 x 60
        {1, -200.0f, 99, RGB(126, 0, 0)},  // far below the scale: the visible rows only
    };
    for (const Case& c : cases) {
        walk({});
        for (int d = 1; d <= 80; ++d) engine.Selected_Indicator_Series[static_cast<std::size_t>(d)] = c.value;
        charts::PixelSurface s = slotChart();
        a::Draw_Opt_Chart(c.slot, s, engine.Selected_Indicator_Series, a::BacktestResult{}, kThreshold);
        EXPECT_EQ(s.pixel(50, c.row), c.colour) << "slot " << c.slot << " value " << c.value << " row " << c.row;
    }
}

TEST_F(OptimizerChart, TheCurveTheGridAndTheScale) {
    walk({});
    for (int d = 1; d <= 80; ++d) engine.Selected_Indicator_Series[static_cast<std::size_t>(d)] = 30.0f;
    engine.Selected_Indicator_Series[10] = 90.0f;
    charts::PixelSurface s = slotChart();
    const a::OptChartScale scale = a::Draw_Opt_Chart(1, s, engine.Selected_Indicator_Series, {}, kThreshold);
    EXPECT_EQ(s.pixel(50, 10), RGB(128, 128, 0));  // the curve at day 10 (90)
    EXPECT_EQ(s.pixel(30, 70), RGB(128, 128, 0));  // and at 30 elsewhere
    EXPECT_EQ(s.pixel(0, 50), kThreshold);         // the middle line
    EXPECT_EQ(s.pixel(1, 20), kThreshold);         // dashes at rows 20 and 80 ...
    EXPECT_EQ(s.pixel(3, 20), kGrey);
    EXPECT_EQ(s.pixel(4, 30), kThreshold);  // ... and longer ones at 30 and 70
    EXPECT_EQ(scale.captions[0], "100");
    EXPECT_EQ(scale.captions[6], "0");
    EXPECT_EQ(scale.rows[3], 51);

    charts::PixelSurface centred = slotChart();
    const a::OptChartScale hs3 = a::Draw_Opt_Chart(3, centred, engine.Selected_Indicator_Series, {}, kThreshold);
    EXPECT_EQ(hs3.captions[0], "50");
    EXPECT_EQ(hs3.captions[6], "-50");
    EXPECT_EQ(centred.pixel(30, 20), kThreshold);  // 30 on the centred scale: row 50 - 30
}

TEST_F(OptimizerChart, TheCursorReadsTheDayUnderIt) {
    loadShare("AAPL", 600);
    engine.Calc_RSI_SRSI(14);
    EXPECT_EQ(a::Opt_Cursor_Day(524, 500), 24);
    EXPECT_EQ(a::Opt_Cursor_Day(524, 524), 0);
    EXPECT_EQ(a::Opt_Cursor_Value(4, "RSI", engine, 24),
              QString::fromStdString(platform::formatPatternSingle(engine.RSI_Series[24], "##0.00")));
    EXPECT_EQ(a::Opt_Cursor_Value(1, "RSI", engine, 24), "");  // not offered by a trend slot
    EXPECT_EQ(a::Opt_Cursor_Value(4, "RSI", engine, 0), "");
    engine.Calc_ADX_ADXR(14);
    EXPECT_EQ(a::Opt_Cursor_Value(2, "DM-", engine, 3),
              QString::fromStdString(platform::formatPatternSingle(engine.DM_Minus_Series[3], "##0.00")));
}
