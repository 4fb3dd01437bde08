/*
 * Checks how parseResultText splits a comma-separated result text into a list of column names and
 * a list of rows, and how compareResultValues orders cell values. The parser cases cover the
 * header line, missing line ends, and rows with too few or too many fields. The sorting case
 * passes the comparator to std::stable_sort as a less-than, so values that compare as equal keep
 * their input order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "screener/ResultText.h"

TEST(ResultText, TheHeaderLineNamesTheColumnsBlanksKept) {
    // Header fields keep their trailing blanks as part of the column names, and a text that holds
    // only the header line yields no rows.
    const ResultTable table = parseResultText("TYP                   ,DATUM     \r\n");
    EXPECT_EQ(table.columns, QStringList({"TYP                   ", "DATUM     "}));
    EXPECT_TRUE(table.rows.isEmpty());
}

TEST(ResultText, AHeaderWithoutACommaShowsNoRows) {
    // With a single header field, the data lines that follow are expected not to become rows at
    // all.
    const ResultTable table = parseResultText("SYMBOL\r\nAAPL\r\nXOM\r\n");
    EXPECT_EQ(table.columns, QStringList({"SYMBOL"}));
    EXPECT_TRUE(table.rows.isEmpty());
}

TEST(ResultText, ATextWithoutLineEndHasOneUnnamedColumn) {
    // With no "\r\n" anywhere, the expected result is one column with an empty name and no rows,
    // not the two names in the text.
    const ResultTable table = parseResultText("SYMBOL,Wert");
    EXPECT_EQ(table.columns, QStringList({""}));
    EXPECT_TRUE(table.rows.isEmpty());
}

TEST(ResultText, RowsFollowInTheOrderOfTheText) {
    const ResultTable table = parseResultText("SYMBOL,Volatilität\r\nAAPL,5.00\r\nXOM,12.00\r\n");
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_EQ(table.rows[0], QStringList({"AAPL", "5.00"}));
    EXPECT_EQ(table.rows[1], QStringList({"XOM", "12.00"}));
}

TEST(ResultText, AMalformedRowHidesNoRowAfterIt) {
    // Counting commas would show only the first row here.
    const ResultTable table = parseResultText("A,B,C\r\n1,2,3\r\n4,5\r\n6,7,8\r\n9,10,11,12\r\n");
    ASSERT_EQ(table.rows.size(), 4);
    EXPECT_EQ(table.rows[0], QStringList({"1", "2", "3"}));
    // A short row is padded with empty fields up to the header's three columns.
    EXPECT_EQ(table.rows[1], QStringList({"4", "5", ""}));
    EXPECT_EQ(table.rows[2], QStringList({"6", "7", "8"}));
    // Surplus fields stay together in the last column.
    EXPECT_EQ(table.rows[3], QStringList({"9", "10", "11,12"}));
}

TEST(ResultText, ALastLineWithoutLineEndIsARow) {
    // A last line without "\r\n" is still read as a row.
    const ResultTable table = parseResultText("A,B\r\n1,2\r\n3,4");
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_EQ(table.rows[1], QStringList({"3", "4"}));
}

TEST(ResultText, HasNoRowLimit) {
    QString text = "NR,WERT\r\n";
    // Builds 6000 data rows to show that every row comes back.
    for (int i = 0; i < 6000; ++i) text += QString::number(i) + ",x\r\n";
    EXPECT_EQ(parseResultText(text).rows.size(), 6000);
}

TEST(ResultSorting, OrdersNumbersByValueAndTextsAsWritten) {
    // Sorts a copy of the values, taking a negative compareResultValues result as "a before b";
    // firstColumn switches to the first-column rule.
    auto sorted = [](QStringList values, bool firstColumn) {
        std::stable_sort(values.begin(), values.end(), [&](const QString& a, const QString& b) {
            return compareResultValues(a, b, firstColumn) < 0;
        });
        return values;
    };
    // Negative numbers and numbers of different widths, in every column.
    EXPECT_EQ(sorted({"12.00", "-3.50", "5.00", "-12.00", "0"}, false),
              QStringList({"-12.00", "-3.50", "0", "5.00", "12.00"}));
    // In the first column, too, numbers sort by value: "10" comes after "2", not before it as
    // text.
    EXPECT_EQ(sorted({"10", "2", "11", "1"}, true), QStringList({"1", "2", "10", "11"}));
    // Values ending in " %" still sort as numbers, and the text "no" goes after all of them.
    EXPECT_EQ(sorted({"12.50 %", "-3.00 %", "no", "0.00 %"}, false),
              QStringList({"-3.00 %", "0.00 %", "12.50 %", "no"}));
    // Numbers before texts; texts right-aligned in the later columns, as written in the first.
    EXPECT_EQ(sorted({"BULL KICKING", "7", "BEAR HARAMI CROSS", ""}, false),
              QStringList({"7", "", "BULL KICKING", "BEAR HARAMI CROSS"}));
    // In the first column, "bear engulfing" is expected before "BEAR HARAMI CROSS", which is the
    // order of a comparison that ignores case.
    EXPECT_EQ(sorted({"BULL KICKING", "BEAR HARAMI CROSS", "bear engulfing"}, true),
              QStringList({"bear engulfing", "BEAR HARAMI CROSS", "BULL KICKING"}));
    // Dates written with slashes and fixed-width fields come out in calendar order.
    EXPECT_EQ(sorted({"2009/03/10", "2008/12/01", "2009/01/05"}, false),
              QStringList({"2008/12/01", "2009/01/05", "2009/03/10"}));
    // Equal values must compare as 0, so stable_sort leaves them in their input order.
    EXPECT_EQ(compareResultValues("5.00", "5.00", false), 0);
}
