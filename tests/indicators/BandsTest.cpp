// Bands, channels and the linear regression, against values worked out by hand and a
// double-precision reference written from their formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineTestSupport.h"

using enginetest::closesOf;
using enginetest::expectSeriesNear;
using enginetest::refSma;
using enginetest::refSmooth;

namespace {

// Fixture giving each test a fresh price series and an engine bound to it, with the default
// parameters set before any calculation.
struct BandsTest : ::testing::Test {
    PriceSeries prices;
    // prices is declared before engine, so the language constructs it first, before the engine
    // that receives it.
    IndicatorEngine engine{prices};
    BandsTest() { enginetest::setDefaultParameters(engine); }

    // Reference true range of day d: the largest of the day's high-low span and the distances of
    // its high and low from the close of day d+1, the day before, since higher indices are older.
    // Past kMaxDays the previous close counts as 0. Example: high 108, low 101 and previous close
    // 100 give max(7, 8, 1) = 8.
    double trueRange(int d) const {
        const double before = d + 1 <= kMaxDays ? prices.Close_Series[d + 1] : 0.0;
        return std::max({prices.High_Series[d] - prices.Low_Series[d], std::fabs(prices.High_Series[d] - before),
                         std::fabs(prices.Low_Series[d] - before)});
    }
};

}  // namespace

// Constant closes collapse every band onto the close. The expected positions show two results for
// a band of no width: Bollinger, STARC, ATR and Kirshenbaum report the midpoint 50, while Donchian
// and Keltner report 0. The loop checks days 1 to Analysis_Days + 1.
TEST_F(BandsTest, ConstantClosesGiveBandsOfNoWidth) {
    enginetest::setCloses(prices, std::vector<double>(300, 42.5), 100);
    engine.Bollinger_Squeeze_Day = 77;
    engine.Calc_Bollinger(20);
    engine.Calc_Donchian(20);
    engine.Calc_Keltner(10);
    engine.Calc_STARC(13, 2);
    engine.Calc_ATR_Bands(6);
    engine.Calc_Kirshenbaum(20, 2.0f);
    for (int d = 1; d <= 101; ++d) {
        EXPECT_EQ(engine.Bollinger_SD_Series[d], 0.0f);
        EXPECT_EQ(engine.Bollinger_Width_Series[d], 0.0f);
        EXPECT_EQ(engine.Bollinger_Volatility_Series[d], 0.0f);
        EXPECT_EQ(engine.Bollinger_Position_Series[d], 50.0f);
        EXPECT_EQ(engine.Bollinger_PctB_Series[d], 50.0f);
        EXPECT_EQ(engine.Bollinger_PctB_Trigger_Series[d], 50.0f);
        EXPECT_EQ(engine.Donchian_Middle_Series[d], 42.5f);
        EXPECT_EQ(engine.Donchian_Position_Series[d], 0.0f);
        EXPECT_EQ(engine.Donchian_Width_Pct_Series[d], 0.0f);
        EXPECT_EQ(engine.Keltner_Width_Series[d], 0.0f);
        EXPECT_EQ(engine.Keltner_Position_Series[d], 0.0f);
        EXPECT_EQ(engine.STARC_Width_Series[d], 0.0f);
        EXPECT_EQ(engine.STARC_Position_Series[d], 50.0f);
        EXPECT_EQ(engine.ATR_Width_Series[d], 0.0f);
        EXPECT_EQ(engine.ATR_Position_Series[d], 50.0f);
        EXPECT_EQ(engine.Kirshenbaum_Width_Series[d], 0.0f);
        EXPECT_EQ(engine.Kirshenbaum_Position_Series[d], 50.0f);
    }
    // No day qualifies, so no squeeze day: it does not keep the previous call's day.
    EXPECT_EQ(engine.Bollinger_Squeeze_Day, 0);
}

// A 5 % envelope multiplies the close by 1.05 for the upper line but divides by 1.05 for the lower
// one, so close 100 gives 105 and about 95.24, not 95.
TEST_F(BandsTest, EnvelopesLieAroundTheCloseAndDivideBelow) {
    enginetest::setCloses(prices, {100, 200}, 2);
    engine.Calc_Envelopes(5);
    EXPECT_FLOAT_EQ(engine.Envelope_Upper_Series[1], 105.0f);
    EXPECT_FLOAT_EQ(engine.Envelope_Lower_Series[1], static_cast<float>(100.0 / 1.05));
    EXPECT_FLOAT_EQ(engine.Envelope_Upper_Series[2], 210.0f);
}

