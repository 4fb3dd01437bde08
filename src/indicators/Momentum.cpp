// Momentum and rate-of-change oscillators: how far and how efficiently the price moved over
// a period (ROC, momentum, VELTRAKE, Coppock, TBI, PFE) and where the latest price lies
// against its recent average (CCI, RVI).
//
// Where a smoothing or window reads days beyond those the program writes, those days are
// computed as well, so days 1..Analysis_Days never depend on what an earlier call left.
#include <algorithm>
#include <cmath>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

namespace {

// 100·(newer − older)/older; 0 when the older value is 0.
double changePct(double newer, double older) { return ratio(100.0 * (newer - older), older, 0.0); }

}  // namespace

void IndicatorEngine::Calc_ROC(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastOut = lastDay(A + 1);
    const int lastRoc = lastDay(A + 4);  // read by the smoothing
    const int lastRaw = lastDay(lastRoc + n - 1);
    // A day whose older close is 0 (also beyond the capacity) gets 0.
    const double* c = closes(lastRaw + n);
    float* raw = Raw_Indicator_Series.data();
    for (int d = 1; d <= lastRaw; ++d) raw[d] = single(changePct(c[d], c[d + n]));
    windowAverage(Raw_Indicator_Series, lastRaw, n, ROC_Series.data(), 1, lastRoc);
    smooth1221(ROC_Series, ROC_Smooth_Series, 1, lastOut);
}

void IndicatorEngine::Calc_Momentum(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastOut = lastDay(A + n + 1);
    const int lastMomentum = lastDay(lastOut + 3);
    const int lastRaw = lastDay(lastMomentum + n - 1);
    // Day 0 is computed as well: the program's loops start there. An older close of 0
    // (also beyond the capacity) gives 100.
    const double* c = closes(lastRaw + n);
    float* raw = Raw_Indicator_Series.data();
    for (int d = 0; d <= lastRaw; ++d) raw[d] = single(ratio(100.0 * c[d], c[d + n], 100.0));
    windowAverage(Raw_Indicator_Series, lastRaw, n, Momentum_Series.data(), 0, lastMomentum);
    smooth1221(Momentum_Series, Momentum_Smooth_Series, 0, lastOut);
}

void IndicatorEngine::Calc_VELTRAKE(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastOut = lastDay(A + 1);
    const int lastRaw = lastDay(A + n);
    const double* c = closes(lastRaw + n);
    const double* v = volumes(lastRaw + n);
    // The rates are measured against the newer value; day 0 feeds the signal's last step.
    for (int d = 0; d <= lastRaw; ++d) {
        const double price = ratio(100.0 * (static_cast<double>(c[d]) - c[d + n]), c[d], 0.0);
        const double volume = ratio(100.0 * (static_cast<double>(v[d]) - v[d + n]), v[d], 0.0);
        if (d >= 1) {
            VELTRAKE_Price_ROC_Series[d] = single(price);
            VELTRAKE_Volume_ROC_Series[d] = single(volume);
        }
        Raw_Indicator_Series[d] = single(2.0 * price + volume / 8.0);
    }
    windowAverage(Raw_Indicator_Series, lastRaw, n, VELTRAKE_Series.data(), 0, lastOut);

    signalLine(VELTRAKE_Series.data(), A, 0, emaFactor(n), VELTRAKE_Signal_Series.data());
}

void IndicatorEngine::Calc_Coppock(int roc1, int roc2, int wma) {
    const int r1 = periodOf(roc1);
    const int r2 = periodOf(roc2);
    const int w = periodOf(wma);
    const int A = analysisDays();
    const int lastOut = lastDay(A + 1);
    const int lastSum = lastDay(std::max(A + r2, lastOut + w - 1));  // read by the weighted average
    const int lastA = std::max(lastDay(A + r1), lastSum);
    const double* c = closes(std::max(lastA + r1, lastSum + r2));
    // A day whose older close is 0 gets 0.
    for (int d = 1; d <= lastA; ++d) Work_Series_A[d] = single(changePct(c[d], c[d + r1]));
    for (int d = 1; d <= lastSum; ++d) {
        Work_Series_B[d] = single(changePct(c[d], c[d + r2]));
        Work_Series_C[d] = single(static_cast<double>(Work_Series_A[d]) + Work_Series_B[d]);
    }
    // Linearly weighted window, the newest day weighing w.
    const double reciprocal = 1.0 / (0.5 * w * (w + 1.0));  // of the weights' sum
    // The sums in a copy that reads 0 past them, as far as the windows reach.
    double* sums = work_.paddedDouble.data();
    std::copy(Work_Series_C.begin() + 1, Work_Series_C.begin() + lastSum + 1, sums + 1);
    std::fill(sums + lastSum + 1, sums + std::max(lastSum, lastOut + w) + 1, 0.0);
    forEachWeightedWindowSum(sums, w, 1, lastOut, [this, reciprocal](int d, const WeightedSums& sums) {
        Coppock_Series[d] = single(sums.weighted * reciprocal);
    });
}

