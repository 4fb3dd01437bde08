// Candle, range and volume indicators against hand values and a double-precision reference
// written from their formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "IndicatorFixture.h"

using enginetest::refSma;
using enginetest::expectNear;
using enginetest::refSmooth;

namespace {

using CandleVolumeTest = enginetest::IndicatorFixture;

}  // namespace

TEST_F(CandleVolumeTest, HandValuesOfTheCandleIndicators) {
    prices.Analysis_Days = 10;
    // Opens at its low, closes at its high: BOP 100, CMF 100, IBSI 100.
    candle(1, 60, 10, 12, 10, 12);
    engine.Calc_BOP(3);
    EXPECT_FLOAT_EQ(engine.BOP_Series[1], 100.0f);
    engine.Calc_CMF(3);
    EXPECT_FLOAT_EQ(engine.CMF_Series[1], 100.0f);
    engine.Calc_IBSI(3);
    EXPECT_FLOAT_EQ(engine.IBSI_Series[1], 100.0f);
    // Closes at the low: CMF −100, IBSI 0.
    candle(1, 60, 12, 12, 10, 10);
    engine.Calc_CMF(3);
    EXPECT_FLOAT_EQ(engine.CMF_Series[1], -100.0f);
    engine.Calc_IBSI(3);
    EXPECT_FLOAT_EQ(engine.IBSI_Series[1], 0.0f);
    // A doji in the middle of its range: PAIN 0. A day without range: IBSI 50, BOP 0.
    candle(1, 60, 11, 12, 10, 11);
    engine.Calc_PAIN(3);
    EXPECT_FLOAT_EQ(engine.PAIN_Series[1], 0.0f);
    candle(1, 60, 11, 11, 11, 11);
    engine.Calc_IBSI(3);
    engine.Calc_BOP(3);
    engine.Calc_CMF(3);
    EXPECT_FLOAT_EQ(engine.IBSI_Series[1], 50.0f);
    EXPECT_EQ(engine.BOP_Series[1], 0.0f);
    EXPECT_EQ(engine.CMF_Series[1], 0.0f);
}

TEST_F(CandleVolumeTest, ChaikinVolatilityOfAConstantOrMissingRange) {
    prices.Analysis_Days = 20;
    candle(1, 100, 10, 12, 9, 11);
    engine.Calc_Chaikin_Volatility(10);
    for (int d = 1; d <= 21; ++d) ASSERT_EQ(engine.Chaikin_Volatility_Series[d], 0.0f) << d;
    // No average range n days earlier: 0, where the program would keep the day's range
    // (3 on days 3..5).
    candle(1, 100, 10, 10, 10, 10);
    candle(1, 5, 10, 12, 9, 11);
    engine.Calc_Chaikin_Volatility(3);
    for (int d = 3; d <= 23; ++d) ASSERT_EQ(engine.Raw_Indicator_Series[d], 0.0f) << d;
}

TEST_F(CandleVolumeTest, BalanceOfPowerAveragesTwice) {
    randomShare(600, 300, 2);
    for (int n : {1, 14}) {
        std::vector<double> raw(c.size(), 0.0);
        for (int d = 1; d <= 400; ++d) raw[d] = h[d] == l[d] ? 0 : 100 * (c[d] - o[d]) / (h[d] - l[d]);
        // Days 1..A+1 of the raw series hold the first average; later days their raw value.
        std::vector<double> once = raw;
        for (int d = 1; d <= 301; ++d) once[d] = refSma(raw, d, n);
        std::vector<double> bop(c.size()), smooth(c.size());
        for (int d = 1; d <= 304; ++d) bop[d] = refSma(once, d, n);
        for (int d = 1; d <= 301; ++d) smooth[d] = refSmooth(bop, d);
        engine.Calc_BOP(n);
        expectNear(engine.BOP_Series, bop, 1, 301, 1e-3, "BOP");
        expectNear(engine.BOP_Smooth_Series, smooth, 1, 301, 1e-3, "BOP smooth");
    }
}

