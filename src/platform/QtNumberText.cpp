/*
 * Each QString function hands its text to the std::string rule of NumberText.h or BoxNumber.h and
 * turns the result back into a QString. Plain_Number_Text has no such rule to call: it builds its
 * form itself from the scientific text that std::to_chars writes.
 */
#include "platform/QtNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/NumberText.h"

namespace platform {

double lenientNumberOf(const QString& text) { return lenientNumber(text.toStdString()); }

int wholeNumberOf(const QString& text) {
    // The range is symmetric: a lenient number of 3000000000 gives 2147483647 and one of
    // -3000000000 gives -2147483647, so the int minimum is never returned.
    const long long whole = roundHalfEven(lenientNumberOf(text));
    if (whole > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (whole < -std::numeric_limits<int>::max()) return -std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

std::optional<double> strictNumberOf(const QString& text) { return strictNumber(text.toStdString()); }

BoxNumber readBoxNumber(const QString& text, BoxNumberForm form) {
    return readBoxNumber(text.trimmed().toStdString(), form);
}

QString numberText(double value) { return QString::fromStdString(numberToText(value)); }

QString boxText(const QString& programText) {
    return QString::fromStdString(boxText(std::string_view(programText.toStdString())));
}

QString boxNumberText(double value) { return QString::fromStdString(boxText(numberToText(value))); }

QString Plain_Number_Text(float value) {
    if (!std::isfinite(value) || value == 0.0f) return QStringLiteral(" 0");
    // Seven significant digits and the decimal exponent of the rounded value. to_chars
    // writes "." whatever the desktop's language (printf would follow the C locale, which
    // the GUI library sets from the environment).
    char buffer[32];
    // Scientific form with six digits after the point, so seven significant digits in all: 0.5f is
    // written "5.000000e-01", 1e7f "1.000000e+07", 133.5f "1.335000e+02".
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer,
                                                       std::fabs(static_cast<double>(value)),
                                                       std::chars_format::scientific, 6);
    const std::string scientific(buffer, written.ptr);
    const std::size_t e = scientific.find('e');
    // The first digit, then the fraction digits between the "." at index 1 and the "e". With
    // trailing zeros dropped below, "1.335000e+02" gives "1335" and exponent 2.
    std::string digits(1, scientific[0]);
    digits.append(scientific, 2, e - 2);
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text;
    // 1e7f has digits "1" and exponent 7, so it is written "1E+07". The exponent is always at
    // least two digits.
    if (exponent < -4 || exponent >= 7) {
        text = digits.substr(0, 1);
        if (digits.size() > 1) text.append(1, '.').append(digits, 1);
        const int magnitude = std::abs(exponent);
        text.append(1, 'E').append(1, exponent < 0 ? '-' : '+');
        if (magnitude < 10) text.append(1, '0');
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        // Below 1 there is no leading zero. 0.5 (exponent -1) gives ".5", and 0.0015 (exponent -3,
        // digits "15") gives "." + "00" + "15" = ".0015".
        text.assign(1, '.').append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        // whole is the count of digits before the point. 1000 (digits "1", exponent 3) is padded
        // to "1000". 133.5 (digits "1335", whole 3) splits to "133.5".
        if (digits.size() <= whole) text = digits + std::string(whole - digits.size(), '0');
        else text.assign(digits, 0, whole).append(1, '.').append(digits, whole);
    }
    // The sign comes from the float itself. The digits were taken from its magnitude, so a
    // negative value gets "-" and any other a blank.
    return QString::fromLatin1(value < 0 ? "-" : " ") + QString::fromStdString(text);
}

}  // namespace platform
