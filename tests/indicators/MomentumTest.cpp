// Momentum and rate-of-change oscillators against hand values and a double-precision
// reference written from their formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "IndicatorFixture.h"

using enginetest::refSma;
using enginetest::expectNear;
using enginetest::refSmooth;

namespace {

// Each test builds references in double precision and compares them with the engine's
// single-precision series.
struct MomentumTest : enginetest::IndicatorFixture {
    // Fills days 0..last with f(d) and leaves later days 0, so a reference that reads past `last`
    // sees zeros.
    std::vector<double> series(int last, const std::function<double(int)>& f) const {
        std::vector<double> x(c.size(), 0.0);
        for (int d = 0; d <= last; ++d) x[d] = f(d);
        return x;
    }
};

}  // namespace

TEST_F(MomentumTest, HandValuesOfTheEdgeCases) {
    // A close of 110 against 100 n days earlier, held long enough that the windows are
    // constant: raw ROC 10, raw momentum 110.
    std::vector<double> closes(60, 100.0);
    // closes[i] is day i+1, so days 1..30 close at 110 and days 31..60 at 100. With n = 3, day 28
    // compares 110 with day 31's 100: ROC (110−100)/100·100 = 10 and momentum 100·110/100 = 110.
    for (int i = 0; i < 30; ++i) closes[i] = 110.0;
    enginetest::setCloses(prices, closes, 40);
    engine.Calc_ROC(3);
    EXPECT_FLOAT_EQ(engine.Raw_Indicator_Series[28], 10.0f);
    engine.Calc_Momentum(3);
    EXPECT_FLOAT_EQ(engine.Raw_Indicator_Series[28], 110.0f);
    // Days 1..4 all close at 110, so the newest momentum ratio is 100.
    EXPECT_FLOAT_EQ(engine.Momentum_Series[1], 100.0f);  // 110/110 on the newest days

    // VELTRAKE: C 110 against 100, V 2000 against 1000, measured against the newer value.
    enginetest::setCloses(prices, {110, 100}, 1);
    prices.Volume_Series.write()[1] = 2000;
    prices.Volume_Series.write()[2] = 1000;
    engine.Calc_VELTRAKE(1);
    // Both rates divide by the newer value: price (110−100)/110·100 ≈ 9.0909 and volume
    // (2000−1000)/2000·100 = 50.
    EXPECT_NEAR(engine.VELTRAKE_Price_ROC_Series[1], 9.0909, 1e-4);
    EXPECT_FLOAT_EQ(engine.VELTRAKE_Volume_ROC_Series[1], 50.0f);
    // The combined line is twice the price rate plus an eighth of the volume rate: 18.18 + 6.25.
    EXPECT_NEAR(engine.VELTRAKE_Series[1], 2 * 9.0909 + 50.0 / 8, 1e-3);

    // TBI of constant closes, CCI of constant prices, RVI of candles closing at the open.
    enginetest::setCloses(prices, std::vector<double>(200, 42.5), 50);
    engine.Calc_TBI(5, 30);
    engine.Calc_CCI(20);
    engine.Calc_RVI(14);
    engine.Calc_PFE(10);
    for (int d = 1; d <= 50; ++d) {
        ASSERT_FLOAT_EQ(engine.TBI_Series[d], 100.0f) << d;
        ASSERT_EQ(engine.CCI_Series[d], 0.0f) << d;
        ASSERT_FLOAT_EQ(engine.RVI_Series[d], 50.0f) << d;
        ASSERT_FLOAT_EQ(engine.PFE_Series[d], -100.0f) << d;  // an unchanged price counts as falling
    }
    // The PFE scale is twice the largest magnitude, 2·100.
    EXPECT_FLOAT_EQ(engine.Scale_PFE, 200.0f);

    // PFE of closes rising by the same step towards the newest day: the path is straight.
    std::vector<double> rising(200);
    // Day 1 closes at 500 and each older day 2.5 lower. The straight distance √(Δ²+n²) equals the
    // sum of the unit steps √(2.5²+1), so every value is +100.
    for (int i = 0; i < 200; ++i) rising[i] = 500.0 - 2.5 * i;
    enginetest::setCloses(prices, rising, 50);
    engine.Calc_PFE(10);
    for (int d = 1; d <= 50; ++d) ASSERT_NEAR(engine.PFE_Series[d], 100.0, 1e-3) << d;
}

