#pragma once
// The ways a service fails a request the user waits for, as the local server plays them, and
// the one message the program shows for each (marketdata/RequestFailure.h): an error status,
// a connection closed unanswered, an empty answer, an answer that cannot be read, a service
// that never answers (the program's time-out message), and no connection at all.
#include <QString>
#include <vector>

#include "shell/LanguageTexts.h"
#include "support/LocalHttpServer.h"

namespace testsupport {

enum class FailureSaid { ErrorStatus, GaveNothing, Unreadable, NoAnswerInTime, NoConnection };

struct FailingService {
    const char* what;
    CannedAnswer answer;
    FailureSaid said;
    int status = 0;  // ErrorStatus
    // The service never answers: the client's time-out is to be short.
    bool silent() const { return said == FailureSaid::NoAnswerInTime; }
    // Nothing listens where the service is: the address settings are to point nowhere.
    bool offline() const { return said == FailureSaid::NoConnection; }
};

// The failures, 'unreadable' being an answer the place asked cannot read (a page without its
// markers, a line of another format).
inline std::vector<FailingService> failingServices(const CannedAnswer& unreadable) {
    CannedAnswer dropped;
    dropped.dropConnection = true;
    return {
        {"HTTP 500", CannedAnswer::text("Internal Server Error", 500), FailureSaid::ErrorStatus, 500},
        {"HTTP 404", CannedAnswer::notFound(), FailureSaid::ErrorStatus, 404},
        {"closed unanswered", dropped, FailureSaid::GaveNothing},
        {"an empty answer", CannedAnswer::text(""), FailureSaid::GaveNothing},
        {"an answer that cannot be read", unreadable, FailureSaid::Unreadable},
        {"silent", CannedAnswer::silence(), FailureSaid::NoAnswerInTime},
        {"no connection", CannedAnswer::notFound(), FailureSaid::NoConnection},
    };
}

struct SaidBox {
    QString title, prompt;
};

// What the program says of the failure of a request to 'host' for 'asked' (what the request
// asks for in the user's words, "Suche nach APPLE").
inline SaidBox failureSaid(const FailingService& c, const LanguageTexts& t, const QString& host, const QString& asked) {
    const QString askedLine = "\r\n" + t.Msg_Service_Asked_Text + asked;
    switch (c.said) {
        case FailureSaid::ErrorStatus:
            return {t.Msg_Service_Error_Answer_Header, t.Msg_Service_Error_Answer_Text_01 + host +
                                                           t.Msg_Service_Error_Answer_Text_02 +
                                                           QString::number(c.status) + askedLine};
        case FailureSaid::GaveNothing:
            return {t.Msg_Service_Gave_Nothing_Header,
                    t.Msg_Service_Gave_Nothing_Text_01 + host + t.Msg_Service_Gave_Nothing_Text_02 + askedLine};
        case FailureSaid::Unreadable:
            return {t.Msg_Service_Answer_Unreadable_Header, t.Msg_Service_Answer_Unreadable_Text_01 + host +
                                                                t.Msg_Service_Answer_Unreadable_Text_02 + askedLine};
        case FailureSaid::NoAnswerInTime:
            return {t.Msg_Service_No_Answer_Header,
                    t.Msg_Service_No_Answer_Text_01 + host + t.Msg_Service_No_Answer_Text_02};
        case FailureSaid::NoConnection:
            return {t.Msg_Internet_Not_Available_Header, t.Msg_Internet_Not_Available_Text};
    }
    return {};
}

}  // namespace testsupport
