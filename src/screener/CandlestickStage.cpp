/*
 * Pairs each pattern name the selection offers with its finder, turns the stage's settings into a
 * plan, and runs that plan on the share loaded in the engine's series. Find_Candle_Hits first
 * narrows the series' Analysis_Days to the days dated within N calendar days of the newest. It
 * then computes the candle geometry once, runs each planned finder and keeps a pattern whose
 * newest occurrence is recent enough. Analysis_Days is restored before the hits are returned.
 */
#include "screener/CandlestickStage.h"

#include <QDate>
#include <algorithm>

#include "platform/NumberText.h"
#include "screener/AgeStage.h"
#include "screener/FilterSetup.h"

namespace screener {

namespace {

using F = CandleFinder;
// The empty finder of the seven pool names that have none; such names are skipped in every search,
// as are names that are not in the pool at all.
constexpr std::optional<CandleFinder> kNone;

// Selected names are matched against these texts character for character, so changing a text here
// leaves that selected name without a finder.
constexpr std::array<CandlePoolEntry, kCandlePoolSize> kPool{{
    {"BULL Abandoned Baby", F::Find_CDL_Bull_Abandoned_Baby},
    {"BULL Belt Hold", F::Find_CDL_Bull_Belt_Hold},
    {"BULL Breakaway", F::Find_CDL_Bull_Breakaway},
    {"BULL Concealing Baby Swallow", F::Find_CDL_Bull_Concealing_Baby_Swallow},
    {"BULL DOJI Star", F::Find_CDL_Bull_Doji_Star},
    {"BULL Engulfing", F::Find_CDL_Bull_Engulfing},
    {"BULL Hammer/Dragonfly DOJI", F::Find_CDL_Bull_Doji_Dragonfly},
    {"BULL Harami", F::Find_CDL_Bull_Harami},
    {"BULL Harami Cross", F::Find_CDL_Bull_Harami_Cross},
    {"BULL Homing Pideon", F::Find_CDL_Bull_Homing_Pigeon},
    {"BULL Inverted Hammer/Gravestone DOJI", F::Find_CDL_Bull_Inverted_Hammer},
    {"BULL Kicking", F::Find_CDL_Bull_Kicking},
    {"BULL Ladder Bottom", F::Find_CDL_Bull_Ladder_Bottom},
    {"BULL Mat Hold", F::Find_CDL_Bull_Mat_Hold},
    {"BULL Matching Low", F::Find_CDL_Bull_Matching_Low},
    {"BULL Meeting Lines", F::Find_CDL_Bull_Meeting_Lines},
    {"BULL Morning DOJI Star", F::Find_CDL_Bull_Morning_Doji_Star},
    {"BULL Morning Star", F::Find_CDL_Bull_Morning_Star},
    {"BULL Piercing Line", F::Find_CDL_Bull_Piercing_Line},
    {"BULL Rising Three Methods", F::Find_CDL_Bull_Rising_Three_Methods},
    {"BULL Separating Lines", F::Find_CDL_Bull_Separating_Lines},
    {"BULL Side by Side White Lines", F::Find_CDL_Bull_Side_By_Side_White_Lines},
    {"BULL Stick Sandwich", F::Find_CDL_Bull_Stick_Sandwich},
    {"BULL Three Inside Up", F::Find_CDL_Bull_Three_Inside_Up},
    {"BULL Three Line Strike", kNone},
    {"BULL Three Outside Up", F::Find_CDL_Bull_Three_Outside_Up},
    {"BULL Three Stars in the South", F::Find_CDL_Bull_Three_Stars_In_The_South},
    {"BULL Three White Soldiers", F::Find_CDL_Bull_Three_White_Soldiers},
    {"BULL TRI Star", F::Find_CDL_Bull_Tri_Star},
    {"BULL Tweezer Bottom", F::Find_CDL_Bull_Tweezer_Bottom},
    {"BULL Unique Three River Bottom", F::Find_CDL_Bull_Unique_Three_River_Bottom},
    {"BULL Upside GAP Three Methods", F::Find_CDL_Bull_Upside_Gap_Three_Methods},
    {"BULL Upside Tasuki GAP", F::Find_CDL_Bull_Upside_Tasuki_Gap},
    {"BULL Window (GAP) Rising", kNone},
    {"BEAR Abandoned Baby", F::Find_CDL_Bear_Abandoned_Baby},
    {"BEAR Advance Block", F::Find_CDL_Bear_Advance_Block},
    {"BEAR Belt Hold", F::Find_CDL_Bear_Belt_Hold},
    {"BEAR Breakaway", F::Find_CDL_Bear_Breakaway},
    {"BEAR Dark Cloud Cover", F::Find_CDL_Bear_Dark_Cloud},
    {"BEAR Deliberation", F::Find_CDL_Bear_Deliberation},
    {"BEAR Downside GAP Three Methods", F::Find_CDL_Bear_Downside_Gap_Three_Methods},
    {"BEAR Downside Tasuki GAP", F::Find_CDL_Bear_Downside_Tasuki_Gap},
    {"BEAR DOJI Star", F::Find_CDL_Bear_Doji_Star},
    {"BEAR Dragonfly DOJI/Hanging Man", F::Find_CDL_Bear_Hanging_Man_Dragonfly_Doji},
    {"BEAR Engulfing", F::Find_CDL_Bear_Engulfing},
    {"BEAR Evening DOJI Star", F::Find_CDL_Bear_Evening_Doji_Star},
    {"BEAR Evening Star", F::Find_CDL_Bear_Evening_Star},
    {"BEAR Falling Three Methods", F::Find_CDL_Bear_Falling_Three_Methods},
    {"BEAR Gravestone DOJI/Shooting Star", kNone},
    {"BEAR Hanging Man", kNone},
    {"BEAR Harami", F::Find_CDL_Bear_Harami},
    {"BEAR Harami Cross", F::Find_CDL_Bear_Harami_Cross},
    {"BEAR Identical Three Crows", F::Find_CDL_Bear_Identical_Three_Crows},
    {"BEAR In Neck", F::Find_CDL_Bear_In_Neck},
    {"BEAR Kicking", F::Find_CDL_Bear_Kicking},
    {"BEAR Meeting Lines", F::Find_CDL_Bear_Meeting_Lines},
    {"BEAR On Neck", F::Find_CDL_Bear_On_Neck},
    {"BEAR Separating Lines", F::Find_CDL_Bear_Separating_Lines},
    {"BEAR Side by Side White Lines", F::Find_CDL_Bear_Side_By_Side_White_Lines},
    {"BEAR Three Black Crows", F::Find_CDL_Bear_Three_Black_Crows},
    {"BEAR Three Inside Down", F::Find_CDL_Bear_Three_Inside_Down},
    {"BEAR Three Line Strike", F::Find_CDL_Bear_Three_Line_Strike},
    {"BEAR Three Outside Down", F::Find_CDL_Bear_Three_Outside_Down},
    {"BEAR Thrusting", F::Find_CDL_Bear_Thrusting},
    {"BEAR TRI Star", kNone},
    {"BEAR Tweezer Top", kNone},
    {"BEAR Two Crows", F::Find_CDL_Bear_Two_Crows},
    {"BEAR Upside GAP Two Crows", F::Find_CDL_Bear_Upside_Gap_Two_Crows},
    {"BEAR Window (GAP) Falling", kNone},
}};

}  // namespace

const std::array<CandlePoolEntry, kCandlePoolSize>& Candle_Pool() { return kPool; }

// A linear search in which the first entry whose text equals the name decides.
std::optional<CandleFinder> Candle_Finder_Of(const QString& name) {
    for (const CandlePoolEntry& entry : kPool)
        if (name == QString::fromUtf8(entry.name)) return entry.finder;
    return std::nullopt;
}

CandlePlan Candle_Plan(const FilterSettings& settings) {
    CandlePlan plan;
    plan.on = settings.checked(QStringLiteral("Check_CS_ANALYSE"));
    // Typed digits may make any number; beyond the days a price file can hold it means all.
    const double days = std::clamp(settings.number(QStringLiteral("Combo_Candle_Periode")), -1e9, 1e9);
    // The clamp keeps the rounded value within int range for the cast. Ties go to the even number,
    // so 2.5 gives 2 and 3.5 gives 4.
    plan.days = static_cast<int>(platform::roundHalfEven(days));
    // Names are resolved once here, in selection order and with duplicates kept; a name without a
    // finder stays in the plan with nullopt.
    for (const QString& name : settings.List_CANDLE_AUSWAHL) plan.patterns.emplace_back(name, Candle_Finder_Of(name));
    return plan;
}

QStringList Find_Candle_Hits(Indikatoren_CDL& candles, PriceSeries& prices, const CandlePlan& plan) {
    QStringList hits;
    // Analysis_Days is still untouched on these early returns. Days beyond kMaxDays are never
    // searched.
    const int loaded = std::min(prices.Days_Loaded, kMaxDays);
    if (loaded < 1 || plan.patterns.empty()) return hits;
    const QDate newest = Price_File_Date(QString::fromStdString(prices.Date_Series[1]));
    if (!newest.isValid()) return hits;
    // Dates the finders can use are "yyyy/mm/dd" texts, which sort as the days they name:
    // every day on or after the cutoff lies within the N days.
    int window = loaded;
    // From twice kMaxDays on, N means all, and every loaded day is searched.
    if (plan.days < kMaxDays * 2) {
        const std::string cutoff = Filter_Date_Text(newest.addDays(-plan.days)).toStdString();
        window = 0;
        // Index 1 is the newest day, and window becomes the highest index dated on or after the
        // cutoff. With N = 3 and a Friday as the newest day, the cutoff is Tuesday, and the days
        // Friday back to Monday give a window of 4. A negative N leaves the window at 0.
        for (int k = 1; k <= loaded; ++k)
            if (prices.Date_Series[static_cast<std::size_t>(k)] >= cutoff) window = k;
    }
    const int analysisDays = prices.Analysis_Days;
    // This only narrows: a window larger than the current Analysis_Days leaves that count as it
    // was.
    prices.Analysis_Days = std::min(analysisDays, window);
    candles.Calc_CDL_Candle_Geometry();
    for (const auto& [name, finder] : plan.patterns) {
        if (!finder) continue;
        // The finders append their lines to the engine's result text; a worker's own engine
        // does not keep them from share to share.
        candles.Result_List_Text.clear();
        candles.Run_Finder(*finder);
        // Index 1 of the hit dates is the newest occurrence.
        if (candles.Hit_Count(*finder) < 1) continue;
        const std::string& date = candles.Hit_Dates(*finder)[1];
        const QDate found = Price_File_Date(QString::fromStdString(date));
        // An occurrence exactly N days back still counts. With N = 3 and a Friday as the newest
        // day, Tuesday is kept and Monday is dropped; an unparsable date is dropped as well.
        if (!found.isValid() || found.daysTo(newest) > plan.days) continue;
        // Only pool names reach this line, and none of them contains a comma, so each line splits
        // at its one comma into name and date.
        hits.append(name + u',' + QString::fromStdString(date));
    }
    prices.Analysis_Days = analysisDays;
    return hits;
}

}  // namespace screener
