#include <gtest/gtest.h>

#include "BacktestFixture.h"
#include "tradingsystems/CalendarDays.h"
#include "tradingsystems/TradeStatistics.h"

using namespace tradingsystems;

namespace {

struct Trade {
    const char* buyDate;
    float buy;
    const char* saleDate;
    float sale;
};

TradeRecord record(const std::vector<Trade>& trades) {
    TradeRecord t;
    for (const Trade& trade : trades) {
        ++t.HS_Buy_Count;
        ++t.HS_Sell_Count;
        t.HS_Buy_Price.push_back(trade.buy);
        t.HS_Buy_Date.push_back(trade.buyDate);
        t.HS_Buy_Day_Index.push_back(0);
        t.HS_Sell_Price.push_back(trade.sale);
        t.HS_Sell_Date.push_back(trade.saleDate);
        t.HS_Sell_Day_Index.push_back(0);
    }
    t.HS_First_Buy_Price = t.HS_Buy_Price.size() > 1 ? t.HS_Buy_Price[1] : 0.0f;
    return t;
}

struct Bookkeeping : ::testing::Test {
    PriceSeries prices;
    Bookkeeping() {
        prices.Date_Series[1] = "2011/01/03";
        prices.Close_Series.write()[1] = 30.0;
        prices.Days_Loaded = 1;
    }
    HS_Statistics book(const std::vector<Trade>& trades, double capital, double fee = 0.0, int days = 1000) {
        TradeRecord t = record(trades);
        return Calc_HS_Trade_Statistics(t, {capital, fee, fee, days}, prices);
    }
};

// Ten trades of one share each: six winners of 200 and four losers of 100, 21 days each.
std::vector<Trade> kellyTrades() {
    std::vector<Trade> trades;
    const char* dates[] = {"2010/01/01", "2010/01/22", "2010/02/12", "2010/03/05", "2010/03/26", "2010/04/16",
                           "2010/05/07", "2010/05/28", "2010/06/18", "2010/07/09", "2010/07/30"};
    for (int i = 0; i < 10; ++i)
        trades.push_back({dates[i], 5000.0f, dates[i + 1], i % 2 == 0 || i > 7 ? 5200.0f : 4900.0f});
    return trades;
}

}  // namespace

TEST_F(Bookkeeping, TheBuyFeeIsPartOfTheTradeAndTheAccountIsTheEndCapital) {
    const HS_Statistics s = book({{"2010/03/02", 25.0f, "2010/03/12", 26.5f}}, 20000, 10);
    EXPECT_EQ(s.HS_Shares_Series[1], 800);  // 19990 / 25 = 799.6
    EXPECT_DOUBLE_EQ(s.HS_Cash_Rest_Series[1], -10.0);
    EXPECT_DOUBLE_EQ(s.HS_Capital_Series[1], 20000.0);
    EXPECT_DOUBLE_EQ(s.HS_Capital_Series[2], 21180.0);
    EXPECT_DOUBLE_EQ(s.HS_Trade_Result_Series[1], 1180.0);
    EXPECT_DOUBLE_EQ(s.HS_Total_Result, 1180.0);
    EXPECT_DOUBLE_EQ(s.End_Capital, 21180.0);
    EXPECT_NEAR(s.HS_Trade_Pct[1], 5.9, 1e-9);
    EXPECT_EQ(s.HS_Trade_Days[1], 10);
    EXPECT_DOUBLE_EQ(s.HS_Total_Fees, 20.0);
}

TEST_F(Bookkeeping, SharesAreRoundedHalvesToEvenWithoutTheRestCountedTwice) {
    EXPECT_EQ(book({{"2010/03/02", 2.0f, "2010/03/03", 2.0f}}, 799).HS_Shares_Series[1], 400);  // 399.5
    EXPECT_EQ(book({{"2010/03/02", 2.0f, "2010/03/03", 2.0f}}, 797).HS_Shares_Series[1], 398);  // 398.5
    // A rest of 3 after the first trade is in the account once: 1003 / 10 = 100.3.
    const HS_Statistics s =
        book({{"2010/03/02", 10.0f, "2010/03/03", 10.0f}, {"2010/03/04", 10.0f, "2010/03/05", 10.0f}}, 1003);
    EXPECT_DOUBLE_EQ(s.HS_Cash_Rest_Series[1], 3.0);
    EXPECT_EQ(s.HS_Shares_Series[2], 100);
}

TEST_F(Bookkeeping, AnAccountOfMillionsKeepsItsCents) {
    // The money is booked in double precision: in single precision (seven digits) the
    // account of 2,000,000.37 would be 2,000,000.375 and the end capital 2,050,000.375.
    const HS_Statistics s = book({{"2010/03/02", 10.0f, "2010/03/05", 10.25f}}, 2000000.37);
    EXPECT_EQ(s.HS_Shares_Series[1], 200000);
    EXPECT_NEAR(s.HS_Cash_Rest_Series[1], 0.37, 1e-9);
    EXPECT_DOUBLE_EQ(s.HS_Trade_Result_Series[1], 50000.0);
    EXPECT_DOUBLE_EQ(s.End_Capital, 2050000.37);
}