TEST_F(MomentumTest, CoppockWeighsTheNewestSumMost) {
    // Sums 6, 3, 0 (newest first) with w = 3: (3·6 + 2·3 + 0)/6 = 4. With r1 = r2 = 1 each
    // sum is twice the day's change in percent: changes of 3 %, 1.5 % and 0 %.
    enginetest::setCloses(prices, {100.0 * 1.015 * 1.03, 100.0 * 1.015, 100.0, 100.0, 100.0}, 1);
    // r1 = r2 = 1 makes each sum twice one day's change, and w = 3 weighs them 3, 2, 1.
    engine.Calc_Coppock(1, 1, 3);
    EXPECT_NEAR(engine.Coppock_Series[1], 4.0, 1e-4);
}

TEST_F(MomentumTest, AZeroOlderCloseGivesZeroWhereTheProgramSkipsTheDay) {
    // With n = 2, day 1's older close is day 3's, which is 0.
    enginetest::setCloses(prices, {5, 4, 0, 2, 1}, 2);
    // Preset to 77 so that a 0 afterwards shows the calculation wrote the day and did not leave it
    // untouched.
    engine.Raw_Indicator_Series[1] = 77.0f;
    engine.Work_Series_A[1] = 77.0f;
    engine.Calc_ROC(2);
    EXPECT_EQ(engine.Raw_Indicator_Series[1], 0.0f);  // C[3] = 0
    // Coppock with r1 = r2 = 2 also reaches day 3's zero close, so both work series and the result
    // must come out 0.
    engine.Calc_Coppock(2, 2, 1);
    EXPECT_EQ(engine.Work_Series_A[1], 0.0f);
    EXPECT_EQ(engine.Work_Series_B[1], 0.0f);
    EXPECT_EQ(engine.Coppock_Series[1], 0.0f);
    engine.Calc_Momentum(2);
    EXPECT_EQ(engine.Raw_Indicator_Series[1], 100.0f);  // momentum's fallback is 100
}

TEST_F(MomentumTest, RateOfChangeFamilyMatchesTheReference) {
    // 1200 days with 700 analysed, so each reference window up to day 800 + 60 stays inside the
    // loaded prices.
    randomShare(1200, 700, 17);
    for (int n : {1, 2, 14, 60}) {
        const auto roc = series(800, [&](int d) { return 100.0 * (c[d] - c[d + n]) / c[d + n]; });
        // Day 0 stays 0; days from 1 on average the raw ROC over n days.
        const auto rocAverage = series(800, [&](int d) { return d >= 1 ? refSma(roc, d, n) : 0.0; });
        engine.Calc_ROC(n);
        // Checked through day 701, one day past the analysed range.
        expectNear(engine.ROC_Series, rocAverage, 1, 701, 1e-4, "ROC");
        expectNear(engine.ROC_Smooth_Series,
                   series(701, [&](int d) { return refSmooth(rocAverage, d); }), 1, 701, 1e-4, "ROC smooth");

        const auto momentum = series(900, [&](int d) { return 100.0 * c[d] / c[d + n]; });
        const auto momentumAverage = series(800, [&](int d) { return refSma(momentum, d, n); });
        engine.Calc_Momentum(n);
        // Momentum is compared from day 0 to 700+n+1, a wider range than ROC.
        expectNear(engine.Momentum_Series, momentumAverage, 0, 700 + n + 1, 1e-5, "momentum");
        expectNear(engine.Momentum_Smooth_Series, series(790, [&](int d) { return refSmooth(momentumAverage, d); }),
                   0, 700 + n + 1, 1e-5, "momentum smooth");

        // Day 0 has no volume in the fixture: its rate is 0.
        const auto raw = series(900, [&](int d) {
            // The volume rate divides by the newer volume, and a zero volume gives 0 instead of a
            // division.
            const double volumeRate = v[d] == 0 ? 0.0 : 100.0 * (v[d] - v[d + n]) / v[d];
            // The price rate is also taken against the newer close and doubled before the volume
            // term is added.
            return 2.0 * 100.0 * (c[d] - c[d + n]) / c[d] + volumeRate / 8.0;
        });
        const auto veltrake = series(800, [&](int d) { return refSma(raw, d, n); });
        engine.Calc_VELTRAKE(n);
        expectNear(engine.VELTRAKE_Series, veltrake, 1, 701, 1e-4, "VELTRAKE");
        std::vector<double> signal(c.size());
        // The signal seeds on days 700 and 699 with the averaged values themselves, then runs an
        // EMA with α = 2/(n+1) down to day 0.
        signal[700] = veltrake[700];
        signal[699] = veltrake[699];
        for (int k = 698; k >= 0; --k) signal[k] = signal[k + 1] + 2.0 / (n + 1) * (veltrake[k] - signal[k + 1]);
        expectNear(engine.VELTRAKE_Signal_Series, signal, 0, 700, 1e-4, "VELTRAKE signal");

        // w is half of n, at least 1: n = 1 gives 1, 14 gives 7, 60 gives 30.
        const int r1 = n, r2 = n + 3, w = std::max(n / 2, 1);
        const auto sum = series(900, [&](int d) {
            return 100.0 * (c[d] - c[d + r1]) / c[d + r1] + 100.0 * (c[d] - c[d + r2]) / c[d + r2];
        });
        engine.Calc_Coppock(r1, r2, w);
        expectNear(engine.Coppock_Series, series(701, [&](int d) {
                       double s = 0;
                       for (int j = 0; j < w; ++j) s += (w - j) * sum[d + j];
                       // Weights run w..1 with the newest highest; the divisor is their sum, e.g.
                       // 7·8/2 = 28 for w = 7.
                       return s / (w * (w + 1) / 2.0);
                   }),
                   1, 701, 1e-4, "Coppock");

        engine.Calc_TBI(n, 3 * n);
        // TBI is the short average in percent of the average three times as long.
        expectNear(engine.TBI_Series, series(701, [&](int d) { return 100.0 * refSma(c, d, n) / refSma(c, d, 3 * n); }),
                   1, 701, 1e-5, "TBI");
    }
}

