/*
 * Formats numbers for the depot windows either with a display pattern or in the plain form.
 */
#include "depot/NumberForms.h"

#include "platform/NumberText.h"
#include "platform/QtNumberText.h"

namespace depot {

QString patternText(double value, const char* pattern) {
    return QString::fromStdString(platform::formatPattern(value, pattern));
}

QString plainNumberText(double value) {
    QString text = QString::fromStdString(platform::numberToText(value));
    // Example: "0.5" becomes ".5" and then " .5"; "-0.5" loses its zero to give "-.5" with no
    // blank.
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return text.startsWith(u'-') ? text : QStringLiteral(" ") + text;
}

QString plainNumberBoxText(double value) { return platform::boxText(plainNumberText(value)); }

}  // namespace depot
