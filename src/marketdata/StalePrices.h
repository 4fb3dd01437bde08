#pragma once
// The stale price update: a price file whose newest day is not today gains the days the
// quote service's price history page has after it. The chart redraw runs it for the share
// it shows (setting _Programm/AutoUpdate_Stock_Alte_Kurse = 1); a whole portfolio runs it
// share by share on several threads at once, each with an HTTP client of its own.
//
// Every stored line is read (PriceFileLines.h). A file of dated records in date order is
// only extended: its stored lines stay byte for byte, the new days are appended oldest
// first (written from the numbers the page's cells hold) and the file is rewritten
// atomically. Without an answer, or when the page brings no later day, the file stays as
// it was; so it does when the page's days do not reach back to the newest stored day (the
// service cut its page short): taking them would leave the days between for good, and the
// next update asks for the same days again. Stored rows that can be no trading day of the share (a first field that is no
// calendar day in the program's form, a day after tomorrow, a negative or non-finite
// value, the extra rows of a day held twice) are the one exception: they are never taken
// for the newest stored day, but moved into the file beside the price file
// (RefusedPriceRows.h), and the rest is written in date order with the new days (as a file
// whose days are out of order is when it gains days). A file that changed on disk since it
// was read (the downloader runs on its own) is never overwritten from the older copy.
//
// What costs as much as the page (its reading, the check of its rows) runs where the
// update's reading runner puts it: the share click's runs it off the window's thread while
// the user waits (Read_Page_Step), so no page holds the windows, and the user's
// "Abbrechen" ends it with nothing taken.
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "marketdata/HistoryPage.h"
#include "marketdata/PriceFileLines.h"
#include "platform/Steps.h"

class FileServices;
class LanguageTexts;
class PriceFiles;
namespace platform {
class Clock;
class MessageBoxService;
}  // namespace platform

namespace marketdata {

class QuoteService;

// What one update did.
struct StaleUpdate {
    enum class Result {
        NoFile,          // no price file (or a symbol that is no safe name): nothing asked
        NoStoredDay,     // the file holds no record with a valid date: nothing asked
        Current,         // the newest stored day is today (or tomorrow): nothing asked
        NoAnswer,        // the page did not come
        PageUnreadable,  // the page came without its table (or empty)
        PageTooLarge,    // the page was larger than the client takes: refused unread
        PageCut,         // its connection closed before the page came whole: refused unread
        // A row of the page failed the price row check, or its days do not reach back to the
        // newest stored day (refusal says which).
        Refused,
        NothingNew,      // the page had no later day
        Extended,        // daysAdded days were added
        WriteFailed,     // the file could not be rewritten (it stays as it was)
        // The file changed on disk after it was read (the downloader wrote it anew): the
        // newer file stays as it is.
        ReplacedMeanwhile,
        // The user cancelled the reading of the page that came: nothing taken, the file
        // as it was.
        Cancelled,
    };
    Result result = Result::NoFile;
    int daysAdded = 0;
    QString problem;  // the write error, the start of an unreadable page, or why rows were refused
    QString path;     // the price file (resolved), "" when there is none
    // WriteFailed: the file that could not be written: the price file, or the file beside it
    // that keeps the rows moved out (then the price file was not touched).
    QString failedFile;
    PriceRowProblem refusal;
    // Update_Stale_Kurse_File: the first PageUnreadable or PageTooLarge of the run, the first
    // page refused for its encoding (PriceRowFault::EncodingNotRead), or the share's first
    // other Refused or PageCut: the one to say to the user.
    bool firstRefusal = false;
    // Stored rows moved out of the price file (whatever the result: also when nothing was
    // asked or the page was refused), and the file they were put into.
    std::vector<RefusedPriceRow> movedRows;
    QString movedTo;
    // Update_Stale_Kurse_File: the share's first move of the run, the one to say.
    bool firstMove = false;
};

// Asks for the page of a range: its text (an empty page is one, too); nullopt when no
// answer came.
using HistoryPageFetch = std::function<std::optional<HistoryPageAnswer>(const HistoryPageRange& range)>;

// The reading of a page that came: all of the update whose cost grows with the page (the
// page's reader, the check of its rows). It touches nothing but the page and what it
// gives, and stops soon once 'cancelled' is set.
using PageReading = std::function<void(const std::atomic<bool>& cancelled)>;
// Runs a page's reading to its end and gives true, or false when the user cancelled it.
using PageReadingRun = std::function<bool(const PageReading& reading)>;

// The whole update of one price file at 'path' (resolved, "" for none). 'rowsRead'
// receives the rows the page gave. 'runReading' runs the page's reading (none: on the
// caller's thread); when it was cancelled the update is Cancelled and the file stays.
StaleUpdate updateStalePriceFile(const QString& path, const QDate& today, const HistoryPageFetch& fetchPage,
                                 HistoryRows* rowsRead = nullptr, const PageReadingRun& runReading = {});

// The share click's update that got a page it refused says so, once (firstRefusal): the
// share, why, and that the price file stays as it was. Nothing for any other update.
void Say_If_Prices_Refused(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& symbol,
                           const StaleUpdate& update);

// The share click's update that moved stored rows out of the price file says so, once for
// the share (firstMove): which rows (their dates) and where they are kept.
void Say_If_Price_Rows_Moved(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& symbol,
                             const StaleUpdate& update);

class StalePrices {
public:
    StalePrices(QuoteService& quotes, PriceFiles& priceFiles, FileServices& files, platform::Clock& clock);

