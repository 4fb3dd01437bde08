// Moving-average difference oscillators against hand values and a double-precision
// reference written from their formulas; the Schaff trend cycle's bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "IndicatorFixture.h"

using enginetest::refSma;
using enginetest::expectNear;
using enginetest::refSmooth;

namespace {

using MovingAverageDifferencesTest = enginetest::IndicatorFixture;

// E[seed] = x[seed]; E[k] = E[k+1] + α(x[k] − E[k+1]) down to day `last`.
std::vector<double> refEma(const std::vector<double>& x, int seed, int last, double alpha) {
    std::vector<double> e(x.size(), 0.0);
    e[seed] = x[seed];
    for (int k = seed - 1; k >= last; --k) e[k] = e[k + 1] + alpha * (x[k] - e[k + 1]);
    return e;
}

}  // namespace

TEST_F(MovingAverageDifferencesTest, ConstantClosesGiveTheirNeutralValues) {
    std::vector<double> closes(400, 80.0);
    enginetest::setCloses(prices, closes, 150);
    prices.Close_Series.write()[0] = prices.Open_Series.write()[0] = 80.0;  // index 0 repeats the oldest day
    for (int d = 0; d <= 300; ++d) {
        prices.High_Series.write()[d] = 81.0;
        prices.Low_Series.write()[d] = 79.0;
    }
    engine.Calc_MACD(12, 26, 9);
    engine.Calc_PPO(9, 26);
    engine.Calc_TRIX(5, 5, 5, 5);
    engine.Calc_TSI(5, 15);
    engine.Calc_Awesome_Oscillator(5, 34);
    engine.Calc_RAVI(7, 65);
    engine.Calc_Mass_Index(9, 25);
    engine.Calc_STC(23, 50, 10);
    engine.Calc_Elder_Ray(13);
    for (int d = 1; d <= 150; ++d) {
        ASSERT_EQ(engine.MACD_Series[d], 0.0f) << d;
        ASSERT_EQ(engine.PPO_Series[d], 0.0f) << d;
        ASSERT_EQ(engine.TRIX_Series[d], 0.0f) << d;
        ASSERT_EQ(engine.TSI_Series[d], 0.0f) << d;  // 0 by the guard
        ASSERT_EQ(engine.AO_Series[d], 0.0f) << d;
        ASSERT_EQ(engine.RAVI_Series[d], 0.0f) << d;
        ASSERT_FLOAT_EQ(engine.Mass_Index_Series[d], 50.0f) << d;
        ASSERT_EQ(engine.STC_Series[d], engine.STC_Series[151]) << d;
        // Highs above the average: bull power 1 is the scale, bear power −1.
        ASSERT_FLOAT_EQ(engine.Elder_Ray_Bull_Series[d], 100.0f) << d;
        ASSERT_FLOAT_EQ(engine.Elder_Ray_Bear_Series[d], -100.0f) << d;
    }
    EXPECT_EQ(engine.Scale_MACD, 0.0f);

    // With high = low = close nothing lies above the average: the scale is 0 and the
    // powers are 0, not a division by zero.
    enginetest::setCloses(prices, closes, 150);
    prices.High_Series.write()[0] = prices.Low_Series.write()[0] = 80.0;
    engine.Calc_Elder_Ray(13);
    EXPECT_EQ(engine.Scale_Max_Elder_Ray, 0.0f);
    for (int d = 0; d <= 164; ++d) ASSERT_EQ(engine.Elder_Ray_Bull_Series[d], 0.0f) << d;
}

