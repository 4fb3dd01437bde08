#include "platform/BoxNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace platform {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool allDigits(std::string_view s) { return std::all_of(s.begin(), s.end(), isDigit); }

bool takesSign(BoxNumberForm form) { return form == BoxNumberForm::SignedWhole || form == BoxNumberForm::SignedDecimal; }
bool takesFraction(BoxNumberForm form) { return form == BoxNumberForm::Decimal || form == BoxNumberForm::SignedDecimal; }

std::string_view trimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The digits of an integer part grouped by 'mark' in threes ("1.000.000"), without the marks;
// false where the grouping is any other.
bool ungroup(std::string_view part, char mark, std::string& digits) {
    std::size_t start = 0;
    bool first = true;
    while (true) {
        const std::size_t end = part.find(mark, start);
        const std::string_view group = part.substr(start, end == std::string_view::npos ? part.size() - start : end - start);
        if (!allDigits(group) || group.empty() || group.size() > 3 || (!first && group.size() != 3)) return false;
        digits.append(group);
        if (end == std::string_view::npos) return true;
        first = false;
        start = end + 1;
    }
}

// "1.234", "1,234", "10.000", "250.500": the one mark of the text after one to three digits
// that do not begin with 0 and before exactly three digits. The program's writing reads it
// as the decimal point, a German user's "." (and an English user's ",") as grouped
// thousands.
bool isTwoWayMark(std::string_view text) {
    const std::size_t mark = text.find_first_of(".,");
    if (mark == std::string_view::npos || text.find_first_of(".,", mark + 1) != std::string_view::npos) return false;
    const std::string_view whole = text.substr(0, mark);
    const std::string_view fraction = text.substr(mark + 1);
    return !whole.empty() && whole.size() <= 3 && whole.front() != '0' && allDigits(whole) && fraction.size() == 3 &&
           allDigits(fraction);
}

// The number of digits with at most one "." as the decimal point; nullopt where it is none
// or too large for a double.
std::optional<double> numberOf(const std::string& digits) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double withSign(double value, bool negative) { return negative && value != 0.0 ? -value : value; }

constexpr BoxNumber refused() { return BoxNumber{BoxNumber::Kind::Refused, 0.0}; }

// The text of the two writings: grouped thousands in a box of whole numbers, both numbers
// where the box takes a fraction.
BoxNumber twoWayNumber(std::string_view text, BoxNumberForm form, bool negative) {
    const std::size_t mark = text.find_first_of(".,");
    std::string grouped(text.substr(0, mark));
    grouped.append(text.substr(mark + 1));
    std::string decimal(text);
    decimal[mark] = '.';
    const double thousands = withSign(*numberOf(grouped), negative);
    if (!takesFraction(form)) return BoxNumber{BoxNumber::Kind::Number, thousands};
    return BoxNumber{BoxNumber::Kind::Ambiguous, 0.0, thousands, withSign(*numberOf(decimal), negative)};
}

}  // namespace

BoxNumber readBoxNumber(std::string_view text, BoxNumberForm form) {
    text = trimBlanks(text);
    if (text.empty()) return BoxNumber{};
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        if (!takesSign(form)) return refused();
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '.' || c == ','; }))
        return refused();
    if (isTwoWayMark(text)) return twoWayNumber(text, form, negative);

    const auto points = std::count(text.begin(), text.end(), '.');
    const auto commas = std::count(text.begin(), text.end(), ',');
    char decimalMark = 0;
    char groupMark = 0;
    if (points > 0 && commas > 0) {
        decimalMark = text[text.find_last_of(".,")];
        groupMark = decimalMark == '.' ? ',' : '.';
        if ((decimalMark == '.' ? points : commas) != 1) return refused();
    } else if (points + commas == 1) {
        decimalMark = points == 1 ? '.' : ',';
    } else if (points + commas > 1) {
        groupMark = points > 0 ? '.' : ',';
    }

    const std::size_t markAt = decimalMark ? text.find(decimalMark) : std::string_view::npos;
    const std::string_view wholePart = text.substr(0, markAt);
    const std::string_view fraction = markAt == std::string_view::npos ? std::string_view() : text.substr(markAt + 1);
    if (decimalMark && !takesFraction(form)) return refused();

    std::string digits;
    if (groupMark) {
        if (!ungroup(wholePart, groupMark, digits)) return refused();
    } else {
        if (!allDigits(wholePart)) return refused();
        digits.append(wholePart);
    }
    if (!allDigits(fraction) || (digits.empty() && fraction.empty())) return refused();
    // push_back, not = "0": GCC 12 at -O3 warns of an overlapping copy there (-Wrestrict).
    if (digits.empty()) digits.push_back('0');
    if (!fraction.empty()) digits.append(".").append(fraction);

    const std::optional<double> value = numberOf(digits);
    if (!value) return refused();
    return BoxNumber{BoxNumber::Kind::Number, withSign(*value, negative)};
}

std::string boxText(std::string_view programText) {
    std::string text(programText);
    std::string_view number = trimBlanks(programText);
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) number.remove_prefix(1);
    if (!isTwoWayMark(number)) return text;
    const std::size_t end = static_cast<std::size_t>(number.data() + number.size() - programText.data());
    text.insert(end, 1, '0');
    return text;
}

}  // namespace platform
