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

struct Case {
    const char* text;
    BoxNumberForm form;
    BoxNumber::Kind kind;
    double value;
};

constexpr auto W = BoxNumberForm::Whole;
constexpr auto SW = BoxNumberForm::SignedWhole;
constexpr auto D = BoxNumberForm::Decimal;
constexpr auto SD = BoxNumberForm::SignedDecimal;
constexpr auto N = BoxNumber::Kind::Number;
constexpr auto E = BoxNumber::Kind::Empty;
constexpr auto R = BoxNumber::Kind::Refused;

const Case kCases[] = {
    // plain numbers, blanks around them
    {"105", W, N, 105}, {" 12 ", W, N, 12}, {"\t7", D, N, 7}, {"007", W, N, 7}, {"0", W, N, 0},
    {"", W, E, 0}, {"   ", D, E, 0},
    // the decimal comma is the point; a box of whole numbers refuses any fraction
    {"10,5", D, N, 10.5}, {"10.5", D, N, 10.5}, {",5", D, N, 0.5}, {"5,", D, N, 5}, {"2,5", D, N, 2.5},
    {"10,5", W, R, 0}, {"10.5", W, R, 0}, {"1,000", D, N, 1.0}, {"1,000", W, R, 0}, {"2,500", SD, N, 2.5},
    // a lone point after one to three digits (no leading 0) and before exactly three groups
    // thousands, in every form; any other lone point is the decimal point
    {"1.000", W, N, 1000}, {"1.000", SW, N, 1000}, {"1.000", D, N, 1000}, {"1.000", SD, N, 1000},
    {"10.000", W, N, 1e4}, {"10.000", D, N, 1e4}, {"250.500", D, N, 250500}, {"2.500", D, N, 2500},
    {"-1.000", SW, N, -1000}, {"-10.000", SD, N, -1e4}, {"+999.999", SD, N, 999999}, {" 1.000 ", W, N, 1000},
    {"0.500", D, N, 0.5}, {"0.500", W, R, 0}, {"2.5", D, N, 2.5}, {"2.50", D, N, 2.5}, {"2.5", W, R, 0},
    {"1.0000", D, N, 1}, {"1.00", D, N, 1}, {".500", D, N, 0.5}, {"1234.567", D, N, 1234.567},
    {"1234.567", W, R, 0}, {"01.000", D, N, 1}, {"1.0001", D, N, 1.0001}, {"-0.125", SD, N, -0.125},
    // grouping in threes, German and English
    {"1.000,5", D, N, 1000.5}, {"1,000.5", D, N, 1000.5}, {"1.000.000", W, N, 1e6}, {"1,000,000", W, N, 1e6},
    {"1.000.000", D, N, 1e6}, {"1.000,50", D, N, 1000.5}, {"1.000,", D, N, 1000},
    {"12.345.678,25", D, N, 12345678.25}, {"1.000,5", W, R, 0},
    {"1.000.5", D, R, 0}, {"1,00,000", W, R, 0}, {"1.0000,5", D, R, 0}, {"1,000,5", D, R, 0},
    {".000,5", D, R, 0}, {"1,5.000", D, R, 0}, {"1.000,000,5", D, R, 0}, {"1..000", W, R, 0}, {".", D, R, 0},
    // signs only where the box takes one
    {"-5", W, R, 0}, {"-5", SW, N, -5}, {"+5", W, R, 0}, {"+5", SD, N, 5}, {"-2,5", SD, N, -2.5},
    {"-2,5", SW, R, 0}, {"-", SD, R, 0}, {"--5", SD, R, 0}, {"-0", SW, N, 0},
    // exponents, letters, inner blanks and other marks
    {"1e3", D, R, 0}, {"1E3", W, R, 0}, {"12a3", W, R, 0}, {"abc", D, R, 0}, {"1 000", W, R, 0},
    {"1'000", W, R, 0}, {"0x10", W, R, 0}, {"inf", D, R, 0}, {"nan", SD, R, 0}, {"5%", D, R, 0},
};

}  // namespace

TEST(BoxNumber, EachTextIsTheNumberItReadsAsOrRefused) {
    for (const Case& c : kCases) {
        const BoxNumber read = platform::readBoxNumber(std::string_view(c.text), c.form);
        EXPECT_EQ(read.kind, c.kind) << '"' << c.text << "\" form " << static_cast<int>(c.form);
        EXPECT_EQ(read.value, c.value) << '"' << c.text << '"';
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
// as the number written: where the box would take a lone point for a thousands point, the text
// gets a fourth decimal; every other text stays as written.
TEST(BoxNumber, TheProgramsOwnNumberTextGoesIntoABoxSoThatItReadsBackAsThatNumber) {
    const std::pair<const char*, const char*> texts[] = {
        {"1.125", "1.1250"},     {" 1.125", " 1.1250"}, {"-250.500", "-250.5000"}, {"999.999 ", "999.9990 "},
        {"1.000", "1.0000"},     {"133.5", "133.5"},    {"133.50", "133.50"},      {"1000", "1000"},
        {"0.125", "0.125"},      {" .125", " .125"},    {"1234.567", "1234.567"},  {"1.1250", "1.1250"},
        {"1.000,5", "1.000,5"},  {"CLOSE", "CLOSE"},    {"", ""},                  {"1E-05", "1E-05"},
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
