/*
 * Builds the month view from a month text such as "MAR24": the recognised month number, its full
 * year, day count and the weekday heading each column. It also steps between months and fills the
 * day cells from the price series. Cells are found by matching each loaded date against a
 * "yyyy/MM" prefix and taking the day number from the date's last two characters. Each cell's
 * change is measured against the next series index, the day before. setMonthChange then sums the
 * month from the cells' own texts.
 */
#include "charts/MonthGrid.h"

#include <algorithm>

#include "charts/ChartGrid.h"
#include "indicators/PriceSeries.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"

namespace charts {

namespace {

struct MonthName {
    // Unused slots are null pointers, which monthOfAbbreviation skips.
    const char* abbreviations[3];
    int number;
};

// English abbreviations first; the German ones of March, May, October and December too.
const MonthName kMonths[] = {
    {{"JAN"}, 1},         {{"FEB"}, 2},        {{"MAR", "MÄR", "MRZ"}, 3},
    {{"APR"}, 4},         {{"MAY", "MAI"}, 5}, {{"JUN"}, 6},
    {{"JUL"}, 7},         {{"AUG"}, 8},        {{"SEP"}, 9},
    {{"OCT", "OKT"}, 10}, {{"NOV"}, 11},       {{"DEC", "DEZ"}, 12},
};

// An exact match against the upper-cased text; 0 means unknown.
int monthOfAbbreviation(const QString& abbreviation) {
    for (const MonthName& m : kMonths)
        for (const char* a : m.abbreviations)
            if (a && abbreviation == QString::fromUtf8(a)) return m.number;
    return 0;
}

// Stays in 0..99 even for negatives: 2024 gives 24, -1 gives 99.
int lastTwoDigits(int n) { return ((n % 100) + 100) % 100; }

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString pattern(double value, const char* format) {
    return QString::fromStdString(platform::formatPattern(value, format));
}

void setMonthChange(MonthValues& values) {
    // From the first to the last close as the cells show them.
    double first = 0, last = 0;
    // The first loop takes the earliest cell whose close reads non-zero; only the last loop checks
    // shown.
    for (int n = 1; n <= 31 && first == 0; ++n) first = platform::lenientNumberOf(values.cells[n].close);
    for (int n = 31; n >= 1 && last == 0; --n)
        if (values.cells[n].shown) last = platform::lenientNumberOf(values.cells[n].close);
    // A zero first close gives zero change and zero percent, which avoids dividing by zero.
    const double change = first != 0 ? last - first : 0;
    const double percent = first != 0 ? 100 * change / first : 0;
    // A change of zero is coloured green.
    values.changeColour = change < 0 ? RGB(192, 0, 0) : RGB(0, 128, 0);
    values.Label_month_Chg =
        pattern(change, "###0.00") + QStringLiteral(" (") + pattern(percent, "###0.00") + QStringLiteral(" %)");
}

}  // namespace

QString Month_Upper_Abbreviation(int month) { return Month_Abbreviation(month).toUpper(); }

QString Month_Grid_Text(int year, int month) {
    return Month_Upper_Abbreviation(month) + twoDigits(lastTwoDigits(year));
}

MonthGrid Setup_Month_Grid(const QString& monthText, const QString& previousMonthNumber, const QDate& today) {
    MonthGrid grid;
    const QString abbreviation = monthText.left(3).toUpper();
    // The year comes from the last two characters, trimmed and reduced to 0..99 before being
    // widened to a full year.
    grid.year = Full_Year_Of_Two_Digits(lastTwoDigits(platform::wholeNumberOf(monthText.right(2).trimmed())));
    grid.Label_Jahr = QString::number(grid.year);

    int month = monthOfAbbreviation(abbreviation);
    grid.known = month != 0;
    if (grid.known) {
        grid.days = QDate(grid.year, month, 1).daysInMonth();
    } else {
        // An unknown month keeps the month shown so far; only the year is new.
        month = platform::wholeNumberOf(previousMonthNumber);
        // An unusable previous month falls back to January.
        if (month < 1 || month > 12) month = 1;
    }
    grid.Month_View_Month_Number = twoDigits(month);
    grid.Label_Monat = Month_Upper_Abbreviation(month);

    const int first = QDate(grid.year, month, 1).dayOfWeek();
    // dayOfWeek gives 1 for Monday through 7 for Sunday. Example: a month starting on Wednesday
    // (3) gives columns 3,4,5,6,7,1,2.
    for (int column = 0; column < 7; ++column) grid.weekdays[column] = (first - 1 + column) % 7 + 1;
    // Today is only marked when the abbreviation was recognised.
    if (grid.known && today.year() == grid.year && today.month() == month) grid.todayCell = today.day();
    return grid;
}

MonthStep Previous_Month(int year, int month) {
    return month > 1 ? MonthStep{year, month - 1} : MonthStep{year - 1, 12};
}

MonthStep Next_Month(int year, int month) { return month < 12 ? MonthStep{year, month + 1} : MonthStep{year + 1, 1}; }

bool Next_Month_Is_Future(int year, int month, const QDate& today) {
    // The current month counts as future here, so stepping forward stops at today's month.
    return year > today.year() || (year == today.year() && month >= today.month());
}

MonthValues Month_Day_Values(const PriceSeries& prices, int year, int month) {
    MonthValues values;
    // Example: year 5, month 3 gives the prefix "0005/03".
    const std::string prefix =
        QStringLiteral("%1/%2").arg(year, 4, 10, QLatin1Char('0')).arg(twoDigits(month)).toStdString();
    // Capping at Days_Loaded - 1 and kMaxDays - 1 keeps index i + 1 in range for the day-before
    // close.
    const int lastDay = std::min(prices.Days_Loaded - 1, kMaxDays - 1);
    for (int i = 1; i <= lastDay; ++i) {
        const std::string& date = prices.Date_Series[i];
        // A matching date must be at least three characters longer than the prefix, leaving room
        // for a separator and a two-digit day.
        if (date.size() < prefix.size() + 3 || date.compare(0, prefix.size(), prefix) != 0) continue;
        const int n = static_cast<int>(platform::lenientNumber(std::string_view(date).substr(date.size() - 2)));
        if (n < 1 || n > 31) continue;
        const double close = prices.Close_Series[i], before = prices.Close_Series[i + 1];
        const double change = close - before;
        // If two dates give the same day number, the later index, the older day, overwrites the
        // cell.
        MonthDayCell& cell = values.cells[n];
        cell.shown = true;
        cell.background = change > 0 ? RGB(0, 192, 0) : change < 0 ? RGB(255, 0, 0) : RGB(255, 255, 128);
        // Closes of six characters and more show without decimals.
        cell.close = pattern(close, platform::numberToText(close).size() > 5 ? "##00" : "##00.00");
        // A zero previous close shows a change of 0.
        cell.change = pattern(before != 0 ? 100 * change / before : 0, "##0.00") + u'%';
    }

    setMonthChange(values);
    return values;
}

MonthValues No_Month_Values() {
    MonthValues values;
    // All cells keep their defaults and none is shown, so the change line is computed from zero
    // closes and coloured green.
    setMonthChange(values);
    return values;
}

}  // namespace charts
