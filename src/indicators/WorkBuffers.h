#pragma once
// The scratch memory of every calculation, allocated once with the engine so no
// calculation allocates per call: local day series (padded, so windows may run past the
// oldest day and read 0 there), running-sum and other double-precision buffers, day lists,
// the scratch of the window extremes and the rounded window sums of QStick and SHO. A
// calculation owns all of it while it runs (one that runs another, as the Kirshenbaum
// bands run the regression, keeps nothing in it across that call). It lies in the engine's
// zero pages, so only the days a calculation reached hold memory. Internal to the engine.
#include <cstdint>

#include "indicators/EngineMath.h"
#include "indicators/WindowMath.h"

struct WorkBuffers {
    explicit WorkBuffers(ZeroPageArena& memory) : memory_(memory) {}

private:
    ZeroPageArena& memory_;

public:
    ZeroPageArray<float> localA{memory_, indicator_math::kPaddedSize};
    ZeroPageArray<float> localB{memory_, indicator_math::kPaddedSize};
    ZeroPageArray<float> localC{memory_, indicator_math::kPaddedSize};
    ZeroPageArray<float> localD{memory_, indicator_math::kPaddedSize};
    ZeroPageArray<double> localDouble{memory_, kSeriesSize + 8};
    ZeroPageArray<double> paddedDouble{memory_, indicator_math::kPaddedSize};
    ZeroPageArray<double> sumsA{memory_, kSeriesSize + 2};
    ZeroPageArray<double> sumsB{memory_, kSeriesSize + 2};
    ZeroPageArray<double> sumsC{memory_, kSeriesSize + 2};
    ZeroPageArray<double> sumsD{memory_, kSeriesSize + 2};
    ZeroPageArray<int> dayA{memory_, kSeriesSize + 1};
    ZeroPageArray<int> dayB{memory_, kSeriesSize + 1};
    // Scratch of the window extremes (as many as the days of the windows; the days of the
    // extremes use both).
    ZeroPageArray<int> queue{memory_, indicator_math::kPaddedSize};
    ZeroPageArray<int> candidates{memory_, indicator_math::kPaddedSize};
    indicator_math::RoundedWindowSums rounded{memory_};
};
