#pragma once
// The 21 conditions of a rule ("Durchstösst von unten", ">(3x),<(2x)", "Steigend" ...)
// as the buy rule and the sell rule read them. A condition compares the indicator series
// S with the parameter series P (the trend conditions look at S alone) on a few days
// around the evaluation day a; day a+1 is the trading day before day a.
//
// The buy rule reads day a and older days and buys at the close of day a-1. The sell rule
// sells at the close of day a-2 ("=" at a-1) and reads no day newer than its sale day:
// its multi-day and trend conditions lie on the sale day and the days before it. A
// condition that would read a day outside 1..N does not hold.
#include <QString>
#include <array>
#include <cstdint>

namespace tradingsystems {

inline constexpr int kConditionCount = 21;

// How one day of a condition compares: S above, below or equal to P, or S against its
// own value on the day before (NewerGreater: S(d) > S(d+1); OlderGreater: S(d+1) > S(d)).
enum class Relation : std::uint8_t { Above, Below, Equal, NewerGreater, OlderGreater };

struct ConditionTerm {
    int offset;  // the day a + offset
    Relation relation;
};

struct ConditionRule {
    std::array<ConditionTerm, 5> terms{};
    int count = 0;
    int tradeOffset = 0;  // the trade falls on the close of day a + tradeOffset
    int newest = 0;       // the newest and the oldest day read, as offsets from a
    int oldest = 0;
};

// The position 0..20 of a condition text in the condition list, the text trimmed and
// compared exactly (case counts); -1 for a text that names none.
int Condition_Index(const QString& text);

const ConditionRule& Buy_Condition(int index);
const ConditionRule& Sell_Condition(int index);

// Whether the rule holds on evaluation day a over series whose days 1..days are valid.
inline bool Condition_Holds(const ConditionRule& rule, const float* s, const float* p, int a, int days) {
    if (a + rule.newest < 1 || a + rule.oldest > days) return false;
    for (int i = 0; i < rule.count; ++i) {
        const int d = a + rule.terms[static_cast<std::size_t>(i)].offset;
        bool holds = false;
        switch (rule.terms[static_cast<std::size_t>(i)].relation) {
            case Relation::Above:
                holds = s[d] > p[d];
                break;
            case Relation::Below:
                holds = s[d] < p[d];
                break;
            case Relation::Equal:
                holds = s[d] == p[d];
                break;
            case Relation::NewerGreater:
                holds = s[d] > s[d + 1];
                break;
            case Relation::OlderGreater:
                holds = s[d + 1] > s[d];
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Whether a condition reads the parameter series (the trend conditions do not).
bool Condition_Reads_Parameter(int index);

}  // namespace tradingsystems
