#pragma once
// The largest numbers the depot dialogs take: far above any private investor's position,
// and small enough that a position's sums (at most 1e13) and the depot's keep every cent
// in double precision. A larger number is refused with a message naming its box
// (shell/NumberTooLargeMessage.h).

namespace depot {

inline constexpr double kLargestPieces = 10000000.0;
inline constexpr double kLargestPrice = 1000000.0;  // prices, targets and fees

}  // namespace depot
