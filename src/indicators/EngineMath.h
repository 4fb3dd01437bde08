#pragma once
// The building blocks every calculation of the engine shares: period and day limits,
// storing into a single-precision series, window sums, window extremes, the 1-2-2-1
// smoothing and the exponential recursion. Internal to the engine.
//
// Rules they keep for every calculation: a period is at least 1 and at most the 30000-day
// capacity; no day beyond the capacity is written; a value of a day beyond the capacity
// reads as 0 (as a price beyond the loaded days does); nothing stored is NaN or infinite.
#include <algorithm>
#include <cmath>
#include <vector>

#include "indicators/DaySeries.h"

namespace indicator_math {

// Room for a window of the largest period that starts at the oldest day.
inline constexpr int kPaddedSize = 2 * kSeriesSize + 8;

// A period below 1 is taken as 1; one beyond the capacity as the capacity.
inline int periodOf(int period) { return std::clamp(period, 1, kMaxDays); }

// The last day a range may reach: the day itself, at most the capacity.
inline int lastDay(long long day) { return static_cast<int>(std::clamp<long long>(day, 0, kMaxDays)); }

// The value as a series element: single precision, 0 where it would not be finite.
// (x − x is 0 only for a finite x; written so, the day loops stay vectorisable.)
inline float single(double value) {
    const float f = static_cast<float>(value);
    return f - f == 0.0f ? f : 0.0f;
}
inline double finiteOr0(double value) { return value - value == 0.0 ? value : 0.0; }

// Days per block of the loops that run a window position by position over many days:
// a block's sums stay in the first-level cache.
inline constexpr int kDayBlock = 512;

// num / den, or the fallback when den is 0.
inline double ratio(double num, double den, double fallback) {
    return den == 0.0 ? fallback : num / den;
}

// A single-precision value as its text form reads back: rounded to seven significant
// digits (43.1000023 and 43.0999985 both read 43.1).
double sevenDigitValue(float value);
// newer > older as their seven-digit texts compare, so two values that print alike are
// equal. Values more than a unit of their seventh digit apart need no text.
inline bool greaterAsText(float newer, float older) {
    if (!(newer > older)) return false;
    const double gap = static_cast<double>(newer) - older;
    if (gap > 2e-6 * std::max(std::fabs(newer), std::fabs(older))) return true;
    return sevenDigitValue(newer) > sevenDigitValue(older);
}

// Element of a day series; days beyond the capacity read 0.
template <class T>
inline double at(const std::vector<T>& series, int day) {
    return day <= kMaxDays ? static_cast<double>(series[day]) : 0.0;
}

// α = 2/(m+1) in single precision, the factor of every exponential average.
inline float emaFactor(int period) { return 2.0f / static_cast<float>(period + 1); }

// Window sums by running sums in double precision. build() takes the values of days
// first..last; sum(d, n) is the sum over days d..d+n-1, where days past `last` add
// nothing (callers build up to the capacity or as far as their windows reach).
class RunningSums {
public:
    explicit RunningSums(std::vector<double>& buffer) : p_(buffer.data()) {}

    template <class F>
    void build(int first, int last, F value) {
        first_ = first;
        last_ = last;
        double s = 0.0;
        p_[0] = 0.0;
        for (int d = first; d <= last; ++d) {
            s += value(d);
            p_[d - first + 1] = s;
        }
    }
    double sum(int d, int n) const {
        const int b = std::min(d + n - 1, last_);
        if (b < d) return 0.0;
        return p_[b - first_ + 1] - p_[d - first_];
    }

private:
    double* p_;
    int first_ = 0;
    int last_ = -1;
};

// Highest and lowest value of x over the window of each day first..last (days d..d+n-1).
// x must be readable up to day last+n-1. Extremes start at minus and plus infinity, so
// they are the window's own values whatever the prices.
void windowExtremes(const float* x, int first, int last, int n, float* highest, float* lowest,
                    std::vector<int>& queue);
// The same windows, giving the day of each window's extreme (of equal extremes the newest).
// Either output may be nullptr.
void windowExtremeDays(const float* x, int first, int last, int n, int* highestDay, int* lowestDay,
                       std::vector<int>& queue);

// The 1-2-2-1 smoothing (x[d] + 2x[d+1] + 2x[d+2] + x[d+3]) / 6 for days first..last.
// x must hold its values up to day last+3 (days beyond the capacity read 0).
template <class T>
void smooth1221(const std::vector<T>& x, SingleSeries& out, int first, int last) {
    for (int d = first; d <= last; ++d) {
        const double v = at(x, d) + 2.0 * at(x, d + 1) + 2.0 * at(x, d + 2) + at(x, d + 3);
        out[d] = single(v / 6.0);
    }
}

// Exponential recursion seeded at day `seed` with x[seed] and run down to day `last`
// (from the older day to the newer): e[k] = e[k+1] + α·(x[k] − e[k+1]), in single
// precision as the series holds it (so a constant stays exactly constant).
template <class X>
void exponentialRecursion(const X& x, float* e, int seed, int last, float alpha) {
    float previous = single(x[seed]);
    e[seed] = previous;
    for (int k = seed - 1; k >= last; --k) {
        previous = single(previous + alpha * (static_cast<float>(x[k]) - previous));
        e[k] = previous;
    }
}

// A signal line: seeded with the line's values of days A and A-1 (and of day A+1, which
// the indicator pane's oldest segment reads), then the exponential recursion of the line
// down to day `last` (MACD, PPO, VELTRAKE). The line must hold day A+1.
inline void signalLine(const float* line, int A, int last, float alpha, float* signal) {
    for (int k = std::min(A + 1, kMaxDays); k >= std::max(A - 1, 0); --k) signal[k] = line[k];
    for (int k = A - 2; k >= last; --k)
        signal[k] = single(signal[k + 1] + alpha * (static_cast<double>(line[k]) - signal[k + 1]));
}

// The window average SMA_n(x) for days first..last into out; x is read for days
// first..xLast (xLast at most the capacity, and as far as the windows reach).
template <class X>
void windowAverage(const X& x, int xLast, int n, float* out, int first, int last,
                   std::vector<double>& buffer) {
    RunningSums sums(buffer);
    sums.build(first, xLast, [&x](int d) { return static_cast<double>(x[d]); });
    for (int d = first; d <= last; ++d) out[d] = single(sums.sum(d, n) / n);
}

// Two window averages of one series, over n1 and n2 days, from one pass of its sums.
template <class X>
void windowAverages(const X& x, int xLast, int n1, float* out1, int n2, float* out2, int first, int last,
                    std::vector<double>& buffer) {
    RunningSums sums(buffer);
    sums.build(first, xLast, [&x](int d) { return static_cast<double>(x[d]); });
    for (int d = first; d <= last; ++d) {
        out1[d] = single(sums.sum(d, n1) / n1);
        out2[d] = single(sums.sum(d, n2) / n2);
    }
}

}  // namespace indicator_math