    platform::StepList steps{"StalePrices"};
    // Update_Stale_Kurse_File's page is read by this step, which the application runs off
    // the window's thread behind the wait of the page's request ('page': its address,
    // 'subject': what it asked for, as that wait named them); false when the user cancelled
    // it. Unplugged, the page is read on the caller's thread.
    platform::Step<bool(const QUrl& page, const QString& subject, const PageReading& reading)> Read_Page_Step{
        steps, "Read_Page_Step"};

    // The rows the last page of Update_Stale_Kurse_File gave, newest first.
    HistoryRows New_Days;
    int New_Days_Count = 0;

    // Update_Stale_Kurse_File: the share's file brought up to today through the program's
    // client. An unreadable, refused or cut page is logged, and marked firstRefusal the
    // first time in the run (for a refused or cut one: the first time for the share, but
    // for a page in an encoding the program cannot read, which is the service's). A
    // reading the user cancelled (Read_Page_Step) takes nothing and is neither logged nor said.
    StaleUpdate Update_Stale_Kurse_File(const QString& symbol);

    // Every share of the list, 'threads' at once, each worker with its own HTTP client.
    // progress(done, total) runs on the caller's thread; false cancels: the shares under
    // way finish (each file is written whole or not at all), the others are left alone.
    struct PortfolioUpdate {
        std::vector<StaleUpdate> updates;  // by the list's order; a share left out is NoFile
        bool cancelled = false;
        int extended = 0;  // shares that gained days
        int failed = 0;    // shares whose page did not come (whole), could not be read or was refused, or not written
    };
    PortfolioUpdate Update_Stale_Kurse_Files(const QStringList& symbols,
                                             const std::function<bool(std::size_t, std::size_t)>& progress = {},
                                             int threads = 8);

private:
    void logProblem(const QString& symbol, const StaleUpdate& update);

    QuoteService& quotes_;
    PriceFiles& priceFiles_;
    FileServices& files_;
    platform::Clock& clock_;
    QSet<QString> refusalsSaid_;  // shares whose refused or cut page was marked to be said
    QSet<QString> movesSaid_;     // shares whose moved rows were marked to be said
    bool pageRefusalSaid_ = false;
    bool encodingRefusalSaid_ = false;
    bool tooLargeSaid_ = false;
};

}  // namespace marketdata
