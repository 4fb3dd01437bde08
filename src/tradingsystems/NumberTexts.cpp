#include "tradingsystems/NumberTexts.h"

#include "platform/NumberText.h"
#include "tradingsystems/TradeStatistics.h"

namespace tradingsystems {

QString F2(double value) { return QString::fromStdString(platform::formatPattern(value, "##0.00")); }

QString F0(double value) {
    // Only optional digits: a number that rounds to 0 leaves the field empty.
    const QString whole = QString::fromStdString(platform::formatPattern(value, "0"));
    return whole == u"0" || whole == u"-0" ? QString() : whole;
}

QString Signed_Text(long long value) { return value < 0 ? QString::number(value) : u' ' + QString::number(value); }

QString Profit_Factor_Text(const HS_Statistics& s) {
    return s.Profit_Factor_Unbounded ? kNoFiniteValue : F2(s.HS_Profit_Factor);
}

}  // namespace tradingsystems
