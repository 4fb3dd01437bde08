#pragma once
// Window sums rounded after every addition (QStick and SHO), beyond the building blocks of
// EngineMath.h. Internal to the engine.
#include <algorithm>
#include <cmath>
#include <vector>

#include "indicators/EngineMath.h"

namespace indicator_math {

// Sums over windows of values that are rounded to a whole number after every addition,
// halves to even, as an integer sum that starts at 0 and adds the window's values from
// its newest day to its oldest. build() takes the values of days first..last (at most the
// capacity); sum(d, n) gives the rounded sum of days d..d+n-1, days past `last` adding
// nothing. Each window costs O(1): a sum that is whole after an addition of an exact half
// is even, so only the first half-valued day of a window depends on where it starts; each
// later half rounds up by the parity of what was added since the half before it.
class RoundedWindowSums {
public:
    explicit RoundedWindowSums(ZeroPageArena& memory);
    template <class F>
    void build(int first, int last, F value) {
        first_ = first;
        last_ = last;
        anyHalf_ = false;
        if (last < first) return;
        long long running = 0, links = 0, sinceHalf = 0;
        bool halfBefore = false;
        int waiting = first;  // the days from here on still wait for their next half
        prefix_[first] = 0;
        linkPrefix_[first] = 0;
        for (int d = first; d <= last; ++d) {
            double v = value(d);
            if (!(std::fabs(v) < 1e15)) v = 0.0;  // not finite or beyond any sum
            // The floor by truncation (no library call on the hot path).
            long long whole = static_cast<long long>(v);
            if (v < static_cast<double>(whole)) --whole;
            const double fraction = v - static_cast<double>(whole);
            if (fraction == 0.5) {
                // A half adds its floor here; its rounding bit depends on the sum before it.
                if (halfBefore) links += (sinceHalf + whole) & 1;
                sinceHalf = 0;
                halfBefore = anyHalf_ = true;
                for (; waiting <= d; ++waiting) nextHalf_[waiting] = d;
            } else {
                whole += fraction > 0.5 ? 1 : 0;
                sinceHalf += whole;
            }
            running += whole;
            prefix_[d + 1] = running;
            linkPrefix_[d + 1] = links;
        }
        for (; waiting <= last; ++waiting) nextHalf_[waiting] = last + 1;
    }
    long long sum(int d, int n) const {
        const int b = std::min(d + n - 1, last_);
        if (b < d || d < first_) return 0;
        long long total = prefix_[b + 1] - prefix_[d];
        if (!anyHalf_) return total;
        const int firstHalf = nextHalf_[d];
        if (firstHalf > b) return total;
        // The first half of the window rounds by the parity of the sum from the window's
        // start up to and including its own floor.
        total += (prefix_[firstHalf + 1] - prefix_[d]) & 1;
        total += linkPrefix_[b + 1] - linkPrefix_[firstHalf + 1];
        return total;
    }

private:
    int first_ = 0;
    int last_ = -1;
    bool anyHalf_ = false;
    ZeroPageArray<long long> prefix_;      // running sums of the values rounded alone (halves: their floor)
    ZeroPageArray<long long> linkPrefix_;  // running sums of the rounding bits of the halves after the first
    ZeroPageArray<int> nextHalf_;          // the nearest half-valued day at or after d (past last_: none)
};

}  // namespace indicator_math
