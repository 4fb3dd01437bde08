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
    const int last = lastDay(analysisDays() + n - 1);
    Scale_LinReg = 0.0f;
    if (n == 1) {  // one point has no line
        for (int d = 0; d <= last; ++d) LinReg_Slope_Series[d] = LinReg_R_Pct_Series[d] = 0.0;
        return;
    }
    const double* y = closesDouble(last + n - 1);
    double* mean = accA_.data();
    double* sxy = accB_.data();
    double* syy = sumsA_.data();

    for (int d = 0; d <= last; ++d) mean[d] = 0.0;
    for (int j = 0; j < n; ++j)
        for (int d = 0; d <= last; ++d) mean[d] += y[d + j];
    for (int d = 0; d <= last; ++d) {
        mean[d] /= n;
        sxy[d] = syy[d] = 0.0;
    }
    const double xMean = (n - 1) / 2.0;
    for (int j = 0; j < n; ++j) {
        const double x = j - xMean;
        for (int d = 0; d <= last; ++d) {
            const double deviation = y[d + j] - mean[d];
            sxy[d] += x * deviation;
            syy[d] += deviation * deviation;
        }
    }
    // Σ (x − x̄)² over the positions 0..n−1.
    const double sxx = static_cast<double>(n) * (static_cast<double>(n) * n - 1.0) / 12.0;
    double largest = 0.0;
    for (int d = 0; d <= last; ++d) {
        // The sign is turned: x grows into the past.
        const double slope = finiteOr0(-100.0 * sxy[d] / sxx);
        const double q = sxx * syy[d];
        const double r = q > 0.0 ? std::min(100.0, finiteOr0(100.0 * std::fabs(sxy[d]) / std::sqrt(q))) : 0.0;
        LinReg_Slope_Series[d] = slope;
        LinReg_R_Pct_Series[d] = r;
        // Day 0 is no day: its window would scale the pane by a slope that no day has.
        if (d >= 1 && std::fabs(slope) > largest) largest = std::fabs(slope);
    }
    Scale_LinReg = single(largest);
}
