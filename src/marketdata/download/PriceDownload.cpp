/*
 * Downloads each symbol's daily history and joins it into the symbol's price file. downloadPrices
 * runs downloadOne for the symbols on several threads through BatchRun, and each thread gets its
 * own HTTP client whose wait hook gives up a request once a stop is asked for. downloadOne fetches
 * the history CSV, converts and checks it, merges it with the stored file, and puts the refused
 * stored rows aside. It then replaces the file only if the file is unchanged since it was read.
 * Each failure ends in a SymbolOutcome with an error text and a DownloadFailure kind.
 */
#include "marketdata/download/PriceDownload.h"

#include <QFileInfo>
#include <QUrl>
#include <QSet>
#include <atomic>
#include <memory>

#include "marketdata/ListFiles.h"
#include "marketdata/QuoteAddresses.h"
#include "marketdata/RefusedPriceRows.h"
#include "marketdata/ReplaceIfUnchanged.h"
#include "marketdata/download/HistoryCsv.h"
#include "marketdata/download/PriceFileMerge.h"
#include "platform/AtomicFile.h"
#include "platform/BatchRun.h"
#include "platform/HttpClient.h"
#include "platform/NameValidator.h"
#include "platform/PathResolver.h"

namespace marketdata {

namespace {

// A writer that rewrites what it read checks right before the rename that nobody changed
// the file meanwhile (the program's stale-price update, another download); then it reads
// the newer file and joins the answer with that, a few times at most.
constexpr int kWriteAttempts = 3;
// How often the caller's thread looks at the progress and the stop, and how often a request
// under way looks whether it is to be given up: a stop ends the download within a few
// tenths of a second, whatever the service does.
constexpr int kProgressIntervalMs = 50;
// A request waits at most this long between two looks at the stop flag.
constexpr int kStopLookMs = 20;
// These are the error texts of cancelled symbols. A cancelled symbol gets no failure kind and is
// not counted as failed.
const QString kCancelledBeforeTheAnswer = QStringLiteral("cancelled before the answer came");
const QString kCancelledBeforeTheStart = QStringLiteral("cancelled before it was asked for");

using FailureKind = DownloadFailure::Kind;

void fail(SymbolOutcome& outcome, const QString& error, DownloadFailure failure) {
    outcome.error = error;
    outcome.failure = std::move(failure);
}

// An answer that did not come, in the words the outcome gives.
void failForAnswer(SymbolOutcome& outcome, const platform::HttpAnswer& answer, const QUrl& address) {
    DownloadFailure failure;
    QString error = answer.error;
    // Each answer outcome maps to one failure kind. The detail carries the status, the cut's error
    // or the host, whichever the messages need.
    switch (answer.outcome) {
        case platform::HttpAnswer::Outcome::HttpStatus:
            failure.kind = FailureKind::HttpStatus;
            failure.detail = QString::number(answer.status);
            break;
        case platform::HttpAnswer::Outcome::Cut:
            // Its status was one of success: the answer did not come whole.
            failure.kind = FailureKind::Cut;
            failure.detail = answer.error;
            // For a cut answer, the client's own error text is wrapped so the message says that
            // the answer came only in part.
            error = QStringLiteral("the answer did not come whole (%1)").arg(answer.error);
            break;
        case platform::HttpAnswer::Outcome::TooLarge:
            failure.kind = FailureKind::TooLarge;
            break;
        case platform::HttpAnswer::Outcome::ConnectionFailed:
            // A server that took the connection and closed it unanswered was reached.
            failure.kind = answer.reachedServer()    ? FailureKind::HttpStatus
                           : answer.closedUnanswered ? FailureKind::Closed
                                                     : FailureKind::NotReached;
            // The detail follows the kind: the status when the server was reached, nothing for a
            // closed connection, and the host that could not be reached otherwise.
            failure.detail = answer.reachedServer()    ? QString::number(answer.status)
                             : answer.closedUnanswered ? QString()
                                                       : address.host();
            break;
        case platform::HttpAnswer::Outcome::InvalidAddress:
            failure.kind = FailureKind::InvalidAddress;
            break;
        // The remaining outcomes, a time-out among them, count as no answer.
        case platform::HttpAnswer::Outcome::Ok:
        case platform::HttpAnswer::Outcome::TimedOut:
        case platform::HttpAnswer::Outcome::NotAsked:
        case platform::HttpAnswer::Outcome::Cancelled:
            failure.kind = FailureKind::NoAnswer;
            break;
    }
    fail(outcome, error, failure);
}

void failForHistory(SymbolOutcome& outcome, const HistoryProblem& problem) {
    DownloadFailure failure;
    failure.line = problem.line;
    // None and NoHeader both become NoHistory. The error text always comes from
    // HistoryProblem::text().
    switch (problem.kind) {
        case HistoryProblem::Kind::None:
        case HistoryProblem::Kind::NoHeader:
            failure.kind = FailureKind::NoHistory;
            break;
        case HistoryProblem::Kind::NoDay:
            failure.kind = FailureKind::NoDay;
            failure.value = QString::fromStdString(problem.row.value);
            break;
        case HistoryProblem::Kind::NoDays:
            failure.kind = FailureKind::NoDays;
            break;
        case HistoryProblem::Kind::Refused:
            failure.kind = FailureKind::Refused;
            failure.fault = problem.row.fault;
            failure.date = QString::fromStdString(problem.row.date);
            failure.value = QString::fromStdString(problem.row.value);
            failure.limit = QString::fromStdString(problem.row.limit);
            break;
    }
    fail(outcome, QString::fromStdString(problem.text()), failure);
}

void failForFile(SymbolOutcome& outcome, FailureKind kind, const QString& file, const QString& why = QString()) {
    DownloadFailure failure;
    failure.kind = kind;
    failure.file = file;
    failure.detail = why;
    QString error;
    // NotRead, NotPutAside and KeptChanging have worded texts. Any other kind, such as NotWritten,
    // reads "file: why".
    switch (kind) {
        case FailureKind::NotRead:
            error = QStringLiteral("the stored file %1 cannot be read").arg(file);
            break;
        case FailureKind::NotPutAside:
            error =
                QStringLiteral("the stored rows that can be no prices could not be put aside (%1: %2)").arg(file, why);
            break;
        case FailureKind::KeptChanging:
            error = QStringLiteral("the file %1 kept changing while it was written").arg(file);
            break;
        default:
            error = QStringLiteral("%1: %2").arg(file, why);
            break;
    }
    fail(outcome, error, failure);
}

SymbolOutcome downloadOne(platform::HttpClient& client, const QString& symbol, const QString& folder,
                          const QuoteAddresses& addresses, const PriceDownloadSettings& settings) {
    SymbolOutcome outcome;
    outcome.symbol = symbol;
    // A symbol that fails isSafeName asks for nothing and touches no file.
    if (!platform::isSafeName(symbol)) {
        DownloadFailure invalid;
        invalid.kind = FailureKind::InvalidSymbol;
        fail(outcome, QStringLiteral("not a valid symbol"), invalid);
        return outcome;
    }
    const QUrl address = History_CSV_Url(addresses, symbol, settings.from, settings.to);
    const platform::HttpAnswer answer = client.get(address, settings.timeoutMs);
    if (!answer.ok()) {
        // A cancelled request is no failure: only the cancel text is set, and no failure kind.
        outcome.cancelled = answer.outcome == platform::HttpAnswer::Outcome::Cancelled;
        if (outcome.cancelled)
            outcome.error = kCancelledBeforeTheAnswer;
        else
            failForAnswer(outcome, answer, address);
        return outcome;
    }
    HistoryProblem problem;
    // The latest day allowed is the day after 'to'. With 'to' today, the answer may hold tomorrow
    // but nothing later. With no 'to' or 'from', there is no limit on that side.
    const long long latestDay = settings.to.isValid() ? settings.to.addDays(1).toJulianDay() : kNoLatestDay;
    const long long earliestDay = settings.from.isValid() ? settings.from.toJulianDay() : kNoEarliestDay;
    const auto converted = convertHistoryCsv(std::string_view(answer.body.constData(), answer.body.size()), &problem,
                                             latestDay, earliestDay);
    if (!converted) {
        failForHistory(outcome, problem);
        return outcome;
    }
    // A file that exists in another letter case is rewritten, not doubled.
    const QString path = platform::resolvePath(folder + u'/' + symbol.toUpper() + QStringLiteral(".csv"));
    // Each attempt reads the file anew and merges the same converted answer with it. Only a change
    // made by another writer leads to another attempt.
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        QByteArray stored;
        // A missing file merges as an empty one, so the answer alone becomes the file.
        const bool existed = QFileInfo::exists(path);
        if (existed && !platform::readFileBytes(path, stored)) {
            failForFile(outcome, FailureKind::NotRead, path);
            return outcome;
        }
        // The merge is given the same latest day as the check of the answer.
        PriceFileMerge merge =
            mergePriceFile(std::string_view(stored.constData(), stored.size()), converted->priceFile, latestDay);
        // The counts are overwritten on each attempt, so the outcome holds those of the last
        // merge.
        outcome.days = merge.days;
        outcome.answerDays = merge.answerDays;
        outcome.storedDays = merge.storedDays;
        outcome.changedDays = merge.changedDays;
        outcome.largestChange = merge.largestChange;
        outcome.largestChangeDate = QString::fromStdString(merge.largestChangeDate);
        outcome.largestChangeField = merge.largestChangeField;
        outcome.volumeOnlyDays = merge.volumeOnlyDays;
        outcome.largestVolumeChange = merge.largestVolumeChange;
        outcome.largestVolumeChangeDate = QString::fromStdString(merge.largestVolumeChangeDate);
        // A view of the joined file (written from it, not copied).
        const QByteArray joined =
            QByteArray::fromRawData(merge.priceFile.data(), static_cast<qsizetype>(merge.priceFile.size()));
        // A byte-for-byte equal result is success without writing. A new file is always written.
        if (existed && joined == stored) {
            outcome.ok = true;  // nothing new: the file stays as it is
            return outcome;
        }
        // The rows taken out are kept beside the file before it loses them.
        QString error;
        // The refused rows are saved beside the file before the file loses them. If saving fails,
        // the price file is left untouched.
        if (!merge.refusedRows.empty()) {
            outcome.movedTo = refusedRowsPath(path);
            if (!putRefusedRowsAside(path, merge.refusedRows, &error)) {
                failForFile(outcome, FailureKind::NotPutAside, outcome.movedTo, error);
                // Nothing was moved, so movedTo is cleared; the failure's file still names where
                // the rows were to go.
                outcome.movedTo.clear();
                return outcome;
            }
        }
        bool changed = false;
        // 'stored' is the copy the merge used; the replace goes ahead only while the file on disk
        // still matches it.
        if (replaceIfUnchanged(path, existed, stored, joined, &changed, &error)) {
            outcome.ok = true;
            // movedRows is filled only once the price file was really replaced.
            outcome.movedRows = std::move(merge.refusedRows);
            return outcome;
        }
        // A write that failed without the file having changed is a plain write error and is not
        // retried.
        if (!changed) {
            failForFile(outcome, FailureKind::NotWritten, path, error);
            return outcome;
        }
    }
    // Every attempt found the file changed by someone else before its replace.
    failForFile(outcome, FailureKind::KeptChanging, path);
    return outcome;
}

}  // namespace

