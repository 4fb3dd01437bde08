/*
 * Lists the operand boxes that a backtest reads and checks each box's text. Run_Operand_Boxes
 * walks the rows that Run_Condition_Rows gives. Operand_Box_Holds_Entry tests a listed box against
 * the operand list, and for a parameter also against number text. Operand_Box_Refusal builds the
 * message for a box that fails.
 */
#include "tradingsystems/RecordOperands.h"

#include "shell/EntryBoxMessage.h"
#include "shell/LanguageTexts.h"
#include "tradingsystems/OperandTable.h"
#include "tradingsystems/RecordNumbers.h"
#include "tradingsystems/RuleConditions.h"
#include "tradingsystems/SimulationRecord.h"
#include "tradingsystems/TradingSystemSetup.h"

namespace tradingsystems {

std::vector<RecordOperandBox> Run_Operand_Boxes(const SimulationRecord& record) {
    std::vector<RecordOperandBox> boxes;
    for (const RecordConditionRow& row : Run_Condition_Rows(record)) {
        // A condition that names none of the 21 reads no operand (it is said on its own).
        const int condition = Condition_Index(Record_Row_Text(record, row, "_Bedingung"));
        if (condition < 0) continue;
        const QString index = u'_' + QString::number(row.index);
        const QString prefix = QString::fromLatin1(row.prefix);
        boxes.push_back({prefix + QStringLiteral("_Indikator") + index, false});
        // Only a parameter box is marked takesNumber, so a number is accepted there and nowhere
        // else.
        if (Condition_Reads_Parameter(condition))
            boxes.push_back({prefix + QStringLiteral("_Parameter") + index, true});
    }
    return boxes;
}

bool Operand_Box_Holds_Entry(const SimulationRecord& record, const RecordOperandBox& box) {
    const RecordField* field = Record_Field(box.objectName);
    // An object name with no field counts as not holding an entry, so the run is refused for that
    // box.
    if (!field) return false;
    const QString text = field->get(record);
    // An indicator box passes only with an operand's name; a parameter box also passes when
    // Is_Number_Text accepts its text.
    return Operand_Row(text) >= 0 || (box.takesNumber && Is_Number_Text(text));
}

QString Operand_Box_Refusal(const LanguageTexts& t, const QString& boxName, const QString& text, bool takesNumber) {
    return Box_Not_An_Entry_Prompt(t, boxName, text,
                                   takesNumber ? t.Msg_Box_Takes_Operand_Or_Number : t.Msg_Box_Takes_Operand);
}

}  // namespace tradingsystems
