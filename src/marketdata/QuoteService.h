#pragma once
// The requests of the quote service and the maker's site over the program's one HTTP
// client, with the results they leave for the windows (quick quote, realtime quotes, the
// symbol lookup, the report template). Every request clears the note Txtnote first; an
// answer that brings no text sets it to "Keine Internet-Verbindung gefunden" (the note is
// kept as the program kept it; nothing shows it to the user).
//
// An answer counts when the service answered with a 2xx status and a body; a time-out,
// a refused connection, another status, an oversized answer or one whose connection closed
// before it came whole is no answer (an oversized or cut one is logged by every request:
// the service sent something the program refused). A
// reader that cannot cut an answer logs the failure. The quotes of a failed request are no
// values (empty texts), never those of the share asked before. What the request met is
// kept apart: a service that gave no answer at all (Last_Request_Unanswered), one that
// answered this share with an error or gave it nothing (Last_Share_Failure), an answer
// that could not be read or was refused (Last_Answer_Unreadable, Last_Answer_Refused).
//
// Every request says what it asks for (Asked): while the user waits for it, the progress
// window names it after the service's host ("finance.example.com: Kurse für IBM").
//
// The realtime windows' timers ask without waiting (Ask_RT_Quote_Row, Ask_RT_Quote_Single
// over the window's platform::TimerRequest): the window reads the answer when it comes
// (Read_RT_Quote_Row, Read_RT_Quote_Single, as the Fetch_ routines read theirs), or drops
// it unread when it no longer wants it.
#include <QString>
#include <QUrl>
#include <functional>

#include "marketdata/QuoteAddresses.h"
#include "marketdata/QuoteAnswers.h"
#include "marketdata/RequestFailure.h"
#include "marketdata/ShareAnswerFailure.h"
#include "platform/HttpClient.h"

namespace platform {
class TimerRequest;
}

class FileServices;
class LanguageTexts;
class ProgramSettings;

namespace marketdata {

// Error numbers of the error log for web work.
inline constexpr int kWebConnectError = 35754;  // no answer (refused, host unknown, status)
inline constexpr int kWebTimeoutError = 35761;  // no answer within the time-out
inline constexpr int kWebAnswerError = 5;       // an answer that could not be read

// What one row of the realtime board shows after Fetch_RT_Quote_Row; the window applies
// it to its row controls.
struct RealtimeRowUpdate {
    // The service gave no answer at all (no connection, a time-out, not asked again in the
    // action): show Label_NO_INTERNET and IMG_NO_INTERNET.
    bool noInternet = false;
    // ... because the service let the request run to its time-out (now or earlier in the
    // action): the marks say that the service did not answer, not that there is no
    // connection.
    bool serviceDidNotAnswer = false;
    // The user ended the wait ("Abbrechen"): no answer, and nothing to say of the service.
    bool cancelled = false;
    bool read = false;        // false: the row shows no quote (the marks hidden after an answer)
    // An answer came but was not taken: its name holds control or format characters
    // (refused, and reported), or it could not be read at all (a format the program does
    // not know; logged).
    bool nameRefused = false;
    bool unreadable = false;
    // The service was there, but answered this share with an error or gave it nothing: the
    // row says so, and the other rows are asked on.
    ShareAnswerFailure failure;
    RealtimeRow row;
    bool lastIsNotAvailable = false;  // "N/A": the captions stay, only the colours change
    int lastColour = 0;               // Label_Last_Value
    int changeColour = 0;             // Label_LAST_CHG
    int bidColour = 0;                // Label_BID
    int askColour = 0;                // Label_ASK
};

// The colours of a read row: the change text's sign (its seventh character when it begins
// with "N/A") gives green &HC000 or red &HF0, else the base colour; the bid or ask nearer
// to the last price is marked light blue &HFF8080 (both base when equal or one is "N/A").
void Colour_Realtime_Row(RealtimeRowUpdate& update, int baseColour);

inline constexpr int kRiseColour = 0xC000;           // RGB(0, 192, 0)
inline constexpr int kFallColour = 0xF0;             // RGB(240, 0, 0)
inline constexpr int kNearerQuoteColour = 0xFF8080;  // RGB(128, 128, 255)

class QuoteService {
public:
    QuoteService(platform::HttpClient& client, ProgramSettings& settings, FileServices& files);

