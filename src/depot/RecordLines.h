#pragma once
// The line layout shared by the depot and the watchlist files: one record per line, a
// fixed number of fields separated by ",", CR LF after every line. A reader takes a line
// apart field by field (leading blanks of a field skipped, a field that starts with a
// double quote running to the closing quote); a line with another number of fields is
// skipped on its own, so it never moves the fields of the lines after it.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace depot {

struct RecordReading {
    std::vector<QStringList> records;  // each with exactly the asked number of fields
    QList<int> malformedLines;         // 1-based numbers of the lines skipped
    QStringList malformedTexts;        // and those lines as they stand
};

// Reads every line of the text; blank lines are no record and no fault.
RecordReading readRecords(const QString& text, int fieldCount);

// The fields joined by "," and ended by CR LF. Each field goes through cleanField first,
// so what is written reads back field for field.
QString recordLine(const QStringList& fields);

// A field as the writers put it into a line: without CR, LF, "," and double quotes (they
// would split or shift the line) and without leading blanks or tabs (the reader skips them).
QString cleanField(const QString& text);

}  // namespace depot
