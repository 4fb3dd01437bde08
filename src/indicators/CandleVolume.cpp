// Candle, range and volume indicators: balance of power, IBSI, PAIN, Chaikin money flow,
// Chaikin volatility and the volume statistics of the chart's volume pane. QStick and SHO,
// which read the candle geometry, are in CandleBalance.cpp.
#include <algorithm>
#include <cmath>
#include <limits>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

void IndicatorEngine::Calc_BOP(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastAveraged = lastDay(A + 1);
    const int lastBop = lastDay(A + 4);  // read by the smoothing
    const int lastRaw = lastDay(std::max(A + n, lastBop + n - 1));
    const double* c = closes(lastRaw);
    const double* o = opens(lastRaw);
    const double* h = highs(lastRaw);
    const double* l = lows(lastRaw);
    float* raw = Raw_Indicator_Series.data();
    for (int d = 1; d <= lastRaw; ++d) raw[d] = single(ratio(100.0 * (c[d] - o[d]), h[d] - l[d], 0.0));
    // The first average goes back into the raw series for days 1..A+1 (each day's window
    // is read before it is written, so every window sees unaveraged values); the BOP then
    // averages that series once more.
    float* firstAverage = work_.localA.data();
    windowAverage(Raw_Indicator_Series, lastRaw, n, firstAverage, 1, lastAveraged);
    std::copy(firstAverage + 1, firstAverage + lastAveraged + 1, Raw_Indicator_Series.begin() + 1);
    windowAverage(Raw_Indicator_Series, lastRaw, n, BOP_Series.data(), 1, lastBop);
    smooth1221(BOP_Series, BOP_Smooth_Series, 1, lastAveraged);
}

void IndicatorEngine::Calc_IBSI(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastSmooth = lastDay(A + 4);
    const int lastIbsi = lastDay(lastSmooth + 3);  // read by the smoothing
    const int lastRaw = lastDay(std::max(A + n + 4, lastIbsi + n - 1));
    const double* c = closes(lastRaw + n);
    const double* h = highs(lastRaw + n);
    const double* l = lows(lastRaw + n);
    // B(x) = (L − C)/(H − L): minus the close's place within the day's range.
    auto place = [=](int x) { return (static_cast<double>(l[x]) - c[x]) / (static_cast<double>(h[x]) - l[x]); };
    for (int d = 1; d <= lastRaw; ++d) {
        const bool ranges = h[d] != l[d] && h[d + n] != l[d + n];
        Raw_Indicator_Series[d] = single(ranges ? 100.0 * std::fabs(place(d) + place(d + n)) / 2.0 : 50.0);
    }
    windowAverage(Raw_Indicator_Series, lastRaw, n, IBSI_Series.data(), 1, lastIbsi);
    smooth1221(IBSI_Series, IBSI_Smooth_Series, 1, lastSmooth);
}

void IndicatorEngine::Calc_PAIN(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastOut = lastDay(A + n + 1);
    const int lastPain = lastDay(lastOut + 3);  // read by the smoothing
    const int lastRaw = lastDay(lastPain + n - 1);
    const double* c = closes(lastRaw);
    const double* o = opens(lastRaw);
    const double* h = highs(lastRaw);
    const double* l = lows(lastRaw);
    for (int d = 1; d <= lastRaw; ++d) {
        const double close = c[d];
        Raw_Indicator_Series[d] = single(((close - o[d]) + (close - h[d]) + (close - l[d])) / 2.0);
    }
    windowAverage(Raw_Indicator_Series, lastRaw, n, PAIN_Series.data(), 1, lastPain);
    Scale_Max_PAIN = single(largestMagnitude(PAIN_Series.data(), 1, lastOut));
    smooth1221(PAIN_Series, PAIN_Smooth_Series, 1, lastOut);
}

