// Bands and channels around the price: Bollinger, Donchian, envelopes, Keltner, STARC,
// ATR and Kirshenbaum. Each puts an upper and a lower line around the price and tells
// where the close stands between them (the band position, 0 at the lower, 100 at the
// upper line).
#include <cmath>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

// The series of one band family.
struct IndicatorEngine::BandLines {
    SingleSeries& middle;
    SingleSeries& upper;
    SingleSeries& lower;
    SingleSeries& width;
    SingleSeries& position;
};

namespace {

// The lines of a band for days first..last: upper = middle + half, lower = middle − half,
// the width between them and the close's position (0 at the lower, 100 at the upper
// line; `zeroWidthPosition` for a band of no width). Plain loops over few series each, so
// they vectorise.
void storeBands(const float* close, const float* middle, const float* half, int first, int last, float* upper,
                float* lower, float* width, float* position, double zeroWidthPosition) {
    for (int d = first; d <= last; ++d) {
        upper[d] = single(static_cast<double>(middle[d]) + half[d]);
        lower[d] = single(static_cast<double>(middle[d]) - half[d]);
    }
    for (int d = first; d <= last; ++d) {
        const double w = static_cast<double>(upper[d]) - lower[d];
        width[d] = single(w);
        position[d] = single(w == 0.0 ? zeroWidthPosition : 100.0 * (close[d] - static_cast<double>(lower[d])) / w);
    }
}

// Σ (x[d+j] − centre[d])² over the window of every day first..last into acc, the spread
// of a window around a value of its day. Runs over a block of days four window positions
// at a time, so the day loop vectorises and each day's sum stays in the cache.
void squaredDeviations(const float* x, const float* centre, int first, int last, int n, double* acc) {
    const auto square = [](double v) { return v * v; };
    for (int block = first; block <= last; block += kDayBlock) {
        const int end = std::min(last, block + kDayBlock - 1);
        for (int d = block; d <= end; ++d) acc[d] = 0.0;
        int j = 0;
        for (; j + 3 < n; j += 4) {
            const float* x0 = x + j;
            for (int d = block; d <= end; ++d) {
                const double c = centre[d];
                acc[d] += (square(x0[d] - c) + square(x0[d + 1] - c)) + (square(x0[d + 2] - c) + square(x0[d + 3] - c));
            }
        }
        for (; j < n; ++j)
            for (int d = block; d <= end; ++d) acc[d] += square(x[d + j] - static_cast<double>(centre[d]));
    }
}

// The true range of days 1..last into out: the largest of the day's own range and the
// distances of its high and its low from the close of the day before (c up to last+1).
void trueRange(const float* h, const float* l, const float* c, int last, float* out) {
    for (int d = 1; d <= last; ++d) {
        const double before = c[d + 1];  // the close of the day before
        const double range = std::max({static_cast<double>(h[d]) - l[d], std::fabs(h[d] - before),
                                       std::fabs(l[d] - before)});
        out[d] = single(range);
    }
}

}  // namespace

void IndicatorEngine::Calc_Bollinger(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const double k = Bollinger_SD_Factor_User;
    // %B is needed for days 1..A+4 (its smoothing), so the bands for days 1..A+n+3.
    const int lastPctB = lastDay(A + 4);
    const int lastBand = lastDay(A + n + 3);
    const int lastClose = lastDay(lastBand + n - 1);
    const float* c = closes(lastClose);

    windowAverage(c, lastClose, n, GD_SMA_Series.data(), 1, lastBand, work_.sumsA);
    squaredDeviations(c, GD_SMA_Series.data(), 1, lastBand, n, work_.localDouble.data());

    float* half = work_.localA.data();
    for (int d = 1; d <= lastBand; ++d) {
        Bollinger_SD_Series[d] = single(std::sqrt(work_.localDouble[d] / n));
        half[d] = single(k * Bollinger_SD_Series[d]);
    }
    storeBands(c, GD_SMA_Series.data(), half, 1, lastBand, Bollinger_Upper_Series.data(),
               Bollinger_Lower_Series.data(), Bollinger_Width_Series.data(), Bollinger_Position_Series.data(), 50.0);
    for (int d = 1; d <= lastBand; ++d) {
        const double width = Bollinger_Width_Series[d], middle = GD_SMA_Series[d];
        Bollinger_Volatility_Series[d] = single(width == 0.0 || middle == 0.0 ? 0.0 : 100.0 * width / middle);
    }
    // A band of no width has a %B of 50 (the days up to A+4 take the average below).
    for (int d = lastPctB + 1; d <= lastBand; ++d)
        if (Bollinger_Width_Series[d] == 0.0f) Bollinger_PctB_Series[d] = 50.0f;
    // The squeeze day: the newest day below 180 with the narrowest band (none: 0).
    Bollinger_Squeeze_Day = 0;
    float narrowest = 100.0f;
    for (int d = 1; d <= std::min(lastDay(A + n), 179); ++d) {
        if (Bollinger_Width_Series[d] != 0.0f && Bollinger_Volatility_Series[d] < narrowest) {
            narrowest = Bollinger_Volatility_Series[d];
            Bollinger_Squeeze_Day = static_cast<std::int16_t>(d);
        }
    }
    // %B is the window average of the band position, not the position itself.
    windowAverage(Bollinger_Position_Series, lastBand, n, Bollinger_PctB_Series.data(), 1, lastPctB, work_.sumsA);
    smooth1221(Bollinger_PctB_Series, Bollinger_PctB_Trigger_Series, 1, lastDay(A + 1));
}