// Day 1 closes at 104 and day 2 at 100. Day 1's high of 108 lies 8 above day 2's close, more than
// its own span of 7, so the true range is 8. With a one-day period the bands are 104 ± 8 and the
// close sits at their midpoint, position 50.
TEST_F(BandsTest, AGapCountsInTheTrueRangeThroughTheCloseBefore) {
    enginetest::setCloses(prices, {104, 100, 100, 100}, 1);
    prices.High_Series.write()[1] = 108;
    prices.Low_Series.write()[1] = 101;
    engine.Calc_ATR_Bands(1);
    EXPECT_FLOAT_EQ(engine.True_Range_Series[1], 8.0f);
    EXPECT_FLOAT_EQ(engine.ATR_Upper_Series[1], 112.0f);
    EXPECT_FLOAT_EQ(engine.ATR_Lower_Series[1], 96.0f);
    EXPECT_FLOAT_EQ(engine.ATR_Position_Series[1], 50.0f);
}

// Bollinger with factor 2.5 and period 20, against a reference using the population deviation
// (divided by n, not n − 1). The main series are checked over days 1 to Analysis_Days + n = 320.
TEST_F(BandsTest, BollingerFollowsItsFormula) {
    enginetest::fillRandomWalk(prices, 600, 17);
    prices.Analysis_Days = 300;
    engine.Bollinger_SD_Factor_User = 2.5f;
    const int n = 20;
    engine.Calc_Bollinger(n);
    const auto c = closesOf(prices);
    auto sd = [&](int d) {
        const double m = refSma(c, d, n);
        double s = 0;
        for (int j = 0; j < n; ++j) s += (c[d + j] - m) * (c[d + j] - m);
        return std::sqrt(s / n);
    };
    // Position is 100 times the close's distance above the lower band, divided by the band width 2
    // × 2.5 × sd. A close on the lower band gives 0 and one on the upper band gives 100.
    auto position = [&](int d) {
        const double m = refSma(c, d, n), w = 2 * 2.5 * sd(d);
        return 100.0 * (c[d] - (m - 2.5 * sd(d))) / w;
    };
    // Positions are filled to day 330 so that the 20-day %B average up to day 305 reads only
    // computed values. The 700-long vectors keep every window in range.
    std::vector<double> positions(700, 0.0), pctB(700, 0.0);
    for (int d = 1; d <= 330; ++d) positions[d] = position(d);
    for (int d = 1; d <= 305; ++d) pctB[d] = refSma(positions, d, n);
    // %B and its trigger are checked only to Analysis_Days + 1.
    const int last = 301;
    expectSeriesNear(engine.GD_SMA_Series, [&](int d) { return refSma(c, d, n); }, 1, 320, 1e-6, "middle");
    expectSeriesNear(engine.Bollinger_SD_Series, sd, 1, 320, 1e-5, "SD");
    expectSeriesNear(engine.Bollinger_Upper_Series, [&](int d) { return refSma(c, d, n) + 2.5 * sd(d); }, 1, 320,
                     1e-6, "upper");
    // Volatility is the band width, 5 × sd, as a percentage of the middle line.
    expectSeriesNear(engine.Bollinger_Volatility_Series,
                     [&](int d) { return 100.0 * 5.0 * sd(d) / refSma(c, d, n); }, 1, 320, 1e-5, "volatility");
    expectSeriesNear(engine.Bollinger_Position_Series, position, 1, 320, 1e-4, "position");
    expectSeriesNear(engine.Bollinger_PctB_Series, [&](int d) { return pctB[d]; }, 1, last, 1e-4, "%B");
    expectSeriesNear(engine.Bollinger_PctB_Trigger_Series, [&](int d) { return refSmooth(pctB, d); }, 1, last,
                     1e-4, "trigger");
}

