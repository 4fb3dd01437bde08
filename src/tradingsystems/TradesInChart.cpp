/*
 * Marks a backtest's trades on a price chart's pixel surface, with day d at x = W − d, so the
 * newest day (1) is at the right edge. Draw_HS_Trades_In_Chart maps each trade's buy and sale
 * dates to chart days with Chart_Day_Of_Date. That function binary-searches dates that grow older
 * with the index. TradeCanvas then tints the price band and two bottom strips for each closed
 * trade and draws its entry and exit lines. An open trade gets its own markers.
 */
#include "tradingsystems/TradesInChart.h"

#include <algorithm>
#include <climits>

#include "charts/ChartCoordinates.h"
#include "charts/PixelSurface.h"
#include "indicators/PriceSeries.h"
#include "platform/NumberText.h"
#include "tradingsystems/CalendarDays.h"
#include "tradingsystems/TradeStatistics.h"

namespace tradingsystems {

namespace {

using charts::Colour;
using charts::RGB;

// Two components halved (whole-number division), one kept: red keeps red, green keeps green.
void tint(charts::PixelSurface::ColumnPixels& column, int y, bool red) {
    // Rows outside the column are skipped, so the strip loops can run down to H itself.
    if (!column.contains(y)) return;
    const Colour p = column.pixel(y);
    column.setPixel(y, red ? RGB(charts::Red(p), charts::Green(p) / 2, charts::Blue(p) / 2)
                           : RGB(charts::Red(p) / 2, charts::Green(p), charts::Blue(p) / 2));
}

// The day number of a chart day's date; an unreadable date counts as the oldest.
int dayNumberOfChartDay(const PriceSeries& chart, int day) {
    return Day_Number_Of(chart.Date_Series[static_cast<std::size_t>(day)]).value_or(INT_MIN);
}

class TradeCanvas {
public:
    TradeCanvas(charts::PixelSurface& surface, const PriceSeries& chart, double closeMin, double closeRange)
        : surface_(surface),
          chart_(chart),
          scale_(surface.ScaleWidth(), surface.ScaleHeight(), closeMin, closeRange),
          W_(surface.ScaleWidth()),
          H_(surface.ScaleHeight()) {}

    // b is the older (entry) day and s the newer one; buying dearer than selling is a loss. The
    // band between the two prices' rows, clamped to rows 0..H − 1, is tinted red for a loss and
    // green otherwise.
    void closedTrade(int b, int s, float buyPrice, float sellPrice) {
        const bool loss = buyPrice > sellPrice;
        const long long yb = platform::roundHalfEven(scale_.y(buyPrice));
        const long long ys = platform::roundHalfEven(scale_.y(sellPrice));
        const long long top = std::max(std::min(yb, ys), 0LL);
        const long long bottom = std::min(std::max(yb, ys), static_cast<long long>(H_) - 1);
        double running = 0.0;
        for (int d = s; d <= b; ++d) {
            charts::PixelSurface::ColumnPixels column = surface_.column(W_ - d);
            for (long long y = top; y <= bottom; ++y) tint(column, static_cast<int>(y), loss);
            // The day's move to the following (newer) day; the newest day has none.
            const bool fallsNext = d > 1 && close(d) > close(d - 1);
            // Rows H − 9..H turn red where the close falls to the next newer day. Day 1 always
            // stays green.
            for (int y = H_ - 9; y <= H_; ++y) tint(column, y, fallsNext);
            // The mirror day k walks from the entry to the exit while d walks back.
            const int k = b + s - d;
            // Column k shows the change from the entry close to close(k − 1). For example, with b
            // = 5 and s = 3, columns 5, 4 and 3 get close(4), close(3) and close(2) minus
            // close(5). Rows H − 20..H − 11 turn red where that change is below 0.
            if (k > 1) running += close(k - 1) - close(k);
            charts::PixelSurface::ColumnPixels result = surface_.column(W_ - k);
            for (int y = H_ - 20; y <= H_ - 11; ++y) tint(result, y, running < 0.0);
        }
        const Colour colour = loss ? RGB(128, 0, 0) : RGB(0, 128, 0);
        verticalLine(b, colour);
        verticalLine(s, colour);
    }

    void openPosition(int b) {
        verticalLine(b, RGB(128, 255, 0));
        // Yellow lines along the top and bottom rows run from the buy column to the right edge,
        // marking a position still held on the newest day.
        surface_.line(W_ - b, 0, W_, 0, RGB(255, 255, 0));
        surface_.line(W_ - b, H_ - 1, W_, H_ - 1, RGB(255, 255, 0));
    }

private:
    double close(int day) const { return chart_.Close_Series[static_cast<std::size_t>(day)]; }
    void verticalLine(int day, Colour colour) { surface_.line(W_ - day, 0, W_ - day, H_, colour); }

    charts::PixelSurface& surface_;
    const PriceSeries& chart_;
    charts::PriceChartScale scale_;
    int W_;
    int H_;
};

}  // namespace

int Chart_Day_Of_Date(const PriceSeries& chart, std::string_view date) {
    // Only the loaded days, capped at kMaxDays, are searched. No loaded day or an unreadable date
    // gives 0.
    const int days = std::min(chart.Days_Loaded, kMaxDays);
    const std::optional<int> wanted = Day_Number_Of(date);
    if (days < 1 || !wanted) return 0;
    // Chart days grow older with their index: find the first one not after the date.
    int low = 1, high = days + 1;
    // For example, with chart day numbers 100, 99, 97, 96, 95 and a wanted day of 98: middle 3 (97
    // ≤ 98) sets high = 3, middle 2 (99) sets low = 3, and the result is day 3.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (dayNumberOfChartDay(chart, middle) <= *wanted)
            high = middle;
        else
            low = middle + 1;
    }
    // low = days + 1 means every loaded day is newer than the date, so the date is not on the
    // chart.
    return low <= days ? low : 0;
}

void Draw_HS_Trades_In_Chart(charts::PixelSurface& Aktien_Chart, const TradeRecord& trades, const PriceSeries& chart,
                             double closeMin, double closeRange) {
    TradeCanvas canvas(Aktien_Chart, chart, closeMin, closeRange);
    const int oldest = std::min(chart.Days_Loaded, kMaxDays);
    for (int i = 1; i <= trades.HS_Sell_Count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const int s = Chart_Day_Of_Date(chart, trades.HS_Sell_Date[k]);
        // A sale not found on the chart leaves no mark for the trade. A buy before the chart's
        // range is drawn from the oldest loaded day, so the trade is cut at the left edge.
        if (s == 0) continue;
        int b = Chart_Day_Of_Date(chart, trades.HS_Buy_Date[k]);
        if (b == 0) b = oldest;
        canvas.closedTrade(std::max(b, s), std::min(b, s), trades.HS_Buy_Price[k], trades.HS_Sell_Price[k]);
    }
    if (trades.open()) {
        // An open trade whose buy date is not on the chart draws nothing.
        const int b = Chart_Day_Of_Date(chart, trades.HS_Buy_Date[static_cast<std::size_t>(trades.HS_Buy_Count)]);
        if (b != 0) canvas.openPosition(b);
    }
}

}  // namespace tradingsystems
