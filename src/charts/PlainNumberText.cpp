/*
 * Builds the text from the value's seven significant digits and decimal exponent, then places the
 * point by the exponent. Outside -4..6 it uses the exponent form; below 1 it puts zeros after the
 * point; otherwise it pads with trailing zeros or splits the digits.
 */
#include "charts/PlainNumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace charts {

QString Plain_Number_Text(float value) {
    if (!std::isfinite(value) || value == 0.0f) return QStringLiteral(" 0");
    // Seven significant digits and the decimal exponent of the rounded value.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", std::fabs(static_cast<double>(value)));
    std::string digits;
    for (const char* p = buffer; *p && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text;
    if (exponent < -4 || exponent >= 7) {
        text = digits.substr(0, 1);
        if (digits.size() > 1) text.append(1, '.').append(digits, 1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += e;
    } else if (exponent < 0) {
        // For 0.05 the exponent is -2, which gives one zero after the point: ".05".
        text.assign(1, '.').append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        // For 1500 the digits are "15" and the exponent is 3, so two zeros pad it to "1500".
        if (digits.size() <= whole) text = digits + std::string(whole - digits.size(), '0');
        else text.assign(digits, 0, whole).append(1, '.').append(digits, whole);
    }
    return QString::fromLatin1(value < 0 ? "-" : " ") + QString::fromStdString(text);
}

}  // namespace charts
