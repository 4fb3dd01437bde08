#pragma once
// Reading and writing numbers as the program's files, settings and text boxes hold them.
// Plain C++ so the price loader and the indicator engine can use it without Qt.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Lenient rule: leading blanks, tabs and line feeds are skipped; the longest leading
// decimal number (sign, digits, at most one ".", optional exponent) is taken.
// A text that does not begin with a number reads 0. Never returns NaN or infinity.
double lenientNumber(std::string_view text);

// The lenient number at the start of [begin, end); *stop (when given) receives the end of
// the number, or begin when there is none. The price loader walks a line field by field
// with it without copying.
double lenientNumberPrefix(const char* begin, const char* end, const char** stop);

// Strict conversion of a whole text (surrounding blanks allowed): nullopt unless the
// text is exactly one decimal number with "." as decimal point.
std::optional<double> strictNumber(std::string_view text);

// Rounding to an integer: halves to even, as the program's integer conversions do.
long long roundHalfEven(double value);

// Display pattern such as "0.00", "##0.00", "#00.00", "###0.00", "0", "0.0#":
// '0' is a required digit, '#' an optional one; halves round away from zero,
// the decimal point is always ".". Singles are formatted from their 7 significant
// digits, doubles from 15, so 2.675 shows as 2.68 either way.
std::string formatPattern(double value, std::string_view pattern);
std::string formatPatternSingle(float value, std::string_view pattern);

// Decimal text of a number without thousands separator and with ".": integers without
// a decimal part ("5", "-12"), others with up to 15 significant digits ("9.95").
std::string numberToText(double value);
std::string numberToTextSingle(float value);

}  // namespace platform
