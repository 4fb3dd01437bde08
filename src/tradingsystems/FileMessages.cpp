#include "tradingsystems/FileMessages.h"

#include "platform/Services.h"
#include "shell/LanguageTexts.h"

namespace tradingsystems {

void Show_Unsafe_File_Name(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& fileName) {
    msg.Show(texts.Msg_Wrong_Entry_Header,
             texts.Msg_Wrong_Entry_Text_01 + fileName + QStringLiteral("\r\n") + texts.Msg_Wrong_Entry_Text_02,
             platform::MsgStyleInformation);
}

void Show_File_Not_Written(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& path) {
    msg.Show(texts.Msg_File_Not_Available_Header, texts.Msg_File_Not_Available_Text_01 + path,
             platform::MsgStyleInformation);
}

}  // namespace tradingsystems
