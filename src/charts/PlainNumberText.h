#pragma once
// The plain number form the program writes where it turns a number into text without a
// pattern: a leading blank for a value of 0 or above and "-" for a negative one, no zero
// before the decimal point (" .5"), "." as the decimal point, at most seven significant
// digits (a single-precision value), and the exponent form ("1.5E-05", "1E+07") for
// magnitudes below 0.0001 or from 10,000,000 on.
#include <QString>

namespace charts {

QString Plain_Number_Text(float value);
inline QString Plain_Number_Text(int value) { return Plain_Number_Text(static_cast<float>(value)); }

}  // namespace charts
