/*
 * Splits a file's text into lines and each line into comma-separated fields. Only lines with
 * exactly the expected field count are kept; the others are listed by number and text. cleanField
 * strips whatever the splitter would treat as structure, so the line recordLine builds splits back
 * into the same fields.
 */
#include "depot/RecordLines.h"

#include "platform/TextCodec.h"

namespace depot {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The fields of one line; false when a quoted field is not closed.
bool splitFields(const QString& line, QStringList& fields) {
    const qsizetype size = line.size();
    qsizetype pos = 0;
    // Trace of ` "a,b" x, c`: the quoted field gives "a,b", the " x" before the comma is dropped,
    // then "c". A line ending in "," such as "a," gives a last empty field, and unquoted fields
    // keep their trailing blanks.
    for (;;) {
        while (pos < size && isBlank(line[pos])) ++pos;
        if (pos < size && line[pos] == u'"') {
            const qsizetype close = line.indexOf(u'"', pos + 1);
            if (close < 0) return false;
            fields.append(line.mid(pos + 1, close - pos - 1));
            // What stands between the closing quote and the separator belongs to no field.
            const qsizetype comma = line.indexOf(u',', close + 1);
            if (comma < 0) return true;
            pos = comma + 1;
            continue;
        }
        const qsizetype comma = line.indexOf(u',', pos);
        if (comma < 0) {
            fields.append(line.mid(pos));
            return true;
        }
        fields.append(line.mid(pos, comma - pos));
        pos = comma + 1;
    }
}

bool isBlankLine(const QString& line) {
    for (QChar c : line)
        if (!isBlank(c)) return false;
    return true;
}

}  // namespace

RecordReading readRecords(const QString& text, int fieldCount) {
    RecordReading reading;
    const QStringList lines = platform::splitLines(text);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (isBlankLine(lines[k])) continue;
        QStringList fields;
        if (splitFields(lines[k], fields) && fields.size() == fieldCount)
            reading.records.push_back(std::move(fields));
        else {
            // Line numbers count blank lines too, so they match the file's lines; blank lines
            // themselves are dropped and not kept among the skipped texts.
            reading.malformedLines.append(static_cast<int>(k) + 1);
            reading.malformedTexts.append(lines[k]);
        }
    }
    return reading;
}

QString cleanField(const QString& text) {
    QString field;
    field.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == u',' || c == u'"') continue;
        // A blank counts as leading as long as nothing has been kept yet, so ", x" becomes "x".
        if (field.isEmpty() && isBlank(c)) continue;
        field.append(c);
    }
    return field;
}

QString recordLine(const QStringList& fields) {
    QString line;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (k > 0) line.append(u',');
        line.append(cleanField(fields[k]));
    }
    line.append(QStringLiteral("\r\n"));
    return line;
}

}  // namespace depot