TEST_F(MovingAverageDifferencesTest, MacdAndPpoSeedTwiceAndStartTheirLinesAtZero) {
    randomShare(400, 100, 3);
    engine.MACD_Series[100] = 55.0f;
    engine.PPO_Series[100] = 55.0f;
    engine.MACD_Series[101] = 7.0f;
    engine.Calc_MACD(12, 26, 9);
    EXPECT_EQ(engine.MACD_Series[100], 0.0f);  // both averages start equal at day A
    EXPECT_EQ(engine.MACD_Series[99], 0.0f);
    EXPECT_EQ(engine.MACD_Signal_Series[99], 0.0f);
    // The day before has no averages: 0 as well, for the pane's oldest segment runs to it.
    EXPECT_EQ(engine.MACD_Series[101], 0.0f);
    EXPECT_EQ(engine.MACD_Signal_Series[101], 0.0f);

    std::vector<double> fast(c.size()), slow(c.size());
    fast[100] = slow[100] = c[100];
    fast[99] = slow[99] = c[99];
    for (int k = 98; k >= 0; --k) {
        fast[k] = fast[k + 1] + 2.0 / 13 * (c[k] - fast[k + 1]);
        slow[k] = slow[k + 1] + 2.0 / 27 * (c[k] - slow[k + 1]);
    }
    std::vector<double> macd(c.size()), signal(c.size()), ppo(c.size()), ppoSignal(c.size());
    double largest = 0;
    for (int k = 99; k >= 0; --k) {
        macd[k] = fast[k] - slow[k];
        ppo[k] = 100 * macd[k] / slow[k];
        if (k >= 1) largest = std::max(largest, std::fabs(macd[k]));  // day 0 is no day
    }
    for (int k = 98; k >= 0; --k) signal[k] = signal[k + 1] + 0.2 * (macd[k] - signal[k + 1]);
    expectNear(engine.MACD_Series, macd, 0, 100, 1e-4, "MACD");
    expectNear(engine.MACD_Signal_Series, signal, 0, 100, 1e-4, "MACD signal");
    EXPECT_NEAR(engine.Scale_MACD, 2 * largest, 1e-4);

    // PPO with the fast period 12 and its signal with the fast factor 2/13, down to day 1.
    engine.PPO_Signal_Series[0] = 3.0f;
    engine.Calc_PPO(12, 26);
    for (int k = 98; k >= 1; --k) ppoSignal[k] = ppoSignal[k + 1] + 2.0 / 13 * (ppo[k] - ppoSignal[k + 1]);
    expectNear(engine.PPO_Series, ppo, 0, 100, 1e-4, "PPO");
    expectNear(engine.PPO_Signal_Series, ppoSignal, 1, 100, 1e-4, "PPO signal");
    EXPECT_EQ(engine.PPO_Signal_Series[0], 3.0f);
}

TEST_F(MovingAverageDifferencesTest, PpoSignalTakesTheFastFactorAndAZeroSlowAverageGivesZero) {
    // A step in the closes: the signal moves by α = 2/(9+1) = 0.2 of the distance.
    randomShare(300, 50, 4);
    engine.Calc_PPO(9, 40);
    const double previous = engine.PPO_Signal_Series[20];
    EXPECT_NEAR(engine.PPO_Signal_Series[19], previous + 0.2 * (engine.PPO_Series[19] - previous), 1e-5);

    enginetest::setCloses(prices, std::vector<double>(100, 0.0), 50);
    engine.Calc_PPO(9, 26);
    for (int k = 1; k <= 50; ++k) ASSERT_EQ(engine.PPO_Series[k], 0.0f) << k;
}

TEST_F(MovingAverageDifferencesTest, SchaffTrendCycleStaysWithinZeroAndHundred) {
    // A steady trend, a random walk and a price that flips every day: the cycle moves
    // half-way towards ST each day, so it never leaves ST's 0..100.
    for (int shape = 0; shape < 3; ++shape) {
        if (shape == 0) {
            std::vector<double> closes(1000);
            for (int i = 0; i < 1000; ++i) closes[i] = 1000.0 - i;
            enginetest::setCloses(prices, closes, 900);
        } else if (shape == 1) {
            enginetest::fillRandomWalk(prices, 3000, 77);
            prices.Analysis_Days = 2900;
        } else {
            std::vector<double> closes(1000);
            for (int i = 0; i < 1000; ++i) closes[i] = i % 2 ? 10.0 : 1000.0;
            enginetest::setCloses(prices, closes, 900);
        }
        const int A = prices.Analysis_Days;
        for (int cycle : {1, 3, 10}) {
            engine.Calc_STC(23, 50, cycle);
            for (int d = 0; d <= A + 1; ++d) {
                ASSERT_GE(engine.ST_Series[d], 0.0f) << shape << " " << d;
                ASSERT_LE(engine.ST_Series[d], 100.0f) << shape << " " << d;
                ASSERT_GE(engine.STC_Series[d], 0) << shape << " " << d;
                ASSERT_LE(engine.STC_Series[d], 100) << shape << " " << d;
            }
            // The recursion: round(STC[k+1] + ½(ST[k] − STC[k+1])), halves to even.
            ASSERT_EQ(engine.STC_Series[A + 1], std::nearbyint(engine.ST_Series[A + 1]));
            for (int k = A; k >= 0; --k) {
                const double previous = engine.STC_Series[k + 1];
                ASSERT_EQ(engine.STC_Series[k], std::nearbyint(previous + 0.5 * (engine.ST_Series[k] - previous))) << k;
            }
        }
    }
}

