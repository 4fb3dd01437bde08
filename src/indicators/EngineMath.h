#pragma once
// The building blocks every calculation of the engine shares: period and day limits,
// storing into a single-precision series, window sums, window extremes, the 1-2-2-1
// smoothing and the exponential recursion. Internal to the engine.
//
// Rules they keep for every calculation: a period is at least 1 and at most the 30000-day
// capacity; no day beyond the capacity is written; a value of a day beyond the capacity
// reads as 0 (as a price beyond the loaded days does); nothing stored is NaN or infinite.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

// num / den, or the fallback when den is 0. (The quotient is formed either way and the
// fallback chosen after it, so the day loops vectorise.)
inline double ratio(double num, double den, double fallback) {
    const double quotient = num / den;
    return den == 0.0 ? fallback : quotient;
}

// out[d] = single(value) on the days first..last where `where(d)` holds, once a loop has
// counted `candidates` such days (or more: days that may be such). A day loop that forms a
// quotient without the choice of ratio() and counts the days with a zero divisor, whose
// fallback this sets afterwards, vectorises with fewer steps per day.
template <class Where>
void setWhere(float* out, int first, int last, int candidates, double value, Where where) {
    for (int d = first; candidates > 0 && d <= last; ++d)
        if (where(d)) out[d] = single(value);
}

// A single-precision value as its text form reads back: rounded to seven significant
// digits (43.1000023 and 43.0999985 both read 43.1).
double sevenDigitValue(float value);
// Whether two values lie more than a unit of their seventh digit apart, so their texts
// differ as the values do.
inline bool textsApart(float a, float b) {
    return std::fabs(static_cast<double>(a) - b) > 2e-6 * std::max(std::fabs(a), std::fabs(b));
}
// newer > older as their seven-digit texts compare, so two values that print alike are
// equal.
inline bool greaterAsText(float newer, float older) {
    if (!(newer > older)) return false;
    return textsApart(newer, older) || sevenDigitValue(newer) > sevenDigitValue(older);
}

// Element of a day series; days beyond the capacity read 0.
template <class Series>
inline double at(const Series& series, int day) {
    return day <= kMaxDays ? static_cast<double>(series[day]) : 0.0;
}

// α = 2/(m+1) in single precision, the factor of every exponential average.
inline float emaFactor(int period) { return 2.0f / static_cast<float>(period + 1); }

// Runs a recurrence over days first..last towards the newest day in four stretches side
// by side, so the dependent additions of one stretch do not wait for another's: each
// stretch starts with state = start(d) at its oldest day d and goes on with
// state = step(state, d) for each newer day; visit(d, state) receives every day. A
// stretch is at most maxLength days long (a recurrence that should start afresh now and
// then); four stretches at a time run side by side.
template <class Start, class Step, class Visit>
void slideInStretches(int first, int last, Start start, Step step, Visit visit, int maxLength = kSeriesSize) {
    auto fourStretches = [&](int from, int to) {
        const int count = to - from + 1;
        if (count <= 0) return;
        const int length = count / 4;
        if (length < 2) {
            auto state = start(to);
            visit(to, state);
            for (int d = to - 1; d >= from; --d) visit(d, state = step(state, d));
            return;
        }
        // Four stretches of `length` days, their states in registers of their own; the
        // newest days left over continue the first.
        const int extra = count - 4 * length;
        const int o0 = from + extra + length - 1, o1 = o0 + length, o2 = o1 + length, o3 = o2 + length;
        auto s0 = start(o0), s1 = start(o1), s2 = start(o2), s3 = start(o3);
        visit(o0, s0);
        visit(o1, s1);
        visit(o2, s2);
        visit(o3, s3);
        for (int t = 1; t < length; ++t) {
            s0 = step(s0, o0 - t);
            s1 = step(s1, o1 - t);
            s2 = step(s2, o2 - t);
            s3 = step(s3, o3 - t);
            visit(o0 - t, s0);
            visit(o1 - t, s1);
            visit(o2 - t, s2);
            visit(o3 - t, s3);
        }
        for (int d = from + extra - 1; d >= from; --d) visit(d, s0 = step(s0, d));
    };
    const long long group = 4LL * maxLength;
    for (; last - first + 1 > group; last -= static_cast<int>(group))
        fourStretches(last - static_cast<int>(group) + 1, last);
    fourStretches(first, last);
}

