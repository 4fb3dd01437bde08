// The month view's calendar: the grid of a month text, the steps between months by their
// numbers, and the day cells filled from the price series.
#include <gtest/gtest.h>

#include "ChartDrawingSupport.h"
#include "charts/MonthGrid.h"

using namespace charts;
using namespace chartstest;

// Lets gtest print a QString in failure messages as quoted text, through its UTF-8 conversion with
// toStdString, instead of raw bytes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {
// A fixed today keeps the results off the clock: May 2024 marks day 17 as today, and other months
// mark no day.
const QDate kToday(2024, 5, 17);
}

// The cases show how a two-digit year is read: 00 to 29 fall in the 2000s, while 30 and 99 fall in
// the 1900s. 2000 is a leap year because it divides by 400, while 2001 and 2023 are not.
TEST(MonthGrid, DaysOfTheMonthWithGregorianLeapYears) {
    const struct {
        const char* text;
        int year;
        int days;
    } cases[] = {{"FEB00", 2000, 29}, {"FEB24", 2024, 29}, {"FEB23", 2023, 28},
                 {"FEB01", 2001, 28}, {"APR24", 2024, 30}, {"JAN24", 2024, 31},
                 {"DEC99", 1999, 31}, {"JAN30", 1930, 31}, {"JAN29", 2029, 31}};
    for (const auto& c : cases) {
        const MonthGrid g = Setup_Month_Grid(c.text, "01", kToday);
        EXPECT_TRUE(g.known) << c.text;
        EXPECT_EQ(g.year, c.year) << c.text;
        EXPECT_EQ(g.Label_Jahr, QString::number(c.year)) << c.text;
        EXPECT_EQ(g.days, c.days) << c.text;
    }
}

TEST(MonthGrid, EnglishAndGermanAbbreviationsInAnyCase) {
    // The umlaut needs fromUtf8. The German MÄR and MRZ and any mix of upper and lower case all
    // give the English label and the number 03.
    for (const char* text : {"MÄR24", "MRZ24", "mar24", "Mar24", "mär24"}) {
        const MonthGrid g = Setup_Month_Grid(QString::fromUtf8(text), "01", kToday);
        EXPECT_EQ(g.Label_Monat, "MAR") << text;
        EXPECT_EQ(g.Month_View_Month_Number, "03") << text;
        EXPECT_EQ(g.year, 2024) << text;
    }
    EXPECT_EQ(Setup_Month_Grid("OKT24", "01", kToday).Label_Monat, "OCT");
    EXPECT_EQ(Setup_Month_Grid("MAI24", "01", kToday).Label_Monat, "MAY");
    EXPECT_EQ(Setup_Month_Grid("DEZ24", "01", kToday).Month_View_Month_Number, "12");
}

TEST(MonthGrid, TheHeaderTurnsToTheWeekdayOfTheFirst) {
    // 1 May 2024 is a Wednesday.
    const MonthGrid g = Setup_Month_Grid("MAY24", "01", kToday);
    // Weekdays run from 1 for Monday to 7 for Sunday, and the header starts at the weekday of the
    // first: Wednesday is 3, so the header wraps from 7 to 1 and 2.
    EXPECT_EQ(g.weekdays, (std::array<int, 7>{3, 4, 5, 6, 7, 1, 2}));
    EXPECT_EQ(g.todayCell, 17);
    EXPECT_EQ(Setup_Month_Grid("APR24", "01", kToday).todayCell, 0);
    EXPECT_EQ(Setup_Month_Grid("MAY23", "01", kToday).todayCell, 0);
}

TEST(MonthGrid, AnUnknownMonthKeepsTheMonthButTakesTheYear) {
    // The month number "05" comes from the second argument. The label and the weekday of the first
    // follow from it, while the year still comes from the text.
    const MonthGrid g = Setup_Month_Grid("XYZ23", "05", kToday);
    EXPECT_FALSE(g.known);
    EXPECT_EQ(g.days, 0);
    EXPECT_EQ(g.Month_View_Month_Number, "05");
    EXPECT_EQ(g.Label_Monat, "MAY");
    EXPECT_EQ(g.Label_Jahr, "2023");
    // 1 May 2023 is a Monday.
    EXPECT_EQ(g.weekdays[0], 1);
}

