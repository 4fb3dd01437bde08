// Trend strength and cycle indicators against hand values and a double-precision reference
// written from their formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "IndicatorFixture.h"

using enginetest::expectNear;
using enginetest::refSma;

namespace {

// Fixture for the trend indicators. candles() lays hand-made highs, lows and closes into the
// fixture's prices for days 1 onward. Element i of each vector is day i + 1, so element 0 is day
// 1, the newest.
struct TrendTest : enginetest::IndicatorFixture {
    // Prices of days 1.. (newest first), open = close.
    void candles(const std::vector<double>& highs, const std::vector<double>& lows, const std::vector<double>& closes,
                 int analysisDays) {
        // Closes go in first and the highs and lows are written after, so the hand values are the
        // ones that stand for the given days. The no-range edge case below calls setCloses alone
        // and expects a zero range.
        enginetest::setCloses(prices, closes, analysisDays);
        for (std::size_t i = 0; i < highs.size(); ++i) {
            prices.High_Series.write()[i + 1] = highs[i];
            prices.Low_Series.write()[i + 1] = lows[i];
        }
    }
};

}  // namespace

// Builds a double-precision reference from the formulas and compares the engine's float series
// with it for periods 1, 5 and 14. Each reference loop stops earlier than the loop it feeds, so
// every value a later step reads has been filled: with n = 14, ADXR reads ADX up to day 428 + 14 =
// 442, inside the 450 days computed.
TEST_F(TrendTest, DirectionalMovementMatchesTheReference) {
    randomShare(1000, 400, 12);
    for (int n : {1, 5, 14}) {
        std::vector<double> plus(c.size()), minus(c.size()), range(c.size());
        for (int d = 1; d <= 600; ++d) {
            // Day d + 1 is the older day, so DM+ is how far the high rose and DM− how far the low
            // fell. Both may be positive on the same day, and here neither cancels the other.
            plus[d] = h[d] > h[d + 1] ? h[d] - h[d + 1] : 0;
            minus[d] = l[d] < l[d + 1] ? l[d + 1] - l[d] : 0;
            // True range is the largest of three spans: the day's own high to low, and its high
            // and its low each measured against the older day's close.
            range[d] = std::max({std::fabs(h[d] - l[d]), std::fabs(h[d] - c[d + 1]), std::fabs(l[d] - c[d + 1])});
        }
        std::vector<double> dmPlus(c.size()), dmMinus(c.size()), dmi(c.size()), adx(c.size()), adxr(c.size());
        for (int d = 1; d <= 500; ++d) {
            const double tr = refSma(range, d, n);
            dmPlus[d] = 100 * refSma(plus, d, n) / tr;
            dmMinus[d] = 100 * refSma(minus, d, n) / tr;
            const double both = dmPlus[d] + dmMinus[d];
            // When both averages are 0, the DMI is set to 50 instead of dividing 0 by 0.
            dmi[d] = both == 0 ? 50 : 100 * std::fabs(dmPlus[d] - dmMinus[d]) / both;
        }
        for (int d = 1; d <= 450; ++d) adx[d] = refSma(dmi, d, n);
        // ADXR averages each day's ADX with the ADX of the day n days older.
        for (int d = 1; d <= 400 + 2 * n; ++d) adxr[d] = (adx[d] + adx[d + n]) / 2;
        engine.Calc_ADX_ADXR(n);
        // Ratios of averages drift further in float than the averages themselves, so DMI, ADX and
        // ADXR get a looser tolerance than DM+ and DM−.
        expectNear(engine.DM_Plus_Series, dmPlus, 1, 400 + 2 * n, 1e-4, "DM+");
        expectNear(engine.DM_Minus_Series, dmMinus, 1, 400 + 2 * n, 1e-4, "DM-");
        expectNear(engine.DMI_Series, dmi, 1, 400 + 2 * n, 1e-3, "DMI");
        expectNear(engine.ADX_Series, adx, 1, 400 + 2 * n, 1e-3, "ADX");
        expectNear(engine.ADXR_Series, adxr, 1, 400 + 2 * n, 1e-3, "ADXR");
    }
}

