#include <gtest/gtest.h>

#include <algorithm>

#include "OptimiserTestSupport.h"
#include "analyses/ThresholdBacktest.h"

using optimisertest::OptimiserFixture;
using optimisertest::walkDate;

namespace {

struct CrossingCase {
    const char* what;
    std::vector<float> values;  // oldest first
    int buys;
    int sells;
};

}  // namespace

using ThresholdBacktest = OptimiserFixture;

TEST_F(ThresholdBacktest, OnlyAStrictPassThroughALevelIsACrossing) {
    // Buy level 30, sell level 70; the newest value stays below 70 so the last step (day 1
    // against 0) closes nothing that the case does not name.
    const CrossingCase cases[] = {
        {"rising through both", {20, 40, 80, 60, 40, 35}, 1, 1},
        {"touching the buy level from below", {20, 30, 40, 80, 60, 35}, 0, 0},
        {"leaving the buy level upwards", {30, 40, 80, 60, 35}, 0, 0},
        {"touching the sell level from above", {20, 40, 80, 70, 60, 35}, 1, 0},
        {"leaving the sell level downwards", {20, 40, 70, 60, 35}, 1, 0},
        {"a second buy while holding is ignored", {20, 40, 20, 40, 80, 60, 35}, 1, 1},
        {"buy and sell again", {20, 40, 80, 60, 20, 40, 80, 60, 35}, 2, 2},
    };
    for (const CrossingCase& c : cases) {
        walk(c.values);
        opt.Backtest_Threshold_System(30, 70);
        EXPECT_EQ(opt.Bt_Buy_Count, c.buys) << c.what;
        EXPECT_EQ(opt.Bt_Sell_Count, c.sells) << c.what;
    }
}

TEST_F(ThresholdBacktest, TradesHappenAtTheCloseOfTheDayTheCrossingReaches) {
    walk({20, 40, 80, 60, 35}, {5, 6, 7, 8, 9});
    opt.Backtest_Threshold_System(30, 70);
    ASSERT_EQ(opt.Bt_Sell_Count, 1);
    // Day numbers: the five values are days 5..1; the buy crossing reaches 40 (day 4),
    // the sell crossing reaches 60 (day 2).
    EXPECT_EQ(opt.Bt_Buy_Day_Index[0], 4);
    EXPECT_EQ(opt.Bt_Sell_Day_Index[0], 2);
    EXPECT_EQ(opt.Bt_Buy_Prices[0], 6.0f);
    EXPECT_EQ(opt.Bt_Sell_Prices[0], 8.0f);
    EXPECT_EQ(opt.Bt_Buy_Dates[0], walkDate(1));
    EXPECT_EQ(opt.Bt_Sell_Dates[0], walkDate(3));
    EXPECT_EQ(opt.Bt_First_Buy_Price_Text, "6");
    EXPECT_FLOAT_EQ(opt.Bt_Avg_Days, 2.0f);
}

TEST_F(ThresholdBacktest, TheScoreDividesAllProfitsByTheLastClosedTradesBuyPrice) {
    // Two trades of +2 per share, bought at 20 and at 40: 4 / 40 = 10 %, not 15 %.
    walk({20, 40, 80, 60, 20, 40, 80, 60, 35}, {0, 20, 0, 22, 0, 40, 0, 42, 0});
    opt.Backtest_Threshold_System(30, 70);
    ASSERT_EQ(opt.Bt_Sell_Count, 2);
    EXPECT_FLOAT_EQ(opt.Bt_Cum_Profit, 4.0f);
    EXPECT_FLOAT_EQ(opt.Bt_Profit_Pct, 10.0f);
    EXPECT_FLOAT_EQ(opt.Bt_Avg_Profit_Pct, 5.0f);
    EXPECT_EQ(opt.Bt_Wins, 2.0f);
    EXPECT_EQ(opt.Bt_Losses, 0.0f);
    // Each line keeps its own trade's per cent: +2 on 20 and +2 on 40.
    EXPECT_EQ(opt.Bt_Trade_History, " 1," + walkDate(1) + ", 20," + walkDate(3) + ", 22,2.00,10.00%, 2\r\n" + " 2," +
                                        walkDate(5) + ", 40," + walkDate(7) + ", 42,2.00,5.00%, 2\r\n");
}

TEST_F(ThresholdBacktest, ATradeWithoutProfitIsALossAndTheDrawdownIsTheLowestRunningSum) {
    walk({20, 40, 80, 60, 20, 40, 80, 60, 20, 40, 80, 60, 35}, {0, 10, 0, 10, 0, 10, 0, 7, 0, 10, 0, 12, 0});
    opt.Backtest_Threshold_System(30, 70);
    ASSERT_EQ(opt.Bt_Sell_Count, 3);
    EXPECT_EQ(opt.Bt_Wins, 1.0f);
    EXPECT_EQ(opt.Bt_Losses, 2.0f);
    EXPECT_FLOAT_EQ(opt.Bt_Max_Drawdown, -3.0f);
    EXPECT_FLOAT_EQ(opt.Bt_Cum_Profit, -1.0f);
    EXPECT_FLOAT_EQ(opt.Bt_Profit_Pct, -10.0f);
}

