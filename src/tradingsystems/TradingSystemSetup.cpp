#include "tradingsystems/TradingSystemSetup.h"

#include <algorithm>
#include <cmath>

#include "indicators/PriceSeries.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "tradingsystems/OperandTable.h"
#include "tradingsystems/RuleConditions.h"
#include "tradingsystems/SimulationRecord.h"

namespace tradingsystems {

namespace {

void note(std::vector<SetupProblem>& problems, SetupProblem::Kind kind, const QString& text) {
    const SetupProblem problem{kind, text};
    if (std::find(problems.begin(), problems.end(), problem) == problems.end()) problems.push_back(problem);
}

RuleOperand operand(const QString& text, const QString& periodText, bool numbersAllowed,
                    std::vector<SetupProblem>& problems) {
    RuleOperand op;
    op.text = text;
    op.period = Rule_Period(periodText);
    if (numbersAllowed && Is_Number_Text(text)) {
        op.isNumber = true;
        // A German user's decimal comma is the decimal point: "2,5" is the threshold 2.5,
        // never 2 ("1,000" still reads 1, as before).
        QString pointed = text;
        pointed.replace(u',', u'.');
        op.number = static_cast<float>(platform::lenientNumberOf(pointed));
        return op;
    }
    op.row = Operand_Row(text);
    if (op.row < 0) note(problems, SetupProblem::Kind::UnknownOperand, text);
    return op;
}

// The condition of row i of the buy or sell tab.
RuleCondition condition(const std::array<QString, 2>& indicator, const std::array<QString, 2>& indicatorPeriod,
                        const std::array<QString, 2>& condition, const std::array<QString, 2>& parameter,
                        const std::array<QString, 2>& parameterPeriod, int i, std::vector<SetupProblem>& problems) {
    RuleCondition c;
    c.conditionText = condition[i];
    c.condition = Condition_Index(condition[i]);
    if (c.condition < 0) {
        note(problems, SetupProblem::Kind::UnknownCondition, condition[i]);
        return c;
    }
    c.indicator = operand(indicator[i], indicatorPeriod[i], false, problems);
    if (c.readsParameter()) c.parameter = operand(parameter[i], parameterPeriod[i], true, problems);
    return c;
}

}  // namespace

bool RuleCondition::readsParameter() const { return Condition_Reads_Parameter(condition); }

const std::array<QString, 7>& Stop_Loss_Type_Names() {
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

int Rule_Period(const QString& text) {
    const double value = platform::lenientNumberOf(text);
    return static_cast<int>(std::clamp(platform::roundHalfEven(value), 1LL, static_cast<long long>(kMaxDays)));
}

bool Is_Number_Text(const QString& text) {
    QString plain = text;
    plain.remove(u',');
    return !plain.trimmed().isEmpty() && platform::strictNumberOf(plain).has_value();
}

TradingSystemSetup Compile_Trading_System(const SimulationRecord& r) {
    TradingSystemSetup s;
    auto& problems = s.problems;
    s.secondBuy = r.Check_2te_KAUF_Bedingung;
    s.secondSell = r.Check_2te_VERKAUF_Bedingung;
    s.sellByConditions = r.Option_EXIT_TYP != 1;
    for (int i = 0; i < 2; ++i) {
        if (i == 1 && !s.secondBuy) break;
        s.buy[i] = condition(r.Combo_Kauf_Indikator, r.Combo_Kauf_Indikator_Periode, r.Combo_Kauf_Bedingung,
                             r.Combo_Kauf_Parameter, r.Combo_Kauf_Parameter_Periode, i, problems);
    }
    for (int i = 0; s.sellByConditions && i < 2; ++i) {
        if (i == 1 && !s.secondSell) break;
        s.sell[i] = condition(r.Combo_Verkauf_Indikator, r.Combo_Verkauf_Indikator_Periode, r.Combo_Verkauf_Bedingung,
                              r.Combo_Verkauf_Parameter, r.Combo_Verkauf_Parameter_Periode, i, problems);
    }
    s.exitDays = platform::wholeNumberOf(r.Combo_EXIT_Zeitlich);
    s.stopLoss = r.Check_ADD_STOP_LOSS;
    s.stopValue = static_cast<float>(platform::lenientNumberOf(r.Combo_STOPLOSS_PCT));
    const auto& names = Stop_Loss_Type_Names();
    const auto found = std::find(names.begin(), names.end(), r.Combo_Stop_Loss_Typ);
    s.stopType = found == names.end() ? StopLossType::Unknown : static_cast<StopLossType>(found - names.begin());
    if (s.stopLoss && s.stopType == StopLossType::Unknown)
        note(problems, SetupProblem::Kind::UnknownStopLossType, r.Combo_Stop_Loss_Typ);
    s.startCapital = platform::lenientNumberOf(r.TXT_Startkapital);
    s.feeBuy = platform::lenientNumberOf(r.Text_HS_KAUFGebühr);
    s.feeSell = platform::lenientNumberOf(r.Text_HS_VERKAUFGebühr);
    s.analysisDays =
        static_cast<int>(std::clamp(platform::roundHalfEven(platform::lenientNumberOf(r.Text_Analyse_Zeitraum)), 0LL,
                                    static_cast<long long>(kMaxDays)));
    return s;
}

}  // namespace tradingsystems
