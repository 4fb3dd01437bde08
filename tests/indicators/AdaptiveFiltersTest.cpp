// Adaptive filters and price levels: Ehlers, KAMA, VIDYA, zigzag, pivot levels, block
// extremes and the counting of the price level profile.
#include <gtest/gtest.h>

#include <cmath>

#include "IndicatorFixture.h"

using enginetest::refSma;
using enginetest::refSmooth;

namespace {

using AdaptiveFiltersTest = enginetest::IndicatorFixture;

}  // namespace

TEST_F(AdaptiveFiltersTest, EhlersFilterIsTheSmoothedMedianOnEveryDay) {
    randomShare(500, 200, 7);
    std::vector<double> median(c.size(), 0.0);
    for (int d = 1; d <= 200 + 10 + 1; ++d) median[d] = (h[d] + l[d]) / 2;
    engine.Calc_Ehlers_Filter(10);
    EXPECT_EQ(engine.Ehlers_Series[0], 0.0f);
    // Day A+1 too: the chart's oldest segment runs to it.
    for (int d = 1; d <= 201; ++d) ASSERT_NEAR(engine.Ehlers_Series[d], refSmooth(median, d), 1e-4) << d;

    // Constant prices never change over n days; the program leaves such days as an
    // earlier call left them, here they get the smoothed median too.
    enginetest::setCloses(prices, std::vector<double>(300, 64.0), 100);
    engine.Calc_Ehlers_Filter(10);
    for (int d = 1; d <= 100; ++d) ASSERT_FLOAT_EQ(engine.Ehlers_Series[d], 64.0f) << d;
}

TEST_F(AdaptiveFiltersTest, KamaFollowsItsEfficiency) {
    // Constant median: volatility 0 keeps the value of the day before.
    enginetest::setCloses(prices, std::vector<double>(100, 20.0), 50);
    engine.Calc_KAMA(10);
    for (int d = 1; d <= 50; ++d) ASSERT_FLOAT_EQ(engine.KAMA_Series[d], 20.0f) << d;
    EXPECT_EQ(engine.KAMA_Series[51], 0.0f);

    // Rising by the same step every day: ER = 1, so sc = (2/3)² = 4/9.
    std::vector<double> rising(100);
    for (int i = 0; i < 100; ++i) rising[i] = 200.0 - i;
    enginetest::setCloses(prices, rising, 50);
    engine.Calc_KAMA(5);
    for (int k = 40; k >= 1; --k) {
        const double median = 201.0 - k;
        ASSERT_NEAR(engine.KAMA_Series[k], (5.0 / 9.0) * engine.KAMA_Series[k + 1] + (4.0 / 9.0) * median, 1e-3) << k;
    }

    randomShare(400, 200, 9);
    const int n = 10, A = 200;
    std::vector<double> median(c.size(), 0.0), kama(c.size(), 0.0);
    for (int d = 0; d <= A; ++d) median[d] = (h[d] + l[d]) / 2;
    kama[A] = median[A];
    for (int k = A - 1; k >= 0; --k) {
        double v = 0;
        for (int j = 0; j < n; ++j) v += std::fabs(median[k + j] - median[k + j + 1]);
        if (v == 0) {
            kama[k] = kama[k + 1];
            continue;
        }
        const double sc = std::pow(std::fabs(median[k] - median[k + n]) / v * (2.0 / 3 - 2.0 / 31) + 2.0 / 31, 2);
        kama[k] = (1 - sc) * kama[k + 1] + sc * median[k];
    }
    engine.Calc_KAMA(n);
    for (int k = 0; k <= A; ++k) ASSERT_NEAR(engine.KAMA_Series[k], kama[k], 1e-3) << k;
}

