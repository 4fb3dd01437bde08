#pragma once
// The drawings of the optimiser's results: the trade marks over a day chart (the indicator
// window's pane and the optimizer window's slot charts, day d at x = width - d) and the
// four slot charts of the optimizer window with their fill, curve and scale, and the
// cursor read-out under them. Each draws onto a picture surface; the windows show it.
#include <QString>
#include <array>

#include "analyses/OptimiserRecords.h"
#include "charts/PixelSurface.h"
#include "indicators/DaySeries.h"

class IndicatorEngine;

namespace analyses {

// Draw_Opt_Trades_Frm_INDIKATOR and the marks of the slot charts: for each closed trade of
// the run a light green line at the buy day and an orange one at the sell day over the
// whole height, and yellow bars along the top and bottom rows over the holding span; an
// open position's bars run to the right edge. Nothing is cleared first.
void Draw_Opt_Trade_Marks(charts::PixelSurface& surface, const BacktestResult& run);

// The seven scale labels beside a slot chart, Label_HSn_100 ... Label_HSn_0 from top to
// bottom: their captions and the chart rows they are centred on.
struct OptChartScale {
    std::array<QString, 7> captions;
    std::array<int, 7> rows{1, 21, 31, 51, 71, 81, 101};
};

// Draw_Opt_Chart_HS1 ... Draw_Opt_Chart_HS4 (slot 1..4): clears the chart, draws the middle
// line and the dashed grid in the threshold colour, then day by day the fill between the
// middle line and the curve and the curve of the work series, and last the run's trade
// marks. Colour components beyond 0..255 are held at the nearest bound.
OptChartScale Draw_Opt_Chart(int slot, charts::PixelSurface& surface, const SingleSeries& workSeries,
                             const BacktestResult& run, charts::Colour thresholdColour);

// The day under the cursor at x on a chart of that width (day d is drawn at width - d);
// 0 when x lies on no day.
int Opt_Cursor_Day(int width, int x);
// Label_HSn_Wert: the value of the slot's indicator (its own series, as its latest
// calculation left it) on the day, "##0.00"; empty for a name the slot does not offer or
// a day outside the series.
QString Opt_Cursor_Value(int slot, const QString& name, const IndicatorEngine& engine, int day);

}  // namespace analyses
