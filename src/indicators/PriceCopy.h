#pragma once
// The engine's copy of one price series: its values as the engine reads prices (single
// precision, 0 where not finite; held in double precision, which the sums and ratios
// work in), padded with zeros beyond the capacity so windows may run past the oldest
// day. The copy is made again only when the prices have been written since (their stamp,
// PriceDays.h), and then only as far as a calculation reads, so the calculations of one
// share convert its prices once and none compares them. Internal to the engine.
#include <cstdint>

#include "indicators/PriceDays.h"

class PriceCopy {
public:
    // The copy lies in the engine's zero pages.
    explicit PriceCopy(ZeroPageArena& memory);
    // Days 0..last (at most the capacity) of the source as the engine reads them.
    const double* of(const PriceDays& source, int last);

private:
    ZeroPageArray<double> values_;  // padded
    std::uint64_t stamp_ = 0;       // of the source when it was read; 0: never read
    int readUpTo_ = -1;             // the days 0..readUpTo_ hold the source as read then
};
