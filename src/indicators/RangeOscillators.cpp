// Oscillators that put the latest price into proportion to the range of a window
// (stochastic, DSS, Williams %R) or to the balance of rising and falling movement within
// it (RSI and SRSI, MFI, DeMarker, IMI, CMO). Most of them: a raw value per day into
// Raw_Indicator_Series, its window average as the indicator and a 1-2-2-1 smoothed copy
// as the trigger line.
#include <algorithm>
#include <cmath>
#include <limits>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

namespace {

// 100 − 100/(1 + up/down), the relative strength of rises over falls, written with one
// division as 100 − 100·down/(up + down); `noFall` when nothing fell.
double relativeStrength(double up, double down, double noFall) {
    const double strength = 100.0 - 100.0 * down / (up + down);
    return down == 0.0 ? noFall : strength;
}

// 100·part/(part + other), the share of one side of the movement; `none` when there was
// no movement at all.
double percentShare(double part, double other, double none) { return ratio(100.0 * part, part + other, none); }

// The rises (up) and falls (down) of x from each day before to the day, days 1..last; x
// is read up to day last+1 (the caller pads it).
void upsAndDowns(const double* x, int last, double* up, double* down) {
    for (int d = 1; d <= last; ++d) {
        const double change = x[d] - x[d + 1];
        up[d] = std::max(change, 0.0);
        down[d] = std::max(-change, 0.0);
    }
}

}  // namespace

// out[d] = single(value(Σa, Σb)) over the window of every day 1..last, a and b read for
// days 1..abLast (Raw_Indicator_Series unless another series is given).
template <class T, class Value>
void IndicatorEngine::windowRatio(const T* a, const T* b, int abLast, int n, int last, Value value,
                                  float* out) {
    if (!out) out = Raw_Indicator_Series.data();
    double* sumA = work_.sumsC.data();
    double* sumB = work_.sumsD.data();
    forEachWindowSumPair(a, b, abLast, n, 1, last, [sumA, sumB](int d, const SumPair& sums) {
        sumA[d] = sums.a;
        sumB[d] = sums.b;
    });
    for (int d = 1; d <= last; ++d) out[d] = single(value(sumA[d], sumB[d]));
}

void IndicatorEngine::averageAndSmooth(int rawLast, int n, SingleSeries& average, int averageLast, SingleSeries& smooth,
                                       int smoothLast) {
    windowAverage(Raw_Indicator_Series, rawLast, n, average.data(), 1, averageLast);
    smooth1221(average, smooth, 1, smoothLast);
}

void IndicatorEngine::rawStochastic(const double* c, int period, int first, int last, float* out) {
    windowExtremes(c, first, last, period, work_.localA.data(), work_.localB.data(), work_.queue);
    for (int d = first; d <= last; ++d) {
        const double highest = work_.localA[d], lowest = work_.localB[d];
        out[d] = single(ratio(100.0 * (c[d] - lowest), highest - lowest, 0.0));
    }
}

void IndicatorEngine::Calc_RSI_SRSI(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastOut = lastDay(A + n + 4);  // RSI, its smoothing and SRSI
    const int lastRsi = lastDay(lastOut + 3);
    const int lastRaw = lastDay(lastRsi + n - 1);
    const int lastChange = lastDay(lastRaw + n - 1);
    const double* c = closes(std::max(lastChange + 1, lastRaw + 3));

    double* up = work_.sumsA.data();
    double* down = work_.sumsB.data();
    upsAndDowns(c, lastChange, up, down);
    // A window without a fall gives 50.
    windowRatio(up, down, lastChange, n, lastRaw,
                [](double rises, double falls) { return relativeStrength(rises, falls, 50.0); });
    averageAndSmooth(lastRaw, n, RSI_Series, lastRsi, RSI_Smooth_Series, lastOut);

    // SRSI: the strength of the 1-2-2-1 smoothed close, which stays in Raw_Indicator_Series
    // (and in a copy that reads 0 beyond the capacity).
    float* raw = Raw_Indicator_Series.data();
    double* smoothed = work_.paddedDouble.data();
    for (int d = 1; d <= lastRaw; ++d) {
        raw[d] = single((c[d] + 2.0 * c[d + 1] + 2.0 * c[d + 2] + c[d + 3]) / 6.0);
        smoothed[d] = raw[d];
    }
    smoothed[lastRaw + 1] = 0.0;
    const int lastSmoothChange = lastDay(lastOut + n - 1);
    upsAndDowns(smoothed, lastSmoothChange, up, down);
    // A smoothed close that does not move gives 50, the middle of the scale.
    windowRatio(
        up, down, lastSmoothChange, n, lastOut,
        [](double rises, double falls) { return percentShare(rises, falls, 50.0); }, SRSI_Series.data());
}

