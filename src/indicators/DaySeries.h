#pragma once
// Day series of the indicator engine: fixed arrays of 30001 elements (days 0..30000,
// day 1 = the newest day), 0 when the program starts and never cleared. Each series keeps
// the element type the program gives it: single precision for most indicators, double
// precision for a few, 32-bit integers for the Schaff trend cycle.
#include <cstdint>
#include <vector>

#include "indicators/PriceSeries.h"

template <class T>
struct DaySeries : std::vector<T> {
    DaySeries() : std::vector<T>(kSeriesSize) {}
};

using SingleSeries = DaySeries<float>;
using DoubleSeries = DaySeries<double>;
using LongSeries = DaySeries<std::int32_t>;
