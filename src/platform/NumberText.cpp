/*
 * Reads and writes decimal numbers. The readers share scanNumber, which finds the longest leading
 * number after blanks, and from_chars, which parses it; failures and non-finite values give 0 or
 * no value. The writers limit a value to 15 (double) or 7 (float) significant digits in
 * plainDigits and round that text half away from zero in roundDecimalText. formatWithDigits then
 * adds the pattern's required zeros and drops the needless trailing ones.
 */
#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scans the longest leading decimal number of [p, end) after blanks; returns its end
// (== start when there is none) and sets numberStart behind a leading '+'.
const char* scanNumber(const char* p, const char* end, const char** numberStart) {
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n')) ++p;
    const char* start = p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    bool anyDigit = false;
    while (p < end && isDigit(*p)) { ++p; anyDigit = true; }
    if (p < end && *p == '.') {
        const char* afterPoint = p + 1;
        const char* q = afterPoint;
        while (q < end && isDigit(*q)) { ++q; anyDigit = true; }
        // A point is taken only with a digit before or after it: "7." keeps its point, while "."
        // or "-." is no number.
        if (anyDigit) p = q;
    }
    if (!anyDigit) {
        *numberStart = start;
        return start;
    }
    // An exponent counts only when a digit follows it: in "2e+" the scan ends before the e, which
    // gives 2.
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < end && (*q == '+' || *q == '-')) ++q;
        if (q < end && isDigit(*q)) {
            while (q < end && isDigit(*q)) ++q;
            p = q;
        }
    }
    *numberStart = (*start == '+') ? start + 1 : start;
    // numberStart skips a '+' because from_chars accepts only '-'; the returned end still lies
    // past the sign.
    return p;
}

double parseScanned(const char* numberStart, const char* numberEnd) {
    if (numberEnd <= numberStart) return 0.0;
    double value = 0.0;
    auto result = std::from_chars(numberStart, numberEnd, value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return value;
}

// Rounds a plain decimal digit text "d.ddd" (no sign) half away from zero to 'decimals'
// places; returns integer and fraction digit strings.
void roundDecimalText(const std::string& digits, int decimals, std::string& intPart,
                      std::string& fracPart) {
    auto point = digits.find('.');
    std::string i = point == std::string::npos ? digits : digits.substr(0, point);
    std::string f = point == std::string::npos ? std::string() : digits.substr(point + 1);
    bool roundUp = false;
    if (static_cast<int>(f.size()) > decimals) {
        // Only the first dropped digit decides; the text has no sign, so this rounds half away
        // from zero: "2.345" to 2 places becomes "2.35".
        roundUp = f[decimals] >= '5';
        f.resize(decimals);
    } else {
        f.append(decimals - f.size(), '0');
    }
    if (roundUp) {
        // The carry runs through the integer and fraction digits together: "9.99" to 1 place gives
        // "99", the nines become "00" and a '1' goes in front, so i is "10" and f is "0".
        std::string all = i + f;
        int k = static_cast<int>(all.size()) - 1;
        while (k >= 0) {
            if (all[k] == '9') {
                all[k] = '0';
                --k;
            } else {
                ++all[k];
                break;
            }
        }
        if (k < 0) all.insert(all.begin(), '1');
        i = all.substr(0, all.size() - decimals);
        f = all.substr(all.size() - decimals);
    }
    // strip leading zeros of the integer part (keep none; the pattern adds required ones)
    std::size_t nz = i.find_first_not_of('0');
    i = nz == std::string::npos ? std::string() : i.substr(nz);
    intPart = i;
    fracPart = f;
}

// Plain (non-exponent) decimal text of |value| with the given significant digits.
std::string plainDigits(double magnitude, int significant) {
    char buffer[512];
    // %.*e gives exactly 'significant' digits; expand it without exponent.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, magnitude);
    std::string s(buffer);
    auto ePos = s.find('e');
    int exponent = std::atoi(s.c_str() + ePos + 1);
    std::string mantissa;
    for (std::size_t k = 0; k < ePos; ++k)
        if (isDigit(s[k])) mantissa += s[k];
    // value = 0.mantissa * 10^(exponent+1)
    int pointPos = exponent + 1;
    std::string out;
    if (pointPos <= 0) {
        out = "0." + std::string(-pointPos, '0') + mantissa;
    } else if (pointPos >= static_cast<int>(mantissa.size())) {
        out = mantissa + std::string(pointPos - mantissa.size(), '0');
    } else {
        out = mantissa.substr(0, pointPos) + "." + mantissa.substr(pointPos);
    }
    return out;
}

std::string formatWithDigits(double value, std::string_view pattern, int significant) {
    if (!std::isfinite(value)) value = 0.0;
    auto point = pattern.find('.');
    std::string_view intPattern = pattern.substr(0, point);
    std::string_view fracPattern =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    // Only '0', '#' and the first '.' of the pattern count, and other characters are ignored; a
    // '#' before the point adds nothing.
    int requiredInt = 0;
    for (char c : intPattern)
        if (c == '0') ++requiredInt;
    int requiredFrac = 0, optionalFrac = 0;
    for (char c : fracPattern) {
        if (c == '0') ++requiredFrac;
        else if (c == '#') ++optionalFrac;
    }
    int decimals = requiredFrac + optionalFrac;
    bool negative = std::signbit(value) && value != 0.0;
    std::string intPart, fracPart;
    roundDecimalText(plainDigits(std::fabs(value), significant), decimals, intPart, fracPart);
    // Trailing zeros are dropped down to the required count: 2.5 with "0.0#" rounds to "2.50" and
    // prints as "2.5".
    while (static_cast<int>(fracPart.size()) > requiredFrac && !fracPart.empty() &&
           fracPart.back() == '0')
        fracPart.pop_back();
    if (static_cast<int>(intPart.size()) < requiredInt)
        intPart.insert(intPart.begin(), requiredInt - intPart.size(), '0');
    // A value that rounds to zero prints without its sign: -0.001 with "0.00" gives "0.00".
    bool isZero = intPart.find_first_not_of('0') == std::string::npos &&
                  fracPart.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (negative && !isZero) out += '-';
    out += intPart;
    if (!fracPart.empty()) {
        out += '.';
        out += fracPart;
    }
    if (out.empty() || out == "-") out.assign(1, '0');
    return out;
}

std::string shortestText(double value, int significant) {
    if (!std::isfinite(value)) return "0";
    // Whole values below 1e15 print without a point; %.0f turns -0.0 into "-0", which becomes "0".
    if (value == std::nearbyint(value) && std::fabs(value) < 1e15) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        std::string s(buffer);
        if (s == "-0") s = "0";
        return s;
    }
    // Other values get up to 'significant' optional decimals, with trailing zeros dropped: 0.1f
    // widened to double is 0.100000001490116, which 7 digits make "0.1000000" and then "0.1".
    std::string s = formatWithDigits(value, "0." + std::string(significant, '#'), significant);
    return s;
}

}  // namespace

