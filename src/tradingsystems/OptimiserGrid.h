#pragma once
// The grid of the parameter optimiser: up to four numbers of the first buy and sell
// conditions, each stepped through a whole-number range, and the order in which the
// combinations run (buy period outermost, then sell period, buy parameter, sell parameter
// innermost). A range that is not ticked keeps the system's text and adds no loop.
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

namespace tradingsystems {

struct SimulationRecord;

// The four numbers, in the order of the optimiser window's rows.
enum class OptParameter { BuyPeriod = 0, BuyParameter = 1, SellPeriod = 2, SellParameter = 3 };
inline constexpr std::size_t kOptParameterCount = 4;

// The record text a parameter stands in: Combo_Kauf_Indikator_Periode(0),
// Combo_Kauf_Parameter(0), Combo_Verkauf_Indikator_Periode(0), Combo_Verkauf_Parameter(0).
const QString& Opt_Parameter_Text(const SimulationRecord& record, OptParameter parameter);
QString& Opt_Parameter_Text(SimulationRecord& record, OptParameter parameter);

// One range row of the window: ticked or not, and its lower and upper bound (both
// included, step 1; a lower bound above the upper one gives no value).
struct OptimiserRange {
    bool checked = false;
    int lower = 0;
    int upper = 0;
};
// Indexed by OptParameter.
using OptimiserRanges = std::array<OptimiserRange, kOptParameterCount>;

// The values of one combination, indexed by OptParameter; nullopt for a range that is not
// ticked (the system keeps its text there).
using OptCombination = std::array<std::optional<int>, kOptParameterCount>;

class OptimiserGrid {
public:
    explicit OptimiserGrid(const OptimiserRanges& ranges);

    // The number of combinations: the product of the ticked ranges' value counts, 0 when a
    // ticked range is empty; saturates at the largest size_t instead of wrapping.
    std::size_t count() const { return count_; }
    // Combination k (0 <= k < count()) in the loop order.
    OptCombination combination(std::size_t k) const;
    // Writes the ticked values of a combination into the record, each as a whole number
    // without blanks; the other texts stay.
    static void Apply(const OptCombination& combination, SimulationRecord& record);

    // "Sim-Par 1": the innermost ticked range that varies (lower below upper; of buy period,
    // sell period, buy parameter, sell parameter the last), nullopt when none does.
    std::optional<OptParameter> Sim_Par_1() const { return simPar1_; }

    // The loop order, outermost first.
    static const std::array<OptParameter, kOptParameterCount>& Loop_Order();

private:
    OptimiserRanges ranges_;
    std::size_t count_ = 1;
    std::optional<OptParameter> simPar1_;
};

}  // namespace tradingsystems
