#pragma once
#include <cmath>

#include "platform/NumberText.h"

namespace charts {

template <class Visit>
void forEachRowDown(double from, double bottom, Visit visit) {
    if (!(from <= bottom)) return;
    // Rows above the surface: v below -0.5 rounds to a negative row.
    if (from < -0.5) from += std::ceil(-0.5 - from);
    for (double v = from; v <= bottom; v += 1.0) visit(v, static_cast<int>(platform::roundHalfEven(v)));
}

}  // namespace charts
