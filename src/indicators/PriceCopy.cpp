/*
 * Keeps a single-precision copy of a price series. A new source stamp restarts it from day 0;
 * otherwise only days past those already converted are filled.
 */
#include "indicators/PriceCopy.h"

#include "indicators/EngineMath.h"

using namespace indicator_math;

PriceCopy::PriceCopy(ZeroPageArena& memory) : values_(memory, kPaddedSize) {}

const double* PriceCopy::of(const PriceDays& source, int last) {
    last = lastDay(last);
    if (source.stamp() != stamp_) {
        stamp_ = source.stamp();
        readUpTo_ = -1;
    }
    // The days past the capacity are never written: they stay 0.
    const double* from = source.data();
    double* to = values_.data();
    for (int d = readUpTo_ + 1; d <= last; ++d) to[d] = single(from[d]);
    readUpTo_ = std::max(readUpTo_, last);
    return to;
}
