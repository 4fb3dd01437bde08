/*
 * Paints the optimiser's day charts onto a pixel surface and reads values under the cursor.
 * Draw_Opt_Chart clears the surface and lays the grid. It then walks days 1 to width - 1 from the
 * right edge, filling each column by slot and drawing the curve segment to the next day, and
 * finishes with Draw_Opt_Trade_Marks on top. Day d sits at x = width - d throughout, and
 * Opt_Cursor_Day inverts that mapping for the read-out in Opt_Cursor_Value.
 */
#include "analyses/OptimizerCharts.h"

#include <algorithm>
#include <cmath>

#include "analyses/OptimiserIndicators.h"
#include "analyses/OptimizerSlots.h"
#include "platform/NumberText.h"

namespace analyses {
namespace {

using charts::Colour;
using charts::RGB;
using charts::tintedColour;

constexpr Colour kLightGreen = RGB(128, 255, 0);
constexpr Colour kOrange = RGB(255, 128, 0);
constexpr Colour kYellow = RGB(255, 255, 0);
constexpr Colour kOlive = RGB(128, 128, 0);
constexpr Colour kCyan = RGB(0, 192, 192);

Colour green(double g) { return tintedColour(0, g, 0); }
Colour red(double r) { return tintedColour(r, 0, 0); }

// Rows y = 49, 48, ... while y is not above `top` (the value's row), with the distance
// from the middle line (1 for row 49); rows above the chart are left out.
template <class ColourOf>
void fillUp(charts::PixelSurface& s, int x, double top, ColourOf colourOf) {
    // The loop stops at row 0 or at the value's row, whichever comes first. For slot 1 with v = 80
    // it fills rows 49 down to 20, distances 1 to 30, with green going from 253.7 to 216.
    for (int y = 49; y >= 0 && y >= top; --y) s.setPixel(x, y, colourOf(50 - y, y));
}
// Rows y = 51, 52, ... while y is not below `bottom`; rows below the chart are left out.
template <class ColourOf>
void fillDown(charts::PixelSurface& s, int x, double bottom, ColourOf colourOf) {
    for (int y = 51; y <= s.ScaleHeight() && y <= bottom; ++y) s.setPixel(x, y, colourOf(y));
}

// The fill of column x for the value v, by slot.
void fillColumn(int slot, charts::PixelSurface& s, int x, float value) {
    const double v = value;
    // Fill rows are fixed around row 50, while the middle line and the curve follow the surface
    // height, so the two agree on a chart 100 high. Slot 3 is centred on 0; the other slots are
    // centred on 50.
    switch (slot) {
        case 1:
            if (v > 50)
                fillUp(s, x, 100 - v, [](int distance, int) { return green(255 - 1.3 * distance); });
            else
                fillDown(s, x, 100 - v, [](int row) { return red(255 - 1.3 * row); });
            break;
        case 2:
            if (v > 50)
                charts::forEachRowDown(100 - v, 50, [&](double, int row) { s.setPixel(x, row, green(3.0 * row)); });
            else if (v < 50)
                fillDown(s, x, 100 - v, [](int row) { return red(255 - 5.0 * (row - 50)); });
            break;
        case 3:
            if (v > 0)
                fillUp(s, x, 50 - v, [](int distance, int) { return green(255 - 5.0 * distance); });
            else if (v < 0)
                fillDown(s, x, 50 + std::fabs(v), [](int row) { return red(255 - 10.0 * (row - 50)); });
            break;
        default:
            if (v > 50)
                fillUp(s, x, 100 - v, [](int distance, int) { return green(255 - 5.0 * distance); });
            else
                fillDown(s, x, 100 - v, [](int row) { return red(255 - 1.5 * row); });
            break;
    }
}

void markTrade(charts::PixelSurface& s, int xb, int xs, int H) {
    s.line(xb, 0, xb, H, kLightGreen);
    s.line(xs, 0, xs, H, kOrange);
    s.line(xb, 0, xs, 0, kYellow);
    s.line(xb, H - 1, xs, H - 1, kYellow);
}

}  // namespace

void Draw_Opt_Trade_Marks(charts::PixelSurface& surface, const BacktestResult& run) {
    const int W = surface.ScaleWidth(), H = surface.ScaleHeight();
    for (int k = 0; k < run.Bt_Sell_Count; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        // Day indices become x = W - index. With W = 300, a trade bought on day 40 and sold on day
        // 25 spans x 260 to 275.
        markTrade(surface, W - run.Bt_Buy_Day_Index[i], W - run.Bt_Sell_Day_Index[i], H);
    }
    if (run.positionOpen()) {
        // The open trade is the element after the closed ones, at index Bt_Sell_Count. It gets no
        // sell line, and its bars reach the right edge.
        const int xb = W - run.Bt_Buy_Day_Index[static_cast<std::size_t>(run.Bt_Sell_Count)];
        surface.line(xb, 0, xb, H, kLightGreen);
        surface.line(xb, 0, W, 0, kYellow);
        surface.line(xb, H - 1, W, H - 1, kYellow);
    }
}

OptChartScale Draw_Opt_Chart(int slot, charts::PixelSurface& surface, const SingleSeries& workSeries,
                             const BacktestResult& run, Colour thresholdColour) {
    const int W = surface.ScaleWidth(), H = surface.ScaleHeight();
    surface.erase();
    const int middle = H / 2;
    surface.line(0, middle, W, middle, thresholdColour);
    for (int i = 0; i <= W; i += 5) {
        // Every 5 pixels this draws a 3-pixel dash on rows 20 and 80 and a 5-pixel dash on rows 30
        // and 70.
        for (int y : {20, 80}) surface.line(i + 1, y, i + 3, y, thresholdColour);
        for (int y : {30, 70}) surface.line(i + 1, y, i + 5, y, thresholdColour);
    }

    const bool centred = slot == 3;
    // Sets the row that a value of 0 maps to: the bottom edge, or H - 50 for the centred slot 3,
    // which puts 0 on the middle line of a 100-high chart.
    const double offset = centred ? H - 50.0 : H;
    const Colour curve = slot == 2 ? kCyan : slot == 3 ? thresholdColour : kOlive;
    const auto value = [&workSeries](int d) {
        // Days outside the series read 0; this includes d + 1 at the last column.
        return d >= 0 && static_cast<std::size_t>(d) < workSeries.size() ? workSeries[static_cast<std::size_t>(d)]
                                                                         : 0.0f;
    };
    for (int d = 1; d <= W - 1; ++d) {
        const int x = W - d;
        fillColumn(slot, surface, x, value(d));
        surface.line(x, offset - value(d), x - 1, offset - value(d + 1), curve);
    }
    Draw_Opt_Trade_Marks(surface, run);

    OptChartScale scale;
    scale.captions = centred ? std::array<QString, 7>{"50", "30", "20", "0", "-20", "-30", "-50"}
                             : std::array<QString, 7>{"100", "80", "70", "50", "30", "20", "0"};
    return scale;
}

int Opt_Cursor_Day(int width, int x) {
    // Computed in long long. Width 300 with x 260 gives day 40; any x at or beyond the right edge
    // gives 0.
    const long long day = static_cast<long long>(width) - x;
    return day >= 1 && day <= kMaxDays ? static_cast<int>(day) : 0;
}

QString Opt_Cursor_Value(int slot, const QString& name, const IndicatorEngine& engine, int day) {
    if (day < 1 || day > kMaxDays || slot < 1 || slot > 4) return {};
    // A name the slot does not list gives an empty text, even if the indicator table knows the
    // name.
    if (!Optimizer_Slots()[static_cast<std::size_t>(slot - 1)].indicatorNames.contains(name)) return {};
    const OptimiserIndicator* row = findOptimiserIndicator(name.toStdString());
    if (!row) return {};
    // The value comes from the row's own series on the engine, not from the work series the chart
    // drew.
    return QString::fromStdString(
        platform::formatPatternSingle(static_cast<float>(row->series.value(engine, day)), "##0.00"));
}

}  // namespace analyses
