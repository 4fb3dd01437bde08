/*
 * Builds the lists of number boxes that a backtest and a stored .SIM record read, each with its
 * object name and number form, and reads and names those boxes. Run_Condition_Rows picks the
 * condition rows a run reads. Run_Number_Boxes adds each row's two periods, plus its parameter
 * where readsNumberParameter holds. Stored_Number_Boxes covers all four rows whether or not they
 * are ticked. Record_Box_Number reads any listed box from the record in its form through
 * Record_Field, and Record_Box_Names maps the same object names to the captions used in messages.
 */
#include "tradingsystems/RecordNumbers.h"

#include "platform/QtNumberText.h"
#include "tradingsystems/OperandTable.h"
#include "tradingsystems/RuleConditions.h"
#include "tradingsystems/SimulationRecord.h"
#include "tradingsystems/TradingSystemSetup.h"

namespace tradingsystems {

namespace {

using platform::BoxNumberForm;

// Composes an object name from tab, part and row: item("Combo_Kauf", "_Parameter", 1) gives
// "Combo_Kauf_Parameter_1".
QString item(const char* prefix, const char* part, int i) {
    return QString::fromLatin1(prefix) + QString::fromLatin1(part) + u'_' + QString::number(i);
}

// The boxes of condition row i of the buy ("Combo_Kauf") or sell ("Combo_Verkauf") tab;
// the parameter only where `withParameter` says the backtest reads it as a number.
void addRow(std::vector<RecordNumberBox>& boxes, const char* prefix, int i, bool withParameter) {
    boxes.push_back({item(prefix, "_Indikator_Periode", i), BoxNumberForm::Whole});
    if (withParameter) boxes.push_back({item(prefix, "_Parameter", i), BoxNumberForm::SignedDecimal});
    boxes.push_back({item(prefix, "_Parameter_Periode", i), BoxNumberForm::Whole});
}

// Whether the backtest reads the row's parameter box as a number.
bool readsNumberParameter(const SimulationRecord& r, const RecordConditionRow& row) {
    // A text that names no condition gives a negative index, so Condition_Reads_Parameter is only
    // asked about a valid index and the parameter is then left out of the number boxes.
    const int index = Condition_Index(Record_Row_Text(r, row, "_Bedingung"));
    return index >= 0 && Condition_Reads_Parameter(index) &&
           Parameter_Meant_As_Number(Record_Row_Text(r, row, "_Parameter"));
}

}  // namespace

bool Parameter_Meant_As_Number(const QString& text) {
    const QString t = text.trimmed();
    // A blank text is never a number. Operand_Row is given the untrimmed text, while the
    // first-character test below uses the trimmed one.
    if (t.isEmpty() || Operand_Row(text) >= 0) return false;
    const QChar first = t.front();
    // "-3", "+2" or ",5" count as meant as numbers and a text beginning with a letter does not;
    // whether the whole text reads as a number is left to the box reading.
    return (first >= u'0' && first <= u'9') || first == u'-' || first == u'+' || first == u',' || first == u'.';
}

QString Record_Row_Text(const SimulationRecord& record, const RecordConditionRow& row, const char* part) {
    const RecordField* field = Record_Field(item(row.prefix, part, row.index));
    // An object name that Record_Field does not know yields an empty text rather than a failure.
    return field ? field->get(record) : QString();
}

std::vector<RecordConditionRow> Run_Condition_Rows(const SimulationRecord& r) {
    std::vector<RecordConditionRow> rows{{"Combo_Kauf", 0}};
    if (r.Check_2te_KAUF_Bedingung) rows.push_back({"Combo_Kauf", 1});
    // Option_EXIT_TYP 1 is the time exit (Combo_EXIT_Zeitlich below), so neither sell row is read
    // then; the first buy row is read in every case.
    if (r.Option_EXIT_TYP != 1) {
        rows.push_back({"Combo_Verkauf", 0});
        if (r.Check_2te_VERKAUF_Bedingung) rows.push_back({"Combo_Verkauf", 1});
    }
    return rows;
}

std::vector<RecordNumberBox> Run_Number_Boxes(const SimulationRecord& r) {
    // Only the two fee boxes carry mayStayEmpty, so an empty fee reads as 0 while an empty start
    // capital or analysis period is refused.
    std::vector<RecordNumberBox> boxes{
        {QStringLiteral("TXT_Startkapital"), BoxNumberForm::Decimal},
        {QStringLiteral("Text_HS_KAUFGebühr"), BoxNumberForm::Decimal, true},
        {QStringLiteral("Text_HS_VERKAUFGebühr"), BoxNumberForm::Decimal, true},
        {QStringLiteral("Text_Analyse_Zeitraum"), BoxNumberForm::Whole},
    };
    for (const RecordConditionRow& row : Run_Condition_Rows(r))
        addRow(boxes, row.prefix, row.index, readsNumberParameter(r, row));
    // The stop-loss value is listed only while the box is ticked and the chosen stop-loss type
    // reads a value.
    if (r.Check_ADD_STOP_LOSS && Stop_Loss_Reads_Value(Stop_Loss_Type_Of(r.Combo_Stop_Loss_Typ)))
        boxes.push_back({QStringLiteral("Combo_STOPLOSS_PCT"), BoxNumberForm::Decimal});
    if (r.Option_EXIT_TYP == 1) boxes.push_back({QStringLiteral("Combo_EXIT_Zeitlich"), BoxNumberForm::Whole});
    return boxes;
}

std::vector<RecordNumberBox> Stored_Number_Boxes(const SimulationRecord& r) {
    std::vector<RecordNumberBox> boxes;
    const auto row = [&](const char* prefix, const std::array<QString, 2>& parameter, int i) {
        // A file holds all four rows, so the parameter is listed by its text alone, without asking
        // which condition the row names; i is 0 or 1 and indexes the two-element array.
        addRow(boxes, prefix, i, Parameter_Meant_As_Number(parameter[static_cast<std::size_t>(i)]));
    };
    for (int i = 0; i < 2; ++i) row("Combo_Kauf", r.Combo_Kauf_Parameter, i);
    for (int i = 0; i < 2; ++i) row("Combo_Verkauf", r.Combo_Verkauf_Parameter, i);
    // A stored record lists the stop-loss value in every case, unlike a run.
    boxes.push_back({QStringLiteral("Combo_STOPLOSS_PCT"), BoxNumberForm::Decimal});
    return boxes;
}

std::optional<double> Record_Box_Number(const SimulationRecord& record, const RecordNumberBox& box) {
    const RecordField* field = Record_Field(box.objectName);
    // An object name with no field gives nullopt, the same answer as a box holding no number.
    if (!field) return std::nullopt;
    const platform::BoxNumber read = platform::readBoxNumber(field->get(record), box.form);
    // The empty-box check comes first: an empty fee yields 0.0, while an empty box that may not
    // stay empty falls through to nullopt.
    if (read.isEmpty() && box.mayStayEmpty) return 0.0;
    if (!read.isNumber()) return std::nullopt;
    return read.value;
}

QHash<QString, QString> Record_Box_Names(const RecordBoxCaptions& c) {
    // Each part is trimmed before joining: "Trading-Gebühren" and "pro Kauf" with " " give
    // "Trading-Gebühren pro Kauf".
    const auto joined = [](const QString& first, const QString& second, const QString& between) {
        return first.trimmed() + between + second.trimmed();
    };
    QHash<QString, QString> names{
        {QStringLiteral("TXT_Startkapital"), c.startCapital.trimmed()},
        {QStringLiteral("Text_HS_KAUFGebühr"), joined(c.fees, c.perBuy, QStringLiteral(" "))},
        {QStringLiteral("Text_HS_VERKAUFGebühr"), joined(c.fees, c.perSale, QStringLiteral(" "))},
        {QStringLiteral("Text_Analyse_Zeitraum"), c.analysisPeriod.trimmed()},
        {QStringLiteral("Combo_STOPLOSS_PCT"), c.stopLoss.trimmed()},
        {QStringLiteral("Combo_EXIT_Zeitlich"), joined(c.timeExit, c.daysAfterBuy, QStringLiteral(": "))},
    };
    // The table holds pointers into the captions, which outlive this call.
    const struct {
        const char* prefix;
        const QString* rows[2];
    } tabs[] = {{"Combo_Kauf", {&c.buyConditions, &c.secondBuyCondition}},
                {"Combo_Verkauf", {&c.sellConditions, &c.secondSellCondition}}};
    for (const auto& tab : tabs) {
        for (int i = 0; i < 2; ++i) {
            const QString row = tab.rows[i]->trimmed();
            // Both periods of a row share one name, e.g. "2te Kauf-Bedingung: Periode" for the
            // _Indikator_Periode_1 and _Parameter_Periode_1 boxes; names are made for all four
            // rows, whether or not a run reads them.
            const QString period = joined(row, c.period, QStringLiteral(": "));
            names.insert(item(tab.prefix, "_Indikator_Periode", i), period);
            names.insert(item(tab.prefix, "_Parameter_Periode", i), period);
            names.insert(item(tab.prefix, "_Indikator", i), joined(row, c.indicator, QStringLiteral(": ")));
            names.insert(item(tab.prefix, "_Parameter", i), joined(row, c.parameter, QStringLiteral(": ")));
        }
    }
    return names;
}

}  // namespace tradingsystems
