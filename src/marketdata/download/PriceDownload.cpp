#include "marketdata/download/PriceDownload.h"

#include <QSet>
#include <atomic>
#include <memory>

#include "marketdata/ListFiles.h"
#include "marketdata/QuoteAddresses.h"
#include "marketdata/download/HistoryCsv.h"
#include "platform/AtomicFile.h"
#include "platform/BatchRun.h"
#include "platform/HttpClient.h"
#include "platform/NameValidator.h"
#include "platform/PathResolver.h"

namespace marketdata {

namespace {

SymbolOutcome downloadOne(platform::HttpClient& client, const QString& symbol, const QString& folder,
                          const QuoteAddresses& addresses, const PriceDownloadSettings& settings) {
    SymbolOutcome outcome{symbol, false, 0, QString()};
    if (!platform::isSafeName(symbol)) {
        outcome.error = QStringLiteral("not a valid symbol");
        return outcome;
    }
    const platform::HttpAnswer answer =
        client.get(History_CSV_Url(addresses, symbol, settings.from, settings.to), settings.timeoutMs);
    if (!answer.ok()) {
        outcome.error = answer.error;
        return outcome;
    }
    const auto converted = convertHistoryCsv(std::string_view(answer.body.constData(), answer.body.size()));
    if (!converted) {
        outcome.error = QStringLiteral("the answer holds no daily prices");
        return outcome;
    }
    // A file that exists in another letter case is rewritten, not doubled.
    const QString path = platform::resolvePath(folder + u'/' + symbol.toUpper() + QStringLiteral(".csv"));
    QString error;
    if (!platform::writeFileAtomic(path, QByteArray::fromStdString(converted->priceFile), &error)) {
        outcome.error = error;
        return outcome;
    }
    outcome.ok = true;
    outcome.days = converted->days;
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
                                          const std::function<void(int, int, int)>& progress) {
    QuoteAddresses addresses;
    addresses.history = settings.historyAddress;
    std::atomic<int> failed{0};
    using Client = std::unique_ptr<platform::HttpClient>;
    const auto outcome = platform::BatchRun<Client, SymbolOutcome>::run(
        static_cast<std::size_t>(symbols.size()), [] { return std::make_unique<platform::HttpClient>(); },
        [&](Client& client, std::size_t index) {
            SymbolOutcome one =
                downloadOne(*client, symbols[static_cast<qsizetype>(index)], folder, addresses, settings);
            if (!one.ok) failed.fetch_add(1, std::memory_order_relaxed);
            return one;
        },
        [&](std::size_t done, std::size_t total) {
            if (progress) progress(static_cast<int>(done), failed.load(), static_cast<int>(total));
            return true;
        },
        platform::BatchOptions{settings.parallel, 100});
    std::vector<SymbolOutcome> outcomes;
    outcomes.reserve(outcome.results.size());
    for (const auto& result : outcome.results) outcomes.push_back(result.value_or(SymbolOutcome{}));
    return outcomes;
}

}  // namespace marketdata
