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
    enum class Kind { Number, Empty, Refused, Ambiguous };
    Kind kind = Kind::Empty;
    double value = 0.0;  // the number where kind is Number, else 0
    // Where kind is Ambiguous, the two numbers the text can mean: its mark read as a
    // thousands separator ("1.234" 1234) and as the decimal point (1.234).
    double grouped = 0.0;
    double decimal = 0.0;

    bool isNumber() const { return kind == Kind::Number; }
    bool isEmpty() const { return kind == Kind::Empty; }
};

// Blanks and tabs around the text are passed over; nothing else is. The program's own
// writing has "." as its decimal point and "," for thousands, a German user's the other way
// round, and both are read where they cannot be mistaken: "2,5" and "2.5" are 2.5, "0.500"
// and "1234.567" keep their decimal point, "1.000,5" and "1,000.5" are 1000.5 (grouping in
// threes; with both marks the last one is the decimal point and occurs once), "1.000.000"
// and "1,000,000" a million. One text is read differently by the two writings: a lone "."
// or "," after one to three digits that do not begin with 0 and before exactly three digits
// ("1.234", "1,234", "10.000", "2,500"). A box of whole numbers takes it as grouped
// thousands ("1.000" and "1,000" are 1000); a box that takes a fraction gives it back as
// Ambiguous with both numbers, and the box is named with both, never booked as one of them.
// A sign in a box without one, an exponent, letters, inner blanks, other grouping and a
// fraction in a box of whole numbers are refused; so is a number too large for a double.
// A text of blanks only is Empty.
BoxNumber readBoxNumber(std::string_view text, BoxNumberForm form);

// A number text the program wrote with "." as its decimal point (numberToText,
// formatPattern, Plain_Number_Text, a number of a file), as the program puts it into a
// number box or reads a stored text with the box reading: where a box that takes a fraction
// would find the two writings' text ("1.125", " -250.500", a hand-edited "2,500"), a "0" is
// added to the fraction ("1.1250", "2,5000"), so the box reads the number written, as a
// stored file has always been read. Any other text comes back as it is (blanks around it kept).
std::string boxText(std::string_view programText);

}  // namespace platform