void IndicatorEngine::Calc_Stochastic_KD(int kPeriod, int dPeriod) {
    const int k = periodOf(kPeriod);
    const int m = periodOf(dPeriod);
    const int A = analysisDays();
    const int lastK = lastDay(A + std::max(m, 4));  // read by %D and by the smoothing
    const int lastRaw = lastDay(lastK + k - 1);
    const double* c = closes(lastRaw + k - 1);
    // The range is that of the closes, not of highs and lows.
    rawStochastic(c, k, 1, lastRaw, Raw_Indicator_Series.data());
    windowAverage(Raw_Indicator_Series, lastRaw, k, Stoch_K_Series.data(), 1, lastK);
    windowAverage(Stoch_K_Series, lastK, m, Stoch_D_Series.data(), 1, lastDay(A + 1));
    smooth1221(Stoch_K_Series, Stoch_K_Smooth_Series, 1, lastDay(A + 1));
}

void IndicatorEngine::Calc_DSS_Bressert(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int seed = lastDay(A + 1);
    const int last = lastDay(A + n);
    const double* c = closes(last + n - 1);
    // The recursion runs down to day 0, so the raw stochastic starts there.
    rawStochastic(c, n, 0, last, Raw_Indicator_Series.data());
    // The smoothed stochastic lives only in this call: 0 beyond its seed day.
    float* e = work_.localC.data();
    exponentialRecursion(Raw_Indicator_Series, e, seed, 0, emaFactor(n));
    std::fill(e + seed + 1, e + last + n, 0.0f);
    windowExtremes(e, 1, last, n, work_.localA.data(), work_.localB.data(), work_.queue);
    for (int d = 1; d <= last; ++d) {
        const double highest = work_.localA[d], lowest = work_.localB[d];
        DSS_Series[d] = single(ratio(100.0 * (e[d] - lowest), highest - lowest, 0.0));
    }
}

