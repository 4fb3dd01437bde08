/*
 * Counts and enumerates the combinations of the optimiser's ticked parameter ranges. It also
 * writes one combination into the first condition row of a simulation record as text. The count
 * multiplies the ticked ranges' value counts in Loop_Order and stops at the largest size_t.
 * combination(k) decodes k as a mixed-radix number in the same order, so the last parameter, the
 * sell parameter, changes fastest.
 */
#include "tradingsystems/OptimiserGrid.h"

#include <limits>

#include "tradingsystems/SimulationRecord.h"

namespace tradingsystems {

namespace {

std::size_t index(OptParameter p) { return static_cast<std::size_t>(p); }

// The number of values of a ticked range.
std::size_t valueCount(const OptimiserRange& range) {
    if (range.lower > range.upper) return 0;
    // Both bounds are inclusive, so 5..8 gives 4 values. The difference is taken in long long.
    return static_cast<std::size_t>(static_cast<long long>(range.upper) - range.lower + 1);
}

}  // namespace

const QString& Opt_Parameter_Text(const SimulationRecord& record, OptParameter parameter) {
    switch (parameter) {
        case OptParameter::BuyPeriod:
            return record.Combo_Kauf_Indikator_Periode[0];
        case OptParameter::BuyParameter:
            return record.Combo_Kauf_Parameter[0];
        case OptParameter::SellPeriod:
            return record.Combo_Verkauf_Indikator_Periode[0];
        case OptParameter::SellParameter:
            // SellParameter falls through to the return after the switch, which also serves any
            // value outside the enum.
            break;
    }
    return record.Combo_Verkauf_Parameter[0];
}

QString& Opt_Parameter_Text(SimulationRecord& record, OptParameter parameter) {
    // Reuses the const overload. Casting away const is valid because the record passed in is
    // itself non-const.
    return const_cast<QString&>(Opt_Parameter_Text(static_cast<const SimulationRecord&>(record), parameter));
}

const std::array<OptParameter, kOptParameterCount>& OptimiserGrid::Loop_Order() {
    static const std::array<OptParameter, kOptParameterCount> order{
        OptParameter::BuyPeriod, OptParameter::SellPeriod, OptParameter::BuyParameter, OptParameter::SellParameter};
    return order;
}

OptimiserGrid::OptimiserGrid(const OptimiserRanges& ranges) : ranges_(ranges) {
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
    for (OptParameter p : Loop_Order()) {
        const OptimiserRange& range = ranges_[index(p)];
        if (!range.checked) continue;
        const std::size_t values = valueCount(range);
        // Once a ticked range is empty (lower > upper), the count is 0 and stays 0. Example: buy
        // period 5..8 and sell parameter 30..32 give 4 × 3 = 12.
        count_ = values == 0 ? 0 : (count_ > kMax / values ? kMax : count_ * values);
        // Ends as the last ticked range in loop order that spans more than one value.
        if (range.lower < range.upper) simPar1_ = p;
    }
}

OptCombination OptimiserGrid::combination(std::size_t k) const {
    OptCombination values;
    // The innermost loop changes fastest: peel the loops off from the inside.
    const auto& order = Loop_Order();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const OptimiserRange& range = ranges_[index(*it)];
        if (!range.checked) continue;
        const std::size_t n = valueCount(range);
        if (n == 0) return values;
        // Example with the 5..8 and 30..32 grid: k = 7 gives sell parameter 30 + 7 % 3 = 31. Then
        // k = 2 gives buy period 5 + 2 % 4 = 7.
        values[index(*it)] = static_cast<int>(range.lower + static_cast<long long>(k % n));
        k /= n;
    }
    return values;
}

void OptimiserGrid::Apply(const OptCombination& combination, SimulationRecord& record) {
    for (std::size_t i = 0; i < kOptParameterCount; ++i)
        if (combination[i]) Opt_Parameter_Text(record, static_cast<OptParameter>(i)) = QString::number(*combination[i]);
}

}  // namespace tradingsystems