TEST_F(MovingAverageDifferencesTest, SchaffStochasticUsesExtremesThatAreNeverReset) {
    randomShare(600, 300, 9);
    const int A = 300, cycle = 10;
    const auto shortAverage = refEma(c, A + 1, 0, 2.0 / 24);
    const auto longAverage = refEma(c, A + 1, 0, 2.0 / 51);
    std::vector<double> macd(c.size(), 0.0), st(c.size(), 0.0);
    for (int k = 0; k <= A + 1; ++k) macd[k] = shortAverage[k] - longAverage[k];
    // Day d's extremes: every value of days 1..d+c-1 (none beyond the seed), and 0.
    double highest = 0, lowest = 1e300;
    for (int d = 1; d <= A + 1; ++d) {
        for (int i = 1; i <= d + cycle - 1; ++i) {
            highest = std::max(highest, macd[i]);
            lowest = std::min(lowest, macd[i]);
        }
        st[d] = highest == lowest ? 50 : 100 * (macd[d] - lowest) / (highest - lowest);
    }
    engine.Calc_STC(23, 50, cycle);
    expectNear(engine.MACD_Series, macd, 0, A + 1, 1e-4, "STC's MACD");
    expectNear(engine.ST_Series, st, 1, A + 1, 1e-3, "ST");
}

TEST_F(MovingAverageDifferencesTest, TripleAverageAndStrengthIndexMatchTheReference) {
    randomShare(800, 500, 5);
    const int A = 500;
    for (int p : {1, 5, 30}) {
        const auto e1 = refEma(c, A + 1, 0, 2.0 / (p + 1));
        const auto e2 = refEma(e1, A + 1, 0, 2.0 / (p + 1));
        const auto e3 = refEma(e2, A + 1, 0, 2.0 / (p + 1));
        std::vector<double> trix(c.size(), 0.0);
        for (int k = A; k >= 0; --k) trix[k] = 10000 * (e3[k] - e3[k + 1]) / e3[k + 1];
        engine.Calc_TRIX(p, p, p, 4);
        expectNear(engine.TRIX_EMA3_Series, e3, 0, A + 1, 1e-5, "TRIX EMA3");
        expectNear(engine.TRIX_Series, trix, 0, A, 2e-3, "TRIX");
        std::vector<double> trigger(c.size());
        for (int d = 1; d <= A + 1; ++d) trigger[d] = refSma(trix, d, 4);  // beyond day A: no change
        expectNear(engine.TRIX_Trigger_Series, trigger, 1, A + 1, 2e-3, "TRIX trigger");

        std::vector<double> m(c.size(), 0.0), absM(c.size(), 0.0);
        for (int d = 1; d <= A + 4; ++d) {
            m[d] = c[d] - c[d + 1];
            absM[d] = std::fabs(m[d]);
        }
        const int s = std::max(p / 3, 1), lg = p;
        const auto momentum = refEma(refEma(m, A + 1, 0, 2.0 / (lg + 1)), A + 1, 0, 2.0 / (s + 1));
        const auto magnitude = refEma(refEma(absM, A + 1, 0, 2.0 / (lg + 1)), A + 1, 0, 2.0 / (s + 1));
        std::vector<double> tsi(c.size());
        for (int d = 1; d <= A + 1; ++d) tsi[d] = magnitude[d] == 0 ? 0 : 100 * momentum[d] / magnitude[d];
        engine.Calc_TSI(s, lg);
        expectNear(engine.TSI_Series, tsi, 1, A + 1, 1e-3, "TSI");
    }
}

