// Moving-average difference oscillators: MACD, PPO, the Schaff trend cycle, TRIX, TSI, the
// awesome oscillator, RAVI, the mass index and the Elder ray. Most rest on exponential
// recursions seeded near the oldest day of the analysis range.
#include <algorithm>
#include <cmath>
#include <limits>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

namespace {

// Two exponential averages of the close seeded twice, at day A and at day A-1 with the
// closes of those days, then run down to day 0 (MACD and PPO).
void twiceSeededAverages(const float* c, int A, int slow, int fast, float* slowAverage, float* fastAverage) {
    for (int k = A; k >= std::max(A - 1, 0); --k) slowAverage[k] = fastAverage[k] = c[k];
    const float alphaSlow = emaFactor(slow), alphaFast = emaFactor(fast);
    for (int k = A - 2; k >= 0; --k) {
        slowAverage[k] = single(slowAverage[k + 1] + alphaSlow * (static_cast<double>(c[k]) - slowAverage[k + 1]));
        fastAverage[k] = single(fastAverage[k + 1] + alphaFast * (static_cast<double>(c[k]) - fastAverage[k + 1]));
    }
}

}  // namespace

void IndicatorEngine::Calc_MACD(int fast, int slow, int trigger) {
    const int A = analysisDays();
    const float* c = closes(A);
    twiceSeededAverages(c, A, periodOf(slow), periodOf(fast), MACD_Slow_EMA_Series.data(),
                        MACD_Fast_EMA_Series.data());
    // Both averages start equal at day A, so the line is 0 there; so it is on the day
    // before, which has no averages (the pane's oldest segment runs to it).
    MACD_Series[A] = 0.0f;
    if (A < kMaxDays) MACD_Series[A + 1] = 0.0f;
    // Day 0 is no day: the pane is scaled by days 1..A alone.
    double largest = 0.0;
    for (int k = A - 1; k >= 0; --k) {
        MACD_Series[k] = single(static_cast<double>(MACD_Fast_EMA_Series[k]) - MACD_Slow_EMA_Series[k]);
        if (k >= 1) largest = std::max(largest, static_cast<double>(std::fabs(MACD_Series[k])));
    }
    Scale_MACD = single(2.0 * largest);
    signalLine(MACD_Series.data(), A, 0, emaFactor(periodOf(trigger)), MACD_Signal_Series.data());
}

void IndicatorEngine::Calc_PPO(int fast, int slow) {
    const int A = analysisDays();
    const int f = periodOf(fast);
    const float* c = closes(A);
    twiceSeededAverages(c, A, periodOf(slow), f, PPO_Slow_EMA_Series.data(), PPO_Fast_EMA_Series.data());
    PPO_Series[A] = 0.0f;
    if (A < kMaxDays) PPO_Series[A + 1] = 0.0f;
    double largest = 0.0;
    for (int k = A - 1; k >= 0; --k) {
        const double slowAverage = PPO_Slow_EMA_Series[k];
        // A slow average of 0 gives 0.
        PPO_Series[k] = single(ratio(100.0 * (PPO_Fast_EMA_Series[k] - slowAverage), slowAverage, 0.0));
        if (k >= 1) largest = std::max(largest, static_cast<double>(std::fabs(PPO_Series[k])));  // not day 0
    }
    Scale_PPO = single(2.0 * largest);
    // PPO has no signal period of its own: the signal takes the fast factor.
    signalLine(PPO_Series.data(), A, 1, emaFactor(f), PPO_Signal_Series.data());
}

