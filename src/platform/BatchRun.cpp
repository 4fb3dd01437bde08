#include "platform/BatchRun.h"

#include <cstdlib>
#include <string>

namespace platform {

int defaultBatchThreads() {
    // KV_THREADS fixes the number for a run (tests and benchmarks compare thread counts).
    if (const char* text = std::getenv("KV_THREADS")) {
        const int wanted = std::atoi(text);
        if (wanted > 0) return std::min(wanted, 256);
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

struct BatchThreads::Thread {
    std::condition_variable wake;
    // The part given to this thread (set under the pool's lock).
    std::function<void(std::size_t)> part, finished;
    std::size_t index = 0;
    bool given = false;
    bool stop = false;
    std::thread thread;
};

BatchThreads& BatchThreads::instance() {
    static BatchThreads threads;
    return threads;
}

BatchThreads::~BatchThreads() {
    {
        std::lock_guard lock(mutex_);
        for (const std::unique_ptr<Thread>& t : threads_) {
            t->stop = true;
            t->wake.notify_one();
        }
    }
    for (const std::unique_ptr<Thread>& t : threads_)
        if (t->thread.joinable()) t->thread.join();
}

std::size_t BatchThreads::threadCount() {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void BatchThreads::start(std::size_t n, const std::function<void(std::size_t)>& part,
                         const std::function<void(std::size_t)>& finished) {
    std::lock_guard lock(mutex_);
    for (std::size_t t = 0; t < n; ++t) {
        Thread* thread = nullptr;
        if (!idle_.empty()) {
            thread = idle_.back();
            idle_.pop_back();
        } else {
            threads_.push_back(std::make_unique<Thread>());
            thread = threads_.back().get();
            thread->thread = std::thread([this, thread] { loop(*thread); });
        }
        thread->part = part;
        thread->finished = finished;
        thread->index = t;
        thread->given = true;
        thread->wake.notify_one();
    }
}

void BatchThreads::loop(Thread& thread) {
    std::unique_lock lock(mutex_);
    for (;;) {
        thread.wake.wait(lock, [&] { return thread.given || thread.stop; });
        if (thread.stop) return;
        // Taken out of the slot: once the thread is idle again, a new run may give it the
        // next part while this one still reports its end.
        std::function<void(std::size_t)> part = std::move(thread.part), finished = std::move(thread.finished);
        const std::size_t index = thread.index;
        thread.given = false;
        lock.unlock();
        part(index);
        part = nullptr;
        lock.lock();
        idle_.push_back(&thread);
        lock.unlock();
        finished(index);
        finished = nullptr;
        lock.lock();
    }
}

}  // namespace platform
