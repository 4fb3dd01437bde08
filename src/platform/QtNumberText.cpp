#include "platform/QtNumberText.h"

#include <limits>

#include "platform/NumberText.h"

namespace platform {

double lenientNumberOf(const QString& text) { return lenientNumber(text.toStdString()); }

int wholeNumberOf(const QString& text) {
    const long long whole = roundHalfEven(lenientNumberOf(text));
    if (whole > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (whole < -std::numeric_limits<int>::max()) return -std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

std::optional<double> strictNumberOf(const QString& text) { return strictNumber(text.toStdString()); }

QString numberText(double value) { return QString::fromStdString(numberToText(value)); }

}  // namespace platform
