/*
 * Picks the vector instructions for the clean-file scan and runs the matching build of
 * scanCleanPriceFileIn: the AVX2 one, compiled in its own unit, only when the processor reports
 * AVX2, BMI, BMI2 and POPCNT, else the SSE2 one. The two functions that fill the vector of clean
 * lines are defined here, so the AVX2 unit instantiates no standard-library code. Built without
 * SSE2, every request gives a file that is not clean.
 */
#include "marketdata/PriceFileScan.h"

#include "marketdata/PriceFileScanKernel.h"

namespace marketdata {

void startCleanLines(std::vector<PriceFileLine>& lines, std::size_t fileSize) {
    lines.clear();
    // One entry per 40 bytes plus one, so a file whose lines average 40 bytes or more never
    // reallocates; clear keeps the capacity of the previous file.
    lines.reserve(fileSize / 40 + 1);
}

void addCleanLine(std::vector<PriceFileLine>& lines, const PriceFileLine& line) { lines.push_back(line); }

#if defined(KV_PRICE_FILE_SCAN_AVX2)
// PriceFileScanAvx2.cpp, built for AVX2, BMI and POPCNT: called only where the processor has them.
ScannedPriceFile scanCleanPriceFileAvx2(std::string_view file, long long latestDay, std::vector<PriceFileLine>* lines);
#endif

namespace {

#if defined(__SSE2__)
struct Sse2 {
    using Type = __m128i;
    static constexpr std::size_t kWidth = 16;
    static Type zero() { return _mm_setzero_si128(); }
    static Type load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static Type equal(Type v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); }
    // A signed compare: bytes of 0x80 and above are negative, so they count as below '.' and are
    // marked stray like control bytes.
    static Type below(Type v, char c) { return _mm_cmplt_epi8(v, _mm_set1_epi8(c)); }
    // Unsigned maximum, so a byte above 0x7F still ranks above '9' in the final check.
    static Type maximum(Type a, Type b) { return _mm_max_epu8(a, b); }
    static Type either(Type a, Type b) { return _mm_or_si128(a, b); }
    static Type both(Type a, Type b) { return _mm_and_si128(a, b); }
    static Type butNot(Type a, Type b) { return _mm_andnot_si128(b, a); }
    static unsigned mask(Type v) { return static_cast<unsigned>(_mm_movemask_epi8(v)); }
    static bool any(Type v) { return mask(v) != 0; }
    static unsigned char largestByte(Type v) { return largestByteOf(v); }
};
#endif

bool hasAvx2() {
#if defined(KV_PRICE_FILE_SCAN_AVX2)
    // A static local, so the processor is asked once, on the first call; BMI2 is required as well.
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                            __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
    return has;
#else
    return false;
#endif
}

}  // namespace

bool scanInstructionsAvailable(ScanInstructions instructions) {
#if defined(__SSE2__)
    if (instructions == ScanInstructions::Sse2) return true;
#endif
    // AVX2 needs both the separate unit compiled in and the processor check; SSE2 holds whenever
    // this unit is built with it.
    return instructions == ScanInstructions::Avx2 && hasAvx2();
}

ScannedPriceFile scanCleanPriceFileWith(ScanInstructions instructions, std::string_view file, long long latestDay,
                                        std::vector<PriceFileLine>* lines) {
    // An unavailable set gives a default result, clean false, before 'lines' is touched.
    if (!scanInstructionsAvailable(instructions)) return {};
#if defined(KV_PRICE_FILE_SCAN_AVX2)
    if (instructions == ScanInstructions::Avx2) return scanCleanPriceFileAvx2(file, latestDay, lines);
#endif
#if defined(__SSE2__)
    return scanCleanPriceFileIn<Sse2>(file, latestDay, lines);
#else
    (void)file;
    (void)latestDay;
    (void)lines;
    return {};
#endif
}

ScannedPriceFile scanCleanPriceFile(std::string_view file, long long latestDay, std::vector<PriceFileLine>* lines) {
    // Where SSE2 is not compiled either, scanCleanPriceFileWith returns a file that is not clean.
    return scanCleanPriceFileWith(hasAvx2() ? ScanInstructions::Avx2 : ScanInstructions::Sse2, file, latestDay, lines);
}

}  // namespace marketdata
