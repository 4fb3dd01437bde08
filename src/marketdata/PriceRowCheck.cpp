/*
 * Checks price rows and writes the ones it accepts as price-file records. Free functions read
 * dates and values, convert between calendar dates and Julian day numbers, and build message
 * texts. PriceRowCheck::add runs each row through readPriceDate and readPriceValue. It either
 * keeps the row in days_ or records in problem_, through refuse, why the row is turned away. After
 * the last add, finish is called once: it sorts the kept days, refuses a day given twice with
 * different numbers, and drops exact repeats into repeated_. The resulting days() can then be
 * written out with appendPriceFileRecord.
 */
#include "marketdata/PriceRowCheck.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "platform/NumberText.h"

namespace marketdata {

namespace {

// Reads exactly count characters from position at as a decimal number; the caller guarantees they
// exist (readPriceDate checks the length of 10 first). On the first non-digit it returns false
// with value only partly built.
bool digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Expects month to be 1..12, which readPriceDate checks before it calls this.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

constexpr long long kJulianDayOf1970 = 2440588;

// A number the strict reader refuses only for its size or for being none at all: a
// decimal beyond a double, NaN or infinity.
bool isNonFiniteNumber(std::string_view text) {
    // std::from_chars does not accept a leading '+', so it is skipped here. This lets "+1e400" be
    // classed like "1e400", as out of range.
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin < end && *begin == '+') ++begin;
    double value = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    // True only when the whole non-empty text was read as a number. That number must either
    // overflow a double (for example "1e400") or be read as infinity or NaN ("inf", "-nan"). Any
    // partly read text stays NoNumber for the caller.
    return stop == end && begin < end &&
           (error == std::errc::result_out_of_range || (error == std::errc() && !std::isfinite(value)));
}

}  // namespace

bool readPlainDecimal(std::string_view text, double* value) {
    constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    // Because the digit count is capped, a plain decimal is at most 18 digits without a sign. So
    // it is never negative and never above the largest float, which is why readPriceValue needs no
    // range check on this path.
    constexpr std::size_t kMaxDigits = 18;  // below 2^53 whatever they are
    std::uint64_t number = 0;
    std::size_t k = 0;
    const std::size_t size = text.size();
    while (k < size && static_cast<unsigned char>(text[k] - '0') < 10) number = number * 10 + (text[k++] - '0');
    const std::size_t whole = k;
    if (whole == 0) return false;
    std::size_t decimals = 0;
    if (k < size && text[k] == '.') {
        ++k;
        while (k < size && static_cast<unsigned char>(text[k] - '0') < 10) number = number * 10 + (text[k++] - '0');
        // Example: "12.375" gives number 12375, whole 2 and decimals 3, so the value is 12375 /
        // 1e3 = 12.375. Both "12." (no decimals) and ".5" (no whole digits) are refused.
        decimals = k - whole - 1;
        if (decimals == 0) return false;
    }
    if (k != size || whole + decimals > kMaxDigits) return false;
    if (value) *value = static_cast<double>(number) / kPow10[decimals];
    return true;
}

