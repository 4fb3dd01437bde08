/*
 * Tests calcPriceStatistics on a PriceSeries whose closes and dates are written newest first from
 * day 1. Each test fills the days with setDays, then runs the calculation with a window width and
 * a current year. It then reads what the calculation wrote: extremes with their day indices,
 * differences, percentages, the average, and up and down counts for this year and the year before.
 * A window of n visits days 1 to n - 1, but the last visited day's difference still uses day n's
 * close.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/PriceStatisticsCalc.h"

namespace {

struct PriceStatisticsTest : ::testing::Test {
    PriceSeries prices;
    PriceStatistics stats;

    // Closes and dates from day 1 (the newest) on.
    void setDays(std::initializer_list<std::pair<const char*, double>> days) {
        int d = 1;
        for (const auto& [date, close] : days) {
            prices.Date_Series[d] = date;
            prices.Close_Series.write()[d] = close;
            ++d;
        }
    }
};

}  // namespace

TEST_F(PriceStatisticsTest, TheWindowLeavesOutTheChartsLastColumn) {
    setDays({{"2012/01/04", 10}, {"2012/01/03", 12}, {"2012/01/02", 12}, {"2012/01/01", 9}});
    // A window of 4 visits days 1 to 3. Day 4's close of 9 is therefore not the minimum, but it
    // still serves as day 3's previous close.
    marketdata::calcPriceStatistics(prices, 4, 2026, stats);
    EXPECT_EQ(stats.Close_Min, 10);
    EXPECT_EQ(stats.Close_Min_Day, 1);
    EXPECT_EQ(stats.Close_Max, 12);
    EXPECT_EQ(stats.Close_Max_Day, 2);  // the newer of the two equal maxima
    EXPECT_EQ(stats.Close_Range, 2);
    // Each difference is the day's close minus the next older close: 10 - 12 = -2, 12 - 12 = 0 and
    // 12 - 9 = 3.
    EXPECT_EQ(stats.Close_Diff_Series[1], -2);
    EXPECT_EQ(stats.Close_Diff_Series[2], 0);
    EXPECT_EQ(stats.Close_Diff_Series[3], 3);
    // The percent change divides by the older close: -2 / 12 × 100 = -16.6667.
    EXPECT_NEAR(stats.Close_Pct_Series[1], -16.6667, 1e-4);
    EXPECT_NEAR(stats.Close_Avg, 34.0f / 3, 1e-5);
}

TEST_F(PriceStatisticsTest, CurrentAndPreviousYear) {
    setDays({{"2026/03/02", 10},
             {"2026/03/01", 10},   // change 0: a down day
             {"2025/12/30", 12},
             {"2025/12/29", 11},
             {"2024/12/30", 9},    // the year before last counts nowhere
             {"2024/12/29", 8}});
    marketdata::calcPriceStatistics(prices, 6, 2026, stats);
    // Day 1's change is 10 - 10 = 0 and day 2's is 10 - 12 = -2, so both are down days. The 2025
    // days 3 and 4 rise by 1 and by 2.
    EXPECT_EQ(stats.Up_Days_This_Year, 0);
    EXPECT_EQ(stats.Down_Days_This_Year, 2);
    EXPECT_EQ(stats.Close_Min_This_Year, 10);
    EXPECT_EQ(stats.Close_Min_This_Year_Day, 1);
    EXPECT_EQ(stats.Close_Max_This_Year, 10);
    EXPECT_EQ(stats.Close_Max_This_Year_Day, 1);
    EXPECT_EQ(stats.Up_Days_Last_Year, 2);
    EXPECT_EQ(stats.Down_Days_Last_Year, 0);
    EXPECT_EQ(stats.Close_Min_Last_Year, 11);
    EXPECT_EQ(stats.Close_Min_Last_Year_Day, 4);
    EXPECT_EQ(stats.Close_Max_Last_Year, 12);
    EXPECT_EQ(stats.Close_Max_Last_Year_Day, 3);
    // The overall minimum is day 5's 9, because day 6's 8 lies outside the window of 6.
    EXPECT_EQ(stats.Close_Min, 9);
    EXPECT_EQ(stats.Close_Min_Day, 5);

    // A run without days of this year keeps the old day indices and finite extremes.
    marketdata::calcPriceStatistics(prices, 6, 2030, stats);
    EXPECT_EQ(stats.Up_Days_This_Year + stats.Down_Days_This_Year, 0);
    EXPECT_EQ(stats.Close_Min_This_Year_Day, 1);
    EXPECT_EQ(stats.Close_Min_This_Year, 0);
    EXPECT_EQ(stats.Close_Max_This_Year, 0);
}

TEST_F(PriceStatisticsTest, PricesAbove80000ScaleRight) {
    setDays({{"2020/01/03", 95000}, {"2020/01/02", 90000}, {"2020/01/01", 91000}});
    // Window 3 visits only days 1 and 2, so day 3's 91000 plays no part: the range is 95000 -
    // 90000 = 5000.
    marketdata::calcPriceStatistics(prices, 3, 2026, stats);
    EXPECT_EQ(stats.Close_Min, 90000);
    EXPECT_EQ(stats.Close_Max, 95000);
    EXPECT_EQ(stats.Close_Range, 5000);
}

TEST_F(PriceStatisticsTest, APreviousCloseOfZeroGivesNoPercentChange) {
    setDays({{"2020/01/03", 5}, {"2020/01/02", 0}, {"2020/01/01", 2}});
    marketdata::calcPriceStatistics(prices, 4, 2026, stats);
    // Day 1's older close is 0, so its percentage is 0 while its difference is 5. Day 2 falls from
    // 2 to 0, which gives (0 - 2) / 2 × 100 = -100.
    EXPECT_EQ(stats.Close_Pct_Series[1], 0);
    EXPECT_EQ(stats.Close_Diff_Series[1], 5);
    EXPECT_EQ(stats.Close_Pct_Series[2], -100);
    EXPECT_EQ(stats.Close_Pct_Series[3], 0);  // day 4 is empty
}

TEST_F(PriceStatisticsTest, AWindowOfOneDayVisitsNoDay) {
    setDays({{"2020/01/02", 5}, {"2020/01/01", 4}});
    stats.Close_Min_Day = 7;
    marketdata::calcPriceStatistics(prices, 1, 2026, stats);
    EXPECT_EQ(stats.Close_Range, 1);
    EXPECT_EQ(stats.Close_Min, 0);
    EXPECT_EQ(stats.Close_Max, 0);
    EXPECT_EQ(stats.Close_Min_Day, 7);
    EXPECT_TRUE(std::isfinite(stats.Close_Avg));
}

TEST_F(PriceStatisticsTest, AWindowWiderThanTheSeriesStaysInside) {
    prices.Close_Series.write()[kMaxDays] = 3;
    marketdata::calcPriceStatistics(prices, kMaxDays + 100, 2026, stats);
    // Day kMaxDays - 1 has close 0 and its older neighbour has 3, giving -3. This shows the last
    // slot is still read as a previous close when the window is wider than the series.
    EXPECT_EQ(stats.Close_Diff_Series[kMaxDays - 1], -3);
}
