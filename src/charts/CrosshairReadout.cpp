/*
 * Turns a mouse position over the chart panes into the cross-hair texts. The price at the mouse's
 * height comes from inverting the price chart's row rule with the extremes as their labels show
 * them. The mouse's column gives the day. For a loaded day, the day box is filled from the
 * PriceSeries and PriceStatistics, and Crosshair_Indicator_Text supplies the indicator value. Only
 * texts, a colour and an arrow kind are produced.
 */
#include "charts/CrosshairReadout.h"

#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"

namespace charts {

namespace {

QString twoDecimals(double value) { return QString::fromStdString(platform::formatPattern(value, "##0.00")); }
QString twoDecimalsSingle(float value) {
    return QString::fromStdString(platform::formatPatternSingle(value, "##0.00"));
}

CrosshairDay dayValues(const PriceSeries& prices, const PriceStatistics& statistics, int g) {
    CrosshairDay d;
    d.day = g;
    const float change = statistics.Close_Diff_Series[g];
    const float percent = statistics.Close_Pct_Series[g];
    // Only a fall takes the formatter's own minus. Zero and rises get an explicit '+', so an
    // unchanged day shows "+0.00", grey and Flat. The percent's sign follows the change, not the
    // percent.
    if (change < 0) {
        d.Label_Chart_Kurs_pct = twoDecimalsSingle(percent) + QStringLiteral(" %");
        d.Label_Chart_Kurs_diff = twoDecimalsSingle(change);
        d.changeColour = RGB(255, 0, 0);
        d.arrow = DayChange::Down;
    } else {
        d.Label_Chart_Kurs_pct = u'+' + twoDecimalsSingle(percent) + QStringLiteral(" %");
        d.Label_Chart_Kurs_diff = u'+' + twoDecimalsSingle(change);
        d.changeColour = change == 0 ? RGB(128, 128, 128) : RGB(0, 128, 0);
        d.arrow = change == 0 ? DayChange::Flat : DayChange::Up;
    }
    d.Label_Chart_Kurs = twoDecimals(prices.Close_Series[g]);
    d.Label_Chart_Kurs_Dayhigh = twoDecimals(prices.High_Series[g]);
    d.Label_Chart_Kurs_DayOpen = twoDecimals(prices.Open_Series[g]);
    d.Label_Chart_Kurs_Daylow = twoDecimals(prices.Low_Series[g]);
    d.Label_Chart_Kurs_date = QString::fromStdString(prices.Date_Series[g]);
    d.Label_Chart_Kurs_Volumen = QString::fromStdString(platform::numberToText(prices.Volume_Series[g]));
    return d;
}

}  // namespace

std::optional<CrosshairReadout> Crosshair_Readout(const CrosshairInput& input, const PriceSeries& prices,
                                                  const PriceStatistics& statistics, const IndicatorEngine& engine) {
    // The flag must be exactly 1.
    if (input.x < 1 || prices.Stock_Loaded_Flag != 1) return std::nullopt;
    CrosshairReadout readout;

    // The inverse of the price chart's row rule, with the extremes as their labels show them.
    const double low = platform::lenientNumberOf(input.minimumCaption);
    const double high = platform::lenientNumberOf(input.maximumCaption);
    const double h = input.chartHeight;
    // Using the label captions keeps the readout consistent with the rounded labels. Example: low
    // 100, high 150, h 500 and y 100 give 100 + 400 × 50 / 500 = 140. A height of 0 gives the low.
    const double price = h > 0 ? low + (h - input.y) * (high - low) / h : low;
    readout.Label_Chart_Moving_Y_Value = twoDecimals(price);

    // The same rule as dayAtColumn: width 600 and x 590 give day 10. A day outside 1..Days_Loaded
    // or beyond kMaxDays leaves the day empty.
    const int g = input.chartWidth - input.x;
    if (g >= 1 && g <= prices.Days_Loaded && g <= kMaxDays) {
        readout.day = dayValues(prices, statistics, g);
        readout.day->Label_Indikator_Wert = Crosshair_Indicator_Text(engine, input.indicatorName, g);
    }
    return readout;
}

}  // namespace charts
