#pragma once
// The optimiser's result chart (Draw_HS_Opt_Result_Chart): up to eight lines over the runs
// of the last optimisation, each result scaled to its own maximum (one pixel per percent
// point, 100 % lying 100 pixels above the bottom edge), over light grey lines at every run,
// and the ten labels of the x axis taken from one of the optimised ranges.
#include <QString>
#include <array>
#include <cstddef>

#include "charts/PixelSurface.h"
#include "tradingsystems/OptimiserGrid.h"
#include "tradingsystems/OptimiserResults.h"

namespace tradingsystems {

// One line of the chart: its check box and legend line in the window, its colour and the
// result it shows (a row of Opt_Result_Rows()).
struct OptChartSeries {
    const char* checkBox;
    const char* caption;
    bool tickedByDesign;
    const char* legendLine;
    charts::Colour colour;
    std::size_t result;
};
// In the order of the results.
const std::array<OptChartSeries, kOptResultCount>& Opt_Chart_Series();
// The order the lines are drawn in (later lines lie above earlier ones), as rows of
// Opt_Result_Rows(): total result, average trade duration, result per trade day, profit
// factor, drawdown, result to drawdown, expectancy, opportunity factor.
const std::array<std::size_t, kOptResultCount>& Opt_Chart_Draw_Order();

// The axis range: the bounds of the last ticked range in the window's row order (buy
// period, buy parameter, sell period, sell parameter; this is not the loop order), 0 and 0
// when none is ticked.
struct OptAxisRange {
    double lower = 0;
    double upper = 0;
};
OptAxisRange Opt_Axis_Range(const std::array<bool, kOptParameterCount>& ticked,
                            const std::array<double, kOptParameterCount>& lower,
                            const std::array<double, kOptParameterCount>& upper);
// Label i (0..9): lower + i × (upper − lower) / 9, rounded halves to even.
std::array<QString, 10> Opt_Axis_Labels(const OptAxisRange& range);

// The percentages of a result over the first `count` runs: each run's value in percent of
// the result's (finite) maximum. A maximum of 0 gives no scale: every run shows 0 %. A run
// without a finite value (a profit factor without loss) shows 100 %.
std::vector<float> Opt_Chart_Percentages(const OptimiserResults& results, std::size_t result, int count);

// Erases the surface and draws `count` runs: a grey line (232, 232, 232) at x = k × step
// (step = W / (count − 1), 1 for a single run) and, for each ticked result (indexed like
// Opt_Result_Rows()), a line from each run to the next.
void Draw_HS_Opt_Result_Chart(charts::PixelSurface& surface, const OptimiserResults& results, int count,
                              const std::array<bool, kOptResultCount>& ticked);

}  // namespace tradingsystems
