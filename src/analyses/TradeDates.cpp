/*
 * Turns date texts into day numbers and subtracts them to get a trade's holding time.
 * calendarDayNumber trims blanks and a trailing CR, then reads three digit groups joined by one
 * repeated separator. It takes the field order from which group has four digits, checks the month
 * and day, and converts with the March-based civil-day formula.
 */
#include "analyses/TradeDates.h"

#include <array>

namespace analyses {
namespace {

bool isSeparator(char c) { return c == '/' || c == '-' || c == '.'; }

// Reads the digits at text[pos...]; advances pos. -1 when there is none.
long readNumber(std::string_view text, std::size_t& pos, std::size_t& digits) {
    long value = 0;
    digits = 0;
    // At most 9 digits are read, so the value stays below 2^31 even where long is 32 bits. A tenth
    // digit is left in the text, and the separator check then rejects the date.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 9) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits == 0 ? -1 : value;
}

bool isLeapYear(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(long y, long m) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The caller checks m in 1..12 before this call, so the table index stays in range.
    return m == 2 && isLeapYear(y) ? 29 : days[static_cast<std::size_t>(m - 1)];
}

// Days since 1970-01-01 of a proleptic Gregorian date.
long daysFromCivil(long y, long m, long d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls last. Tracing 1970-01-01: y=1969, era=4, yoe=369, doy=306, doe=135080. Then
    // 4*146097+135080-719468 = 0.
    y -= m <= 2 ? 1 : 0;
    // Rounds the division down for negative years, so every era spans exactly 400 years.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

std::optional<long> calendarDayNumber(std::string_view date) {
    while (!date.empty() && (date.front() == ' ' || date.front() == '\t')) date.remove_prefix(1);
    while (!date.empty() && (date.back() == ' ' || date.back() == '\t' || date.back() == '\r')) date.remove_suffix(1);
    std::size_t pos = 0;
    std::array<long, 3> part{};
    std::array<std::size_t, 3> width{};
    char separator = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            // Both separators are the same character.
            if (pos >= date.size() || !isSeparator(date[pos]) || (separator && date[pos] != separator))
                return std::nullopt;
            separator = date[pos++];
        }
        part[i] = readNumber(date, pos, width[i]);
        if (part[i] < 0) return std::nullopt;
    }
    // Any text left after the third group rejects the date.
    if (pos != date.size()) return std::nullopt;
    long y = part[0], m = part[1], d = part[2];
    // "12.03.2009" is read day first: d=12, m=3, y=2009. A two-digit year such as "09/03/12" has
    // no four-digit group and is rejected.
    if (width[0] != 4) {  // day first: dd.mm.yyyy
        if (width[2] != 4) return std::nullopt;
        y = part[2];
        d = part[0];
    }
    if (m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return std::nullopt;
    return daysFromCivil(y, m, d);
}

long calendarDaysBetween(std::string_view from, std::string_view to) {
    const std::optional<long> a = calendarDayNumber(from);
    const std::optional<long> b = calendarDayNumber(to);
    // "2009/03/12" to "2009/04/20" gives 39. Either text being invalid gives 0, not an error.
    return a && b ? *b - *a : 0;
}

}  // namespace analyses
