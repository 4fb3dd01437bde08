// Oscillators that put the latest price into proportion to the range of a window
// (stochastic, DSS, Williams %R) or to the balance of rising and falling movement within
// it (RSI and SRSI, MFI, DeMarker, IMI, CMO). Most of them: a raw value per day into
// Raw_Indicator_Series, its window average as the indicator and a 1-2-2-1 smoothed copy
// as the trigger line.
#include <cmath>
#include <limits>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

namespace {

// 100 − 100/(1 + up/down), the relative strength of rises over falls; `noFall` when
// nothing fell.
double relativeStrength(double up, double down, double noFall) {
    if (down == 0.0) return noFall;
    return 100.0 - ratio(100.0, 1.0 + up / down, 0.0);
}

// 100·part/(part + other), the share of one side of the movement; `none` when there was
// no movement at all.
double percentShare(double part, double other, double none) {
    return part + other == 0.0 ? none : 100.0 * part / (part + other);
}

}  // namespace

void IndicatorEngine::averageAndSmooth(int rawLast, int n, SingleSeries& average, int averageLast,
                                       SingleSeries& smooth, int smoothLast) {
    windowAverage(Raw_Indicator_Series, rawLast, n, average.data(), 1, averageLast, work_.sumsC);
    smooth1221(average, smooth, 1, smoothLast);
}

void IndicatorEngine::rawStochastic(const float* c, int period, int first, int last, float* out) {
    windowExtremes(c, first, last, period, work_.localA.data(), work_.localB.data(), work_.queue);
    for (int d = first; d <= last; ++d) {
        const double highest = work_.localA[d], lowest = work_.localB[d];
        out[d] = single(highest == lowest ? 0.0 : 100.0 * (c[d] - lowest) / (highest - lowest));
    }
}

void IndicatorEngine::Calc_RSI_SRSI(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastOut = lastDay(A + n + 4);  // RSI, its smoothing and SRSI
    const int lastRsi = lastDay(lastOut + 3);
    const int lastRaw = lastDay(lastRsi + n - 1);
    const int lastChange = lastDay(lastRaw + n - 1);
    const float* c = closes(std::max(lastChange + 1, lastRaw + 3));

    RunningSums up(work_.sumsA), down(work_.sumsB);
    up.build(1, lastChange, [c](int d) { return std::max(static_cast<double>(c[d]) - c[d + 1], 0.0); });
    down.build(1, lastChange, [c](int d) { return std::max(static_cast<double>(c[d + 1]) - c[d], 0.0); });
    // A window without a fall gives 50.
    for (int d = 1; d <= lastRaw; ++d)
        Raw_Indicator_Series[d] = single(relativeStrength(up.sum(d, n), down.sum(d, n), 50.0));
    averageAndSmooth(lastRaw, n, RSI_Series, lastRsi, RSI_Smooth_Series, lastOut);

    // SRSI: the strength of the 1-2-2-1 smoothed close, which stays in Raw_Indicator_Series.
    for (int d = 1; d <= lastRaw; ++d)
        Raw_Indicator_Series[d] = single((static_cast<double>(c[d]) + 2.0 * c[d + 1] + 2.0 * c[d + 2] + c[d + 3]) / 6.0);
    const SingleSeries& s = Raw_Indicator_Series;
    const int lastSmoothChange = lastDay(lastOut + n - 1);
    up.build(1, lastSmoothChange, [&s](int d) { return std::max(at(s, d) - at(s, d + 1), 0.0); });
    down.build(1, lastSmoothChange, [&s](int d) { return std::max(at(s, d + 1) - at(s, d), 0.0); });
    for (int d = 1; d <= lastOut; ++d) {
        const double rises = up.sum(d, n), falls = down.sum(d, n);
        // A smoothed close that does not move gives 50, the middle of the scale.
        SRSI_Series[d] = single(percentShare(rises, falls, 50.0));
    }
}

