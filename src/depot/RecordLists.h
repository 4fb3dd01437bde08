#pragma once
// Records kept as parallel text lists, one list per field (the depot's nine, the
// watchlist's five): the shared handling of such lists, their reading from a file's text
// and the text they are written as. A record type derives from RecordLists and names its
// lists in file order in a static fieldLists().
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

#include "depot/RecordLines.h"

namespace depot {

template <class Derived, std::size_t N>
struct RecordLists {
    static constexpr int kFieldCount = static_cast<int>(N);
    using FieldLists = std::array<QStringList Derived::*, N>;

    int count() const { return static_cast<int>((self().*Derived::fieldLists()[0]).size()); }
    // The fields of record k, in file order.
    QStringList fields(int k) const {
        QStringList all;
        for (QStringList Derived::*list : Derived::fieldLists()) all.append((self().*list)[k]);
        return all;
    }
    void append(const QStringList& fields) {
        for (std::size_t f = 0; f < N; ++f)
            (self().*Derived::fieldLists()[f]).append(fields.value(static_cast<qsizetype>(f)));
    }
    void clear() {
        for (QStringList Derived::*list : Derived::fieldLists()) (self().*list).clear();
        Skipped_Lines.clear();
    }
    // One line per record (each field after the first preceded by ","; CR LF), leaving
    // out record 'leaveOut' (-1: none), then the skipped lines as they were read. No
    // records and no skipped lines give the empty text.
    QString text(int leaveOut = -1) const {
        QString all;
        for (int k = 0; k < count(); ++k)
            if (k != leaveOut) all += recordLine(fields(k));
        for (const QString& line : Skipped_Lines) all += line + QStringLiteral("\r\n");
        return all;
    }

    // The lines of the file read that hold no whole record (a hand-edited line with a
    // field too many or too few). They are no record, but a rewrite keeps them, after the
    // records, so the user can still mend them: a sale or a removal never loses them.
    QStringList Skipped_Lines;

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
    Derived& self() { return static_cast<Derived&>(*this); }
};

// The records of a file's text. A line without exactly the record's number of fields is
// skipped and its number listed; it never shifts the records after it.
template <class Records>
struct RecordListReading {
    Records records;
    QList<int> malformedLines;
};

template <class Records>
RecordListReading<Records> readRecordLists(const QString& text) {
    RecordReading lines = readRecords(text, Records::kFieldCount);
    RecordListReading<Records> reading;
    for (const QStringList& record : lines.records) reading.records.append(record);
    reading.records.Skipped_Lines = std::move(lines.malformedTexts);
    reading.malformedLines = std::move(lines.malformedLines);
    return reading;
}

}  // namespace depot