long long julianDayOf(int year, int month, int day) {
    // Days since 1970-01-01 (H. Hinnant's civil-days algorithm), then moved to the Julian
    // day count.
    const long long y = year - (month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Worked example for 1970-01-01: y = 1969, era = 4, yearOfEra = 369 and dayOfYear = 306. That
    // gives dayOfEra = 135080 and 584388 + 135080 - 719468 = 0, so the result is 2440588. A day
    // past the end of its month, such as 02-31, simply lands in the following month.
    return era * 146097 + dayOfEra - 719468 + kJulianDayOf1970;
}

std::string dateTextOf(long long julianDay) {
    // H. Hinnant's civil-from-days algorithm.
    const long long z = julianDay - kJulianDayOf1970 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[64];
    // The 64-byte buffer holds any long long year, so snprintf never truncates the text.
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", year, static_cast<int>(month), static_cast<int>(day));
    return text;
}

bool isWeekend(long long julianDay) {
    // Julian day 0 was a Monday.
    const long long weekday = ((julianDay % 7) + 7) % 7;
    return weekday >= 5;
}

std::string weekdayRunsText(std::string_view first, std::string_view last, std::string_view to) {
    long long from = 0, until = 0;
    // Only a text that is no date at all gives the empty string. A date past its month's end is
    // still counted through julianDayOf. When first comes after last, the loop never runs and the
    // result is also "".
    if (readPriceDate(first, &from) == PriceDateReading::NoDate ||
        readPriceDate(last, &until) == PriceDateReading::NoDate)
        return {};
    const auto slashed = [](long long day) {
        std::string text = dateTextOf(day);
        std::replace(text.begin(), text.end(), '-', '/');
        return text;
    };
    std::vector<std::string> runs;
    std::string lastRun;
    std::size_t count = 0;
    // Each pass starts at a weekday and extends end over the following weekdays up to until.
    // Setting day = end makes the ++day step past the run. Only the first three runs are stored;
    // after that only the newest run is kept.
    for (long long day = from; day <= until; ++day) {
        if (isWeekend(day)) continue;
        long long end = day;
        while (end < until && !isWeekend(end + 1)) ++end;
        std::string run = end == day ? slashed(day) : slashed(day) + std::string(to) + slashed(end);
        if (++count <= 3)
            runs.push_back(run);
        else
            lastRun = std::move(run);
        day = end;
    }
    // Example with to = " to ": from 2021/04/19 to 2021/04/28 gives two runs, "2021/04/19 to
    // 2021/04/23, 2021/04/26 to 2021/04/28". Five runs would instead give the first, "…" and the
    // fifth.
    if (count > 3) {
        runs.resize(1);
        runs.push_back("\u2026");
        runs.push_back(lastRun);
    }
    std::string text;
    for (const std::string& run : runs) text += (text.empty() ? "" : ", ") + run;
    return text;
}

PriceDateReading readPriceDate(std::string_view text, long long* day) {
    // The two separators must be the same character, so a mixed form like "2021/04-19" is NoDate.
    if (text.size() != 10 || (text[4] != '/' && text[4] != '-') || text[7] != text[4]) return PriceDateReading::NoDate;
    int y = 0, m = 0, d = 0;
    if (!digits(text, 0, 4, y) || !digits(text, 5, 2, m) || !digits(text, 8, 2, d)) return PriceDateReading::NoDate;
    if (m < 1 || m > 12 || d < 1 || d > 31) return PriceDateReading::NoDate;
    // The day number is written even when the result is NoCalendarDay, so callers such as
    // weekdayRunsText can still use it.
    if (day) *day = julianDayOf(y, m, d);
    return y == 0 || d > daysInMonth(y, m) ? PriceDateReading::NoCalendarDay : PriceDateReading::Day;
}

std::string quotedPart(std::string_view text, std::size_t length) {
    std::size_t characters = 0;
    std::size_t cut = 0;  // where the last character's place begins, for the "…"
    for (std::size_t k = 0; k < text.size(); ++k) {
        // Only bytes that start a UTF-8 character are counted; continuation bytes (10xxxxxx) are
        // skipped.
        if ((static_cast<unsigned char>(text[k]) & 0xC0) == 0x80) continue;  // within a UTF-8 character
        if (++characters == length) cut = k;
        // When a character beyond length begins, the text is cut at the start of the length-th
        // character and "…" takes its place. So the result never exceeds length characters: a
        // 41-character text at length 40 becomes its first 39 characters plus "…". A text of
        // exactly 40 characters is returned whole.
        if (characters > length) return std::string(text.substr(0, cut)) + "\u2026";
    }
    return std::string(text);
}

PriceValueReading readPriceValue(std::string_view text, double* value, std::string_view* numberText) {
    text = withoutBlanks(text);
    // The trimmed text is handed back even when the value is refused, so messages and records can
    // quote exactly the number's own characters.
    if (numberText) *numberText = text;
    if (readPlainDecimal(text, value)) return PriceValueReading::Number;
    const std::optional<double> number = platform::strictNumber(text);
    // Text the strict reader refuses is still NotAPrice rather than NoNumber when it is a number
    // too large or not finite.
    if (!number) return isNonFiniteNumber(text) ? PriceValueReading::NotAPrice : PriceValueReading::NoNumber;
    if (*number < 0.0 || *number > static_cast<double>(std::numeric_limits<float>::max()))
        return PriceValueReading::NotAPrice;
    if (value) *value = *number;
    return PriceValueReading::Number;
}

std::string PriceRowProblem::reason() const {
    switch (fault) {
        case PriceRowFault::None:
            return {};
        case PriceRowFault::NoCalendarDay:
            return date + " is no calendar day";
        case PriceRowFault::AfterTomorrow:
            return date + " lies after tomorrow, the latest day a service may give";
        case PriceRowFault::BeforeFirstDay:
            return date + " lies before " + limit + ", the first day asked for";
        case PriceRowFault::NotAPrice: {
            // The explanation is chosen by the value's first character after trimming: a minus
            // sign means it was negative, anything else means it was not a finite number within
            // range.
            const bool negative = withoutBlanks(value).substr(0, 1) == "-";
            return "the value " + value + " of " + date + " is no price or volume (" +
                   (negative ? "it is negative)" : "it is no finite number the program can compute with)");
        }
        case PriceRowFault::NoNumber:
            return "the value " + (value.empty() ? std::string("\"\"") : value) + " of " + date + " is no number";
        case PriceRowFault::DateTwice:
            return date + " is given twice with different prices";
        case PriceRowFault::RowNotWhole:
            return "the row " + value + " cannot be read whole";
        case PriceRowFault::NoDate:
            return (date.empty() ? std::string("\"\"") : date) + " is no date of the form yyyy/mm/dd";
        case PriceRowFault::HeldTwice:
            return date + " is held more than once; one row of the day stays";
        case PriceRowFault::TableNotEnded:
            return "the page ends inside its price table (it did not come whole)";
        case PriceRowFault::ColumnMissing:
            return "the header of the price table does not name " + value;
        case PriceRowFault::ColumnTwice:
            return "the header of the price table names " + value + " twice";
        case PriceRowFault::TwoPriceTables:
            return "the page holds two price tables";
        case PriceRowFault::TooMuchTableMarkup:
            return "the page holds more table rows and cells than any price page";
        case PriceRowFault::ElementsTooDeep:
            return "the page nests its elements deeper than any price page";
        case PriceRowFault::TooMuchMarkup:
            return "the page holds more markup than its reading goes through for its size";
        case PriceRowFault::RowsOutsideTable:
            return "the row " + value + " stands outside the price table";
        case PriceRowFault::HeaderApart:
            return "the header of the price table stands in another table than its rows";
        case PriceRowFault::DaysMissing:
            // Equal date and limit means a single missing weekday; otherwise the weekday runs
            // between them are listed.
            return "the page does not reach back: " +
                   (limit == date ? "the day " + date : "the days " + weekdayRunsText(date, limit, " to ")) +
                   " did not come";
        case PriceRowFault::EncodingNotRead:
            return "the page is written in the encoding " + value + ", which the program cannot read";
        case PriceRowFault::ShownInAnotherOrder:
            return (value.empty() ? "the date " + date : "the value " + value + " of " + date) +
                   " is shown in another order: " + limit;
        case PriceRowFault::Styled:
            return "the price table is drawn with a style the program does not read: " + value;
        case PriceRowFault::DrawnDifferently:
            return "the price table holds " + value + (limit.empty() ? std::string() : " in the row " + limit) +
                   ", which browsers draw differently";
        case PriceRowFault::ShadowRoot:
            return "a shadow root stands in or around the price table, on " + value +
                   ": the program does not lay out its tree";
        case PriceRowFault::ElementNotLaidOut:
            return "the element " + value + " stands in or around the price table: the program does not lay it out";
        case PriceRowFault::AttributeNotRead:
            return "the attribute " + value + " stands in or around the price table: the program does not read it";
        case PriceRowFault::Faint:
            return "the price table's text is drawn in a colour that may not stand apart from its background: " +
                   value;
        case PriceRowFault::NoDayGiven:
            return "the page draws the row " + value + " of a day, but its price table gives no day";
        case PriceRowFault::SpannedRowNoDay:
            return "the row " + value + ", into which a cell of a row above spans, makes no possible day";
    }
    return {};
}

PriceRowCheck::Row PriceRowCheck::refuse(PriceRowFault fault, std::string_view date, std::string_view value) {
    // Date and value are cut with quotedPart, and limit is cleared, so a fault left by an earlier
    // refusal does not carry over.
    problem_ = {fault, quotedPart(date), quotedPart(value), {}};
    return Row::Refused;
}

PriceRowCheck::Row PriceRowCheck::add(std::string_view date, const std::array<std::string_view, 5>& values,
                                      std::size_t source) {
    Day day;
    day.date = date;
    day.source = source;
    const PriceDateReading reading = readPriceDate(date, &day.day);
    // A text that is no date sets no problem at all; what to do with such a row is left to the
    // reader.
    if (reading == PriceDateReading::NoDate) return Row::NoRow;
    // A value that is no number makes no day, whatever else is wrong with the row.
    std::array<PriceValueReading, 5> readings{};
    for (std::size_t k = 0; k < values.size(); ++k) {
        // The views kept in day.numbers point into the caller's texts, so those texts must outlive
        // this check and its days().
        readings[k] = readPriceValue(values[k], nullptr, &day.numbers[k]);
        if (readings[k] == PriceValueReading::NoNumber) {
            // The problem is recorded, but the row is reported as NoNumber rather than Refused.
            // This happens before the date or range checks, so a value that is no number takes
            // precedence over every other fault in the row.
            refuse(PriceRowFault::NoNumber, date, withoutBlanks(values[k]));
            return Row::NoNumber;
        }
    }
    if (reading == PriceDateReading::NoCalendarDay) return refuse(PriceRowFault::NoCalendarDay, date);
    if (day.day > latestDay_) return refuse(PriceRowFault::AfterTomorrow, date);
    if (day.day < earliestDay_) {
        refuse(PriceRowFault::BeforeFirstDay, date);
        // refuse clears limit, so the earliest day allowed is filled in only afterwards.
        problem_.limit = dateTextOf(earliestDay_);
        return Row::Refused;
    }
    // Values that are numbers but no price are refused only after the date checks, so a bad date
    // is the reason given first.
    for (std::size_t k = 0; k < values.size(); ++k)
        if (readings[k] == PriceValueReading::NotAPrice)
            return refuse(PriceRowFault::NotAPrice, date, withoutBlanks(values[k]));
    days_.push_back(day);
    return Row::Taken;
}

bool PriceRowCheck::finish() {
    const auto earlier = [](const Day& a, const Day& b) { return a.day < b.day; };
    // Services list the newest day first; other orders are sorted.
    if (std::is_sorted(days_.begin(), days_.end(), [&](const Day& a, const Day& b) { return earlier(b, a); }))
        std::reverse(days_.begin(), days_.end());
    else if (!std::is_sorted(days_.begin(), days_.end(), earlier))
        std::stable_sort(days_.begin(), days_.end(), earlier);
    // Which of two different rows of one day is right cannot be told: neither is taken.
    // The same values (as numbers: "10.0" is 10) are the same row.
    const auto sameValues = [](const Day& a, const Day& b) {
        for (std::size_t k = 0; k < a.numbers.size(); ++k) {
            double x = 0.0, y = 0.0;
            // Every kept number was read as a Number in add, so x and y receive real values.
            // Numeric comparison makes "10.0" and "10" equal.
            readPriceValue(a.numbers[k], &x);
            readPriceValue(b.numbers[k], &y);
            if (x != y) return false;
        }
        return true;
    };
    const auto twice = std::adjacent_find(
        days_.begin(), days_.end(), [&](const Day& a, const Day& b) { return a.day == b.day && !sameValues(a, b); });
    if (twice != days_.end()) {
        refuse(PriceRowFault::DateTwice, twice->date);
        return false;
    }
    const auto unique =
        std::unique(days_.begin(), days_.end(), [](const Day& a, const Day& b) { return a.day == b.day; });
    repeated_ = static_cast<int>(days_.end() - unique);
    days_.erase(unique, days_.end());
    return true;
}

bool isPossibleDay(const std::array<std::string_view, 5>& values) {
    std::array<double, 5> v{};
    for (std::size_t k = 0; k < values.size(); ++k)
        if (readPriceValue(values[k], &v[k]) != PriceValueReading::Number) return true;
    const double open = v[0], high = v[1], low = v[2], close = v[3], volume = v[4];
    // Example: open 10, high 9, low 8, close 9.5 is not possible, because the high is below the
    // open.
    return open > 0.0 && high > 0.0 && low > 0.0 && close > 0.0 && std::floor(volume) == volume && low <= open &&
           low <= close && low <= high && high >= open && high >= close;
}

void appendPriceFileRecord(std::string& out, const PriceRowCheck::Day& day, char separator) {
    const std::size_t dateAt = out.size();
    out.append(day.date);
    // Assumes the date has the 10-character form readPriceDate accepted. Both separators are
    // overwritten, so "2021-04-19" becomes "2021/04/19" with the default separator.
    out[dateAt + 4] = out[dateAt + 7] = separator;
    for (const std::string_view number : day.numbers) {
        out.push_back(',');
        out.append(number);
    }
    out.append("\r\n");
}

}  // namespace marketdata
