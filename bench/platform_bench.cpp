// The lenient number reader sits in every price-file load.
#include <benchmark/benchmark.h>

#include "platform/NumberText.h"

static void BM_LenientNumber(benchmark::State& state) {
    const char line[] = "2021/04/21,133.5,134.15,131.41,133.5,84922400";
    for (auto _ : state) {
        // Skips the 11 characters of the date and its comma, so the reader starts at the first
        // price.
        const char* p = line + 11;
        // Leaves out the closing null character.
        const char* end = line + sizeof line - 1;
        double sum = 0;
        while (p < end) {
            const char* stop = p;
            sum += platform::lenientNumberPrefix(p, end, &stop);
            // Steps over the comma after each number; after the last number this moves past the
            // end, which ends the loop.
            p = stop + 1;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LenientNumber);
