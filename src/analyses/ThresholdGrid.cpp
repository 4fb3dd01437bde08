#include "analyses/ThresholdGrid.h"

#include <algorithm>
#include <cmath>

#include "indicators/PriceSeries.h"

namespace analyses {
namespace {

// The levels strictly between two values, limited to lowest..highest: [first, last].
bool levelsBetween(float low, float high, int lowest, int highest, int& first, int& last) {
    // Whole numbers up to 2^24 compare exactly with a single-precision value.
    const double f = std::max(std::floor(static_cast<double>(low)) + 1.0, static_cast<double>(lowest));
    const double l = std::min(std::ceil(static_cast<double>(high)) - 1.0, static_cast<double>(highest));
    if (!(f <= l)) return false;
    first = static_cast<int>(f);
    last = static_cast<int>(l);
    return true;
}

// The first element after `from` that is greater than `step`. The lists are searched
// forward from where the previous trade left off, and the next crossing is mostly a few
// elements on, so the search gallops from there before it bisects.
template <class Step>
const Step* firstAfter(const Step* from, const Step* end, int step) {
    std::ptrdiff_t reach = 1;
    const Step* low = from;
    while (low + reach < end && low[reach] <= step) {
        low += reach;
        reach *= 2;
    }
    return std::upper_bound(low, std::min(low + reach + 1, end), step);
}

}  // namespace

static_assert(kMaxDays - 2 <= 0xffff, "a step number fits 16 bits");

void CrossingIndex::build(const WorkSeriesView& series, int lowest, int highest) {
    lowest_ = lowest;
    highest_ = std::max(highest, lowest - 1);
    const std::size_t levels = static_cast<std::size_t>(highest_ - lowest_ + 1);
    const int steps = series.steps();
    stepClose_.resize(static_cast<std::size_t>(steps));

    // Count per level with a difference array, then place the steps in time order.
    std::vector<int> upCount(levels + 1, 0), downCount(levels + 1, 0);
    for (int s = 0; s < steps; ++s) {
        const int j = series.days - 2 - s;
        const float a = series.at(j);
        const float b = series.at(j - 1);
        stepClose_[static_cast<std::size_t>(s)] = series.closeOf(tradeDayOf(j));
        int first = 0, last = 0;
        if (a < b && levelsBetween(a, b, lowest_, highest_, first, last)) {
            ++upCount[static_cast<std::size_t>(first - lowest_)];
            --upCount[static_cast<std::size_t>(last - lowest_ + 1)];
        } else if (a > b && levelsBetween(b, a, lowest_, highest_, first, last)) {
            ++downCount[static_cast<std::size_t>(first - lowest_)];
            --downCount[static_cast<std::size_t>(last - lowest_ + 1)];
        }
    }
    const auto offsets = [levels](std::vector<int>& count, std::vector<int>& start) {
        start.assign(levels + 1, 0);
        int running = 0, total = 0;
        for (std::size_t i = 0; i < levels; ++i) {
            running += count[i];
            start[i] = total;
            total += running;
        }
        start[levels] = total;
    };
    offsets(upCount, upStart_);
    offsets(downCount, downStart_);
    upSteps_.resize(static_cast<std::size_t>(upStart_[levels]));
    downSteps_.resize(static_cast<std::size_t>(downStart_[levels]));
    std::vector<int> upNext(upStart_.begin(), upStart_.end() - 1);
    std::vector<int> downNext(downStart_.begin(), downStart_.end() - 1);
    for (int s = 0; s < steps; ++s) {
        const int j = series.days - 2 - s;
        const float a = series.at(j);
        const float b = series.at(j - 1);
        int first = 0, last = 0;
        if (a < b && levelsBetween(a, b, lowest_, highest_, first, last)) {
            for (int L = first; L <= last; ++L)
                upSteps_[static_cast<std::size_t>(upNext[static_cast<std::size_t>(L - lowest_)]++)] =
                    static_cast<Step>(s);
        } else if (a > b && levelsBetween(b, a, lowest_, highest_, first, last)) {
            for (int L = first; L <= last; ++L)
                downSteps_[static_cast<std::size_t>(downNext[static_cast<std::size_t>(L - lowest_)]++)] =
                    static_cast<Step>(s);
        }
    }
}

CrossingIndex::Steps CrossingIndex::ups(int level) const {
    if (level < lowest_ || level > highest_) return {nullptr, nullptr};
    const std::size_t i = static_cast<std::size_t>(level - lowest_);
    return {upSteps_.data() + upStart_[i], upSteps_.data() + upStart_[i + 1]};
}

CrossingIndex::Steps CrossingIndex::downs(int level) const {
    if (level < lowest_ || level > highest_) return {nullptr, nullptr};
    const std::size_t i = static_cast<std::size_t>(level - lowest_);
    return {downSteps_.data() + downStart_[i], downSteps_.data() + downStart_[i + 1]};
}

bool CrossingIndex::risesThrough(int level) const {
    const Steps u = ups(level);
    return u.begin != u.end;
}

float CrossingIndex::score(int buyLevel, int sellLevel) const {
    Steps up = ups(buyLevel);
    Steps down = downs(sellLevel);
    float cum = 0.0f, lastBuy = 0.0f;
    while (up.begin != up.end) {
        const int bought = *up.begin;
        // A buy needs a rising step and a sell a falling one: the sell comes at a later step.
        down.begin = firstAfter(down.begin, down.end, bought);
        if (down.begin == down.end) break;  // the position stays open: not counted
        const int sold = *down.begin;
        const float buyPrice = stepClose_[static_cast<std::size_t>(bought)];
        const float profit = stepClose_[static_cast<std::size_t>(sold)] - buyPrice;
        cum = cum + profit;
        lastBuy = buyPrice;
        up.begin = firstAfter(up.begin, up.end, sold);
    }
    return thresholdScore(cum, lastBuy);
}

GridBest runLevelGrid(const CrossingIndex& index, const LevelRange& buy, const LevelRange& sell, ProfitMatrix* matrix) {
    const int rows = buy.count(), cols = sell.count();
    if (matrix) matrix->reset(rows, cols);
    GridBest best;
    for (int r = 1; r <= rows; ++r) {
        const int b = buy.level(r - 1);
        if (!index.risesThrough(b)) continue;  // no trade at all: every pair of the row scores 0
        for (int c = 1; c <= cols; ++c) {
            const int s = sell.level(c - 1);
            const float score = index.score(b, s);
            if (matrix) matrix->set(r, c, score);
            if (score > best.score) best = {true, b, s, score};
        }
    }
    return best;
}

}  // namespace analyses
