#pragma once
// The trades of the last backtest on the price chart (Draw_HS_Trades_In_Chart): each
// closed trade tints the area between its entry and exit price over its days, green for a
// gain and red for a loss, tints two strips along the bottom day by day (the day's move to
// the following day, and the trade's running result), and gets a vertical line at its entry
// and exit day; a position still open gets an entry line and yellow lines along the top and
// bottom edge up to the right edge.
//
// The backtest counts days in the share's whole history, while the chart may show it
// compressed: each trade day is placed on the chart by its date.
#include <string_view>

struct PriceSeries;
namespace charts {
class PixelSurface;
}

namespace tradingsystems {

struct TradeRecord;

// The chart day (1 = newest) a date falls on: the newest chart day not after it; a date
// newer than the chart's newest day gives day 1. 0 when the date is older than the oldest
// day the chart holds, is no date, or the chart holds no day.
int Chart_Day_Of_Date(const PriceSeries& chart, std::string_view date);

// Draws over what the price chart shows (day d in column W − d, a price p in row
// H − (p − closeMin) × H / closeRange) and changes nothing else. `chart` is the series the
// chart shows (its dates and closes); the strips read its closes. Only booked trades are
// drawn: the closed trades 1..HS_Sell_Count and, when one more buy was booked, the open
// position. A trade whose days lie before the chart's history is left out; one that
// begins before it starts at its oldest day.
void Draw_HS_Trades_In_Chart(charts::PixelSurface& Aktien_Chart, const TradeRecord& trades, const PriceSeries& chart,
                             double closeMin, double closeRange);

}  // namespace tradingsystems
