#pragma once
// The month view's calendar: the grid of a month given as a three-letter abbreviation and a
// two-digit year ("MAR24", "MÄR24", "Mar24"), the step to the previous or next month by
// month numbers, and the day cells' closes, changes and colours from the price series.
// Nothing here depends on the desktop's language: months are numbers, the abbreviations
// English (German ones are read as well).
#include <QDate>
#include <QString>
#include <array>

#include "charts/PixelSurface.h"

struct PriceSeries;

namespace charts {

// "JAN" .. "DEC" for 1..12; "" otherwise.
QString Month_Upper_Abbreviation(int month);
// The grid text of a month: "DEC99", "JAN24".
QString Month_Grid_Text(int year, int month);

struct MonthGrid {
    bool known = false;               // the abbreviation was recognised
    QString Month_View_Month_Number;  // "01" .. "12" (the previous one for an unknown text)
    QString Label_Monat;              // "JAN" .. "DEC" (likewise)
    int year = 2000;                  // the full year, also for an unknown abbreviation
    QString Label_Jahr;               // the full year as text
    int days = 0;                     // cells 1..days shown; 0: the cells stay as they are
    // The weekday above each column, 1 = Monday .. 7 = Sunday: the first column is the
    // weekday of the month's first day.
    std::array<int, 7> weekdays{};
    int todayCell = 0;  // today's day when today lies in the shown month, else 0
};

// The grid for the month text; previousMonthNumber is the month shown so far ("01" ..
// "12"), which an unrecognised abbreviation keeps.
MonthGrid Setup_Month_Grid(const QString& monthText, const QString& previousMonthNumber, const QDate& today);

// The month before or after (year, month), across year ends.
struct MonthStep {
    int year = 0;
    int month = 0;
};
MonthStep Previous_Month(int year, int month);
MonthStep Next_Month(int year, int month);
// Whether the next month would lie after today's month.
bool Next_Month_Is_Future(int year, int month, const QDate& today);

struct MonthDayCell {
    bool shown = false;  // a trading day of the month with a day before it
    QString close = QStringLiteral("00.00");
    QString change = QStringLiteral("00.00");
    Colour background = RGB(255, 255, 255);
};

struct MonthValues {
    std::array<MonthDayCell, 32> cells{};  // cells[1..31]
    QString Label_month_Chg;
    Colour changeColour = RGB(0, 128, 0);
};

// The cells of the month from the loaded series: every day 1 .. Days_Loaded - 1 whose date
// lies in the month, coloured by its change against the day before; and the change from
// the first to the last shown close.
MonthValues Month_Day_Values(const PriceSeries& prices, int year, int month);
// A month without prices: every cell white and empty, no change.
MonthValues No_Month_Values();

}  // namespace charts
