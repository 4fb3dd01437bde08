/*
 * Tests platform::BatchRun. It runs count items on pool threads, gives each thread a worker from a
 * factory, and stores each item's result as an optional at its own index, with a progress callback
 * that can cancel. The first case runs real indicator calculations on two fixture shares and
 * compares the bytes produced on one thread and on eight. The others cover cancel and progress, an
 * empty batch, workers kept across runs in KeptWorkers with the shared BatchThreads pool, and an
 * item that checks BatchControl and runs a batch of its own.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "indicators/IndicatorEngine.h"
#include "marketdata/PriceFiles.h"
#include "platform/BatchRun.h"
#include "support/TestSupport.h"

namespace {

// A worker as the batch commands build one: its own price series, read buffer and engine.
struct ShareWorker {
    PriceSeries prices;
    marketdata::PriceFileBytes bytes;
    // Declared after prices, so the engine is built after the series it is given.
    IndicatorEngine engine{prices};
};
using WorkerPtr = std::unique_ptr<ShareWorker>;
using Bytes = std::vector<char>;

// Copies the raw bytes of days + 1 floats from index 0, so the comparison is bitwise and includes
// day 0.
void append(Bytes& out, const SingleSeries& series, int days) {
    const char* begin = reinterpret_cast<const char*>(series.data());
    out.insert(out.end(), begin, begin + sizeof(float) * (days + 1));
}

// Item i: one of the fixture shares, a period that depends on i, three calculations.
Bytes computeItem(ShareWorker& w, std::size_t i) {
    static const char* const shares[] = {"AAPL", "XOM"};
    const QString path = testsupport::testDataPath(QStringLiteral("DATA/Kurse/%1.csv").arg(shares[i % 2]));
    marketdata::loadWholeHistory(path, w.prices, w.bytes);
    // Analysis days grow with the item number, capped at the days loaded: item 10 asks for 1870.
    w.prices.Analysis_Days = std::min(w.prices.Days_Loaded, 1500 + static_cast<int>(i) * 37);
    // Periods run from 5 to 27 and repeat every 23 items.
    const int period = 5 + static_cast<int>(i % 23);
    Bytes out;
    w.engine.Calc_RSI_SRSI(period);
    append(out, w.engine.RSI_Series, w.prices.Analysis_Days);
    w.engine.Calc_Bollinger(period);
    append(out, w.engine.Bollinger_Upper_Series, w.prices.Analysis_Days);
    // MACD uses the period, twice the period, and 9.
    w.engine.Calc_MACD(period, period * 2, 9);
    append(out, w.engine.MACD_Series, w.prices.Analysis_Days);
    return out;
}

platform::BatchRun<WorkerPtr, Bytes>::Outcome runOn(int threads, std::size_t count) {
    return platform::BatchRun<WorkerPtr, Bytes>::run(
        count, [] { return std::make_unique<ShareWorker>(); },
        [](WorkerPtr& w, std::size_t i) { return computeItem(*w, i); }, {}, {threads, 5});
}

}  // namespace

TEST(BatchRunTest, TheSameBatchGivesByteIdenticalResultsOnOneAndOnEightThreads) {
    const std::size_t count = 40;
    const auto one = runOn(1, count);
    const auto eight = runOn(8, count);
    ASSERT_FALSE(one.cancelled);
    ASSERT_FALSE(eight.cancelled);
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_TRUE(one.results[i] && eight.results[i]) << i;
        ASSERT_GT(one.results[i]->size(), 1000u);
        // An item's bytes must not depend on which worker or thread ran it, or on what that worker
        // computed before.
        EXPECT_EQ(*one.results[i], *eight.results[i]) << "item " << i;
    }
    // The items differ from each other, so equality above is no accident of one value.
    EXPECT_NE(*one.results[0], *one.results[1]);
}

TEST(BatchRunTest, ProgressIsReportedAndACancelStopsHandingOutItems) {
    std::atomic<int> started{0};
    std::size_t lastDone = 0, lastTotal = 0;
    const auto outcome = platform::BatchRun<int, int>::run(
        10000, [] { return 0; },
        [&](int&, std::size_t i) {
            ++started;
            // The sleep keeps items running long enough that the cancel at fifty done arrives
            // while most of the 10000 are still waiting.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return static_cast<int>(i);
        },
        [&](std::size_t done, std::size_t total) {
            lastDone = done;
            lastTotal = total;
            return done < 50;  // cancel once fifty are done
        },
        {4, 1});
    EXPECT_TRUE(outcome.cancelled);
    // The reported total is the whole count even when the run is cancelled.
    EXPECT_EQ(lastTotal, 10000u);
    EXPECT_LT(started.load(), 10000);
    // Every item that was handed out finished whole and sits at its own index.
    int finished = 0;
    for (std::size_t i = 0; i < outcome.results.size(); ++i)
        if (outcome.results[i]) {
            EXPECT_EQ(*outcome.results[i], static_cast<int>(i));
            ++finished;
        }
    // The number of results equals the number of items started, so the cancel dropped no finished
    // item and added none.
    EXPECT_EQ(finished, started.load());
}

TEST(BatchRunTest, AnEmptyBatchAndMoreThreadsThanItemsAreFine) {
    const auto none = platform::BatchRun<int, int>::run(0, [] { return 0; }, [](int&, std::size_t) { return 1; });
    EXPECT_TRUE(none.results.empty());
    const auto few = platform::BatchRun<int, int>::run(
        3, [] { return 7; }, [](int& w, std::size_t i) { return w + static_cast<int>(i); }, {}, {16, 50});
    ASSERT_EQ(few.results.size(), 3u);
    // Worker value 7 plus index 2.
    EXPECT_EQ(*few.results[2], 9);
}

TEST(BatchRunTest, TheThreadsAndTheKeptWorkersServeTheNextRunAndTheCallerComputesNothing) {
    platform::KeptWorkers<int> kept;
    std::atomic<int> made{0};
    const std::thread::id caller = std::this_thread::get_id();
    const auto run = [&] {
        return platform::BatchRun<int*, bool>::run(
            64,
            [&](std::size_t t) {
                // of(t, make) returns slot t's worker and calls make only the first time that slot
                // is asked for. The worker factory here receives the slot number.
                return &kept.of(t, [&] {
                    ++made;
                    return std::make_unique<int>(static_cast<int>(t));
                });
            },
            [&](int*, std::size_t) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                // True only if the item ran on a pool thread rather than the calling one.
                return std::this_thread::get_id() != caller;
            },
            {}, {4, 50});
    };
    const auto first = run();
    const std::size_t threads = platform::BatchThreads::instance().threadCount();
    const auto second = run();
    // Each of the four slots was made once; the second run started no thread.
    EXPECT_EQ(made.load(), 4);
    EXPECT_EQ(platform::BatchThreads::instance().threadCount(), threads);
    for (const auto* outcome : {&first, &second})
        for (const std::optional<bool>& onAWorker : outcome->results) EXPECT_TRUE(onAWorker && *onAWorker);
    // release empties the slots, so the next run makes four workers again.
    kept.release();
    run();
    EXPECT_EQ(made.load(), 8);
}

TEST(BatchRunTest, AnItemThatAsksForTheCancelGivesNothingOnceCancelledAndARunInsideAnItemRuns) {
    std::atomic<int> cutShort{0};
    const auto outcome = platform::BatchRun<int, int>::run(
        400, [] { return 0; },
        [&](int&, std::size_t i, const platform::BatchControl& control) {
            // A long item looks at the cancel between its parts.
            for (int part = 0; part < 20; ++part) {
                if (control.cancelled()) {
                    ++cutShort;
                    // An item that sees the cancel returns -1. The loop below accepts only results
                    // equal to their own index, so such a result is expected not to be kept.
                    return -1;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            // A batch of its own inside the item.
            const auto inner = platform::BatchRun<int, int>::run(
                3, [] { return 1; }, [](int& w, std::size_t k) { return w + static_cast<int>(k); }, {}, {2, 50});
            // The inner batch gives 1 + 2 = 3 at index 2, so a finished item yields i.
            return static_cast<int>(i) + *inner.results[2] - 3;
        },
        [](std::size_t done, std::size_t) { return done < 20; }, {4, 1});
    ASSERT_TRUE(outcome.cancelled);
    for (std::size_t i = 0; i < outcome.results.size(); ++i) {
        if (outcome.results[i]) {
            EXPECT_EQ(*outcome.results[i], static_cast<int>(i));
        }
    }
}