TEST_F(AdaptiveFiltersTest, VidyaWeighsByTheBalanceOfRisingAndFallingDays) {
    randomShare(400, 200, 13);
    const int A = 200;
    for (int n : {1, 2, 9}) {
        std::vector<double> vidya(c.size(), 0.0);
        vidya[A] = c[A];
        vidya[A + 1] = c[A + 1];
        const double alpha = 2.0 / (n + 1);
        for (int k = A - 1; k >= 0; --k) {
            double up = 0, down = 0;
            for (int j = 0; j < n; ++j) {
                const int i = k + j;
                if (c[i] >= c[i + 1]) up += c[i];
                if (c[i] <= c[i + 1]) down += c[i];
            }
            const double u = up / n, w = down / n;
            const double f = u + w == 0 ? 0 : std::fabs((u - w) / (u + w));
            vidya[k] = (1 - alpha * f) * vidya[k + 1] + alpha * f * c[k];
        }
        engine.Calc_VIDYA(n);
        for (int k = 0; k <= A + 1; ++k) ASSERT_NEAR(engine.VIDYA_Series[k], vidya[k], 1e-3) << n << " " << k;
    }
    // One rising and one falling day at similar closes: f near 0, VIDYA barely moves.
    enginetest::setCloses(prices, {100, 101, 100, 101, 100}, 2);
    engine.Calc_VIDYA(2);
    EXPECT_NEAR(engine.VIDYA_Series[1], 101.0, 0.02);
    // Closes of 0 throughout: f = 0, no division by zero.
    enginetest::setCloses(prices, std::vector<double>(20, 0.0), 10);
    engine.Calc_VIDYA(3);
    for (int d = 1; d <= 11; ++d) EXPECT_EQ(engine.VIDYA_Series[d], 0.0f) << d;
}

TEST_F(AdaptiveFiltersTest, ZigZagListsTheDaysThatDepartFromTheLastTurn) {
    // Never 5 % away from the reference: count 0, entry 0 = day 1.
    enginetest::setCloses(prices, {100, 102, 98, 101, 99}, 5);
    engine.Calc_ZigZag(5);
    EXPECT_EQ(engine.ZigZag_Count, 0);
    EXPECT_EQ(engine.ZigZag_Turn_List[0], 1.0f);
    // The test scales the day's close: 100 after a reference of 111 is listed (111 > 110),
    // 100 after 110 is not.
    enginetest::setCloses(prices, {111, 100}, 2);
    engine.Calc_ZigZag(10);
    EXPECT_EQ(engine.ZigZag_Count, 1);
    EXPECT_EQ(engine.ZigZag_Turn_List[1], 2.0f);
    enginetest::setCloses(prices, {110, 100}, 2);
    engine.Calc_ZigZag(10);
    EXPECT_EQ(engine.ZigZag_Count, 0);
}

TEST_F(AdaptiveFiltersTest, ZigZagListGrowsOnAWideChartWithASmallThreshold) {
    // A close that swings by 3 % every day on 30000 days at 1 %: every day is a turn.
    std::vector<double> closes(kMaxDays);
    for (int i = 0; i < kMaxDays; ++i) closes[i] = i % 2 ? 103.0 : 100.0;
    enginetest::setCloses(prices, closes, kMaxDays);
    engine.Calc_ZigZag(1);
    ASSERT_EQ(engine.ZigZag_Count, kMaxDays - 1);
    ASSERT_GE(engine.ZigZag_Turn_List.size(), static_cast<std::size_t>(kMaxDays));
    for (int i = 1; i <= engine.ZigZag_Count; ++i) ASSERT_EQ(engine.ZigZag_Turn_List[i], i + 1.0f) << i;
    // A threshold of 0: every change is a turn; a constant close none.
    engine.Calc_ZigZag(0);
    EXPECT_EQ(engine.ZigZag_Count, kMaxDays - 1);
    enginetest::setCloses(prices, std::vector<double>(kMaxDays, 7.0), kMaxDays);
    engine.Calc_ZigZag(0);
    EXPECT_EQ(engine.ZigZag_Count, 0);
}

TEST_F(AdaptiveFiltersTest, PivotLevelsOfADay) {
    struct Case {
        double close, position;
    } cases[] = {{10, 50}, {11, 100 * (11 - 19.0 / 3) / 8}};
    for (const Case& k : cases) {
        enginetest::setCloses(prices, std::vector<double>(10, k.close), 1);
        for (int d = 1; d <= 10; ++d) {
            prices.High_Series.write()[d] = 12;
            prices.Low_Series.write()[d] = 8;
        }
        engine.Calc_Pivot_Points(1);
        const double p = (12 + 8 + k.close) / 3;
        EXPECT_FLOAT_EQ(engine.Pivot_Series[1], p);
        EXPECT_FLOAT_EQ(engine.Pivot_R1_Series[1], 2 * p - 8);
        EXPECT_FLOAT_EQ(engine.Pivot_S1_Series[1], 2 * p - 12);
        EXPECT_FLOAT_EQ(engine.Pivot_R2_Series[1], p + 4);
        EXPECT_FLOAT_EQ(engine.Pivot_S2_Series[1], p - 4);
        EXPECT_FLOAT_EQ(engine.Pivot_R3_Series[1], 12 + 2 * (p - 8));
        EXPECT_FLOAT_EQ(engine.Pivot_S3_Series[1], 8 - 2 * (12 - p));
        EXPECT_FLOAT_EQ(engine.Pivot_Range2_Pct_Series[1], 800 / k.close);
        EXPECT_NEAR(engine.Pivot_Position_Series[1], k.position, 1e-4);
    }
    EXPECT_FLOAT_EQ(engine.Pivot_R2_Series[1] - engine.Pivot_S2_Series[1], 8.0f);
    // A close of 0: position and range percentage 0, not what an earlier call left.
    prices.Close_Series.write()[1] = 0;
    engine.Calc_Pivot_Points(1);
    EXPECT_EQ(engine.Pivot_Position_Series[1], 0.0f);
    EXPECT_EQ(engine.Pivot_Range2_Pct_Series[1], 0.0f);
}

