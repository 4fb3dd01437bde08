#pragma once
// Series of the moving averages of the close (Calc_GD) and of the PL-dot (Calc_PLDOT).
// The simple and the exponential average live in SharedSeries, as other calculations
// write them too.
#include "indicators/DaySeries.h"

struct MovingAverageSeries {
    // The series take their pages from the engine's arena.
    explicit MovingAverageSeries(ZeroPageArena& memory) : memory_(memory) {}

private:
    ZeroPageArena& memory_;

public:
    SingleSeries GD_WMA_Series{memory_};
    SingleSeries GD_HMA_Series{memory_};
    SingleSeries PLDOT_Series{memory_};
};
