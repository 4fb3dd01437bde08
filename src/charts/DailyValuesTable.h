#pragma once
// The daily values table: the share's days newest first with date, close, change, change
// in percent, volume, open, low and high, as many rows as the chosen span holds (2, 5 or
// 10 years of trading days, or all loaded days), and its sort by a column.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class LanguageTexts;
struct PriceSeries;

namespace charts {

inline constexpr int kDailyValuesColumns = 8;
using DailyValuesRow = std::array<QString, kDailyValuesColumns>;

// The column titles in the interface's language (its texts Txt_Daily_Values_...), as every
// other text the program shows; "+/-" and "%" are the same in every language.
QStringList Daily_Values_Titles(const LanguageTexts& texts);
// The designed column widths in twips.
const std::array<int, kDailyValuesColumns>& Daily_Values_Column_Widths();

// The spans of the window's menu in its order, with the setting value each saves.
inline constexpr int kDailyValuesSpans = 4;
const std::array<QString, kDailyValuesSpans>& Daily_Values_Span_Settings();  // "2_YEARS" ...

struct DailyValuesSpan {
    int rows = 0;
    int menuIndex = 0;  // the menu entry that carries the check mark
};
// The span of the setting (compared without regard to letter case; anything else is two
// years) and its rows: 504, 1250, 2500 or all loaded days less 3, and never the loaded
// days or more (every row needs the day before it; the three oldest days are left out).
DailyValuesSpan Daily_Values_Span(const QString& setting, int daysLoaded);

// Rows 1..rows, day 1 first.
std::vector<DailyValuesRow> Daily_Values_Rows(const PriceSeries& prices, int rows);

// Sorts the rows by a column (0 = the date, as text, which is date order; the others by
// their numbers), keeping the order of equal rows.
void Sort_Daily_Values(std::vector<DailyValuesRow>& rows, int column, bool ascending);

}  // namespace charts
