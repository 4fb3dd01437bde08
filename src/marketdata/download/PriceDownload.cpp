#include "marketdata/download/PriceDownload.h"

#include <QFileInfo>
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
constexpr int kStopLookMs = 20;
const QString kCancelledBeforeTheAnswer = QStringLiteral("cancelled before the answer came");
const QString kCancelledBeforeTheStart = QStringLiteral("cancelled before it was asked for");

SymbolOutcome downloadOne(platform::HttpClient& client, const QString& symbol, const QString& folder,
                          const QuoteAddresses& addresses, const PriceDownloadSettings& settings) {
    SymbolOutcome outcome;
    outcome.symbol = symbol;
    if (!platform::isSafeName(symbol)) {
        outcome.error = QStringLiteral("not a valid symbol");
        return outcome;
    }
    const platform::HttpAnswer answer =
        client.get(History_CSV_Url(addresses, symbol, settings.from, settings.to), settings.timeoutMs);
    if (!answer.ok()) {
        outcome.cancelled = answer.outcome == platform::HttpAnswer::Outcome::Cancelled;
        outcome.error = outcome.cancelled ? kCancelledBeforeTheAnswer : answer.error;
        return outcome;
    }
    std::string problem;
    const long long latestDay = settings.to.isValid() ? settings.to.addDays(1).toJulianDay() : kNoLatestDay;
    const long long earliestDay = settings.from.isValid() ? settings.from.toJulianDay() : kNoEarliestDay;
    const auto converted = convertHistoryCsv(std::string_view(answer.body.constData(), answer.body.size()), &problem,
                                             latestDay, earliestDay);
    if (!converted) {
        outcome.error = QString::fromStdString(problem);
        return outcome;
    }
    // A file that exists in another letter case is rewritten, not doubled.
    const QString path = platform::resolvePath(folder + u'/' + symbol.toUpper() + QStringLiteral(".csv"));
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        QByteArray stored;
        const bool existed = QFileInfo::exists(path);
        if (existed && !platform::readFileBytes(path, stored)) {
            outcome.error = QStringLiteral("the stored file cannot be read");
            return outcome;
        }
        PriceFileMerge merge =
            mergePriceFile(std::string_view(stored.constData(), stored.size()), converted->priceFile, latestDay);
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
        const QByteArray joined = QByteArray::fromStdString(merge.priceFile);
        if (existed && joined == stored) {
            outcome.ok = true;  // nothing new: the file stays as it is
            return outcome;
        }
        // The rows taken out are kept beside the file before it loses them.
        QString error;
        if (!merge.refusedRows.empty()) {
            outcome.movedTo = refusedRowsPath(path);
            if (!putRefusedRowsAside(path, merge.refusedRows, &error)) {
                outcome.error =
                    QStringLiteral("the stored rows that can be no prices could not be put aside (%1)").arg(error);
                return outcome;
            }
        }
        bool changed = false;
        if (replaceIfUnchanged(path, existed, stored, joined, &changed, &error)) {
            outcome.ok = true;
            outcome.movedRows = std::move(merge.refusedRows);
            return outcome;
        }
        if (!changed) {
            outcome.error = error;
            return outcome;
        }
    }
    outcome.error = QStringLiteral("the file kept changing while it was written");
    return outcome;
}

}  // namespace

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
    QuoteAddresses addresses;
    addresses.history = settings.historyAddress;
    std::atomic<int> failed{0};
    std::atomic<bool> stopping{false};
    using Client = std::unique_ptr<platform::HttpClient>;
    const auto outcome = platform::BatchRun<Client, SymbolOutcome>::run(
        static_cast<std::size_t>(symbols.size()),
        [&stopping] {
            // Made on the download thread, so its requests wait through the hook: a stop
            // gives up a request under way, which a silent service would hold for a whole
            // time-out.
            auto client = std::make_unique<platform::HttpClient>();
            client->Set_Wait_Hook([&stopping](platform::HttpWait& wait) {
                while (!wait.Answered(kStopLookMs))
                    if (stopping.load()) return wait.Cancel();
            });
            return client;
        },
        [&](Client& client, std::size_t index) {
            SymbolOutcome one =
                downloadOne(*client, symbols[static_cast<qsizetype>(index)], folder, addresses, settings);
            if (!one.ok && !one.cancelled) failed.fetch_add(1, std::memory_order_relaxed);
            return one;
        },
        [&](std::size_t done, std::size_t total) {
            if (stopRequested && !stopping.load() && stopRequested()) stopping.store(true);
            if (stopping.load()) return false;
            if (progress) progress(static_cast<int>(done), failed.load(), static_cast<int>(total));
            return true;
        },
        platform::BatchOptions{settings.parallel, kProgressIntervalMs});
    std::vector<SymbolOutcome> outcomes;
    outcomes.reserve(outcome.results.size());
    for (std::size_t k = 0; k < outcome.results.size(); ++k) {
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