void IndicatorEngine::Calc_Stochastic_KD(int kPeriod, int dPeriod) {
    const int k = periodOf(kPeriod);
    const int m = periodOf(dPeriod);
    const int A = analysisDays();
    const int lastK = lastDay(A + std::max(m, 4));  // read by %D and by the smoothing
    const int lastRaw = lastDay(lastK + k - 1);
    const float* c = closes(lastRaw + k - 1);
    // The range is that of the closes, not of highs and lows.
    rawStochastic(c, k, 1, lastRaw, Raw_Indicator_Series.data());
    windowAverage(Raw_Indicator_Series, lastRaw, k, Stoch_K_Series.data(), 1, lastK, work_.sumsA);
    windowAverage(Stoch_K_Series, lastK, m, Stoch_D_Series.data(), 1, lastDay(A + 1), work_.sumsB);
    smooth1221(Stoch_K_Series, Stoch_K_Smooth_Series, 1, lastDay(A + 1));
}

void IndicatorEngine::Calc_DSS_Bressert(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int seed = lastDay(A + 1);
    const int last = lastDay(A + n);
    const float* c = closes(last + n - 1);
    // The recursion runs down to day 0, so the raw stochastic starts there.
    rawStochastic(c, n, 0, last, Raw_Indicator_Series.data());
    // The smoothed stochastic lives only in this call: 0 beyond its seed day.
    float* e = work_.localC.data();
    exponentialRecursion(Raw_Indicator_Series, e, seed, 0, emaFactor(n));
    std::fill(e + seed + 1, e + last + n, 0.0f);
    windowExtremes(e, 1, last, n, work_.localA.data(), work_.localB.data(), work_.queue);
    for (int d = 1; d <= last; ++d) {
        const double highest = work_.localA[d], lowest = work_.localB[d];
        DSS_Series[d] = single(highest == lowest ? 0.0 : 100.0 * (e[d] - lowest) / (highest - lowest));
    }
}

void IndicatorEngine::Calc_Williams_R(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastAverage = lastDay(A + 4);  // read by the smoothing
    const int lastRaw = lastDay(lastAverage + n - 1);
    const float* c = closes(lastRaw + n - 1);
    windowExtremes(c, 1, lastRaw, n, work_.localA.data(), work_.localB.data(), work_.queue);
    // The running extremes start again after every day with a range; a day without a
    // range (all closes equal) hands its extremes on to the next day's scan.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double carriedHigh = -infinity, carriedLow = infinity;
    for (int d = 1; d <= lastRaw; ++d) {
        const double highest = std::max<double>(carriedHigh, work_.localA[d]);
        const double lowest = std::min<double>(carriedLow, work_.localB[d]);
        if (highest != lowest) {
            Raw_Indicator_Series[d] = single(100.0 * (highest - c[d]) / (highest - lowest));
            carriedHigh = -infinity;
            carriedLow = infinity;
        } else {
            Raw_Indicator_Series[d] = 50.0f;
            carriedHigh = highest;
            carriedLow = lowest;
        }
    }
    averageAndSmooth(lastRaw, n, Williams_R_Series, lastAverage, Williams_R_Smooth_Series, lastDay(A + 1));
}

void IndicatorEngine::Calc_MFI(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastMfi = lastDay(A + 4);
    const int lastRaw = lastDay(A + n + 4);
    const int lastFlow = lastDay(lastRaw + n);  // the windows compare with the day before
    const float* c = closes(lastFlow);
    const float* h = highs(lastFlow);
    const float* l = lows(lastFlow);
    for (int d = 1; d <= lastFlow; ++d) {
        MFI_Typical_Price_Series[d] = single((static_cast<double>(h[d]) + l[d] + c[d]) / 3.0);
        MFI_Money_Flow_Series[d] = single(finiteOr0(prices_.Volume_Series[d]) * MFI_Typical_Price_Series[d]);
    }
    const SingleSeries& tp = MFI_Typical_Price_Series;
    const SingleSeries& flow = MFI_Money_Flow_Series;
    // Typical prices are compared as their texts read: two days whose prices add up alike
    // are unchanged even where single precision differs in the last bit, and an unchanged
    // typical price counts as negative flow.
    auto rose = [&tp](int d) { return greaterAsText(tp[d], d < kMaxDays ? tp[d + 1] : 0.0f); };
    RunningSums positive(work_.sumsA), negative(work_.sumsB);
    const int lastWindowDay = lastDay(lastRaw + n - 1);
    positive.build(1, lastWindowDay, [&](int d) { return rose(d) ? flow[d] : 0.0; });
    negative.build(1, lastWindowDay, [&](int d) { return rose(d) ? 0.0 : flow[d]; });
    for (int d = 1; d <= lastRaw; ++d)
        Raw_Indicator_Series[d] = single(relativeStrength(positive.sum(d, n), negative.sum(d, n), 50.0));
    averageAndSmooth(lastRaw, n, MFI_Series, lastMfi, MFI_Smooth_Series, lastDay(A + 1));
}

