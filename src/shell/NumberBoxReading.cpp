/*
 * Turns a number box's text into a value or into a refusal that names the box. Box_Number_Refusal
 * reads the text with platform::readBoxNumber and maps a refused, empty or ambiguous reading, or a
 * value beyond the rule's largest, to a header and prompt assembled from LanguageTexts pieces.
 * Box_Number shows such a refusal and gives nullopt, otherwise the value read. Box_Number_Or
 * answers an empty box with its default before any check.
 */
#include "shell/NumberBoxReading.h"

#include <cmath>

#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberTooLargeMessage.h"

namespace {

// A pasted page of text is no part of a message.
QString quoted(const QString& text) {
    // A trimmed text of 50 characters becomes its first 40 plus "…", 41 in all; 40 or fewer are
    // kept whole.
    constexpr qsizetype kLongest = 40;
    const QString trimmed = text.trimmed();
    return trimmed.size() <= kLongest ? trimmed : trimmed.left(kLongest) + QStringLiteral("…");
}

const QString& formHint(const LanguageTexts& texts, const NumberBoxRule& rule) {
    // fromOne matters only for Whole. SignedDecimal, and any value the switch does not name, ends
    // on the signed decimal hint.
    switch (rule.form) {
        case platform::BoxNumberForm::Whole:
            return rule.fromOne ? texts.Msg_Box_Takes_Whole_From_One : texts.Msg_Box_Takes_Whole;
        case platform::BoxNumberForm::SignedWhole: return texts.Msg_Box_Takes_Signed_Whole;
        case platform::BoxNumberForm::Decimal: return texts.Msg_Box_Takes_Decimal;
        case platform::BoxNumberForm::SignedDecimal: break;
    }
    return texts.Msg_Box_Takes_Signed_Decimal;
}

}  // namespace

QString Box_Not_A_Number_Prompt(const LanguageTexts& texts, const QString& boxName, const QString& text,
                                platform::BoxNumberForm form) {
    // Wrapping the form in a default rule leaves fromOne false, so a whole-number box gets the
    // plain whole hint here.
    return Box_Not_A_Number_Prompt(texts, boxName, text, NumberBoxRule{form});
}

QString Box_Not_A_Number_Prompt(const LanguageTexts& texts, const QString& boxName, const QString& text,
                                const NumberBoxRule& rule) {
    return texts.Msg_Box_Not_A_Number_Text_01 + quoted(text) + texts.Msg_Box_Not_A_Number_Text_02 + boxName.trimmed() +
           texts.Msg_Box_Not_A_Number_Text_03 + formHint(texts, rule);
}

QString Box_Empty_Prompt(const LanguageTexts& texts, const QString& boxName) {
    return texts.Msg_Box_Empty_Text_01 + boxName.trimmed() + texts.Msg_Box_Empty_Text_02;
}

QString Box_Ambiguous_Prompt(const LanguageTexts& texts, const QString& boxName, const QString& text,
                             const platform::BoxNumber& read) {
    // The decimal reading gets a fourth decimal where it needs one ("1.2340"), and is given
    // with either decimal mark: both read so in every box that takes a fraction.
    const QString decimal = platform::boxNumberText(read.decimal);
    // "1.2340" becomes "1,2340 / 1.2340"; a reading without "." is given as it stands.
    const QString decimalWritings =
        decimal.contains(u'.') ? QString(decimal).replace(u'.', u',') + QStringLiteral(" / ") + decimal : decimal;
    return texts.Msg_Box_Ambiguous_Text_01 + quoted(text) + texts.Msg_Box_Ambiguous_Text_02 + boxName.trimmed() +
           texts.Msg_Box_Ambiguous_Text_03 + platform::numberText(read.grouped) + texts.Msg_Box_Ambiguous_Text_04 +
           decimalWritings + texts.Msg_Box_Ambiguous_Text_05;
}

BoxRefusal Box_Refusal(const QString& text, const platform::BoxNumber& read, platform::BoxNumberForm form,
                       const QString& boxName, const LanguageTexts& texts) {
    // Refused and any unnamed kind fall through to the not-a-number message below; a Number
    // reading gives an empty refusal.
    switch (read.kind) {
        case platform::BoxNumber::Kind::Number:
            return {};
        case platform::BoxNumber::Kind::Empty:
            return {texts.Msg_Box_Not_A_Number_Header, Box_Empty_Prompt(texts, boxName)};
        case platform::BoxNumber::Kind::Ambiguous:
            return {texts.Msg_Box_Ambiguous_Header, Box_Ambiguous_Prompt(texts, boxName, text, read)};
        case platform::BoxNumber::Kind::Refused:
            break;
    }
    return {texts.Msg_Box_Not_A_Number_Header, Box_Not_A_Number_Prompt(texts, boxName, text, form)};
}

BoxRefusal Box_Number_Refusal(const QString& text, const NumberBoxRule& rule, const QString& boxName,
                              const LanguageTexts& texts) {
    const platform::BoxNumber read = platform::readBoxNumber(text, rule.form);
    // Refused is answered here with the whole rule, so the from-one hint survives; Box_Refusal
    // only passes the form on.
    if (read.kind == platform::BoxNumber::Kind::Refused)
        return {texts.Msg_Box_Not_A_Number_Header, Box_Not_A_Number_Prompt(texts, boxName, text, rule)};
    if (!read.isNumber()) return Box_Refusal(text, read, rule.form, boxName, texts);
    // A largest of 0 disables the check. With largest 1000, "-1500" is refused because its size
    // 1500 exceeds 1000.
    if (rule.largest > 0.0 && std::abs(read.value) > rule.largest)
        return {texts.Msg_Number_Too_Large_Header, Number_Too_Large_Prompt(texts, boxName, rule.largest)};
    return {};
}

std::optional<double> Box_Number(const QString& text, const NumberBoxRule& rule, const QString& boxName,
                                 platform::MessageBoxService& msg, const LanguageTexts& texts) {
    const BoxRefusal refusal = Box_Number_Refusal(text, rule, boxName, texts);
    if (!refusal.isEmpty()) {
        msg.Show(refusal.header, refusal.prompt, platform::MsgStyleInformation);
        return std::nullopt;
    }
    // The text is read a second time; the checks above guarantee this reading is a number.
    return platform::readBoxNumber(text, rule.form).value;
}

std::optional<double> Box_Number_Or(const QString& text, double whenEmpty, const NumberBoxRule& rule,
                                    const QString& boxName, platform::MessageBoxService& msg,
                                    const LanguageTexts& texts) {
    // Whatever readBoxNumber calls empty returns the default silently, without a message.
    if (platform::readBoxNumber(text, rule.form).isEmpty()) return whenEmpty;
    return Box_Number(text, rule, boxName, msg, texts);
}
