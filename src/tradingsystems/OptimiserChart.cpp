/*
 * Describes the optimiser chart's series and draw order, derives the x-axis range and labels,
 * turns each result into percentages and draws them. Draw_HS_Opt_Result_Chart computes the
 * percentages of each ticked result once. It then walks the runs left to right, drawing a grey
 * line per visible pixel column and one segment per ticked result from each run to the next. Index
 * i means the same result row in the series table, the ticked array, the percentages and
 * Opt_Result_Rows().
 */
#include "tradingsystems/OptimiserChart.h"

#include "platform/NumberText.h"

namespace tradingsystems {

using charts::RGB;

// Entry i describes result row i, and its last field repeats that index.
const std::array<OptChartSeries, kOptResultCount>& Opt_Chart_Series() {
    static const std::array<OptChartSeries, kOptResultCount> series{{
        {"Check_GEW_ERG_PRO_TAG", "Ergebnis / TradeTag", false, "Line_Ergebnis_Pro_Tag", RGB(255, 128, 0), 0},
        {"Check_GEW_GESAMTGEWINN", "Gesamt-Ergebnis", true, "Line_Ergebnis", RGB(0, 192, 0), 1},
        {"Check_GEW_Profitfaktor", "Profitfaktor", true, "Line_Profitfaktor", RGB(0, 0, 192), 2},
        {"Check_GEW_TRADEDAUER", "Durchschnittliche TradeDauer", false, "Line_Tradedauer", RGB(192, 192, 0), 3},
        {"Check_GEW_DRAWDOWN", "Drawdown", false, "Line_Drawdown", RGB(255, 0, 0), 4},
        {"Check_GEW_GESAMTGEWINN_ZUM_DRAWDOWN", "Gesamt-Ergebnis/Drawdown", true, "Line_ERG_Drawdown_Ratio",
         RGB(0, 0, 0), 5},
        {"Check_GEW_GEWINNERWARTUNG", "Gewinnerwartung", true, "Line_GEWINNERWARTUNG", RGB(128, 128, 255), 6},
        {"Check_GEW_OPPFAKTOR", "Oppourtunitätsfaktor", false, "Line_OPPFAKTOR", RGB(192, 0, 192), 7},
    }};
    return series;
}

const std::array<std::size_t, kOptResultCount>& Opt_Chart_Draw_Order() {
    static const std::array<std::size_t, kOptResultCount> order{1, 3, 0, 2, 4, 5, 6, 7};
    return order;
}

OptAxisRange Opt_Axis_Range(const std::array<bool, kOptParameterCount>& ticked,
                            const std::array<double, kOptParameterCount>& lower,
                            const std::array<double, kOptParameterCount>& upper) {
    // Each ticked row overwrites the range, so the last ticked one wins. With buy period 5..20 and
    // sell parameter 30..70 both ticked, the range is 30..70.
    OptAxisRange range;
    for (std::size_t i = 0; i < kOptParameterCount; ++i)
        if (ticked[i]) range = {lower[i], upper[i]};
    return range;
}

std::array<QString, 10> Opt_Axis_Labels(const OptAxisRange& range) {
    std::array<QString, 10> labels;
    // Example: range 10..37 has a step of 27 / 9 = 3, giving labels 10, 13, 16, ..., 37. Halves
    // round to even, so 2.5 gives 2.
    for (int i = 0; i < 10; ++i)
        labels[static_cast<std::size_t>(i)] =
            QString::number(platform::roundHalfEven(range.lower + i * (range.upper - range.lower) / 9.0));
    return labels;
}

std::vector<float> Opt_Chart_Percentages(const OptimiserResults& results, std::size_t result, int count) {
    const OptResultRow& row = Opt_Result_Rows()[result];
    // Reads the result's values and maximum through the row's member pointers.
    const std::vector<double>& values = results.*row.values;
    const double maximum = results.*row.maximum;
    // A negative count gives no runs, and a count above the stored values is cut to the stored
    // values.
    const std::size_t n = std::min(values.size(), static_cast<std::size_t>(std::max(count, 0)));
    std::vector<float> percent(n, 0.0f);
    for (std::size_t k = 0; k < n; ++k) {
        // A run without a finite value ranks highest: the top of the scale.
        if (Opt_Result_Unbounded(results, result, k))
            percent[k] = 100.0f;
        else if (maximum != 0.0)
            percent[k] = static_cast<float>(values[k] / maximum * 100.0);
    }
    return percent;
}

void Draw_HS_Opt_Result_Chart(charts::PixelSurface& surface, const OptimiserResults& results, int count,
                              const std::array<bool, kOptResultCount>& ticked) {
    surface.erase();
    const double W = surface.ScaleWidth();
    const double H = surface.ScaleHeight();
    std::array<std::vector<float>, kOptResultCount> percent;
    for (std::size_t i = 0; i < kOptResultCount; ++i)
        if (ticked[i]) percent[i] = Opt_Chart_Percentages(results, i, count);
    const int n = std::max(count, 0);
    // Example: 5 runs on W = 400 give a step of 100 and grid lines at x = 0, 100, ..., 400. A
    // single run gets only its grid line at x = 0.
    const double step = n >= 2 ? W / (n - 1) : 1.0;
    for (int k = 0; k < n; ++k) {
        const double x = k * step;
        // Runs that share a pixel column with the next run leave nothing to see: the next
        // run's grid line (a whole column, rounded as the surface rounds) covers their line
        // and their segments, which stay inside the column. Leaving them out draws the same
        // picture; a million runs on a chart of 500 columns draw 500 columns, not a million.
        if (k + 1 < n && platform::roundHalfEven(x) == platform::roundHalfEven((k + 1) * step)) continue;
        surface.line(x, 0, x, H, RGB(232, 232, 232));
        // The last run draws only its grid line, because each segment starts at a run and ends at
        // the next.
        if (k + 1 >= n) continue;
        for (const std::size_t i : Opt_Chart_Draw_Order()) {
            const std::vector<float>& p = percent[i];
            // A result with fewer stored values than count ends its line at its last stored run.
            if (!ticked[i] || static_cast<std::size_t>(k + 1) >= p.size()) continue;
            // y = H − percent places 100 % 100 pixels above the bottom edge.
            surface.line(x, H - p[static_cast<std::size_t>(k)], x + step, H - p[static_cast<std::size_t>(k) + 1],
                         Opt_Chart_Series()[i].colour);
        }
    }
}

}  // namespace tradingsystems
