#pragma once
// The number rules of NumberText.h for the texts the program holds as QString: settings
// values, captions and the texts of text boxes.
#include <QString>
#include <optional>

#include "platform/BoxNumber.h"

namespace platform {

// lenientNumber of the text: its longest leading decimal number, 0 when there is none.
double lenientNumberOf(const QString& text);
// The lenient number rounded halves to even, limited to the range of an int (a slider
// value, a twips position, a flag).
int wholeNumberOf(const QString& text);
// strictNumber of the whole text.
std::optional<double> strictNumberOf(const QString& text);
// readBoxNumber of a box's text; blanks around it of any kind (a pasted no-break space)
// are passed over.
BoxNumber readBoxNumber(const QString& text, BoxNumberForm form);
// numberToText as a QString ("5", "9.95").
QString numberText(double value);
// boxText (BoxNumber.h) of a number text the program wrote: how it goes into a number box.
QString boxText(const QString& programText);
// numberText as it goes into a number box: "1.125" as "1.1250", so the box reads 1.125, not
// 1125; every other number as numberText writes it ("133.5", "1000", "9.95").
QString boxNumberText(double value);

// The plain number form the program writes where it turns a number into text without a
// pattern: a leading blank for a value of 0 or above and "-" for a negative one, no zero
// before the decimal point (" .5"), "." as the decimal point, at most seven significant
// digits (a single-precision value), and the exponent form ("1.5E-05", "1E+07") for
// magnitudes below 0.0001 or from 10,000,000 on.
QString Plain_Number_Text(float value);
inline QString Plain_Number_Text(int value) { return Plain_Number_Text(static_cast<float>(value)); }

}  // namespace platform