TEST_F(MovingAverageDifferencesTest, AwesomeRaviMassAndElderMatchTheReference) {
    randomShare(900, 500, 6);
    const int A = 500;
    std::vector<double> median(c.size());
    for (std::size_t i = 0; i < c.size(); ++i) median[i] = (h[i] + l[i]) / 2;
    for (int n : {1, 4, 13}) {
        const int s = n, lg = 3 * n;
        std::vector<double> ao(c.size());
        double largest = 0;
        for (int d = 1; d <= A + std::max(s, 4); ++d) {
            ao[d] = 10 * (refSma(median, d, s) - refSma(median, d, lg));
            if (d <= A + s) largest = std::max(largest, std::fabs(ao[d]));
        }
        engine.Calc_Awesome_Oscillator(s, lg);
        expectNear(engine.AO_Series, ao, 1, A + s, 1e-3, "AO");
        EXPECT_NEAR(engine.Scale_Max_AO, largest, 1e-3);
        std::vector<double> aoSmooth(c.size());
        for (int d = 1; d <= A + 1; ++d) aoSmooth[d] = refSmooth(ao, d);
        expectNear(engine.AO_Smooth_Series, aoSmooth, 1, A + 1, 1e-3, "AO smooth");

        std::vector<double> ravi(c.size());
        for (int d = 1; d <= A + 4; ++d) {
            const double longAverage = refSma(c, d, lg);
            ravi[d] = 500 * std::fabs(refSma(c, d, s) - longAverage) / longAverage;
        }
        engine.Calc_RAVI(s, lg);
        expectNear(engine.RAVI_Series, ravi, 1, A + 1, 1e-4, "RAVI");
        std::vector<double> raviSmooth(c.size());
        for (int d = 1; d <= A + 1; ++d) raviSmooth[d] = refSmooth(ravi, d);
        expectNear(engine.RAVI_Smooth_Series, raviSmooth, 1, A + 1, 1e-4, "RAVI smooth");

        // Mass index: window average of 100·E1/E2 − 50, zeros past day A+w.
        const int e = n, w = n + 5;
        std::vector<double> range(c.size());
        for (int d = 0; d <= A + w; ++d) range[d] = h[d] - l[d];
        const auto e1 = refEma(range, A + w, 0, 2.0 / (e + 1));
        const auto e2 = refEma(e1, A + w, 0, 2.0 / (e + 1));
        std::vector<double> q(c.size(), 0.0), mass(c.size());
        for (int d = 1; d <= A + w; ++d) q[d] = e2[d] == 0 ? 0 : 100 * e1[d] / e2[d] - 50;
        for (int d = 1; d <= A + w; ++d) mass[d] = refSma(q, d, w);
        engine.Calc_Mass_Index(e, w);
        expectNear(engine.Mass_Index_Series, mass, 1, A + w, 1e-4, "mass index");

        // Elder ray: bull and bear power against the average, in percent of their larger maximum.
        const auto ema = refEma(c, A + n + 1, 0, 2.0 / (n + 1));
        std::vector<double> bull(c.size(), 0.0), bear(c.size(), 0.0);
        double bullMax = 0, bearMax = 0;
        for (int k = A + n; k >= 0; --k) {
            bull[k] = h[k] - ema[k];
            bear[k] = l[k] - ema[k];
            if (k < 1 || k > A) continue;  // the scale comes from the days shown
            bullMax = std::max(bullMax, bull[k]);
            bearMax = std::max(bearMax, bear[k]);
        }
        const double scale = std::max(bullMax, bearMax);
        std::vector<double> bullOut(c.size()), bearOut(c.size());
        for (int d = 1; d <= A + n + 1; ++d) {
            bullOut[d] = 100 * refSma(bull, d, n) / scale;
            bearOut[d] = 100 * refSma(bear, d, n) / scale;
        }
        engine.Calc_Elder_Ray(n);
        EXPECT_NEAR(engine.Scale_Max_Elder_Ray, scale, 1e-4);
        expectNear(engine.Elder_Ray_Bull_Series, bullOut, 1, A + n + 1, 1e-3, "bull");
        expectNear(engine.Elder_Ray_Bear_Series, bearOut, 1, A + n + 1, 1e-3, "bear");
    }
}