void IndicatorEngine::Calc_STC(int shortPeriod, int longPeriod, int cycle) {
    const int A = analysisDays();
    const int c = periodOf(cycle);
    const int seed = lastDay(A + 1);
    const float* close = closes(seed);
    // The short average goes to the "slow" series and the long one to the "fast" series.
    exponentialRecursion(close, MACD_Slow_EMA_Series.data(), seed, 0, emaFactor(periodOf(shortPeriod)));
    exponentialRecursion(close, MACD_Fast_EMA_Series.data(), seed, 0, emaFactor(periodOf(longPeriod)));
    for (int k = seed; k >= 0; --k)
        MACD_Series[k] = single(static_cast<double>(MACD_Slow_EMA_Series[k]) - MACD_Fast_EMA_Series[k]);

    // ST: the stochastic of the line against running extremes that are never reset, so
    // day d sees every value of days 1..d+c-1 (0 taking part in the highest). Days beyond
    // the seed have no average and read 0.
    auto macd = [this, seed](int d) { return d <= seed ? static_cast<double>(MACD_Series[d]) : 0.0; };
    double highest = 0.0, lowest = std::numeric_limits<double>::infinity();
    int scanned = 0;  // the running extremes cover days 1..scanned
    auto stochastic = [&](double value) {
        return highest == lowest ? 50.0 : 100.0 * (value - lowest) / (highest - lowest);
    };
    for (int d = 1; d <= seed; ++d) {
        for (const int end = d + c - 1; scanned < end; ++scanned) {
            const double value = macd(scanned + 1);
            if (value > highest) highest = value;
            if (value < lowest) lowest = value;
        }
        ST_Series[d] = single(stochastic(MACD_Series[d]));
    }
    // Day 0 is no day; its value joins the extremes last.
    const double newest = MACD_Series[0];
    highest = std::max(highest, newest);
    lowest = std::min(lowest, newest);
    ST_Series[0] = single(stochastic(newest));

    // STC: each day moves half-way from the day before towards ST, so it stays within the
    // 0..100 of ST and a constant ST keeps it constant.
    STC_Series[seed] = static_cast<std::int32_t>(std::nearbyint(ST_Series[seed]));
    for (int k = seed - 1; k >= 0; --k) {
        const double previous = STC_Series[k + 1];
        STC_Series[k] = static_cast<std::int32_t>(std::nearbyint(previous + 0.5 * (ST_Series[k] - previous)));
    }
}

void IndicatorEngine::Calc_TRIX(int period1, int period2, int period3, int trigger) {
    const int A = analysisDays();
    const int t = periodOf(trigger);
    const int seed = lastDay(A + 1);
    const float* c = closes(seed);
    exponentialRecursion(c, TRIX_EMA1_Series.data(), seed, 0, emaFactor(periodOf(period1)));
    exponentialRecursion(TRIX_EMA1_Series, TRIX_EMA2_Series.data(), seed, 0, emaFactor(periodOf(period2)));
    exponentialRecursion(TRIX_EMA2_Series, TRIX_EMA3_Series.data(), seed, 0, emaFactor(periodOf(period3)));
    const int lastTrix = std::min(A, seed - 1);
    for (int k = lastTrix; k >= 0; --k) {
        const double before = TRIX_EMA3_Series[k + 1];
        TRIX_Series[k] = single(ratio(10000.0 * (TRIX_EMA3_Series[k] - before), before, 0.0));
    }
    // The average starts at the seed day: no change there, which the pane's oldest
    // segment reads, and the trigger's windows see none beyond it.
    if (seed > lastTrix) TRIX_Series[seed] = 0.0f;
    windowAverage(TRIX_Series, lastTrix, t, TRIX_Trigger_Series.data(), 1, lastDay(A + 1), work_.sumsA);
}

void IndicatorEngine::Calc_TSI(int shortPeriod, int longPeriod) {
    const int A = analysisDays();
    const int seed = lastDay(A + 1);
    const float alphaLong = emaFactor(periodOf(longPeriod));
    const float alphaShort = emaFactor(periodOf(shortPeriod));
    const float* c = closes(seed + 1);
    // Momentum and its magnitude, local to the call (day 0 has none).
    float* m = work_.localA.data();
    float* absM = work_.localB.data();
    m[0] = absM[0] = 0.0f;
    for (int d = 1; d <= seed; ++d) {
        m[d] = single(static_cast<double>(c[d]) - c[d + 1]);
        absM[d] = std::fabs(m[d]);
    }
    float* smoothed = work_.localC.data();
    exponentialRecursion(m, smoothed, seed, 0, alphaLong);
    exponentialRecursion(smoothed, TSI_Momentum_EMA_Series.data(), seed, 0, alphaShort);
    exponentialRecursion(absM, smoothed, seed, 0, alphaLong);
    exponentialRecursion(smoothed, TSI_Abs_Momentum_EMA_Series.data(), seed, 0, alphaShort);
    for (int d = 1; d <= seed; ++d)
        TSI_Series[d] = single(ratio(100.0 * TSI_Momentum_EMA_Series[d], TSI_Abs_Momentum_EMA_Series[d], 0.0));
}

void IndicatorEngine::Calc_Awesome_Oscillator(int shortPeriod, int longPeriod) {
    const int s = periodOf(shortPeriod);
    const int l = periodOf(longPeriod);
    const int A = analysisDays();
    const int lastScaled = lastDay(A + s);
    const int lastAo = lastDay(std::max(A + s, A + 4));  // the smoothing reads up to A+4
    const int lastMedian = lastDay(lastAo + std::max(s, l) - 1);
    const float* h = highs(lastMedian);
    const float* lo = lows(lastMedian);
    float* median = work_.localA.data();
    for (int d = 1; d <= lastMedian; ++d) median[d] = single((static_cast<double>(h[d]) + lo[d]) / 2.0);
    windowAverages(median, lastMedian, s, AO_Short_SMA_Series.data(), l, AO_Long_SMA_Series.data(), 1, lastAo,
                   work_.sumsA);
    double largest = 0.0;
    for (int d = 1; d <= lastAo; ++d) {
        AO_Series[d] = single(10.0 * (static_cast<double>(AO_Short_SMA_Series[d]) - AO_Long_SMA_Series[d]));
        if (d <= lastScaled) largest = std::max(largest, static_cast<double>(std::fabs(AO_Series[d])));
    }
    Scale_Max_AO = single(largest);
    smooth1221(AO_Series, AO_Smooth_Series, 1, lastDay(A + 1));
}

