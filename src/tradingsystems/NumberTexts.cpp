#include "tradingsystems/NumberTexts.h"

#include "platform/NumberText.h"

namespace tradingsystems {

QString F2(double value) { return QString::fromStdString(platform::formatPattern(value, "##0.00")); }

QString F0(double value) { return QString::fromStdString(platform::formatPattern(value, "#######")); }

QString Signed_Text(long long value) {
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

}  // namespace tradingsystems
