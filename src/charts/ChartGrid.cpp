/*
 * Draws the price chart's dotted grid and finds the month changes, or year changes, across the
 * shown days, returning their labels for the window to place. The horizontal dashes come first.
 * The days are then walked from the newest back, and each date is compared as "yyyy/mm/dd" text
 * with the next older day's date. At each change a vertical dashed line goes into that day's
 * column, and a label is recorded for it when it qualifies.
 */
#include "charts/ChartGrid.h"

#include <algorithm>
#include <string>

namespace charts {
namespace {

// The month of a "yyyy/mm/dd" date: the two characters after the first "/".
std::string monthOf(const std::string& date) {
    // A date without "/" gives an empty month, so two such dates never count as a change. substr
    // keeps a date that ends early after the slash shorter than two characters.
    const std::size_t slash = date.find('/');
    return slash == std::string::npos ? std::string() : date.substr(slash + 1, 2);
}

std::string yearOf(const std::string& date) { return date.substr(0, std::min<std::size_t>(4, date.size())); }

// Characters 2 and 3, so "2009/03/02" gives "09"; a date shorter than four characters gives an
// empty text.
QString twoDigitYear(const std::string& date) {
    return date.size() >= 4 ? QString::fromStdString(date.substr(2, 2)) : QString();
}

}  // namespace

QString Month_Abbreviation(int month) {
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

// Example: 30 gives 1930 and 29 gives 2029.
int Full_Year_Of_Two_Digits(int twoDigits) { return twoDigits >= 30 ? 1900 + twoDigits : 2000 + twoDigits; }

void Draw_Horizontal_Dashes(PixelSurface& s, int y, Colour colour) {
    // Steps start at 0, 20, 40 … up to and including the width, so the dashes reach the right
    // edge. Each step draws five dashes from d to d + 2, with d at 1, 5, 9, 13 and 17.
    for (int x0 = 0; x0 <= s.ScaleWidth(); x0 += 20)
        for (int d = 1; d <= 17; d += 4) s.line(x0 + d, y, x0 + d + 2, y, colour);
}

void Draw_Vertical_Dashes(PixelSurface& s, int x, Colour colour) {
    for (int y0 = 0; y0 <= s.ScaleHeight(); y0 += 20)
        for (int d = 1; d <= 17; d += 4) s.line(x, y0 + d, x, y0 + d + 2, colour);
}

GridLabels Draw_Chart_Grid_And_Month_Labels(PixelSurface& s, const PriceSeries& prices, int compressionFactor,
                                            bool grid, Colour gridColour, Colour oddMonthColour) {
    const int W = s.ScaleWidth();
    if (grid)
        for (int y = 0; y <= s.ScaleHeight(); y += 20) Draw_Horizontal_Dashes(s, y, gridColour);

    GridLabels result;
    result.years = compressionFactor > 1;
    // Each day j is compared with the older day j + 1, so the walk stops one day short of the
    // loaded days. j <= W keeps it within the shown columns. Example: W = 300 with 50 loaded days
    // walks j = 1..49.
    const int loaded = std::min(prices.Days_Loaded, kMaxDays);
    int changes = 0;
    for (int j = 1; j <= W && j + 1 <= loaded; ++j) {
        const std::string& date = prices.Date_Series[j];
        const std::string& older = prices.Date_Series[j + 1];
        const bool changed = result.years ? yearOf(date) != yearOf(older) : monthOf(date) != monthOf(older);
        if (!changed) continue;
        // The counter starts at 0, so in month mode the first change found is not labelled and the
        // second is. In year mode every change is labelled, but the line colours still alternate.
        const bool odd = changes % 2 == 1;
        const bool labelled = result.years || odd;
        // Only the first 50 labels are kept; the lines are still drawn for every further change.
        if (labelled && static_cast<int>(result.labels.size()) < kMaxChangeLabels) {
            const QString year = twoDigitYear(date);
            // A month caption joins the abbreviation and the two-digit year: "Mar" + "09" gives
            // "Mar09".
            result.labels.push_back(
                {result.years ? year : Month_Abbreviation(std::atoi(monthOf(date).c_str())) + year, j});
        }
        // Day j sits in column W - j, the same column the price chart uses for it.
        if (grid) Draw_Vertical_Dashes(s, W - j, odd ? RGB(255, 255, 255) : oddMonthColour);
        ++changes;
    }
    return result;
}

}  // namespace charts
