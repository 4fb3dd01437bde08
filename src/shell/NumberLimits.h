#pragma once
// The largest numbers the program's number boxes take. A larger number is refused with the
// one message that names its box (shell/NumberTooLargeMessage.h), when the value is used
// (a dialog's OK, an add, a run, a calculation), never while the user types.

namespace numberlimits {

// Pieces of a depot position: far above any private investor's position, and small enough
// that a position's sums (at most 1e13) and the depot's keep every cent in double precision.
inline constexpr double kLargestPieces = 10000000.0;
// Prices, targets and fees; a watchlist threshold too, for it is compared with a price or
// with an indicator value, which stay on the scale of prices.
inline constexpr double kLargestPrice = 1000000.0;
// A capital (position sizing's total capital, a backtest's start capital) is money, but a
// private investor's capital may well be above the largest price a share has; it shares
// the pieces' bound, far above a private investor's capital and small enough that the sums
// made of it (one R, pieces times price, an equity that grew many times) keep every cent.
inline constexpr double kLargestCapital = kLargestPieces;

}  // namespace numberlimits