    static const QString kNoConnectionNote;  // "Keine Internet-Verbindung gefunden"
    QString Txtnote;

    // The base addresses as the settings hold them now.
    QuoteAddresses Addresses();

    // What a request asks for, and of what (a share, a search text, an index).
    enum class Asking { Quotes, Fundamental_Data, Search, Index_Members, Program_Version, Report_Template };
    struct Asked {
        Asking what;
        QString subject;
    };
    // The words for a wait's progress window come from the language texts; without them a
    // wait names the subject only.
    void Name_Waits_With(const LanguageTexts& texts) { texts_ = &texts; }
    QString Asked_Text(const Asked& asked) const;

    // One request. Clears the note; the answer's text (UTF-8, else Windows-1252) or ""
    // when none came. setNote: put the no-connection note for an empty answer. logErrors:
    // append a failed request to the error log (the realtime requests do).
    struct Answer {
        QString text;
        platform::HttpAnswer http;
        bool empty() const { return text.isEmpty(); }
    };
    // Undecoded: the answer's bytes only (text stays ""), for a reader that decodes them
    // itself where it reads them.
    enum class Text { Decoded, Undecoded };
    Answer Request(const QUrl& url, const Asked& asked, bool setNote = true, bool logErrors = false,
                   Text text = Text::Decoded);
    // What Request does with the client's answer to 'url' (an invalid address: one that was
    // not sent).
    Answer Take_Answer(const QUrl& url, const Asked& asked, const platform::HttpAnswer& http, bool setNote,
                       bool logErrors, Text text = Text::Decoded);

    // The service gave no answer to the last request: it timed out, could not be reached,
    // or was not asked again in this user action. A refresh that a timer starts waits for
    // the user before it asks such a service again, or every tick would cost a time-out.
    bool Last_Request_Unanswered() const { return lastUnanswered_; }
    // The last request's wait ended without an answer that the user knows of already: the
    // service let it run to its time-out (now or earlier in this user action; the wait's
    // message names it) or the user cancelled it. No command says "no connection" then.
    bool Last_Wait_Ended_Unanswered() const { return lastWaitEnded_; }

    // An answer over the client's size cap is refused unread, and one its connection cut is
    // no answer, whatever asked for it: never without a line in the error log. Logs such an
    // answer to 'url' ('subject': what was asked for); any other answer is not logged here.
    void Log_Refused_Answer(const QUrl& url, const QString& subject, const platform::HttpAnswer& http);
    // Logs a reader's failure: the routine, the symbol and the start of the answer (its
    // first 'quoted' characters; a reason the reader wrote, bounded by its own quotes, may
    // be given whole).
    // Last_Answer_Unreadable(): the service answered the last request, but its answer could
    // not be read (logged so), or was over the client's size cap (logged as refused): a
    // command says that, not "no connection".
    static constexpr qsizetype kQuotedAnswer = 80;
    void Log_Unreadable_Answer(const char* routine, const QString& subject, const QString& answer,
                               qsizetype quoted = kQuotedAnswer);
    bool Last_Answer_Unreadable() const { return lastUnreadable_; }
    // The service was there, but answered the last request with an error status or gave
    // nothing for it (ShareAnswerFailure.h): a command says that, not "no connection".
    ShareAnswerFailure Last_Share_Failure() const { return lastFailure_; }
    // What the last request met, as a command says it (RequestFailure.h): None when its
    // answer came and was read, whatever the reader found in it. Ask it right after the
    // requester, whose reader has said by then whether it could read the answer.
    RequestFailure Last_Request_Failure() const;

    // An answer refused for its name (a name with control or format characters that would
    // steer how the windows show it) is logged and reported with the share (or the
    // search text): the program says it once (shell/WebAnswerMessages.h). The report may
    // show a message box. Last_Answer_Refused(): the last request's answer was so refused.
    void Set_Refused_Answer_Report(std::function<void(const QString& share)> report) {
        refusedReport_ = std::move(report);
    }
    bool Last_Answer_Refused() const { return lastRefused_; }
    // A reader refused the last request's answer for its name: logged and reported.
    void Refuse_Answer_For_Its_Name(const char* routine, const QString& share, const QString& answer);
    // How the last request ended (an answer over the client's size cap is TooLarge).
    platform::HttpAnswer::Outcome Last_Outcome() const { return lastOutcome_; }

