#include "shell/WebAnswerMessages.h"

#include <memory>

#include "platform/HttpClient.h"
#include "shell/LanguageTexts.h"

void NoAnswerMessage::operator()(const QUrl& url) {
    const quint64 action = msg_->User_Action();
    if (action != 0 && action == saidInAction_) return;
    saidInAction_ = action;
    msg_->Show(texts_->Msg_Service_No_Answer_Header,
               texts_->Msg_Service_No_Answer_Text_01 + url.host() + texts_->Msg_Service_No_Answer_Text_02,
               platform::MsgStyleInformation);
}

void RefusedAnswerMessage::operator()(const QString& share) {
    const QString name = share.toUpper();
    const quint64 action = msg_->User_Action();
    if ((action != 0 && action == saidInAction_) || said_.contains(name)) return;
    saidInAction_ = action;
    said_.insert(name);
    msg_->Show(texts_->Msg_Answer_Refused_Header,
               texts_->Msg_Answer_Refused_Text_01 + name + texts_->Msg_Answer_Refused_Text_02 + QStringLiteral("\r\n") +
                   texts_->Msg_Answer_Refused_Text_03,
               platform::MsgStyleInformation);
}

void Say_No_Answers_Of(platform::HttpClient& client, platform::MessageBoxService& msg, const LanguageTexts& texts) {
    // The client keeps a copy of what it is given: the copies share the one message.
    auto say = std::make_shared<NoAnswerMessage>(msg, texts);
    client.Set_No_Answer_Report([say](const QUrl& url) { (*say)(url); });
}

bool Check_Internet_Connection(platform::ConnectionState& connection, platform::MessageBoxService& msg,
                               const LanguageTexts& texts) {
    using Found = platform::ConnectionState::Found;
    switch (connection.test()) {
        case Found::Connected:
            return true;
        case Found::NoConnection:
            msg.Show(texts.Msg_Internet_Not_Available_Header, texts.Msg_Internet_Not_Available_Text,
                     platform::MsgStyleInformation);
            return false;
        case Found::NoAnswerInTime:
        case Found::CancelledByUser:
            return false;
    }
    return false;
}
