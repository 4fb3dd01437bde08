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

// The series of MACD and PPO: two exponential averages of the close seeded twice (at day
// A and at day A-1 with the closes of those days), the line computed from them each day
// (0 at days A and A+1, which have no averages of their own) and its signal line, seeded
// with the line of days A+1..A-1 and run down to day signalLast.
struct AverageLines {
    float* slow;
    float* fast;
    float* line;
    float* signal;
};

template <class LineOf>
void averagesAndSignal(const SinglePrices& c, int A, float alphaSlow, float alphaFast, float alphaSignal,
                       int signalLast, const AverageLines& out, LineOf lineOf) {
    for (int k = A; k >= std::max(A - 1, 0); --k) out.slow[k] = out.fast[k] = static_cast<float>(c[k]);
    out.line[A] = 0.0f;
    if (A < kMaxDays) out.line[A + 1] = 0.0f;
    if (A >= 1) out.line[A - 1] = lineOf(out.fast[A - 1], out.slow[A - 1]);
    for (int k = std::min(A + 1, kMaxDays); k >= std::max(A - 1, 0); --k) out.signal[k] = out.line[k];
    if (A < 2) return;
    // The three recursions in one pass, each step of a day waiting only for its own day
    // before; without the check in their chains (a step that is not finite makes every
    // later one not finite, so the newest values tell whether to run them checked).
    float slow = out.slow[A - 1], fast = out.fast[A - 1], signal = out.signal[A - 1];
    for (int k = A - 2; k >= 0; --k) {
        const double close = c[k];
        out.slow[k] = slow = recursionStep(slow, close, alphaSlow);
        out.fast[k] = fast = recursionStep(fast, close, alphaFast);
        const float line = out.line[k] = lineOf(fast, slow);
        if (k >= signalLast) out.signal[k] = signal = recursionStep(signal, line, alphaSignal);
    }
    if (slow - slow == 0.0f && fast - fast == 0.0f && signal - signal == 0.0f) return;
    for (int k = A - 2; k >= 0; --k) {
        out.slow[k] = single(out.slow[k + 1] + alphaSlow * (c[k] - out.slow[k + 1]));
        out.fast[k] = single(out.fast[k + 1] + alphaFast * (c[k] - out.fast[k + 1]));
        out.line[k] = lineOf(out.fast[k], out.slow[k]);
    }
    signalLine(out.line, A, signalLast, alphaSignal, out.signal);
}

}  // namespace

void IndicatorEngine::Calc_MACD(int fast, int slow, int trigger) {
    const int A = analysisDays();
    // Both averages start equal at day A, so the line is 0 there; so it is on the day
    // before, which has no averages (the pane's oldest segment runs to it).
    averagesAndSignal(
        SinglePrices{prices_.Close_Series.data()}, A, emaFactor(periodOf(slow)), emaFactor(periodOf(fast)),
        emaFactor(periodOf(trigger)), 0,
        {MACD_Slow_EMA_Series.data(), MACD_Fast_EMA_Series.data(), MACD_Series.data(), MACD_Signal_Series.data()},
        [](float fastAverage, float slowAverage) { return single(static_cast<double>(fastAverage) - slowAverage); });
    // Day 0 is no day: the pane is scaled by days 1..A alone.
    Scale_MACD = single(2.0 * largestMagnitude(MACD_Series.data(), 1, A - 1));
}

void IndicatorEngine::Calc_PPO(int fast, int slow) {
    const int A = analysisDays();
    const float alphaFast = emaFactor(periodOf(fast));
    // PPO has no signal period of its own: the signal takes the fast factor (down to day 1).
    averagesAndSignal(
        SinglePrices{prices_.Close_Series.data()}, A, emaFactor(periodOf(slow)), alphaFast, alphaFast, 1,
        {PPO_Slow_EMA_Series.data(), PPO_Fast_EMA_Series.data(), PPO_Series.data(), PPO_Signal_Series.data()},
        [](float fastAverage, float slowAverage) {
            // A slow average of 0 gives 0.
            const double s = slowAverage;
            return single(ratio(100.0 * (fastAverage - s), s, 0.0));
        });
    Scale_PPO = single(2.0 * largestMagnitude(PPO_Series.data(), 1, A - 1));  // not day 0
}

