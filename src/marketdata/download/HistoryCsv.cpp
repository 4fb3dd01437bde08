#include "marketdata/download/HistoryCsv.h"

#include <algorithm>
#include <array>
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

bool readDay(std::string_view line, Day& day) {
    std::string_view fields[6];
    for (int k = 0; k < 6; ++k) {
        const std::size_t comma = line.find(',');
        if (k < 5 && comma == std::string_view::npos) return false;
        fields[k] = comma == std::string_view::npos ? line : line.substr(0, comma);
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    }
    if (!readDate(fields[0], day.date)) return false;
    for (int k = 0; k < 5; ++k) {
        day.values[k] = trimmed(fields[k + 1]);
        if (!platform::strictNumber(day.values[k])) return false;
    }
    return true;
}

bool earlier(const Day& a, const Day& b) { return a.date < b.date; }

}  // namespace

std::optional<HistoryConversion> convertHistoryCsv(std::string_view csv) {
    HistoryConversion result;
    std::vector<Day> days;
    days.reserve(csv.size() / 48 + 1);
    while (!csv.empty()) {
        const std::size_t end = csv.find_first_of("\r\n");
        const std::string_view line = csv.substr(0, end);
        csv = end == std::string_view::npos ? std::string_view() : csv.substr(end + 1);
        if (trimmed(line).empty()) continue;
        Day day;
        if (readDay(line, day))
            days.push_back(day);
        else
            ++result.skipped;
    }
    if (days.empty()) return std::nullopt;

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
