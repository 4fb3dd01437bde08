#include "marketdata/download/HistoryCsv.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "indicators/PriceSeries.h"
#include "marketdata/PriceFileLines.h"
#include "marketdata/PriceRowCheck.h"
#include "platform/NumberText.h"

namespace marketdata {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The fields of a line split at its commas into 'fields' (at most 'room'); the count of
// fields the line has, or room + 1 when it has more.
int splitFields(std::string_view line, std::string_view* fields, int room) {
    for (int k = 0;; ++k) {
        const std::size_t comma = line.find(',');
        if (k == room) return room + 1;
        fields[k] = line.substr(0, comma);
        if (comma == std::string_view::npos) return k + 1;
        line.remove_prefix(comma + 1);
    }
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[k]) != lower(b[k])) return false;
    }
    return true;
}

constexpr int kMaxColumns = 7;
constexpr std::string_view kColumnNames[kMaxColumns] = {"Date", "Open", "High", "Low", "Close", "Volume", "Adj Close"};

// The number of columns of the service's header line (6, or 7 with "Adj Close"); 0 for any
// other line.
int headerColumns(std::string_view line) {
    std::string_view fields[kMaxColumns];
    const int count = splitFields(line, fields, kMaxColumns);
    if (count < kMaxColumns - 1 || count > kMaxColumns) return 0;
    for (int k = 0; k < count; ++k)
        if (!sameName(trimmed(fields[k]), kColumnNames[k])) return 0;
    return count;
}

enum class RowKind { Day, NoPrices, NoRow, Refused };

// A dated row with a value that is no number: the day and the value named, as the share
// click names them.
RowKind noNumber(std::string_view date, std::string_view value, PriceRowProblem& problem) {
    problem = {PriceRowFault::NoNumber, quotedPart(date), quotedPart(value), {}};
    return RowKind::Refused;
}

// A row of the history under a header of 'columns' columns: its values (trimmed) into
// 'values', and the day into the check; for a refused row, 'problem' says why.
RowKind readRow(std::string_view line, int columns, std::array<std::string_view, 5>& values, PriceRowCheck& check,
                std::size_t source, PriceRowProblem& problem) {
    std::string_view fields[kMaxColumns];
    if (splitFields(line, fields, columns) != columns) return RowKind::NoRow;
    const std::string_view date = trimmed(fields[0]);
    bool withoutPrices = false;
    for (int k = 1; k < columns; ++k) {
        const std::string_view value = trimmed(fields[k]);
        if (value == "null") withoutPrices = true;
        if (k <= 5) values[static_cast<std::size_t>(k - 1)] = value;
    }
    if (withoutPrices) {
        // A day without prices is passed over; a row that is no day is none the less.
        if (readPriceDate(date) == PriceDateReading::NoDate) return RowKind::NoRow;
        for (int k = 1; k < columns; ++k) {
            const std::string_view value = trimmed(fields[k]);
            if (value != "null" && readPriceValue(value) == PriceValueReading::NoNumber)
                return noNumber(date, value, problem);
        }
        return RowKind::NoPrices;
    }
    switch (check.add(date, values, source)) {
        case PriceRowCheck::Row::Taken:
            break;
        case PriceRowCheck::Row::NoRow:
            return RowKind::NoRow;
        case PriceRowCheck::Row::NoNumber:
        case PriceRowCheck::Row::Refused:
            problem = check.problem();
            return RowKind::Refused;
    }
    // The adjusted close is no value of the price file, but it must be a number, too.
    if (columns == kMaxColumns) {
        const std::string_view adjusted = trimmed(fields[kMaxColumns - 1]);
        if (!readPlainDecimal(adjusted) && !platform::strictNumber(adjusted)) return noNumber(date, adjusted, problem);
    }
    return RowKind::Day;
}

std::nullopt_t failed(HistoryProblem* problem, HistoryProblem::Kind kind, int line = 0, PriceRowProblem row = {}) {
    if (problem) *problem = {kind, line, std::move(row)};
    return std::nullopt;
}

}  // namespace

std::string HistoryProblem::text() const {
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::NoHeader:
            return "the answer is no price history (it does not begin with the line Date,Open,High,Low,Close,Volume)";
        case Kind::NoDay:
            return "the answer is no price history (line " + std::to_string(line) + " is no day: " + row.value + ")";
        case Kind::NoDays:
            return "the answer holds no daily prices";
        case Kind::Refused:
            return "the answer is refused (" + (line > 0 ? "line " + std::to_string(line) + ": " : std::string()) +
                   row.reason() + ")";
    }
    return {};
}

std::optional<HistoryConversion> convertHistoryCsv(std::string_view csv, HistoryProblem* problem, long long latestDay,
                                                   long long earliestDay) {
    HistoryConversion result;
    PriceRowCheck check(latestDay, earliestDay);
    std::size_t rows = 0;
    if (csv.substr(0, 3) == "\xEF\xBB\xBF") csv.remove_prefix(3);
    int columns = 0;  // none until the header came
    int lineNumber = 0;
    // About 40 bytes a day.
    check.reserve(csv.size() / 40 + 1);
    while (!csv.empty()) {
        // Lines end with LF, CR LF or a lone CR.
        const std::string_view line = nextPriceFileLine(csv).text;
        ++lineNumber;
        if (trimmed(line).empty()) continue;
        if (columns == 0) {
            columns = headerColumns(line);
            if (columns == 0) return failed(problem, HistoryProblem::Kind::NoHeader);
            continue;
        }
        std::array<std::string_view, 5> values;
        PriceRowProblem refused;
        switch (readRow(line, columns, values, check, rows, refused)) {
            case RowKind::Day:
                ++rows;
                break;
            case RowKind::NoPrices:
                ++result.skipped;
                break;
            case RowKind::NoRow:
                // The line quoted, for the messages to show what could not be read.
                return failed(problem, HistoryProblem::Kind::NoDay, lineNumber,
                              {PriceRowFault::None, {}, quotedPart(trimmed(line)), {}});
            case RowKind::Refused:
                return failed(problem, HistoryProblem::Kind::Refused, lineNumber, refused);
        }
    }
    if (rows == 0) return failed(problem, HistoryProblem::Kind::NoDays);
    if (!check.finish()) return failed(problem, HistoryProblem::Kind::Refused, 0, check.problem());
    result.skipped += check.repeated();

    std::vector<PriceRowCheck::Day> days = check.days();
    if (days.size() > static_cast<std::size_t>(kMaxDays)) days.erase(days.begin(), days.end() - kMaxDays);
    std::string& out = result.priceFile;
    out.reserve(days.size() * 56);
    for (const PriceRowCheck::Day& day : days) appendPriceFileRecord(out, day);
    result.days = static_cast<int>(days.size());
    return result;
}

}  // namespace marketdata
