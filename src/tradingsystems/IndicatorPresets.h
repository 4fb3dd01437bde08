#pragma once
// The rule preset a new simulation window takes from the indicator chosen in the
// indicator window: which operands (and for two indicators which periods) both condition
// rows start with.
#include <QString>

namespace tradingsystems {

struct SimulationRecord;

// Sets the operand boxes (and for AROON and the Awesome Oscillator the periods) of both
// condition rows from the preset of the indicator name, compared in upper case, exactly.
// A name without a preset changes nothing and returns false.
bool Apply_Indicator_Preset(SimulationRecord& record, const QString& indicatorName);

}  // namespace tradingsystems
