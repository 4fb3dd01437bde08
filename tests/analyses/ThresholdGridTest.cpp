#include <gtest/gtest.h>

#include "OptimiserTestSupport.h"
#include "analyses/ThresholdGrid.h"
#include "analyses/ThresholdSearch.h"

using optimisertest::OptimiserFixture;

namespace {

// Fills the RSI series with the fixture's work series, so a grid runs over a hand-made
// indicator.
analyses::CalculationRunner copyWorkSeriesInto(SingleSeries IndicatorEngine::*series) {
    return [series](IndicatorEngine& e, const analyses::EngineCall&) { e.*series = e.Selected_Indicator_Series; };
}

}  // namespace

using ThresholdGrid = OptimiserFixture;

TEST_F(ThresholdGrid, OfEqualBestPairsTheLowerBuyLevelThenTheLowerSellLevelWins) {
    // Every buy level 21..39 buys at 40, every sell level 61..79 sells at 60 (+10 on 10);
    // lower sell levels sell later at 15.
    walk({20, 40, 80, 60, 35}, {10, 10, 11, 20, 15});
    opt.runner = copyWorkSeriesInto(&IndicatorEngine::RSI_Series);
    ASSERT_TRUE(opt.Optimize_Thresholds(0, "RSI", 14, 0, 100, 0, 100));
    EXPECT_EQ(opt.Thr_Best_Buy_Level, 21);
    EXPECT_EQ(opt.Thr_Best_Sell_Level, 61);
    EXPECT_FLOAT_EQ(opt.Thr_Best_Profit_Pct, 100.0f);
    // Buy step r is level r - 1: the last of the equal pairs scored the same.
    EXPECT_EQ(opt.Opt_Profit_Matrix(40, 80), opt.Thr_Best_Profit_Pct);
    EXPECT_FLOAT_EQ(opt.Opt_Profit_Matrix(40, 60), 50.0f);
    EXPECT_EQ(opt.Opt_Profit_Matrix(20, 80), 0.0f);  // buy level 19: never bought

    // The record belongs to that pair: one win, its history, the distances to day 1 (35).
    EXPECT_EQ(opt.Thr_Best_Trade_Count, 1);
    EXPECT_EQ(opt.Thr_Best_Wins, 1.0f);
    EXPECT_FLOAT_EQ(opt.Thr_Best_Last_Indicator_Value, 35.0f);
    EXPECT_FLOAT_EQ(opt.Thr_Best_Buy_Distance, 14.0f);
    EXPECT_FLOAT_EQ(opt.Thr_Best_Sell_Distance, 26.0f);
    EXPECT_EQ(opt.Thr_Best_First_Buy_Price_Text, "10");
    ASSERT_TRUE(opt.Opt_Newest_Indicator_Value);
    EXPECT_FLOAT_EQ(*opt.Opt_Newest_Indicator_Value, 35.0f);
    opt.Backtest_Threshold_System(21, 61);
    EXPECT_EQ(opt.Thr_Best_Trade_History, opt.Bt_Trade_History);
}

TEST_F(ThresholdGrid, AGridLeavesTheRunOfTheLastPairTriedInTheTradeLists) {
    walk({20, 40, 80, 60, 20, 40, 50, 35});
    opt.runner = copyWorkSeriesInto(&IndicatorEngine::RSI_Series);
    opt.Optimize_Thresholds(0, "RSI", 14, 0, 30, 0, 70);
    const analyses::BacktestResult afterGrid = opt;
    opt.Backtest_Threshold_System(30, 70);
    EXPECT_EQ(afterGrid.Bt_Buy_Day_Index, opt.Bt_Buy_Day_Index);
    EXPECT_EQ(afterGrid.Bt_Trade_History, opt.Bt_Trade_History);
}

TEST_F(ThresholdGrid, NoPairEarningMoreThanNothingLeavesTheRecordReset) {
    walk({20, 40, 80, 60, 35}, {10, 10, 9, 8, 7});
    opt.runner = copyWorkSeriesInto(&IndicatorEngine::RSI_Series);
    opt.Optimize_Thresholds(0, "RSI", 14, 0, 100, 0, 100);
    EXPECT_EQ(opt.Thr_Best_Profit_Pct, 0.0f);
    EXPECT_EQ(opt.Thr_Best_Buy_Level, 0);
    EXPECT_EQ(opt.Thr_Best_Sell_Level, 0);
    EXPECT_EQ(opt.Thr_Best_First_Buy_Price_Text, "0");
    EXPECT_TRUE(opt.Thr_Best_Trade_History.empty());
    EXPECT_LT(opt.Opt_Profit_Matrix(22, 62), 0.0f);
}

