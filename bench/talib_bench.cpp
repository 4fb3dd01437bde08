// The engine's calculations side by side with TA-Lib's C functions for the same
// calculation, in one run on the same 30000 days (bench/BenchShare.h), on one thread.
// Each pair's two benchmarks run many repetitions, randomly interleaved with every other
// benchmark, so noise from other work on the machine hits both sides alike; the table at
// the end gives the best repetition of each side and the engine's time divided by
// TA-Lib's. Built with -DKV_BENCH_TALIB=ON (see bench/CMakeLists.txt).
//
// Where TA-Lib has no function for an indicator, its counterpart is the chain of TA-Lib
// functions that computes the same values (Keltner: the average typical price and the
// average range). TA-Lib takes its days oldest first, the engine newest first: each side
// gets its own copy of the same prices, made once before the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BenchShare.h"

extern "C" {
#include "ta_libc.h"
}

namespace {

// Both sides work on the same number of days, the whole span that BenchShare.h provides.
constexpr int kDays = kMaxDays;

// The prices oldest first, as TA-Lib reads them, and room for its outputs.
struct TaDays {
    std::vector<double> open, high, low, close, volume;
    // Each buffer holds kDays values, so any TA-Lib call over 0..kLast has room for all of its
    // outputs. The factor is 1.05 on every day; the Envelopes pair multiplies and divides the
    // closes by it element by element.
    std::vector<double> out1 = std::vector<double>(kDays), out2 = std::vector<double>(kDays),
                        out3 = std::vector<double>(kDays), temp1 = std::vector<double>(kDays),
                        temp2 = std::vector<double>(kDays), temp3 = std::vector<double>(kDays),
                        factor = std::vector<double>(kDays, 1.05);
    // Every TA-Lib call overwrites these. The chained counterparts read count from the previous
    // call to bound the range of the next one.
    int begin = 0, count = 0;  // TA-Lib's first output day and number of outputs

    explicit TaDays(const PriceSeries& p)
        : open(oldestFirst(p.Open_Series)),
          high(oldestFirst(p.High_Series)),
          low(oldestFirst(p.Low_Series)),
          close(oldestFirst(p.Close_Series)),
          volume(oldestFirst(p.Volume_Series)) {}

