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

// The width between the lines of a band and the close's position in it (0 at the lower,
// 100 at the upper line; `zeroWidthPosition` for a band of no width), days first..last.
void storeWidthAndPosition(const double* close, const float* upper, const float* lower, int first, int last,
                           float* width, float* position, double zeroWidthPosition) {
    int zeroWidths = 0;  // (upper − lower is 0 exactly where the lines are equal)
    for (int d = first; d <= last; ++d) {
        const double w = static_cast<double>(upper[d]) - lower[d];
        width[d] = single(w);
        position[d] = single(100.0 * (close[d] - static_cast<double>(lower[d])) / w);
        zeroWidths += upper[d] == lower[d];
    }
    setWhere(position, first, last, zeroWidths, zeroWidthPosition, [=](int d) { return upper[d] == lower[d]; });
}

// The lines of a band for days first..last: upper = middle + half, lower = middle − half,
// the width between them and the close's position (0 at the lower, 100 at the upper
// line; `zeroWidthPosition` for a band of no width). Plain loops over few series each, so
// they vectorise.
void storeBands(const double* close, const float* middle, const float* half, int first, int last, float* upper,
                float* lower, float* width, float* position, double zeroWidthPosition) {
    for (int d = first; d <= last; ++d) {
        upper[d] = single(static_cast<double>(middle[d]) + half[d]);
        lower[d] = single(static_cast<double>(middle[d]) - half[d]);
    }
    storeWidthAndPosition(close, upper, lower, first, last, width, position, zeroWidthPosition);
}

// Σ (x[d+j] − c)² over the window of day d added up directly: by four window positions,
// then one by one.
double directSpread(const double* x, int d, int n, double c) {
    const auto square = [](double v) { return v * v; };
    double acc = 0.0;
    int j = 0;
    for (; j + 3 < n; j += 4) {
        const double* w = x + d + j;
        acc += (square(w[0] - c) + square(w[1] - c)) + (square(w[2] - c) + square(w[3] - c));
    }
    for (; j < n; ++j) acc += square(x[d + j] - c);
    return acc;
}

