#pragma once
// A trading system as the backtest runs it: the record's texts read once (conditions and
// operands looked up, periods and money read as numbers), so a run over many shares reads
// the record once. What names no condition, operand or stop-loss rule is listed as a
// problem, which a run reports once.
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace tradingsystems {

struct SimulationRecord;

// One operand of a rule: a row of the operand table, or (parameter side only) a number.
struct RuleOperand {
    QString text;  // as typed
    int row = -1;  // Operand_Table() row; -1 for a number or an unknown text
    bool isNumber = false;
    float number = 0.0f;
    int period = 1;  // Rule_Period of its period box
    bool known() const { return row >= 0 || isNumber; }
};

// One condition: condition index (Condition_Index, -1 unknown) and its two operands.
struct RuleCondition {
    QString conditionText;
    int condition = -1;
    RuleOperand indicator;
    RuleOperand parameter;
    bool readsParameter() const;
};

// The stop-loss rules, in the order of their names (Stop_Loss_Type_Names()).
enum class StopLossType {
    PercentBelowEntry,          // "x% unter Einstiegskurs"
    PercentBelowEntryTrailing,  // "x% unter Einstiegskurs (nachziehend)": never holds
    TrueRangeBelowEntry,        // "Close unter Einstiegskurs minus x-facher True-Range"
    NewLowAfterBuy,             // "Neues x-Tages-Tief nach Kauf": never holds
    BelowPivot1,                // "Close unter Unterstützung Pivot1"
    BelowPivot2,
    BelowPivot3,
    Unknown,
};
// The seven names the stop-loss rule is compared with (exactly, untrimmed).
const std::array<QString, 7>& Stop_Loss_Type_Names();
// The rule of that name (Unknown for any other text).
StopLossType Stop_Loss_Type_Of(const QString& text);
// Whether the rule reads the stop-loss value x (the percentage, the multiple of the true
// range); the pivot rules do not, nor the two rules that never hold.
bool Stop_Loss_Reads_Value(StopLossType type);

struct SetupProblem {
    // NotANumber: a period or stop-loss value of a stored system that is no number its box
    // takes (the window's own boxes are refused before a run, SimulationRunner::Check_Record).
    enum class Kind { UnknownOperand, UnknownCondition, UnknownStopLossType, NotANumber };
    Kind kind;
    QString text;  // the text as typed
    bool operator==(const SetupProblem&) const = default;
};

struct TradingSystemSetup {
    // Index 0 the first condition, 1 the second.
    std::array<RuleCondition, 2> buy;
    std::array<RuleCondition, 2> sell;
    bool secondBuy = false;        // Check_2te_KAUF_Bedingung
    bool secondSell = false;       // Check_2te_VERKAUF_Bedingung
    bool sellByConditions = true;  // Option_EXIT_TYP(0); else the time exit
    int exitDays = 0;              // Combo_EXIT_Zeitlich as a whole number
    bool stopLoss = false;         // Check_ADD_STOP_LOSS
    StopLossType stopType = StopLossType::PercentBelowEntry;
    float stopValue = 0.0f;     // HS_Stop_Loss_Value: x of the stop-loss rule
    double startCapital = 0.0;  // TXT_Startkapital
    double feeBuy = 0.0;        // Text_HS_KAUFGebühr
    double feeSell = 0.0;       // Text_HS_VERKAUFGebühr
    int analysisDays = 0;       // Text_Analyse_Zeitraum, at most the day capacity
    // What names nothing or reads as no number, in the order the rule reads it; each text once.
    std::vector<SetupProblem> problems;
};

// Reads the record. Only what a backtest reads is looked at: the second conditions when
// their check boxes are ticked, the sell conditions when selling by conditions, a
// parameter when its condition compares with one, the stop-loss rule when it is switched
// on.
TradingSystemSetup Compile_Trading_System(const SimulationRecord& record);

// A rule period as the backtest passes it on: the whole number the text reads as (the one
// reading of a box, platform/BoxNumber.h), a period below 1 taken as 1, at most the day
// capacity; nullopt for a text that is no whole number ("14.5", "-3", "", "14a").
std::optional<int> Rule_Period(const QString& text);
// Whether a text is a number a parameter box takes: the one reading of a box with a sign
// and a fraction ("2,5" and "2.5" are 2.5, "1.000,5" is 1000.5; "1e3" and "12a3" are none).
bool Is_Number_Text(const QString& text);

}  // namespace tradingsystems