TEST_F(TrendTest, DirectionalMovementEdgeCases) {
    // Highs rise and lows fall by the same amount every day: DM+ = DM−, DMI 0, ADX 0.
    std::vector<double> highs(80), lows(80), closes(80, 50.0);
    // Day 1 has high 100 and low 0, and day 2 has high 99 and low 1. From each day to the newer
    // one the high rises by 1 and the low falls by 1, so DM+ and DM− are both 1 on every day.
    for (int i = 0; i < 80; ++i) {
        highs[i] = 100.0 - i;
        lows[i] = i;
    }
    candles(highs, lows, closes, 20);
    engine.Calc_ADX_ADXR(5);
    for (int d = 1; d <= 20; ++d) {
        ASSERT_FLOAT_EQ(engine.DM_Plus_Series[d], engine.DM_Minus_Series[d]) << d;
        ASSERT_EQ(engine.DMI_Series[d], 0.0f) << d;
        ASSERT_EQ(engine.ADX_Series[d], 0.0f) << d;
    }
    // No range at all: DM+ and DM− are 0 (not what an earlier call left), the DMI 50.
    engine.DM_Plus_Series[3] = 42.0f;
    enginetest::setCloses(prices, std::vector<double>(80, 7.0), 20);
    engine.Calc_ADX_ADXR(5);
    // Checked up to day 30, which is Analysis_Days 20 plus 2n with n = 5. ADXR, the mean of two
    // DMIs of 50, is 50 as well.
    for (int d = 1; d <= 30; ++d) {
        ASSERT_EQ(engine.DM_Plus_Series[d], 0.0f) << d;
        ASSERT_EQ(engine.DM_Minus_Series[d], 0.0f) << d;
        ASSERT_EQ(engine.DMI_Series[d], 50.0f) << d;
        ASSERT_EQ(engine.ADXR_Series[d], 50.0f) << d;
    }
}

TEST_F(TrendTest, AroonCountsDaysSinceTheExtremeClose) {
    // Window of day 1 with n = 4: highest close on day 1, lowest on the oldest day 4.
    enginetest::setCloses(prices, {20, 15, 12, 10, 11, 30, 30, 30, 30, 30, 30, 30}, 1);
    engine.Calc_Aroon(4);
    // Aroon counts positions from the window's newest day as 100·(1 − position/n). Here the
    // highest close is at position 0, giving 100, and the lowest at position 3, giving 100·(1 −
    // 3/4) = 25. The oscillator is up minus down.
    EXPECT_FLOAT_EQ(engine.Aroon_Up_Series[1], 100.0f);
    EXPECT_FLOAT_EQ(engine.Aroon_Down_Series[1], 25.0f);
    EXPECT_FLOAT_EQ(engine.Aroon_Oscillator_Series[1], 75.0f);
    // Day 2: window 15, 12, 10, 11 - highest on day 2 itself, lowest on day 4 (position 2).
    EXPECT_FLOAT_EQ(engine.Aroon_Up_Series[2], 100.0f);
    EXPECT_FLOAT_EQ(engine.Aroon_Down_Series[2], 50.0f);
    // Equal highs: the newest counts (day 6 in the window of day 5).
    EXPECT_FLOAT_EQ(engine.Aroon_Up_Series[5], 75.0f);

    randomShare(600, 300, 8);
    const int n = 25;
    engine.Calc_Aroon(n);
    for (int d = 1; d <= 300 + 2 * n; ++d) {
        int p = 0, q = 0;
        // The strict comparisons keep the earlier, newer position when closes tie, matching the
        // equal-highs case above.
        for (int j = 1; j < n; ++j) {
            if (c[d + j] > c[d + p]) p = j;
            if (c[d + j] < c[d + q]) q = j;
        }
        ASSERT_NEAR(engine.Aroon_Up_Series[d], 100.0 * (1 - static_cast<double>(p) / n), 1e-4) << d;
        ASSERT_NEAR(engine.Aroon_Down_Series[d], 100.0 * (1 - static_cast<double>(q) / n), 1e-4) << d;
    }
}

