// kv-download's work against the local test server: 500 symbols of 5,400 days each,
// fetched 8 at once, turned into price files and written atomically (goal: under 5 s),
// the conversion of one history on its own, its joining with the stored file, and the
// stop of a download whose requests wait for a silent service (goal: well under half a
// second). KV_BENCH_BRIEF: 20 symbols, once.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "BenchBrief.h"
#include "marketdata/download/HistoryCsv.h"
#include "marketdata/download/PriceDownload.h"
#include "marketdata/download/PriceFileMerge.h"
#include "support/CannedQuoteService.h"
#include "support/LocalHttpServer.h"

namespace {

const int kSymbols = bench::brief() ? 20 : 500;
constexpr int kDays = 5400;
constexpr int kDistinctHistories = 16;

void ensureApplication() {
    static int argc = 1;
    static char name[] = "download_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QCoreApplication> app =
        QCoreApplication::instance() ? nullptr : std::make_unique<QCoreApplication>(argc, argv);
}

QByteArray history(unsigned seed) {
    return testsupport::CannedQuoteService::historyCsv(kDays, QDate(1999, 11, 1), seed);
}

void BM_Download500Symbols(benchmark::State& state) {
    ensureApplication();
    testsupport::LocalHttpServer server;
    std::vector<QByteArray> histories;
    for (int k = 0; k < kDistinctHistories; ++k) histories.push_back(history(static_cast<unsigned>(k)));
    server.on("/table.csv", [&histories](const testsupport::HttpRequestSeen& request) {
        const unsigned n = request.queryValue("s").mid(1).toUInt();
        return testsupport::CannedAnswer::text(histories[n % kDistinctHistories]);
    });
    QStringList symbols;
    for (int k = 0; k < kSymbols; ++k) symbols.append(QStringLiteral("S%1").arg(k));

    marketdata::PriceDownloadSettings settings;
    settings.historyAddress = server.baseAddress();
    settings.to = QDate(2021, 4, 21);
    settings.parallel = static_cast<int>(state.range(0));
    // Over the files a download left (each answer joined with its file), or into an empty
    // folder.
    const bool overStoredFiles = state.range(1) != 0;
    QTemporaryDir stored;
    if (overStoredFiles) marketdata::downloadPrices(symbols, stored.path(), settings);
    qint64 bytes = 0;
    for (auto _ : state) {
        QTemporaryDir empty;
        const QString folder = overStoredFiles ? stored.path() : empty.path();
        const auto outcomes = marketdata::downloadPrices(symbols, folder, settings);
        for (const auto& outcome : outcomes)
            if (!outcome.ok || outcome.days != kDays) state.SkipWithError("a download failed");
        bytes += static_cast<qint64>(kSymbols) * histories[0].size();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_Download500Symbols)
    ->Args({8, 0})
    ->Args({1, 0})
    ->Args({8, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::brief() ? 1 : 3);

void BM_ConvertOneHistory(benchmark::State& state) {
    const QByteArray csv = history(1);
    for (auto _ : state) {
        auto converted = marketdata::convertHistoryCsv(std::string_view(csv.constData(), csv.size()));
        benchmark::DoNotOptimize(converted);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * csv.size());
}
BENCHMARK(BM_ConvertOneHistory)->Unit(benchmark::kMicrosecond);

// The answer of a day later joined with the file of the day before: 5,400 stored days, the
// answer the same days and one more.
void BM_JoinOneHistoryWithItsFile(benchmark::State& state) {
    const QByteArray storedCsv = history(1);
    const QByteArray answerCsv = testsupport::CannedQuoteService::historyCsv(kDays + 1, QDate(1999, 11, 1), 1);
    const std::string stored =
        marketdata::convertHistoryCsv(std::string_view(storedCsv.constData(), storedCsv.size()))->priceFile;
    const std::string answer =
        marketdata::convertHistoryCsv(std::string_view(answerCsv.constData(), answerCsv.size()))->priceFile;
    for (auto _ : state) {
        auto merge = marketdata::mergePriceFile(stored, answer);
        if (merge.days != kDays + 1) state.SkipWithError("days lost");
        benchmark::DoNotOptimize(merge);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stored.size()));
}
BENCHMARK(BM_JoinOneHistoryWithItsFile)->Unit(benchmark::kMicrosecond);

// The stop of a download of 16 symbols whose first eight requests wait for a service that
// never answers: the time from the stop (the user's cancel, as kv-download sees its file)
// until the download has given them up and returns, the other eight never begun. The
// program waits for kv-download's end on top of this and of the 50 ms between two looks
// at the cancel file.
void BM_CancelWithRequestsUnderWay(benchmark::State& state) {
    ensureApplication();
    testsupport::LocalHttpServer server;
    server.on("/table.csv", testsupport::CannedAnswer::silence());
    QStringList symbols;
    for (int k = 0; k < 16; ++k) symbols.append(QStringLiteral("S%1").arg(k));
    marketdata::PriceDownloadSettings settings;
    settings.historyAddress = server.baseAddress();
    settings.to = QDate(2021, 4, 21);
    settings.parallel = 8;
    for (auto _ : state) {
        QTemporaryDir folder;
        const std::size_t asked = server.requests().size();
        std::atomic<bool> stop{false};
        std::chrono::steady_clock::time_point stoppedAt;
        std::thread user([&] {
            while (server.requests().size() < asked + 8) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stoppedAt = std::chrono::steady_clock::now();
            stop.store(true);
        });
        const auto outcomes =
            marketdata::downloadPrices(symbols, folder.path(), settings, {}, [&] { return stop.load(); });
        const auto returned = std::chrono::steady_clock::now();
        user.join();
        for (const auto& outcome : outcomes)
            if (!outcome.cancelled) state.SkipWithError("a symbol was not cancelled");
        state.SetIterationTime(std::chrono::duration<double>(returned - stoppedAt).count());
    }
}
BENCHMARK(BM_CancelWithRequestsUnderWay)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::brief() ? 1 : 10);

}  // namespace