TEST_F(BandsTest, TheSqueezeDayIsTheNarrowestBandBelowDay180) {
    enginetest::fillRandomWalk(prices, 800, 23);
    // A very quiet stretch around day 200: the narrowest band of all, but too old.
    for (int d = 185; d <= 240; ++d) prices.Close_Series.write()[d] = 100.0 + 0.001 * (d % 2);
    // With 400 analysis days the quiet stretch lies inside the computed days, so only the day-180
    // cutoff keeps it out.
    prices.Analysis_Days = 400;
    engine.Calc_Bollinger(20);
    int expected = 0;
    float narrowest = 100.0f;
    // Reference search for the squeeze day: among days below 180 whose band has a nonzero width,
    // the day of lowest volatility. Because the comparison is strict, a tie keeps the first,
    // newest day.
    for (int d = 1; d < 180; ++d)
        if (engine.Bollinger_Width_Series[d] != 0.0f && engine.Bollinger_Volatility_Series[d] < narrowest) {
            narrowest = engine.Bollinger_Volatility_Series[d];
            expected = d;
        }
    EXPECT_GT(expected, 0);
    EXPECT_EQ(engine.Bollinger_Squeeze_Day, expected);
    // Days 200 to 209 are narrower still, yet they are not chosen, which shows that the cutoff
    // decides the result.
    EXPECT_LT(*std::min_element(engine.Bollinger_Volatility_Series.begin() + 200,
                                engine.Bollinger_Volatility_Series.begin() + 210),
              narrowest);
}

// The Donchian channel here uses closes only, not highs and lows, over the window d to d+n-1.
// Positions get a looser tolerance because they divide by the channel width.
TEST_F(BandsTest, ChannelsAndTrueRangeBandsFollowTheirFormulas) {
    enginetest::fillRandomWalk(prices, 600, 29);
    prices.Analysis_Days = 250;
    const auto c = closesOf(prices), h = enginetest::highsOf(prices), l = enginetest::lowsOf(prices);
    const int n = 13;

    engine.Calc_Donchian(n);
    auto highest = [&](int d) { return *std::max_element(c.begin() + d, c.begin() + d + n); };
    auto lowest = [&](int d) { return *std::min_element(c.begin() + d, c.begin() + d + n); };
    expectSeriesNear(engine.Donchian_Upper_Series, highest, 1, 262, 1e-7, "Donchian upper");
    expectSeriesNear(engine.Donchian_Middle_Series, [&](int d) { return (highest(d) + lowest(d)) / 2; }, 1, 262,
                     1e-7, "Donchian middle");
    expectSeriesNear(engine.Donchian_Position_Series,
                     [&](int d) { return 100 * (c[d] - lowest(d)) / (highest(d) - lowest(d)); }, 1, 262, 1e-3,
                     "Donchian position");

    // Keltner middle is the n-day average of the typical price (close + high + low) / 3. Its
    // half-width is the n-day average of 3 × (high − low). Position is the close's distance from
    // the lower line over the full width.
    engine.Keltner_Band_Factor_User = 3;
    engine.Calc_Keltner(n);
    std::vector<double> typical(c.size()), range(c.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
        typical[i] = (c[i] + h[i] + l[i]) / 3;
        range[i] = 3 * (h[i] - l[i]);
    }
    expectSeriesNear(engine.Keltner_Upper_Series, [&](int d) { return refSma(typical, d, n) + refSma(range, d, n); },
                     1, 262, 1e-6, "Keltner upper");
    expectSeriesNear(engine.Keltner_Position_Series,
                     [&](int d) {
                         return 100 * (c[d] - refSma(typical, d, n) + refSma(range, d, n)) / (2 * refSma(range, d, n));
                     },
                     1, 262, 1e-3, "Keltner position");

    std::vector<double> tr(c.size(), 0.0);
    // tr[0] stays 0. Days 1 to 600 are filled so that every window refSma reads up to day 263
    // holds computed values.
    for (int d = 1; d <= 600; ++d) tr[d] = trueRange(d);
    // STARC with factor 2 is the n-day close average ± 2 × the n-day average true range. The ATR
    // bands below use a factor of 1. Both are checked to day 263, Analysis_Days + n.
    engine.Calc_STARC(n, 2);
    expectSeriesNear(engine.True_Range_Series, [&](int d) { return tr[d]; }, 1, 263, 1e-5, "true range");
    expectSeriesNear(engine.STARC_Middle_Series, [&](int d) { return refSma(c, d, n); }, 1, 263, 1e-6, "STARC middle");
    expectSeriesNear(engine.STARC_Lower_Series, [&](int d) { return refSma(c, d, n) - 2 * refSma(tr, d, n); }, 1,
                     263, 1e-6, "STARC lower");
    engine.Calc_ATR_Bands(n);
    expectSeriesNear(engine.ATR_Upper_Series, [&](int d) { return refSma(c, d, n) + refSma(tr, d, n); }, 1, 263,
                     1e-6, "ATR upper");
    expectSeriesNear(engine.ATR_Position_Series,
                     [&](int d) { return 100 * (c[d] - refSma(c, d, n) + refSma(tr, d, n)) / (2 * refSma(tr, d, n)); },
                     1, 263, 1e-3, "ATR position");
}