// A price series read in place (days 0..capacity), each value as the engine reads prices:
// single precision, 0 where it is not finite.
struct SinglePrices {
    const double* p;
    double operator[](int d) const { return single(p[d]); }
};

// Calls visit(d, sum) with the window sum x[d] + x[d+1] + … + x[d+n−1] of every day
// d = first..last (in no particular order); x is read for days first..xLast, and days past
// xLast add nothing. In double precision, each day adding the day that enters and taking
// away the day that leaves the window of the day before.
template <class X, class Visit>
void forEachWindowSum(const X& x, int xLast, int n, int first, int last, Visit visit) {
    if (last < first) return;
    // Days whose windows reach past xLast: the part of the window up to xLast.
    const int lastWhole = std::min(last, xLast - n + 1);
    for (int d = last; d > xLast && d > lastWhole; --d) visit(d, 0.0);
    double tail = 0.0;
    for (int d = xLast; d > lastWhole && d >= first; --d) {
        tail += static_cast<double>(x[d]);
        if (d <= last) visit(d, tail);
    }
    slideInStretches(
        first, lastWhole,
        [&x, n](int d) {
            double s = 0.0;
            for (int j = 0; j < n; ++j) s += static_cast<double>(x[d + j]);
            return s;
        },
        [&x, n](double s, int d) { return s + (static_cast<double>(x[d]) - static_cast<double>(x[d + n])); }, visit);
}

// Two window sums at once (of a and of b, read for days first..abLast, days past abLast
// adding nothing): visit(d, sums) with sums.a and sums.b.
struct SumPair {
    double a, b;
};
template <class XA, class XB, class Visit>
void forEachWindowSumPair(const XA& a, const XB& b, int abLast, int n, int first, int last, Visit visit) {
    if (last < first) return;
    const int lastWhole = std::min(last, abLast - n + 1);
    for (int d = last; d > abLast && d > lastWhole; --d) visit(d, SumPair{0.0, 0.0});
    SumPair tail{0.0, 0.0};
    for (int d = abLast; d > lastWhole && d >= first; --d) {
        tail.a += static_cast<double>(a[d]);
        tail.b += static_cast<double>(b[d]);
        if (d <= last) visit(d, tail);
    }
    slideInStretches(
        first, lastWhole,
        [&a, &b, n](int d) {
            SumPair s{0.0, 0.0};
            for (int j = 0; j < n; ++j) {
                s.a += static_cast<double>(a[d + j]);
                s.b += static_cast<double>(b[d + j]);
            }
            return s;
        },
        [&a, &b, n](SumPair s, int d) {
            return SumPair{s.a + (static_cast<double>(a[d]) - static_cast<double>(a[d + n])),
                           s.b + (static_cast<double>(b[d]) - static_cast<double>(b[d + n]))};
        },
        visit);
}

// The linearly weighted window sum, the newest day weighing n and the oldest 1:
// visit(d, sums) with sums.weighted = Σ (n − j)·x[d+j] and sums.plain = Σ x[d+j]
// (W(d) = W(d+1) − S(d+1) + n·x[d]).
struct WeightedSums {
    double plain, weighted;
};
// x must read 0 past xLast as far as the windows reach (last + n).
template <class X, class Visit>
void forEachWeightedWindowSum(const X& x, int n, int first, int last, Visit visit) {
    using Sums = WeightedSums;
    auto value = [&x](int d) { return static_cast<double>(x[d]); };
    slideInStretches(
        first, last,
        [&value, n](int d) {
            Sums s{0.0, 0.0};
            for (int j = 0; j < n; ++j) {
                s.plain += value(d + j);
                s.weighted += static_cast<double>(n - j) * value(d + j);
            }
            return s;
        },
        [&value, n](Sums s, int d) {
            return Sums{s.plain + (value(d) - value(d + n)),
                        s.weighted + (static_cast<double>(n) * value(d) - s.plain)};
        },
        visit);
}

// Highest and lowest value of x over the window of each day first..last (days d..d+n-1).
// x must be readable up to day last+n-1; `scratch` holds at least last-first+n values.
// The extremes are the window's own values whatever the prices (no start values).
void windowExtremes(const float* x, int first, int last, int n, float* highest, float* lowest,
                    ZeroPageArray<int>& scratch);
void windowExtremes(const double* x, int first, int last, int n, float* highest, float* lowest,
                    ZeroPageArray<int>& scratch);
