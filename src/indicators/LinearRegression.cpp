// The rolling least-squares line through the closes of each window: its slope (in
// hundredths of the price per day, positive for prices rising towards the newest day) and
// its correlation as a percentage without sign.
//
// The abscissa is the position within the window (0 for the window's own day, growing
// into the past) and everything is summed in double precision around the window's mean:
// summing absolute day numbers in single precision gives correlations above 100 % on
// real prices.
#include <cmath>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

void IndicatorEngine::Calc_Linear_Regression(int period) {
    const int n = periodOf(period);
    // Day A+1 as well (the pane's oldest segment runs to it), also for the period 1.
    const int last = lastDay(analysisDays() + std::max(n - 1, 1));
    Scale_LinReg = 0.0f;
    if (n == 1) {  // one point has no line
        for (int d = 0; d <= last; ++d) LinReg_Slope_Series[d] = LinReg_R_Pct_Series[d] = 0.0;
        return;
    }
    const int lastClose = lastDay(last + n - 1);
    const double* y = closesDouble(lastClose);
    double* mean = work_.sumsB.data();
    double* sxy = work_.sumsC.data();
    double* syy = work_.sumsD.data();
    forEachWindowSum(y, lastClose, n, 0, last, [mean, n](int d, double sum) { mean[d] = sum / n; });

    // Σ (x − x̄)(y − ȳ) and Σ (y − ȳ)², over blocks of days, four window positions at a
    // time, so the day loop vectorises.
    const double xMean = (n - 1) / 2.0;
    for (int block = 0; block <= last; block += kDayBlock) {
        const int end = std::min(last, block + kDayBlock - 1);
        for (int d = block; d <= end; ++d) sxy[d] = syy[d] = 0.0;
        int j = 0;
        for (; j + 3 < n; j += 4) {
            const double x0 = j - xMean, x1 = x0 + 1.0, x2 = x0 + 2.0, x3 = x0 + 3.0;
            const double* yj = y + j;
            for (int d = block; d <= end; ++d) {
                const double m = mean[d];
                const double e0 = yj[d] - m, e1 = yj[d + 1] - m, e2 = yj[d + 2] - m, e3 = yj[d + 3] - m;
                sxy[d] += (x0 * e0 + x1 * e1) + (x2 * e2 + x3 * e3);
                syy[d] += (e0 * e0 + e1 * e1) + (e2 * e2 + e3 * e3);
            }
        }
        for (; j < n; ++j) {
            const double x = j - xMean;
            for (int d = block; d <= end; ++d) {
                const double deviation = y[d + j] - mean[d];
                sxy[d] += x * deviation;
                syy[d] += deviation * deviation;
            }
        }
    }
    // Σ (x − x̄)² over the positions 0..n−1.
    const double sxx = static_cast<double>(n) * (static_cast<double>(n) * n - 1.0) / 12.0;
    const double slopeFactor = -100.0 / sxx;  // the sign is turned: x grows into the past
    for (int d = 0; d <= last; ++d) {
        LinReg_Slope_Series[d] = finiteOr0(slopeFactor * sxy[d]);
        const double q = sxx * syy[d];
        const double root = std::sqrt(q > 0.0 ? q : 1.0);
        const double r = q > 0.0 ? finiteOr0(100.0 * std::fabs(sxy[d]) / root) : 0.0;
        LinReg_R_Pct_Series[d] = std::min(100.0, r);
    }
    // Day 0 is no day: its window would scale the pane by a slope that no day has.
    Scale_LinReg = single(largestMagnitude(LinReg_Slope_Series.data(), 1, last));
}
