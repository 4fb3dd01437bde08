// The stale price update of a 100-share portfolio against the tests' local server: every
// share's file holds 5,400 days up to a week ago and the history page brings the five new
// days (goal: under 2 s). The pages answer after a delay like a real service's; the run
// asks 8 (or 1) pages at once, each worker with its own client. KV_BENCH_BRIEF: 10 shares.
// Also the page's reader alone, on a page as the service sends it and on pages as large as
// the client takes (32 MiB) and of 30,000 days (KV_BENCH_BRIEF: 4 MiB and 3,000 days).
// And the share click's update of one stored real history alone.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "BenchBrief.h"
#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/HistoryPage.h"
#include "marketdata/PriceFiles.h"
#include "marketdata/QuoteService.h"
#include "marketdata/StalePrices.h"
#include "platform/AtomicFile.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "shell/FileServices.h"
#include "shell/ProgramSettings.h"
#include "support/CannedQuoteService.h"
#include "support/LocalHttpServer.h"

namespace {

const int kShares = bench::brief() ? 10 : 100;
constexpr int kStoredDays = 5400;
const QDate kToday(2021, 4, 23);

void ensureApplication() {
    static int argc = 1;
    static char name[] = "stale_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QCoreApplication> app =
        QCoreApplication::instance() ? nullptr : std::make_unique<QCoreApplication>(argc, argv);
}

class BenchClock final : public platform::Clock {
public:
    QDateTime now() const override { return QDateTime(kToday, QTime(18, 0)); }
};

// 5,400 weekdays ending on Friday 16 April 2021, oldest first.
QByteArray storedFile() {
    QList<QDate> days;
    for (QDate day(2021, 4, 16); days.size() < kStoredDays; day = day.addDays(-1))
        if (day.dayOfWeek() <= 5) days.prepend(day);
    QByteArray file;
    double close = 40.0;
    for (const QDate& day : days) {
        close += (day.day() % 7 - 3) * 0.05;
        file += day.toString(QStringLiteral("yyyy/MM/dd")).toLatin1() + ',' + QByteArray::number(close, 'f', 2) +
                ',' + QByteArray::number(close + 0.5, 'f', 2) + ',' + QByteArray::number(close - 0.5, 'f', 2) +
                ',' + QByteArray::number(close, 'f', 2) + ",1250000\r\n";
    }
    return file;
}

// The week after the stored newest day, newest first, down to that day.
QByteArray newWeekPage() {
    std::vector<testsupport::CannedQuoteService::HistoryPageRow> rows;
    for (QDate day(2021, 4, 23); day >= QDate(2021, 4, 16); day = day.addDays(-1))
        if (day.dayOfWeek() <= 5)
            rows.push_back({QLocale::c().toString(day, QStringLiteral("d-MMM-yy")), "41.00", "41.80", "40.60",
                            "41.20", "1,300,000"});
    return testsupport::CannedQuoteService::historyPage(rows);
}

void BM_StalePortfolioUpdate(benchmark::State& state) {
    ensureApplication();
    const int threads = static_cast<int>(state.range(0));
    testsupport::LocalHttpServer server;
    testsupport::CannedQuoteService service(server);
    testsupport::CannedAnswer page = testsupport::CannedAnswer::html(newWeekPage());
    page.delayMs = static_cast<int>(state.range(1));
    server.on("/q/hp", page);

    QTemporaryDir root;
    QDir().mkpath(root.path() + "/DATA/Kurse");
    BenchClock clock;
    platform::SettingsStore store(root.path() + "/KORVALIN-VESKA.conf");
    service.pointSettingsAt(store);
    FileServices files(root.path(), clock);
    ProgramSettings settings(store, files);
    platform::HttpClient client;
    marketdata::QuoteService quotes(client, settings, files);
    PriceSeries prices;
    PriceStatistics statistics;
    PriceFiles priceFiles(prices, statistics, files, settings, clock);
    marketdata::StalePrices stale(quotes, priceFiles, files, clock);

    const QByteArray stored = storedFile();
    QStringList symbols;
    for (int k = 0; k < kShares; ++k) symbols.append(QStringLiteral("S%1").arg(k));
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString& symbol : symbols)
            platform::writeFileAtomic(root.path() + "/DATA/Kurse/" + symbol + ".csv", stored);
        state.ResumeTiming();
        const auto run = stale.Update_Stale_Kurse_Files(symbols, {}, threads);
        if (run.extended != kShares) {
            state.SkipWithError(QStringLiteral("%1 of %2 shares extended, first result %3")
                                    .arg(run.extended)
                                    .arg(kShares)
                                    .arg(static_cast<int>(run.updates.front().result))
                                    .toStdString()
                                    .c_str());
            break;
        }
    }
    state.counters["shares"] = kShares;
}
BENCHMARK(BM_StalePortfolioUpdate)
    ->Args({8, 0})
    ->Args({8, 50})
    ->Args({1, 50})
    ->ArgNames({"threads", "delay_ms"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::brief() ? 1 : 3);

// The pages of the reader's benchmark.
enum class PageKind { Month, AllDays, NoteRows, Nested };

QString pageOf(PageKind kind) {
    const qsizetype cap = (bench::brief() ? 4 : 32) << 20;
    std::vector<testsupport::CannedQuoteService::HistoryPageRow> rows;
    const int days = kind == PageKind::Month ? 22 : kind == PageKind::AllDays ? (bench::brief() ? 3000 : 30000) : 0;
    for (QDate day(2021, 4, 23); static_cast<int>(rows.size()) < days; day = day.addDays(-1))
        if (day.dayOfWeek() <= 5)
            rows.push_back({QLocale::c().toString(day, QStringLiteral("d-MMM-yy")), "41.00", "41.80", "40.60", "41.20",
                            "1,300,000"});
    // The size cap's worth of rows of one note each inside the price table (each passed
    // over), or of tables nested in each other before it.
    QString inside, before;
    if (kind == PageKind::NoteRows)
        inside = QStringLiteral("<tr><td>*</td></tr>").repeated(cap / 19);
    else if (kind == PageKind::Nested)
        before = QStringLiteral("<table><tr><td>").repeated(cap / 15);
    return before + QString::fromUtf8(testsupport::CannedQuoteService::historyPage(rows, inside));
}

void BM_ReadHistoryPage(benchmark::State& state) {
    const QString page = pageOf(static_cast<PageKind>(state.range(0)));
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto read = marketdata::readHistoryPage(page);
        rows = read ? read->rows.size() : 0;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["page_MB"] = static_cast<double>(page.size()) / (1 << 20);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * page.size());
}
BENCHMARK(BM_ReadHistoryPage)
    ->Arg(static_cast<int>(PageKind::Month))
    ->Arg(static_cast<int>(PageKind::AllDays))
    ->Arg(static_cast<int>(PageKind::NoteRows))
    ->Arg(static_cast<int>(PageKind::Nested))
    ->ArgName("page")
    ->Unit(benchmark::kMillisecond);

