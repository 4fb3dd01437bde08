// The optimiser's result list: the cells made from the recorded numbers, the result text,
// and the order after a click on a column head.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "screener/ResultText.h"
#include "tradingsystems/OptimiserResultList.h"

using namespace tradingsystems;

namespace {

// Runs whose results hold negatives, values that print alike, large and tiny values.
OptimiserResults mixedRuns() {
    const float values[] = {12.5f, -3.25f, 0.004f, -0.004f, 12.504f, 1234567.0f, -50.0f, -5.0f, 0.0f, 99.999f,
                            -0.0f, 7.0f,   7.0f,   1e9f,    -1e9f,   0.5f,       2.0f,   -2.0f, 10.0f, 9.0f};
    OptimiserResults r;
    Start_Opt_Results(r);
    for (std::size_t k = 0; k < std::size(values); ++k) {
        OptRunFigures figures{};
        for (std::size_t i = 0; i < kOptResultCount; ++i) figures[i] = values[(k + 3 * i) % std::size(values)];
        Record_Opt_Run(r, figures, k % 4 == 3 ? std::nullopt : std::optional<int>(static_cast<int>(k % 11) - 4));
    }
    Finish_Opt_Results(r);
    return r;
}

}  // namespace

TEST(OptimiserResultList, TheResultTextHoldsTheCellsOfEveryRunUnderTheHeader) {
    const OptimiserResults r = mixedRuns();
    const QStringList lines = r.HS_Opt_Results_CSV().split("\r\n");
    ASSERT_EQ(lines.size(), 22);  // header, 20 runs, the empty piece after the last line end
    EXPECT_EQ(lines[0], Opt_Results_Header());
    EXPECT_EQ(lines[21], "");
    for (std::size_t run = 0; run < 20; ++run) {
        QStringList cells;
        for (int c = 0; c < kOptResultColumns; ++c) cells << Opt_Result_Cell(r, run, c);
        EXPECT_EQ(lines[static_cast<qsizetype>(run) + 1], cells.join(u','));
    }
    EXPECT_EQ(Opt_Result_Cell(r, 3, 0), "");  // no Sim-Par 1 value
    EXPECT_EQ(Opt_Result_Cell(r, 4, 0), "0");
    EXPECT_EQ(Opt_Result_Cell(r, 14, 2), "-2.00");  // the total result of run 14: values[17]
    for (int c = 0; c < kOptResultColumns; ++c)
        EXPECT_EQ(Opt_Result_Column_Caption(c), Opt_Results_Header().section(u',', c, c));
    // Before the first optimisation there is no text at all.
    EXPECT_EQ(OptimiserResults{}.HS_Opt_Results_CSV(), "");
}

TEST(OptimiserResultList, EveryColumnSortsAsTheResultListsSortTheirTexts) {
    const OptimiserResults r = mixedRuns();
    for (int column = 0; column < kOptResultColumns; ++column) {
        for (const bool ascending : {true, false}) {
            // From a shuffled order, so the sort's stability is seen too.
            std::vector<std::uint32_t> order(20);
            std::iota(order.begin(), order.end(), 0u);
            std::rotate(order.begin(), order.begin() + 7, order.end());
            std::vector<std::uint32_t> expected = order;
            std::stable_sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
                const int c = compareResultValues(Opt_Result_Cell(r, a, column), Opt_Result_Cell(r, b, column),
                                                  column == 0);
                return ascending ? c < 0 : c > 0;
            });
            Opt_Sort_Runs(r, order, column, ascending);
            EXPECT_EQ(order, expected) << "column " << column << (ascending ? " ascending" : " descending");
        }
    }
}
