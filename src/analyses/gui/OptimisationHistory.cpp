/*
 * Sends an optimisation trade history to the host's shared result list, or says that there is none
 * when it is empty.
 */
#include "analyses/gui/OptimisationHistory.h"

#include "analyses/OptimiserFigures.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"

void Show_Optimisation_History(const AnalysesModules& modules, AnalysesHost& host, const std::string& history,
                               QString (*listText)(const std::string&), const QString& share) {
    // The check runs before listText, so the formatter never gets an empty history; the message
    // joins its two lines with CRLF.
    if (history.empty()) {
        const LanguageTexts& t = modules.texts;
        modules.msg.Show(t.Msg_No_Optimisation_Done_Header,
                         t.Msg_No_Trading_History_Available_Text_01 + QStringLiteral("\r\n") +
                             t.Msg_No_Trading_History_Available_Text_02,
                         platform::MsgStyleInformation);
        return;
    }
    host.Show_Result_List(QString::fromLatin1(analyses::kHistoryListCaption),
                          QString::fromLatin1(analyses::kHistoryListHeader), listText(history), ResultPicture::Finance,
                          share);
}
