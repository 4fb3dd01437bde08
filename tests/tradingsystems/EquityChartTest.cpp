// What the equity chart window shows of a backtest and where it places its charts.
#include <gtest/gtest.h>

#include "tradingsystems/Backtest.h"
#include "tradingsystems/EquityChart.h"

using namespace tradingsystems;

TEST(EquityChart, OneRowPerClosedTradeRoundedHalvesToEven) {
    BacktestResult backtest;
    backtest.trades.HS_Buy_Count = 4;  // the fourth trade is still open
    backtest.trades.HS_Sell_Count = 3;
    backtest.statistics.HS_Equity_Series = {0, 20150.4, 19870.5, 21012.6};
    backtest.statistics.HS_Trade_Result_Series = {0, 150.4, -279.9, 1142.5};
    const std::vector<EquityChartRow> rows = Equity_Chart_Rows(backtest);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "Trade 1");
    EXPECT_EQ(rows[2].label, "Trade 3");
    EXPECT_EQ(rows[0].equity, 20150);
    EXPECT_EQ(rows[1].equity, 19870);
    EXPECT_EQ(rows[2].equity, 21013);
    EXPECT_EQ(rows[1].result, -280);
    EXPECT_EQ(rows[2].result, 1142);
    EXPECT_TRUE(Equity_Chart_Rows(BacktestResult{}).empty());
}

TEST(EquityChart, TheChartsShareTheInnerSizeAndASizeTooSmallKeepsThemWhereTheyWere) {
    const EquityChartLayout layout = Equity_Chart_Layout(8000, 6000);
    ASSERT_TRUE(layout.upper && layout.lower);
    EXPECT_EQ(*layout.upper, QRect(90, 90, 7800, 3500));
    EXPECT_EQ(*layout.lower, QRect(90, 4500, 7800, 500));
    // The lower chart needs 4000 twips of height, the upper 1334; both need 200 of width.
    const EquityChartLayout low = Equity_Chart_Layout(8000, 3000);
    EXPECT_TRUE(low.upper);
    EXPECT_FALSE(low.lower);
    const EquityChartLayout narrow = Equity_Chart_Layout(150, 6000);
    EXPECT_FALSE(narrow.upper || narrow.lower);
}

// A lower chart the layout would make lower than the chart can be drawn reaches up into the
// gap between the charts, then into the upper chart; its bottom and the button below it stay.
// The window's least size is where the upper chart keeps its own least height then.
TEST(EquityChart, ALowerChartBelowItsLeastHeightTakesTheGapThenThePartOfTheUpperChart) {
    const QSize upperLeast(2040, 2115), lowerLeast(1500, 1440);
    const struct {
        int width, height;
        QRect upper, lower;
    } cases[] = {
        // Tall enough: the layout as without least sizes.
        {8000, 12000, QRect(90, 90, 7800, 8000), QRect(90, 9000, 7800, 2000)},
        // 533 x 400 pixels: the lower chart 1440 high instead of 500, ending at 5000 as before.
        {8000, 6000, QRect(90, 90, 7800, 3380), QRect(90, 3560, 7800, 1440)},
        // The gap alone gives it the room: the upper chart keeps its 3H/4 - 1000 = 5720.
        {8000, 8960, QRect(90, 90, 7800, 5720), QRect(90, 6520, 7800, 1440)},
    };
    for (const auto& c : cases) {
        const EquityChartLayout layout = Equity_Chart_Layout(c.width, c.height, lowerLeast);
        ASSERT_TRUE(layout.upper && layout.lower) << c.height;
        EXPECT_EQ(*layout.upper, c.upper) << c.height;
        EXPECT_EQ(*layout.lower, c.lower) << c.height;
    }
    const QSize least = Equity_Chart_Least_Size(upperLeast, lowerLeast, 1215);
    EXPECT_EQ(least.width(), 2040 + 200);
    const EquityChartLayout atLeast = Equity_Chart_Layout(least.width(), least.height(), lowerLeast);
    ASSERT_TRUE(atLeast.upper && atLeast.lower);
    EXPECT_GE(atLeast.upper->height(), upperLeast.height());
    EXPECT_EQ(atLeast.lower->height(), lowerLeast.height());
    EXPECT_GE(atLeast.lower->y(), atLeast.upper->bottom() + 1 + 90);
    // The button (375 twips) 300 below the lower chart, inside.
    EXPECT_LE(atLeast.lower->bottom() + 1 + 300 + 375, least.height());
    const EquityChartLayout lower = Equity_Chart_Layout(least.width(), least.height() - 1, lowerLeast);
    EXPECT_LT(lower.upper->height(), upperLeast.height());
    // A button wider than the charts sets the least width.
    EXPECT_EQ(Equity_Chart_Least_Size(QSize(100, 100), QSize(100, 100), 3000).width(), 3180);
}
