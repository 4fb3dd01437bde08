/*
 * Tests each buy and sell condition on its own, outside any backtest. holds() writes a case's
 * values into an S series around evaluation day kA and calls Condition_Holds against a P of 50 on
 * every day. Each condition must hold on its hit and fail on its near miss. Further tests pin
 * which days the rules read, that a read beyond day N or at day 0 fails, and how a condition text
 * is looked up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tradingsystems/RuleConditions.h"
#include "tradingsystems/SimulationLists.h"

using namespace tradingsystems;

namespace {

// S on the days around the evaluation day, newest first; P is 50 on every day. A value
// the case does not give is 50 (neither above nor below).
struct Case {
    const char* condition;
    std::vector<float> hit;
    std::vector<float> nearMiss;
};

constexpr int kDays = 14;
constexpr int kA = 6;  // the evaluation day

bool holds(const ConditionRule& rule, int newestOffset, const std::vector<float>& values) {
    std::vector<float> s(kDays + 2, 50.0f), p(kDays + 2, 50.0f);
    // Both series have kDays + 2 slots of 50, and the index grows with age. Values start at kA +
    // newestOffset: slot 5 for a buy case (a − 1) and slot 4 for a sell case (a − 2). The longest
    // buy case, six values, ends at slot 10.
    for (std::size_t i = 0; i < values.size(); ++i) s[static_cast<std::size_t>(kA + newestOffset) + i] = values[i];
    return Condition_Holds(rule, s.data(), p.data(), kA, kDays);
}

// Values from day a − 1 (the buy day) to a + 4.
const std::vector<Case> kBuyCases{
    {"Durchstösst von unten", {60, 40}, {50, 40}},
    {"Durchstösst von oben", {40, 60}, {40, 50}},
    {"=", {0, 50}, {0, 50.0001f}},
    {">", {0, 60}, {0, 50}},
    {">(2x)", {0, 60, 60}, {0, 60, 50}},
    {">(2x),<(1x)", {0, 60, 60, 40}, {0, 60, 60, 60}},
    {">(3x)", {0, 60, 60, 60}, {0, 60, 60, 50}},
    {">(3x),<(1x)", {0, 60, 60, 60, 40}, {0, 60, 60, 60, 50}},
    {">(3x),<(2x)", {0, 60, 60, 60, 40, 40}, {0, 60, 60, 60, 40, 60}},
    {"<", {0, 40}, {0, 50}},
    {"<(2x)", {0, 40, 40}, {0, 40, 50}},
    {"<(2x),>(1x)", {0, 60, 40, 40}, {0, 60, 40, 60}},
    {"<(3x)", {0, 40, 40, 40}, {0, 40, 40, 60}},
    {"<(3x),>(1x)", {0, 60, 40, 40, 40}, {0, 60, 40, 40, 50}},
    {"<(3x),>(2x)", {0, 60, 60, 40, 40, 40}, {0, 60, 60, 40, 40, 50}},
    {"Steigend", {0, 12, 11}, {0, 11, 11}},
    {"Steigend(2x)", {0, 12, 11, 10}, {0, 12, 11, 11}},
    {"Steigend(3x)", {0, 12, 11, 10, 9}, {0, 12, 11, 10, 10}},
    {"Fallend", {0, 10, 11}, {0, 11, 11}},
    {"Fallend(2x)", {0, 10, 11, 12}, {0, 10, 11, 11}},
    {"Fallend(3x)", {0, 10, 11, 12, 13}, {0, 10, 11, 12, 12}},
};

// Values from day a − 2 (the sale day) to a + 2: the sell rule reads no day after its sale.
const std::vector<Case> kSellCases{
    {"Durchstösst von unten", {60, 40}, {60, 50}},
    {"Durchstösst von oben", {40, 60}, {50, 60}},
    {"=", {0, 50}, {0, 49.9999f}},
    {">", {60}, {50}},
    {">(2x)", {60, 60}, {50, 60}},
    {">(2x),<(1x)", {40, 60, 60}, {40, 60, 50}},
    {">(3x)", {60, 60, 60}, {60, 60, 40}},
    {">(3x),<(1x)", {40, 60, 60, 60}, {40, 60, 60, 50}},
    {">(3x),<(2x)", {40, 40, 60, 60, 60}, {40, 40, 60, 60, 50}},
    {"<", {40}, {50}},
    {"<(2x)", {40, 40}, {40, 50}},
    {"<(2x),>(1x)", {40, 40, 60}, {40, 40, 50}},
    {"<(3x)", {40, 40, 40}, {40, 40, 50}},
    {"<(3x),>(1x)", {40, 40, 40, 60}, {40, 40, 40, 50}},
    {"<(3x),>(2x)", {40, 40, 40, 60, 60}, {40, 40, 40, 60, 50}},
    // Steigend: the older day holds the greater value; Fallend: the newer one.
    {"Steigend", {11, 12}, {12, 12}},
    {"Steigend(2x)", {10, 11, 12}, {10, 11, 11}},
    {"Steigend(3x)", {10, 11, 12, 13}, {10, 11, 12, 12}},
    {"Fallend", {12, 11}, {12, 12}},
    {"Fallend(2x)", {12, 11, 10}, {12, 11, 11}},
    {"Fallend(3x)", {13, 12, 11, 10}, {13, 12, 11, 11}},
};

}  // namespace

TEST(ConditionRules, EachBuyConditionHoldsOnItsCaseAndNotOnTheNearMiss) {
    ASSERT_EQ(kBuyCases.size(), 21u);
    for (const Case& c : kBuyCases) {
        const int index = Condition_Index(QString::fromUtf8(c.condition));
        ASSERT_GE(index, 0) << c.condition;
        // In most buy cases the value on the buy day is 0, below P, so those rules hold without
        // reading that day; the two crossings do read it.
        EXPECT_TRUE(holds(Buy_Condition(index), -1, c.hit)) << c.condition;
        EXPECT_FALSE(holds(Buy_Condition(index), -1, c.nearMiss)) << c.condition;
    }
}

TEST(ConditionRules, EachSellConditionHoldsOnItsCaseAndNotOnTheNearMiss) {
    ASSERT_EQ(kSellCases.size(), 21u);
    for (const Case& c : kSellCases) {
        const int index = Condition_Index(QString::fromUtf8(c.condition));
        // Sell values start at the sale day, a − 2: ">" holds on the 60 there, while "=" reads a −
        // 1, where its 50 sits.
        EXPECT_TRUE(holds(Sell_Condition(index), -2, c.hit)) << c.condition;
        EXPECT_FALSE(holds(Sell_Condition(index), -2, c.nearMiss)) << c.condition;
    }
}

TEST(ConditionRules, NoConditionReadsADayAfterItsTrade) {
    for (int i = 0; i < kConditionCount; ++i) {
        // A buy trades on day a − 1 and reads nothing newer. A sell reads up to its trade day,
        // which is a − 2 for every condition but "=", index 2, at a − 1.
        EXPECT_EQ(Buy_Condition(i).tradeOffset, -1);
        EXPECT_EQ(Buy_Condition(i).newest, -1) << i;
        EXPECT_EQ(Sell_Condition(i).newest, Sell_Condition(i).tradeOffset) << i;
        EXPECT_EQ(Sell_Condition(i).tradeOffset, i == 2 ? -1 : -2) << i;
    }
}

TEST(ConditionRules, AConditionReadingOutsideTheDaysDoesNotHold) {
    // ">(3x),<(2x)" at a = N − 1 would read day N + 3; the values there would satisfy it.
    std::vector<float> s(kDays + 8, 60.0f), p(kDays + 8, 50.0f);
    // With a = 13 the rule reads days 13 to 17, above P up to day 15 and below on days 16 and 17.
    // With N = 20 it holds; with N = 14, days 15 to 17 lie outside and it fails.
    s[kDays + 2] = s[kDays + 3] = 40.0f;
    const ConditionRule& rule = Buy_Condition(Condition_Index(">(3x),<(2x)"));
    EXPECT_TRUE(Condition_Holds(rule, s.data(), p.data(), kDays - 1, kDays + 6));
    EXPECT_FALSE(Condition_Holds(rule, s.data(), p.data(), kDays - 1, kDays));
    // A sale on day 0 is no day either.
    EXPECT_FALSE(Condition_Holds(Sell_Condition(Condition_Index(">")), s.data(), p.data(), 2, kDays));
    EXPECT_TRUE(Condition_Holds(Sell_Condition(Condition_Index(">")), s.data(), p.data(), 3, kDays));
}

TEST(ConditionRules, TheConditionTextIsTrimmedAndComparedWithItsCase) {
    // Blanks around the text are trimmed, case counts, and an empty text matches no condition.
    EXPECT_EQ(Condition_Index("  Steigend "), 15);
    EXPECT_EQ(Condition_Index("steigend"), -1);
    EXPECT_EQ(Condition_Index(""), -1);
    EXPECT_EQ(Condition_Index(QString::fromUtf8("Durchstösst von oben")), 1);
}
