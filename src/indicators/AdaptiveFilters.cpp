// Adaptive filters and price levels drawn over the price chart: the Ehlers filter, KAMA and
// VIDYA, the zigzag turn days, the pivot levels, the block extremes and the counting half
// of the price level profile.
#include <algorithm>
#include <cmath>
#include <limits>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

void IndicatorEngine::Calc_Ehlers_Filter(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastMedian = lastDay(A + n + 1);
    const double* h = highs(lastMedian);
    const double* l = lows(lastMedian);
    // Median price, local; days beyond the median's range are 0.
    float* median = work_.localA.data();
    for (int d = 1; d <= lastMedian; ++d) median[d] = single((static_cast<double>(h[d]) + l[d]) / 2.0);
    std::fill(median + lastMedian + 1, median + lastMedian + 4, 0.0f);
    // The filter weighs the 1-2-2-1 smoothed median s by the running sum K of its squared
    // changes over n days, K·s/K: s itself. The days before the first change (K still 0),
    // which the program leaves as an earlier call left them, get it as well, and so does
    // day A+1, which the chart's oldest segment runs to.
    Ehlers_Series[0] = 0.0f;
    const int lastWritten = lastDay(A + 1);
    for (int d = 1; d <= lastWritten; ++d)
        Ehlers_Series[d] =
            single((static_cast<double>(median[d]) + 2.0 * median[d + 1] + 2.0 * median[d + 2] + median[d + 3]) / 6.0);
}

void IndicatorEngine::Calc_KAMA(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const double* h = highs(A);
    const double* l = lows(A);
    // Median price of days 0..A (its single-precision value); the days beyond read 0.
    double* median = work_.paddedDouble.data();
    for (int d = 0; d <= A; ++d) median[d] = static_cast<float>((h[d] + l[d]) / 2.0);
    std::fill(median + A + 1, median + A + n + 2, 0.0);
    double* change = work_.sumsA.data();
    const int lastChange = lastDay(A + n - 1);
    for (int i = 0; i <= lastChange; ++i) change[i] = std::fabs(median[i] - median[i + 1]);
    double* volatility = work_.sumsB.data();
    forEachWindowSum(change, lastChange, n, 0, A - 1, [volatility](int k, double sum) { volatility[k] = sum; });

    // Each day's step is KAMA[k] = a·KAMA[k+1] + b with a = 1 − sc and b = sc·p[k]; a day
    // without volatility keeps the day before's value (a = 1, b = −0, which adds nothing).
    // a and b of every day first, in a plain loop over the days, so that the chain of steps
    // is a multiplication and an addition each.
    const double fastest = 2.0 / 3.0, slowest = 2.0 / 31.0;
    double* weight = work_.sumsD.data();
    double* part = work_.sumsC.data();
    // Days without volatility are few: they are set afterwards. (Counted on the volatility
    // in single precision, which keeps the loop vectorised: a tiny one counts as well, and
    // the days are told apart exactly when set.)
    int still = 0;
    for (int k = 0; k < A; ++k) {
        const double v = volatility[k];
        const double efficiency = std::fabs(median[k] - median[k + n]) / v;
        const double root = efficiency * (fastest - slowest) + slowest;
        const double factor = root * root;
        weight[k] = 1.0 - factor;
        part[k] = factor * median[k];
        still += static_cast<float>(v) == 0.0f;
    }
    for (int k = 0; still > 0 && k < A; ++k) {
        if (volatility[k] != 0.0) continue;
        weight[k] = 1.0;
        part[k] = -0.0;
    }
    // The days before the seed are 0: the chart's line runs to day A+2 (its oldest
    // segment lies left of the picture).
    float* kama = KAMA_Series.data();
    kama[A] = static_cast<float>(median[A]);
    for (int k = A + 1; k <= std::min(A + 2, kMaxDays); ++k) kama[k] = 0.0f;
    // The chain of dependent steps without the check; a step that is not finite makes the
    // later ones not finite, so the newest day tells whether to run it checked.
    linearChain(weight, part, kama, A, [median](int day) { return static_cast<float>(median[day]); });
    if (kama[0] - kama[0] == 0.0f) return;
    for (int k = A - 1; k >= 0; --k) kama[k] = single(weight[k] * kama[k + 1] + part[k]);
}

void IndicatorEngine::Calc_VIDYA(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const float alpha = emaFactor(n);
    const double* c = closes(A + std::max(n, 2));
    // Up and Dn add the closes themselves (not their changes) of the rising and of the
    // falling days; a day without change adds its close to both.
    double* upClose = work_.sumsA.data();
    double* downClose = work_.sumsB.data();
    const int lastDayOfWindows = lastDay(A + n - 2);
    for (int i = 0; i <= lastDayOfWindows; ++i) {
        upClose[i] = c[i] >= c[i + 1] ? static_cast<double>(c[i]) : 0.0;
        downClose[i] = c[i] <= c[i + 1] ? static_cast<double>(c[i]) : 0.0;
    }
    double* up = work_.sumsC.data();
    double* down = work_.sumsD.data();
    forEachWindowSum(upClose, lastDayOfWindows, n, 0, A - 1, [up](int k, double sum) { up[k] = sum; });
    forEachWindowSum(downClose, lastDayOfWindows, n, 0, A - 1, [down](int k, double sum) { down[k] = sum; });
    // Seeded with the close; so are the days before, to day A+2, where the chart's line
    // ends (its oldest segment lies left of the picture).
    for (int k = A; k <= std::min(A + 2, kMaxDays); ++k) VIDYA_Series[k] = c[k];
    for (int k = A - 1; k >= 0; --k) {
        const double u = up[k] / n, w = down[k] / n;
        // Closes of 0 throughout the window: no weight for the day.
        const double f = std::fabs(ratio(u - w, u + w, 0.0));
        VIDYA_Series[k] = single((1.0 - alpha * f) * VIDYA_Series[k + 1] + alpha * f * c[k]);
    }
}

