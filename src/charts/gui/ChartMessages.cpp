#include "charts/gui/ChartMessages.h"

#include "charts/gui/ChartModules.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"

bool Require_Internet_Connection(const ChartModules& modules) {
    if (modules.platform.connection->isConnected()) return true;
    modules.msg.Show(modules.texts.Msg_Internet_Not_Available_Header, modules.texts.Msg_Internet_Not_Available_Text,
                     platform::MsgStyleInformation);
    return false;
}

void Show_No_Stock_Chosen(const ChartModules& modules) {
    modules.msg.Show(modules.texts.Msg_No_Stock_Chosen_Header,
                     modules.texts.Msg_No_Stock_Chosen_Text_01 + QStringLiteral("\r\n") +
                         modules.texts.Msg_Please_Verify_Selection_Text_01,
                     platform::MsgStyleInformation);
}

void Show_Max_Trendlines(const ChartModules& modules) {
    modules.msg.Show(modules.texts.Msg_Max_Trendlines_Header, modules.texts.Msg_Max_Trendlines_Text_01,
                     platform::MsgStyleInformation);
}
