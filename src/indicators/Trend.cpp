// Trend strength and cycle indicators: directional movement (DM+, DM−, DMI, ADX, ADXR),
// Aroon, TCF, TDI, TII, GAPO, the centre-of-gravity oscillator and the Fisher transform.
#include <algorithm>
#include <cmath>
#include <limits>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

void IndicatorEngine::Calc_ADX_ADXR(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    // ADXR reads the ADX n days back, the ADX averages n days of DMI, and each DMI sums
    // n days of raw movement: every day read is computed.
    const int lastOut = lastDay(A + 2 * n);
    const int lastAdx = lastDay(lastOut + n);
    const int lastDmi = lastDay(lastAdx + n - 1);
    const int lastRaw = lastDay(lastDmi + n - 1);
    const float* h = highs(lastRaw + 1);
    const float* l = lows(lastRaw + 1);
    const float* c = closes(lastRaw + 1);
    for (int d = 1; d <= lastRaw; ++d) {
        // Both movements may count on the same day.
        DM_Plus_Raw_Series[d] = h[d] > h[d + 1] ? single(static_cast<double>(h[d]) - h[d + 1]) : 0.0f;
        DM_Minus_Raw_Series[d] = l[d] < l[d + 1] ? single(static_cast<double>(l[d + 1]) - l[d]) : 0.0f;
        const double high = h[d], low = l[d], closeBefore = c[d + 1];
        ADX_True_Range_Series[d] =
            single(std::max({std::fabs(high - low), std::fabs(high - closeBefore), std::fabs(low - closeBefore)}));
    }
    RunningSums plus(work_.sumsA), minus(work_.sumsB), range(work_.sumsC);
    plus.build(1, lastRaw, [this](int d) { return static_cast<double>(DM_Plus_Raw_Series[d]); });
    minus.build(1, lastRaw, [this](int d) { return static_cast<double>(DM_Minus_Raw_Series[d]); });
    range.build(1, lastRaw, [this](int d) { return static_cast<double>(ADX_True_Range_Series[d]); });
    for (int d = 1; d <= lastDmi; ++d) {
        // A window without range gives DM+ and DM− of 0 (and so a DMI of 50).
        const double trueRange = range.sum(d, n);
        DM_Plus_Series[d] = single(ratio(100.0 * plus.sum(d, n), trueRange, 0.0));
        DM_Minus_Series[d] = single(ratio(100.0 * minus.sum(d, n), trueRange, 0.0));
        const double up = DM_Plus_Series[d], down = DM_Minus_Series[d];
        DMI_Series[d] = single(ratio(100.0 * std::fabs(up - down), up + down, 50.0));
    }
    windowAverage(DMI_Series, lastDmi, n, ADX_Series.data(), 1, lastAdx, work_.sumsA);
    for (int d = 1; d <= lastOut; ++d) ADXR_Series[d] = single((ADX_Series[d] + at(ADX_Series, d + n)) / 2.0);
}

void IndicatorEngine::Calc_Aroon(int period) {
    const int n = periodOf(period);
    const int last = lastDay(analysisDays() + 2 * n);
    const float* c = closes(last + n - 1);
    int* highestDay = work_.dayA.data();
    int* lowestDay = work_.dayB.data();
    // Closes, not highs and lows; of equal extremes the newest counts.
    windowExtremeDays(c, 1, last, n, highestDay, lowestDay, work_.queue);
    for (int d = 1; d <= last; ++d) {
        const double up = 100.0 * (1.0 - static_cast<double>(highestDay[d] - d) / n);
        const double down = 100.0 * (1.0 - static_cast<double>(lowestDay[d] - d) / n);
        Aroon_Up_Series[d] = single(up);
        Aroon_Down_Series[d] = single(down);
        Aroon_Oscillator_Series[d] = single(static_cast<double>(single(up)) - single(down));
    }
}

