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

void CrossingIndex::Crossings::build(const WorkSeriesView& series, int low, int high, bool rising) {
    lowest = low;
    highest = std::max(high, low - 1);
    const std::size_t levels = static_cast<std::size_t>(highest - lowest + 1);
    const int stepCount = series.steps();
    // The levels a step passes in this direction: [first, last], none when it returns false.
    const auto passed = [&](int s, int& first, int& last) {
        const int j = series.days - 2 - s;
        const float a = series.at(j);
        const float b = series.at(j - 1);
        if (rising ? !(a < b) : !(a > b)) return false;
        return levelsBetween(std::min(a, b), std::max(a, b), lowest, highest, first, last);
    };

    // Count per level with a difference array, then place the steps in time order.
    std::vector<int> count(levels + 1, 0);
    int first = 0, last = 0;
    for (int s = 0; s < stepCount; ++s)
        if (passed(s, first, last)) {
            ++count[static_cast<std::size_t>(first - lowest)];
            --count[static_cast<std::size_t>(last - lowest + 1)];
        }
    start.assign(levels + 1, 0);
    int running = 0, total = 0;
    for (std::size_t i = 0; i < levels; ++i) {
        running += count[i];
        start[i] = total;
        total += running;
    }
    start[levels] = total;
    steps.resize(static_cast<std::size_t>(total));
    std::vector<int> next(start.begin(), start.end() - 1);
    for (int s = 0; s < stepCount; ++s)
        if (passed(s, first, last))
            for (int L = first; L <= last; ++L)
                steps[static_cast<std::size_t>(next[static_cast<std::size_t>(L - lowest)]++)] = static_cast<Step>(s);
}

CrossingIndex::Steps CrossingIndex::Crossings::of(int level) const {
    if (level < lowest || level > highest) return {nullptr, nullptr};
    const std::size_t i = static_cast<std::size_t>(level - lowest);
    return {steps.data() + start[i], steps.data() + start[i + 1]};
}

void CrossingIndex::build(const WorkSeriesView& series, const LevelRange& buy, const LevelRange& sell) {
    const int stepCount = series.steps();
    stepClose_.resize(static_cast<std::size_t>(stepCount));
    for (int s = 0; s < stepCount; ++s)
        stepClose_[static_cast<std::size_t>(s)] = series.closeOf(tradeDayOf(series.days - 2 - s));
    ups_.build(series, buy.from, buy.count() > 0 ? buy.last() : buy.from - 1, true);
    downs_.build(series, sell.from, sell.count() > 0 ? sell.last() : sell.from - 1, false);
}

bool CrossingIndex::risesThrough(int buyLevel) const {
    const Steps u = ups_.of(buyLevel);
    return u.begin != u.end;
}

float CrossingIndex::score(int buyLevel, int sellLevel) const {
    Steps up = ups_.of(buyLevel);
    Steps down = downs_.of(sellLevel);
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
