#pragma once
// The number texts of the simulation's results.
#include <QString>

namespace tradingsystems {

struct HS_Statistics;

// "##0.00": two decimals, at least one integer digit, "." as decimal point.
QString F2(double value);
// "#######": the nearest whole number, 0 as an empty text.
QString F0(double value);
// A whole number's plain text with a leading blank when it is not negative (" 12", "-3").
QString Signed_Text(long long value);
// What a value without a finite number shows, as elsewhere in the program.
inline const QString kNoFiniteValue = QStringLiteral("N/A");
// The profit factor in "##0.00"; kNoFiniteValue when the system lost nothing but earned.
QString Profit_Factor_Text(const HS_Statistics& statistics);

}  // namespace tradingsystems
