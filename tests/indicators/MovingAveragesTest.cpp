// Moving averages of the close and the PL-dot average.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

using enginetest::closesOf;
using enginetest::refSma;

namespace {

struct MovingAveragesTest : ::testing::Test {
    // The price series is declared before the engine, so it is constructed first and already
    // exists when the engine is built from it.
    PriceSeries prices;
    IndicatorEngine engine{prices};
};

}  // namespace

TEST_F(MovingAveragesTest, SimpleAndWeightedAverageOfFiveCloses) {
    // The closes land newest first, so day 1 is 10 and day 3 is 12; with two analysis days, the
    // averages run from day 1 to day 3.
    enginetest::setCloses(prices, {10, 11, 12, 13, 14}, 2);
    // Kind 0 is the simple average: day 1 averages days 1 to 3, (10 + 11 + 12) / 3 = 11.
    engine.Calc_GD(3, 0);
    EXPECT_FLOAT_EQ(engine.GD_SMA_Series[1], 11.0f);
    EXPECT_FLOAT_EQ(engine.GD_SMA_Series[2], 12.0f);
    EXPECT_FLOAT_EQ(engine.GD_SMA_Series[3], 13.0f);
    engine.Calc_GD(3, 1);
    // Kind 1 weights the newest close by n and the oldest by 1: (3·10 + 2·11 + 1·12) / 6 = 64/6.
    EXPECT_FLOAT_EQ(engine.GD_WMA_Series[1], 64.0f / 6.0f);
    EXPECT_FLOAT_EQ(engine.GD_WMA_Series[2], 70.0f / 6.0f);
}

TEST_F(MovingAveragesTest, ExponentialAverageRunsFromTheSeedDayToTheNewest) {
    enginetest::setCloses(prices, {10, 11, 12, 13}, 3);
    engine.GD_EMA_Series[5] = 99.0f;  // beyond the seed: not written
    // Kind 2 seeds day 4 (analysis days + 1) with its close, 13. With alpha = 2/(3+1) = 0.5 it
    // steps toward day 1: 13 + 0.5·(12 − 13) = 12.5, then 11.75, then 10.875.
    engine.Calc_GD(3, 2);
    EXPECT_EQ(engine.GD_EMA_Series[4], 13.0f);
    EXPECT_EQ(engine.GD_EMA_Series[3], 12.5f);
    EXPECT_EQ(engine.GD_EMA_Series[2], 11.75f);
    EXPECT_EQ(engine.GD_EMA_Series[1], 10.875f);
    EXPECT_EQ(engine.GD_EMA_Series[5], 99.0f);
}

TEST_F(MovingAveragesTest, HullKindUsesTheHalfPeriodRoundedDown) {
    enginetest::fillRandomWalk(prices, 300, 3);
    prices.Analysis_Days = 200;
    const auto c = closesOf(prices);
    // Kind 3 with period 5 uses the half-period 5/2 = 2: twice the 2-day simple average minus the
    // 5-day one.
    engine.Calc_GD(5, 3);
    for (int d = 1; d <= 201; ++d)
        ASSERT_NEAR(engine.GD_HMA_Series[d], 2 * refSma(c, d, 2) - refSma(c, d, 5), 1e-4) << d;
    // Period 1: half-period 1, so the average is the close itself.
    engine.Calc_GD(1, 3);
    for (int d = 1; d <= 201; ++d) ASSERT_FLOAT_EQ(engine.GD_HMA_Series[d], static_cast<float>(c[d]));
}

