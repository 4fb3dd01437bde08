#pragma once
// The scratch memory of every calculation, allocated once with the engine so no
// calculation allocates per call: local day series (padded, so windows may run past the
// oldest day and read 0 there), running-sum and other double-precision buffers, day lists,
// the scratch of the window extremes and the rounded window sums of QStick and SHO. A
// calculation owns all of it while it runs (one that runs another, as the Kirshenbaum
// bands run the regression, keeps nothing in it across that call). Internal to the engine.
#include <vector>

#include "indicators/EngineMath.h"
#include "indicators/WindowMath.h"

struct WorkBuffers {
    std::vector<float> localA = std::vector<float>(indicator_math::kPaddedSize);
    std::vector<float> localB = std::vector<float>(indicator_math::kPaddedSize);
    std::vector<float> localC = std::vector<float>(indicator_math::kPaddedSize);
    std::vector<float> localD = std::vector<float>(indicator_math::kPaddedSize);
    std::vector<double> localDouble = std::vector<double>(kSeriesSize + 8);
    std::vector<double> paddedDouble = std::vector<double>(indicator_math::kPaddedSize);
    std::vector<double> sumsA = std::vector<double>(kSeriesSize + 2);
    std::vector<double> sumsB = std::vector<double>(kSeriesSize + 2);
    std::vector<double> sumsC = std::vector<double>(kSeriesSize + 2);
    std::vector<double> sumsD = std::vector<double>(kSeriesSize + 2);
    std::vector<int> dayA = std::vector<int>(kSeriesSize + 1);
    std::vector<int> dayB = std::vector<int>(kSeriesSize + 1);
    // Scratch of the window extremes (as many as the days of the windows; the days of the
    // extremes use both).
    std::vector<int> queue = std::vector<int>(indicator_math::kPaddedSize);
    std::vector<int> candidates = std::vector<int>(indicator_math::kPaddedSize);
    indicator_math::RoundedWindowSums rounded;
};