void IndicatorEngine::Calc_Williams_R(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastAverage = lastDay(A + 4);  // read by the smoothing
    const int lastRaw = lastDay(lastAverage + n - 1);
    const double* c = closes(lastRaw + n - 1);
    const float* high = work_.localA.data();
    const float* low = work_.localB.data();
    windowExtremes(c, 1, lastRaw, n, work_.localA.data(), work_.localB.data(), work_.queue);
    // The running extremes start again after every day with a range; a day without a
    // range (all closes equal) hands its extremes on to the next day's scan. Windows
    // without a range are rare: the days are computed from their own windows first, and
    // only when such a window occurs once more with the extremes handed on.
    float* raw = Raw_Indicator_Series.data();
    int withoutRange = 0;
    for (int d = 1; d <= lastRaw; ++d) {
        const double highest = high[d], lowest = low[d];
        raw[d] = single(ratio(100.0 * (highest - c[d]), highest - lowest, 50.0));
        withoutRange += highest == lowest;
    }
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double carriedHigh = -infinity, carriedLow = infinity;
    for (int d = 1; withoutRange > 0 && d <= lastRaw; ++d) {
        const double highest = std::max<double>(carriedHigh, high[d]);
        const double lowest = std::min<double>(carriedLow, low[d]);
        if (highest != lowest) {
            raw[d] = single(100.0 * (highest - c[d]) / (highest - lowest));
            carriedHigh = -infinity;
            carriedLow = infinity;
        } else {
            raw[d] = 50.0f;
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
    // The typical price (H + L + C)/3 from the prices as the file gives them, summed in
    // double precision and rounded to single precision once: days whose prices add up
    // alike get the same typical price (rounding each price first could set them a unit
    // apart, a rise that is none).
    const double* c = prices_.Close_Series.data();
    const double* h = prices_.High_Series.data();
    const double* l = prices_.Low_Series.data();
    const double* volume = prices_.Volume_Series.data();
    float* tp = MFI_Typical_Price_Series.data();
    float* flow = MFI_Money_Flow_Series.data();
    // Days the price series do not hold read 0.
    const int held = std::min(
        {lastFlow, static_cast<int>(prices_.Close_Series.size()) - 1, static_cast<int>(prices_.High_Series.size()) - 1,
         static_cast<int>(prices_.Low_Series.size()) - 1, static_cast<int>(prices_.Volume_Series.size()) - 1});
    // Without a check per price: a day whose prices and volume are not all finite makes
    // their sum not finite, and then the days are taken again, each price checked.
    // (Counted on a single-precision difference, which keeps the loop vectorised.)
    int notFinite = 0;
    for (int d = 1; d <= held; ++d) {
        const double sum = h[d] + l[d] + c[d], all = sum + volume[d];
        tp[d] = single(sum / 3.0);
        flow[d] = single(volume[d] * tp[d]);
        notFinite += !(static_cast<float>(all - all) == 0.0f);
    }
    for (int d = 1; notFinite > 0 && d <= held; ++d) {
        tp[d] = single((finiteOr0(h[d]) + finiteOr0(l[d]) + finiteOr0(c[d])) / 3.0);
        flow[d] = single(finiteOr0(volume[d]) * tp[d]);
    }
    for (int d = std::max(held, 0) + 1; d <= lastFlow; ++d) tp[d] = flow[d] = 0.0f;
    // Typical prices are compared as their texts read: two days whose prices add up alike
    // are unchanged even where single precision differs in the last bit, and an unchanged
    // typical price counts as negative flow. Most days differ clearly; the few close calls
    // are settled through their texts afterwards. (The flows are single-precision values:
    // their sides are kept so, and the window sums read them in double precision.)
    float* positive = work_.localA.data();
    float* negative = work_.localB.data();
    const int lastWindowDay = lastDay(lastRaw + n - 1);
    const int lastCompared = std::min(lastWindowDay, kMaxDays - 1);
    int closeCalls = 0;
    for (int d = 1; d <= lastCompared; ++d) {
        const bool greater = tp[d] > tp[d + 1], apart = textsApart(tp[d], tp[d + 1]);
        const bool clearly = greater && apart;
        closeCalls += greater && !apart;
        positive[d] = clearly ? flow[d] : 0.0f;
        negative[d] = clearly ? 0.0f : flow[d];
    }
    for (int d = lastCompared + 1; d <= lastWindowDay; ++d) {  // the day before reads 0
        const bool rose = greaterAsText(tp[d], 0.0f);
        positive[d] = rose ? flow[d] : 0.0f;
        negative[d] = rose ? 0.0f : flow[d];
    }
    for (int d = 1; closeCalls > 0 && d <= lastCompared; ++d) {
        const bool close = tp[d] > tp[d + 1] && !textsApart(tp[d], tp[d + 1]);
        if (close && sevenDigitValue(tp[d]) > sevenDigitValue(tp[d + 1])) {
            positive[d] = flow[d];
            negative[d] = 0.0f;
        }
    }
    windowRatio(positive, negative, lastWindowDay, n, lastRaw,
                [](double pos, double neg) { return relativeStrength(pos, neg, 50.0); });
    averageAndSmooth(lastRaw, n, MFI_Series, lastMfi, MFI_Smooth_Series, lastDay(A + 1));
}

void IndicatorEngine::Calc_DeMarker(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastSmooth = lastDay(A + 4);
    const int lastDem = lastDay(lastSmooth + 3);
    const int lastRaw = lastDay(lastDem + n - 1);
    const int lastMove = lastDay(lastRaw + n - 1);
    const double* h = highs(lastMove + 1);
    const double* l = lows(lastMove + 1);
    double* rise = work_.sumsA.data();
    double* fall = work_.sumsB.data();
    for (int d = 1; d <= lastMove; ++d) {
        rise[d] = h[d] > h[d + 1] ? static_cast<double>(h[d]) - h[d + 1] : 0.0;
        fall[d] = l[d] < l[d + 1] ? static_cast<double>(l[d + 1]) - l[d] : 0.0;
    }
    windowRatio(rise, fall, lastMove, n, lastRaw, [](double up, double down) { return percentShare(up, down, 0.0); });
    averageAndSmooth(lastRaw, n, DEM_Series, lastDem, DEM_Smooth_Series, lastSmooth);
}

void IndicatorEngine::Calc_IMI(int period) {
    const int n = periodOf(period);
    const int lastOut = lastDay(analysisDays() + n + 1);
    const int lastImi = lastDay(lastOut + 3);
    const int lastRaw = lastDay(lastImi + n - 1);
    const int lastCandle = lastDay(lastRaw + n - 1);
    const double* o = opens(lastCandle);
    const double* c = closes(lastCandle);
    // White candles add their body to the rises, all others to the falls.
    double* white = work_.sumsA.data();
    double* other = work_.sumsB.data();
    for (int d = 1; d <= lastCandle; ++d) {
        white[d] = c[d] > o[d] ? static_cast<double>(c[d]) - o[d] : 0.0;
        other[d] = c[d] > o[d] ? 0.0 : static_cast<double>(o[d]) - c[d];
    }
    windowRatio(white, other, lastCandle, n, lastRaw,
                [](double up, double down) { return percentShare(up, down, 0.0); });
    averageAndSmooth(lastRaw, n, IMI_Series, lastImi, IMI_Smooth_Series, lastOut);
}

void IndicatorEngine::Calc_CMO(int period) {
    const int n = periodOf(period);
    const int lastOut = lastDay(analysisDays() + n + 1);
    const int lastCmo = lastDay(lastOut + 3);
    const int lastRaw = lastDay(lastCmo + n - 1);
    const int lastChange = lastDay(lastRaw + n - 1);
    const double* c = closes(lastChange + 1);
    // The closes themselves are summed, not their changes.
    double* rising = work_.sumsA.data();
    double* falling = work_.sumsB.data();
    for (int d = 1; d <= lastChange; ++d) {
        rising[d] = c[d] > c[d + 1] ? static_cast<double>(c[d]) : 0.0;
        falling[d] = c[d] < c[d + 1] ? static_cast<double>(c[d]) : 0.0;
    }
    windowRatio(rising, falling, lastChange, n, lastRaw, [n](double risingSum, double fallingSum) {
        const double u = risingSum / n, w = fallingSum / n;
        // No falling day in the window gives 0.
        const double balance = ratio(100.0 * (u - w), u + w, 0.0);
        return w == 0.0 ? 0.0 : balance;
    });
    averageAndSmooth(lastRaw, n, CMO_Series, lastCmo, CMO_Smooth_Series, lastOut);
}
