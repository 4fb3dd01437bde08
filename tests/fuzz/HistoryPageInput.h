#pragma once
// An input of the history page's fuzz target (HistoryPageFuzz.cpp) as the answer it stands
// for, and its reading as the stale price update reads an answer: the page's price table
// (marketdata::readHistoryPage) and the days it gives a price file (marketdata::newDayLines).
// The fuzz target and the test that reads its corpus with the program's own build
// (tests/marketdata/HistoryPageTest.cpp) share them.
//
// An input is an answer: a first line, the answer's Content-Type header, then the page's
// bytes. A first line beginning with "~" (the rest is the header) is an answer that did not
// bring the whole length it promised. An input without a line feed in its first 128 bytes
// is a page alone, of an answer without a Content-Type that came whole.
#include <QByteArray>
#include <QDate>
#include <algorithm>
#include <cstddef>
#include <optional>

#include "marketdata/HistoryPage.h"

namespace fuzzinput {

inline marketdata::HistoryPageAnswer historyPageAnswerOf(const char* bytes, std::size_t size) {
    constexpr std::size_t kLongestFirstLine = 128;
    marketdata::HistoryPageAnswer answer;
    answer.lengthMet = true;
    const char* end = bytes + std::min(size, kLongestFirstLine);
    const char* lineFeed = std::find(bytes, end, '\n');
    if (lineFeed == end) {
        answer.body = QByteArray(bytes, static_cast<qsizetype>(size));
        return answer;
    }
    const char* type = bytes;
    if (type < lineFeed && *type == '~') {
        answer.lengthMet = false;
        ++type;
    }
    answer.contentType = QByteArray(type, lineFeed - type);
    answer.body = QByteArray(lineFeed + 1, static_cast<qsizetype>(bytes + size - (lineFeed + 1)));
    return answer;
}

// What the page gives: its rows or its refusal (nullopt: no price table), and when it gives
// rows, the days a price file gains from them, once from the day before the page's oldest
// (all of them written) and once from a day that leaves days missing between.
inline std::optional<marketdata::HistoryPageRows> readAsTheStaleUpdateDoes(const marketdata::HistoryPageAnswer& answer) {
    std::optional<marketdata::HistoryPageRows> read = marketdata::readHistoryPage(answer);
    if (!read || read->refusal) return read;
    std::optional<QDate> oldest;
    for (const marketdata::HistoryRow row : read->rows) {
        const QDate day = QDate::fromString(QString::fromUtf8(row.date.data(), static_cast<qsizetype>(row.date.size())),
                                            QStringLiteral("yyyy/MM/dd"));
        if (day.isValid() && (!oldest || day < *oldest)) oldest = day;
    }
    const QDate from = oldest.value_or(QDate(2000, 1, 1));
    const QDate today(2100, 1, 1);
    marketdata::PriceRowProblem problem;
    marketdata::newDayLines(read->rows, from.addDays(-1), today, &problem, '/');
    marketdata::newDayLines(read->rows, from.addDays(-10), today, &problem, '-');
    return read;
}

}  // namespace fuzzinput