    // Reverses the engine's newest-first series into TA-Lib's order. Index 0 of the engine series
    // is never read.
    static std::vector<double> oldestFirst(const DoubleSeries& series) {
        std::vector<double> x(kDays);
        // With kDays = 30000, x[0] takes series[30000] (the oldest day) and x[29999] takes
        // series[1].
        for (int i = 0; i < kDays; ++i) x[i] = series[kDays - i];
        return x;
    }
};

using E = IndicatorEngine;
// TA-Lib's endIdx is inclusive, so the range 0..kLast covers all kDays days.
constexpr int kLast = kDays - 1;

// One indicator: the engine's calculation and TA-Lib's counterpart.
struct Pair {
    // This is the table's first column and, with "/engine" or "/TA-Lib" added, the benchmark's
    // name that RatioReporter looks up.
    const char* indicator;
    const char* counterpart;
    // Each call works on the shared engine and returns nothing; only the time is measured.
    std::function<void(E&)> engine;
    std::function<void(TaDays&)> talib;
};

// The pairs, in the order of the table.
std::vector<Pair> pairs() {
    return {
        {"SMA 34", "TA_SMA", [](E& e) { e.Calc_GD(34, 0); },
         [](TaDays& t) { TA_SMA(0, kLast, t.close.data(), 34, &t.begin, &t.count, t.out1.data()); }},
        {"WMA 34", "TA_WMA", [](E& e) { e.Calc_GD(34, 1); },
         [](TaDays& t) { TA_WMA(0, kLast, t.close.data(), 34, &t.begin, &t.count, t.out1.data()); }},
        {"EMA 34", "TA_EMA", [](E& e) { e.Calc_GD(34, 2); },
         [](TaDays& t) { TA_EMA(0, kLast, t.close.data(), 34, &t.begin, &t.count, t.out1.data()); }},
        {"Bollinger 20", "TA_BBANDS", [](E& e) { e.Calc_Bollinger(20); },
         [](TaDays& t) {
             // Bands at 2.0 standard deviations above and below a 20-day SMA of the closes.
             TA_BBANDS(0, kLast, t.close.data(), 20, 2.0, 2.0, TA_MAType_SMA, &t.begin, &t.count, t.out1.data(),
                       t.out2.data(), t.out3.data());
         }},
        {"Donchian 20", "TA_MINMAX", [](E& e) { e.Calc_Donchian(20); },
         [](TaDays& t) { TA_MINMAX(0, kLast, t.close.data(), 20, &t.begin, &t.count, t.out1.data(), t.out2.data()); }},
        {"Keltner 10", "TA_TYPPRICE, TA_SMA; TA_SUB, TA_SMA", [](E& e) { e.Calc_Keltner(10); },
         [](TaDays& t) {
             // Typical price has no lookback, so temp1 is filled for all kDays days from index 0.
             TA_TYPPRICE(0, kLast, t.high.data(), t.low.data(), t.close.data(), &t.begin, &t.count, t.temp1.data());
             TA_SMA(0, kLast, t.temp1.data(), 10, &t.begin, &t.count, t.out1.data());
             // High minus low per day, the range that the second SMA averages.
             TA_SUB(0, kLast, t.high.data(), t.low.data(), &t.begin, &t.count, t.temp2.data());
             TA_SMA(0, kLast, t.temp2.data(), 10, &t.begin, &t.count, t.out2.data());
         }},
        {"STARC 13", "TA_SMA; TA_TRANGE, TA_SMA", [](E& e) { e.Calc_STARC(13, 2); },
         [](TaDays& t) {
             TA_SMA(0, kLast, t.close.data(), 13, &t.begin, &t.count, t.out1.data());
             // The true range needs the previous close, so its output starts one day late; the SMA
             // reads it from index 0 regardless.
             TA_TRANGE(0, kLast, t.high.data(), t.low.data(), t.close.data(), &t.begin, &t.count, t.temp1.data());
             TA_SMA(0, kLast, t.temp1.data(), 13, &t.begin, &t.count, t.out2.data());
         }},
        {"RSI/SRSI 14", "TA_RSI", [](E& e) { e.Calc_RSI_SRSI(14); },
         [](TaDays& t) { TA_RSI(0, kLast, t.close.data(), 14, &t.begin, &t.count, t.out1.data()); }},
        {"Stochastic 14,3", "TA_STOCH", [](E& e) { e.Calc_Stochastic_KD(14, 3); },
         [](TaDays& t) {
             // A 14-day fast %K, smoothed by a 3-day SMA into slow %K, then by another 3-day SMA
             // into %D.
             TA_STOCH(0, kLast, t.high.data(), t.low.data(), t.close.data(), 14, 3, TA_MAType_SMA, 3, TA_MAType_SMA,
                      &t.begin, &t.count, t.out1.data(), t.out2.data());
         }},
        {"Williams %R 14", "TA_WILLR", [](E& e) { e.Calc_Williams_R(14); },
         [](TaDays& t) {
             TA_WILLR(0, kLast, t.high.data(), t.low.data(), t.close.data(), 14, &t.begin, &t.count, t.out1.data());
         }},
        {"MFI 14", "TA_MFI", [](E& e) { e.Calc_MFI(14); },
         [](TaDays& t) {
             TA_MFI(0, kLast, t.high.data(), t.low.data(), t.close.data(), t.volume.data(), 14, &t.begin, &t.count,
                    t.out1.data());
         }},
        {"CMO 10", "TA_CMO", [](E& e) { e.Calc_CMO(10); },
         [](TaDays& t) { TA_CMO(0, kLast, t.close.data(), 10, &t.begin, &t.count, t.out1.data()); }},
        {"ROC 14", "TA_ROC", [](E& e) { e.Calc_ROC(14); },
         [](TaDays& t) { TA_ROC(0, kLast, t.close.data(), 14, &t.begin, &t.count, t.out1.data()); }},
        {"Momentum 20", "TA_ROCR100", [](E& e) { e.Calc_Momentum(20); },
         [](TaDays& t) { TA_ROCR100(0, kLast, t.close.data(), 20, &t.begin, &t.count, t.out1.data()); }},
        {"MACD 12,26,9", "TA_MACD", [](E& e) { e.Calc_MACD(12, 26, 9); },
         [](TaDays& t) {
             TA_MACD(0, kLast, t.close.data(), 12, 26, 9, &t.begin, &t.count, t.out1.data(), t.out2.data(),
                     t.out3.data());
         }},
        {"PPO 9,26", "TA_PPO", [](E& e) { e.Calc_PPO(9, 26); },
         [](TaDays& t) { TA_PPO(0, kLast, t.close.data(), 9, 26, TA_MAType_EMA, &t.begin, &t.count, t.out1.data()); }},
        {"Awesome oscillator 5,34", "TA_MEDPRICE, TA_SMA, TA_SMA", [](E& e) { e.Calc_Awesome_Oscillator(5, 34); },
         [](TaDays& t) {
             TA_MEDPRICE(0, kLast, t.high.data(), t.low.data(), &t.begin, &t.count, t.temp1.data());
             TA_SMA(0, kLast, t.temp1.data(), 5, &t.begin, &t.count, t.out1.data());
             TA_SMA(0, kLast, t.temp1.data(), 34, &t.begin, &t.count, t.out2.data());
         }},
        {"ADX/ADXR 14", "TA_ADXR", [](E& e) { e.Calc_ADX_ADXR(14); },
         [](TaDays& t) {
             TA_ADXR(0, kLast, t.high.data(), t.low.data(), t.close.data(), 14, &t.begin, &t.count, t.out1.data());
         }},
        {"BOP 14", "TA_BOP", [](E& e) { e.Calc_BOP(14); },
         [](TaDays& t) {
             TA_BOP(0, kLast, t.open.data(), t.high.data(), t.low.data(), t.close.data(), &t.begin, &t.count,
                    t.out1.data());
         }},
        {"CMF 21", "TA_AD, TA_MOM; TA_SUM; TA_DIV, TA_SMA", [](E& e) { e.Calc_CMF(21); },
         [](TaDays& t) {
             // The window sums of the money flow are differences of the A/D line.
             TA_AD(0, kLast, t.high.data(), t.low.data(), t.close.data(), t.volume.data(), &t.begin, &t.count,
                   t.temp1.data());
             // A 21-day momentum of the A/D line is A/D[i] − A/D[i−21], the money flow summed over
             // the last 21 days. It writes kDays − 21 values packed from index 0.
             TA_MOM(0, kLast, t.temp1.data(), 21, &t.begin, &t.count, t.temp2.data());
             // The volume summed over the same 21-day window is the divisor of the flow sums.
             TA_SUM(0, kLast, t.volume.data(), 21, &t.begin, &t.count, t.temp3.data());
             // endIdx kLast − 21 equals kDays − 22, the last index TA_MOM filled, so only written
             // values are divided.
             TA_DIV(0, kLast - 21, t.temp2.data(), t.temp3.data(), &t.begin, &t.count, t.out1.data());
             // Averages the ratio over 21 days within the same bound.
             TA_SMA(0, kLast - 21, t.out1.data(), 21, &t.begin, &t.count, t.out2.data());
         }},
        {"KAMA 10", "TA_MEDPRICE, TA_KAMA", [](E& e) { e.Calc_KAMA(10); },
         [](TaDays& t) {
             TA_MEDPRICE(0, kLast, t.high.data(), t.low.data(), &t.begin, &t.count, t.temp1.data());
             // KAMA runs on the median price (high+low)/2 rather than on the closes.
             TA_KAMA(0, kLast, t.temp1.data(), 10, &t.begin, &t.count, t.out1.data());
         }},
        {"GAPO 10", "TA_MINMAX, TA_SUB, TA_LN", [](E& e) { e.Calc_GAPO(10); },
         [](TaDays& t) {
             // The 10-day minimum goes to temp1 and the maximum to temp2. Both are packed from
             // index 0, with count = kDays − 9.
             TA_MINMAX(0, kLast, t.close.data(), 10, &t.begin, &t.count, t.temp1.data(), t.temp2.data());
             // t.count − 1 is evaluated before the call overwrites t.count, so the subtraction
             // covers exactly the kDays − 9 values that TA_MINMAX wrote.
             TA_SUB(0, t.count - 1, t.temp2.data(), t.temp1.data(), &t.begin, &t.count, t.temp3.data());
             // The log of each window's high−low spread, again bounded by the previous count.
             TA_LN(0, t.count - 1, t.temp3.data(), &t.begin, &t.count, t.out1.data());
         }},
        // The same series: the engine's ROC, momentum, BOP and MFI are the window average
        // of the raw value that TA-Lib's function gives (the BOP twice), so TA-Lib's
        // average is added to the chain.
        {"ROC 14 (same series)", "TA_ROC, TA_SMA", [](E& e) { e.Calc_ROC(14); },
         [](TaDays& t) {
             TA_ROC(0, kLast, t.close.data(), 14, &t.begin, &t.count, t.temp1.data());
             // ROC's lookback of 14 leaves kDays − 14 values. The 14-day SMA averages only those.
             TA_SMA(0, t.count - 1, t.temp1.data(), 14, &t.begin, &t.count, t.out1.data());
         }},
        {"Momentum 20 (same series)", "TA_ROCR100, TA_SMA", [](E& e) { e.Calc_Momentum(20); },
         [](TaDays& t) {
             TA_ROCR100(0, kLast, t.close.data(), 20, &t.begin, &t.count, t.temp1.data());
             // Same pattern: the 20-day SMA covers only the values that TA_ROCR100 produced.
             TA_SMA(0, t.count - 1, t.temp1.data(), 20, &t.begin, &t.count, t.out1.data());
         }},
        {"BOP 14 (same series)", "TA_BOP, TA_SMA, TA_SMA", [](E& e) { e.Calc_BOP(14); },
         [](TaDays& t) {
             TA_BOP(0, kLast, t.open.data(), t.high.data(), t.low.data(), t.close.data(), &t.begin, &t.count,
                    t.temp1.data());
             // BOP itself has no lookback. The first SMA leaves kDays − 13 values, and the second
             // SMA reads that count.
             TA_SMA(0, t.count - 1, t.temp1.data(), 14, &t.begin, &t.count, t.temp2.data());
             TA_SMA(0, t.count - 1, t.temp2.data(), 14, &t.begin, &t.count, t.out1.data());
         }},
        {"MFI 14 (same series)", "TA_MFI, TA_SMA", [](E& e) { e.Calc_MFI(14); },
         [](TaDays& t) {
             TA_MFI(0, kLast, t.high.data(), t.low.data(), t.close.data(), t.volume.data(), 14, &t.begin, &t.count,
                    t.temp1.data());
             // TA_MFI's lookback is 14, so the average starts on its first written value.
             TA_SMA(0, t.count - 1, t.temp1.data(), 14, &t.begin, &t.count, t.out1.data());
         }},
        {"CCI 20", "TA_CCI", [](E& e) { e.Calc_CCI(20); },
         [](TaDays& t) {
             TA_CCI(0, kLast, t.high.data(), t.low.data(), t.close.data(), 20, &t.begin, &t.count, t.out1.data());
         }},
        {"Aroon 25", "TA_AROON (closes)", [](E& e) { e.Calc_Aroon(25); },
         [](TaDays& t) {
             // Passing the closes as both the high and the low input gives Aroon over the closes,
             // as the counterpart column says.
             TA_AROON(0, kLast, t.close.data(), t.close.data(), 25, &t.begin, &t.count, t.out1.data(), t.out2.data());
         }},
        {"Linear regression 10", "TA_LINEARREG_SLOPE", [](E& e) { e.Calc_Linear_Regression(10); },
         [](TaDays& t) { TA_LINEARREG_SLOPE(0, kLast, t.close.data(), 10, &t.begin, &t.count, t.out1.data()); }},
        {"Envelopes 5", "TA_MULT, TA_DIV", [](E& e) { e.Calc_Envelopes(5); },
         [](TaDays& t) {
             // The upper envelope is close × 1.05.
             TA_MULT(0, kLast, t.close.data(), t.factor.data(), &t.begin, &t.count, t.out1.data());
             // The lower envelope is close ÷ 1.05.
             TA_DIV(0, kLast, t.close.data(), t.factor.data(), &t.begin, &t.count, t.out2.data());
         }},
    };
}

TaDays& taDays() {
    // The static copy is built on the first call, which comes before the timed loop of the first
    // TA-Lib benchmark to run, so the reversal of all five series never lands inside a timing.
    static TaDays days(bench::benchShare().prices);
    return days;
}

// Best repetition of each benchmark, and after the run the table of the pairs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The reporter keeps its own copy of the table, so the printout does not depend on main's
    // vector.
    explicit RatioReporter(std::vector<Pair> table) : table_(std::move(table)) {}