TEST_F(TrendTest, TrendContinuationFactorMatchesTheReference) {
    randomShare(600, 300, 14);
    const int A = 300;
    for (int n : {1, 14}) {
        const int last = A + n;
        std::vector<double> up(c.size(), 0.0), down(c.size(), 0.0), cfPlus(c.size(), 0.0), cfMinus(c.size(), 0.0);
        // Up is the rise from the older day and down is the fall. An unchanged day gives 0 to
        // both.
        for (int d = 1; d <= last; ++d) {
            up[d] = c[d] > c[d + 1] ? c[d] - c[d + 1] : 0;
            down[d] = c[d] > c[d + 1] ? 0 : c[d + 1] - c[d];
        }
        // Runs from the oldest day to the newest, because each day's factor adds the older day's.
        // Rises of 1 on days 3, 2 and 1 give CF+ of 1, 2 and 3. A day without a rise sets CF+ back
        // to 0, and a rise does the same to CF−.
        for (int d = last; d >= 1; --d) {
            cfPlus[d] = up[d] != 0 ? up[d] + cfPlus[d + 1] : 0;
            cfMinus[d] = up[d] != 0 ? 0 : down[d] + cfMinus[d + 1];
        }
        std::vector<double> p(c.size(), 0.0), m(c.size(), 0.0), t(c.size(), 0.0);
        for (int d = 1; d <= last; ++d) {
            // Each sum takes n + 1 days, d through d + n, and weights every term by 10.
            for (int j = 0; j <= n; ++j) {
                p[d] += 10 * (up[d + j] - cfMinus[d + j]);
                m[d] += 10 * (down[d + j] - cfPlus[d + j]);
            }
            t[d] = p[d] + m[d];
        }
        std::vector<double> plus(c.size()), minus(c.size()), tcf(c.size());
        for (int d = 1; d <= last; ++d) {
            plus[d] = refSma(p, d, n);
            minus[d] = refSma(m, d, n);
            tcf[d] = refSma(t, d, n);
        }
        engine.Calc_TCF(n);
        expectNear(engine.TCF_CF_Plus_Series, cfPlus, 1, last, 1e-4, "CF+");
        expectNear(engine.TCF_CF_Minus_Series, cfMinus, 1, last, 1e-4, "CF-");
        expectNear(engine.TCF_Plus_Series, plus, 1, last, 1e-3, "TCF+");
        expectNear(engine.TCF_Minus_Series, minus, 1, last, 1e-3, "TCF-");
        expectNear(engine.TCF_Series, tcf, 1, last, 1e-3, "TCF");
    }
}

TEST_F(TrendTest, TrendDetectionOfAConstantMomentum) {
    // Closes rising by 2 every day towards the newest: |m| = 2n, Raw = (n − 1)·|m|.
    std::vector<double> closes(400);
    // Day 1 is 1000 and each older day is 2 lower. With n = 6 every |m| is 12, the older sum s2
    // holds six of them (72), and Raw = 72 − 12 = 60, a constant that the average keeps.
    for (int i = 0; i < 400; ++i) closes[i] = 1000.0 - 2.0 * i;
    enginetest::setCloses(prices, closes, 100);
    const int n = 6;
    engine.Calc_TDI(n);
    for (int d = 1; d <= 101; ++d) ASSERT_FLOAT_EQ(engine.TDI_Series[d], (n - 1) * 2.0f * n) << d;
    // Here the scale maximum equals that constant value.
    EXPECT_FLOAT_EQ(engine.Scale_Max_TDI, (n - 1) * 2.0f * n);

    randomShare(800, 300, 3);
    for (int period : {1, 20}) {
        std::vector<double> raw(c.size());
        auto m = [&](int x) { return std::fabs(c[x] - c[x + period]); };
        for (int d = 1; d <= 300 + period + 1; ++d) {
            double s1 = 0, s2 = 0;
            // The momenta for j below period go into s1 and the next period of them into s2. Raw
            // compares s2 with the newest momentum alone.
            for (int j = 0; j < 2 * period; ++j) (j < period ? s1 : s2) += m(d + j);
            raw[d] = std::fabs(s2 - m(d));
        }
        std::vector<double> tdi(c.size());
        for (int d = 1; d <= 301; ++d) tdi[d] = refSma(raw, d, period);
        engine.Calc_TDI(period);
        expectNear(engine.TDI_Series, tdi, 1, 301, 1e-4, "TDI");
    }
}