TEST(GridLevels, ModeOneTakesTheRangeRoundedHalvesToEven) {
    struct Case {
        float min, max;
        int from, to;
    };
    const Case cases[] = {
        {42.5f, 43.5f, 42, 44}, {-0.5f, 0.5f, 0, 0}, {1.5f, 2.5f, 2, 2}, {7.3f, 7.3f, 7, 7}, {-3.5f, 99.5f, -4, 100}};
    for (const Case& c : cases) {
        const analyses::GridLevels levels = analyses::gridLevelsFor(1, {c.min, c.max}, 0, 100, 5, 50);
        EXPECT_EQ(levels.buy.from, c.from) << c.min;
        EXPECT_EQ(levels.buy.to, c.to) << c.max;
        EXPECT_EQ(levels.sell.from, c.from);
        EXPECT_EQ(levels.sell.to, c.to);
    }
    const analyses::GridLevels given = analyses::gridLevelsFor(0, {42.5f, 43.5f}, 0, 100, 5, 50);
    EXPECT_EQ(given.buy.count(), 101);
    EXPECT_EQ(given.sell.from, 5);
    EXPECT_EQ(given.sell.count(), 46);
}

TEST_F(ThresholdGrid, AFlatSeriesTriesTheSinglePairOfItsValue) {
    walk({42.5f, 42.5f, 42.5f, 42.5f});
    opt.runner = copyWorkSeriesInto(&IndicatorEngine::RSI_Series);
    opt.Optimize_Thresholds(1, "RSI", 14, 0, 100, 0, 100);
    EXPECT_FLOAT_EQ(opt.Opt_Indicator_Min, 42.5f);
    EXPECT_FLOAT_EQ(opt.Opt_Indicator_Max, 42.5f);
    EXPECT_EQ(opt.Opt_Profit_Matrix.buySteps(), 1);
    EXPECT_EQ(opt.Opt_Profit_Matrix.sellSteps(), 1);
}

TEST_F(ThresholdGrid, AnEmptySeriesKeepsTheRangesStartingValuesAndTriesNoPair) {
    prices = PriceSeries{};  // no day covered
    opt.runner = copyWorkSeriesInto(&IndicatorEngine::RSI_Series);
    opt.Optimize_Thresholds(1, "RSI", 14, 0, 100, 0, 100);
    EXPECT_EQ(opt.Opt_Indicator_Min, 100000.0f);
    EXPECT_EQ(opt.Opt_Indicator_Max, -100000.0f);
    EXPECT_EQ(opt.Opt_Profit_Matrix.buySteps(), 0);
    EXPECT_EQ(opt.Thr_Best_Profit_Pct, 0.0f);
    // A series of values beyond that start has its own range.
    walk({250000.0f, 260000.0f, 255000.0f});
    opt.Optimize_Thresholds(0, "RSI", 14, 0, 1, 0, 1);
    EXPECT_EQ(opt.Opt_Indicator_Min, 250000.0f);
    EXPECT_EQ(opt.Opt_Indicator_Max, 260000.0f);
}

TEST_F(ThresholdGrid, TheResultTableIsSizedToTheGrid) {
    loadShare("AAPL", 2000);
    ASSERT_TRUE(opt.Optimize_Thresholds(0, "CCI", 20, -150, 150, -150, 150));
    EXPECT_EQ(opt.Opt_Profit_Matrix.buySteps(), 301);
    EXPECT_EQ(opt.Opt_Profit_Matrix.sellSteps(), 301);
    // Element (1, 1) is the pair -150 / -150; the best pair's element holds its score.
    opt.Backtest_Threshold_System(-150, -150);
    EXPECT_EQ(opt.Opt_Profit_Matrix(1, 1), opt.Bt_Profit_Pct);
    EXPECT_GT(opt.Thr_Best_Profit_Pct, 0.0f);
    EXPECT_EQ(opt.Opt_Profit_Matrix(opt.Thr_Best_Buy_Level + 151, opt.Thr_Best_Sell_Level + 151),
              opt.Thr_Best_Profit_Pct);
    // Beyond the grid nothing is read.
    EXPECT_EQ(opt.Opt_Profit_Matrix(302, 1), 0.0f);
    EXPECT_EQ(opt.Opt_Profit_Matrix(0, 5), 0.0f);

    // The trading map's grid: 101 by 101, element (1, 1) the pair 0 / 0.
    opt.Optimize_Thresholds(0, "RSI", 14, 0, 100, 0, 100);
    EXPECT_EQ(opt.Opt_Profit_Matrix.buySteps(), 101);
    opt.Backtest_Threshold_System(0, 0);
    EXPECT_EQ(opt.Opt_Profit_Matrix(1, 1), opt.Bt_Profit_Pct);
}

