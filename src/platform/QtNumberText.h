#pragma once
// The number rules of NumberText.h for the texts the program holds as QString: settings
// values, captions and the texts of text boxes.
#include <QString>
#include <optional>

namespace platform {

// lenientNumber of the text: its longest leading decimal number, 0 when there is none.
double lenientNumberOf(const QString& text);
// The lenient number rounded halves to even, limited to the range of an int (a slider
// value, a twips position, a flag).
int wholeNumberOf(const QString& text);
// strictNumber of the whole text.
std::optional<double> strictNumberOf(const QString& text);
// numberToText as a QString ("5", "9.95").
QString numberText(double value);

}  // namespace platform
