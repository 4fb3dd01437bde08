#pragma once
// An input of the history page's fuzz target (HistoryPageFuzz.cpp) as the answer it stands
// for, its reading as the stale price update reads an answer (the page's price table,
// marketdata::readHistoryPage, and the days it gives a price file, marketdata::newDayLines),
// and what every reading must hold (brokenProperty). The fuzz target and the test that reads
// its corpus with the program's own build (tests/marketdata/HistoryPageTest.cpp) share them.
//
// An input is an answer: a first line, the answer's Content-Type header, then the page's
// bytes. A first line beginning with "~" (the rest is the header) is an answer that did not
// bring the whole length it promised. An input without a line feed in its first 128 bytes
// is a page alone, of an answer without a Content-Type that came whole.
#include <QByteArray>
#include <QDate>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "marketdata/HistoryPage.h"
#include "marketdata/PriceRowCheck.h"
#include "platform/NumberText.h"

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

// The stale update's reading of an answer: the page's rows or its refusal (nullopt: no
// price table), and when it gives rows, the days a price file gains from them: from the
// day before the page's oldest (all of them written, in the program's form "yyyy/mm/dd"),
// from its oldest (the page holds the newest stored day; in the dashed form of a file
// written so) and from ten days before it (weekdays missing between).
inline constexpr std::size_t kReadings = 3;
struct StaleReading {
    std::optional<marketdata::HistoryPageRows> read;
    QDate from;  // the page's oldest day
    std::array<QByteArray, kReadings> lines;
    std::array<marketdata::PriceRowProblem, kReadings> problems;
};

// The day the readings take as today: every day a page may give lies before it.
inline const QDate kToday(2100, 1, 1);
inline constexpr std::array<int, kReadings> kDaysBeforeOldest = {1, 0, 10};
inline constexpr std::array<char, kReadings> kSeparators = {'/', '-', '/'};

inline StaleReading staleReadingOf(const marketdata::HistoryPageAnswer& answer) {
    StaleReading reading;
    reading.read = marketdata::readHistoryPage(answer);
    if (!reading.read || reading.read->refusal) return reading;
    std::optional<QDate> oldest;
    for (const marketdata::HistoryRow row : reading.read->rows) {
        const QDate day = QDate::fromString(QString::fromUtf8(row.date.data(), static_cast<qsizetype>(row.date.size())),
                                            QStringLiteral("yyyy/MM/dd"));
        if (day.isValid() && (!oldest || day < *oldest)) oldest = day;
    }
    reading.from = oldest.value_or(QDate(2000, 1, 1));
    for (std::size_t k = 0; k < reading.lines.size(); ++k)
        reading.lines[k] = marketdata::newDayLines(reading.read->rows, reading.from.addDays(-kDaysBeforeOldest[k]),
                                                   kToday, &reading.problems[k], kSeparators[k]);
    return reading;
}

// What the page gives: its rows or its refusal (nullopt: no price table).
inline std::optional<marketdata::HistoryPageRows> readAsTheStaleUpdateDoes(
    const marketdata::HistoryPageAnswer& answer) {
    return staleReadingOf(answer).read;
}

namespace detail {

inline bool sameRows(const marketdata::HistoryRows& a, const marketdata::HistoryRows& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const marketdata::HistoryRow x = a[k], y = b[k];
        if (x.date != y.date || x.open != y.open || x.high != y.high || x.low != y.low || x.close != y.close ||
            x.volume != y.volume)
            return false;
    }
    return true;
}

inline bool sameProblem(const marketdata::PriceRowProblem& a, const marketdata::PriceRowProblem& b) {
    return a.fault == b.fault && a.date == b.date && a.value == b.value && a.limit == b.limit;
}

// The rows of each date, so that a line finds its rows at once (a page of many thousand
// rows is checked in time linear in its rows).
using RowsByDate = std::unordered_map<std::string_view, std::vector<std::size_t>>;
inline RowsByDate rowsByDate(const marketdata::HistoryRows& rows) {
    RowsByDate byDate;
    byDate.reserve(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) byDate[rows[k].date].push_back(k);
    return byDate;
}