double lenientNumberPrefix(const char* begin, const char* end, const char** stop) {
    const char* numberStart = begin;
    const char* numberEnd = scanNumber(begin, end, &numberStart);
    // When there is no number, the stop lands after the leading blanks and the result is 0.
    if (stop) *stop = numberEnd;
    return parseScanned(numberStart, numberEnd);
}

double lenientNumber(std::string_view text) {
    return lenientNumberPrefix(text.data(), text.data() + text.size(), nullptr);
}

std::optional<double> strictNumber(std::string_view text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t')) --end;
    if (begin == end) return std::nullopt;
    const char* numberStart = begin;
    const char* numberEnd = scanNumber(begin, end, &numberStart);
    if (numberEnd != end || numberEnd == begin) return std::nullopt;
    double value = 0.0;
    auto result = std::from_chars(numberStart, numberEnd, value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

long long roundHalfEven(double value) {
    if (!std::isfinite(value)) return 0;
    // Under the default rounding mode nearbyint sends ties to even: 2.5 gives 2, 3.5 gives 4.
    double r = std::nearbyint(value);
    // Results beyond about ±9.2e18 are clamped so that the cast stays inside long long's range.
    constexpr double limit = 9.2e18;
    if (r > limit) return static_cast<long long>(limit);
    if (r < -limit) return static_cast<long long>(-limit);
    return static_cast<long long>(r);
}

std::string formatPattern(double value, std::string_view pattern) {
    return formatWithDigits(value, pattern, 15);
}

std::string formatPatternSingle(float value, std::string_view pattern) {
    return formatWithDigits(static_cast<double>(value), pattern, 7);
}

std::string numberToText(double value) { return shortestText(value, 15); }

std::string numberToTextSingle(float value) {
    return shortestText(static_cast<double>(value), 7);
}

}  // namespace platform
