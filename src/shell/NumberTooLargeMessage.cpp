#include "shell/NumberTooLargeMessage.h"

#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"

void Show_Number_Too_Large(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& boxName,
                           double largest) {
    msg.Show(texts.Msg_Number_Too_Large_Header,
             texts.Msg_Number_Too_Large_Text_01 + boxName.trimmed() + texts.Msg_Number_Too_Large_Text_02 +
                 platform::numberText(largest),
             platform::MsgStyleInformation);
}

bool Say_If_Too_Large(double value, double largest, platform::MessageBoxService& msg, const LanguageTexts& texts,
                      const QString& boxName) {
    if (!(value > largest)) return false;
    Show_Number_Too_Large(msg, texts, boxName, largest);
    return true;
}
