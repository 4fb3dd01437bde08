#pragma once
// The rule operands: the 103 upper-case names a rule can compare ("CLOSE", "RSI",
// "MACD-TRIGGER", "PIVOT-S1" ...), each with the calculation of the indicator engine it
// runs and the series it takes. Building an operand runs its calculation with the rule's
// period and copies days 1..N of the series in single precision.
#include <QString>
#include <vector>

class IndicatorEngine;

namespace tradingsystems {

// Runs the operand's calculation (if it has one) with `period` on the engine's share and
// writes days 1..days of its series into out[1..days]. The engine's Analysis_Days must
// be `days`; days must not exceed the share's Days_Loaded.
using OperandBuild = void (*)(IndicatorEngine& engine, int period, int days, float* out);

struct OperandRow {
    QString name;
    OperandBuild build;
};

// The 103 rows (the 100 names of the window's lists and "CHAIKIN VOLATILITÄT-TRIGGER",
// "GAPO", "PAIN-TRIGGER").
const std::vector<OperandRow>& Operand_Table();
// The row of an operand text: the text upper-cased (not trimmed) compared exactly; -1 for
// a text that names no operand.
int Operand_Row(const QString& text);

}  // namespace tradingsystems
