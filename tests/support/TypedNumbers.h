#pragma once
// The texts a user types into a number box and what the command that reads the box then
// does with each: a decimal comma is the point, "1.000,5" and "1,000.5" are 1000.5, a lone
// "." or "," before three digits ("1.000", "10.000", "1,000") is grouped thousands in a box
// of whole numbers and two numbers a box with a fraction refuses to choose between, and a
// fraction, a sign, an exponent or letters the box cannot take are no number. A test takes
// the rows of its box's form and adds its own (a bound, a plain number the run can use).
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

// The number a box takes: whole or with a fraction, without a sign or with one.
struct NumberForm {
    bool fraction = false;
    bool sign = false;
};
inline constexpr NumberForm kWholeNumber{false, false};
inline constexpr NumberForm kSignedWholeNumber{false, true};
inline constexpr NumberForm kDecimalNumber{true, false};
inline constexpr NumberForm kSignedDecimalNumber{true, true};

// What the command does with a typed text.
enum class ReadAs {
    Number,      // uses `value`
    NotANumber,  // refused: no number the box takes
    Empty,       // refused: the box is empty
    Ambiguous,   // refused: two numbers, grouped thousands or a decimal point
};

struct TypedNumber {
    const char* text;
    ReadAs read;
    double value = 0;
};

// What a box of the form does with the texts every number box is typed with.
inline std::vector<TypedNumber> typedNumbers(NumberForm form) {
    const auto fraction = [&](const char* text, double value) {
        return form.fraction ? TypedNumber{text, ReadAs::Number, value} : TypedNumber{text, ReadAs::NotANumber};
    };
    const auto thousands = [&](const char* text, double value) {
        return form.fraction ? TypedNumber{text, ReadAs::Ambiguous} : TypedNumber{text, ReadAs::Number, value};
    };
    return {
        fraction("10,5", 10.5),
        fraction("10.5", 10.5),
        fraction("1.000,5", 1000.5),
        fraction("1,000.5", 1000.5),
        thousands("1.000", 1000),
        thousands("10.000", 10000),
        thousands("1,000", 1000),
        form.sign ? TypedNumber{"-5", ReadAs::Number, -5} : TypedNumber{"-5", ReadAs::NotANumber},
        {"1e3", ReadAs::NotANumber},
        {"12a3", ReadAs::NotANumber},
        {"", ReadAs::Empty},
    };
}

// The rows with a test's own: an own row takes the place of the row of the same text (a box
// that reads that text its own way), the others come after.
template <class Row>
std::vector<Row> withOwnRows(std::vector<Row> rows, std::initializer_list<Row> own) {
    for (const Row& row : own) {
        bool replaced = false;
        for (Row& shared : rows)
            if (std::string_view(shared.text) == row.text) {
                shared = row;
                replaced = true;
            }
        if (!replaced) rows.push_back(row);
    }
    return rows;
}

// The same rows in a test's own row type ({text, outcome, value}), whose outcomes name the
// number used, the refused text, the empty box and the text of two numbers its own way, with
// the test's own rows.
template <class Row, class Outcome>
std::vector<Row> typedRows(NumberForm form, Outcome number, Outcome notANumber, Outcome empty, Outcome ambiguous,
                           std::initializer_list<Row> own) {
    std::vector<Row> rows;
    for (const TypedNumber& shared : typedNumbers(form)) {
        Row row{shared.text, shared.read == ReadAs::Number      ? number
                             : shared.read == ReadAs::Empty     ? empty
                             : shared.read == ReadAs::Ambiguous ? ambiguous
                                                                : notANumber};
        row.value = static_cast<decltype(row.value)>(shared.value);
        rows.push_back(row);
    }
    return withOwnRows(std::move(rows), own);
}

}  // namespace testsupport
