#pragma once
// The optimiser's result list as the window shows it: the text of each cell, made from the
// recorded numbers when it is shown (a million runs are a million rows), and the order of
// the rows after a click on a column head, as every result list sorts (numbers by value
// before other texts, other texts right-aligned; screener/ResultText.h).
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tradingsystems/OptimiserResults.h"

namespace tradingsystems {

// The cell of run `run` (from 0) in column `column`: "Sim-Par 1" (its whole number, "" when
// no range varies), then the eight results in their formats.
QString Opt_Result_Cell(const OptimiserResults& results, std::size_t run, int column);
// The column heads ("Sim-Par 1", "Erg./TradeTag", ...).
QString Opt_Result_Column_Caption(int column);

// Sorts `order` (the runs in the order shown) stably by the texts of `column`.
void Opt_Sort_Runs(const OptimiserResults& results, std::vector<std::uint32_t>& order, int column, bool ascending);

}  // namespace tradingsystems
