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

}  // namespace platform