// The share click's update of one stored real history (5,402 days, every line read and
// checked) with a page of the week after it; the page comes without a request.
void BM_ShareClickUpdateOfARealFile(benchmark::State& state) {
    QFile real(QStringLiteral(KV_TEST_DATA_DIR "/DATA/Kurse/AAPL.csv"));
    if (!real.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the test data's history is missing");
        return;
    }
    const QByteArray stored = real.readAll();
    std::vector<testsupport::CannedQuoteService::HistoryPageRow> rows;
    for (QDate day(2021, 4, 28); day >= QDate(2021, 4, 21); day = day.addDays(-1))
        if (day.dayOfWeek() <= 5)
            rows.push_back({QLocale::c().toString(day, QStringLiteral("d-MMM-yy")), "134.00", "135.10", "133.20",
                            "134.50", "70,000,000"});
    const QString page = QString::fromUtf8(testsupport::CannedQuoteService::historyPage(rows));
    QTemporaryDir folder;
    const QString path = folder.path() + "/AAPL.csv";
    for (auto _ : state) {
        state.PauseTiming();
        platform::writeFileAtomic(path, stored);
        state.ResumeTiming();
        const marketdata::StaleUpdate update = marketdata::updateStalePriceFile(
            path, QDate(2021, 4, 28), [&](const marketdata::HistoryPageRange&) { return page; });
        if (update.result != marketdata::StaleUpdate::Result::Extended || update.daysAdded != 5) {
            state.SkipWithError("the file was not extended by its five days");
            break;
        }
    }
}
BENCHMARK(BM_ShareClickUpdateOfARealFile)->Unit(benchmark::kMicrosecond);

}  // namespace
