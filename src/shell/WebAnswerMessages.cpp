/*
 * Turns time-outs, refused quote answers and connection test results into information boxes
 * through the message service. The service's current user action keeps each message to once per
 * action. NoAnswerMessage remembers the last action it spoke in. RefusedAnswerMessage gathers
 * share names and registers a callback, keyed by itself, for the service to run after its boxes,
 * and registers it again, empty, when destroyed.
 */
#include "shell/WebAnswerMessages.h"

#include <memory>

#include "platform/HttpClient.h"
#include "shell/LanguageTexts.h"

void NoAnswerMessage::operator()(const QUrl& url) {
    if (msg_->Timer_Action()) return;
    const quint64 action = msg_->User_Action();
    // Action 0 means no user action; it never matches, so outside an action every time-out is
    // said.
    if (action != 0 && action == saidInAction_) return;
    saidInAction_ = action;
    msg_->Show(texts_->Msg_Service_No_Answer_Header,
               texts_->Msg_Service_No_Answer_Text_01 + url.host() + texts_->Msg_Service_No_Answer_Text_02,
               platform::MsgStyleInformation);
}

// Registers an empty callback under the same key that operator() uses, the key whose lambda
// captures this object.
RefusedAnswerMessage::~RefusedAnswerMessage() { msg_->Run_After_Boxes(this, nullptr); }

void RefusedAnswerMessage::operator()(const QString& share) {
    if (msg_->Timer_Action()) return;
    // Names are kept upper case, so "sap.de" and "SAP.DE" count as one share, both for the
    // run-long set and for the list still to be said.
    const QString name = share.toUpper();
    if (said_.contains(name)) return;
    said_.insert(name);
    unsaid_.append(name);
    // Said when the action ends, so one message names every share of a refresh.
    msg_->Run_After_Boxes(this, [this] { sayUnsaid(); });
}

void RefusedAnswerMessage::sayUnsaid() {
    // The names are taken out before Show runs, so a refusal arriving during the box starts a
    // fresh list; clear() leaves the member empty whatever the move left in it.
    const QStringList names = std::move(unsaid_);
    unsaid_.clear();
    if (names.isEmpty()) return;
    const LanguageTexts& t = *texts_;
    // One name picks the singular texts, more names the plural ones; the names are joined with ",
    // " and the third text goes on a new line.
    const bool one = names.size() == 1;
    msg_->Show(t.Msg_Answer_Refused_Header,
               (one ? t.Msg_Answer_Refused_Text_01 : t.Msg_Answers_Refused_Text_01) + names.join(QStringLiteral(", ")) +
                   (one ? t.Msg_Answer_Refused_Text_02 : t.Msg_Answers_Refused_Text_02) + QStringLiteral("\r\n") +
                   (one ? t.Msg_Answer_Refused_Text_03 : t.Msg_Answers_Refused_Text_03),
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
    // Only Connected lets the command go on; every other result returns false, and only
    // NoConnection shows a box.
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