// Σ (x[d+j] − centre[d])² over the window of every day first..last into spread (x read up
// to day last+n−1): the spread of a window around a value of its day. The window sums of
// y = x − P and of y² about a pivot P (the value at the oldest day of a stretch of a few
// hundred days) run day by day, and Σ (y − c)² = Σ y² − 2c·Σ y + n·c² with c = centre − P.
// Where that leaves little of the sums (a window of nearly equal values, whose spread
// would drown in their rounding), the window is added up directly, so a window of equal
// values keeps a spread of exactly 0.
void windowSpread(const double* x, const float* centre, int first, int last, int n, double* spread) {
    struct Sums {
        double pivot, sum, squares;
    };
    slideInStretches(
        first, last,
        [x, n](int d) {
            Sums s{x[d], 0.0, 0.0};
            for (int j = 0; j < n; ++j) {
                const double y = x[d + j] - s.pivot;
                s.sum += y;
                s.squares += y * y;
            }
            return s;
        },
        [x, n](Sums s, int d) {
            const double in = x[d] - s.pivot, out = x[d + n] - s.pivot;
            s.sum += in - out;
            s.squares += in * in - out * out;
            return s;
        },
        [=](int d, const Sums& s) {
            const double c = centre[d] - s.pivot, shift = n * (c * c);
            const double q = s.squares - 2.0 * c * s.sum + shift;
            spread[d] = q > 1e-5 * (s.squares + shift) ? q : directSpread(x, d, n, centre[d]);
        },
        std::max(256, 4 * n));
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
    const double* c = closes(lastClose);

    windowAverage(c, lastClose, n, GD_SMA_Series.data(), 1, lastBand);
    double* spread = work_.localDouble.data();
    windowSpread(c, GD_SMA_Series.data(), 1, lastBand, n, spread);
    // The standard deviation, the band around the middle, its width and volatility and
    // the close's position in it.
    float* sd = Bollinger_SD_Series.data();
    float* upper = Bollinger_Upper_Series.data();
    float* lower = Bollinger_Lower_Series.data();
    float* width = Bollinger_Width_Series.data();
    float* position = Bollinger_Position_Series.data();
    float* volatility = Bollinger_Volatility_Series.data();
    const float* middle = GD_SMA_Series.data();
    for (int d = 1; d <= lastBand; ++d) sd[d] = single(std::sqrt(spread[d] / n));
    for (int d = 1; d <= lastBand; ++d) {
        const double half = single(k * sd[d]);
        upper[d] = single(middle[d] + half);
        lower[d] = single(middle[d] - half);
    }
    storeWidthAndPosition(c, upper, lower, 1, lastBand, width, position, 50.0);
    for (int d = 1; d <= lastBand; ++d) {
        const double bandWidth = width[d], mid = middle[d];
        const double value = 100.0 * bandWidth / mid;
        volatility[d] = single(bandWidth == 0.0 || mid == 0.0 ? 0.0 : value);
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
    windowAverage(Bollinger_Position_Series, lastBand, n, Bollinger_PctB_Series.data(), 1, lastPctB);
    smooth1221(Bollinger_PctB_Series, Bollinger_PctB_Trigger_Series, 1, lastDay(A + 1));
}

void IndicatorEngine::Calc_Donchian(int period) {
    const int n = periodOf(period);
    const int last = lastDay(analysisDays() + n - 1);
    const double* c = closes(last + n - 1);
    // The channel runs between the highest and the lowest close, not high and low.
    float* upper = Donchian_Upper_Series.data();
    float* lower = Donchian_Lower_Series.data();
    windowExtremes(c, 1, last, n, upper, lower, work_.queue);
    float* width = Donchian_Width_Series.data();
    float* middle = Donchian_Middle_Series.data();
    float* position = Donchian_Position_Series.data();
    float* widthPct = Donchian_Width_Pct_Series.data();
    for (int d = 1; d <= last; ++d) {
        const double w = static_cast<double>(upper[d]) - lower[d];
        width[d] = single(w);
        middle[d] = single(upper[d] - w / 2.0);
    }
    for (int d = 1; d <= last; ++d) {
        const double w = static_cast<double>(upper[d]) - lower[d];
        const double m = upper[d] - w / 2.0;
        position[d] = single(ratio(100.0 * (c[d] - lower[d]), w, 0.0));
        const double pct = ratio(100.0 * w, m, 0.0);
        widthPct[d] = single(w == 0.0 ? 0.0 : pct);
    }
}

void IndicatorEngine::Calc_Envelopes(int percent) {
    // The envelope lies around the close itself; the lower line divides by the factor.
    const float factor = 1.0f + static_cast<float>(periodOf(percent)) / 100.0f;
    const int last = analysisDays();
    const double* c = closes(last);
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
    const double* c = closes(end);
    const double* h = highs(end);
    const double* l = lows(end);
    double* typical = work_.sumsA.data();
    double* range = work_.sumsB.data();
    for (int d = 1; d <= end; ++d) {
        typical[d] = (c[d] + h[d] + l[d]) / 3.0;
        range[d] = k * (h[d] - l[d]);
    }
    float* half = work_.localA.data();
    windowAveragePair(typical, range, end, n, Keltner_Middle_Series.data(), half, 1, last);
    zeroWhereNotFinite(half, 1, last);  // the factor may carry the range beyond single precision
    storeBands(c, Keltner_Middle_Series.data(), half, 1, last, Keltner_Upper_Series.data(), Keltner_Lower_Series.data(),
               Keltner_Width_Series.data(), Keltner_Position_Series.data(), 0.0);
}

void IndicatorEngine::trueRangeBands(int period, double factor, const BandLines& band) {
    const int n = periodOf(period);
    const int last = lastDay(analysisDays() + n);
    const int end = lastDay(last + n - 1);
    // Every true range the windows read is computed, past day A+n as well (a close beyond
    // the capacity reads 0).
    const double* h = highs(end);
    const double* l = lows(end);
    const double* c = closes(end + 1);
    float* trueRange = True_Range_Series.data();
    for (int d = 1; d <= end; ++d) {
        const double before = c[d + 1];  // the close of the day before
        trueRange[d] = single(std::max(std::max(h[d] - l[d], std::fabs(h[d] - before)), std::fabs(l[d] - before)));
    }
    // The window sums are stored as they come and the lines formed from them in plain
    // loops over the days, which vectorise.
    double* closeSum = work_.sumsA.data();
    double* rangeSum = work_.sumsB.data();
    forEachWindowSumPair(c, True_Range_Series, end, n, 1, last, [closeSum, rangeSum](int d, const SumPair& sums) {
        closeSum[d] = sums.a;
        rangeSum[d] = sums.b;
    });
    const double reciprocal = 1.0 / n;
    float* middle = band.middle.data();
    float* upper = band.upper.data();
    float* lower = band.lower.data();
    // The factor may carry the range beyond single precision: 0 there.
    for (int d = 1; d <= last; ++d) {
        const float m = single(closeSum[d] * reciprocal);
        const float half = single(factor * (rangeSum[d] * reciprocal));
        middle[d] = m;
        upper[d] = single(static_cast<double>(m) + half);
        lower[d] = single(static_cast<double>(m) - half);
    }
    storeWidthAndPosition(c, upper, lower, 1, last, band.width.data(), band.position.data(), 50.0);
}

void IndicatorEngine::Calc_STARC(int period, int factor) {
    trueRangeBands(
        period, factor,
        {STARC_Middle_Series, STARC_Upper_Series, STARC_Lower_Series, STARC_Width_Series, STARC_Position_Series});
}

void IndicatorEngine::Calc_ATR_Bands(int period) {
    trueRangeBands(period, 1.0,
                   {ATR_Middle_Series, ATR_Upper_Series, ATR_Lower_Series, ATR_Width_Series, ATR_Position_Series});
}

void IndicatorEngine::Calc_Kirshenbaum(int period, float factor) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int seed = lastDay(A + 1);
    const int last = lastDay(A + n);
    // The band's middle: the exponential average of the close seeded at day A+1; a day
    // beyond the seed is its own seed, so its average is its close.
    const double* c = closes(last + n - 1);
    exponentialRecursion(c, Work_Series_A.data(), seed, 0, emaFactor(n));
    for (int d = seed + 1; d <= last; ++d) Work_Series_A[d] = c[d];

    Calc_Linear_Regression(n);

    windowSpread(c, Work_Series_A.data(), 1, last, n, work_.localDouble.data());
    // factor · SE / √n with SE = √(Σ/n): factor · √Σ / n.
    for (int d = 1; d <= last; ++d) {
        Kirshenbaum_Middle_Series[d] = Work_Series_A[d];
        Kirshenbaum_Band_Series[d] = single(factor * std::sqrt(work_.localDouble[d]) / n);
    }
    storeBands(c, Kirshenbaum_Middle_Series.data(), Kirshenbaum_Band_Series.data(), 1, last,
               Kirshenbaum_Upper_Series.data(), Kirshenbaum_Lower_Series.data(), Kirshenbaum_Width_Series.data(),
               Kirshenbaum_Position_Series.data(), 50.0);
}
