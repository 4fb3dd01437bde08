#include "marketdata/RequestFailure.h"

#include "platform/Services.h"
#include "shell/LanguageTexts.h"

namespace marketdata {

namespace {

const QString& titleOf(const RequestFailure& failure, const LanguageTexts& t) {
    static const QString none;
    switch (failure.kind) {
        case RequestFailure::Kind::NoConnection:
            return t.Msg_Internet_Not_Available_Header;
        case RequestFailure::Kind::ErrorStatus:
            return t.Msg_Service_Error_Answer_Header;
        case RequestFailure::Kind::GaveNothing:
            return t.Msg_Service_Gave_Nothing_Header;
        case RequestFailure::Kind::Unreadable:
            return t.Msg_Service_Answer_Unreadable_Header;
        case RequestFailure::Kind::None:
        case RequestFailure::Kind::NotSent:
        case RequestFailure::Kind::AlreadySaid:
            break;
    }
    return none;
}

}  // namespace

QString Request_Failure_Text(const RequestFailure& failure, const LanguageTexts& t) {
    // The no-connection message is the one every command shows; the service's answers name
    // what was asked of it.
    const QString asked =
        failure.asked.isEmpty() ? QString() : QStringLiteral("\r\n") + t.Msg_Service_Asked_Text + failure.asked;
    switch (failure.kind) {
        case RequestFailure::Kind::NoConnection:
            return t.Msg_Internet_Not_Available_Text;
        case RequestFailure::Kind::ErrorStatus:
            return t.Msg_Service_Error_Answer_Text_01 + failure.service + t.Msg_Service_Error_Answer_Text_02 +
                   QString::number(failure.status) + asked;
        case RequestFailure::Kind::GaveNothing:
            return t.Msg_Service_Gave_Nothing_Text_01 + failure.service + t.Msg_Service_Gave_Nothing_Text_02 + asked;
        case RequestFailure::Kind::Unreadable:
            return t.Msg_Service_Answer_Unreadable_Text_01 + failure.service + t.Msg_Service_Answer_Unreadable_Text_02 +
                   asked;
        case RequestFailure::Kind::None:
        case RequestFailure::Kind::NotSent:
        case RequestFailure::Kind::AlreadySaid:
            break;
    }
    return {};
}

void Say_Request_Failure(const RequestFailure& failure, platform::MessageBoxService& msg, const LanguageTexts& t) {
    const QString text = Request_Failure_Text(failure, t);
    if (!text.isEmpty()) msg.Show(titleOf(failure, t), text, platform::MsgStyleInformation);
}

}  // namespace marketdata