TEST_F(Bookkeeping, AnAccountThatCannotPayTheBuyFeeBuysNoSharesNeverANegativeNumber) {
    // 1000 with fees of 300: the first trade leaves 50, less than the next buy fee, and the
    // trades after it buy nothing while the fees are still charged.
    const HS_Statistics s = book({{"2010/03/02", 100.0f, "2010/03/03", 50.0f},
                                  {"2010/03/04", 10.0f, "2010/03/05", 5.0f},
                                  {"2010/03/08", 10.0f, "2010/03/09", 5.0f}},
                                 1000, 300);
    EXPECT_EQ(s.HS_Shares_Series[1], 7);
    EXPECT_EQ(s.HS_Shares_Series[2], 0);
    EXPECT_EQ(s.HS_Shares_Series[3], 0);
    EXPECT_DOUBLE_EQ(s.HS_Trade_Result_Series[1], -950.0);
    EXPECT_DOUBLE_EQ(s.HS_Trade_Result_Series[2], -600.0);
    EXPECT_DOUBLE_EQ(s.HS_Trade_Result_Series[3], -600.0);
    EXPECT_DOUBLE_EQ(s.End_Capital, -1150.0);
    EXPECT_EQ(s.HS_Loser_Count, 3);
    // A loss on an account below zero is no gain in percent.
    EXPECT_DOUBLE_EQ(s.HS_Trade_Pct[3], 0.0);
    EXPECT_DOUBLE_EQ(s.Largest_Trade_Pct, 0.0);
}

TEST_F(Bookkeeping, AResultOfZeroWinsAndRunsFollowTheResults) {
    const HS_Statistics zero = book({{"2010/03/02", 10.0f, "2010/03/05", 10.0f}}, 1000);
    EXPECT_EQ(zero.HS_Winner_Count, 1);
    EXPECT_EQ(zero.HS_Loser_Count, 0);
    // Winner, loser, winner: no run longer than one.
    const HS_Statistics wlw = book({{"2010/03/02", 10.0f, "2010/03/05", 11.0f},
                                    {"2010/03/08", 10.0f, "2010/03/09", 9.0f},
                                    {"2010/03/10", 10.0f, "2010/03/11", 12.0f}},
                                   1000);
    EXPECT_EQ(wlw.HS_Max_Consecutive_Winners, 1);
    EXPECT_EQ(wlw.HS_Max_Consecutive_Losers, 1);
    // A rising price with fees that eat the gain is a loser, and runs count it as one.
    const HS_Statistics fees = book({{"2010/03/02", 10.0f, "2010/03/05", 10.01f},
                                     {"2010/03/08", 10.0f, "2010/03/09", 10.01f},
                                     {"2010/03/10", 10.0f, "2010/03/11", 12.0f}},
                                    1000, 5);
    EXPECT_EQ(fees.HS_Loser_Count, 2);
    EXPECT_EQ(fees.HS_Max_Consecutive_Losers, 2);
    EXPECT_EQ(fees.HS_Max_Consecutive_Winners, 1);
}

TEST_F(Bookkeeping, TheDrawdownIsMeasuredOnTheAccountAfterEachSale) {
    // One share bought at 100 each time: accounts 110, 105, 120 from 100.
    const HS_Statistics s = book({{"2010/03/02", 100.0f, "2010/03/03", 110.0f},
                                  {"2010/03/04", 110.0f, "2010/03/05", 105.0f},
                                  {"2010/03/08", 105.0f, "2010/03/09", 120.0f}},
                                 100);
    EXPECT_DOUBLE_EQ(s.HS_Drawdown_Series[1], 0.0);
    EXPECT_DOUBLE_EQ(s.HS_Drawdown_Series[2], -5.0);
    EXPECT_DOUBLE_EQ(s.HS_Drawdown_Series[3], 0.0);
    EXPECT_DOUBLE_EQ(s.HS_Max_Drawdown, 5.0);
    EXPECT_DOUBLE_EQ(s.HS_Max_Drawdown_Pct, 5.0);
    EXPECT_DOUBLE_EQ(s.HS_Result_To_Drawdown, 20.0 / 5.0);
}

TEST_F(Bookkeeping, KellyExpectancyAndTheOpportunityFactor) {
    const HS_Statistics s = book(kellyTrades(), 5000);
    EXPECT_EQ(s.HS_Winner_Count, 6);
    EXPECT_DOUBLE_EQ(s.HS_Avg_Win, 200.0);
    EXPECT_DOUBLE_EQ(s.HS_Avg_Loss, -100.0);
    EXPECT_NEAR(s.HS_Kelly_Value, 0.4, 1e-9);
    EXPECT_NEAR(s.HS_Expectancy, 80.0, 1e-9);
    EXPECT_DOUBLE_EQ(s.HS_Avg_Trade_Days, 21.0);
    EXPECT_DOUBLE_EQ(s.Trades_Per_Year, 12.0);
    EXPECT_NEAR(s.HS_Opportunity_Factor, 960.0, 1e-9);
    EXPECT_NEAR(s.HS_Profit_Factor, 1200.0 / 400.0, 1e-9);
    EXPECT_FALSE(s.Profit_Factor_Unbounded);
    // Days in the market against the period's 1000 trading days.
    EXPECT_DOUBLE_EQ(s.Market_Time_Pct, 21.0);
}