TEST(MonthGrid, StepsByMonthNumbersAcrossYearEnds) {
    // Stepping back from January wraps to December of the year before, and stepping on from
    // December wraps to January of the next year.
    const MonthStep back = Previous_Month(2024, 1);
    EXPECT_EQ(back.year, 2023);
    EXPECT_EQ(back.month, 12);
    EXPECT_EQ(Month_Grid_Text(back.year, back.month), "DEC23");
    const MonthStep on = Next_Month(2023, 12);
    EXPECT_EQ(Month_Grid_Text(on.year, on.month), "JAN24");
    EXPECT_EQ(Month_Grid_Text(2024, Next_Month(2024, 9).month), "OCT24");
    // Back before 2000 and the grid reads the year as 1999.
    const MonthStep before = Previous_Month(2000, 1);
    // January 2000 steps back to December 1999, which gives "DEC99", and the two-digit rule reads
    // that back as 1999.
    EXPECT_EQ(Setup_Month_Grid(Month_Grid_Text(before.year, before.month), "01", kToday).year, 1999);

    // The check is true when the month after the given one lies beyond today's month. After May
    // 2024 comes June, which is future, while after April comes May, which is not.
    EXPECT_TRUE(Next_Month_Is_Future(2024, 5, kToday));
    EXPECT_TRUE(Next_Month_Is_Future(2025, 1, kToday));
    EXPECT_FALSE(Next_Month_Is_Future(2024, 4, kToday));
    EXPECT_FALSE(Next_Month_Is_Future(2023, 12, kToday));
}

TEST(MonthDayValues, CellsOfTheTradingDaysOfTheMonth) {
    // Day 1 first: 2024/03/05 .. 2024/02/29 (the oldest, without a day before it, not shown).
    const PriceSeries p = seriesOf({{"2024/03/05", 0, 0, 0, 123.45, 0},
                                    {"2024/03/04", 0, 0, 0, 12.34, 0},
                                    {"2024/03/01", 0, 0, 0, 12.34, 0},
                                    {"2024/02/29", 0, 0, 0, 12.345, 0},
                                    {"2024/02/28", 0, 0, 0, 5.5, 0},
                                    {"2024/02/27", 0, 0, 0, 5, 0}});
    // March 5 rose from 12.34 by 111.11, which is 900.41 %. The monthly change starts from the
    // displayed "123": 123 minus 12.34 is 110.66, and 110.66 / 12.34 gives 896.76 %.
    const MonthValues march = Month_Day_Values(p, 2024, 3);
    EXPECT_EQ(march.cells[5].close, "123");
    EXPECT_EQ(march.cells[5].background, RGB(0, 192, 0));
    EXPECT_EQ(march.cells[5].change, "900.41%");
    EXPECT_EQ(march.cells[4].close, "12.34");
    EXPECT_EQ(march.cells[4].background, RGB(255, 255, 128));
    EXPECT_EQ(march.cells[4].change, "0.00%");
    // March 1 at 12.34 against 12.345 is a fall of 0.04 %, so the cell is red. An unchanged day is
    // yellow.
    EXPECT_EQ(march.cells[1].background, RGB(255, 0, 0));
    EXPECT_EQ(march.cells[1].change, "-0.04%");
    EXPECT_FALSE(march.cells[2].shown);  // a weekend
    EXPECT_EQ(march.cells[2].background, RGB(255, 255, 255));
    EXPECT_EQ(march.cells[2].close, "00.00");
    // From the first shown close to the last, as the cells show them.
    EXPECT_EQ(march.Label_month_Chg, "110.66 (896.76 %)");
    EXPECT_EQ(march.changeColour, RGB(0, 128, 0));

    const MonthValues february = Month_Day_Values(p, 2024, 2);
    EXPECT_EQ(february.cells[29].close, "12");
    EXPECT_EQ(february.cells[28].close, "05.50");
    EXPECT_FALSE(february.cells[27].shown);  // the oldest loaded day
    // The shown days are 28 with 5.5 and 29 displayed as "12": 12 minus 5.5 is 6.50, and 6.5 / 5.5
    // gives 118.18 %.
    EXPECT_EQ(february.Label_month_Chg, "6.50 (118.18 %)");
}

TEST(MonthDayValues, OneDayAnEmptyMonthAndAZeroClose) {
    const PriceSeries p =
        seriesOf({{"2024/04/02", 0, 0, 0, 8, 0}, {"2024/03/28", 0, 0, 0, 0, 0}, {"2024/03/27", 0, 0, 0, 4, 0}});
    const MonthValues april = Month_Day_Values(p, 2024, 4);
    // The day before April 2 closed at 0, so no percentage is taken.
    EXPECT_EQ(april.cells[2].change, "0.00%");  // no percentage of a close of 0
    EXPECT_EQ(april.Label_month_Chg, "0.00 (0.00 %)");
    // A change of zero still takes the rising green.
    EXPECT_EQ(april.changeColour, RGB(0, 128, 0));
    const MonthValues march = Month_Day_Values(p, 2024, 3);
    // March 28 at 0 against 4 is a fall, so the cell is red.
    EXPECT_EQ(march.cells[28].background, RGB(255, 0, 0));
    EXPECT_EQ(march.Label_month_Chg, "0.00 (0.00 %)");  // the only close reads 0
    // A month without loaded days shows no cell and has a zero change.
    const MonthValues june = Month_Day_Values(p, 2024, 6);
    for (int n = 1; n <= 31; ++n) EXPECT_FALSE(june.cells[n].shown);
    EXPECT_EQ(june.Label_month_Chg, "0.00 (0.00 %)");
}
