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
