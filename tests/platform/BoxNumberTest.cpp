// The one reading of a number box's text: what a user types or pastes is used as the number
// it reads as, or refused; never another number.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <utility>

#include "platform/NumberText.h"
#include "platform/QtNumberText.h"

using platform::BoxNumber;
using platform::BoxNumberForm;

namespace {

// What a box of one form does with a text: the number, Empty, Refused, or Ambiguous with the
// two numbers the text can mean (grouped thousands, decimal point).
struct Read {
    BoxNumber::Kind kind;
    double value = 0;
    double grouped = 0;
    double decimal = 0;
};
Read num(double value) { return {BoxNumber::Kind::Number, value}; }
Read twoWays(double grouped, double decimal) { return {BoxNumber::Kind::Ambiguous, 0, grouped, decimal}; }
const Read E{BoxNumber::Kind::Empty};
const Read R{BoxNumber::Kind::Refused};

// A text and what each form of box does with it: whole, signed whole, decimal, signed decimal.
struct Row {
    const char* text;
    Read whole, signedWhole, decimal, signedDecimal;
};

const Row kRows[] = {
    // plain numbers, blanks around them
    {"105", num(105), num(105), num(105), num(105)},
    {" 12 ", num(12), num(12), num(12), num(12)},
    {"\t7", num(7), num(7), num(7), num(7)},
    {"007", num(7), num(7), num(7), num(7)},
    {"0", num(0), num(0), num(0), num(0)},
    {"", E, E, E, E},
    {"   ", E, E, E, E},
    // a decimal point or comma; a box of whole numbers refuses any fraction
    {"10,5", R, R, num(10.5), num(10.5)},
    {"10.5", R, R, num(10.5), num(10.5)},
    {",5", R, R, num(0.5), num(0.5)},
    {"5,", R, R, num(5), num(5)},
    {"2,5", R, R, num(2.5), num(2.5)},
    {"2.50", R, R, num(2.5), num(2.5)},
    // the one mark after one to three digits (no leading 0) and before exactly three: grouped
    // thousands in a box of whole numbers, both numbers where the box takes a fraction
    {"1.000", num(1000), num(1000), twoWays(1000, 1), twoWays(1000, 1)},
    {"1,000", num(1000), num(1000), twoWays(1000, 1), twoWays(1000, 1)},
    {"1.234", num(1234), num(1234), twoWays(1234, 1.234), twoWays(1234, 1.234)},
    {"1,234", num(1234), num(1234), twoWays(1234, 1.234), twoWays(1234, 1.234)},
    {"10.000", num(1e4), num(1e4), twoWays(1e4, 10), twoWays(1e4, 10)},
    {"2,500", num(2500), num(2500), twoWays(2500, 2.5), twoWays(2500, 2.5)},
    {"250.500", num(250500), num(250500), twoWays(250500, 250.5), twoWays(250500, 250.5)},
    {"999,999", num(999999), num(999999), twoWays(999999, 999.999), twoWays(999999, 999.999)},
    {" 1.000 ", num(1000), num(1000), twoWays(1000, 1), twoWays(1000, 1)},
    {"-1.000", R, num(-1000), R, twoWays(-1000, -1)},
    {"+1,234", R, num(1234), R, twoWays(1234, 1.234)},
    {"-2,500", R, num(-2500), R, twoWays(-2500, -2.5)},
    // every other lone mark is the decimal point
    {"0.500", R, R, num(0.5), num(0.5)},
    {"0,500", R, R, num(0.5), num(0.5)},
    {"01.000", R, R, num(1), num(1)},
    {".500", R, R, num(0.5), num(0.5)},
    {",500", R, R, num(0.5), num(0.5)},
    {"1.0000", R, R, num(1), num(1)},
    {"1,0000", R, R, num(1), num(1)},
    {"1.1250", R, R, num(1.125), num(1.125)},
    {"1.00", R, R, num(1), num(1)},
    {"1.0001", R, R, num(1.0001), num(1.0001)},
    {"133.50", R, R, num(133.5), num(133.5)},
    {"1234.567", R, R, num(1234.567), num(1234.567)},
    {"1234,567", R, R, num(1234.567), num(1234.567)},
    {"-0.125", R, R, R, num(-0.125)},
    // grouping in threes, German and English
    {"1.000,5", R, R, num(1000.5), num(1000.5)},
    {"1,000.5", R, R, num(1000.5), num(1000.5)},
    {"1.000,50", R, R, num(1000.5), num(1000.5)},
    {"1.000,", R, R, num(1000), num(1000)},
    {"12.345.678,25", R, R, num(12345678.25), num(12345678.25)},
    {"1.000.000", num(1e6), num(1e6), num(1e6), num(1e6)},
    {"1,000,000", num(1e6), num(1e6), num(1e6), num(1e6)},
    {"1.000.5", R, R, R, R},
    {"1,00,000", R, R, R, R},
    {"1.0000,5", R, R, R, R},
    {"1,000,5", R, R, R, R},
    {".000,5", R, R, R, R},
    {"1,5.000", R, R, R, R},
    {"1.000,000,5", R, R, R, R},
    {"1..000", R, R, R, R},
    {".", R, R, R, R},
    // signs only where the box takes one
    {"-5", R, num(-5), R, num(-5)},
    {"+5", R, num(5), R, num(5)},
    {"-2,5", R, R, R, num(-2.5)},
    {"-0", R, num(0), R, num(0)},
    {"-", R, R, R, R},
    {"--5", R, R, R, R},
    // exponents, letters, inner blanks and other marks
    {"1e3", R, R, R, R},
    {"1E3", R, R, R, R},
    {"12a3", R, R, R, R},
    {"abc", R, R, R, R},
    {"1 000", R, R, R, R},
    {"1'000", R, R, R, R},
    {"0x10", R, R, R, R},
    {"inf", R, R, R, R},
    {"nan", R, R, R, R},
    {"5%", R, R, R, R},
};

}  // namespace

