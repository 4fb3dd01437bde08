#pragma once
// The operand boxes of the trading-system window as a run reads them: the indicator and the
// parameter of every condition the backtest reads. Each must name an operand of the list
// (OperandTable.h); a parameter may hold a number instead (read as a number box reads it).
// A text that is neither ("", "½", "nan", a mistyped name) would leave its condition
// without a series, and the backtest would show a result the system never made: the run is
// refused naming the box.
#include <QString>
#include <vector>

class LanguageTexts;

namespace tradingsystems {

struct SimulationRecord;

struct RecordOperandBox {
    QString objectName;        // "Combo_Kauf_Indikator_0", "Combo_Verkauf_Parameter_1" ...
    bool takesNumber = false;  // a parameter: a number as well as an operand
};

// The operand boxes a backtest of the record reads, in the order of the window's tabs: of
// every condition row it reads (RecordNumbers.h, Run_Condition_Rows) whose condition names
// one of the 21, the indicator, and the parameter where the condition compares with one.
std::vector<RecordOperandBox> Run_Operand_Boxes(const SimulationRecord& record);

// Whether the box holds what it takes: an operand's name, or for a parameter a number.
bool Operand_Box_Holds_Entry(const SimulationRecord& record, const RecordOperandBox& box);

// The refusal's text: the box (its name as the window shows it), what it holds (up to 40
// characters) and what it takes.
QString Operand_Box_Refusal(const LanguageTexts& texts, const QString& boxName, const QString& text, bool takesNumber);

}  // namespace tradingsystems