TEST_F(ThresholdGrid, AGridWiderThanTheLimitIsNotSearched) {
    loadShare("AAPL", 500);
    ASSERT_TRUE(opt.Optimize_Thresholds(0, "RSI", 14, 0, analyses::kMaxGridLevels, 0, 100));
    EXPECT_FALSE(opt.Opt_Grid_Searched);
    EXPECT_EQ(opt.Thr_Best_Profit_Pct, 0.0f);
    EXPECT_EQ(opt.Opt_Profit_Matrix.buySteps(), 0);
    ASSERT_TRUE(opt.Optimize_Thresholds(0, "RSI", 14, 0, analyses::kMaxGridLevels - 1, 0, 100));
    EXPECT_TRUE(opt.Opt_Grid_Searched);
}

// The grid scores a pair by jumping between indexed crossings; the result must be the
// day-by-day walk's, bit for bit, for every pair, also for levels the series never reaches
// and for an indicator on the price scale with negative values.
TEST_F(ThresholdGrid, TheIndexedScoreIsTheWalksScoreForEveryPair) {
    loadShare("AAPL", 1200);
    struct Case {
        const char* name;
        int period;
        int lowest, highest;
    };
    for (const Case c : {Case{"RSI", 14, -5, 105}, Case{"MACD", 12, -12, 12}, Case{"CCI", 20, -260, 260}}) {
        ASSERT_TRUE(opt.Calc_Opt_Indicator(c.name, c.period));
        const analyses::WorkSeriesView series{engine.Selected_Indicator_Series.data(), prices.Analysis_Days, &prices};
        analyses::CrossingIndex index;
        index.build(series, {c.lowest, c.highest, 1}, {c.lowest, c.highest, 1});
        const int step = c.highest - c.lowest > 200 ? 7 : 1;
        int compared = 0, traded = 0;
        for (int b = c.lowest; b <= c.highest; b += step)
            for (int s = c.lowest; s <= c.highest; s += step) {
                opt.Backtest_Threshold_System(b, s);
                ASSERT_EQ(index.score(b, s), opt.Bt_Profit_Pct) << c.name << " " << b << "/" << s;
                ++compared;
                traded += opt.Bt_Sell_Count > 0;
            }
        EXPECT_GT(traded, compared / 4) << c.name;
    }
}

TEST_F(ThresholdGrid, AnUnknownNameIsReportedOnceAndScoresNothing) {
    loadShare("AAPL", 800);
    ASSERT_TRUE(opt.Optimize_Thresholds(1, "rsi", 14, 0, 0, 0, 0));  // any case
    ASSERT_GT(opt.Thr_Best_Profit_Pct, 0.0f);
    for (const char* name : {"NO SUCH INDICATOR", "INVERS FISHER TRANSFORMATION", ""}) {
        messages = 0;
        EXPECT_FALSE(opt.Optimize_Thresholds(0, name, 14, 0, 100, 0, 100)) << name;
        EXPECT_EQ(messages, 1) << name;
        EXPECT_EQ(opt.Thr_Best_Profit_Pct, 0.0f) << name;
        EXPECT_EQ(opt.Opt_Profit_Matrix.buySteps(), 101);
        EXPECT_EQ(opt.Opt_Profit_Matrix(30, 70), 0.0f);
    }
    // The work series kept the RSI; its range is computed anew.
    EXPECT_GT(opt.Opt_Indicator_Max, 50.0f);
    EXPECT_LT(opt.Opt_Indicator_Min, 50.0f);
}
