// The daily values table: its rows by span and loaded days, the texts of a row and the sort
// by a column (the column titles: CompanionWindowsTest and ChartWindowsInProgramTest).
#include <gtest/gtest.h>

#include "ChartDrawingSupport.h"
#include "charts/DailyValuesTable.h"

using namespace charts;
using namespace chartstest;

// Lets gtest print a QString as quoted text in failure messages, because the row comparisons below
// hold QString cells.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Empty, "ALL" and other unknown settings fall back to the 2-year span: 504 rows, menu index 0.
// "5_years" in lower case still picks menu 1. A span keeps its row count only while more days are
// loaded than it asks for. Otherwise it gets three fewer than the loaded days, never below zero:
// 505 days keep 504 rows, while 504 days give 501. MAX_YEARS always takes loaded minus three.
TEST(DailyValuesTable, RowsBySpanAndLoadedDays) {
    const struct {
        const char* setting;
        int daysLoaded;
        int rows;
        int menu;
    } cases[] = {
        {"", 6000, 504, 0},          {"2_YEARS", 6000, 504, 0},    {"5_years", 6000, 1250, 1},
        {"10_YEARS", 6000, 2500, 2}, {"MAX_YEARS", 3000, 2997, 3}, {"ALL", 6000, 504, 0},
        {"5_YEARS", 300, 297, 1},    {"2_YEARS", 504, 501, 0},     {"2_YEARS", 505, 504, 0},
        {"MAX_YEARS", 3, 0, 3},      {"2_YEARS", 2, 0, 0},         {"MAX_YEARS", 0, 0, 3},
    };
    for (const auto& c : cases) {
        const DailyValuesSpan span = Daily_Values_Span(c.setting, c.daysLoaded);
        EXPECT_EQ(span.rows, c.rows) << c.setting << " " << c.daysLoaded;
        EXPECT_EQ(span.menuIndex, c.menu) << c.setting;
    }
}

TEST(DailyValuesTable, ARowOfTexts) {
    const PriceSeries p = seriesOf({{"2024/03/08", 9.8, 10.25, 9.75, 10.0, 1234567},
                                    {"2024/03/07", 9.5, 9.5, 9.5, 9.5, 900},
                                    {"2024/03/06", 10, 10, 10, 10, 0},
                                    {"2024/03/05", 10, 10, 10, 10, 0}});
    // Four days are given for three rows, so each row's change is taken against the next older
    // day.
    const std::vector<DailyValuesRow> rows = Daily_Values_Rows(p, 3);
    ASSERT_EQ(rows.size(), 3u);
    // The cells are date, close, change, percent, volume, open, low and high. The change is 10.00
    // - 9.50 = +0.50, and the percent is 0.50 / 9.50 = +5.26.
    EXPECT_EQ(rows[0], (DailyValuesRow{"2024/03/08", "10.00", "+0.50", "+5.26", "1234567", "9.80", "9.75", "10.25"}));
    EXPECT_EQ(rows[1][2], "-0.50");
    EXPECT_EQ(rows[1][3], "-5.00");
    // An unchanged close shows as "0.00" with no plus sign.
    EXPECT_EQ(rows[2][2], "0.00");
    EXPECT_EQ(rows[2][3], "0.00");
}

// Each sort runs on the order left by the one before it.
TEST(DailyValuesTable, SortsByNumbersAndKeepsEqualRowsInOrder) {
    std::vector<DailyValuesRow> rows = {
        {"2024/03/08", "10.00", "+0.50", "+5.26", "900"},
        {"2024/03/07", "9.50", "-1.00", "-9.52", "10000"},
        {"2024/03/06", "10.50", "+0.50", "+5.00", "10000"},
        {"2024/03/05", "10.00", "10.00", "1000.00", "5"},
    };
    const auto dates = [&rows] {
        QStringList d;
        for (const DailyValuesRow& r : rows) d << r[0].right(2);
        return d;
    };
    // The change column compares numbers. The two +0.50 rows (08 then 06) stay in their earlier
    // order.
    Sort_Daily_Values(rows, 2, true);  // change: the minus sign counts
    EXPECT_EQ(dates(), (QStringList{"07", "08", "06", "05"}));
    // Descending does not reverse ties: 08 still comes before 06.
    Sort_Daily_Values(rows, 2, false);
    EXPECT_EQ(dates(), (QStringList{"05", "08", "06", "07"}));
    // Compared as text, "10000" would come before "900".
    Sort_Daily_Values(rows, 4, true);  // volumes 900 before 10000
    EXPECT_EQ(dates(), (QStringList{"05", "08", "06", "07"}));
    Sort_Daily_Values(rows, 0, true);
    EXPECT_EQ(dates(), (QStringList{"05", "06", "07", "08"}));
    Sort_Daily_Values(rows, 0, false);
    EXPECT_EQ(dates(), (QStringList{"08", "07", "06", "05"}));
}
