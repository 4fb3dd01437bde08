// The moving averages of the close that the chart draws as overlays and the short average
// of the typical price behind the PL-dot shading.
#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

void IndicatorEngine::Calc_GD(int period, int kind) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int last = lastDay(A + 1);
    switch (kind) {
    case 0: {
        windowAverage(closes(last + n - 1), lastDay(last + n - 1), n, GD_SMA_Series.data(), 1, last, work_.sumsA);
        break;
    }
    case 1: {
        // Σ (n − j)·C[d+j] over the window = (n + d)·ΣC − Σ i·C[i].
        const float* c = closes(last + n - 1);
        RunningSums sums(work_.sumsA), weighted(work_.sumsB);
        const int end = lastDay(last + n - 1);
        sums.build(1, end, [c](int d) { return c[d]; });
        weighted.build(1, end, [c](int d) { return static_cast<double>(d) * c[d]; });
        const double divisor = 0.5 * n * (n + 1.0);
        for (int d = 1; d <= last; ++d) {
            const double numerator = (static_cast<double>(n) + d) * sums.sum(d, n) - weighted.sum(d, n);
            GD_WMA_Series[d] = single(numerator / divisor);
        }
        break;
    }
    case 2:
        exponentialRecursion(closes(last), GD_EMA_Series.data(), last, 0, emaFactor(n));
        break;
    case 3: {
        // A period of 1 has the half-period 1, not 0.
        const int h = std::max(n / 2, 1);
        const float* c = closes(last + n - 1);
        RunningSums sums(work_.sumsA);
        sums.build(1, lastDay(last + n - 1), [c](int d) { return c[d]; });
        for (int d = 1; d <= last; ++d)
            GD_HMA_Series[d] = single(2.0 * (sums.sum(d, h) / h) - sums.sum(d, n) / n);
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
    const float* c = closes(end);
    const float* h = highs(end);
    const float* l = lows(end);
    RunningSums sums(work_.sumsA);
    sums.build(1, end, [=](int d) { return (static_cast<double>(c[d]) + h[d] + l[d]) / 3.0; });
    for (int d = 1; d <= last; ++d) PLDOT_Series[d] = single(sums.sum(d, n) / n);
}
