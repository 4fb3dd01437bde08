#pragma once
// The engine's copy of one price series: its values as the engine reads prices (single
// precision, 0 where not finite; held in double precision, which the sums and ratios
// work in), padded with zeros beyond the capacity so windows may run past the oldest
// day. The copy is made again only when the prices it was made from have changed: it
// keeps the source as it read it and compares (a comparison of bytes costs a fraction of
// the conversion), so many calculations on one share convert its prices once. Internal
// to the engine.
#include "indicators/DaySeries.h"

class PriceCopy {
public:
    // The copy lies in the engine's zero pages.
    explicit PriceCopy(ZeroPageArena& memory);
    // Days 0..last (at most the capacity) of the source as the engine reads them.
    const double* of(const DoubleSeries& source, int last);

private:
    ZeroPageArray<double> values_;  // padded
    ZeroPageArray<double> read_;    // the source days 0..readUpTo as last converted
    int readUpTo_ = -1;
};
