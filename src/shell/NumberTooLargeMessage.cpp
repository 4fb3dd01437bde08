/*
 * Checks a number box's text against its bound and tells the user when it is too large.
 * Say_If_Too_Large runs the check and, only when it fails, shows one information message whose
 * text Number_Too_Large_Prompt builds from the box name and the bound.
 */
#include "shell/NumberTooLargeMessage.h"

#include <cmath>

#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"

QString Number_Too_Large_Prompt(const LanguageTexts& texts, const QString& boxName, double largest) {
    return texts.Msg_Number_Too_Large_Text_01 + boxName.trimmed() + texts.Msg_Number_Too_Large_Text_02 +
           platform::numberText(largest);
}

void Show_Number_Too_Large(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& boxName,
                           double largest) {
    msg.Show(texts.Msg_Number_Too_Large_Header, Number_Too_Large_Prompt(texts, boxName, largest),
             platform::MsgStyleInformation);
}

bool Number_Too_Large(const QString& text, double largest) {
    // The size is compared, so with a bound of 1000000 both "2000000" and "-2000000" are too
    // large, while "1000000" itself is taken.
    return std::abs(platform::lenientNumberOf(text)) > largest;
}

bool Say_If_Too_Large(const QString& text, double largest, platform::MessageBoxService& msg,
                      const LanguageTexts& texts, const QString& boxName) {
    if (!Number_Too_Large(text, largest)) return false;
    Show_Number_Too_Large(msg, texts, boxName, largest);
    return true;
}