// The same windows, giving the day of each window's extreme (of equal extremes the newest;
// x holds single-precision values, as the engine's price copies do): visit(d, highestDay,
// lowestDay) for every day d from last down to first. Each scratch holds at least
// last-first+n values.
//
// From the oldest window to the newest, each side keeps the days that may still be the
// extreme of a window, oldest first: a day coming in drops the older days it equals or
// beats (of equal extremes the newest counts), and the oldest leaves with its window, so
// the first day kept is the extreme. Every day comes in once and leaves once: no window is
// scanned again, whatever its length.
template <class Visit>
void windowExtremeDays(const double* x, int first, int last, int n, ZeroPageArray<int>& highScratch,
                       ZeroPageArray<int>& lowScratch, Visit visit) {
    if (last < first) return;
    int* high = highScratch.data();
    int* low = lowScratch.data();
    int highFirst = 0, highEnd = 0, lowFirst = 0, lowEnd = 0;
    const auto enter = [&](int d) {
        const double v = x[d];
        while (highEnd > highFirst && x[high[highEnd - 1]] <= v) --highEnd;
        high[highEnd++] = d;
        while (lowEnd > lowFirst && x[low[lowEnd - 1]] >= v) --lowEnd;
        low[lowEnd++] = d;
    };
    // The older days of the oldest window first.
    for (int d = last + n - 1; d > last; --d) enter(d);
    for (int d = last; d >= first; --d) {
        enter(d);
        const int oldest = d + n - 1;
        highFirst += high[highFirst] > oldest;
        lowFirst += low[lowFirst] > oldest;
        visit(d, high[highFirst], low[lowFirst]);
    }
}

// The 1-2-2-1 smoothing (x[d] + 2x[d+1] + 2x[d+2] + x[d+3]) / 6 for days first..last.
// x must hold its values up to day last+3 (days beyond the capacity read 0).
template <class Series>
void smooth1221(const Series& x, SingleSeries& out, int first, int last) {
    constexpr double kSixth = 1.0 / 6.0;
    const auto* p = x.data();
    float* o = out.data();
    const int lastInside = std::min(last, kMaxDays - 3);
    for (int d = first; d <= lastInside; ++d) {
        const double v = static_cast<double>(p[d]) + 2.0 * p[d + 1] + 2.0 * p[d + 2] + p[d + 3];
        o[d] = single(v * kSixth);
    }
    for (int d = std::max(first, lastInside + 1); d <= last; ++d) {
        const double v = at(x, d) + 2.0 * at(x, d + 1) + 2.0 * at(x, d + 2) + at(x, d + 3);
        o[d] = single(v * kSixth);
    }
}

// Exponential recursion seeded at day `seed` with x[seed] and run down to day `last`
// (from the older day to the newer): e[k] = e[k+1] + α·(x[k] − e[k+1]), in single
// precision as the series holds it (so a constant stays exactly constant). A value that
// is not finite is stored as 0 and the recursion goes on from 0.
template <class X>
void exponentialRecursion(const X& x, float* e, int seed, int last, float alpha) {
    float previous = single(x[seed]);
    e[seed] = previous;
    // Without the check in the chain of dependent steps: once a step is not finite every
    // later one is not either (∞ − ∞), so the newest day tells whether to run it checked.
    for (int k = seed - 1; k >= last; --k) {
        previous = previous + alpha * (static_cast<float>(x[k]) - previous);
        e[k] = previous;
    }
    if (previous - previous == 0.0f) return;
    previous = e[seed];
    for (int k = seed - 1; k >= last; --k) {
        previous = single(previous + alpha * (static_cast<float>(x[k]) - previous));
        e[k] = previous;
    }
}

// One step of a linear recursion in double precision whose values are single precision.
inline float chainStep(double weight, double part, float before) { return static_cast<float>(weight * before + part); }

