// Loading a price file against merely reading its bytes from the page cache. The
// 30000-day file is built in the set-up by joining the real price files of bench/data
// (AAPL, XOM, AAPL, ...) up to 30000 records.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "BenchPriceFiles.h"
#include "marketdata/PriceFileParser.h"

namespace {

// An empty array stands for a file that could not be opened; callers test for emptiness rather
// than for an error.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder with DATA/Kurse/BIG.csv (30000 days) and AAPL.csv (5402 days).
struct BenchFolder {
    QTemporaryDir dir;
    std::unique_ptr<BenchPriceFiles> price;

    BenchFolder() {
        const QString kurse = dir.path() + "/DATA/Kurse";
        QDir().mkpath(kurse);
        const QByteArray aapl = readAll(KV_BENCH_DATA "/AAPL.csv");
        const QByteArray xom = readAll(KV_BENCH_DATA "/XOM.csv");
        QByteArray big;
        int records = 0;
        // Even k takes AAPL and odd k takes XOM, until 30000 records are gathered. The empty-AAPL
        // test stops the loop when the file is missing; without it, no record would ever be added
        // and the loop would never end.
        for (int k = 0; records < kMaxDays && !aapl.isEmpty(); ++k) {
            for (const QByteArray& line : (k % 2 ? xom : aapl).split('\n')) {
                // This skips blank pieces, such as the one split leaves after a final newline.
                // Once the cap is reached, it passes over the rest of the lines instead of
                // breaking out.
                if (line.isEmpty() || records == kMaxDays) continue;
                big += line + '\n';
                ++records;
            }
        }
        writeFile(kurse + "/BIG.csv", big);
        writeFile(kurse + "/AAPL.csv", aapl);
        price = std::make_unique<BenchPriceFiles>(dir.path(), dir.path() + "/KORVALIN-VESKA.conf");
        price->loader.Chart_Width_Days = 600;
    }
    static void writeFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(content);
    }
    QString file(const char* symbol) const { return dir.path() + "/DATA/Kurse/" + symbol + ".csv"; }
};

// A function-local static, built on the first call and then shared by all benchmarks. Each
// benchmark calls it before its loop, so writing the folder is never timed.
BenchFolder& benchFolder() {
    static BenchFolder folder;
    return folder;
}

void BM_ReadBytes30000Days(benchmark::State& state) {
    const QString path = benchFolder().file("BIG");
    for (auto _ : state) {
        QByteArray bytes = readAll(path);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_ReadBytes30000Days)->Unit(benchmark::kMicrosecond);

void BM_LoadKurseFile30000Days(benchmark::State& state) {
    BenchFolder& folder = benchFolder();
    for (auto _ : state) {
        folder.price->loader.Load_Kurse_File("BIG");
        benchmark::DoNotOptimize(folder.price->prices.Close_Series.data());
    }
    // This checks after timing that the last load filled exactly the capacity; a short load skips
    // the result instead of reporting it.
    if (folder.price->prices.Days_Loaded != kMaxDays) state.SkipWithError("the file did not load whole");
    state.SetBytesProcessed(state.iterations() * QFile(folder.file("BIG")).size());
}
BENCHMARK(BM_LoadKurseFile30000Days)->Unit(benchmark::kMicrosecond);

// The parse alone, from bytes already in memory: what the load adds to the read.
void BM_ParsePriceBytes30000Days(benchmark::State& state) {
    BenchFolder& folder = benchFolder();
    // The file is read and copied into the parser's buffer once, so the loop times only
    // readPriceRecords. The same series object is refilled on every pass.
    const QByteArray content = readAll(folder.file("BIG"));
    marketdata::PriceFileBytes bytes;
    bytes.assign(content.constData(), static_cast<std::size_t>(content.size()));
    PriceSeries series;
    for (auto _ : state) {
        const marketdata::PriceRecordCount count = marketdata::readPriceRecords(bytes, series);
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() * content.size());
}
BENCHMARK(BM_ParsePriceBytes30000Days)->Unit(benchmark::kMicrosecond);

void BM_LoadKurseFileRealShare(benchmark::State& state) {
    BenchFolder& folder = benchFolder();
    for (auto _ : state) {
        folder.price->loader.Load_Kurse_File("AAPL");
        benchmark::DoNotOptimize(folder.price->prices.Close_Series.data());
    }
    // Reports the day count of the last load (5402 for this file) next to the timing.
    state.counters["days"] = folder.price->prices.Days_Loaded;
}
BENCHMARK(BM_LoadKurseFileRealShare)->Unit(benchmark::kMicrosecond);

}  // namespace
