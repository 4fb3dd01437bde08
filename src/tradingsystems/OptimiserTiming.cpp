#include "tradingsystems/OptimiserTiming.h"

#include <algorithm>
#include <cmath>

namespace tradingsystems {

std::size_t Opt_First_Timed_Runs(std::size_t least, std::size_t threads) {
    const std::size_t t = std::max<std::size_t>(threads, 1);
    return (std::max<std::size_t>(least, 1) + t - 1) / t * t;
}

OptRunOrder::OptRunOrder(std::size_t total) : taken_(total, false) {}

std::vector<std::size_t> OptRunOrder::Next_Timed(std::size_t count) {
    const std::size_t total = taken_.size();
    std::vector<std::size_t> runs;
    runs.reserve(std::min(count, total - given_));
    // The golden ratio's fractions of the grid (a Weyl sequence): every stretch of steps
    // falls evenly over it. A place given before passes to the next free one.
    constexpr double kGolden = 0.61803398874989484820;
    while (runs.size() < count && given_ < total) {
        const double fraction = std::fmod(static_cast<double>(step_++) * kGolden, 1.0);
        std::size_t at = std::min(total - 1, static_cast<std::size_t>(fraction * static_cast<double>(total)));
        while (taken_[at]) at = at + 1 < total ? at + 1 : 0;
        taken_[at] = true;
        ++given_;
        runs.push_back(at);
    }
    return runs;
}

std::vector<std::size_t> OptRunOrder::Rest() const {
    std::vector<std::size_t> rest;
    rest.reserve(taken_.size() - given_);
    for (std::size_t at = 0; at < taken_.size(); ++at)
        if (!taken_[at]) rest.push_back(at);
    return rest;
}

}  // namespace tradingsystems