void IndicatorEngine::Calc_DeMarker(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastSmooth = lastDay(A + 4);
    const int lastDem = lastDay(lastSmooth + 3);
    const int lastRaw = lastDay(lastDem + n - 1);
    const int lastMove = lastDay(lastRaw + n - 1);
    const float* h = highs(lastMove + 1);
    const float* l = lows(lastMove + 1);
    RunningSums rise(work_.sumsA), fall(work_.sumsB);
    rise.build(1, lastMove, [h](int d) { return h[d] > h[d + 1] ? static_cast<double>(h[d]) - h[d + 1] : 0.0; });
    fall.build(1, lastMove, [l](int d) { return l[d] < l[d + 1] ? static_cast<double>(l[d + 1]) - l[d] : 0.0; });
    for (int d = 1; d <= lastRaw; ++d)
        Raw_Indicator_Series[d] = single(percentShare(rise.sum(d, n), fall.sum(d, n), 0.0));
    averageAndSmooth(lastRaw, n, DEM_Series, lastDem, DEM_Smooth_Series, lastSmooth);
}

void IndicatorEngine::Calc_IMI(int period) {
    const int n = periodOf(period);
    const int lastOut = lastDay(analysisDays() + n + 1);
    const int lastImi = lastDay(lastOut + 3);
    const int lastRaw = lastDay(lastImi + n - 1);
    const int lastCandle = lastDay(lastRaw + n - 1);
    const float* o = opens(lastCandle);
    const float* c = closes(lastCandle);
    // White candles add their body to the rises, all others to the falls.
    RunningSums white(work_.sumsA), other(work_.sumsB);
    white.build(1, lastCandle, [=](int d) { return c[d] > o[d] ? static_cast<double>(c[d]) - o[d] : 0.0; });
    other.build(1, lastCandle, [=](int d) { return c[d] > o[d] ? 0.0 : static_cast<double>(o[d]) - c[d]; });
    for (int d = 1; d <= lastRaw; ++d)
        Raw_Indicator_Series[d] = single(percentShare(white.sum(d, n), other.sum(d, n), 0.0));
    averageAndSmooth(lastRaw, n, IMI_Series, lastImi, IMI_Smooth_Series, lastOut);
}

void IndicatorEngine::Calc_CMO(int period) {
    const int n = periodOf(period);
    const int lastOut = lastDay(analysisDays() + n + 1);
    const int lastCmo = lastDay(lastOut + 3);
    const int lastRaw = lastDay(lastCmo + n - 1);
    const int lastChange = lastDay(lastRaw + n - 1);
    const float* c = closes(lastChange + 1);
    // The closes themselves are summed, not their changes.
    RunningSums rising(work_.sumsA), falling(work_.sumsB);
    rising.build(1, lastChange, [c](int d) { return c[d] > c[d + 1] ? static_cast<double>(c[d]) : 0.0; });
    falling.build(1, lastChange, [c](int d) { return c[d] < c[d + 1] ? static_cast<double>(c[d]) : 0.0; });
    for (int d = 1; d <= lastRaw; ++d) {
        const double u = rising.sum(d, n) / n, w = falling.sum(d, n) / n;
        // No falling day in the window gives 0.
        Raw_Indicator_Series[d] = single(w == 0.0 ? 0.0 : ratio(100.0 * (u - w), u + w, 0.0));
    }
    averageAndSmooth(lastRaw, n, CMO_Series, lastCmo, CMO_Smooth_Series, lastOut);
}