TEST_F(BandsTest, KirshenbaumSpreadsAroundTheExponentialAverage) {
    enginetest::fillRandomWalk(prices, 600, 31);
    const int A = 200, n = 20;
    prices.Analysis_Days = A;
    const auto c = closesOf(prices);
    engine.Calc_Kirshenbaum(n, 1.5f);
    std::vector<double> e(c.size(), 0.0);
    // The reference average is seeded with the close of day A+1 and run toward day 0 with weight
    // 2/(n+1), which is 2/21 for n = 20. Each day moves that fraction of the way from the previous
    // day's average to its own close.
    e[A + 1] = c[A + 1];
    for (int k = A; k >= 0; --k) e[k] = e[k + 1] + 2.0 / (n + 1) * (c[k] - e[k + 1]);
    // Days after the seed, up to A + n, have no average, and the engine's middle line there is the
    // close itself.
    for (int d = A + 2; d <= A + n; ++d) e[d] = c[d];  // beyond the seed: the close
    // Half band: 1.5 times the root mean square deviation of the window's closes from that day's
    // average, divided by √n.
    auto half = [&](int d) {
        double s = 0;
        for (int j = 0; j < n; ++j) s += (c[d + j] - e[d]) * (c[d + j] - e[d]);
        return 1.5 * std::sqrt(s / n) / std::sqrt(static_cast<double>(n));
    };
    expectSeriesNear(engine.Kirshenbaum_Middle_Series, [&](int d) { return e[d]; }, 1, A + n, 1e-5, "middle");
    expectSeriesNear(engine.Kirshenbaum_Band_Series, half, 1, A + n, 1e-4, "band");
    // The position tolerance is wider because the position divides by the narrow half band.
    expectSeriesNear(engine.Kirshenbaum_Position_Series,
                     [&](int d) { return 100 * (c[d] - e[d] + half(d)) / (2 * half(d)); }, 1, A + n, 5e-3, "position");
    // It runs the linear regression of its period as well.
    PriceSeries copy = prices;
    // A second engine over a copy of the prices computes the regression alone. Its slopes show
    // what Calc_Kirshenbaum must leave in LinReg_Slope_Series, and the two must match exactly.
    IndicatorEngine other(copy);
    other.Calc_Linear_Regression(n);
    for (int d = 0; d < A + n; ++d) ASSERT_EQ(engine.LinReg_Slope_Series[d], other.LinReg_Slope_Series[d]);
}

TEST_F(BandsTest, PositionsAreZeroAtTheLowerAndHundredAtTheUpperLine) {
    // Closes falling towards the newest day: the close of day 1 is the lowest of every
    // window; rising: the highest.
    std::vector<double> falling, rising;
    // Day d gets 50 + d in the falling series and 150 − d in the rising one. Day 1 is then 51, the
    // lowest of its window, or 149, the highest, so the positions must be exactly 0 and 100.
    for (int d = 1; d <= 100; ++d) {
        falling.push_back(50.0 + d);
        rising.push_back(150.0 - d);
    }
    enginetest::setCloses(prices, falling, 30);
    engine.Calc_Donchian(10);
    EXPECT_EQ(engine.Donchian_Position_Series[1], 0.0f);
    enginetest::setCloses(prices, rising, 30);
    engine.Calc_Donchian(10);
    EXPECT_EQ(engine.Donchian_Position_Series[1], 100.0f);
}

