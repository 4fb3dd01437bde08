#include "indicators/WindowMath.h"

namespace indicator_math {

RoundedWindowSums::RoundedWindowSums()
    : prefix_(kSeriesSize + 2), linkPrefix_(kSeriesSize + 2), nextHalf_(kSeriesSize + 2) {}

}  // namespace indicator_math
