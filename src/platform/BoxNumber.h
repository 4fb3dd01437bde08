#pragma once
// The one reading of a number a user typed or pasted into a box, taken when the value is
// used (a dialog's OK, a run, a booking, a calculation), never while the user types: the box
// keeps what was typed, and a text this reading cannot take whole is refused, never read
// as another number ("10,5" is 10.5 or refused, never 105; "1.000,5" is 1000.5, never 1.0005).
// Plain C++, so the cores can check the texts they are handed too.
#include <string>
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
// is the point: a lone comma is the decimal point ("2,5", "1,000" is 1). A lone point is the
// decimal point too ("2.5", "0.500", "1234.567"), except where a German user writes
// thousands with it: a lone point after one to three digits that do not begin with 0 and
// before exactly three digits groups thousands ("1.000" is 1000, "10.000" 10000, "2.500"
// 2500), in every form, so a box of whole numbers takes "1.000" as its hint offers it.
// Grouped digits are read where the grouping is in threes: "1.000,5" and "1,000.5" are
// 1000.5, "1.000.000" and "1,000,000" a million; with both separators the last one is the
// decimal point and occurs once. A sign in a box without one, an exponent, letters, inner
// blanks, other grouping and a fraction in a box of whole numbers are refused; so is a
// number too large for a double. A text of blanks only is Empty.
BoxNumber readBoxNumber(std::string_view text, BoxNumberForm form);

// A number text the program wrote with "." as its decimal point (numberToText,
// formatPattern, Plain_Number_Text, a number of a file), as the program puts it into a
// number box: where readBoxNumber would take its lone point for a thousands point
// ("1.125", " -250.500"), a "0" is added to the fraction ("1.1250"), so the box reads the
// number written. Any other text comes back as it is (blanks around it kept).
std::string boxText(std::string_view programText);

}  // namespace platform