TEST_F(TrendTest, TrendIntensityAndItsAverage) {
    randomShare(800, 300, 21);
    for (int w : {1, 30}) {
        const int p = 60;
        std::vector<double> average(c.size());
        // The average over p = 60 closes is needed for w days from each checked day, so it is
        // filled up to day 300 + w.
        for (int d = 1; d <= 300 + w; ++d) average[d] = refSma(c, d, p);
        std::vector<double> tii(c.size());
        for (int d = 1; d <= 301; ++d) {
            double pos = 0, neg = 0;
            // Deviations above the average add to pos, and all others, zero or negative, add to
            // neg. So pos − neg is the total absolute deviation, and TII is the part above the
            // average in percent. With no deviation at all it is 50.
            for (int j = 0; j < w; ++j) (c[d + j] > average[d + j] ? pos : neg) += c[d + j] - average[d + j];
            tii[d] = pos - neg == 0 ? 50 : 100 * pos / (pos - neg);
        }
        engine.Calc_TII(w, p);
        expectNear(engine.GD_SMA_Series, average, 1, 300 + w, 1e-5, "TII average");
        expectNear(engine.TII_Series, tii, 1, 301, 1e-3, "TII");
    }
    // Every close above its average: 100; every close below: 0; constant: 50.
    std::vector<double> rising(300), falling(300);
    for (int i = 0; i < 300; ++i) {
        // In rising every close is above the older ones and so above its average, giving TII 100.
        // falling is the mirror image, giving 0.
        rising[i] = 500.0 - i;
        falling[i] = 200.0 + i;
    }
    enginetest::setCloses(prices, rising, 50);
    engine.Calc_TII(10, 20);
    EXPECT_FLOAT_EQ(engine.TII_Series[1], 100.0f);
    enginetest::setCloses(prices, falling, 50);
    engine.Calc_TII(10, 20);
    EXPECT_FLOAT_EQ(engine.TII_Series[1], 0.0f);
    enginetest::setCloses(prices, std::vector<double>(300, 9.0), 50);
    engine.Calc_TII(10, 20);
    EXPECT_FLOAT_EQ(engine.TII_Series[1], 50.0f);
}

TEST_F(TrendTest, GapoAndCentreOfGravity) {
    // A window range of one price unit or a period of 1: 0.
    enginetest::setCloses(prices, {10, 11, 10.5, 10, 11, 10}, 2);
    engine.Calc_GAPO(3);
    // The expected value is 25·ln(range)/ln(n). Days 1 to 3 here are 10, 11 and 10.5, a range of
    // 1, and ln 1 = 0.
    EXPECT_EQ(engine.GAPO_Series[1], 0.0f);
    engine.Calc_GAPO(1);
    EXPECT_EQ(engine.GAPO_Series[1], 0.0f);
    enginetest::setCloses(prices, {10, 14, 12, 11, 10, 10}, 2);  // range 4 over 3 days
    engine.Calc_GAPO(3);
    // Days 1 to 3 are 10, 14 and 12, a range of 4. That gives 25·ln 4/ln 3 ≈ 31.55, and the
    // expected Scale_GAPO is twice that, about 63.1.
    EXPECT_NEAR(engine.GAPO_Series[1], 25.0 * std::log(4.0) / std::log(3.0), 1e-4);
    EXPECT_NEAR(engine.Scale_GAPO, 2 * 25.0 * std::log(4.0) / std::log(3.0), 1e-4);

    // CG of constant closes with n = 10: −(n+1)/2.
    enginetest::setCloses(prices, std::vector<double>(100, 33.0), 40);
    engine.Calc_CG_Oscillator(10);
    // With every close equal to c, the numerator is c·n(n+1)/2 and the denominator c·n. So CG =
    // −(n + 1)/2, which is −5.5 for n = 10.
    for (int d = 1; d <= 50; ++d) ASSERT_FLOAT_EQ(engine.CG_Series[d], -5.5f) << d;
    EXPECT_FLOAT_EQ(engine.Scale_Mid, -5.5f);

    randomShare(800, 300, 31);
    for (int n : {1, 10, 70}) {
        std::vector<double> cg(c.size());
        // The extremes of the reference over the checked days are the values Scale_Max and
        // Scale_Min are expected to hold.
        double highest = -1e300, lowest = 1e300;
        for (int d = 1; d <= 300 + n; ++d) {
            double num = 0, den = 0;
            for (int j = 0; j < n; ++j) {
                num += (j + 1) * c[d + j];
                den += c[d + j];
            }
            cg[d] = -num / den;
            highest = std::max(highest, cg[d]);
            lowest = std::min(lowest, cg[d]);
        }
        engine.Calc_CG_Oscillator(n);
        expectNear(engine.CG_Series, cg, 1, 300 + n, 1e-5, "CG");
        EXPECT_NEAR(engine.Scale_Max, highest, 1e-4);
        EXPECT_NEAR(engine.Scale_Min, lowest, 1e-4);
    }
    // Without a close in any window the scale keeps its start values.
    prices = PriceSeries{};
    // A blank share has every close 0, so the denominator of each window is 0.
    prices.Analysis_Days = 10;
    engine.Calc_CG_Oscillator(5);
    EXPECT_EQ(engine.Scale_Max, -10000.0f);
    EXPECT_EQ(engine.Scale_Min, 10000.0f);
    EXPECT_EQ(engine.Scale_Mid, 0.0f);
}