TEST_F(MomentumTest, EfficiencyChannelAndVigorMatchTheReference) {
    randomShare(1200, 700, 23);
    for (int n : {1, 3, 10, 40}) {
        // PFE: straight distance against the day-by-day path, signed by the direction.
        std::vector<double> raw(c.size());
        double largest = 0;
        for (int d = 0; d <= 700 + n; ++d) {
            double path = 0;
            // Each day counts as one unit of time, so a step is √(Δ²+1).
            for (int j = 1; j <= n; ++j) path += std::sqrt((c[d + j] - c[d + j - 1]) * (c[d + j] - c[d + j - 1]) + 1);
            const double value = 100.0 * std::sqrt((c[d] - c[d + n]) * (c[d] - c[d + n]) + n * n) / path;
            // A tie (c[d] == c[d+n]) takes the negative sign, as with the constant closes above.
            raw[d] = c[d] > c[d + n] ? value : -value;
            // The scale comes only from days 1..700, the days shown.
            if (d >= 1 && d <= 700) largest = std::max(largest, std::fabs(raw[d]));  // the days shown
        }
        std::vector<double> pfe(c.size());
        pfe[701] = raw[701];
        // Smoothing seeds on day 701 and moves a third of the remaining distance each day.
        for (int k = 700; k >= 0; --k) pfe[k] = pfe[k + 1] + (raw[k] - pfe[k + 1]) / 3.0;
        engine.Calc_PFE(n);
        expectNear(engine.PFE_Series, pfe, 0, 701, 1e-4, "PFE");
        EXPECT_NEAR(engine.Scale_PFE, 2 * largest, 1e-3);

        // CCI: typical price against its window average and mean deviation.
        const auto typical = series(900, [&](int d) { return (h[d] + l[d] + c[d]) / 3.0; });
        std::vector<double> cci(c.size());
        // Computed through day 704 so the smoothed reference can read a few days beyond day 701.
        for (int d = 1; d <= 704; ++d) {
            const double m = refSma(typical, d, n);
            double md = 0;
            for (int j = 0; j < n; ++j) md += std::fabs(typical[d + j] - m);
            md /= n;
            // A zero mean deviation gives 0, which matches the constant-price case.
            cci[d] = md == 0 ? 0 : (typical[d] - m) / (0.015 * md);
        }
        engine.Calc_CCI(n);
        expectNear(engine.CCI_Series, cci, 1, 700, 2e-3, "CCI");
        expectNear(engine.CCI_Smooth_Series, series(701, [&](int d) { return d ? refSmooth(cci, d) : 0; }), 1, 701,
                   2e-3, "CCI smooth");

        // RVI: the 1-2-2-1 weighted body against the weighted range.
        const auto rvRaw = series(1000, [&](int d) {
            auto weighted = [&](const std::vector<double>& a, const std::vector<double>& b) {
                auto x = [&](int i) { return a[i] - b[i]; };
                // Weights 1, 2, 2, 1 over four days sum to 6.
                return (x(d) + 2 * x(d + 1) + 2 * x(d + 2) + x(d + 3)) / 6;
            };
            const double den = weighted(h, l);
            // A zero weighted range gives the midpoint 50.
            return den == 0 ? 50.0 : 50.0 * (1 + weighted(c, o) / den);
        });
        const auto rvi = series(900, [&](int d) { return refSma(rvRaw, d, n); });
        engine.Calc_RVI(n);
        expectNear(engine.RVI_Series, rvi, 1, 704, 1e-4, "RVI");
        // The signal is a second n-day average of the RVI reference.
        expectNear(engine.RVI_Signal_Series, series(701, [&](int d) { return refSma(rvi, d, n); }), 1, 701, 1e-4,
                   "RVI signal");
    }
}