TEST(BoxNumber, EachTextIsTheNumberItReadsAsOrRefused) {
    for (const Row& row : kRows) {
        const std::pair<BoxNumberForm, const Read&> forms[] = {{BoxNumberForm::Whole, row.whole},
                                                               {BoxNumberForm::SignedWhole, row.signedWhole},
                                                               {BoxNumberForm::Decimal, row.decimal},
                                                               {BoxNumberForm::SignedDecimal, row.signedDecimal}};
        for (const auto& [form, expected] : forms) {
            const BoxNumber read = platform::readBoxNumber(std::string_view(row.text), form);
            const std::string what = '"' + std::string(row.text) + "\" form " + std::to_string(static_cast<int>(form));
            EXPECT_EQ(read.kind, expected.kind) << what;
            EXPECT_EQ(read.value, expected.value) << what;
            EXPECT_EQ(read.grouped, expected.grouped) << what;
            EXPECT_EQ(read.decimal, expected.decimal) << what;
        }
    }
}

TEST(BoxNumber, ANumberTooLargeForADoubleIsRefusedAndNoBreakSpacesAroundAPasteArePassedOver) {
    EXPECT_EQ(platform::readBoxNumber(std::string(400, '9'), BoxNumberForm::Whole).kind, BoxNumber::Kind::Refused);
    const BoxNumber pasted = platform::readBoxNumber(QString::fromUtf8("\u00a01.000,5\u00a0"), BoxNumberForm::Decimal);
    ASSERT_TRUE(pasted.isNumber());
    EXPECT_EQ(pasted.value, 1000.5);
    // Digits of other scripts are no digits of the program's numbers.
    EXPECT_EQ(platform::readBoxNumber(QString::fromUtf8("\uff11\uff12"), BoxNumberForm::Whole).kind,
              BoxNumber::Kind::Refused);
}

// The program writes its numbers with "." as the decimal point. Put into a box, each reads back
// as the number written: where a box that takes a fraction would find a text of two numbers,
// the text gets a fourth decimal; every other text stays as written.
TEST(BoxNumber, TheProgramsOwnNumberTextGoesIntoABoxSoThatItReadsBackAsThatNumber) {
    const std::pair<const char*, const char*> texts[] = {
        {"1.125", "1.1250"},
        {" 1.125", " 1.1250"},
        {"-250.500", "-250.5000"},
        {"999.999 ", "999.9990 "},
        {"1.000", "1.0000"},
        {"133.5", "133.5"},
        {"133.50", "133.50"},
        {"1000", "1000"},
        {"0.125", "0.125"},
        {" .125", " .125"},
        {"1234.567", "1234.567"},
        {"1.1250", "1.1250"},
        {"1.000,5", "1.000,5"},
        {"CLOSE", "CLOSE"},
        {"", ""},
        {"1E-05", "1E-05"},
        // a stored text with a decimal comma keeps being read as the file was always read
        {"2,500", "2,5000"},
        {"-1,125", "-1,1250"},
        {"2,5", "2,5"},
        {"1,000.5", "1,000.5"},
    };
    for (const auto& [written, shown] : texts) EXPECT_EQ(platform::boxText(std::string_view(written)), shown) << written;

    // Every form the program writes a number in, over wholes of one to four digits and
    // fractions that give three decimals.
    int checked = 0;
    for (int whole = -1200; whole <= 1200; ++whole)
        for (const double fraction : {0.0, 0.001, 0.005, 0.1, 0.125, 0.25, 0.5, 0.999}) {
            const double value = whole + (whole < 0 ? -fraction : fraction);
            const std::string written[] = {
                platform::numberToText(value),
                platform::numberToTextSingle(static_cast<float>(value)),
                platform::formatPattern(value, "0.000"),
                platform::formatPattern(value, "###0.00"),
                platform::formatPattern(value, "0.0##"),
                platform::Plain_Number_Text(static_cast<float>(value)).toStdString(),
            };
            for (const std::string& text : written) {
                const BoxNumber read = platform::readBoxNumber(platform::boxText(text), BoxNumberForm::SignedDecimal);
                ASSERT_TRUE(read.isNumber()) << text;
                ASSERT_EQ(read.value, platform::lenientNumber(text)) << text;
                ++checked;
            }
            EXPECT_EQ(platform::boxNumberText(value).toStdString(), platform::boxText(platform::numberToText(value)));
        }
    EXPECT_EQ(checked, 2401 * 8 * 6);
}