void IndicatorEngine::Calc_Donchian(int period) {
    const int n = periodOf(period);
    const int last = lastDay(analysisDays() + n - 1);
    const float* c = closes(last + n - 1);
    // The channel runs between the highest and the lowest close, not high and low.
    windowExtremes(c, 1, last, n, work_.localA.data(), work_.localB.data(), work_.queue);
    for (int d = 1; d <= last; ++d) {
        const double upper = work_.localA[d], lower = work_.localB[d];
        const double width = upper - lower;
        const double middle = upper - width / 2.0;
        Donchian_Upper_Series[d] = single(upper);
        Donchian_Lower_Series[d] = single(lower);
        Donchian_Width_Series[d] = single(width);
        Donchian_Middle_Series[d] = single(middle);
        Donchian_Position_Series[d] = single(width == 0.0 ? 0.0 : 100.0 * (c[d] - lower) / width);
        Donchian_Width_Pct_Series[d] = single(width == 0.0 ? 0.0 : ratio(100.0 * width, middle, 0.0));
    }
}

void IndicatorEngine::Calc_Envelopes(int percent) {
    // The envelope lies around the close itself; the lower line divides by the factor.
    const float factor = 1.0f + static_cast<float>(periodOf(percent)) / 100.0f;
    const int last = analysisDays();
    const float* c = closes(last);
    for (int d = 1; d <= last; ++d) {
        Envelope_Upper_Series[d] = single(static_cast<double>(factor) * c[d]);
        Envelope_Lower_Series[d] = single(c[d] / static_cast<double>(factor));
    }
}

void IndicatorEngine::Calc_Keltner(int period) {
    const int n = periodOf(period);
    const double k = Keltner_Band_Factor_User;
    const int last = lastDay(analysisDays() + n - 1);
    const int end = lastDay(last + n - 1);
    const float* c = closes(end);
    const float* h = highs(end);
    const float* l = lows(end);
    RunningSums typical(work_.sumsA), range(work_.sumsB);
    typical.build(1, end, [=](int d) { return (static_cast<double>(c[d]) + h[d] + l[d]) / 3.0; });
    range.build(1, end, [=](int d) { return k * (static_cast<double>(h[d]) - l[d]); });
    float* half = work_.localA.data();
    for (int d = 1; d <= last; ++d) {
        Keltner_Middle_Series[d] = single(typical.sum(d, n) / n);
        half[d] = single(range.sum(d, n) / n);
    }
    storeBands(c, Keltner_Middle_Series.data(), half, 1, last, Keltner_Upper_Series.data(),
               Keltner_Lower_Series.data(), Keltner_Width_Series.data(), Keltner_Position_Series.data(), 0.0);
}

void IndicatorEngine::trueRangeBands(int period, double factor, const BandLines& band) {
    const int n = periodOf(period);
    const int last = lastDay(analysisDays() + n);
    const int end = lastDay(last + n - 1);
    const float* h = highs(end);
    const float* l = lows(end);
    const float* c = closes(end + 1);
    // Every true range the windows read is computed, past day A+n as well.
    trueRange(h, l, c, end, True_Range_Series.data());
    RunningSums closeSums(work_.sumsA), rangeSums(work_.sumsB);
    closeSums.build(1, end, [c](int d) { return c[d]; });
    rangeSums.build(1, end, [this](int d) { return True_Range_Series[d]; });
    float* half = work_.localA.data();
    for (int d = 1; d <= last; ++d) {
        band.middle[d] = single(closeSums.sum(d, n) / n);
        half[d] = single(factor * (rangeSums.sum(d, n) / n));
    }
    storeBands(c, band.middle.data(), half, 1, last, band.upper.data(), band.lower.data(), band.width.data(),
               band.position.data(), 50.0);
}

void IndicatorEngine::Calc_STARC(int period, int factor) {
    trueRangeBands(period, factor, {STARC_Middle_Series, STARC_Upper_Series, STARC_Lower_Series,
                                    STARC_Width_Series, STARC_Position_Series});
}

void IndicatorEngine::Calc_ATR_Bands(int period) {
    trueRangeBands(period, 1.0, {ATR_Middle_Series, ATR_Upper_Series, ATR_Lower_Series, ATR_Width_Series,
                                 ATR_Position_Series});
}

void IndicatorEngine::Calc_Kirshenbaum(int period, float factor) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int seed = lastDay(A + 1);
    const int last = lastDay(A + n);
    // The band's middle: the exponential average of the close seeded at day A+1; a day
    // beyond the seed is its own seed, so its average is its close.
    const float* c = closes(last + n - 1);
    exponentialRecursion(c, Work_Series_A.data(), seed, 0, emaFactor(n));
    for (int d = seed + 1; d <= last; ++d) Work_Series_A[d] = c[d];

    Calc_Linear_Regression(n);

    squaredDeviations(c, Work_Series_A.data(), 1, last, n, work_.localDouble.data());
    // factor · SE / √n with SE = √(Σ/n): factor · √Σ / n.
    for (int d = 1; d <= last; ++d) {
        Kirshenbaum_Middle_Series[d] = Work_Series_A[d];
        Kirshenbaum_Band_Series[d] = single(factor * std::sqrt(work_.localDouble[d]) / n);
    }
    storeBands(c, Kirshenbaum_Middle_Series.data(), Kirshenbaum_Band_Series.data(), 1, last,
               Kirshenbaum_Upper_Series.data(), Kirshenbaum_Lower_Series.data(), Kirshenbaum_Width_Series.data(),
               Kirshenbaum_Position_Series.data(), 50.0);
}
