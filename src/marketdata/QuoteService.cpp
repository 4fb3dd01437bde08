/*
 * Sends the quote service's and the maker's site's requests over the shared HTTP client and turns
 * each answer into the public result fields the windows read. Request runs Get, which sends
 * nothing for an invalid address, and then Take_Answer, which resets every record of the last
 * request, notes what this answer met, decodes its body and logs failures. The Fetch_ routines
 * clear their results and request; they hand the text to a QuoteAnswers reader, and on a refused
 * name or an unreadable answer they call Refuse_Answer_For_Its_Name or Log_Unreadable_Answer.
 * Those calls set flags that Last_Request_Failure reads afterwards. For the timers, a request is
 * split in two: Ask_ sends through a TimerRequest, and Read_ runs the same Take_Answer and reader
 * once the answer comes.
 */
#include "marketdata/QuoteService.h"

#include <cmath>

#include "platform/NameValidator.h"
#include "platform/QtNumberText.h"
#include "platform/TextCodec.h"
#include "platform/TimerRequest.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"

namespace marketdata {

const QString QuoteService::kNoConnectionNote = QStringLiteral("Keine Internet-Verbindung gefunden");

namespace {

const QString kNotAvailable = QStringLiteral("N/A");

// Only a time-out gets its own error number; every other failed outcome, an error status included,
// is logged as a connect error.
int errorNumberOf(const platform::HttpAnswer& answer) {
    return answer.outcome == platform::HttpAnswer::Outcome::TimedOut ? kWebTimeoutError : kWebConnectError;
}

int signColour(const QString& change, int baseColour) {
    // In "N/A - +1.23%" the characters at indices 0 to 5 are "N/A - ", so the sign sits at index
    // 6. A shorter or empty change gives a null QChar and so the base colour.
    const qsizetype at = change.startsWith(kNotAvailable) ? 6 : 0;
    const QChar sign = at < change.size() ? change[at] : QChar();
    if (sign == u'+') return kRiseColour;
    if (sign == u'-') return kFallColour;
    return baseColour;
}

}  // namespace

void Colour_Realtime_Row(RealtimeRowUpdate& update, int baseColour) {
    const RealtimeRow& row = update.row;
    update.changeColour = signColour(row.change, baseColour);
    // The last price takes the change's colour, unless it is "N/A" (handled just below).
    update.lastColour = update.changeColour;
    update.bidColour = baseColour;
    update.askColour = baseColour;
    update.lastIsNotAvailable = row.last == kNotAvailable;
    if (update.lastIsNotAvailable) {
        update.lastColour = baseColour;
        return;
    }
    // Neither quote is marked when the last price, the bid or the ask is "N/A".
    if (row.bid == kNotAvailable || row.ask == kNotAvailable) return;
    const double last = platform::lenientNumberOf(row.last);
    // The distances are absolute, so a bid above the last price or an ask below it is still judged
    // by how far it lies. Example: last 10.00, bid 9.95, ask 10.10 gives 0.05 against 0.10, and
    // the bid is marked.
    const double toBid = std::fabs(last - platform::lenientNumberOf(row.bid));
    const double toAsk = std::fabs(platform::lenientNumberOf(row.ask) - last);
    if (toBid == toAsk) return;
    (toBid < toAsk ? update.bidColour : update.askColour) = kNearerQuoteColour;
}

QuoteService::QuoteService(platform::HttpClient& client, ProgramSettings& settings, FileServices& files)
    : client_(client), settings_(settings), files_(files) {}

// The addresses are read from the settings anew on each call, so a changed setting applies from
// the next request on.
QuoteAddresses QuoteService::Addresses() { return QuoteAddresses::Read(settings_); }

QString QuoteService::Asked_Text(const Asked& asked) const {
    // Without language texts (Name_Waits_With never called), every wait names only its subject.
    // The version and template requests ignore their subject.
    if (!texts_) return asked.subject;
    switch (asked.what) {
        case Asking::Quotes:
            return texts_->Txt_Asking_Quotes + asked.subject;
        case Asking::Fundamental_Data:
            return texts_->Txt_Asking_Fundamental_Data + asked.subject;
        case Asking::Search:
            return texts_->Txt_Asking_Search + asked.subject;
        case Asking::Index_Members:
            return texts_->Txt_Asking_Index_Members + asked.subject;
        case Asking::Program_Version:
            return texts_->Txt_Asking_Program_Version;
        case Asking::Report_Template:
            return texts_->Txt_Asking_Report_Template;
    }
    return asked.subject;
}

platform::HttpAnswer QuoteService::Get(const QUrl& url, const Asked& asked) {
    // A name that is no safe name gives no address: nothing is sent.
    if (!url.isValid()) return {};
    return client_.get(url, -1, Asked_Text(asked));
}

// Runs synchronously. Take_Answer checks the address again, so the empty answer Get gives for an
// invalid address is never read.
QuoteService::Answer QuoteService::Request(const QUrl& url, const Asked& asked, bool setNote, bool logErrors,
                                           Text text) {
    return Take_Answer(url, asked, Get(url, asked), setNote, logErrors, text);
}

QuoteService::Answer QuoteService::Take_Answer(const QUrl& url, const Asked& asked, const platform::HttpAnswer& http,
                                               bool setNote, bool logErrors, Text text) {
    // All last-request state is reset first, so the flags and Last_Request_Failure describe this
    // request only. A reader's failure, logged after this, sets its flag on top.
    Txtnote.clear();
    lastUnanswered_ = false;
    lastWaitEnded_ = false;
    lastRefused_ = false;
    lastUnreadable_ = false;
    lastFailure_ = {};
    lastNotSent_ = false;
    lastUrl_ = url;
    lastAsked_ = asked;
    Answer answer;
    if (!url.isValid()) {
        // A name that is no safe name was not sent; it answers nothing.
        files_.Log_Error(kWebConnectError, QStringLiteral("Web request refused: no valid address"));
        if (setNote) Txtnote = kNoConnectionNote;
        // An address that was not sent counts as a request that got nothing: Last_Request_Failure
        // reports NotSent.
        lastFailure_ = {ShareAnswerFailure::Kind::NoAnswer, 0};
        lastNotSent_ = true;
        return answer;
    }
    answer.http = http;
    lastOutcome_ = answer.http.outcome;
    lastUnanswered_ = answer.http.serviceSilent();
    // A wait that ended without an answer also covers the user's cancel. Either way
    // Last_Request_Failure says AlreadySaid, since the user has been told already.
    lastWaitEnded_ = answer.http.noAnswerInTime() || answer.http.outcome == platform::HttpAnswer::Outcome::Cancelled;
    lastFailure_ = Share_Answer_Failure(answer.http);
    const auto outcome = answer.http.outcome;
    using Outcome = platform::HttpAnswer::Outcome;
    // An answer too large for any quote came, but could not be taken.
    lastUnreadable_ = outcome == Outcome::TooLarge;
    // Only an Ok answer is decoded. With Text::Undecoded the text stays "", and the caller reads
    // http.body.
    if (outcome == Outcome::Ok) {
        if (text == Text::Decoded) answer.text = platform::decodeText(answer.http.body);
        if (logErrors && answer.http.body.isEmpty())
            files_.Log_Error(
                kWebConnectError,
                QStringLiteral("%1 (%2): the answer is empty").arg(url.toString(QUrl::RemoveQuery), asked.subject));
    } else if (outcome == Outcome::TooLarge || outcome == Outcome::Cut) {
        // Oversized and cut answers are logged whatever logErrors says.
        Log_Refused_Answer(url, asked.subject, answer.http);
    } else if (logErrors && outcome != Outcome::NotAsked && outcome != Outcome::Cancelled) {
        // A service not asked again was logged when it gave no answer; a wait the user
        // cancelled is no fault of the service.
        files_.Log_Error(
            errorNumberOf(answer.http),
            QStringLiteral("%1 (%2): %3").arg(url.toString(QUrl::RemoveQuery), asked.subject, answer.http.error));
    }
    // For a decoded answer, "none" means the text came out empty. For an undecoded one, whose text
    // is never filled, it means the request failed or the body is empty.
    const bool none = text == Text::Decoded ? answer.empty() : !answer.http.ok() || answer.http.body.isEmpty();
    if (none && setNote) Txtnote = kNoConnectionNote;
    return answer;
}

RequestFailure QuoteService::Last_Request_Failure() const {
    using Kind = RequestFailure::Kind;
    RequestFailure failure;
    failure.service = lastUrl_.host();
    failure.asked = Asked_Text(lastAsked_);
    // The first flag that is set decides the kind, in this order. When none is set and the failure
    // is neither an error status nor no answer, the default kind stays.
    if (lastNotSent_)
        failure.kind = Kind::NotSent;
    else if (lastRefused_ || lastWaitEnded_)
        failure.kind = Kind::AlreadySaid;
    else if (lastUnanswered_)
        failure.kind = Kind::NoConnection;
    else if (lastUnreadable_)
        failure.kind = Kind::Unreadable;
    else if (lastFailure_.kind == ShareAnswerFailure::Kind::ErrorStatus) {
        failure.kind = Kind::ErrorStatus;
        failure.status = lastFailure_.status;
    } else if (lastFailure_.kind == ShareAnswerFailure::Kind::NoAnswer)
        failure.kind = Kind::GaveNothing;
    return failure;
}

void QuoteService::Log_Refused_Answer(const QUrl& url, const QString& subject, const platform::HttpAnswer& http) {
    using Outcome = platform::HttpAnswer::Outcome;
    if (http.outcome != Outcome::TooLarge && http.outcome != Outcome::Cut) return;
    // An empty subject adds no parenthesis: "url: answer refused: why". With one it reads "url
    // (IBM): answer refused: why".
    const QString asked = subject.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(subject);
    const QString why =
        http.outcome == Outcome::Cut ? QStringLiteral("it did not come whole (%1)").arg(http.error) : http.error;
    files_.Log_Error(kWebAnswerError,
                     QStringLiteral("%1%2: answer refused: %3").arg(url.toString(QUrl::RemoveQuery), asked, why));
}

void QuoteService::Log_Unreadable_Answer(const char* routine, const QString& subject, const QString& answer,
                                         qsizetype quoted) {
    // Take_Answer reset this flag, so setting it here makes Last_Request_Failure report Unreadable
    // for the request whose reader just failed. simplified() folds the quoted start of the answer
    // onto one log line.
    lastUnreadable_ = true;
    files_.Log_Error(kWebAnswerError,
                     QStringLiteral("%1 %2: answer could not be read: %3")
                         .arg(QString::fromLatin1(routine), subject, answer.left(quoted).simplified()));
}

void QuoteService::Refuse_Answer_For_Its_Name(const char* routine, const QString& share, const QString& answer) {
    lastRefused_ = true;
    files_.Log_Error(kWebAnswerError,
                     QStringLiteral("%1 %2: answer refused, its name holds control or format characters: %3")
                         .arg(QString::fromLatin1(routine), share, answer.left(120).simplified()));
    // The report runs only when Set_Refused_Answer_Report gave one; the refusal is logged either
    // way.
    if (refusedReport_) refusedReport_(share);
}

bool QuoteService::Fetch_Quick_Quote(const QString& symbol) {
    // Clearing the texts first means a failed request leaves them empty, not holding the previous
    // share's quote.
    Quick_Last.clear();
    Quick_Change.clear();
    Quick_Pct_Change.clear();
    const Answer answer =
        Request(Quote_CSV_Url(Addresses(), symbol, kQuickQuoteCodes), {Asking::Quotes, symbol}, false, true);
    if (answer.empty()) return false;
    const auto quote = readQuickQuote(answer.text);
    if (!quote) {
        Log_Unreadable_Answer("Fetch_Quick_Quote", symbol, answer.text);
        return false;
    }
    Quick_Last = quote->last;
    Quick_Change = quote->change;
    Quick_Pct_Change = quote->pctChange;
    return true;
}

bool QuoteService::Fetch_RT_Quote_Single(const QString& symbol) {
    const QUrl url = Quote_CSV_Url(Addresses(), symbol, kRealtimeSingleCodes);
    // Read_RT_Quote_Single builds this same address again from the addresses current at that
    // moment.
    return Read_RT_Quote_Single(symbol, Get(url, {Asking::Quotes, symbol}));
}

bool QuoteService::Ask_RT_Quote_Single(platform::TimerRequest& request, const QString& symbol,
                                       std::function<void(const platform::HttpAnswer&)> came) {
    // Only sends; the last-request state stays untouched until Read_RT_Quote_Single takes the
    // answer.
    return request.Send(client_, Quote_CSV_Url(Addresses(), symbol, kRealtimeSingleCodes), std::move(came));
}

bool QuoteService::Read_RT_Quote_Single(const QString& symbol, const platform::HttpAnswer& http) {
    for (QString* text : {&RT_Time, &RT_Last, &RT_Change, &RT_Pct_Change, &RT_Bid, &RT_Ask, &RT_Open, &RT_Volume,
                          &RT_Day_Range, &RT_Name, &RT_Ticker_Trend})
        text->clear();
    // The address is rebuilt so that Take_Answer records the host and the validity of the request
    // this answer belongs to.
    const QUrl url = Quote_CSV_Url(Addresses(), symbol, kRealtimeSingleCodes);
    const Answer answer = Take_Answer(url, {Asking::Quotes, symbol}, http, false, true);
    if (answer.empty()) return false;
    bool nameRefused = false;
    const auto quote = readRealtimeQuote(answer.text, &nameRefused);
    // A refused name also makes the reader give nullopt. Testing it first reports the refusal, not
    // an unreadable answer.
    if (nameRefused) {
        Refuse_Answer_For_Its_Name("Fetch_RT_Quote_Single", symbol, answer.text);
        return false;
    }
    if (!quote) {
        Log_Unreadable_Answer("Fetch_RT_Quote_Single", symbol, answer.text);
        return false;
    }
    RT_Time = quote->time;
    RT_Last = quote->last;
    RT_Change = quote->change;
    RT_Pct_Change = quote->pctChange;
    RT_Bid = quote->bid;
    RT_Ask = quote->ask;
    RT_Open = quote->open;
    RT_Volume = quote->volume;
    RT_Day_Range = quote->dayRange;
    RT_Name = quote->name;
    RT_Ticker_Trend = quote->tickerTrend;
    return true;
}

RealtimeRowUpdate QuoteService::Fetch_RT_Quote_Row(const QString& symbol, int baseColour) {
    const QUrl url = Quote_CSV_Url(Addresses(), symbol, kRealtimeRowCodes);
    // Like the single quote, the row's answer is taken by the same reader the timer path uses.
    return Read_RT_Quote_Row(symbol, baseColour, Get(url, {Asking::Quotes, symbol}));
}

bool QuoteService::Ask_RT_Quote_Row(platform::TimerRequest& request, const QString& symbol,
                                    std::function<void(const platform::HttpAnswer&)> came) {
    return request.Send(client_, Quote_CSV_Url(Addresses(), symbol, kRealtimeRowCodes), std::move(came));
}

RealtimeRowUpdate QuoteService::Read_RT_Quote_Row(const QString& symbol, int baseColour,
                                                  const platform::HttpAnswer& http) {
    RealtimeRowUpdate update;
    const QUrl url = Quote_CSV_Url(Addresses(), symbol, kRealtimeRowCodes);
    const Answer answer = Take_Answer(url, {Asking::Quotes, symbol}, http, false, true);
    if (answer.empty()) {
        // A wait the user ended says nothing of the service: the user knows what happened.
        update.cancelled = http.outcome == platform::HttpAnswer::Outcome::Cancelled;
        // Only a service that gave no answer at all is no connection; one that answered
        // this share with an error or nothing is there, and its row says what came.
        update.noInternet = lastUnanswered_ && !update.cancelled;
        // A time-out is told apart only when the row already counts as no connection, so a cancel
        // never sets it.
        update.serviceDidNotAnswer = update.noInternet && http.noAnswerInTime();
        update.failure = lastFailure_;
        update.unreadable = lastUnreadable_;
        return update;
    }
    bool nameRefused = false;
    const auto row = readRealtimeRow(answer.text, &nameRefused);
    if (nameRefused) {
        update.nameRefused = true;
        Refuse_Answer_For_Its_Name("Fetch_RT_Quote_Row", symbol, answer.text);
        return update;
    }
    if (!row) {
        update.unreadable = true;
        Log_Unreadable_Answer("Fetch_RT_Quote_Row", symbol, answer.text);
        return update;
    }
    update.read = true;
    update.row = *row;
    // Colours are set only for a row that was read; the other paths return the update with its
    // default colours.
    Colour_Realtime_Row(update, baseColour);
    return update;
}

void QuoteService::Lookup_Symbol_Online(const QString& searchText) {
    const Answer answer = Request(Lookup_Page_Url(Addresses(), searchText), {Asking::Search, searchText.trimmed()});
    // No answer, or an unreadable one, leaves Lookup_Symbol as the caller set it.
    if (answer.empty()) return;
    const auto hit = readLookupHit(answer.text);
    if (!hit) return Log_Unreadable_Answer("Lookup_Symbol_Online", searchText.trimmed(), answer.text);
    // The symbol becomes a file name and a list entry: a hit that is no safe name is no hit.
    if (hit->symbol.isEmpty() || !platform::isSafeName(hit->symbol)) {
        Lookup_Symbol.clear();
        return;
    }
    // A hit with a refused name keeps its symbol, with Lookup_Name set to "" by the reader; the
    // answer is then logged and reported as refused.
    Lookup_Symbol = hit->symbol;
    Lookup_Name = hit->name;
    if (hit->nameRefused) Refuse_Answer_For_Its_Name("Lookup_Symbol_Online", hit->symbol, answer.text);
}

void QuoteService::Download_Report_Template(const std::function<bool(const QString& answer)>& isTemplate) {
    // The note is set by default, and the text is "" when no answer came.
    Report_Template_Text = Request(Maker_Site_Url(settings_, kReportTemplatePath), {Asking::Report_Template, {}}).text;
    if (Report_Template_Text.isEmpty()) return;
    // A page of blanks is no template (the report would be empty), nor one the report cannot
    // fill in: the site's error page, sent as if it were the file.
    if (Report_Template_Text.trimmed().isEmpty() || (isTemplate && !isTemplate(Report_Template_Text))) {
        // The rejected text is quoted in the log before it is cleared, so the log shows what the
        // site sent.
        Log_Unreadable_Answer("Download_Report_Template", QStringLiteral("report template"), Report_Template_Text);
        Report_Template_Text.clear();
    }
}

QString QuoteService::Fetch_Index_Members_Page(const QString& index, int page) {
    // The index is named in the wait with a leading '^'.
    return Request(Index_Members_Url(Addresses(), index, page), {Asking::Index_Members, u'^' + index}).text;
}

QString QuoteService::Fetch_History_Page_Text(const QString& symbol, const HistoryPageRange& range) {
    return Request(History_Page_Url(Addresses(), symbol, range), {Asking::Quotes, symbol}).text;
}

platform::HttpAnswer QuoteService::Fetch_History_Page(const QString& symbol, const HistoryPageRange& range) {
    // The note is set, failures are not logged, and the bytes stay undecoded; the note then
    // follows the answer's status and body, not a decoded text.
    return Request(History_Page_Url(Addresses(), symbol, range), {Asking::Quotes, symbol}, true, false, Text::Undecoded)
        .http;
}

QString QuoteService::Fetch_Server_Version_Page() {
    // The version page is fetched with the defaults: note set, failures not logged, body decoded.
    return Request(Maker_Site_Url(settings_, kUpdateCheckerPath), {Asking::Program_Version, {}}).text;
}

}  // namespace marketdata
