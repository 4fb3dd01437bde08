#pragma once
// Scratch memory of the oscillator, trend, candle, filter and Fourier families, allocated
// once with the engine so no calculation allocates per call: local day series (padded, so
// windows may run past the oldest day and read 0 there), running-sum buffers, day lists
// and the rounded window sums of QStick and SHO. Internal to the engine.
#include <vector>

#include "indicators/EngineMath.h"
#include "indicators/WindowMath.h"

struct WorkBuffers {
    std::vector<float> localA = std::vector<float>(indicator_math::kPaddedSize);
    std::vector<float> localB = std::vector<float>(indicator_math::kPaddedSize);
    std::vector<float> localC = std::vector<float>(indicator_math::kPaddedSize);
    std::vector<float> localD = std::vector<float>(indicator_math::kPaddedSize);
    std::vector<double> localDouble = std::vector<double>(kSeriesSize + 8);
    std::vector<double> sumsA = std::vector<double>(kSeriesSize + 2);
    std::vector<double> sumsB = std::vector<double>(kSeriesSize + 2);
    std::vector<double> sumsC = std::vector<double>(kSeriesSize + 2);
    std::vector<double> sumsD = std::vector<double>(kSeriesSize + 2);
    std::vector<int> dayA = std::vector<int>(kSeriesSize + 1);
    std::vector<int> dayB = std::vector<int>(kSeriesSize + 1);
    indicator_math::RoundedWindowSums rounded;
};
