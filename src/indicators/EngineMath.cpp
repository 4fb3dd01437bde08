#include "indicators/EngineMath.h"

namespace indicator_math {
namespace {

// One monotonic queue pass from the oldest day of the last window to `first`: the queue
// keeps the days whose values can still be the extreme of a window; `better` tells which
// of two values wins.
template <class Better>
void slidingExtreme(const float* x, int first, int last, int n, float* out, std::vector<int>& queue,
                    Better better) {
    int* q = queue.data();
    int head = 0, tail = 0;  // queue occupies q[head..tail-1], oldest candidate at head
    for (int i = last + n - 1; i >= first; --i) {
        while (tail > head && !better(x[q[tail - 1]], x[i])) --tail;
        q[tail++] = i;
        if (i <= last) {
            while (q[head] > i + n - 1) ++head;
            out[i] = x[q[head]];
        }
    }
}

}  // namespace

void windowExtremes(const float* x, int first, int last, int n, float* highest, float* lowest,
                    std::vector<int>& queue) {
    if (last < first) return;
    slidingExtreme(x, first, last, n, highest, queue, [](float a, float b) { return a > b; });
    slidingExtreme(x, first, last, n, lowest, queue, [](float a, float b) { return a < b; });
}

}  // namespace indicator_math
