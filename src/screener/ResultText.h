#pragma once
// The result text that every producer hands to the shared result window: lines ended by
// CR LF, fields separated by commas, the first line holding the column names.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct ResultTable {
    QStringList columns;      // the names of the header line, blanks kept
    QList<QStringList> rows;  // each with exactly one field per column
};

// Splits a result text into its columns and rows. The header line is the text before the
// first CR LF (none: one column with an empty name); a header without a comma shows no
// rows. Every line after the header is a row: a short row is padded with empty fields,
// surplus fields stay together, commas included, in the last column. An empty piece
// after the last CR LF is no row.
ResultTable parseResultText(const QString& text);

// How a value of a column sorts: numbers (also with a "%" after them) by value and before
// other texts; other texts as written in the first column and right-aligned in 20
// characters in the others (so equally formatted numbers line up), without regard to case
// first.
struct ResultSortKey {
    std::optional<double> number;
    QString text;
};
ResultSortKey resultSortKey(const QString& value, bool firstColumn);
// Negative, zero or positive like a comparison.
int compareResultSortKeys(const ResultSortKey& a, const ResultSortKey& b);
// The same for two values as they stand.
int compareResultValues(const QString& a, const QString& b, bool firstColumn);
