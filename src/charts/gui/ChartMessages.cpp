/*
 * Thin helpers that show the shared message box with the current language's texts, all taken from
 * the modules.
 */
#include "charts/gui/ChartMessages.h"

#include "charts/gui/ChartModules.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"
#include "shell/WebAnswerMessages.h"

// Passes on the connection service, the message box and the texts, and returns the answer
// unchanged.
bool Require_Internet_Connection(const ChartModules& modules) {
    return Check_Internet_Connection(*modules.platform.connection, modules.msg, modules.texts);
}

void Show_No_Stock_Chosen(const ChartModules& modules) {
    // The two texts are joined by CR LF, so they show as two lines.
    modules.msg.Show(modules.texts.Msg_No_Stock_Chosen_Header,
                     modules.texts.Msg_No_Stock_Chosen_Text_01 + QStringLiteral("\r\n") +
                         modules.texts.Msg_Please_Verify_Selection_Text_01,
                     platform::MsgStyleInformation);
}

void Show_Max_Trendlines(const ChartModules& modules) {
    modules.msg.Show(modules.texts.Msg_Max_Trendlines_Header, modules.texts.Msg_Max_Trendlines_Text_01,
                     platform::MsgStyleInformation);
}
