#pragma once
// The number texts of the depot, watchlist and position-sizing windows: display patterns
// ("###0.00", "##0.00", "#00.00") and the plain form (a leading blank for a value that is
// not negative, no zero before the decimal point: " 14", " .5", "-2"). "." always.
#include <QString>

namespace depot {

QString patternText(double value, const char* pattern);
QString plainNumberText(double value);
// The plain form as it goes into a number box (platform::boxText): " 1.125" as " 1.1250", so
// the box reads the close it shows, never 1125.
QString plainNumberBoxText(double value);

}  // namespace depot