inline bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// y[k] = chainStep(weight[k], part[k], y[k+1]) for k = seed−1 down to 0, y[seed] given.
//
// Each step waits for the one before, so from 8·kRunIn days on (a stretch at least as long
// as its run-in) the chain runs as eight stretches side by side: each stretch but the oldest starts from a guess (`guess(day)`, the value
// expected at that day) and is run in over the kRunIn days before its first. A step reads
// nothing but the value before it, so a stretch whose run-in ends on the exact value of the
// day before it is exact; one that does not is recomputed from the exact value, day by day,
// until it meets its own values again, and from there on they are the same. (Where the
// weights are below 1, as on every day with a movement, two starts draw together and meet
// within the run-in mostly.) A recomputation may run past its stretch's end into the next
// one, and ends where it meets that stretch's values. The result is that of the one chain
// from the seed, bit for bit. Returns the most days one stretch recomputed (0: every run-in
// ended on the exact value).
template <class Guess>
int linearChain(const double* weight, const double* part, float* y, int seed, Guess guess) {
    constexpr int kLanes = 8, kRunIn = 512;
    const int length = seed / kLanes;  // of every stretch but the newest, which takes the rest
    if (length < kRunIn) {
        float before = y[seed];
        for (int k = seed - 1; k >= 0; --k) y[k] = before = chainStep(weight[k], part[k], before);
        return 0;
    }
    // Stretch i begins at day top[i] (stretch 0 is the oldest, just below the seed).
    int top[kLanes];
    float value[kLanes], start[kLanes];
    for (int i = 0; i < kLanes; ++i) top[i] = seed - 1 - i * length;
    value[0] = y[seed];
    for (int i = 1; i < kLanes; ++i) value[i] = guess(top[i] + kRunIn + 1);
    for (int t = kRunIn; t >= 1; --t)
        for (int i = 1; i < kLanes; ++i) {
            const int k = top[i] + t;
            value[i] = chainStep(weight[k], part[k], value[i]);
        }
    for (int i = 0; i < kLanes; ++i) start[i] = value[i];
    for (int t = 0; t < length; ++t)
        for (int i = 0; i < kLanes; ++i) {
            const int k = top[i] - t;
            y[k] = value[i] = chainStep(weight[k], part[k], value[i]);
        }
    for (int k = top[kLanes - 1] - length; k >= 0; --k)
        y[k] = value[kLanes - 1] = chainStep(weight[k], part[k], value[kLanes - 1]);
    // From the oldest stretch to the newest: a stretch that did not start on the exact value
    // is recomputed until it meets its own values (or, past its end, the next stretch's).
    int longest = 0;
    for (int i = 1; i < kLanes; ++i) {
        float before = y[top[i] + 1];
        if (sameBits(before, start[i])) continue;
        int k = top[i];
        for (; k >= 0; --k) {
            const float exact = chainStep(weight[k], part[k], before);
            if (sameBits(exact, y[k])) break;
            y[k] = before = exact;
        }
        longest = std::max(longest, top[i] - k);
    }
    return longest;
}

// One step of a recursion in double precision whose values are stored in single
// precision: the value of the day from the day before's, as a series element.
inline float recursionStep(float before, double value, double alpha) {
    return static_cast<float>(before + alpha * (value - before));
}

// A signal line: seeded with the line's values of days A and A-1 (and of day A+1, which
// the indicator pane's oldest segment reads), then the exponential recursion of the line
// down to day `last` (MACD, PPO, VELTRAKE). The line must hold day A+1.
void signalLine(const float* line, int A, int last, float alpha, float* signal);

// out[d] = single(out[d]) for days first..last: a value stored without the check becomes
// 0 where it is not finite (a pass of its own, so the loops that store need no check).
void zeroWhereNotFinite(float* out, int first, int last);

// The window average SMA_n(x) for days first..last into out; x is read for days
// first..xLast (xLast at most the capacity, and as far as the windows reach). The values
// of x lie within single precision's range (every series and price copy of the engine
// does), so their average does too: it is stored without a check.
template <class X>
void windowAverage(const X& x, int xLast, int n, float* out, int first, int last) {
    const double reciprocal = 1.0 / n;
    forEachWindowSum(x, xLast, n, first, last,
                     [out, reciprocal](int d, double sum) { out[d] = static_cast<float>(sum * reciprocal); });
}

// The largest |x[d]| of days first..last, 0 for none (the scale values of the panes).
// Four running maxima, so the comparisons do not wait for each other.
double largestMagnitude(const float* x, int first, int last);
double largestMagnitude(const double* x, int first, int last);
// The largest x[d] of days first..last, at least `floor`.
double largestValue(const float* x, int first, int last, double floor);

// The window averages of two series at once (stored without a check, as windowAverage).
template <class XA, class XB>
void windowAveragePair(const XA& a, const XB& b, int abLast, int n, float* outA, float* outB, int first, int last) {
    const double reciprocal = 1.0 / n;
    forEachWindowSumPair(a, b, abLast, n, first, last, [=](int d, const SumPair& sums) {
        outA[d] = static_cast<float>(sums.a * reciprocal);
        outB[d] = static_cast<float>(sums.b * reciprocal);
    });
}

}  // namespace indicator_math
