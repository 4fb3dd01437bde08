#include "indicators/PriceCopy.h"

#include <algorithm>
#include <cstring>

#include "indicators/EngineMath.h"

using namespace indicator_math;

PriceCopy::PriceCopy(ZeroPageArena& memory) : values_(memory, kPaddedSize), read_(memory, kSeriesSize) {}

const double* PriceCopy::of(const DoubleSeries& source, int last) {
    last = lastDay(last);
    const int end = std::min<int>(last, static_cast<int>(source.size()) - 1);
    const std::size_t bytes = static_cast<std::size_t>(end + 1) * sizeof(double);
    if (end >= 0 && end <= readUpTo_ && std::memcmp(source.data(), read_.data(), bytes) == 0) {
        // Unchanged: only days past a shorter source are 0 here as well.
        std::fill(values_.begin() + end + 1, values_.begin() + last + 1, 0.0);
        return values_.data();
    }
    if (end >= 0) std::memcpy(read_.data(), source.data(), bytes);
    for (int d = 0; d <= end; ++d) values_[d] = single(source[d]);
    std::fill(values_.begin() + std::max(end + 1, 0), values_.begin() + last + 1, 0.0);
    readUpTo_ = end;
    return values_.data();
}