void IndicatorEngine::Calc_TBI(int shortPeriod, int longPeriod) {
    const int s = periodOf(shortPeriod);
    const int l = periodOf(longPeriod);
    const int lastOut = lastDay(analysisDays() + 1);
    const int lastClose = lastDay(lastOut + std::max(s, l) - 1);
    const double* c = closes(lastClose);
    windowAverage(c, lastClose, s, TBI_Short_SMA_Series.data(), 1, lastOut);
    windowAverage(c, lastClose, l, TBI_Long_SMA_Series.data(), 1, lastOut);
    for (int d = 1; d <= lastOut; ++d) {
        const double longAverage = TBI_Long_SMA_Series[d];
        TBI_Series[d] = single(ratio(100.0 * TBI_Short_SMA_Series[d], longAverage, 100.0));
    }
}

void IndicatorEngine::Calc_PFE(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastRaw = lastDay(A + n);
    const double* c = closes(lastRaw + n);
    // The day-by-day path, one unit of time per day: segment i joins day i+1 and day i.
    double* step = work_.sumsA.data();
    const int lastStep = lastDay(lastRaw + n - 1);
    for (int i = 0; i <= lastStep; ++i) {
        const double change = static_cast<double>(c[i + 1]) - c[i];
        step[i] = std::sqrt(change * change + 1.0);
    }
    double* path = work_.sumsB.data();
    forEachWindowSum(step, lastStep, n, 0, lastRaw, [path](int d, double sum) { path[d] = sum; });
    for (int d = 0; d <= lastRaw; ++d) {
        const double move = static_cast<double>(c[d]) - c[d + n];
        const double straight = std::sqrt(move * move + static_cast<double>(n) * n);
        // The path is at least n long, so never 0; an unchanged price counts as falling.
        const double efficiency = 100.0 * straight / path[d];
        Raw_Indicator_Series[d] = single(move > 0.0 ? efficiency : -efficiency);
    }
    // The pane is scaled by the days it shows, 1..A (day 0 is no day).
    Scale_PFE = single(2.0 * largestMagnitude(Raw_Indicator_Series.data(), 1, std::min(A, lastRaw)));
    exponentialRecursion(Raw_Indicator_Series, PFE_Series.data(), lastDay(A + 1), 0, single(1.0 / 3.0));
}

void IndicatorEngine::Calc_CCI(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastSmooth = lastDay(A + 1);
    const int lastCci = lastDay(A + 4);  // read by the smoothing
    const int lastAverage = lastDay(std::max(A + n, lastCci));
    const int lastTypical = lastDay(lastAverage + n - 1);
    const double* c = closes(lastTypical);
    const double* h = highs(lastTypical);
    const double* l = lows(lastTypical);
    for (int d = 1; d <= lastTypical; ++d)
        Raw_Indicator_Series[d] = single((static_cast<double>(h[d]) + l[d] + c[d]) / 3.0);
    // The window average of the typical price and the typical price in a padded copy
    // (0 beyond the capacity), both local to the call.
    float* mean = work_.localA.data();
    float* tp = work_.localB.data();
    windowAverage(Raw_Indicator_Series, lastTypical, n, mean, 1, lastAverage);
    std::copy(Raw_Indicator_Series.begin() + 1, Raw_Indicator_Series.begin() + lastTypical + 1, tp + 1);
    // The mean deviation from each window's own average: a pass over the window, run
    // window position by position over blocks of days so the day loop vectorises.
    double* deviation = work_.localDouble.data();
    for (int start = 1; start <= lastCci; start += kDayBlock) {
        const int end = std::min(start + kDayBlock - 1, lastCci);
        std::fill(deviation + start, deviation + end + 1, 0.0);
        for (int j = 0; j < n; ++j)
            for (int d = start; d <= end; ++d) deviation[d] += std::fabs(static_cast<double>(tp[d + j]) - mean[d]);
    }
    for (int d = 1; d <= lastCci; ++d) {
        const double md = deviation[d] / n;
        if (d <= A) CCI_Mean_Deviation_Series[d] = single(md);
        CCI_Series[d] = single(ratio(static_cast<double>(tp[d]) - mean[d], 0.015 * md, 0.0));
    }
    smooth1221(CCI_Series, CCI_Smooth_Series, 1, lastSmooth);
}

void IndicatorEngine::Calc_RVI(int period) {
    const int n = periodOf(period);
    const int A = analysisDays();
    const int lastSignal = lastDay(A + 1);
    const int lastRvi = lastDay(std::max(A + 4, lastSignal + n - 1));  // read by the signal
    const int lastRaw = lastDay(std::max(A + n + 4, lastRvi + n - 1));
    const int lastPrice = lastRaw + 3;
    const double* c = closes(lastPrice);
    const double* o = opens(lastPrice);
    const double* h = highs(lastPrice);
    const double* l = lows(lastPrice);
    auto weighted = [](const double* a, const double* b, int d) {
        auto x = [a, b](int i) { return static_cast<double>(a[i]) - b[i]; };
        return (x(d) + 2.0 * x(d + 1) + 2.0 * x(d + 2) + x(d + 3)) / 6.0;
    };
    for (int d = 1; d <= lastRaw; ++d) {
        const double num = weighted(c, o, d), den = weighted(h, l, d);
        const double vigor = 50.0 * (1.0 + num / den);
        Raw_Indicator_Series[d] = single(den == 0.0 ? 50.0 : vigor);
    }
    windowAverage(Raw_Indicator_Series, lastRaw, n, RVI_Series.data(), 1, lastRvi);
    windowAverage(RVI_Series, lastRvi, n, RVI_Signal_Series.data(), 1, lastSignal);
}