TEST_F(ThresholdBacktest, TheHistoryLineIsWrittenCharacterForCharacter) {
    EXPECT_EQ(analyses::Trade_History_Line(3, "2009/03/12", 23.45f, "2009/04/20", 25.1f, 1.65f, 7.04f, 39),
              " 3,2009/03/12, 23.45,2009/04/20, 25.1,1.65,7.04%, 39");
    EXPECT_EQ(analyses::Trade_History_Line(12, "2009/03/12", 0.85f, "2009/03/12", 0.45f, -0.4f, -47.0588f, 0),
              " 12,2009/03/12, .85,2009/03/12, .45,-0.40,-47.06%, 0");

    // The same line out of a run: bought at 23.45, sold at 25.1 39 calendar days later.
    walk({20, 40, 80, 60, 35}, {20, 23.45, 24, 25.1, 24});
    prices.Date_Series[4] = "2009/03/12";
    prices.Date_Series[2] = "2009/04/20";
    opt.Backtest_Threshold_System(30, 70);
    EXPECT_EQ(opt.Bt_Trade_History, " 1,2009/03/12, 23.45,2009/04/20, 25.1,1.65,7.04%, 39\r\n");
    EXPECT_EQ(opt.Bt_First_Buy_Price_Text, "23.45");
    EXPECT_FLOAT_EQ(opt.Bt_Profit_Per_Day, opt.Bt_Profit_Pct / 39.0f);
}

TEST_F(ThresholdBacktest, TheLastStepComparesDayOneWithZero) {
    // Day 1 at 80 above the sell level 70: the last step falls from 80 to 0 and closes the
    // position at day 1's close.
    walk({20, 40, 80}, {1, 2, 5});
    opt.Backtest_Threshold_System(30, 70);
    ASSERT_EQ(opt.Bt_Sell_Count, 1);
    EXPECT_EQ(opt.Bt_Sell_Day_Index[0], 1);
    EXPECT_EQ(opt.Bt_Sell_Prices[0], 5.0f);

    // Whatever another writer left in element 0 plays no part.
    walk({20, 40, 80}, {1, 2, 5});
    engine.Selected_Indicator_Series[0] = 95.0f;
    opt.Backtest_Threshold_System(30, 70);
    EXPECT_EQ(opt.Bt_Sell_Count, 1);

    // A negative buy level and day 1 below it: the last step rises from -10 to 0 and opens
    // a position on day 1 that stays open.
    walk({-5, -10}, {1, 2});
    opt.Backtest_Threshold_System(-7, 70);
    EXPECT_EQ(opt.Bt_Buy_Count, 1);
    EXPECT_EQ(opt.Bt_Sell_Count, 0);
    EXPECT_EQ(opt.Bt_Buy_Day_Index[0], 1);
}

TEST_F(ThresholdBacktest, AnOpenPositionIsNeitherInTheHistoryNorInTheFigures) {
    walk({20, 40, 80, 60, 20, 40, 50, 40});
    opt.Backtest_Threshold_System(30, 70);
    EXPECT_EQ(opt.Bt_Buy_Count, 2);
    EXPECT_EQ(opt.Bt_Sell_Count, 1);
    EXPECT_TRUE(opt.positionOpen());
    EXPECT_EQ(opt.Bt_Sell_Dates[1], "0");
    EXPECT_EQ(opt.Bt_Sell_Prices[1], 0.0f);
    EXPECT_EQ(opt.Bt_Sell_Day_Index[1], 0);
    EXPECT_EQ(std::count(opt.Bt_Trade_History.begin(), opt.Bt_Trade_History.end(), '\n'), 1);
    EXPECT_EQ(opt.Bt_Wins + opt.Bt_Losses, 1.0f);
}

TEST_F(ThresholdBacktest, ABuyPriceOfZeroGivesZeroPerCent) {
    walk({20, 40, 80, 60, 35}, {1, 0, 3, 4, 5});
    opt.Backtest_Threshold_System(30, 70);
    ASSERT_EQ(opt.Bt_Sell_Count, 1);
    EXPECT_EQ(opt.Bt_Profit_Pct, 0.0f);
    EXPECT_FLOAT_EQ(opt.Bt_Cum_Profit, 4.0f);
    EXPECT_NE(opt.Bt_Trade_History.find(",4.00,0.00%,"), std::string::npos);
}

TEST_F(ThresholdBacktest, FewerThanThreeDaysHaveNoStep) {
    for (int days : {0, 1, 2}) {
        walk({20, 80});
        prices.Analysis_Days = days;
        opt.Backtest_Threshold_System(30, 70);
        EXPECT_EQ(opt.Bt_Buy_Count, 0) << days;
        EXPECT_EQ(opt.Bt_Profit_Pct, 0.0f) << days;
        EXPECT_TRUE(opt.Bt_Trade_History.empty());
    }
}

TEST_F(ThresholdBacktest, TheTradeListsHoldEveryTradeOfARun) {
    // Six thousand round trips: more than a fixed list of 5000 would hold.
    std::vector<float> values;
    for (int i = 0; i < 6000; ++i) values.insert(values.end(), {20, 40, 80, 60});
    values.push_back(35);
    walk(values);
    opt.Backtest_Threshold_System(30, 70);
    EXPECT_EQ(opt.Bt_Buy_Count, 6000);
    EXPECT_EQ(opt.Bt_Sell_Count, 6000);
    EXPECT_EQ(opt.Bt_Buy_Prices.size(), 6000u);
    EXPECT_EQ(opt.Bt_Sell_Day_Index.back(), 2);
}