TEST_F(MovingAveragesTest, AllKindsMatchTheirFormulaOnARandomWalk) {
    enginetest::fillRandomWalk(prices, 2000, 11);
    prices.Analysis_Days = 1500;
    const auto c = closesOf(prices);
    // Period 1 makes every window a single close; period 200 reaches 199 days past the last
    // analysis day.
    for (int n : {1, 2, 14, 200}) {
        engine.Calc_GD(n, 0);
        engine.Calc_GD(n, 1);
        for (int d = 1; d <= 1501; ++d) {
            // The tolerance scales with the close, so the check is relative.
            ASSERT_NEAR(engine.GD_SMA_Series[d], refSma(c, d, n), 1e-4 * c[d]) << n << " " << d;
            double num = 0;
            for (int j = 0; j < n; ++j) num += (n - j) * c[d + j];
            ASSERT_NEAR(engine.GD_WMA_Series[d], num / (n * (n + 1) / 2.0), 1e-4 * c[d]) << n << " " << d;
        }
        engine.Calc_GD(n, 2);
        const double alpha = 2.0 / (n + 1);
        // The reference seeds at day 1501, the analysis days + 1, and also checks day 0.
        double e = c[1501];
        for (int k = 1500; k >= 0; --k) {
            e += alpha * (c[k] - e);
            ASSERT_NEAR(engine.GD_EMA_Series[k], e, 1e-4 * e) << n << " " << k;
        }
    }
}

TEST_F(MovingAveragesTest, ConstantClosesGiveTheConstantInEveryKind) {
    enginetest::setCloses(prices, std::vector<double>(400, 37.1), 150);
    // Kinds 0 to 3 each fill their own series, so all four can be checked after one pass.
    for (int kind = 0; kind <= 3; ++kind) engine.Calc_GD(20, kind);
    engine.Calc_PLDOT(15);
    for (int d = 1; d <= 151; ++d) {
        for (const SingleSeries* s : {&engine.GD_SMA_Series, &engine.GD_WMA_Series, &engine.GD_EMA_Series,
                                      &engine.GD_HMA_Series, &engine.PLDOT_Series})
            ASSERT_FLOAT_EQ((*s)[d], 37.1f) << d;
    }
}

TEST_F(MovingAveragesTest, ALongWindowOfAConstantCloseAveragesToThatCloseExactly) {
    // The window sums are added in double precision and rounded once: added in single
    // precision, 200 closes of 37.10 would average 37.10007 (and 50 of them 37.09998).
    enginetest::setCloses(prices, std::vector<double>(600, 37.1), 300);
    for (int n : {50, 200}) {
        engine.Calc_GD(n, 0);
        engine.Calc_GD(n, 1);
        engine.Calc_PLDOT(n);
        for (int d = 1; d <= 301; ++d) {
            ASSERT_EQ(engine.GD_SMA_Series[d], 37.1f) << n << " " << d;
            ASSERT_EQ(engine.GD_WMA_Series[d], 37.1f) << n << " " << d;
            ASSERT_EQ(engine.PLDOT_Series[d], 37.1f) << n << " " << d;
        }
    }
}

TEST_F(MovingAveragesTest, OtherKindsWriteNothingAndKeepTheOtherSeries) {
    enginetest::setCloses(prices, std::vector<double>(100, 5.0), 50);
    engine.GD_WMA_Series[1] = -1.0f;
    engine.Calc_GD(10, 0);
    // Kinds 4 and −1 write to no series: the WMA keeps the planted −1 and the SMA keeps its value
    // from kind 0.
    engine.Calc_GD(10, 4);
    engine.Calc_GD(10, -1);
    EXPECT_EQ(engine.GD_WMA_Series[1], -1.0f);
    EXPECT_EQ(engine.GD_SMA_Series[1], 5.0f);
}

TEST_F(MovingAveragesTest, PlDotAveragesTheTypicalPrice) {
    enginetest::fillRandomWalk(prices, 500, 5);
    prices.Analysis_Days = 300;
    const auto c = closesOf(prices), h = enginetest::highsOf(prices), l = enginetest::lowsOf(prices);
    std::vector<double> typical(c.size());
    // The typical price is (close + high + low) / 3, and the PL-dot must equal its simple average.
    for (std::size_t i = 0; i < c.size(); ++i) typical[i] = (c[i] + h[i] + l[i]) / 3.0;
    engine.Calc_PLDOT(3);
    for (int d = 1; d <= 301; ++d) ASSERT_NEAR(engine.PLDOT_Series[d], refSma(typical, d, 3), 1e-4) << d;
}
