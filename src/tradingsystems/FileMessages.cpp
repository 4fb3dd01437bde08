/*
 * Shows an unsafe file name as an information box: the first wrong-entry text, the name, a CR LF
 * line break and the second text.
 */
#include "tradingsystems/FileMessages.h"

#include "platform/Services.h"
#include "shell/LanguageTexts.h"

namespace tradingsystems {

void Show_Unsafe_File_Name(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& fileName) {
    msg.Show(texts.Msg_Wrong_Entry_Header,
             texts.Msg_Wrong_Entry_Text_01 + fileName + QStringLiteral("\r\n") + texts.Msg_Wrong_Entry_Text_02,
             platform::MsgStyleInformation);
}

}  // namespace tradingsystems