    // The console output stays as usual; this only collects the best time of each benchmark as
    // well.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregate rows (mean, median, deviation) and failed runs are skipped, so only single
            // repetitions compete for the minimum.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double micro = run.GetAdjustedRealTime();  // the benchmarks measure in µs
            // Every repetition of a benchmark shares this name (for example "SMA 34/engine"), so
            // the map keeps the minimum over them.
            const std::string name = run.run_name.function_name;
            auto found = best_.find(name);
            // The minimum, not the mean, is kept because noise from other work on the machine can
            // only add time.
            if (found == best_.end() || micro < found->second) best_[name] = micro;
        }
    }

    // Runs once after all benchmarks, so every repetition has been seen.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-26s %-38s %12s %12s %7s\n", "indicator", "TA-Lib counterpart", "engine us", "TA-Lib us",
                    "ratio");
        for (const Pair& p : table_) {
            // operator[] yields 0 for a benchmark that never ran, for example one left out by a
            // filter.
            const double engine = best_[std::string(p.indicator) + "/engine"];
            const double talib = best_[std::string(p.indicator) + "/TA-Lib"];
            // A ratio above 1 means the engine was slower. If TA-Lib has no time the column prints
            // 0 instead of dividing by zero.
            std::printf("%-26s %-38s %12.1f %12.1f %7.2f\n", p.indicator, p.counterpart, engine, talib,
                        talib > 0 ? engine / talib : 0.0);
        }
    }

