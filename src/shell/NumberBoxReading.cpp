#include "shell/NumberBoxReading.h"

#include <cmath>

#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberTooLargeMessage.h"

namespace {

// A pasted page of text is no part of a message.
QString quoted(const QString& text) {
    constexpr qsizetype kLongest = 40;
    const QString trimmed = text.trimmed();
    return trimmed.size() <= kLongest ? trimmed : trimmed.left(kLongest) + QStringLiteral("…");
}

const QString& formHint(const LanguageTexts& texts, platform::BoxNumberForm form) {
    switch (form) {
        case platform::BoxNumberForm::Whole: return texts.Msg_Box_Takes_Whole;
        case platform::BoxNumberForm::SignedWhole: return texts.Msg_Box_Takes_Signed_Whole;
        case platform::BoxNumberForm::Decimal: return texts.Msg_Box_Takes_Decimal;
        case platform::BoxNumberForm::SignedDecimal: break;
    }
    return texts.Msg_Box_Takes_Signed_Decimal;
}

}  // namespace

QString Box_Not_A_Number_Prompt(const LanguageTexts& texts, const QString& boxName, const QString& text,
                                platform::BoxNumberForm form) {
    return texts.Msg_Box_Not_A_Number_Text_01 + quoted(text) + texts.Msg_Box_Not_A_Number_Text_02 +
           boxName.trimmed() + texts.Msg_Box_Not_A_Number_Text_03 + formHint(texts, form);
}

QString Box_Empty_Prompt(const LanguageTexts& texts, const QString& boxName) {
    return texts.Msg_Box_Empty_Text_01 + boxName.trimmed() + texts.Msg_Box_Empty_Text_02;
}

QString Box_Number_Refusal(const QString& text, const NumberBoxRule& rule, const QString& boxName,
                           const LanguageTexts& texts) {
    const platform::BoxNumber read = platform::readBoxNumber(text, rule.form);
    if (read.isEmpty()) return Box_Empty_Prompt(texts, boxName);
    if (!read.isNumber()) return Box_Not_A_Number_Prompt(texts, boxName, text, rule.form);
    if (rule.largest > 0.0 && std::abs(read.value) > rule.largest)
        return Number_Too_Large_Prompt(texts, boxName, rule.largest);
    return QString();
}

std::optional<double> Box_Number(const QString& text, const NumberBoxRule& rule, const QString& boxName,
                                 platform::MessageBoxService& msg, const LanguageTexts& texts) {
    const platform::BoxNumber read = platform::readBoxNumber(text, rule.form);
    if (read.isEmpty()) {
        msg.Show(texts.Msg_Box_Not_A_Number_Header, Box_Empty_Prompt(texts, boxName), platform::MsgStyleInformation);
        return std::nullopt;
    }
    if (!read.isNumber()) {
        msg.Show(texts.Msg_Box_Not_A_Number_Header, Box_Not_A_Number_Prompt(texts, boxName, text, rule.form),
                 platform::MsgStyleInformation);
        return std::nullopt;
    }
    if (rule.largest > 0.0 && std::abs(read.value) > rule.largest) {
        Show_Number_Too_Large(msg, texts, boxName, rule.largest);
        return std::nullopt;
    }
    return read.value;
}

std::optional<double> Box_Number_Or(const QString& text, double whenEmpty, const NumberBoxRule& rule,
                                    const QString& boxName, platform::MessageBoxService& msg,
                                    const LanguageTexts& texts) {
    if (platform::readBoxNumber(text, rule.form).isEmpty()) return whenEmpty;
    return Box_Number(text, rule, boxName, msg, texts);
}
