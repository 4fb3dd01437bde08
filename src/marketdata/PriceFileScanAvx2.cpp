// The scan of PriceFileScan.h with AVX2 (this file alone is built with -mavx2 and the bit
// instructions of the same processors, -mbmi -mbmi2 -mpopcnt; it runs only where the
// processor has them all).
#include <immintrin.h>

#include "marketdata/PriceFileScanKernel.h"

namespace marketdata {

namespace {

struct Avx2 {
    using Type = __m256i;
    static constexpr std::size_t kWidth = 32;
    static Type zero() { return _mm256_setzero_si256(); }
    static Type load(const char* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static Type equal(Type v, char c) { return _mm256_cmpeq_epi8(v, _mm256_set1_epi8(c)); }
    static Type below(Type v, char c) { return _mm256_cmpgt_epi8(_mm256_set1_epi8(c), v); }
    static Type maximum(Type a, Type b) { return _mm256_max_epu8(a, b); }
    static Type either(Type a, Type b) { return _mm256_or_si256(a, b); }
    static Type both(Type a, Type b) { return _mm256_and_si256(a, b); }
    static Type butNot(Type a, Type b) { return _mm256_andnot_si256(b, a); }
    static unsigned mask(Type v) { return static_cast<unsigned>(_mm256_movemask_epi8(v)); }
    static bool any(Type v) { return mask(v) != 0; }
    static unsigned char largestByte(Type v) {
        return largestByteOf(_mm_max_epu8(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1)));
    }
};

}  // namespace

ScannedPriceFile scanCleanPriceFileAvx2(std::string_view file, long long latestDay, std::vector<PriceFileLine>* lines) {
    return scanCleanPriceFileIn<Avx2>(file, latestDay, lines);
}

}  // namespace marketdata
