#pragma once
// Day series of the indicator engine: fixed arrays of 30001 elements (days 0..30000,
// day 1 = the newest day), 0 when made and never cleared. Each series keeps the element
// type the program gives it: single precision for most indicators, double precision for
// a few, 32-bit integers for the Schaff trend cycle.
//
// The elements live in zero pages (ZeroPages.h): a series holds memory only for the days
// something wrote, so a share of 5,000 days costs a sixth of the room and a new series
// costs nothing to make. An engine's series take their pages from the engine's arena.
#include <cstdint>

#include "indicators/ZeroPages.h"

// Days 1..30000; every day series has 30001 elements (index 0 included).
inline constexpr int kMaxDays = 30000;
inline constexpr int kSeriesSize = kMaxDays + 1;

template <class T>
class DaySeries : public ZeroPageArray<T> {
public:
    // Memory of its own.
    DaySeries() : ZeroPageArray<T>(kSeriesSize) {}
    // Memory from an arena that outlives the series.
    explicit DaySeries(ZeroPageArena& arena) : ZeroPageArray<T>(arena, kSeriesSize) {}
    static constexpr std::size_t size() { return kSeriesSize; }
};

using SingleSeries = DaySeries<float>;
using DoubleSeries = DaySeries<double>;
using LongSeries = DaySeries<std::int32_t>;
