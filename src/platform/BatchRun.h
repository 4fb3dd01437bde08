#pragma once
// Batch work over many shares or combinations (screener runs, portfolio backtests, the
// optimisers, analyses over a list): the items are spread over worker threads, each
// worker with state of its own (its own price series and engines, never the display's),
// and every result is stored at its item's index, so the outcome is the same whatever
// the number of threads and whatever order the items finish in.
//
// The caller's thread waits, but calls `progress(done, total)` about every
// `progressIntervalMs` and once at the end; a window passes a callback that updates its
// progress bar and processes events, and returns false to cancel. A cancelled run stops
// handing out items at once; the items already started finish (the workers check
// `cancelled()` between items only, so each item stays whole).
//
// Plain C++ (std::jthread), so the headless cores can use it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

// The number of worker threads a batch uses by default: the machine's cores.
int defaultBatchThreads();

struct BatchOptions {
    int threads = 0;               // 0: defaultBatchThreads()
    int progressIntervalMs = 50;   // how often progress is reported on the caller's thread
};

// The shared progress and cancel state of one run.
class BatchControl {
public:
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    std::size_t done() const { return done_.load(std::memory_order_relaxed); }

private:
    template <class, class>
    friend class BatchRun;
    std::atomic<bool> cancelled_{false};
    std::atomic<std::size_t> done_{0};
};

// Runs a batch. Worker: the per-thread state, made by `makeWorker()` once per thread, in
// the thread that uses it. Result: what one item gives.
template <class Worker, class Result>
class BatchRun {
public:
    using MakeWorker = std::function<Worker()>;
    // Computes item `index` with the thread's own worker.
    using Work = std::function<Result(Worker&, std::size_t index)>;
    // Called on the caller's thread; false cancels the run.
    using Progress = std::function<bool(std::size_t done, std::size_t total)>;

    // Results by item index; an item not computed (cancelled) is empty.
    struct Outcome {
        std::vector<std::optional<Result>> results;
        bool cancelled = false;
    };

    static Outcome run(std::size_t count, const MakeWorker& makeWorker, const Work& work,
                       const Progress& progress = {}, BatchOptions options = {}) {
        Outcome outcome;
        outcome.results.resize(count);
        BatchControl control;
        const int wanted = options.threads > 0 ? options.threads : defaultBatchThreads();
        const std::size_t threads = std::max<std::size_t>(1, std::min<std::size_t>(wanted, count));
        std::atomic<std::size_t> next{0};
        std::mutex mutex;
        std::condition_variable finished;
        std::size_t running = threads;
        {
            std::vector<std::jthread> pool;
            pool.reserve(threads);
            for (std::size_t t = 0; t < threads && count > 0; ++t) {
                pool.emplace_back([&] {
                    Worker worker = makeWorker();
                    for (;;) {
                        if (control.cancelled()) break;
                        const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
                        if (index >= count) break;
                        outcome.results[index].emplace(work(worker, index));
                        control.done_.fetch_add(1, std::memory_order_relaxed);
                    }
                    std::lock_guard lock(mutex);
                    if (--running == 0) finished.notify_all();
                });
            }
            if (count > 0) {
                std::unique_lock lock(mutex);
                const auto interval = std::chrono::milliseconds(std::max(1, options.progressIntervalMs));
                while (running > 0) {
                    if (finished.wait_for(lock, interval, [&] { return running == 0; })) break;
                    if (!progress) continue;
                    lock.unlock();
                    if (!progress(control.done(), count)) control.cancel();
                    lock.lock();
                }
            }
        }  // the jthreads are joined here
        outcome.cancelled = control.cancelled();
        if (progress && !outcome.cancelled) progress(control.done(), count);
        return outcome;
    }
};

}  // namespace platform