void IndicatorEngine::Calc_TCF(int period) {
    const int n = periodOf(period);
    const int last = lastDay(analysisDays() + n);
    const float* c = closes(last + 1);
    for (int d = 1; d <= last; ++d) {
        const double change = static_cast<double>(c[d]) - c[d + 1];
        TCF_Up_Change_Series[d] = change > 0.0 ? single(change) : 0.0f;
        TCF_Down_Change_Series[d] = change > 0.0 ? 0.0f : single(-change);
    }
    // Change factors: the sum of the current run of rising days (CF+) and of other days
    // (CF−), from the oldest day of the range to the newest; the day before counts 0.
    double runUp = 0.0, runDown = 0.0;
    for (int d = last; d >= 1; --d) {
        if (TCF_Up_Change_Series[d] != 0.0f) {
            runUp += TCF_Up_Change_Series[d];
            runDown = 0.0;
        } else {
            runUp = 0.0;
            runDown += TCF_Down_Change_Series[d];
        }
        TCF_CF_Plus_Series[d] = single(runUp);
        TCF_CF_Minus_Series[d] = single(runDown);
        runUp = TCF_CF_Plus_Series[d];
        runDown = TCF_CF_Minus_Series[d];
    }
    // Over the n+1 days d..d+n; windows reaching past the range see zeros.
    RunningSums plus(work_.sumsA), minus(work_.sumsB);
    plus.build(1, last,
               [this](int d) { return static_cast<double>(TCF_Up_Change_Series[d]) - TCF_CF_Minus_Series[d]; });
    minus.build(1, last,
                [this](int d) { return static_cast<double>(TCF_Down_Change_Series[d]) - TCF_CF_Plus_Series[d]; });
    float* p = work_.localA.data();
    float* m = work_.localB.data();
    float* t = work_.localC.data();
    for (int d = 1; d <= last; ++d) {
        p[d] = single(10.0 * plus.sum(d, n + 1));
        m[d] = single(10.0 * minus.sum(d, n + 1));
        t[d] = single(static_cast<double>(p[d]) + m[d]);
    }
    windowAverage(p, last, n, TCF_Plus_Series.data(), 1, last, work_.sumsA);
    windowAverage(m, last, n, TCF_Minus_Series.data(), 1, last, work_.sumsA);
    windowAverage(t, last, n, TCF_Series.data(), 1, last, work_.sumsA);
    double largest = 0.0;
    for (int d = 1; d <= last; ++d) largest = std::max(largest, static_cast<double>(std::fabs(TCF_Series[d])));
    Scale_Max_TCF = single(largest);
}

void IndicatorEngine::Calc_TDI(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastOut = lastDay(A + 1);
    const int lastRaw = lastDay(A + n + 1);
    const int lastMomentum = lastDay(lastRaw + 2 * n - 1);
    const float* c = closes(lastMomentum + n);
    // |m(x)| = |C[x] − C[x+n]|, days beyond the capacity adding nothing.
    float* absMomentum = work_.localA.data();
    for (int x = 1; x <= lastMomentum; ++x) absMomentum[x] = single(std::fabs(static_cast<double>(c[x]) - c[x + n]));
    RunningSums sums(work_.sumsB);
    sums.build(1, lastMomentum, [absMomentum](int x) { return static_cast<double>(absMomentum[x]); });
    for (int d = 1; d <= lastRaw; ++d) {
        // The absolute momentum of the n older days of the double window, less the day's own.
        const double older = sums.sum(d, 2 * n) - sums.sum(d, n);
        Raw_Indicator_Series[d] = single(std::fabs(older - absMomentum[d]));
    }
    windowAverage(Raw_Indicator_Series, lastRaw, n, TDI_Series.data(), 1, lastOut, work_.sumsA);
    double largest = 0.0;
    for (int d = 1; d <= lastOut; ++d) largest = std::max(largest, static_cast<double>(std::fabs(TDI_Series[d])));
    Scale_Max_TDI = single(largest);
}

