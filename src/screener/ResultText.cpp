/*
 * Turns the CR LF and comma result text into a table and orders cell values for sorting.
 * parseResultText cuts the header off at the first CR LF and fits every later line to the header's
 * column count. resultSortKey builds one key per value, compareResultSortKeys orders two keys, and
 * compareResultValues does both for a single comparison.
 */
#include "screener/ResultText.h"

#include "platform/QtNumberText.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

int sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

ResultTable parseResultText(const QString& text) {
    ResultTable table;
    const qsizetype headerEnd = text.indexOf(kLineEnd);
    table.columns = (headerEnd < 0 ? QString() : text.left(headerEnd)).split(u',');
    const qsizetype columnCount = table.columns.size();
    // With no CR LF, splitting the empty string gives one empty name, so no rows are read; a
    // header such as "Symbol" with no comma also stops here.
    if (headerEnd < 0 || columnCount < 2) return table;

    QStringList lines = text.mid(headerEnd + kLineEnd.size()).split(kLineEnd);
    // Split returns at least one piece, so lines is never empty here; a text ending in CR LF would
    // otherwise add one empty row.
    if (lines.last().isEmpty()) lines.removeLast();
    table.rows.reserve(lines.size());
    for (const QString& line : lines) {
        QStringList fields = line.split(u',');
        if (fields.size() > columnCount) {
            // Surplus fields join back into the last column: with 3 columns, "A,B,C,D" gives "A",
            // "B", "C,D".
            fields[columnCount - 1] = fields.mid(columnCount - 1).join(u',');
            fields.resize(columnCount);
        }
        while (fields.size() < columnCount) fields.append(QString());
        table.rows.append(fields);
    }
    return table;
}

ResultSortKey resultSortKey(const QString& value, bool firstColumn) {
    ResultSortKey key;
    key.number = platform::strictNumberOf(value);
    // A percentage ("12.50 %") sorts by its number.
    if (!key.number && value.endsWith(u'%')) key.number = platform::strictNumberOf(value.chopped(1));
    // Padding on the left and keeping the right 20 characters right-aligns short values, so "9"
    // sorts before "10" as text too; a longer value keeps only its last 20 characters.
    key.text = firstColumn ? value : (QString(20, u' ') + value).right(20);
    return key;
}

int compareResultValues(const QString& a, const QString& b, bool firstColumn) {
    return compareResultSortKeys(resultSortKey(a, firstColumn), resultSortKey(b, firstColumn));
}

int compareResultSortKeys(const ResultSortKey& left, const ResultSortKey& right) {
    // A value with a number sorts before one without.
    if (left.number.has_value() != right.number.has_value()) return left.number ? -1 : 1;
    if (left.number && *left.number != *right.number) return *left.number < *right.number ? -1 : 1;
    const int ignoringCase = QString::compare(left.text, right.text, Qt::CaseInsensitive);
    // Case only breaks ties: "abc" and "ABC" are equal here and are then ordered case-sensitively.
    if (ignoringCase != 0) return sign(ignoringCase);
    return sign(QString::compare(left.text, right.text, Qt::CaseSensitive));
}