void IndicatorEngine::Calc_ZigZag(int percent) {
    const int A = analysisDays();
    const DoubleSeries& c = prices_.Close_Series;
    const double upper = 1.0 + percent / 100.0, lower = 1.0 - percent / 100.0;
    ZigZag_Count = 0;
    ZigZag_Turn_List[0] = 1.0f;
    double reference = c[1];
    for (int d = 1; d <= A; ++d) {
        // The test scales the day's close, not the reference.
        if (reference > c[d] * upper || reference < c[d] * lower) {
            ++ZigZag_Count;
            // A small threshold on a wide chart lists more turns than the list first holds.
            if (static_cast<std::size_t>(ZigZag_Count) >= ZigZag_Turn_List.size())
                ZigZag_Turn_List.resize(ZigZag_Turn_List.size() * 2);
            ZigZag_Turn_List[ZigZag_Count] = static_cast<float>(d);
            reference = c[d];
        }
    }
}

void IndicatorEngine::Calc_Pivot_Points(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int last = lastDay(A + n);
    const int lastAveraged = lastDay(A + 1);
    const double* c = closes(last);
    const double* h = highs(last);
    const double* l = lows(last);
    // The six levels are replaced by their window averages for days 1..A+1. Each level is
    // a fixed mix of the day's high, low and close, so its average is the same mix of
    // their averages.
    double* highAverage = work_.sumsA.data();
    double* lowAverage = work_.sumsB.data();
    double* closeAverage = work_.sumsC.data();
    forEachWindowSum(h, last, n, 1, lastAveraged, [=](int d, double sum) { highAverage[d] = sum / n; });
    forEachWindowSum(l, last, n, 1, lastAveraged, [=](int d, double sum) { lowAverage[d] = sum / n; });
    forEachWindowSum(c, last, n, 1, lastAveraged, [=](int d, double sum) { closeAverage[d] = sum / n; });
    auto levels = [this](int d, double high, double low, double close) {
        const double p = (high + low + close) / 3.0;
        Pivot_R1_Series[d] = single(2.0 * p - low);
        Pivot_S1_Series[d] = single(2.0 * p - high);
        Pivot_R2_Series[d] = single(p + high - low);
        Pivot_S2_Series[d] = single(p - high + low);
        Pivot_R3_Series[d] = single(high + 2.0 * (p - low));
        Pivot_S3_Series[d] = single(low - 2.0 * (high - p));
    };
    for (int d = 1; d <= last; ++d) {
        const double high = h[d], low = l[d], close = c[d];
        const double p = (high + low + close) / 3.0;
        const double r2 = p + high - low, s2 = p - high + low;
        Pivot_Series[d] = single(p);
        // A close of 0 or below has no range percentage (0) and the position 0.
        const double range = r2 - s2;
        Pivot_Range2_Pct_Series[d] = close > 0.0 ? single(100.0 * range / close) : 0.0f;
        Pivot_Position_Series[d] = close > 0.0 && range > 0.0 ? single(100.0 * (close - s2) / range) : 0.0f;
        if (d <= lastAveraged)
            levels(d, highAverage[d], lowAverage[d], closeAverage[d]);
        else
            levels(d, high, low, close);
    }
}

void IndicatorEngine::Calc_Lowest_Low_Highest_High(int lowBlock, int highBlock) {
    const int A = analysisDays();
    const double* c = closes(A);
    // Fixed blocks from day 1; days after the last full block are not looked at. The
    // extremes start beyond every close, so each block's own extreme counts.
    auto blocks = [A, c](int size, bool highest, SingleSeries& values, DaySeries<std::int16_t>& days,
                         std::int16_t& count) {
        values[0] = c[1];
        days[0] = 1;
        count = 1;
        int day = 1;
        for (int k = 0; k < A / size; ++k) {
            float extreme = highest ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
            for (int d = k * size + 1; d <= k * size + size; ++d) {
                if (highest ? c[d] > extreme : c[d] < extreme) {
                    extreme = c[d];
                    day = d;
                }
            }
            values[count] = single(extreme);
            days[count] = static_cast<std::int16_t>(day);
            ++count;
        }
    };
    blocks(periodOf(lowBlock), false, Block_Low_Value_List, Block_Low_Day_List, Block_Low_Count);
    blocks(periodOf(highBlock), true, Block_High_Value_List, Block_High_Day_List, Block_High_Count);
}

void IndicatorEngine::countPriceDistribution(int height, float closeMin, float closeRange) {
    // Rows 1..h are drawn and their smoothing reads three buckets further.
    const int h = std::clamp(height, 0, kMaxDays - 3);
    std::fill(Work_Array_1.begin(), Work_Array_1.begin() + h + 4, 0.0f);
    const float unit = h > 0 ? single(static_cast<double>(closeRange) / h) : 0.0f;
    if (unit != 0.0f) {
        const DoubleSeries& c = prices_.Close_Series;
        // Days 1..A-1: index 0 is no day. Closes outside the pane's range have no row.
        for (int d = 1; d <= analysisDays() - 1; ++d) {
            const double bucket = std::nearbyint(std::fabs(c[d] - closeMin) / unit);
            if (bucket >= 0.0 && bucket <= h) Work_Array_1[static_cast<int>(bucket)] += 1.0f;
        }
    }
    for (int i = 0; i <= h; ++i)
        Price_Distribution_Smooth[i] = single((static_cast<double>(Work_Array_1[i]) + 2.0 * Work_Array_1[i + 1] +
                                               2.0 * Work_Array_1[i + 2] + Work_Array_1[i + 3]) /
                                              6.0);
}
