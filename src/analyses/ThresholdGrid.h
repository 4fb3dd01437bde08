#pragma once
// The level grid of the threshold optimiser: every pair of a buy level and a sell level
// run over the same work series. A grid of a hundred levels a side is ten thousand runs
// over thousands of days, so the pairs are not walked day by day: the crossings of every
// level are indexed once per work series (the steps at which the series rises through
// it and those at which it falls through it, in time order), and a pair's run then only
// jumps from a buy crossing to the next sell crossing and on. The score is the same number
// the day-by-day walk (runThresholdBacktest) gives, bit for bit.
#include <cstdint>
#include <vector>

#include "analyses/OptimiserRecords.h"
#include "analyses/ThresholdBacktest.h"

namespace analyses {

// Levels from..to in steps of `step` (none when from > to).
struct LevelRange {
    int from = 0;
    int to = 0;
    int step = 1;
    int count() const {
        return from > to || step < 1 ? 0 : static_cast<int>((static_cast<long long>(to) - from) / step + 1);
    }
    int level(int i) const { return from + i * step; }
    int last() const { return level(count() - 1); }
};

class CrossingIndex {
public:
    // Indexes the series (its values must stay unchanged while the index is used): the
    // steps at which it rises through each buy level and falls through each sell level.
    void build(const WorkSeriesView& series, const LevelRange& buy, const LevelRange& sell);
    // Bt_Profit_Pct of the pair.
    float score(int buyLevel, int sellLevel) const;
    // Whether the series ever rises through the buy level.
    bool risesThrough(int buyLevel) const;

private:
    // A step number: at most 29998 steps, so 16 bits hold it and the lists stay small.
    using Step = std::uint16_t;
    struct Steps {
        const Step* begin;
        const Step* end;
    };
    // The crossings of one direction for the levels lowest..highest.
    struct Crossings {
        int lowest = 0;
        int highest = -1;
        std::vector<int> start;   // per level, into steps (one more at the end)
        std::vector<Step> steps;  // step numbers, ascending per level
        void build(const WorkSeriesView& series, int lowest, int highest, bool rising);
        Steps of(int level) const;
    };

    Crossings ups_, downs_;
    std::vector<float> stepClose_;  // the close a trade at the step is made at
};

// The first pair in grid order (buy levels ascending, then sell levels ascending) whose
// score is the highest and above 0.
struct GridBest {
    bool found = false;
    int buyLevel = 0;
    int sellLevel = 0;
    float score = 0.0f;
};

// Scores every pair of the grid; with a matrix, element (r, c) receives the score of the
// r-th buy level and the c-th sell level (the matrix is resized to the grid first).
GridBest runLevelGrid(const CrossingIndex& index, const LevelRange& buy, const LevelRange& sell, ProfitMatrix* matrix);

}  // namespace analyses
