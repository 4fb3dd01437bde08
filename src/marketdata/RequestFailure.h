#pragma once
// What a command's request met when it brought nothing the command could use, told apart
// as the quote windows tell it apart (ShareAnswerFailure.h), and the one message that says
// it. A command says "not found" only when the service answered and its answer, read,
// holds nothing; a missing connection only when the service could not be reached. A
// service that answered with an error, took the request and gave nothing, or answered in a
// form that could not be read is said as that, naming the service and what was asked.
// A wait that ran to its time-out has been said by the program (once per user action,
// shell/WebAnswerMessages.h), a wait the user ended needs no word, and an answer refused
// for its name has been said as such: none of them is said again.
#include <QString>

class LanguageTexts;
namespace platform {
class MessageBoxService;
}

namespace marketdata {

struct RequestFailure {
    enum class Kind {
        None,          // an answer came and was read
        NotSent,       // no address could be made of what was asked (a text that is no safe
                       // name): nothing was asked, the command says its own "not found"
        NoConnection,  // the service could not be reached (refused, host unknown)
        AlreadySaid,   // a time-out (now or earlier in the action), the user's cancel, or an
                       // answer refused for its name
        ErrorStatus,   // the service answered with an error status
        GaveNothing,   // it took the request and gave nothing: an empty answer, a connection
                       // closed unanswered or before its answer came whole
        Unreadable,    // its answer came but could not be read (or was over the client's cap)
    };
    Kind kind = Kind::None;
    int status = 0;   // ErrorStatus: the answer's HTTP status
    QString service;  // the host asked
    QString asked;    // what was asked, in the user's words ("Suche nach APPLE")
    explicit operator bool() const { return kind != Kind::None; }
    // A failure the command itself says nothing more of: it is said here, or was said.
    bool saidHere() const { return kind != Kind::None && kind != Kind::NotSent; }
};

// What the failure's message says: the no-connection text, or the service's answer and what
// was asked ("Der Dienst 127.0.0.1 hat mit einem Fehler geantwortet: HTTP 500", a line
// break, "Angefragt war: Suche nach APPLE"); "" for a failure that is not said here.
QString Request_Failure_Text(const RequestFailure& failure, const LanguageTexts& texts);

// The one message of a failure said here, titled by what happened. Nothing for None,
// NotSent and AlreadySaid.
void Say_Request_Failure(const RequestFailure& failure, platform::MessageBoxService& msg, const LanguageTexts& texts);

}  // namespace marketdata
