#pragma once
// KV_BENCH_BRIEF (set by the test suite, which runs every benchmark once, briefly): a
// benchmark whose one round takes long does a small part of its work instead, so the run
// shows that it still builds, runs and ends, not how fast it is.
#include <cstdlib>

namespace bench {

inline bool brief() {
    const char* value = std::getenv("KV_BENCH_BRIEF");
    return value && *value && *value != '0';
}

}  // namespace bench
