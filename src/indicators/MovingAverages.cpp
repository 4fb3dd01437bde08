// The moving averages of the close that the chart draws as overlays and the short average
// of the typical price behind the PL-dot shading.
#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

// Calc_GD writes days 1..last, where last is A+1 under lastDay, and reads the closes up to end, so
// the window of day last (days last..last+n-1) is whole. The kind picks the series: 0 simple, 1
// weighted, 2 exponential, 3 the HMA series; any other kind writes nothing.
void IndicatorEngine::Calc_GD(int period, int kind) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int last = lastDay(A + 1);
    const int end = lastDay(last + n - 1);
    switch (kind) {
        case 0:
            windowAverage(closes(end), end, n, GD_SMA_Series.data(), 1, last);
            break;
        case 1: {
            // The weights 1..n sum to n(n+1)/2; for n=4 that is 10, so the reciprocal is 0.1.
            const double reciprocal = 1.0 / (0.5 * n * (n + 1.0));  // of the weights' sum
            forEachWeightedWindowSum(closes(end), n, 1, last, [this, reciprocal](int d, const WeightedSums& sums) {
                GD_WMA_Series[d] = single(sums.weighted * reciprocal);
            });
            break;
        }
        case 2:
            // Reads Close_Series as SinglePrices rather than through closes(end), and runs from
            // last down to day 0.
            exponentialRecursion(SinglePrices{prices_.Close_Series.data()}, GD_EMA_Series.data(), last, 0,
                                 emaFactor(n));
            break;
        case 3: {
            // A period of 1 has the half-period 1, not 0.
            const int h = std::max(n / 2, 1);
            const double* c = closes(end);
            double* halfAverage = work_.localDouble.data();
            forEachWindowSum(c, end, h, 1, last, [halfAverage, h](int d, double sum) { halfAverage[d] = sum / h; });
            forEachWindowSum(c, end, n, 1, last, [this, halfAverage, n](int d, double sum) {
                // Twice the half-period average less the full average, per day; for n=5, h is 2 by
                // integer division.
                GD_HMA_Series[d] = single(2.0 * halfAverage[d] - sum / n);
            });
            break;
        }
        default:
            break;
    }
}

void IndicatorEngine::Calc_PLDOT(int period) {
    const int n = periodOf(period);
    const int last = lastDay(analysisDays() + 1);
    const int end = lastDay(last + n - 1);
    const double* c = closes(end);
    const double* h = highs(end);
    const double* l = lows(end);
    double* typical = work_.localDouble.data();
    // The typical price is kept in double precision, unrounded, for days 1..end; day 0 is not
    // needed, as the windows start at day 1.
    for (int d = 1; d <= end; ++d) typical[d] = (static_cast<double>(c[d]) + h[d] + l[d]) / 3.0;
    windowAverage(typical, end, n, PLDOT_Series.data(), 1, last);
}
