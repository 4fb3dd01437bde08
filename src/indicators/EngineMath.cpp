#include "indicators/EngineMath.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>

namespace indicator_math {

double sevenDigitValue(float value) {
    if (!std::isfinite(value)) return 0.0;
    // to_chars and from_chars keep "." whatever the desktop's language.
    char text[32];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6);
    double read = 0.0;
    std::from_chars(text, written.ptr, read);
    return read;
}

namespace {

// A whole number that orders as the value does (the extremes of a window are found on
// whole numbers, which compare without branches and need no start value).
inline std::int32_t orderedKey(float value) {
    const auto bits = std::bit_cast<std::int32_t>(value);
    return bits ^ ((bits >> 31) & 0x7fffffff);
}
inline float valueOfKey(std::int32_t key) { return std::bit_cast<float>(key ^ ((key >> 31) & 0x7fffffff)); }

// The keys of x over days first..first+count-1, the smaller (lowest) side turned round so
// that both extremes are found as the largest key.
template <class T>
void keysOf(const T* x, int first, int count, bool lowest, int* key) {
    const std::int32_t flip = lowest ? -1 : 0;
    for (int i = 0; i < count; ++i) key[i] = orderedKey(static_cast<float>(x[first + i])) ^ flip;
}

// Doubling windows: after the step of width w, key[i] is the largest key of i..i+2w-1.
// Returns the widest width that fits in n (a power of two).
int doubleWindows(int* key, int count, int n) {
    int width = 1;
    for (; 2 * width <= n; width *= 2) {
        const int end = count - width;
        for (int i = 0; i < end; ++i) key[i] = std::max(key[i], key[i + width]);
    }
    return width;
}

template <class T>
void extremes(const T* x, int first, int last, int n, bool lowest, float* out, ZeroPageArray<int>& scratch) {
    const int count = last - first + n;
    int* key = scratch.data();
    keysOf(x, first, count, lowest, key);
    // A window of n days is covered by two overlapping windows of the widest width.
    const int width = doubleWindows(key, count, n);
    const std::int32_t flip = lowest ? -1 : 0;
    for (int d = first; d <= last; ++d) {
        const int i = d - first;
        out[d] = valueOfKey(std::max(key[i], key[i + n - width]) ^ flip);
    }
}

}  // namespace

void windowExtremes(const float* x, int first, int last, int n, float* highest, float* lowest,
                    ZeroPageArray<int>& scratch) {
    if (last < first) return;
    extremes(x, first, last, n, false, highest, scratch);
    extremes(x, first, last, n, true, lowest, scratch);
}

void windowExtremes(const double* x, int first, int last, int n, float* highest, float* lowest,
                    ZeroPageArray<int>& scratch) {
    if (last < first) return;
    extremes(x, first, last, n, false, highest, scratch);
    extremes(x, first, last, n, true, lowest, scratch);
}

namespace {
template <class Of>
double largestOf(const float* x, int first, int last, float floor, Of of) {
    float m0 = floor, m1 = floor, m2 = floor, m3 = floor;
    int d = first;
    for (; d + 3 <= last; d += 4) {
        m0 = std::max(m0, of(x[d]));
        m1 = std::max(m1, of(x[d + 1]));
        m2 = std::max(m2, of(x[d + 2]));
        m3 = std::max(m3, of(x[d + 3]));
    }
    for (; d <= last; ++d) m0 = std::max(m0, of(x[d]));
    return std::max(std::max(m0, m1), std::max(m2, m3));
}
}  // namespace

double largestMagnitude(const float* x, int first, int last) {
    // Magnitudes compare as whole numbers (the bits without the sign), which vectorises.
    std::int32_t largest = 0;
    for (int d = first; d <= last; ++d) largest = std::max(largest, std::bit_cast<std::int32_t>(x[d]) & 0x7fffffff);
    return std::bit_cast<float>(largest);
}

double largestMagnitude(const double* x, int first, int last) {
    double m0 = 0.0, m1 = 0.0, m2 = 0.0, m3 = 0.0;
    int d = first;
    for (; d + 3 <= last; d += 4) {
        m0 = std::max(m0, std::fabs(x[d]));
        m1 = std::max(m1, std::fabs(x[d + 1]));
        m2 = std::max(m2, std::fabs(x[d + 2]));
        m3 = std::max(m3, std::fabs(x[d + 3]));
    }
    for (; d <= last; ++d) m0 = std::max(m0, std::fabs(x[d]));
    return std::max(std::max(m0, m1), std::max(m2, m3));
}

double largestValue(const float* x, int first, int last, double floor) {
    // A floor between two single-precision values keeps its own value.
    const double m = largestOf(x, first, last, -std::numeric_limits<float>::infinity(), [](float v) { return v; });
    return std::max(m, floor);
}

void zeroWhereNotFinite(float* out, int first, int last) {
    for (int d = first; d <= last; ++d) out[d] = out[d] - out[d] == 0.0f ? out[d] : 0.0f;
}

void signalLine(const float* line, int A, int last, float alpha, float* signal) {
    for (int k = std::min(A + 1, kMaxDays); k >= std::max(A - 1, 0); --k) signal[k] = line[k];
    if (A - 2 < last) return;
    // Unchecked in the chain of dependent steps; a step that is not finite makes every
    // later one not finite, so the newest day tells whether to run it checked.
    float before = signal[A - 1];
    for (int k = A - 2; k >= last; --k) signal[k] = before = recursionStep(before, line[k], alpha);
    if (before - before == 0.0f) return;
    for (int k = A - 2; k >= last; --k)
        signal[k] = single(signal[k + 1] + alpha * (static_cast<double>(line[k]) - signal[k + 1]));
}

}  // namespace indicator_math