TEST_F(AdaptiveFiltersTest, PivotLevelsAreAveragedForTheAnalysedDays) {
    randomShare(300, 100, 17);
    const int n = 14;
    std::vector<double> r1(c.size());
    for (int d = 1; d <= 100 + n + n; ++d) r1[d] = 2 * (h[d] + l[d] + c[d]) / 3 - l[d];
    engine.Calc_Pivot_Points(n);
    for (int d = 1; d <= 101; ++d) ASSERT_NEAR(engine.Pivot_R1_Series[d], refSma(r1, d, n), 1e-4) << d;
    for (int d = 102; d <= 100 + n; ++d) ASSERT_NEAR(engine.Pivot_R1_Series[d], r1[d], 1e-4) << d;
}

TEST_F(AdaptiveFiltersTest, BlockExtremesOfFixedBlocks) {
    randomShare(300, 100, 19);
    engine.Calc_Lowest_Low_Highest_High(15, 50);
    ASSERT_EQ(engine.Block_Low_Count, 7);  // 6 blocks (days 1..90) after entry 0
    ASSERT_EQ(engine.Block_High_Count, 3);
    EXPECT_EQ(engine.Block_Low_Day_List[0], 1);
    EXPECT_FLOAT_EQ(engine.Block_Low_Value_List[0], static_cast<float>(c[1]));
    for (int k = 0; k < 6; ++k) {
        int day = k * 15 + 1;
        for (int d = day; d <= k * 15 + 15; ++d)
            if (c[d] < c[day]) day = d;
        EXPECT_EQ(engine.Block_Low_Day_List[k + 1], day) << k;
        EXPECT_FLOAT_EQ(engine.Block_Low_Value_List[k + 1], static_cast<float>(c[day])) << k;
    }
    // Prices beyond any fixed start value still make their block's extreme.
    enginetest::setCloses(prices, {250000, 300000, 200000, 260000}, 4);
    engine.Calc_Lowest_Low_Highest_High(2, 2);
    EXPECT_EQ(engine.Block_Low_Value_List[1], 250000.0f);
    EXPECT_EQ(engine.Block_Low_Day_List[2], 3);
    EXPECT_EQ(engine.Block_High_Day_List[1], 2);
}

TEST_F(AdaptiveFiltersTest, PriceDistributionCountsTheVisibleClosesIntoRows) {
    // Closes 10..14 on days 1..5 on a pane 4 rows high from 10 to 14: one close per row
    // 0..4; day 5 (= A) and index 0 are not counted.
    enginetest::setCloses(prices, {10, 11, 12, 13, 14, 99}, 5);
    prices.Close_Series.write()[0] = 12;
    engine.Work_Array_1[7] = 5;  // an earlier count above the pane
    engine.countPriceDistribution(4, 10.0f, 4.0f);
    const float counts[] = {1, 1, 1, 1, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(engine.Work_Array_1[i], counts[i]) << i;
    EXPECT_FLOAT_EQ(engine.Price_Distribution_Smooth[1], (1 + 2 + 2 + 0) / 6.0f);
    EXPECT_FLOAT_EQ(engine.Price_Distribution_Smooth[4], 0.0f);

    // A close outside the pane's range has no row; a range of 0 counts nothing.
    prices.Close_Series.write()[2] = 500;
    engine.countPriceDistribution(4, 10.0f, 4.0f);
    EXPECT_EQ(engine.Work_Array_1[1], 0.0f);
    engine.countPriceDistribution(4, 10.0f, 0.0f);
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(engine.Work_Array_1[i], 0.0f) << i;
    // Closes all at Close_Min land in bucket 0.
    enginetest::setCloses(prices, std::vector<double>(10, 10.0), 10);
    engine.countPriceDistribution(4, 10.0f, 4.0f);
    EXPECT_EQ(engine.Work_Array_1[0], 9.0f);
}
