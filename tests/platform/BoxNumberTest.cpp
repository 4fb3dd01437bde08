// The one reading of a number box's text: what a user types or pastes is used as the number
// it reads as, or refused; never another number.
#include <gtest/gtest.h>

#include <QString>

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
    {"10,5", D, N, 10.5}, {"10.5", D, N, 10.5}, {",5", D, N, 0.5}, {"5,", D, N, 5},
    {"10,5", W, R, 0}, {"10.5", W, R, 0}, {"1.000", W, R, 0}, {"1,000", D, N, 1.0},
    // grouping in threes, German and English
    {"1.000,5", D, N, 1000.5}, {"1,000.5", D, N, 1000.5}, {"1.000.000", W, N, 1e6}, {"1,000,000", W, N, 1e6},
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