void IndicatorEngine::Calc_CMF(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastCmf = lastDay(A + 1);
    const int lastRaw = lastDay(A + n + 1);
    const int lastFlow = lastDay(lastRaw + n - 1);
    const double* c = closes(lastFlow);
    const double* h = highs(lastFlow);
    const double* l = lows(lastFlow);
    const double* v = volumes(lastFlow);
    for (int d = 1; d <= lastFlow; ++d) {
        const double close = c[d], high = h[d], low = l[d], volume = v[d];
        const double location = ratio(100.0 * ((close - low) - (high - close)), high - low, 0.0);
        CMF_Flow_Series[d] = single(volume * location);
        CMF_Volume_Series[d] = static_cast<float>(volume);
    }
    windowAveragePair(CMF_Flow_Series, CMF_Volume_Series, lastFlow, n, CMF_Flow_SMA_Series.data(),
                      CMF_Volume_SMA_Series.data(), 1, lastRaw);
    for (int d = 1; d <= lastRaw; ++d)
        Raw_Indicator_Series[d] = single(ratio(CMF_Flow_SMA_Series[d], CMF_Volume_SMA_Series[d], 0.0));
    windowAverage(Raw_Indicator_Series, lastRaw, n, CMF_Series.data(), 1, lastCmf);
}

void IndicatorEngine::Calc_Chaikin_Volatility(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastSmooth = lastDay(A + 1);
    const int lastVolatility = lastDay(A + 4);  // read by the smoothing
    const int lastRaw = lastDay(std::max(A + n, lastVolatility + n - 1));
    const int lastAverage = lastDay(lastRaw + n);
    const int lastRange = lastDay(lastAverage + n - 1);
    const double* h = highs(lastRange);
    const double* l = lows(lastRange);
    float* range = work_.localA.data();
    for (int d = 1; d <= lastRange; ++d) range[d] = single(static_cast<double>(h[d]) - l[d]);
    windowAverage(range, lastRange, n, Chaikin_Range_SMA_Series.data(), 1, lastAverage);
    const SingleSeries& r = Chaikin_Range_SMA_Series;
    for (int d = 1; d <= lastRaw; ++d) {
        // An average range of 0 n days earlier gives 0.
        const double before = at(r, d + n);
        Raw_Indicator_Series[d] = single(ratio(100.0 * (r[d] - before), before, 0.0));
    }
    windowAverage(Raw_Indicator_Series, lastRaw, n, Chaikin_Volatility_Series.data(), 1, lastVolatility);
    smooth1221(Chaikin_Volatility_Series, Chaikin_Volatility_Smooth_Series, 1, lastSmooth);
}

void IndicatorEngine::Calc_Volume_Stats(int days) {
    const DoubleSeries& v = prices_.Volume_Series;
    auto volume = [&v](int d) { return d <= kMaxDays ? finiteOr0(v[d]) : 0.0; };
    const int last = std::clamp(days - 1, 0, kMaxDays);
    // The minimum starts above every volume, so the smallest volume of the days counts.
    double lowest = std::numeric_limits<double>::infinity(), highest = 0.0, sum = 0.0;
    for (int d = 1; d <= last; ++d) {
        const double value = volume(d);
        sum += value;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // The statistics leave out day `days`, the volume pane's leftmost column, which it
    // draws all the same: its smoothed volume is computed with the others.
    const int lastSmooth = std::clamp(days, 0, kMaxDays);
    // Volumes near the limit of a double would overflow the sums: 0 then, not infinity.
    for (int d = 1; d <= lastSmooth; ++d)
        Volume_Smooth_Series[d] =
            finiteOr0((volume(d) + 2.0 * volume(d + 1) + 2.0 * volume(d + 2) + volume(d + 3)) / 6.0);
    Volume_Max = highest;
    Volume_Min = last >= 1 ? lowest : highest;  // no day: both 0
    Volume_Avg = days <= 0 ? 1.0 : finiteOr0(sum / days);
    Volume_Range = finiteOr0(Volume_Max - Volume_Min);
}
