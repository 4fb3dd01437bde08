#include "marketdata/StalePrices.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "marketdata/PriceFiles.h"
#include "marketdata/PriceRowTexts.h"
#include "marketdata/QuoteService.h"
#include "marketdata/RefusedPriceRows.h"
#include "marketdata/ReplaceIfUnchanged.h"
#include "platform/AtomicFile.h"
#include "platform/BatchRun.h"
#include "platform/HttpClient.h"
#include "platform/PathResolver.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"

namespace marketdata {

namespace {

using Result = StaleUpdate::Result;

// The most of a refusal's reason the log quotes: more than any reason (its quotes bounded)
// takes.
constexpr qsizetype kQuotedReason = 240;

bool endsWithLineEnd(const QByteArray& bytes) { return bytes.endsWith('\n') || bytes.endsWith('\r'); }

// The bytes of a price file with room after them for the new days of a page, so they are
// appended without copying the stored ones.
bool readWithRoomForNewDays(const QString& path, QByteArray& bytes) {
    constexpr qsizetype kRoom = 4096;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    bytes.reserve(static_cast<qsizetype>(size) + kRoom);
    bytes.resize(static_cast<qsizetype>(size));
    const qint64 read = file.read(bytes.data(), size);
    if (read < 0) return false;
    bytes.resize(static_cast<qsizetype>(read));
    bytes += file.readAll();  // what was added meanwhile
    return true;
}

// What a page gives: everything of the update whose cost grows with the page, read where
// the update's runner reads it (for the share click: off the window's thread).
struct PageRead {
    bool hasTable = false;  // false: the page is no price table
    QString start;          // the page's start, for a page without its table
    HistoryRows rows;
    PriceRowProblem refusal;
    QByteArray days;  // the lines of the days after the newest stored day
};

PageRead readPage(const HistoryPageAnswer& page, const QDate& newestDay, const QDate& today, char separator,
                  const std::atomic<bool>& cancelled) {
    PageRead read;
    std::optional<HistoryPageRows> rows = readHistoryPage(page, &cancelled);
    if (cancelled) return read;
    if (!rows) {
        read.start = platform::decodeText(page.body.left(320)).left(80).simplified();
        return read;
    }
    read.hasTable = true;
    read.refusal = rows->refusal;
    if (!read.refusal) read.days = newDayLines(rows->rows, newestDay, today, &read.refusal, separator);
    read.rows = std::move(rows->rows);
    return read;
}

// The page's days after the newest stored day (its line; none when the file has no dated
// record), the update's result set to what came of asking.
QByteArray pageDays(StaleUpdate& update, const PriceFileLine* newest, const QDate& today,
                    const HistoryPageFetch& fetchPage, HistoryRows* rowsRead, const PageReadingRun& runReading) {
    if (!newest) {
        update.result = Result::NoStoredDay;
        return {};
    }
    const QDate newestDay = QDate::fromJulianDay(newest->day);
    if (newestDay >= today) {
        update.result = Result::Current;
        return {};
    }
    const std::optional<HistoryPageAnswer> page =
        fetchPage(History_Page_Range(newestDay.toString(QStringLiteral("yyyy/MM/dd")), today));
    if (!page) {
        update.result = Result::NoAnswer;
        return {};
    }
    // A file written with dashed dates (the loader reads them too) gets its new days in its
    // own form.
    PageRead read;
    const PageReading reading = [&](const std::atomic<bool>& cancelled) {
        read = readPage(*page, newestDay, today, newest->dashed() ? '-' : '/', cancelled);
    };
    if (runReading) {
        if (!runReading(reading)) {
            update.result = Result::Cancelled;
            return {};
        }
    } else {
        const std::atomic<bool> notCancelled = false;
        reading(notCancelled);
    }
    if (!read.hasTable) {
        update.result = Result::PageUnreadable;
        // An empty page is said as every other page without its table.
        update.problem = read.start.isEmpty() ? QStringLiteral("the page is empty") : read.start;
        return {};
    }
    if (rowsRead) *rowsRead = std::move(read.rows);
    update.refusal = read.refusal;
    if (update.refusal) {
        update.result = Result::Refused;
        update.problem = QString::fromStdString(update.refusal.reason());
        return {};
    }
    update.result = read.days.isEmpty() ? Result::NothingNew : Result::Extended;
    update.daysAdded = static_cast<int>(read.days.count('\n'));
    return read.days;
}

QString refusalReason(const LanguageTexts& texts, const StaleUpdate& update) {
    if (update.result == Result::PageTooLarge) return texts.Msg_Prices_Refused_Too_Large;
    if (update.result == Result::PageCut) return texts.Msg_Prices_Refused_Cut;
    const PriceRowProblem& refusal = update.refusal;
    // The page has no first day asked for: its older days are only left out.
    const QString text =
        refusal.fault == PriceRowFault::BeforeFirstDay
            ? QString()
            : Price_Row_Fault_Text(texts, refusal.fault, QString::fromStdString(refusal.date),
                                   QString::fromStdString(refusal.value), QString::fromStdString(refusal.limit));
    return text.isEmpty() ? texts.Msg_Prices_Refused_No_History : text;
}

// A page that did not come because the client refused it for its size, or because its
// connection closed before it came whole, is a refusal like any other, not a silent service.
void takeAsRefused(StaleUpdate& update, platform::HttpAnswer::Outcome outcome, const QString& error) {
    if (update.result != Result::NoAnswer) return;
    if (outcome == platform::HttpAnswer::Outcome::TooLarge)
        update.result = Result::PageTooLarge;
    else if (outcome == platform::HttpAnswer::Outcome::Cut)
        update.result = Result::PageCut;
    else
        return;
    update.problem = error;
}

bool refusedUnread(platform::HttpAnswer::Outcome outcome) {
    return outcome == platform::HttpAnswer::Outcome::TooLarge || outcome == platform::HttpAnswer::Outcome::Cut;
}

}  // namespace

StaleUpdate updateStalePriceFile(const QString& path, const QDate& today, const HistoryPageFetch& fetchPage,
                                 HistoryRows* rowsRead, const PageReadingRun& runReading) {
    StaleUpdate update;
    QByteArray bytes;
    if (path.isEmpty() || !readWithRoomForNewDays(path, bytes)) return update;
    update.path = path;
    const qsizetype storedSize = bytes.size();
    // Every stored line is read: rows that can be no trading day (a day after tomorrow, no
    // calendar day, a negative value) are never the newest stored day, or one in the
    // future would keep the share current for ever; they leave the price file, as do the
    // extra rows of a day held twice.
    StoredPriceFile file = readStoredPriceFile(std::string_view(bytes.constData(), storedSize),
                                               today.addDays(1).toJulianDay(), StoredLines::IfChanged);
    const QByteArray days =
        pageDays(update, file.newest.dated ? &file.newest : nullptr, today, fetchPage, rowsRead, runReading);
    // The user's cancel ends the update where it is.
    if (update.result == Result::Cancelled || (days.isEmpty() && file.refused.empty())) return update;

    QByteArray written;
    if (file.staysAsItIs()) {
        // Only extended: the stored bytes stay as they are, the new days follow them (in the
        // room read with them).
        if (storedSize > 0 && !endsWithLineEnd(bytes)) bytes += "\r\n";
        bytes += days;
        written = bytes;
    } else {
        // The rest in date order, the new days after it; the rows taken out are kept beside
        // the file before it loses them.
        putDatedLinesInOrder(file.lines);
        PriceFileText text;
        for (const PriceFileLine& line : file.lines) text.add(line.text, line.end());
        text.addLines(std::string_view(days.constData(), days.size()));
        written = QByteArray::fromStdString(text.text());
        if (!file.refused.empty() && !putRefusedRowsAside(path, file.refused, &update.problem)) {
            update.result = Result::WriteFailed;
            update.failedFile = refusedRowsPath(path);
            update.daysAdded = 0;
            return update;
        }
    }
    // The page may take long; meanwhile the downloader may have written the share's whole
    // history anew. The file is read again right before it is replaced: one that differs
    // from what was read is newer and stays, never overwritten from the older copy.
    const QByteArray stored = QByteArray::fromRawData(bytes.constData(), storedSize);
    bool replaced = false;
    if (!replaceIfUnchanged(path, true, stored, written, &replaced, &update.problem)) {
        update.result = replaced ? Result::ReplacedMeanwhile : Result::WriteFailed;
        if (!replaced) update.failedFile = path;
        update.daysAdded = 0;
        return update;
    }
    if (!file.refused.empty()) update.movedTo = refusedRowsPath(path);
    update.movedRows = std::move(file.refused);
    return update;
}

void Say_If_Prices_Refused(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& symbol,
                           const StaleUpdate& update) {
    if (!update.firstRefusal) return;
    const QString crLf = QStringLiteral("\r\n");
    // Stored rows moved aside in the same update changed the file: it gained no day, but it
    // did not stay as it was.
    const QString& notTaken =
        update.movedRows.empty() ? texts.Msg_Prices_Refused_Text_02 : texts.Msg_Prices_Refused_Text_02_Rows_Moved;
    msg.Show(texts.Msg_Prices_Refused_Header,
             texts.Msg_Prices_Refused_Text_01 + symbol.toUpper() + notTaken + crLf +
                 refusalReason(texts, update) + crLf + texts.Msg_Prices_Refused_Text_03,
             platform::MsgStyleInformation);
}

void Say_If_Price_Rows_Moved(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& symbol,
                             const StaleUpdate& update) {
    if (!update.firstMove) return;
    constexpr qsizetype kNamed = 20;
    QStringList dates = refusedRowDates(update.movedRows);
    const bool more = dates.size() > kNamed;
    dates = dates.mid(0, kNamed);
    if (more) dates.append(QStringLiteral("…"));
    const QString crLf = QStringLiteral("\r\n");
    msg.Show(texts.Msg_Price_Rows_Moved_Header,
             texts.Msg_Price_Rows_Moved_Text_01 + symbol.toUpper() + texts.Msg_Price_Rows_Moved_Text_02 + crLf +
                 texts.Msg_Price_Rows_Moved_Text_03 + dates.join(QStringLiteral(", ")) + crLf +
                 texts.Msg_Price_Rows_Moved_Text_04 + update.movedTo,
             platform::MsgStyleInformation);
}

StalePrices::StalePrices(QuoteService& quotes, PriceFiles& priceFiles, FileServices& files, platform::Clock& clock)
    : quotes_(quotes), priceFiles_(priceFiles), files_(files), clock_(clock) {}

void StalePrices::logProblem(const QString& symbol, const StaleUpdate& update) {
    // The start of a page that is no price table; why a page was refused, whole (its quotes
    // are bounded: a row's 80 characters, the runs of the weekdays a page lacks).
    if (update.result == Result::PageUnreadable)
        quotes_.Log_Unreadable_Answer("Fetch_History_Page", symbol, update.problem);
    else if (update.result == Result::Refused)
        quotes_.Log_Unreadable_Answer("Fetch_History_Page", symbol, update.problem, kQuotedReason);
    else if (update.result == Result::WriteFailed)
        files_.Log_Error(FileServices::kFileAccessError, update.failedFile + QStringLiteral(": ") + update.problem);
    if (!update.movedRows.empty())
        files_.Log_Error(kStoredRowsMovedError,
                         QStringLiteral("Update_Stale_Kurse_File %1: stored rows that can be no prices moved to %2: %3")
                             .arg(symbol.toUpper(), update.movedTo, refusedRowsText(update.movedRows)));
}

StaleUpdate StalePrices::Update_Stale_Kurse_File(const QString& symbol) {
    const QString path = platform::resolvePath(priceFiles_.Price_File_Path_For(symbol));
    const QString share = symbol.toUpper();
    New_Days.clear();
    QUrl asked;
    const PageReadingRun offThisThread = [this, &asked, &share](const PageReading& reading) {
        return Read_Page_Step(asked, quotes_.Asked_Text({QuoteService::Asking::Quotes, share}), reading);
    };
    StaleUpdate update = updateStalePriceFile(
        path, clock_.today(),
        [this, &share, &asked](const HistoryPageRange& range) -> std::optional<HistoryPageAnswer> {
            asked = History_Page_Url(quotes_.Addresses(), share, range);
            const platform::HttpAnswer answer = quotes_.Fetch_History_Page(share, range);
            // An empty page with a status of success is an answer, one without its table.
            if (!answer.ok()) return std::nullopt;
            return HistoryPageAnswer{answer.body, answer.contentType, answer.lengthMet};
        },
        &New_Days, Read_Page_Step ? offThisThread : PageReadingRun());
    New_Days_Count = static_cast<int>(New_Days.size());
    // The request has logged the refusal of an oversized or a cut page.
    if (quotes_.Last_Outcome() == platform::HttpAnswer::Outcome::TooLarge)
        takeAsRefused(update, quotes_.Last_Outcome(), QStringLiteral("the page exceeds the size the program takes"));
    else if (quotes_.Last_Outcome() == platform::HttpAnswer::Outcome::Cut)
        takeAsRefused(update, quotes_.Last_Outcome(), QStringLiteral("the page did not come whole"));
    logProblem(symbol, update);
    // A page that is no history is the service's, whatever share was asked: said once in
    // the run; so is a page in an encoding the program cannot read. Rows that cannot be right
    // are the share's: said once for each share.
    if (update.result == Result::PageUnreadable) {
        update.firstRefusal = !pageRefusalSaid_;
        pageRefusalSaid_ = true;
    } else if (update.result == Result::Refused && update.refusal.fault == PriceRowFault::EncodingNotRead) {
        update.firstRefusal = !encodingRefusalSaid_;
        encodingRefusalSaid_ = true;
    } else if (update.result == Result::PageTooLarge) {
        update.firstRefusal = !tooLargeSaid_;
        tooLargeSaid_ = true;
    } else if (update.result == Result::Refused || update.result == Result::PageCut) {
        // A cut page is the connection's, not the service's: another share's may come whole.
        const QString share = symbol.toUpper();
        update.firstRefusal = !refusalsSaid_.contains(share);
        refusalsSaid_.insert(share);
    }
    // Rows moved out of a share's file: said once for the share (the error log names every
    // move).
    if (!update.movedRows.empty()) {
        const QString share = symbol.toUpper();
        update.firstMove = !movesSaid_.contains(share);
        movesSaid_.insert(share);
    }
    return update;
}

StalePrices::PortfolioUpdate StalePrices::Update_Stale_Kurse_Files(
    const QStringList& symbols, const std::function<bool(std::size_t, std::size_t)>& progress, int threads) {
    // Read once: the workers share no module.
    const QuoteAddresses addresses = quotes_.Addresses();
    const QDate today = clock_.today();
    QStringList paths;
    for (const QString& symbol : symbols) paths.append(platform::resolvePath(priceFiles_.Price_File_Path_For(symbol)));

    // An answer the client refused unread (too large, cut) and its address, set by the
    // worker of the share alone.
    std::vector<platform::HttpAnswer> refused(static_cast<std::size_t>(symbols.size()));
    std::vector<QUrl> refusedAddresses(static_cast<std::size_t>(symbols.size()));
    using Client = std::unique_ptr<platform::HttpClient>;
    const auto run = platform::BatchRun<Client, StaleUpdate>::run(
        static_cast<std::size_t>(symbols.size()), [] { return std::make_unique<platform::HttpClient>(); },
        [&](Client& client, std::size_t index) {
            const QString symbol = symbols[static_cast<qsizetype>(index)].toUpper();
            return updateStalePriceFile(paths[static_cast<qsizetype>(index)], today,
                                        [&](const HistoryPageRange& range) -> std::optional<HistoryPageAnswer> {
                                            const QUrl address = History_Page_Url(addresses, symbol, range);
                                            const platform::HttpAnswer answer = client->get(address);
                                            if (refusedUnread(answer.outcome)) {
                                                refused[index] = answer;
                                                refusedAddresses[index] = address;
                                            }
                                            if (!answer.ok()) return std::nullopt;
                                            return HistoryPageAnswer{answer.body, answer.contentType,
                                                                     answer.lengthMet};
                                        });
        },
        progress, platform::BatchOptions{threads, 50});

    PortfolioUpdate outcome;
    outcome.cancelled = run.cancelled;
    for (qsizetype k = 0; k < symbols.size(); ++k) {
        StaleUpdate update = run.results[static_cast<std::size_t>(k)].value_or(StaleUpdate{});
        const platform::HttpAnswer& refusedAnswer = refused[static_cast<std::size_t>(k)];
        if (refusedUnread(refusedAnswer.outcome)) {
            takeAsRefused(update, refusedAnswer.outcome, refusedAnswer.error);
            // In the words of the share click's request.
            quotes_.Log_Refused_Answer(refusedAddresses[static_cast<std::size_t>(k)], symbols[k].toUpper(),
                                       refusedAnswer);
        }
        logProblem(symbols[k], update);
        if (update.result == Result::Extended) ++outcome.extended;
        if (update.result == Result::NoAnswer || update.result == Result::PageUnreadable ||
            update.result == Result::PageTooLarge || update.result == Result::PageCut ||
            update.result == Result::Refused || update.result == Result::WriteFailed)
            ++outcome.failed;
        outcome.updates.push_back(update);
    }
    return outcome;
}

}  // namespace marketdata
