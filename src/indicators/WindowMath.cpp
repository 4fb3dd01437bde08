/*
 * Takes the rounded window sums' three arrays from the arena, kSeriesSize + 2 entries each.
 */
#include "indicators/WindowMath.h"

namespace indicator_math {

RoundedWindowSums::RoundedWindowSums(ZeroPageArena& memory)
    : prefix_(memory, kSeriesSize + 2), linkPrefix_(memory, kSeriesSize + 2), nextHalf_(memory, kSeriesSize + 2) {}

}  // namespace indicator_math
