// Trend strength and cycle indicators: directional movement (DM+, DM−, DMI, ADX, ADXR),
// Aroon, TCF, TDI, TII, GAPO, the centre-of-gravity oscillator and the Fisher transform.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

namespace {

// The natural logarithm of a positive finite value, without a library call per value so
// that a loop over days vectorises: x = 2^e·m with m in [1, 2) and the nearest of 128 table
// points c below (m < 1.5) or above it, so ln x = e·ln 2 + ln c + ln(1 + t) with
// t = m/c − 1, |t| < 1/128, and ln(1 + t) from its series to t^6. Its error stays within
// about 1e-14 of the value, also near x = 1 (there the table points are 1 and 2, whose
// logarithms cancel exactly), so a value rounded to single precision afterwards is the
// library's but where it lies that close to a rounding boundary (then one unit apart).
class TableLog {
public:
    TableLog() {
        for (int k = 0; k < 128; ++k) {
            const double c = 1.0 + (k < 64 ? k : k + 1) / 128.0;
            reciprocal_[k] = 1.0 / c;
            logarithm_[k] = c == 2.0 ? kLn2 : std::log(c);
        }
    }
    double operator()(double x) const {
        const auto bits = std::bit_cast<std::uint64_t>(x);
        // The exponent as an exact double: its bits under those of 2^52.
        const double e = std::bit_cast<double>(0x4330000000000000ULL | (bits >> 52)) - (4503599627370496.0 + 1023.0);
        const double m = std::bit_cast<double>((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
        const auto k = static_cast<std::size_t>((bits >> 45) & 127);
        const double t = m * reciprocal_[k] - 1.0;
        const double series = t - t * t * (0.5 - t * (1.0 / 3.0 - t * (0.25 - t * (0.2 - t * (1.0 / 6.0)))));
        return (e * kLn2 + logarithm_[k]) + series;
    }

private:
    static constexpr double kLn2 = 0.6931471805599453;  // ln 2 as std::log(2.0) gives it
    std::array<double, 128> reciprocal_{};
    std::array<double, 128> logarithm_{};
};

}  // namespace

void IndicatorEngine::Calc_ADX_ADXR(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    // ADXR reads the ADX n days back, the ADX averages n days of DMI, and each DMI sums
    // n days of raw movement: every day read is computed.
    const int lastOut = lastDay(A + 2 * n);
    const int lastAdx = lastDay(lastOut + n);
    const int lastDmi = lastDay(lastAdx + n - 1);
    const int lastRaw = lastDay(lastDmi + n - 1);
    const double* h = highs(lastRaw + 1);
    const double* l = lows(lastRaw + 1);
    const double* c = closes(lastRaw + 1);
    float* plusRaw = DM_Plus_Raw_Series.data();
    float* minusRaw = DM_Minus_Raw_Series.data();
    float* trueRange = ADX_True_Range_Series.data();
    for (int d = 1; d <= lastRaw; ++d) {
        // Both movements may count on the same day.
        plusRaw[d] = h[d] > h[d + 1] ? single(h[d] - h[d + 1]) : 0.0f;
        minusRaw[d] = l[d] < l[d + 1] ? single(l[d + 1] - l[d]) : 0.0f;
        const double closeBefore = c[d + 1];
        trueRange[d] = single(
            std::max(std::max(std::fabs(h[d] - l[d]), std::fabs(h[d] - closeBefore)), std::fabs(l[d] - closeBefore)));
    }
    double* plus = work_.sumsA.data();
    double* minus = work_.sumsB.data();
    double* range = work_.sumsC.data();
    forEachWindowSumPair(DM_Plus_Raw_Series, DM_Minus_Raw_Series, lastRaw, n, 1, lastDmi,
                         [plus, minus](int d, const SumPair& sums) {
                             plus[d] = sums.a;
                             minus[d] = sums.b;
                         });
    forEachWindowSum(ADX_True_Range_Series, lastRaw, n, 1, lastDmi, [range](int d, double sum) { range[d] = sum; });
    // A window without range gives DM+ and DM− of 0 (and so a DMI of 50).
    float* dmPlus = DM_Plus_Series.data();
    float* dmMinus = DM_Minus_Series.data();
    float* dmi = DMI_Series.data();
    for (int d = 1; d <= lastDmi; ++d) {
        dmPlus[d] = single(ratio(100.0 * plus[d], range[d], 0.0));
        dmMinus[d] = single(ratio(100.0 * minus[d], range[d], 0.0));
    }
    for (int d = 1; d <= lastDmi; ++d) {
        const double up = dmPlus[d], down = dmMinus[d];
        dmi[d] = single(ratio(100.0 * std::fabs(up - down), up + down, 50.0));
    }
    windowAverage(DMI_Series, lastDmi, n, ADX_Series.data(), 1, lastAdx);
    // ADXR with the ADX n days back (beyond the capacity: 0).
    const float* adx = ADX_Series.data();
    float* adxr = ADXR_Series.data();
    const int lastInside = std::min(lastOut, kMaxDays - n);
    for (int d = 1; d <= lastInside; ++d) adxr[d] = single((static_cast<double>(adx[d]) + adx[d + n]) / 2.0);
    for (int d = std::max(lastInside + 1, 1); d <= lastOut; ++d)
        adxr[d] = single((adx[d] + at(ADX_Series, d + n)) / 2.0);
}

void IndicatorEngine::Calc_Aroon(int period) {
    const int n = periodOf(period);
    const int last = lastDay(analysisDays() + 2 * n);
    const double* c = closes(last + n - 1);
    // Up and Down take one of n values each, by the days the extreme lies back.
    float* line = work_.localA.data();
    for (int p = 0; p < n; ++p) line[p] = single(100.0 * (1.0 - static_cast<double>(p) / n));
    float* up = Aroon_Up_Series.data();
    float* down = Aroon_Down_Series.data();
    float* oscillator = Aroon_Oscillator_Series.data();
    // Closes, not highs and lows; of equal extremes the newest counts.
    windowExtremeDays(c, 1, last, n, work_.queue, work_.candidates, [=](int d, int highestDay, int lowestDay) {
        const float u = line[highestDay - d];
        const float w = line[lowestDay - d];
        up[d] = u;
        down[d] = w;
        oscillator[d] = single(static_cast<double>(u) - w);
    });
}

void IndicatorEngine::Calc_TCF(int period) {
    const int n = periodOf(period);
    const int last = lastDay(analysisDays() + n);
    const double* c = closes(last + 1);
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
    double* plusChange = work_.sumsA.data();
    double* minusChange = work_.sumsB.data();
    for (int d = 1; d <= last; ++d) {
        plusChange[d] = static_cast<double>(TCF_Up_Change_Series[d]) - TCF_CF_Minus_Series[d];
        minusChange[d] = static_cast<double>(TCF_Down_Change_Series[d]) - TCF_CF_Plus_Series[d];
    }
    float* p = work_.localA.data();
    float* m = work_.localB.data();
    float* t = work_.localC.data();
    forEachWindowSum(plusChange, last, n + 1, 1, last, [p](int d, double sum) { p[d] = single(10.0 * sum); });
    forEachWindowSum(minusChange, last, n + 1, 1, last, [=](int d, double sum) {
        m[d] = single(10.0 * sum);
        t[d] = single(static_cast<double>(p[d]) + m[d]);
    });
    windowAverage(p, last, n, TCF_Plus_Series.data(), 1, last);
    windowAverage(m, last, n, TCF_Minus_Series.data(), 1, last);
    windowAverage(t, last, n, TCF_Series.data(), 1, last);
    Scale_Max_TCF = single(largestMagnitude(TCF_Series.data(), 1, last));
}

void IndicatorEngine::Calc_TDI(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastOut = lastDay(A + 1);
    const int lastRaw = lastDay(A + n + 1);
    const int lastMomentum = lastDay(lastRaw + 2 * n - 1);
    const double* c = closes(lastMomentum + n);
    // |m(x)| = |C[x] − C[x+n]|, days beyond the capacity adding nothing.
    float* absMomentum = work_.localA.data();
    for (int x = 1; x <= lastMomentum; ++x) absMomentum[x] = single(std::fabs(static_cast<double>(c[x]) - c[x + n]));
    double* recent = work_.sumsB.data();
    forEachWindowSum(absMomentum, lastMomentum, n, 1, lastRaw, [recent](int d, double sum) { recent[d] = sum; });
    forEachWindowSum(absMomentum, lastMomentum, 2 * n, 1, lastRaw, [&](int d, double sum) {
        // The absolute momentum of the n older days of the double window, less the day's own.
        const double older = sum - recent[d];
        Raw_Indicator_Series[d] = single(std::fabs(older - absMomentum[d]));
    });
    windowAverage(Raw_Indicator_Series, lastRaw, n, TDI_Series.data(), 1, lastOut);
    Scale_Max_TDI = single(largestMagnitude(TDI_Series.data(), 1, lastOut));
}

void IndicatorEngine::Calc_TII(int window, int smaPeriod) {
    const int w = periodOf(window);
    const int p = periodOf(smaPeriod);
    const int A = analysisDays();
    const int lastOut = lastDay(A + 1);
    // The windows read the average up to day A+w: it is computed that far.
    const int lastAverage = lastDay(std::max(A + w, lastOut));
    const int lastClose = lastDay(lastAverage + p - 1);
    const double* c = closes(lastClose);
    windowAverage(c, lastClose, p, GD_SMA_Series.data(), 1, lastAverage);
    double* above = work_.sumsB.data();
    double* below = work_.sumsC.data();
    for (int d = 1; d <= lastAverage; ++d) {
        const double distance = static_cast<double>(c[d]) - GD_SMA_Series[d];
        above[d] = c[d] > GD_SMA_Series[d] ? distance : 0.0;
        below[d] = c[d] > GD_SMA_Series[d] ? 0.0 : distance;
    }
    double* pos = work_.sumsD.data();
    forEachWindowSum(above, lastAverage, w, 1, lastOut, [pos](int d, double sum) { pos[d] = sum; });
    forEachWindowSum(below, lastAverage, w, 1, lastOut, [this, pos](int d, double neg) {
        TII_Series[d] = single(ratio(100.0 * pos[d], pos[d] - neg, 50.0));
    });
}

void IndicatorEngine::Calc_GAPO(int period) {
    const int n = periodOf(period);
    // Day A+1 as well (the pane's oldest segment runs to it), also for the period 1.
    const int last = lastDay(analysisDays() + std::max(n - 1, 1));
    const double* c = closes(last + n - 1);
    float* highest = work_.localA.data();
    float* lowest = work_.localB.data();
    windowExtremes(c, 1, last, n, highest, lowest, work_.queue);
    static const TableLog ln;
    // 25/ln n once: a product instead of a quotient per day (the same single-precision
    // value but where it lies within a unit of a double of a rounding boundary).
    const double factor = 25.0 / std::log(static_cast<double>(n));
    float* gapo = GAPO_Series.data();
    for (int d = 1; d <= last; ++d) {
        // The range of two single-precision values is exact in double precision, positive
        // and normal unless 0.
        const double range = static_cast<double>(highest[d]) - lowest[d];
        const float value = single(factor * ln(range > 0.0 ? range : 1.0));
        gapo[d] = range > 0.0 && n != 1 ? value : 0.0f;
    }
    Scale_GAPO = single(2.0 * largestMagnitude(GAPO_Series.data(), 1, last));
}

void IndicatorEngine::Calc_CG_Oscillator(int period) {
    const int n = periodOf(period);
    const int last = lastDay(analysisDays() + n);
    const int lastClose = lastDay(last + n - 1);
    const double* c = closes(lastClose);
    // Σ (j+1)·C[d+j] over the window = (n+1)·Σ C − Σ (n−j)·C[d+j].
    forEachWeightedWindowSum(c, n, 1, last, [this, n](int d, const WeightedSums& sums) {
        const double den = sums.plain;
        // No closes in the window: 0 (the scale does not take it, below).
        CG_Series[d] = den == 0.0 ? 0.0f : single(-((n + 1.0) * den - sums.weighted) / den);
        work_.dayA[d] = den != 0.0;
    });
    double highest = -std::numeric_limits<double>::infinity();
    double lowest = std::numeric_limits<double>::infinity();
    for (int d = 1; d <= last; ++d) {
        if (!work_.dayA[d]) continue;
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
    const double* c = closes(last + n - 1);
    float* highest = work_.localA.data();
    float* lowest = work_.localB.data();
    windowExtremes(c, 1, last, n, highest, lowest, work_.queue);
    // Each day takes the value of the next newer day, starting from day 0 where both are 0.
    double x = 0.0, fisher = 0.0;
    for (int d = 1; d <= last; ++d) {
        const double range = static_cast<double>(highest[d]) - lowest[d];
        // A window of equal closes puts the close in the middle.
        // The close against the lowest close, both single precision.
        const double position = range == 0.0 ? 0.5 : (static_cast<float>(c[d]) - lowest[d]) / range;
        x = std::clamp((position - 0.5) + 0.67 * x, -0.99999, 0.99999);
        fisher = finiteOr0(0.25 * std::log((1.0 + x) / (1.0 - x)) + 0.5 * fisher + 10.0);
        Fisher_Series[d] = fisher;
    }
}
