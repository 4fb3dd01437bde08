/*
 * Turns clicks and drags on the charts into marker and trend-line state, and builds the readout of
 * the two marked days from the loaded closes and dates. Marker positions are pixel columns, and
 * column x stands for day width - x, so the readout must get the same width the markers were
 * placed on.
 */
#include "charts/DateMarkers.h"

#include <QDate>
#include <algorithm>

#include "indicators/PriceSeries.h"
#include "platform/NumberText.h"

namespace charts {

Colour Trend_Line_Colour(double x1, double y1, double x2, double y2) {
    // Both conditions must hold, so a line drawn leftwards is green whatever its slope.
    return (y2 > y1 && x2 > x1) ? RGB(255, 0, 0) : RGB(0, 192, 0);
}

int Next_Trendline_Count(int count) { return std::min(count + 1, kMaxTrendLines); }

void Set_Date_Marker(int& left, int& right, int x) {
    // 0 means unset, so a click at x = 0 leaves M1 unset and the next click sets M1 again.
    if (left == 0) {
        left = x;
        return;
    }
    if (right != 0) {
        if (right > x)
            left = x;
        else if (right < x)
            right = x;
        return;
    }
    right = x;
    // Keeps left <= right: with M1 at 300, a click at 120 gives M1 120 and M2 300.
    if (right < left) std::swap(left, right);
}

namespace {

bool loaded(const PriceSeries& prices, int day) { return day >= 1 && day <= prices.Days_Loaded && day <= kMaxDays; }

QString twoDecimals(double value) { return QString::fromStdString(platform::formatPattern(value, "##0.00")); }

// Close, blanks and date of a marked day; empty for a day that is not loaded.
QString dayText(const PriceSeries& prices, int day, const char* blanks) {
    if (!loaded(prices, day)) return QString();
    return twoDecimals(prices.Close_Series[day]) + QString::fromLatin1(blanks) +
           QString::fromStdString(prices.Date_Series[day]);
}

QDate dateOf(const PriceSeries& prices, int day) {
    return QDate::fromString(QString::fromStdString(prices.Date_Series[day]), QStringLiteral("yyyy/MM/dd"));
}

}  // namespace

MarkerReadout Marker_Readout(const PriceSeries& prices, int width, int leftX, int rightX) {
    const int dL = width - leftX, dR = width - rightX;
    MarkerReadout r;
    r.Label_M1 = dayText(prices, dL, "   ");
    r.Label_M2 = dayText(prices, dR, "  ");
    double diff = 0, pct = 0;
    if (loaded(prices, dL) && loaded(prices, dR)) {
        const double first = prices.Close_Series[dL], second = prices.Close_Series[dR];
        diff = second - first;
        // A zero first close gives 0% instead of dividing by zero. For example, closes 40 and 42
        // give 2.00 and 5.00.
        pct = first != 0 ? diff / first * 100 : 0;
        const QDate from = dateOf(prices, dL), to = dateOf(prices, dR);
        // Two dates are needed for a day count.
        if (from.isValid() && to.isValid()) r.Day_Diff = static_cast<int>(from.daysTo(to));
    }
    // The leading blank gives a count of 7 the same width as a count of -7.
    const QString days = r.Day_Diff >= 0 ? u' ' + QString::number(r.Day_Diff) : QString::number(r.Day_Diff);
    r.Label_Marker_Result = twoDecimals(diff) + QStringLiteral(" (") + twoDecimals(pct) + QStringLiteral("%) in ") +
                            days + QStringLiteral(" Tagen");
    return r;
}

}  // namespace charts
