#pragma once
// The one reading of a number a user typed or pasted into a box, taken when the value is
// used (a dialog's OK, a run, a booking, a calculation), never while the user types: the box
// keeps what was typed, and a text this reading cannot take whole is refused, never read
// as another number ("10,5" is 10.5 or refused, never 105; "1.000,5" is 1000.5, never 1.0005).
// Plain C++, so the cores can check the texts they are handed too.
#include <string_view>

namespace platform {

// What a box takes.
enum class BoxNumberForm {
    Whole,          // 0, 1, 2, ...: counts, periods, days
    SignedWhole,    // ..., -1, 0, 1, ...
    Decimal,        // 0 and above, with a fraction: prices, fees, capital, factors
    SignedDecimal,  // any number with a fraction: indicator thresholds, offsets
};

struct BoxNumber {
    enum class Kind { Number, Empty, Refused };
    Kind kind = Kind::Empty;
    double value = 0.0;  // the number where kind is Number, else 0

    bool isNumber() const { return kind == Kind::Number; }
    bool isEmpty() const { return kind == Kind::Empty; }
};

// Blanks and tabs around the text are passed over; nothing else is. A German decimal comma
// is the point: with one separator, "," or ".", it is the decimal point ("2,5", "2.5").
// Grouped digits are read where the grouping is in threes: "1.000,5" and "1,000.5" are
// 1000.5, "1.000.000" and "1,000,000" a million; with both separators the last one is the
// decimal point and occurs once. A sign in a box without one, an exponent, letters, inner
// blanks, other grouping and a fraction in a box of whole numbers are refused; so is a
// number too large for a double. A text of blanks only is Empty.
BoxNumber readBoxNumber(std::string_view text, BoxNumberForm form);

}  // namespace platform