void IndicatorEngine::Calc_TII(int window, int smaPeriod) {
    const int w = periodOf(window);
    const int p = periodOf(smaPeriod);
    const int A = analysisDays();
    const int lastOut = lastDay(A + 1);
    // The windows read the average up to day A+w: it is computed that far.
    const int lastAverage = lastDay(std::max(A + w, lastOut));
    const int lastClose = lastDay(lastAverage + p - 1);
    const float* c = closes(lastClose);
    windowAverage(c, lastClose, p, GD_SMA_Series.data(), 1, lastAverage, work_.sumsA);
    RunningSums above(work_.sumsB), below(work_.sumsC);
    auto distance = [this, c](int d) { return static_cast<double>(c[d]) - GD_SMA_Series[d]; };
    above.build(1, lastAverage, [&](int d) { return c[d] > GD_SMA_Series[d] ? distance(d) : 0.0; });
    below.build(1, lastAverage, [&](int d) { return c[d] > GD_SMA_Series[d] ? 0.0 : distance(d); });
    for (int d = 1; d <= lastOut; ++d) {
        const double pos = above.sum(d, w), neg = below.sum(d, w);
        TII_Series[d] = single(ratio(100.0 * pos, pos - neg, 50.0));
    }
}

void IndicatorEngine::Calc_GAPO(int period) {
    const int n = periodOf(period);
    // Day A+1 as well (the pane's oldest segment runs to it), also for the period 1.
    const int last = lastDay(analysisDays() + std::max(n - 1, 1));
    const float* c = closes(last + n - 1);
    float* highest = work_.localA.data();
    float* lowest = work_.localB.data();
    windowExtremes(c, 1, last, n, highest, lowest, work_.queue);
    const double logPeriod = std::log(static_cast<double>(n));
    double largest = 0.0;
    for (int d = 1; d <= last; ++d) {
        const double range = static_cast<double>(highest[d]) - lowest[d];
        GAPO_Series[d] = range != 0.0 && n != 1 ? single(25.0 * std::log(range) / logPeriod) : 0.0f;
        largest = std::max(largest, static_cast<double>(std::fabs(GAPO_Series[d])));
    }
    Scale_GAPO = single(2.0 * largest);
}

void IndicatorEngine::Calc_CG_Oscillator(int period) {
    const int n = periodOf(period);
    const int last = lastDay(analysisDays() + n);
    const int lastClose = lastDay(last + n - 1);
    const float* c = closes(lastClose);
    // Σ (j+1)·C[d+j] over the window = Σ i·C[i] − (d−1)·Σ C[i].
    RunningSums sums(work_.sumsA), weighted(work_.sumsB);
    sums.build(1, lastClose, [c](int d) { return static_cast<double>(c[d]); });
    weighted.build(1, lastClose, [c](int d) { return static_cast<double>(d) * c[d]; });
    double highest = -std::numeric_limits<double>::infinity();
    double lowest = std::numeric_limits<double>::infinity();
    for (int d = 1; d <= last; ++d) {
        const double den = sums.sum(d, n);
        if (den == 0.0) {
            // No closes in the window: 0, and the scale does not take it.
            CG_Series[d] = 0.0f;
            continue;
        }
        const double num = weighted.sum(d, n) - (d - 1.0) * den;
        CG_Series[d] = single(-num / den);
        highest = std::max(highest, static_cast<double>(CG_Series[d]));
        lowest = std::min(lowest, static_cast<double>(CG_Series[d]));
    }
    // Without any value the scale keeps its start values.
    Scale_Max = std::isfinite(highest) ? single(highest) : -10000.0f;
    Scale_Min = std::isfinite(lowest) ? single(lowest) : 10000.0f;
    Scale_Mid = single((static_cast<double>(Scale_Max) + Scale_Min) / 2.0);
}

void IndicatorEngine::Calc_Fisher_Transform(int period) {
    const int n = periodOf(period);
    const int last = lastDay(analysisDays() + n);
    const float* c = closes(last + n - 1);
    float* highest = work_.localA.data();
    float* lowest = work_.localB.data();
    windowExtremes(c, 1, last, n, highest, lowest, work_.queue);
    // Each day takes the value of the next newer day, starting from day 0 where both are 0.
    double x = 0.0, fisher = 0.0;
    for (int d = 1; d <= last; ++d) {
        const double range = static_cast<double>(highest[d]) - lowest[d];
        // A window of equal closes puts the close in the middle.
        const double position = range == 0.0 ? 0.5 : (c[d] - lowest[d]) / range;
        x = std::clamp((position - 0.5) + 0.67 * x, -0.99999, 0.99999);
        fisher = finiteOr0(0.25 * std::log((1.0 + x) / (1.0 - x)) + 0.5 * fisher + 10.0);
        Fisher_Series[d] = fisher;
    }
}
