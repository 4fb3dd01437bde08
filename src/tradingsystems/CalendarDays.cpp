/*
 * Turns "yyyy/mm/dd" texts into day numbers by reading three digit runs and counting days from
 * 1970-01-01; two such numbers subtract to a span.
 */
#include "tradingsystems/CalendarDays.h"

namespace tradingsystems {

int Day_Number(int year, int month, int day) {
    // Days from civil (H. Hinnant): years start in March, so the leap day ends a year.
    const int y = year - (month <= 2 ? 1 : 0);
    // This division floors for negative years: y = −1 gives era −1, not 0.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // March counts as month 0. March 1 gives 0; February 29 (month 11) gives 1685 / 5 + 28 = 365,
    // the shifted year's last day.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::optional<int> Day_Number_Of(std::string_view date) {
    int parts[3] = {0, 0, 0};
    int part = 0;
    bool digits = false;
    for (const char ch : date) {
        if (ch >= '0' && ch <= '9') {
            // This check stops a digit run before it can overflow int.
            if (parts[part] > 100000) return std::nullopt;
            parts[part] = parts[part] * 10 + (ch - '0');
            digits = true;
        } else {
            // A leading separator, two separators in a row or a third separator rejects the text.
            if (!digits || part == 2) return std::nullopt;
            ++part;
            digits = false;
        }
    }
    if (part != 2 || !digits) return std::nullopt;
    if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31) return std::nullopt;
    return Day_Number(parts[0], parts[1], parts[2]);
}

int Calendar_Days(std::string_view from, std::string_view to) {
    const std::optional<int> a = Day_Number_Of(from);
    const std::optional<int> b = Day_Number_Of(to);
    return a && b ? *b - *a : 0;
}

}  // namespace tradingsystems