void IndicatorEngine::Calc_STC(int shortPeriod, int longPeriod, int cycle) {
    const int A = analysisDays();
    const int c = periodOf(cycle);
    const int seed = lastDay(A + 1);
    const double* close = closes(seed);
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
    const double* c = closes(seed);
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
    windowAverage(TRIX_Series, lastTrix, t, TRIX_Trigger_Series.data(), 1, lastDay(A + 1));
}

void IndicatorEngine::Calc_TSI(int shortPeriod, int longPeriod) {
    const int A = analysisDays();
    const int seed = lastDay(A + 1);
    const float alphaLong = emaFactor(periodOf(longPeriod));
    const float alphaShort = emaFactor(periodOf(shortPeriod));
    const double* c = closes(seed + 1);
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
    // The median price of the day, kept as the single-precision value it is.
    const double* h = highs(lastMedian);
    const double* lo = lows(lastMedian);
    double* median = work_.localDouble.data();
    for (int d = 1; d <= lastMedian; ++d) median[d] = single((h[d] + lo[d]) / 2.0);
    windowAverage(median, lastMedian, s, AO_Short_SMA_Series.data(), 1, lastAo);
    windowAverage(median, lastMedian, l, AO_Long_SMA_Series.data(), 1, lastAo);
    for (int d = 1; d <= lastAo; ++d)
        AO_Series[d] = single(10.0 * (static_cast<double>(AO_Short_SMA_Series[d]) - AO_Long_SMA_Series[d]));
    Scale_Max_AO = single(largestMagnitude(AO_Series.data(), 1, std::min(lastAo, lastScaled)));
    smooth1221(AO_Series, AO_Smooth_Series, 1, lastDay(A + 1));
}

void IndicatorEngine::Calc_RAVI(int shortPeriod, int longPeriod) {
    const int s = periodOf(shortPeriod);
    const int l = periodOf(longPeriod);
    const int A = analysisDays();
    const int lastRavi = lastDay(A + 4);  // read by the smoothing
    const int lastClose = lastDay(lastRavi + std::max(s, l) - 1);
    const double* c = closes(lastClose);
    float* shortAverage = work_.localA.data();
    float* longAverage = work_.localB.data();
    windowAverage(c, lastClose, s, shortAverage, 1, lastRavi);
    windowAverage(c, lastClose, l, longAverage, 1, lastRavi);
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
    const double* h = highs(last);
    const double* l = lows(last);
    float* range = work_.localA.data();
    float* first = work_.localB.data();
    float* second = work_.localC.data();
    for (int d = 0; d <= last; ++d) range[d] = single(static_cast<double>(h[d]) - l[d]);
    exponentialRecursion(range, first, last, 0, alpha);
    exponentialRecursion(first, second, last, 0, alpha);
    float* q = work_.localD.data();
    for (int d = 1; d <= last; ++d) {
        const double ratioPct = 100.0 * first[d] / second[d] - 50.0;
        q[d] = single(second[d] == 0.0f ? 0.0 : ratioPct);
    }
    // Windows reaching past the last day see zeros.
    windowAverage(q, last, w, Mass_Index_Series.data(), 1, last);
}

void IndicatorEngine::Calc_Elder_Ray(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int seed = lastDay(A + n + 1);
    const int lastPower = lastDay(A + n);
    const double* c = closes(seed);
    const double* h = highs(seed);
    const double* l = lows(seed);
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
    windowAverage(Work_Series_A, lastPower, n, Work_Series_C.data(), 0, seed);
    windowAverage(Work_Series_B, lastPower, n, Work_Series_D.data(), 0, seed);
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