// The slope is the least-squares slope over window positions, negated and times 100. Here −0.25 ×
// −100 = 25, and a perfect line gives an R of 100 %. Scale_LinReg keeps the largest absolute
// slope.
TEST_F(BandsTest, RegressionOfAStraightRiseIsAHundredPercent) {
    std::vector<double> closes;
    for (int d = 1; d <= 200; ++d) closes.push_back(100.0 - d * 0.25);  // rising by 0.25 a day
    enginetest::setCloses(prices, closes, 100);
    prices.Close_Series.write()[0] = closes.back();
    engine.Calc_Linear_Regression(10);
    for (int d = 1; d <= 109; ++d) {
        ASSERT_NEAR(engine.LinReg_Slope_Series[d], 25.0, 1e-9) << d;
        ASSERT_NEAR(engine.LinReg_R_Pct_Series[d], 100.0, 1e-9) << d;
    }
    EXPECT_FLOAT_EQ(engine.Scale_LinReg, 25.0f);
    // A one-day window has no spread of positions (D = 0), so slope, R and the scale must all be
    // 0.
    engine.Calc_Linear_Regression(1);
    for (int d = 0; d <= 100; ++d) {
        ASSERT_EQ(engine.LinReg_Slope_Series[d], 0.0);
        ASSERT_EQ(engine.LinReg_R_Pct_Series[d], 0.0);
    }
    EXPECT_EQ(engine.Scale_LinReg, 0.0f);

    // Constant closes have no slope and no correlation. Near-zero tolerances, not exact equality,
    // allow for the rounding of 10.1.
    enginetest::setCloses(prices, std::vector<double>(200, 10.1), 100);
    engine.Calc_Linear_Regression(10);
    for (int d = 1; d <= 109; ++d) {
        ASSERT_NEAR(engine.LinReg_Slope_Series[d], 0.0, 1e-12) << d;
        ASSERT_NEAR(engine.LinReg_R_Pct_Series[d], 0.0, 1e-6) << d;
    }
}

// Real daily prices, over 5000 days, are checked against a long-double least-squares reference for
// periods 2, 10 and 50.
TEST_F(BandsTest, RegressionOnRealPricesStaysWithinAHundredPercent) {
    const int days = enginetest::loadPriceFile(prices, "DATA/Kurse/AAPL.csv");
    ASSERT_GT(days, 5000);
    prices.Analysis_Days = days - 60;
    const auto c = closesOf(prices);
    for (int n : {2, 10, 50}) {
        engine.Calc_Linear_Regression(n);
        double largest = 0;
        for (int d = 1; d < prices.Analysis_Days + n; ++d) {
            // The least-squares line over positions 0..n-1, summed in long double.
            long double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
            for (int j = 0; j < n; ++j) {
                sx += j;
                sy += c[d + j];
                sxx += static_cast<long double>(j) * j;
                sxy += j * static_cast<long double>(c[d + j]);
                syy += static_cast<long double>(c[d + j]) * c[d + j];
            }
            // D is n Σj² − (Σj)², N is n Σjy − Σj Σy, and Q is D times the spread of the closes.
            // For n = 2, D = 1 and N = c[d+1] − c[d], so the slope is 100 × (c[d] − c[d+1]), and R
            // is 100 whenever the two closes differ.
            const long double D = n * sxx - sx * sx, N = n * sxy - sx * sy, Q = D * (n * syy - sy * sy);
            const double slope = static_cast<double>(-100 * N / D);
            // A flat window (Q = 0) gets an R of 0 instead of a division by zero.
            const double r = Q > 0 ? static_cast<double>(100 * std::fabs(static_cast<double>(N / std::sqrt(Q)))) : 0.0;
            // The slope tolerance grows with the slope's size. R must match and must never exceed
            // 100 through rounding.
            ASSERT_NEAR(engine.LinReg_Slope_Series[d], slope, 1e-7 * (1 + std::fabs(slope))) << n << " " << d;
            ASSERT_NEAR(engine.LinReg_R_Pct_Series[d], r, 1e-6) << n << " " << d;
            ASSERT_LE(engine.LinReg_R_Pct_Series[d], 100.0) << n << " " << d;
            largest = std::max(largest, std::fabs(slope));
        }
        // Scale_LinReg must equal the largest absolute slope over the checked days, within a
        // relative 1e-4.
        EXPECT_NEAR(engine.Scale_LinReg, largest, 1e-4 * largest);
    }
}