TEST_F(MovingAverageDifferencesTest, HandValuesOfRaviAndTheAwesomeOscillator) {
    // RAVI of the averages 105 (one day) and 100 (four days): 500·5/100 = 25.
    const double third = 295.0 / 3.0;
    enginetest::setCloses(prices, {105, third, third, third, 100, 100, 100, 100}, 1);
    engine.Calc_RAVI(1, 4);
    EXPECT_NEAR(engine.RAVI_Series[1], 25.0, 1e-4);

    // Medians 11 and 10: the one-day average lies 0.5 above the two-day one, AO = 5.
    enginetest::setCloses(prices, std::vector<double>(40, 10.0), 1);
    prices.High_Series.write()[1] = 12.0;
    prices.Low_Series.write()[1] = 10.0;
    engine.Calc_Awesome_Oscillator(1, 2);
    EXPECT_NEAR(engine.AO_Series[1], 5.0, 1e-5);
}

TEST_F(MovingAverageDifferencesTest, PaneScalesComeFromTheDaysShownNotFromDayZero) {
    // Index 0 repeats the oldest kept day, here at ten times today's prices (a share that
    // fell far over its history). Day 0 is no day: the averages run on to it, and its
    // value would dwarf every real day's, so the scales come from days 1..A alone.
    enginetest::fillRandomWalk(prices, 400, 31, 1000.0);
    const int A = 100;
    prices.Analysis_Days = A;
    prices.Close_Series.write()[0] = prices.Open_Series.write()[0] = prices.High_Series.write()[0] =
        prices.Low_Series.write()[0] = 10000.0;

    using E = IndicatorEngine;
    // Largest magnitude of a series over days first..last.
    auto largest = [](std::span<const float> x, int first, int last) {
        double m = 0;
        for (int d = first; d <= last; ++d) m = std::max(m, std::fabs(static_cast<double>(x[d])));
        return m;
    };
    // The Elder ray's scale: the larger of the largest bull and the largest bear power.
    auto elderScale = [](const E& e, int first, int last) {
        double m = 0;
        for (int d = first; d <= last; ++d)
            m = std::max({m, static_cast<double>(e.Work_Series_A[d]), static_cast<double>(e.Work_Series_B[d])});
        return m;
    };
    struct Case {
        const char* scale;
        std::function<void(E&)> run;
        std::function<float(const E&)> value;
        std::function<double(const E&, int first, int last)> expected;  // from days first..last
    };
    const Case cases[] = {
        {"Scale_MACD", [](E& e) { e.Calc_MACD(12, 26, 9); }, [](const E& e) { return e.Scale_MACD; },
         [&](const E& e, int first, int last) { return 2 * largest(e.MACD_Series, first, last); }},
        {"Scale_PPO", [](E& e) { e.Calc_PPO(9, 26); }, [](const E& e) { return e.Scale_PPO; },
         [&](const E& e, int first, int last) { return 2 * largest(e.PPO_Series, first, last); }},
        {"Scale_PFE", [](E& e) { e.Calc_PFE(10); }, [](const E& e) { return e.Scale_PFE; },
         [&](const E& e, int first, int last) { return 2 * largest(e.Raw_Indicator_Series, first, last); }},
        {"Scale_Max_Elder_Ray", [](E& e) { e.Calc_Elder_Ray(13); }, [](const E& e) { return e.Scale_Max_Elder_Ray; },
         elderScale},
    };
    for (const Case& c : cases) {
        c.run(engine);
        const double shown = c.expected(engine, 1, A);
        EXPECT_NEAR(c.value(engine), shown, 1e-6 * shown) << c.scale;
        // Day 0 would have made it larger.
        EXPECT_GT(c.expected(engine, 0, A), 1.25 * shown) << c.scale;
    }
}