TEST_F(TrendTest, FisherTransformRunsFromTheNewestDayIntoThePast) {
    randomShare(800, 300, 41);
    for (int n : {2, 5, 30}) {
        // fisher[0] stays 0 and seeds day 1. x carries over from each day to the next older one,
        // which is why the loop runs from day 1 upward.
        std::vector<double> fisher(c.size(), 0.0);
        double x = 0;
        for (int d = 1; d <= 300 + n; ++d) {
            double highest = -1e300, lowest = 1e300;
            for (int j = 0; j < n; ++j) {
                highest = std::max(highest, c[d + j]);
                lowest = std::min(lowest, c[d + j]);
            }
            const double position = highest == lowest ? 0.5 : (c[d] - lowest) / (highest - lowest);
            // The clamp keeps 1 − x above 0, so the logarithm stays finite.
            x = std::clamp(position - 0.5 + 0.67 * x, -0.99999, 0.99999);
            fisher[d] = 0.25 * std::log((1 + x) / (1 - x)) + 0.5 * fisher[d - 1] + 10;
        }
        engine.Calc_Fisher_Transform(n);
        expectNear(engine.Fisher_Series, fisher, 1, 300 + n, 1e-6, "Fisher");
    }
    // Equal closes: the position 0.5, so x stays 0 and the series tends to 20.
    enginetest::setCloses(prices, std::vector<double>(100, 5.0), 40);
    engine.Calc_Fisher_Transform(5);
    // Day 1 is 0 + 0.5·0 + 10 = 10, and each older day is half the newer one plus 10 (15, 17.5,
    // …). By day 45 the gap to 20 is 10·0.5^44, far below 1e-9.
    EXPECT_DOUBLE_EQ(engine.Fisher_Series[1], 10.0);
    EXPECT_NEAR(engine.Fisher_Series[45], 20.0, 1e-9);
    // The close at the window's highest every day: x is held at 0.99999.
    std::vector<double> rising(100);
    for (int i = 0; i < 100; ++i) rising[i] = 300.0 - i;
    enginetest::setCloses(prices, rising, 40);
    engine.Calc_Fisher_Transform(5);
    // A position of 1 on every day makes x go 0.5, then 0.835, then past the bound, where it
    // stays. From then on f = top + 10 + 0.5·f, which tends to 2·(top + 10).
    const double top = 0.25 * std::log(1.99999 / 0.00001);
    EXPECT_NEAR(engine.Fisher_Series[40], 2 * (top + 10), 1e-6);
}
