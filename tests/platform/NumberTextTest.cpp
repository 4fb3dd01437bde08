/*
 * Tests the platform's number-text routines. Leniently reading a leading number and strictly
 * reading a whole one. Rounding halves to even. Formatting by digit patterns. Writing short
 * decimal text. Their QString counterparts. Plain_Number_Text, which pads non-negative values with
 * a blank sign, keeps seven significant digits and switches to exponent form, whatever the C
 * numeric locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <utility>

#include "platform/NumberText.h"
#include "platform/QtNumberText.h"

using platform::formatPattern;
using platform::formatPatternSingle;
using platform::lenientNumber;
using platform::Plain_Number_Text;

// Leading space, tab and newline are skipped but a carriage return is not ("\r5" gives 0).
// Overflow, nan and inf give 0. A dangling exponent is left out: "1e" reads as 1.
TEST(LenientNumber, TakesTheLongestLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {" 12.5x", 12.5}, {"1,5", 1.0},     {"-3e2", -300.0}, {"abc", 0.0},
        {"", 0.0},        {"\t\n 7", 7.0},   {"+4.25", 4.25},  {".5", 0.5},
        {"5.", 5.0},      {"1.2.3", 1.2},    {"1e", 1.0},      {"2E+3x", 2000.0},
        {"-", 0.0},       {".", 0.0},        {"--1", 0.0},     {"1e999", 0.0},
        {"nan", 0.0},     {"inf", 0.0},      {"0012", 12.0},   {"\r5", 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(lenientNumber(c.text), c.expected) << c.text;
}

// The stop lands after "12.5", four characters in, on the comma.
TEST(LenientNumber, PrefixReportsWhereTheNumberEnds) {
    const char text[] = "12.5,7";
    const char* stop = nullptr;
    EXPECT_DOUBLE_EQ(platform::lenientNumberPrefix(text, text + 6, &stop), 12.5);
    EXPECT_EQ(stop, text + 4);
}

// Blanks around the number pass. Anything left over, a comma, empty text or overflow give no
// value.
TEST(StrictNumber, AcceptsOnlyAWholeNumber) {
    EXPECT_EQ(platform::strictNumber(" 12.5 "), 12.5);
    EXPECT_EQ(platform::strictNumber("-3e2"), -300.0);
    EXPECT_FALSE(platform::strictNumber("12.5x"));
    EXPECT_FALSE(platform::strictNumber("1,5"));
    EXPECT_FALSE(platform::strictNumber(""));
    EXPECT_FALSE(platform::strictNumber("abc"));
    EXPECT_FALSE(platform::strictNumber("1e999"));
}

TEST(RoundHalfEven, RoundsHalvesToEven) {
    struct Case {
        double value;
        long long expected;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const Case& c : cases) EXPECT_EQ(platform::roundHalfEven(c.value), c.expected) << c.value;
}

// 2.675 as a double lies just below 2.675, yet "2.68" is expected. "#00.00" pads to two whole
// digits (03.14). "0.0#" shows the second decimal only when it is not zero. -0.001 loses its minus
// sign.
TEST(FormatPattern, RoundsHalvesAwayFromZeroWithAPoint) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {2.675, "0.00", "2.68"},     {-2.675, "0.00", "-2.68"},  {0.005, "0.00", "0.01"},
        {1234.5, "##0.00", "1234.50"}, {3.14159, "#00.00", "03.14"}, {7, "###0.00", "7.00"},
        {0.0, "##0.00", "0.00"},     {-0.001, "0.00", "0.00"},    {9.995, "0.00", "10.00"},
        {12.5, "0", "13"},           {1.25, "0.0#", "1.25"},      {1.2, "0.0#", "1.2"},
        {1e20, "0", "100000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatPattern(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    EXPECT_EQ(formatPatternSingle(2.675f, "0.00"), "2.68");
}

// 0.1 + 0.2 is not exactly 0.3 as a double, but its text shows no trailing error digits.
TEST(NumberToText, WritesDecimalTextWithoutNoise) {
    EXPECT_EQ(platform::numberToText(5), "5");
    EXPECT_EQ(platform::numberToText(-12), "-12");
    EXPECT_EQ(platform::numberToText(9.95), "9.95");
    EXPECT_EQ(platform::numberToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(platform::numberToTextSingle(2.1f), "2.1");
}

// wholeNumberOf rounds halves to even (13.5 to 14, 2.5 to 2) and caps at 2147483647 either way,
// giving -2147483647 for -1e12.
TEST(QtNumberText, ReadsSettingsTextsByTheSameRules) {
    const struct {
        const char* text;
        double lenient;
        int whole;
    } cases[] = {
        {" 12.5x", 12.5, 12}, {"13.5", 13.5, 14}, {"2.5", 2.5, 2},   {"-0.5", -0.5, 0},
        {"abc", 0.0, 0},      {"", 0.0, 0},       {"1e12", 1e12, 2147483647}, {"-1e12", -1e12, -2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(platform::lenientNumberOf(QString::fromLatin1(c.text)), c.lenient) << c.text;
        EXPECT_EQ(platform::wholeNumberOf(QString::fromLatin1(c.text)), c.whole) << c.text;
    }
    EXPECT_EQ(platform::strictNumberOf(QStringLiteral(" 9.95 ")), 9.95);
    EXPECT_FALSE(platform::strictNumberOf(QStringLiteral("9,95")).has_value());
    EXPECT_EQ(platform::numberText(9.95), QStringLiteral("9.95"));
    EXPECT_EQ(platform::numberText(5), QStringLiteral("5"));
}

TEST(PlainNumberText, BlankForNonNegativeSevenDigitsAndExponents) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, " 0"},           {14.0f, " 14"},          {45.23f, " 45.23"},     {-1.5f, "-1.5"},
        {0.5f, " .5"},          {-0.25f, "-.25"},        {1234567.0f, " 1234567"}, {9999999.0f, " 9999999"},
        {12345678.0f, " 1.234568E+07"}, {1e7f, " 1E+07"}, {0.0001f, " .0001"},   {0.00001f, " 1E-05"},
        {-0.000015f, "-1.5E-05"}, {100.0f, " 100"},       {2.0f / 3.0f, " .6666667"}, {123.456789f, " 123.4568"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Plain_Number_Text(value), text) << value;
    EXPECT_EQ(Plain_Number_Text(-7), "-7");
}

TEST(PlainNumberText, KeepsThePointUnderADesktopLanguageWithADecimalComma) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    // The first listed locale the system accepts is kept; setlocale returns null for one not
    // installed.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma installed";
    const QString half = Plain_Number_Text(0.5f), small = Plain_Number_Text(-0.000015f);
    // Restored before the checks so later tests run under the locale they started with, whatever
    // these expectations find.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(half, " .5");
    EXPECT_EQ(small, "-1.5E-05");
}
