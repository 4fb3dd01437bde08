#pragma once
// How the depot part's number boxes are read where their values are used: the one reading
// of every number box (shell/NumberBoxReading.h), with the form each box takes and the
// largest number it holds. A box keeps what the user typed or pasted; a text the reading
// does not take is refused naming its box, never used as another number.
#include <QString>
#include <optional>

#include "shell/NumberBoxReading.h"
#include "shell/NumberLimits.h"

namespace depot {

// The buy and the sale dialog: prices, targets and fees, and the pieces of a position.
inline constexpr NumberBoxRule kPriceBox{platform::BoxNumberForm::Decimal, numberlimits::kLargestPrice};
// A position holds at least one piece: a buy of 0 pieces is refused as an invalid amount.
inline constexpr NumberBoxRule kPiecesBox{platform::BoxNumberForm::Whole, numberlimits::kLargestPieces, true};
// The pieces sold are the position's own, whatever their number: no bound but theirs.
inline constexpr NumberBoxRule kSoldPiecesBox{platform::BoxNumberForm::Whole, 0.0, true};
// An empty fee box is no fee, as it always was.
inline constexpr double kFeeWhenEmpty = 0.0;

// The watchlist thresholds: an oscillator's band may lie below 0.
inline constexpr NumberBoxRule kThresholdBox{platform::BoxNumberForm::SignedDecimal, numberlimits::kLargestPrice};

// Position sizing: the total capital, the risk per trade in percent, the planned buy price.
inline constexpr NumberBoxRule kCapitalBox{platform::BoxNumberForm::Decimal, numberlimits::kLargestCapital};
// A risk above 100 % of the capital risks more than the capital holds; a planned price above
// the largest price (numberlimits::kLargestPrice) is one no share reaches. Both multiplied
// the pieces into investments no capital of the box could pay.
inline constexpr double kLargestRiskPct = 100.0;
inline constexpr NumberBoxRule kRiskPctBox{platform::BoxNumberForm::Decimal, kLargestRiskPct};
inline constexpr NumberBoxRule kPlannedPriceBox{platform::BoxNumberForm::Decimal, numberlimits::kLargestPrice};

// The number a box's text reads as under the rule, without a word: nullopt wherever
// Box_Number would refuse it; an empty box gives 'whenEmpty'. For what is only shown (the
// buy sum) and for a calculation the user's action has checked already.
std::optional<double> Box_Value(const QString& text, const NumberBoxRule& rule,
                                std::optional<double> whenEmpty = std::nullopt);

}  // namespace depot