TEST_F(Bookkeeping, OneWinnerAloneAndTheProjectedYearlyPerformance) {
    // 25 on 5000 is 0.5 % in 10 days: 0.05 % a day, 12.70 % a year of 254 days.
    const HS_Statistics s = book({{"2010/03/02", 5000.0f, "2010/03/12", 5025.0f}}, 5000);
    EXPECT_NEAR(s.HS_Result_Pct_Per_Trade_Day, 0.05, 1e-12);
    EXPECT_NEAR(s.HS_Annual_Performance_Pct, 12.7, 1e-9);
    EXPECT_DOUBLE_EQ(s.HS_Result_StdDev, 0.0);
    EXPECT_DOUBLE_EQ(s.HS_Result_To_StdDev, 25.0);
    // Gross profit over no loss: no finite factor (not the gross profit of 25).
    EXPECT_TRUE(s.Profit_Factor_Unbounded);
    EXPECT_EQ(s.HS_Profit_Factor, 0.0);
    EXPECT_DOUBLE_EQ(s.HS_Kelly_Value, 1.0);  // no losers: R is the average win
    EXPECT_DOUBLE_EQ(s.HS_Best_To_Worst_Ratio, 25.0);
    // Buy and hold of the first trade's share to the newest close, 30.
    EXPECT_DOUBLE_EQ(s.Buy_And_Hold_Result, (30.0 - 5000.0) * 1);
}

// Gross profit over a gross loss of 0 has no finite value: not the gross profit, which
// would rank such a system far above every real factor. Without profit either (a trade
// sold at its buy price) the factor is 0.
TEST_F(Bookkeeping, AProfitFactorWithoutALossHasNoFiniteValue) {
    const HS_Statistics winners =
        book({{"2010/03/02", 10.0f, "2010/03/12", 11.0f}, {"2010/04/01", 10.0f, "2010/04/09", 12.0f}}, 1000);
    EXPECT_EQ(winners.HS_Loser_Count, 0);
    EXPECT_GT(winners.HS_Gross_Profit, 0.0);
    EXPECT_TRUE(winners.Profit_Factor_Unbounded);
    EXPECT_EQ(winners.HS_Profit_Factor, 0.0);
    const HS_Statistics even = book({{"2010/03/02", 10.0f, "2010/03/12", 10.0f}}, 1000);
    EXPECT_EQ(even.HS_Winner_Count, 1);
    EXPECT_FALSE(even.Profit_Factor_Unbounded);
    EXPECT_EQ(even.HS_Profit_Factor, 0.0);
}

TEST_F(Bookkeeping, ASaleDatedBeforeItsBuyIsMovedToTheNewestDayAndNoTradeGivesZeros) {
    TradeRecord t = record({{"2011/01/10", 10.0f, "2011/01/05", 12.0f}});
    const HS_Statistics s = Calc_HS_Trade_Statistics(t, {1000, 0, 0, 100}, prices);
    EXPECT_EQ(t.HS_Sell_Date[1], "2011/01/03");
    EXPECT_EQ(t.HS_Sell_Price[1], 30.0f);
    EXPECT_EQ(s.HS_Trade_Days[1], -7);
    TradeRecord none;
    const HS_Statistics z = Calc_HS_Trade_Statistics(none, {1000, 3, 4, 100}, prices);
    EXPECT_EQ(z.HS_Trade_Count, 0);
    EXPECT_EQ(z.HS_Max_Drawdown, 0.0);
    EXPECT_EQ(z.HS_Profit_Factor, 0.0);
    EXPECT_FALSE(z.Profit_Factor_Unbounded);
    EXPECT_EQ(z.HS_Fee_Buy, 3.0);
    EXPECT_EQ(z.HS_Fee_Sell, 4.0);
}

TEST(CalendarDays, DatesOfThePriceFiles) {
    EXPECT_EQ(Calendar_Days("2010/03/01", "2010/03/08"), 7);
    EXPECT_EQ(Calendar_Days("2012/02/28", "2012/03/01"), 2);
    EXPECT_EQ(Calendar_Days("1999/12/31", "2000/01/01"), 1);
    EXPECT_EQ(Calendar_Days("2010/03/08", "2010/03/01"), -7);
    EXPECT_EQ(Calendar_Days("", "2010/03/01"), 0);
    EXPECT_EQ(Day_Number_Of("1970/01/01"), 0);
    EXPECT_FALSE(Day_Number_Of("2010/13/01").has_value());
    EXPECT_FALSE(Day_Number_Of("2010/03").has_value());
}
