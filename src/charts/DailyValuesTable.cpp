/*
 * Builds the daily values table. It supplies the column titles and widths, picks the span from a
 * saved setting, reads the rows from day 1 onward, and sorts them stably by a column. Cells are
 * text. Sorting by a number column parses the cell texts back with lenientNumberOf, so the numbers
 * compared are the two-decimal values the table shows.
 */
#include "charts/DailyValuesTable.h"

#include <algorithm>

#include "indicators/PriceSeries.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "shell/LanguageTexts.h"

namespace charts {

namespace {

QString price(double value) { return QString::fromStdString(platform::formatPattern(value, "###0.00")); }
// Only values above zero get a "+"; a negative value keeps the formatter's minus, and zero shows
// no sign.
QString signedPrice(double value) { return (value > 0 ? QStringLiteral("+") : QString()) + price(value); }

}  // namespace

QStringList Daily_Values_Titles(const LanguageTexts& t) {
    return {t.Txt_Daily_Values_Date,   t.Txt_Daily_Values_Quote, QStringLiteral("+/-"),   QStringLiteral("%"),
            t.Txt_Daily_Values_Volume, t.Txt_Daily_Values_Open,  t.Txt_Daily_Values_Low, t.Txt_Daily_Values_High};
}

const std::array<int, kDailyValuesColumns>& Daily_Values_Column_Widths() {
    static const std::array<int, kDailyValuesColumns> widths{1000, 1000, 800, 800, 1100, 1000, 1000, 1000};
    return widths;
}

const std::array<QString, kDailyValuesSpans>& Daily_Values_Span_Settings() {
    static const std::array<QString, kDailyValuesSpans> settings{
        QStringLiteral("2_YEARS"), QStringLiteral("5_YEARS"), QStringLiteral("10_YEARS"), QStringLiteral("MAX_YEARS")};
    return settings;
}

DailyValuesSpan Daily_Values_Span(const QString& setting, int daysLoaded) {
    // All loaded days less 3, and never below 0.
    const int allDays = std::max(daysLoaded - 3, 0);
    static const int kRows[kDailyValuesSpans - 1] = {504, 1250, 2500};
    // The default is two years (504 rows, menu entry 0). Each setting is compared without regard
    // to case. The last entry, MAX_YEARS, takes all days.
    DailyValuesSpan span{kRows[0], 0};
    const auto& settings = Daily_Values_Span_Settings();
    for (int k = 0; k < kDailyValuesSpans; ++k)
        if (setting.compare(settings[k], Qt::CaseInsensitive) == 0)
            span = DailyValuesSpan{k < kDailyValuesSpans - 1 ? kRows[k] : allDays, k};
    // Example: 5_YEARS with 1000 loaded days gives 1250 >= 1000, so the span becomes 997 rows.
    if (span.rows >= daysLoaded) span.rows = allDays;
    return span;
}

std::vector<DailyValuesRow> Daily_Values_Rows(const PriceSeries& prices, int rows) {
    // Every row reads the day after it, so rows stop at kMaxDays - 1 and i + 1 stays within
    // kMaxDays. A negative count gives no rows.
    rows = std::clamp(rows, 0, kMaxDays - 1);
    std::vector<DailyValuesRow> table;
    table.reserve(static_cast<std::size_t>(rows));
    for (int i = 1; i <= rows; ++i) {
        const double close = prices.Close_Series[i], before = prices.Close_Series[i + 1];
        const double change = close - before;
        // A zero close on either day gives 0 % instead of a division by zero. Example: 105 after
        // 100 gives "+5.00" and "+5.00".
        const double percent = close != 0 && before != 0 ? 100 * change / before : 0;
        table.push_back({QString::fromStdString(prices.Date_Series[i]), price(close), signedPrice(change),
                         signedPrice(percent), QString::fromStdString(platform::numberToText(prices.Volume_Series[i])),
                         price(prices.Open_Series[i]), price(prices.Low_Series[i]), price(prices.High_Series[i])});
    }
    return table;
}

void Sort_Daily_Values(std::vector<DailyValuesRow>& rows, int column, bool ascending) {
    if (column < 0 || column >= kDailyValuesColumns) return;
    // The date column compares its texts directly.
    if (column == 0) {
        std::stable_sort(rows.begin(), rows.end(), [ascending](const DailyValuesRow& a, const DailyValuesRow& b) {
            return ascending ? a[0] < b[0] : b[0] < a[0];
        });
        return;
    }
    // The numbers once, then the rows in the order of their numbers.
    std::vector<std::pair<double, std::size_t>> keys;
    keys.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) keys.emplace_back(platform::lenientNumberOf(rows[r][column]), r);
    std::stable_sort(keys.begin(), keys.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : b.first < a.first;
    });
    std::vector<DailyValuesRow> sorted;
    sorted.reserve(rows.size());
    for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
    rows = std::move(sorted);
}

}  // namespace charts
