#include "marketdata/download/HistoryCsv.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "indicators/PriceSeries.h"
#include "platform/NumberText.h"

namespace marketdata {

namespace {

struct Day {
    std::array<char, 10> date;   // "yyyy/mm/dd"
    std::string_view values[5];  // open, high, low, close, volume (trimmed)
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// "yyyy-mm-dd" or "yyyy/mm/dd" with a month 01..12 and a day 01..31.
bool readDate(std::string_view text, std::array<char, 10>& date) {
    text = trimmed(text);
    if (text.size() != 10 || (text[4] != '-' && text[4] != '/') || text[7] != text[4]) return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!isDigit(text[i])) return false;
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    const int day = (text[8] - '0') * 10 + (text[9] - '0');
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    std::copy(text.begin(), text.end(), date.begin());
    date[4] = date[7] = '/';
    return true;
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

enum class RowKind { Day, NoPrices, NoRow };

// A row of the history under a header of 'columns' columns.
RowKind readRow(std::string_view line, int columns, Day& day) {
    std::string_view fields[kMaxColumns];
    if (splitFields(line, fields, columns) != columns || !readDate(fields[0], day.date)) return RowKind::NoRow;
    bool withoutPrices = false;
    for (int k = 1; k < columns; ++k) {
        const std::string_view value = trimmed(fields[k]);
        if (value == "null")
            withoutPrices = true;
        else if (!platform::strictNumber(value))
            return RowKind::NoRow;
        if (k <= 5) day.values[k - 1] = value;
    }
    return withoutPrices ? RowKind::NoPrices : RowKind::Day;
}

std::nullopt_t failed(std::string* problem, std::string text) {
    if (problem) *problem = std::move(text);
    return std::nullopt;
}

bool earlier(const Day& a, const Day& b) { return a.date < b.date; }

}  // namespace

std::optional<HistoryConversion> convertHistoryCsv(std::string_view csv, std::string* problem) {
    HistoryConversion result;
    std::vector<Day> days;
    days.reserve(csv.size() / 48 + 1);
    if (csv.substr(0, 3) == "\xEF\xBB\xBF") csv.remove_prefix(3);
    int columns = 0;  // none until the header came
    int lineNumber = 0;
    while (!csv.empty()) {
        // Lines end with LF, CR LF or a lone CR.
        const std::size_t end = std::min(csv.find_first_of("\r\n"), csv.size());
        const std::string_view line = csv.substr(0, end);
        const bool crLf = end + 1 < csv.size() && csv[end] == '\r' && csv[end + 1] == '\n';
        csv.remove_prefix(std::min(csv.size(), end + (crLf ? 2 : 1)));
        ++lineNumber;
        if (trimmed(line).empty()) continue;
        if (columns == 0) {
            columns = headerColumns(line);
            if (columns == 0)
                return failed(problem, "the answer is no price history (it does not begin with the line "
                                       "Date,Open,High,Low,Close,Volume)");
            continue;
        }
        Day day;
        switch (readRow(line, columns, day)) {
            case RowKind::Day:
                days.push_back(day);
                break;
            case RowKind::NoPrices:
                ++result.skipped;
                break;
            case RowKind::NoRow:
                return failed(problem,
                              "the answer is no price history (line " + std::to_string(lineNumber) + " is no day)");
        }
    }
    if (days.empty()) return failed(problem, "the answer holds no daily prices");

    // The service lists the newest day first; other orders are sorted, and a date given
    // twice is written once.
    if (std::is_sorted(days.begin(), days.end(), [](const Day& a, const Day& b) { return earlier(b, a); }))
        std::reverse(days.begin(), days.end());
    else if (!std::is_sorted(days.begin(), days.end(), earlier))
        std::stable_sort(days.begin(), days.end(), earlier);
    const auto unique =
        std::unique(days.begin(), days.end(), [](const Day& a, const Day& b) { return a.date == b.date; });
    result.skipped += static_cast<int>(days.end() - unique);
    days.erase(unique, days.end());
    if (days.size() > static_cast<std::size_t>(kMaxDays)) days.erase(days.begin(), days.end() - kMaxDays);

    std::string& out = result.priceFile;
    out.reserve(days.size() * 56);
    for (const Day& day : days) {
        out.append(day.date.data(), day.date.size());
        for (const std::string_view value : day.values) {
            out.push_back(',');
            out.append(value);
        }
        out.append("\r\n");
    }
    result.days = static_cast<int>(days.size());
    return result;
}

}  // namespace marketdata
