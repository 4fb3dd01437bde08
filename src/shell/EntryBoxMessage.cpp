#include "shell/EntryBoxMessage.h"

#include "shell/LanguageTexts.h"

QString Box_Not_An_Entry_Prompt(const LanguageTexts& texts, const QString& boxName, const QString& text,
                                const QString& takes) {
    // A pasted page of text is no part of a message.
    constexpr qsizetype kLongest = 40;
    const QString shown = text.size() <= kLongest ? text : text.left(kLongest) + QStringLiteral("…");
    return texts.Msg_Box_Not_An_Operand_Text_01 + boxName.trimmed() + texts.Msg_Box_Not_An_Operand_Text_02 + shown +
           texts.Msg_Box_Not_An_Operand_Text_03 + takes;
}
