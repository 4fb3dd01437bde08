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
// `cancelled()` between items, and an item that takes long asks its BatchControl, which
// `work` may take as a third argument, so it can stop early: its result is not used).
//
// The threads are the process's batch threads (BatchThreads), started by the first run
// that needs them and kept for the next: starting eight threads costs more than many a
// run. `makeWorker` runs once per thread of a run, in that thread; it may take the
// thread's number (0..threads-1), so a caller can hand each thread a worker it kept from
// the run before (KeptWorkers).
//
// Plain C++ (std::thread), so the headless cores can use it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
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

// The process's batch threads. A run takes as many idle threads as it needs (starting
// more when too few are idle) and gives each back when its part ends; a thread, once
// started, waits for the next run until the program ends.
class BatchThreads {
public:
    static BatchThreads& instance();
    ~BatchThreads();

    // Runs part(t) for t = 0..n-1, each on a thread of its own (never the caller's), and
    // then finished(t) on the same thread, once that thread is free for another run (so a
    // caller that waits for every finished() may start the next run at once). Returns
    // without waiting.
    void start(std::size_t n, const std::function<void(std::size_t)>& part,
               const std::function<void(std::size_t)>& finished);

    // Threads started so far.
    std::size_t threadCount();

private:
    BatchThreads() = default;
    struct Thread;
    void loop(Thread& thread);

    std::mutex mutex_;
    std::vector<std::unique_ptr<Thread>> threads_;
    std::vector<Thread*> idle_;
};

// Workers kept from one batch run to the next: thread t of a run gets slot t, made on its
// first use. A worker holds what its shares made it hold (with the engine's zero pages, a
// few megabytes), so keeping it costs little and spares every later run making it.
template <class Worker>
class KeptWorkers {
public:
    // The worker of slot `t`, made with make() when the slot is empty. Each slot is used
    // by one thread at a time.
    template <class Make>
    Worker& of(std::size_t t, const Make& make) {
        {
            std::lock_guard lock(mutex_);
            if (slots_.size() <= t) slots_.resize(t + 1);
            if (slots_[t]) return *slots_[t];
        }
        // Made outside the lock, so the threads make theirs side by side.
        std::unique_ptr<Worker> made = make();
        Worker& worker = *made;
        std::lock_guard lock(mutex_);
        slots_[t] = std::move(made);
        return worker;
    }
    // Gives back their memory (a later run makes them anew).
    void release() {
        std::lock_guard lock(mutex_);
        slots_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<Worker>> slots_;
};

// Runs a batch. Worker: the per-thread state, made by `makeWorker()` (or
// `makeWorker(thread)`) once per thread, in the thread that uses it. Result: what one item
// gives.
template <class Worker, class Result>
class BatchRun {
public:
    // Called on the caller's thread; false cancels the run.
    using Progress = std::function<bool(std::size_t done, std::size_t total)>;

    // Results by item index; an item not computed (cancelled) is empty.
    struct Outcome {
        std::vector<std::optional<Result>> results;
        bool cancelled = false;
    };

    // work(worker, index) or work(worker, index, control) computes item `index` with the
    // thread's own worker.
    template <class MakeWorker, class Work>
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
        std::size_t running = count > 0 ? threads : 0;
        if (count > 0) {
            BatchThreads::instance().start(
                threads,
                [&](std::size_t t) {
                    Worker worker = makeFor(makeWorker, t);
                    for (;;) {
                        if (control.cancelled()) break;
                        const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
                        if (index >= count) break;
                        std::optional<Result> result = compute(work, worker, index, control);
                        // An item that may have been cut short by the cancel gives nothing.
                        if (takesControl<Work>() && control.cancelled()) break;
                        outcome.results[index] = std::move(result);
                        control.done_.fetch_add(1, std::memory_order_relaxed);
                    }
                },
                [&](std::size_t) {
                    std::lock_guard lock(mutex);
                    if (--running == 0) finished.notify_all();
                });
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
        outcome.cancelled = control.cancelled();
        if (progress && !outcome.cancelled) progress(control.done(), count);
        return outcome;
    }

private:
    template <class Work>
    static constexpr bool takesControl() {
        return std::is_invocable_v<const Work&, Worker&, std::size_t, const BatchControl&>;
    }
    template <class MakeWorker>
    static Worker makeFor(const MakeWorker& makeWorker, std::size_t thread) {
        if constexpr (std::is_invocable_v<const MakeWorker&, std::size_t>) return makeWorker(thread);
        else return makeWorker();
    }
    template <class Work>
    static std::optional<Result> compute(const Work& work, Worker& worker, std::size_t index,
                                         const BatchControl& control) {
        if constexpr (takesControl<Work>()) return std::optional<Result>(work(worker, index, control));
        else return std::optional<Result>(work(worker, index));
    }
};

}  // namespace platform
