#include "indicators/EngineMath.h"

#include <charconv>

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

// One monotonic queue pass from the oldest day of the last window to `first`: the queue
// keeps the days whose values can still be the extreme of a window; `better` tells which
// of two values wins, and a newer day replaces an older one of equal value, so of equal
// extremes the newest wins. emit(d, day) receives each window's day of its extreme.
template <class Better, class Emit>
void slidingExtreme(const float* x, int first, int last, int n, std::vector<int>& queue, Better better, Emit emit) {
    int* q = queue.data();
    int head = 0, tail = 0;  // queue occupies q[head..tail-1], oldest candidate at head
    for (int i = last + n - 1; i >= first; --i) {
        while (tail > head && !better(x[q[tail - 1]], x[i])) --tail;
        q[tail++] = i;
        if (i <= last) {
            while (q[head] > i + n - 1) ++head;
            emit(i, q[head]);
        }
    }
}

const auto greater = [](float a, float b) { return a > b; };
const auto smaller = [](float a, float b) { return a < b; };

}  // namespace

void windowExtremes(const float* x, int first, int last, int n, float* highest, float* lowest,
                    std::vector<int>& queue) {
    if (last < first) return;
    slidingExtreme(x, first, last, n, queue, greater, [&](int d, int day) { highest[d] = x[day]; });
    slidingExtreme(x, first, last, n, queue, smaller, [&](int d, int day) { lowest[d] = x[day]; });
}

void windowExtremeDays(const float* x, int first, int last, int n, int* highestDay, int* lowestDay,
                       std::vector<int>& queue) {
    if (last < first) return;
    if (highestDay) slidingExtreme(x, first, last, n, queue, greater, [&](int d, int day) { highestDay[d] = day; });
    if (lowestDay) slidingExtreme(x, first, last, n, queue, smaller, [&](int d, int day) { lowestDay[d] = day; });
}

}  // namespace indicator_math
