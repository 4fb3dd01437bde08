#pragma once
// What a request for one share met when the quote service was there but gave it no quote:
// an answer with an error status ("HTTP 500"), or nothing for the share (an empty answer,
// a connection the service closed before its answer came or came whole, a symbol no
// address could be made of). Neither is a missing connection, and neither stops the
// requests for the other shares: the realtime board says it in the share's row and in its
// line, the single-share window in its name line, the key figures of the portfolio
// selection in their box. Only a service that gives no answer at all (it cannot be
// reached, or lets the request run to its time-out) is the silent service the windows stop
// for.
#include <QString>

class LanguageTexts;

namespace platform {
struct HttpAnswer;
}

namespace marketdata {

struct ShareAnswerFailure {
    enum class Kind { None, ErrorStatus, NoAnswer };
    Kind kind = Kind::None;
    int status = 0;  // ErrorStatus: the answer's HTTP status
    explicit operator bool() const { return kind != Kind::None; }
};

// The failure of a request for one share from the client's answer. None for a body that
// came (whatever a reader makes of it), for a silent service (HttpAnswer::serviceSilent:
// also a cancelled wait) and for an answer refused for its size (the service answered
// with something no quote is).
ShareAnswerFailure Share_Answer_Failure(const platform::HttpAnswer& answer);

// Beside the share's symbol, in a row or a name line: "HTTP-Fehler 500", "Keine Antwort".
QString Share_Failure_Short_Text(const ShareAnswerFailure& failure, const LanguageTexts& texts);
// The share in a list of those a failure met: "FOO (HTTP 500)" for an error answer, "FOO"
// for no answer.
QString Share_Failure_Entry(const QString& symbol, const ShareAnswerFailure& failure);
// The text that goes before such a list: Txt_Realtime_Error_Answer or
// Txt_Realtime_Share_No_Answer.
const QString& Share_Failure_List_Text(ShareAnswerFailure::Kind kind, const LanguageTexts& texts);

}  // namespace marketdata