void IndicatorEngine::Calc_RAVI(int shortPeriod, int longPeriod) {
    const int s = periodOf(shortPeriod);
    const int l = periodOf(longPeriod);
    const int A = analysisDays();
    const int lastRavi = lastDay(A + 4);  // read by the smoothing
    const int lastClose = lastDay(lastRavi + std::max(s, l) - 1);
    const float* c = closes(lastClose);
    float* shortAverage = work_.localA.data();
    float* longAverage = work_.localB.data();
    windowAverages(c, lastClose, s, shortAverage, l, longAverage, 1, lastRavi, work_.sumsA);
    for (int d = 1; d <= lastRavi; ++d) {
        const double longValue = longAverage[d];
        RAVI_Series[d] = single(ratio(500.0 * std::fabs(shortAverage[d] - longValue), longValue, 0.0));
    }
    smooth1221(RAVI_Series, RAVI_Smooth_Series, 1, lastDay(A + 1));
}

void IndicatorEngine::Calc_Mass_Index(int emaPeriod, int sumPeriod) {
    const int w = periodOf(sumPeriod);
    const float alpha = emaFactor(periodOf(emaPeriod));
    const int last = lastDay(analysisDays() + w);
    const float* h = highs(last);
    const float* l = lows(last);
    float* range = work_.localA.data();
    float* first = work_.localB.data();
    float* second = work_.localC.data();
    for (int d = 0; d <= last; ++d) range[d] = single(static_cast<double>(h[d]) - l[d]);
    exponentialRecursion(range, first, last, 0, alpha);
    exponentialRecursion(first, second, last, 0, alpha);
    float* q = work_.localD.data();
    for (int d = 1; d <= last; ++d) q[d] = single(second[d] == 0.0f ? 0.0 : 100.0 * first[d] / second[d] - 50.0);
    // Windows reaching past the last day see zeros.
    windowAverage(q, last, w, Mass_Index_Series.data(), 1, last, work_.sumsA);
}

void IndicatorEngine::Calc_Elder_Ray(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int seed = lastDay(A + n + 1);
    const int lastPower = lastDay(A + n);
    const float* c = closes(seed);
    const float* h = highs(seed);
    const float* l = lows(seed);
    // The average runs down to day 0, which the powers of day 0 read.
    exponentialRecursion(c, GD_EMA_Series.data(), seed, 0, emaFactor(n));
    // The scale is the largest power of the days the pane shows, 1..A: day 0 is no day
    // (its power against an average run one day too far would dwarf every real day).
    double bullMax = 0.0, bearMax = 0.0;
    for (int k = lastPower; k >= 0; --k) {
        Work_Series_A[k] = single(static_cast<double>(h[k]) - GD_EMA_Series[k]);
        Work_Series_B[k] = single(static_cast<double>(l[k]) - GD_EMA_Series[k]);
        if (k < 1 || k > A) continue;
        bullMax = std::max(bullMax, static_cast<double>(Work_Series_A[k]));
        bearMax = std::max(bearMax, static_cast<double>(Work_Series_B[k]));
    }
    Scale_Max_Elder_Ray = single(std::max(bullMax, bearMax));
    // Windows reaching past the oldest power see zeros.
    windowAverage(Work_Series_A, lastPower, n, Work_Series_C.data(), 0, seed, work_.sumsA);
    windowAverage(Work_Series_B, lastPower, n, Work_Series_D.data(), 0, seed, work_.sumsA);
    const double scale = Scale_Max_Elder_Ray;
    for (int d = 0; d <= seed; ++d) {
        // A scale of 0 (no day whose high lies above the average) gives 0.
        const double bull = ratio(100.0 * Work_Series_C[d], scale, 0.0);
        const double bear = ratio(100.0 * Work_Series_D[d], scale, 0.0);
        Elder_Ray_Bull_Series[d] = single(bull);
        Elder_Ray_Bear_Series[d] = single(bear);
        Elder_Ray_Diff_Series[d] = single(static_cast<double>(single(bull)) - single(bear));
    }
}
