// kv-download's work against the local test server: 500 symbols of 5,400 days each,
// fetched 8 at once, turned into price files and written atomically (goal: under 5 s),
// the same over stored copies of real histories with answers that move their last 50
// closes by 1 % (every stored line read and checked; 1 and 8 threads), the conversion of
// one history on its own, its joining with the stored file, and the stop of a download
// whose requests wait for a silent service (goal: well under half a second).
// KV_BENCH_BRIEF: 20 symbols, once.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "BenchBrief.h"
#include "marketdata/download/HistoryCsv.h"
#include "marketdata/download/PriceDownload.h"
#include "marketdata/download/PriceFileMerge.h"
#include "platform/AtomicFile.h"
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

// The local server answering the symbol "S<n>" with the n-th of the answers (taken in
// turn), the symbols S0 .. S<kSymbols - 1>, and download settings pointed at the server.
// The application must exist before the server.
struct CannedDownloads {
    CannedDownloads(std::vector<QByteArray> histories, const QDate& today, int parallel)
        : answers(std::move(histories)) {
        server.on("/table.csv", [this](const testsupport::HttpRequestSeen& request) {
            const unsigned n = request.queryValue("s").mid(1).toUInt();
            return testsupport::CannedAnswer::text(answers[n % answers.size()]);
        });
        for (int k = 0; k < kSymbols; ++k) symbols.append(QStringLiteral("S%1").arg(k));
        settings.historyAddress = server.baseAddress();
        settings.to = today;
        settings.parallel = parallel;
    }
    std::vector<QByteArray> answers;
    testsupport::LocalHttpServer server;
    QStringList symbols;
    marketdata::PriceDownloadSettings settings;
};

void BM_Download500Symbols(benchmark::State& state) {
    ensureApplication();
    std::vector<QByteArray> histories;
    for (int k = 0; k < kDistinctHistories; ++k) histories.push_back(history(static_cast<unsigned>(k)));
    CannedDownloads downloads(histories, QDate(2021, 4, 21), static_cast<int>(state.range(0)));
    const QStringList& symbols = downloads.symbols;
    const marketdata::PriceDownloadSettings& settings = downloads.settings;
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
            if (!outcome.ok || outcome.days != kDays)
                state.SkipWithError(("a download failed: " + outcome.error).toStdString().c_str());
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

// The real histories of the test data (5,402 days each), stored as they are.
std::vector<QByteArray> realHistories() {
    std::vector<QByteArray> files;
    for (const char* name : {"AAPL", "XOM"}) {
        QFile file(QStringLiteral(KV_TEST_DATA_DIR "/DATA/Kurse/%1.csv").arg(name));
        if (file.open(QIODevice::ReadOnly)) files.push_back(file.readAll());
    }
    return files;
}

// The service's answer for a stored file: its days newest first, dashed, with an adjusted
// close, the last 50 closes 1 % higher (a correction of the newest days).
QByteArray answerMovingTheLastCloses(const QByteArray& stored) {
    QList<QByteArray> lines = stored.split('\n');
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
    QByteArray csv = "Date,Open,High,Low,Close,Volume,Adj Close\n";
    for (qsizetype k = lines.size() - 1; k >= 0; --k) {
        QList<QByteArray> fields = lines[k].trimmed().split(',');
        fields[0].replace('/', '-');
        if (k >= lines.size() - 50) fields[4] = QByteArray::number(fields[4].toDouble() * 1.01, 'f', 4);
        csv += fields.mid(0, 6).join(',') + ',' + fields[4] + '\n';
    }
    return csv;
}

void BM_DownloadOverStoredRealFiles(benchmark::State& state) {
    ensureApplication();
    const std::vector<QByteArray> stored = realHistories();
    if (stored.empty()) {
        state.SkipWithError("the test data's histories are missing");
        return;
    }
    std::vector<QByteArray> answers;
    for (const QByteArray& file : stored) answers.push_back(answerMovingTheLastCloses(file));
    CannedDownloads downloads(answers, QDate(2021, 4, 22), static_cast<int>(state.range(0)));
    const QStringList& symbols = downloads.symbols;
    QTemporaryDir folder;
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 0; k < kSymbols; ++k)
            platform::writeFileAtomic(folder.path() + QStringLiteral("/S%1.csv").arg(k),
                                      stored[static_cast<std::size_t>(k) % stored.size()]);
        state.ResumeTiming();
        const auto outcomes = marketdata::downloadPrices(symbols, folder.path(), downloads.settings);
        for (const auto& outcome : outcomes)
            if (!outcome.ok || outcome.changedDays != 50 || !outcome.movedRows.empty()) {
                state.SkipWithError(
                    ("a download went wrong: " + outcome.symbol + " " + outcome.error).toStdString().c_str());
                break;
            }
    }
    state.counters["symbols"] = kSymbols;
}
BENCHMARK(BM_DownloadOverStoredRealFiles)
    ->Arg(1)
    ->Arg(8)
    ->ArgName("threads")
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