    // Fetch_Quick_Quote (the tile map): l1c1p2. No answer, or one that cannot be read,
    // leaves the three texts empty; false then.
    QString Quick_Last, Quick_Change, Quick_Pct_Change;
    bool Fetch_Quick_Quote(const QString& symbol);

    // Fetch_RT_Quote_Single (the single-share realtime window): no answer, or one that
    // cannot be read, leaves every RT text empty; false then.
    QString RT_Time, RT_Last, RT_Change, RT_Pct_Change, RT_Bid, RT_Ask, RT_Open, RT_Volume, RT_Day_Range, RT_Name,
        RT_Ticker_Trend;
    bool Fetch_RT_Quote_Single(const QString& symbol);
    // The same request from a timer: 'came' runs with the answer (platform::TimerRequest);
    // Read_RT_Quote_Single then reads it as Fetch_RT_Quote_Single does. False while the
    // request's last one is under way.
    bool Ask_RT_Quote_Single(platform::TimerRequest& request, const QString& symbol,
                             std::function<void(const platform::HttpAnswer&)> came);
    bool Read_RT_Quote_Single(const QString& symbol, const platform::HttpAnswer& answer);

    // Fetch_RT_Quote_Row: what row r of the realtime board shows; baseColour is the back
    // colour of the row's Label_Name.
    RealtimeRowUpdate Fetch_RT_Quote_Row(const QString& symbol, int baseColour);
    // The same request from a timer, read with Read_RT_Quote_Row.
    bool Ask_RT_Quote_Row(platform::TimerRequest& request, const QString& symbol,
                          std::function<void(const platform::HttpAnswer&)> came);
    RealtimeRowUpdate Read_RT_Quote_Row(const QString& symbol, int baseColour, const platform::HttpAnswer& answer);

    // Lookup_Symbol_Online (the search dialog, the portfolio selection window). Callers
    // set Lookup_Symbol to "" first; a first hit whose symbol holds markup or is no safe
    // name leaves it "".
    QString Lookup_Symbol, Lookup_Name;
    void Lookup_Symbol_Online(const QString& searchText);

    // Download_Report_Template (the HTML share report). `isTemplate` is the report's reading
    // of the answer: an answer it cannot take (an error page sent with status 200, a page of
    // blanks, which is never one) is logged as an answer that could not be read
    // (Last_Request_Failure: Unreadable) and leaves the text "".
    QString Report_Template_Text;
    void Download_Report_Template(const std::function<bool(const QString& answer)>& isTemplate = {});

    // The pages whose readers belong to their own routines: the index members page
    // (page 0 = the first), the price history page and the maker's version page. "" when
    // no answer came (the note is set).
    QString Fetch_Index_Members_Page(const QString& index, int page);
    QString Fetch_History_Page_Text(const QString& symbol, const HistoryPageRange& range);
    // The same request's answer as it came (its bytes, its Content-Type, its length met),
    // its bytes not decoded: a page of the client's size cap would hold the caller's thread.
    platform::HttpAnswer Fetch_History_Page(const QString& symbol, const HistoryPageRange& range);
    QString Fetch_Server_Version_Page();

private:
    platform::HttpAnswer Get(const QUrl& url, const Asked& asked);

    platform::HttpClient& client_;
    ProgramSettings& settings_;
    FileServices& files_;
    const LanguageTexts* texts_ = nullptr;
    bool lastUnanswered_ = false;
    bool lastWaitEnded_ = false;
    bool lastRefused_ = false;
    bool lastUnreadable_ = false;
    ShareAnswerFailure lastFailure_;
    bool lastNotSent_ = false;  // no address could be made: nothing was sent
    QUrl lastUrl_;
    Asked lastAsked_{Asking::Quotes, {}};
    platform::HttpAnswer::Outcome lastOutcome_ = platform::HttpAnswer::Outcome::InvalidAddress;
    std::function<void(const QString& share)> refusedReport_;
};

}  // namespace marketdata