TEST_F(CandleVolumeTest, PlaceAndFlowIndicatorsMatchTheReference) {
    randomShare(800, 300, 4);
    for (int n : {1, 14}) {
        auto place = [&](int x) { return (l[x] - c[x]) / (h[x] - l[x]); };
        std::vector<double> ibsiRaw(c.size()), ibsi(c.size()), ibsiSmooth(c.size());
        for (int d = 1; d <= 400; ++d)
            ibsiRaw[d] = h[d] != l[d] && h[d + n] != l[d + n] ? 100 * std::fabs(place(d) + place(d + n)) / 2 : 50;
        for (int d = 1; d <= 307; ++d) ibsi[d] = refSma(ibsiRaw, d, n);
        for (int d = 1; d <= 304; ++d) ibsiSmooth[d] = refSmooth(ibsi, d);
        engine.Calc_IBSI(n);
        expectNear(engine.IBSI_Series, ibsi, 1, 304, 1e-4, "IBSI");
        expectNear(engine.IBSI_Smooth_Series, ibsiSmooth, 1, 304, 1e-4, "IBSI smooth");

        std::vector<double> painRaw(c.size()), pain(c.size());
        double largest = 0;
        for (int d = 1; d <= 450; ++d) painRaw[d] = ((c[d] - o[d]) + (c[d] - h[d]) + (c[d] - l[d])) / 2;
        for (int d = 1; d <= 300 + n + 4; ++d) pain[d] = refSma(painRaw, d, n);
        for (int d = 1; d <= 300 + n + 1; ++d) largest = std::max(largest, std::fabs(pain[d]));
        engine.Calc_PAIN(n);
        expectNear(engine.PAIN_Series, pain, 1, 300 + n + 1, 1e-4, "PAIN");
        EXPECT_NEAR(engine.Scale_Max_PAIN, largest, 1e-4);

        std::vector<double> flow(c.size()), ratio(c.size()), cmf(c.size());
        for (int d = 1; d <= 450; ++d)
            flow[d] = v[d] * (h[d] == l[d] ? 0 : 100 * ((c[d] - l[d]) - (h[d] - c[d])) / (h[d] - l[d]));
        for (int d = 1; d <= 300 + n + 1; ++d) ratio[d] = refSma(flow, d, n) / refSma(v, d, n);
        for (int d = 1; d <= 301; ++d) cmf[d] = refSma(ratio, d, n);
        engine.Calc_CMF(n);
        expectNear(engine.CMF_Series, cmf, 1, 301, 1e-4, "CMF");

        std::vector<double> range(c.size()), averageRange(c.size()), raw(c.size()), chaikin(c.size());
        for (int d = 1; d <= 500; ++d) range[d] = h[d] - l[d];
        for (int d = 1; d <= 450; ++d) averageRange[d] = refSma(range, d, n);
        for (int d = 1; d <= 400; ++d) raw[d] = 100 * (averageRange[d] - averageRange[d + n]) / averageRange[d + n];
        for (int d = 1; d <= 304; ++d) chaikin[d] = refSma(raw, d, n);
        engine.Calc_Chaikin_Volatility(n);
        expectNear(engine.Chaikin_Volatility_Series, chaikin, 1, 304, 1e-3, "Chaikin");
    }
}

TEST_F(CandleVolumeTest, VolumeStatisticsOfTheVisibleDays) {
    // Days 1 and 2 of a chart three days wide: the sum of two days divided by three.
    prices.Volume_Series.write()[1] = 100;
    prices.Volume_Series.write()[2] = 200;
    prices.Volume_Series.write()[3] = 5;  // day w is not counted
    engine.Calc_Volume_Stats(3);
    EXPECT_EQ(engine.Volume_Min, 100.0);
    EXPECT_EQ(engine.Volume_Max, 200.0);
    EXPECT_EQ(engine.Volume_Range, 100.0);
    EXPECT_EQ(engine.Volume_Avg, 100.0);
    EXPECT_DOUBLE_EQ(engine.Volume_Smooth_Series[1], (100 + 400 + 10 + 0) / 6.0);

    // Volumes of 40000 and more: the minimum is still the smallest of them.
    prices.Volume_Series.write()[1] = 2500000;
    prices.Volume_Series.write()[2] = 1800000;
    engine.Calc_Volume_Stats(3);
    EXPECT_EQ(engine.Volume_Min, 1800000.0);
    EXPECT_EQ(engine.Volume_Range, 700000.0);

    // No visible day: an average of 1 and no range.
    engine.Calc_Volume_Stats(0);
    EXPECT_EQ(engine.Volume_Avg, 1.0);
    EXPECT_EQ(engine.Volume_Range, 0.0);
    engine.Calc_Volume_Stats(1);
    EXPECT_EQ(engine.Volume_Avg, 0.0);
    EXPECT_EQ(engine.Volume_Min, 0.0);
}
