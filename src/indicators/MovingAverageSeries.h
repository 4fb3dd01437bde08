#pragma once
// Series of the moving averages of the close (Calc_GD) and of the PL-dot (Calc_PLDOT).
// The simple and the exponential average live in SharedSeries, as other calculations
// write them too.
#include "indicators/DaySeries.h"

struct MovingAverageSeries {
    SingleSeries GD_WMA_Series;
    SingleSeries GD_HMA_Series;
    SingleSeries PLDOT_Series;
};