// The lines a price file gains from the rows, from the day after 'newest': each a day of the
// calendar after it and at most a day after today, later than the line before (no day
// twice), its five values those of a row of its date in the program's own form, each a
// price or volume; "" when they are so, else what is not.
inline std::string brokenLines(const QByteArray& lines, const marketdata::HistoryRows& rows, const RowsByDate& byDate,
                               const QDate& newest, char separator) {
    const QString dateForm = separator == '/' ? QStringLiteral("yyyy/MM/dd") : QStringLiteral("yyyy-MM-dd");
    QDate before = newest;
    for (const QByteArray& line : lines.split('\n')) {
        if (line.isEmpty()) continue;
        if (!line.endsWith('\r')) return "a line without CR LF";
        const QList<QByteArray> fields = line.chopped(1).split(',');
        if (fields.size() != 6) return "a line of " + std::to_string(fields.size()) + " fields";
        const QDate day = QDate::fromString(QString::fromLatin1(fields[0]), dateForm);
        if (!day.isValid()) return "the line's date " + fields[0].toStdString() + " is no day";
        if (day <= before) return fields[0].toStdString() + " does not come after the day before it";
        if (day > kToday.addDays(1)) return fields[0].toStdString() + " lies after tomorrow";
        before = day;
        const std::string rowDate = day.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
        bool found = false;
        // Each line has a day of its own (later than the line before), so each date's rows are
        // looked at for one line only.
        if (const auto sameDay = byDate.find(rowDate); sameDay != byDate.end()) {
            for (std::size_t k = 0; k < sameDay->second.size() && !found; ++k) {
                const marketdata::HistoryRow row = rows[sameDay->second[k]];
                found = true;
                const std::array<std::string_view, 5> values = {row.open, row.high, row.low, row.close, row.volume};
                for (std::size_t v = 0; v < values.size() && found; ++v) {
                    double value = 0.0;
                    found = marketdata::readPriceValue(values[v], &value) == marketdata::PriceValueReading::Number &&
                            fields[static_cast<qsizetype>(v + 1)].toStdString() == platform::numberToText(value);
                }
            }
        }
        if (!found) return "the day " + rowDate + " is no row's day with its values";
    }
    return {};
}

}  // namespace detail

// What a reading of the answer must hold, whatever the bytes: the same bytes read twice give
// the same rows, refusal and days; a refused page gives no row, a refused day no line; the
// lines a page gives are real days after the newest stored one, each once and in date
// order, with the values of their rows, each a price or volume in the program's own form.
// "" when it holds, else which property broke.
inline std::string brokenProperty(const marketdata::HistoryPageAnswer& answer) {
    const StaleReading first = staleReadingOf(answer);
    const StaleReading again = staleReadingOf(answer);
    if (first.read.has_value() != again.read.has_value()) return "a second reading finds the price table otherwise";
    if (!first.read) return {};
    if (!detail::sameProblem(first.read->refusal, again.read->refusal))
        return "a second reading refuses the page otherwise";
    if (!detail::sameRows(first.read->rows, again.read->rows)) return "a second reading gives other rows";
    if (first.read->refusal) return first.read->rows.empty() ? std::string() : "a refused page gives rows";
    const detail::RowsByDate byDate = detail::rowsByDate(first.read->rows);
    for (std::size_t k = 0; k < first.lines.size(); ++k) {
        if (first.lines[k] != again.lines[k] || !detail::sameProblem(first.problems[k], again.problems[k]))
            return "a second reading gives other days";
        if (first.problems[k]) {
            if (!first.lines[k].isEmpty()) return "refused days give lines";
            continue;
        }
        const std::string broken = detail::brokenLines(first.lines[k], first.read->rows, byDate,
                                                       first.from.addDays(-kDaysBeforeOldest[k]), kSeparators[k]);
        if (!broken.empty()) return broken;
    }
    // From the day before the oldest, every day of the page is new: a line for each.
    if (!first.problems[0]) {
        std::vector<std::string_view> dates;
        for (const marketdata::HistoryRow row : first.read->rows) dates.push_back(row.date);
        std::sort(dates.begin(), dates.end());
        const auto days = std::unique(dates.begin(), dates.end()) - dates.begin();
        if (first.lines[0].count('\n') != days) return "the page's days are not all written";
    }
    return {};
}

}  // namespace fuzzinput
