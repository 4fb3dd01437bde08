/*
 * Turns one share request's HTTP answer into a failure kind, then into the row text, the list
 * entry and the list heading the windows show for it.
 */
#include "marketdata/ShareAnswerFailure.h"

#include "platform/HttpClient.h"
#include "shell/LanguageTexts.h"

namespace marketdata {

ShareAnswerFailure Share_Answer_Failure(const platform::HttpAnswer& answer) {
    using Outcome = platform::HttpAnswer::Outcome;
    // A body that came wins before any other check, so an ok answer is never a failure.
    if (answer.ok() && !answer.body.isEmpty()) return {};
    // These checks come before the status check, so a silent service or an oversized answer gives
    // None even when it carries a status.
    if (answer.serviceSilent() || answer.outcome == Outcome::TooLarge) return {};
    // Another status, also one a refused redirect left (a redirect loop).
    if (answer.outcome == Outcome::HttpStatus || (answer.outcome == Outcome::ConnectionFailed && answer.status > 0))
        return {ShareAnswerFailure::Kind::ErrorStatus, answer.status};
    // An empty answer, one cut by its connection, a connection closed unanswered, an
    // address that was not sent.
    return {ShareAnswerFailure::Kind::NoAnswer, 0};
}

QString Share_Failure_Short_Text(const ShareAnswerFailure& failure, const LanguageTexts& texts) {
    switch (failure.kind) {
        case ShareAnswerFailure::Kind::None:
            return {};
        case ShareAnswerFailure::Kind::ErrorStatus:
            // Status 500 gives the error-status text followed by "500".
            return texts.Txt_Realtime_Row_Error_Status + QString::number(failure.status);
        case ShareAnswerFailure::Kind::NoAnswer:
            return texts.Txt_Realtime_Row_No_Answer;
    }
    // Reached only for a kind outside the three enumerators.
    return {};
}

QString Share_Failure_Entry(const QString& symbol, const ShareAnswerFailure& failure) {
    // None and NoAnswer both give the bare symbol.
    if (failure.kind != ShareAnswerFailure::Kind::ErrorStatus) return symbol;
    return QStringLiteral("%1 (HTTP %2)").arg(symbol).arg(failure.status);
}

const QString& Share_Failure_List_Text(ShareAnswerFailure::Kind kind, const LanguageTexts& texts) {
    // Any kind other than ErrorStatus, None included, gets the no-answer text.
    return kind == ShareAnswerFailure::Kind::ErrorStatus ? texts.Txt_Realtime_Error_Answer
                                                         : texts.Txt_Realtime_Share_No_Answer;
}

}  // namespace marketdata
