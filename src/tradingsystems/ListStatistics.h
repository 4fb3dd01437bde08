#pragma once
// Mean and sample standard deviation of a list of values: the spread of the trade results
// of a backtest and of the results of an optimisation. Plain C++.
#include <cmath>
#include <cstddef>

namespace tradingsystems {

struct MeanAndStdDev {
    double mean = 0.0;
    double stdDev = 0.0;  // divisor count - 1; 0 for fewer than two values
};

// Sums in double precision whatever the values' type; no values give a mean of 0.
template <class T>
MeanAndStdDev Mean_And_Sample_StdDev(const T* values, std::size_t count) {
    MeanAndStdDev result;
    if (count == 0) return result;
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) sum += static_cast<double>(values[i]);
    result.mean = sum / static_cast<double>(count);
    if (count < 2) return result;
    double squares = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double d = static_cast<double>(values[i]) - result.mean;
        squares += d * d;
    }
    result.stdDev = std::sqrt(squares / static_cast<double>(count - 1));
    return result;
}

}  // namespace tradingsystems