private:
    std::vector<Pair> table_;
    std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
    // TA-Lib must be initialised before any TA_ call and shut down after the last one.
    TA_Initialize();
    // The lambdas registered below capture each Pair by reference, so this vector must stay
    // unchanged until RunSpecifiedBenchmarks returns.
    const std::vector<Pair> table = pairs();
    for (const Pair& p : table) {
        benchmark::RegisterBenchmark((std::string(p.indicator) + "/engine").c_str(), [&p](benchmark::State& state) {
            // All engine benchmarks use the same engine instance and its prices.
            E& e = bench::benchShare().engine;
            for (auto _ : state) {
                p.engine(e);
                // This forces the results written by the calculation to count as used, so the loop
                // body is not optimised away.
                benchmark::ClobberMemory();
            }
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string(p.indicator) + "/TA-Lib").c_str(), [&p](benchmark::State& state) {
            TaDays& t = taDays();
            for (auto _ : state) {
                // Each iteration recomputes into the same buffers, so no allocation is timed.
                p.talib(t);
                benchmark::ClobberMemory();
            }
        })->Unit(benchmark::kMicrosecond);
    }
    // Many short repetitions, interleaved at random, unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    // std::string (not a literal) lets data() yield the char* that benchmark::Initialize expects.
    // The strings live until the end of main.
    std::string repetitions = "--benchmark_repetitions=30", interleave = "--benchmark_enable_random_interleaving=true",
                minTime = "--benchmark_min_time=0.01";
    // The defaults go right after the program name, ahead of the user's arguments. Those are
    // parsed later and so take precedence.
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), minTime.data()});
    // Initialize takes the count by pointer and removes the flags it recognises from args.
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter(table);
    // All timings go through the reporter, whose Finalize prints the ratio table at the end.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    TA_Shutdown();
    return 0;
}