// Symbols are deduplicated without regard to letter case, keeping the first spelling and the list
// order. For example, "msft" then "MSFT" keeps only "msft".
QStringList downloadSymbols(const QString& listText) {
    QStringList symbols;
    QSet<QString> seen;
    for (const QString& item : readListItems(listText)) {
        const QString symbol = item.trimmed();
        if (symbol.isEmpty() || seen.contains(symbol.toUpper())) continue;
        seen.insert(symbol.toUpper());
        symbols.append(symbol);
    }
    return symbols;
}

std::vector<SymbolOutcome> downloadPrices(const QStringList& symbols, const QString& folder,
                                          const PriceDownloadSettings& settings,
                                          const std::function<void(int, int, int)>& progress,
                                          const std::function<bool()>& stopRequested) {
    // Only the history address is set; it is the only address downloadOne uses.
    QuoteAddresses addresses;
    addresses.history = settings.historyAddress;
    // The worker threads add to 'failed', and the caller's thread reads it for progress.
    std::atomic<int> failed{0};
    // 'stopping' is set on the caller's thread and read by every client's wait hook.
    std::atomic<bool> stopping{false};
    using Client = std::unique_ptr<platform::HttpClient>;
    const auto outcome = platform::BatchRun<Client, SymbolOutcome>::run(
        static_cast<std::size_t>(symbols.size()),
        [&stopping] {
            // Made on the download thread, so its requests wait through the hook: a stop
            // gives up a request under way, which a silent service would hold for a whole
            // time-out.
            auto client = std::make_unique<platform::HttpClient>();
            // Answered waits up to kStopLookMs, so a stop gives up a silent request within about
            // that time.
            client->Set_Wait_Hook([&stopping](platform::HttpWait& wait) {
                while (!wait.Answered(kStopLookMs))
                    if (stopping.load()) return wait.Cancel();
            });
            return client;
        },
        [&](Client& client, std::size_t index) {
            SymbolOutcome one =
                downloadOne(*client, symbols[static_cast<qsizetype>(index)], folder, addresses, settings);
            // Cancelled symbols are not counted among the failed.
            if (!one.ok && !one.cancelled) failed.fetch_add(1, std::memory_order_relaxed);
            return one;
        },
        [&](std::size_t done, std::size_t total) {
            // stopRequested is asked only until it once says yes. From then on, this answers false
            // and no longer calls progress.
            if (stopRequested && !stopping.load() && stopRequested()) stopping.store(true);
            if (stopping.load()) return false;
            // Example: progress(5, 1, 20) means five of twenty symbols are done, one of them
            // failed.
            if (progress) progress(static_cast<int>(done), failed.load(), static_cast<int>(total));
            return true;
        },
        platform::BatchOptions{settings.parallel, kProgressIntervalMs});
    std::vector<SymbolOutcome> outcomes;
    outcomes.reserve(outcome.results.size());
    for (std::size_t k = 0; k < outcome.results.size(); ++k) {
        // An empty result is a symbol that was never begun. It still gets an outcome, so the
        // outcomes follow the symbols one for one.
        if (outcome.results[k]) {
            outcomes.push_back(*outcome.results[k]);
            continue;
        }
        // A symbol the stop left unbegun.
        SymbolOutcome notAsked;
        notAsked.symbol = symbols[static_cast<qsizetype>(k)];
        notAsked.cancelled = true;
        notAsked.error = kCancelledBeforeTheStart;
        outcomes.push_back(std::move(notAsked));
    }
    return outcomes;
}

}  // namespace marketdata
