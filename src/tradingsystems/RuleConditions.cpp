#include "tradingsystems/RuleConditions.h"

#include <algorithm>
#include <initializer_list>

#include "tradingsystems/SimulationLists.h"

namespace tradingsystems {

namespace {

constexpr Relation A = Relation::Above;
constexpr Relation B = Relation::Below;

ConditionRule rule(int tradeOffset, std::initializer_list<ConditionTerm> terms) {
    ConditionRule r;
    r.tradeOffset = tradeOffset;
    r.newest = tradeOffset;
    r.oldest = tradeOffset;
    for (const ConditionTerm& t : terms) {
        r.terms[static_cast<std::size_t>(r.count++)] = t;
        const bool readsDayBefore = t.relation == Relation::NewerGreater || t.relation == Relation::OlderGreater;
        r.newest = std::min(r.newest, t.offset);
        r.oldest = std::max(r.oldest, t.offset + (readsDayBefore ? 1 : 0));
    }
    return r;
}

// In list order. Buy: the crossings look at the evaluation day and the buy day a-1, the
// others at day a and the days before it; every combined condition is an upward crossing
// (the newest days above P, the days before them below).
const std::array<ConditionRule, kConditionCount> kBuy{{
    rule(-1, {{0, B}, {-1, A}}),                         // Durchstösst von unten
    rule(-1, {{0, A}, {-1, B}}),                         // Durchstösst von oben
    rule(-1, {{0, Relation::Equal}}),                    // =
    rule(-1, {{0, A}}),                                  // >
    rule(-1, {{0, A}, {1, A}}),                          // >(2x)
    rule(-1, {{0, A}, {1, A}, {2, B}}),                  // >(2x),<(1x)
    rule(-1, {{0, A}, {1, A}, {2, A}}),                  // >(3x)
    rule(-1, {{0, A}, {1, A}, {2, A}, {3, B}}),          // >(3x),<(1x)
    rule(-1, {{0, A}, {1, A}, {2, A}, {3, B}, {4, B}}),  // >(3x),<(2x)
    rule(-1, {{0, B}}),                                  // <
    rule(-1, {{0, B}, {1, B}}),                          // <(2x)
    rule(-1, {{0, A}, {1, B}, {2, B}}),                  // <(2x),>(1x)
    rule(-1, {{0, B}, {1, B}, {2, B}}),                  // <(3x)
    rule(-1, {{0, A}, {1, B}, {2, B}, {3, B}}),          // <(3x),>(1x)
    rule(-1, {{0, A}, {1, A}, {2, B}, {3, B}, {4, B}}),  // <(3x),>(2x)
    rule(-1, {{0, Relation::NewerGreater}}),             // Steigend
    rule(-1, {{0, Relation::NewerGreater}, {1, Relation::NewerGreater}}),
    rule(-1, {{0, Relation::NewerGreater}, {1, Relation::NewerGreater}, {2, Relation::NewerGreater}}),
    rule(-1, {{0, Relation::OlderGreater}}),  // Fallend
    rule(-1, {{0, Relation::OlderGreater}, {1, Relation::OlderGreater}}),
    rule(-1, {{0, Relation::OlderGreater}, {1, Relation::OlderGreater}, {2, Relation::OlderGreater}}),
}};

// Sell: the sale falls on day a-2 ("=" on a-1). Read in time order every combined
// condition is a downward crossing (the older days above P, the newest below) whose
// newest day is the sale day; "Steigend" holds when the older day holds the greater value
// and "Fallend" when the newer one does.
const std::array<ConditionRule, kConditionCount> kSell{{
    rule(-2, {{-1, B}, {-2, A}}),                          // Durchstösst von unten
    rule(-2, {{-1, A}, {-2, B}}),                          // Durchstösst von oben
    rule(-1, {{-1, Relation::Equal}}),                     // =
    rule(-2, {{-2, A}}),                                   // >
    rule(-2, {{-1, A}, {-2, A}}),                          // >(2x)
    rule(-2, {{0, A}, {-1, A}, {-2, B}}),                  // >(2x),<(1x)
    rule(-2, {{0, A}, {-1, A}, {-2, A}}),                  // >(3x)
    rule(-2, {{1, A}, {0, A}, {-1, A}, {-2, B}}),          // >(3x),<(1x)
    rule(-2, {{2, A}, {1, A}, {0, A}, {-1, B}, {-2, B}}),  // >(3x),<(2x)
    rule(-2, {{-2, B}}),                                   // <
    rule(-2, {{-1, B}, {-2, B}}),                          // <(2x)
    rule(-2, {{0, A}, {-1, B}, {-2, B}}),                  // <(2x),>(1x)
    rule(-2, {{0, B}, {-1, B}, {-2, B}}),                  // <(3x)
    rule(-2, {{1, A}, {0, B}, {-1, B}, {-2, B}}),          // <(3x),>(1x)
    rule(-2, {{2, A}, {1, A}, {0, B}, {-1, B}, {-2, B}}),  // <(3x),>(2x)
    rule(-2, {{-2, Relation::OlderGreater}}),              // Steigend
    rule(-2, {{-1, Relation::OlderGreater}, {-2, Relation::OlderGreater}}),
    rule(-2, {{0, Relation::OlderGreater}, {-1, Relation::OlderGreater}, {-2, Relation::OlderGreater}}),
    rule(-2, {{-2, Relation::NewerGreater}}),  // Fallend
    rule(-2, {{-1, Relation::NewerGreater}, {-2, Relation::NewerGreater}}),
    rule(-2, {{0, Relation::NewerGreater}, {-1, Relation::NewerGreater}, {-2, Relation::NewerGreater}}),
}};

}  // namespace

int Condition_Index(const QString& text) { return static_cast<int>(Condition_List().indexOf(text.trimmed())); }

const ConditionRule& Buy_Condition(int index) { return kBuy[static_cast<std::size_t>(index)]; }
const ConditionRule& Sell_Condition(int index) { return kSell[static_cast<std::size_t>(index)]; }

bool Condition_Reads_Parameter(int index) { return index >= 0 && index < 15; }

}  // namespace tradingsystems
