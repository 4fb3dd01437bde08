/*
 * Turns the texts of a simulation record into a TradingSystemSetup that a backtest runs without
 * reading texts again. Compile_Trading_System reads the buy rows, then the sell rows, then the
 * time exit, stop-loss and money. Each row goes through condition(), which looks up the condition
 * index and then its operands through operand(). operand() tries a number first (parameter side
 * only), then an operand-table row, then a period. Every text that names nothing or reads as no
 * number goes to note(), and all these steps share the one problem list.
 */
#include "tradingsystems/TradingSystemSetup.h"

#include <algorithm>
#include <cmath>

#include "indicators/PriceSeries.h"
#include "platform/QtNumberText.h"
#include "tradingsystems/OperandTable.h"
#include "tradingsystems/RuleConditions.h"
#include "tradingsystems/SimulationRecord.h"

namespace tradingsystems {

namespace {

// Adds a problem unless an equal one (same kind and same text, by the defaulted ==) is already
// listed, so a text typed wrong in two rows is reported once and the list keeps the order in which
// texts were met.
void note(std::vector<SetupProblem>& problems, SetupProblem::Kind kind, const QString& text) {
    const SetupProblem problem{kind, text};
    if (std::find(problems.begin(), problems.end(), problem) == problems.end()) problems.push_back(problem);
}

// A number leaves row at -1 with isNumber set, so known() holds and period stays 1. An unknown
// text or an unreadable period leaves row at -1 without isNumber, so known() is false and a
// problem is noted.
RuleOperand operand(const QString& text, const QString& periodText, bool numbersAllowed,
                    std::vector<SetupProblem>& problems) {
    RuleOperand op;
    op.text = text;
    // A number is read as a number box reads it: "2,5" is the threshold 2.5 and "50.000,5"
    // is 50000.5, never 2 or 50; a text such as "1e3" or "12a3" is no number (and no operand).
    if (numbersAllowed) {
        const platform::BoxNumber read = platform::readBoxNumber(text, platform::BoxNumberForm::SignedDecimal);
        if (read.isNumber()) {
            op.isNumber = true;
            op.number = static_cast<float>(read.value);
            return op;
        }
    }
    op.row = Operand_Row(text);
    if (op.row < 0) {
        note(problems, SetupProblem::Kind::UnknownOperand, text);
        return op;
    }
    // An operand without a period it can read never holds (a stored system's "10,5").
    const std::optional<int> period = Rule_Period(periodText);
    if (!period) {
        note(problems, SetupProblem::Kind::NotANumber, periodText);
        // Reset to -1 although the text named a row, so known() turns false and the operand is
        // treated like an unknown one.
        op.row = -1;
        return op;
    }
    op.period = *period;
    return op;
}

// The condition of row i of the buy or sell tab.
RuleCondition condition(const std::array<QString, 2>& indicator, const std::array<QString, 2>& indicatorPeriod,
                        const std::array<QString, 2>& condition, const std::array<QString, 2>& parameter,
                        const std::array<QString, 2>& parameterPeriod, int i, std::vector<SetupProblem>& problems) {
    RuleCondition c;
    c.conditionText = condition[i];
    c.condition = Condition_Index(condition[i]);
    // An unknown condition stops here: its operands keep their defaults and their texts are never
    // checked, so one bad condition gives one problem, not three.
    if (c.condition < 0) {
        note(problems, SetupProblem::Kind::UnknownCondition, condition[i]);
        return c;
    }
    c.indicator = operand(indicator[i], indicatorPeriod[i], false, problems);
    // The indicator side never reads a number. The parameter is compiled only when the condition
    // compares with one, so junk in an unused parameter box is not listed.
    if (c.readsParameter()) c.parameter = operand(parameter[i], parameterPeriod[i], true, problems);
    return c;
}

}  // namespace

bool RuleCondition::readsParameter() const { return Condition_Reads_Parameter(condition); }

const std::array<QString, 7>& Stop_Loss_Type_Names() {
    // Built on the first call and shared afterwards. The order must match the StopLossType
    // enumerators, because Stop_Loss_Type_Of casts the index it finds.
    static const std::array<QString, 7> names{
        QStringLiteral("x% unter Einstiegskurs"),
        QStringLiteral("x% unter Einstiegskurs (nachziehend)"),
        QStringLiteral("Close unter Einstiegskurs minus x-facher True-Range"),
        QStringLiteral("Neues x-Tages-Tief nach Kauf"),
        QStringLiteral("Close unter Unterstützung Pivot1"),
        QStringLiteral("Close unter Unterstützung Pivot2"),
        QStringLiteral("Close unter Unterstützung Pivot3"),
    };
    return names;
}

StopLossType Stop_Loss_Type_Of(const QString& text) {
    const auto& names = Stop_Loss_Type_Names();
    const auto found = std::find(names.begin(), names.end(), text);
    // The position in the array is the enumerator: the fourth name (index 3) gives NewLowAfterBuy.
    // Any other text, even one that differs only by a space, gives Unknown.
    return found == names.end() ? StopLossType::Unknown : static_cast<StopLossType>(found - names.begin());
}

bool Stop_Loss_Reads_Value(StopLossType type) {
    return type == StopLossType::PercentBelowEntry || type == StopLossType::TrueRangeBelowEntry;
}

std::optional<int> Rule_Period(const QString& text) {
    const platform::BoxNumber read = platform::readBoxNumber(text, platform::BoxNumberForm::Whole);
    if (!read.isNumber()) return std::nullopt;
    // Example: "0" gives 1, "20" gives 20, and a number above kMaxDays gives kMaxDays.
    return static_cast<int>(std::clamp(read.value, 1.0, static_cast<double>(kMaxDays)));
}

bool Is_Number_Text(const QString& text) {
    return platform::readBoxNumber(text, platform::BoxNumberForm::SignedDecimal).isNumber();
}

TradingSystemSetup Compile_Trading_System(const SimulationRecord& r) {
    TradingSystemSetup s;
    auto& problems = s.problems;
    s.secondBuy = r.Check_2te_KAUF_Bedingung;
    s.secondSell = r.Check_2te_VERKAUF_Bedingung;
    // Option_EXIT_TYP 1 is the time exit. Then the loop below reads no sell row, and sell keeps
    // its defaults with condition -1.
    s.sellByConditions = r.Option_EXIT_TYP != 1;
    for (int i = 0; i < 2; ++i) {
        // The second row is read only when its check box is ticked; otherwise buy[1] keeps its
        // defaults.
        if (i == 1 && !s.secondBuy) break;
        s.buy[i] = condition(r.Combo_Kauf_Indikator, r.Combo_Kauf_Indikator_Periode, r.Combo_Kauf_Bedingung,
                             r.Combo_Kauf_Parameter, r.Combo_Kauf_Parameter_Periode, i, problems);
    }
    for (int i = 0; s.sellByConditions && i < 2; ++i) {
        if (i == 1 && !s.secondSell) break;
        s.sell[i] = condition(r.Combo_Verkauf_Indikator, r.Combo_Verkauf_Indikator_Periode, r.Combo_Verkauf_Bedingung,
                              r.Combo_Verkauf_Parameter, r.Combo_Verkauf_Parameter_Periode, i, problems);
    }
    // The window's money, period and exit are refused before a run when they are no numbers
    // (SimulationRunner::Check_Record); read here as the check read them.
    const auto number = [](const QString& text, platform::BoxNumberForm form) {
        const platform::BoxNumber read = platform::readBoxNumber(text, form);
        // An unreadable text counts as 0 here and is not listed as a problem.
        return read.isNumber() ? read.value : 0.0;
    };
    const auto days = [&number](const QString& text) {
        return static_cast<int>(
            std::clamp(number(text, platform::BoxNumberForm::Whole), 0.0, static_cast<double>(kMaxDays)));
    };
    s.exitDays = days(r.Combo_EXIT_Zeitlich);
    s.stopLoss = r.Check_ADD_STOP_LOSS;
    s.stopType = Stop_Loss_Type_Of(r.Combo_Stop_Loss_Typ);
    // An unknown rule is listed only while the stop-loss is switched on; stopType is Unknown
    // either way.
    if (s.stopLoss && s.stopType == StopLossType::Unknown)
        note(problems, SetupProblem::Kind::UnknownStopLossType, r.Combo_Stop_Loss_Typ);
    // Only the percentage and true-range rules read x. For the others, stopValue stays 0 and its
    // box is not checked.
    if (s.stopLoss && Stop_Loss_Reads_Value(s.stopType)) {
        const platform::BoxNumber stop = platform::readBoxNumber(r.Combo_STOPLOSS_PCT, platform::BoxNumberForm::Decimal);
        if (stop.isNumber()) {
            s.stopValue = static_cast<float>(stop.value);
        } else {
            // A stored system's stop-loss without a value it can read never stops.
            note(problems, SetupProblem::Kind::NotANumber, r.Combo_STOPLOSS_PCT);
            // This switches off a rule whose name was valid. The problem is listed under the
            // value's text, not under the rule's name.
            s.stopType = StopLossType::Unknown;
        }
    }
    s.startCapital = number(r.TXT_Startkapital, platform::BoxNumberForm::Decimal);
    s.feeBuy = number(r.Text_HS_KAUFGebühr, platform::BoxNumberForm::Decimal);
    s.feeSell = number(r.Text_HS_VERKAUFGebühr, platform::BoxNumberForm::Decimal);
    s.analysisDays = days(r.Text_Analyse_Zeitraum);
    return s;
}

}  // namespace tradingsystems
