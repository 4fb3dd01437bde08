/*
 * Finds candlestick patterns in the loaded share and writes each hit as a text line. Macro tables
 * keyed by a finder's enum value connect each finder to its hit count and date members, its rule
 * and its scan pass. Candle geometry is computed per day into float series that the patterns read.
 * nextEmpty_ must be filled by findEmptyDays() before runFinder() or collectHits() run, since both
 * skip patterns that read a day closing at 0. Every finder appends to the shared Result_List_Text,
 * and only Run_CDL_Scan resets it.
 */
#include "indicators/Indikatoren_CDL.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "indicators/CandleDay.h"
#include "indicators/CandlestickBoxes.h"

namespace {

using cdl::CandleDay;
using cdl::CandleRule;

// Where each finder keeps its hit list.
struct HitList {
    // Pointers to members, so one constant table reaches the count and dates of any instance.
    int Indikatoren_CDL::*count;
    std::vector<std::string> Indikatoren_CDL::*dates;
    std::string_view finderName;
};

// Entries follow KV_CANDLE_FINDERS, the same order as the CandleFinder enum, so indexOf(finder)
// selects a finder's own entry.
constexpr HitList kHitLists[] = {
#define KV_CANDLE_HIT_LIST(finder, count, dates) {&Indikatoren_CDL::count, &Indikatoren_CDL::dates, #finder},
    KV_CANDLE_FINDERS(KV_CANDLE_HIT_LIST)
#undef KV_CANDLE_HIT_LIST
};
static_assert(std::size(kHitLists) == kCandleFinderCount);
// A change to the finder list stops the build until this count is updated as well.
static_assert(kCandleFinderCount == 62);

std::size_t indexOf(CandleFinder finder) { return static_cast<std::size_t>(finder); }

// The rule of every finder, found by the finder's value.
const std::array<const CandleRule*, kCandleFinderCount>& rulesByFinder() {
    // Built once on the first lookup. A finder missing from both rule families throws there; a
    // finder listed in both keeps its bearish rule, because that family is assigned last.
    static const auto table = [] {
        std::array<const CandleRule*, kCandleFinderCount> rules{};
        for (std::span<const CandleRule> family : {cdl::bullishRules(), cdl::bearishRules()}) {
            for (const CandleRule& rule : family) rules[indexOf(rule.finder)] = &rule;
        }
        for (const CandleRule* rule : rules) {
            if (!rule) throw std::logic_error("a candlestick finder has no rule");
        }
        return rules;
    }();
    return table;
}

const CandleRule& ruleOf(CandleFinder finder) { return *rulesByFinder()[indexOf(finder)]; }

// The pass over the days of every finder, found by the finder's value.
const std::array<cdl::CandleScan, kCandleFinderCount>& scansByFinder() {
    // Filled the same way as the rules: a finder with no pass throws on the first lookup.
    static const auto table = [] {
        std::array<cdl::CandleScan, kCandleFinderCount> scans{};
        for (std::span<const cdl::CandleFinderScan> family : {cdl::bullishScans(), cdl::bearishScans()}) {
            for (const cdl::CandleFinderScan& scan : family) scans[indexOf(scan.finder)] = scan.scan;
        }
        for (cdl::CandleScan scan : scans) {
            if (!scan) throw std::logic_error("a candlestick finder has no pass");
        }
        return scans;
    }();
    return table;
}

}  // namespace

std::string_view Candle_Finder_Label(CandleFinder finder) { return ruleOf(finder).label; }
int Candle_Finder_Days(CandleFinder finder) { return ruleOf(finder).days; }
std::string_view Candle_Finder_Name(CandleFinder finder) { return kHitLists[indexOf(finder)].finderName; }

// Room for the geometry's series and the finders' scratch (address room only).
Indikatoren_CDL::Indikatoren_CDL(const PriceSeries& prices) : arena_(std::size_t(2) << 20), prices_(prices) {}

void Indikatoren_CDL::Calc_CDL_Candle_Geometry() { computeCandleGeometry(1, prices_.Analysis_Days); }

void Indikatoren_CDL::computeCandleGeometry(int first, int last) {
    // Days below 1 start at 1, and the end is capped at the capacity.
    first = std::max(first, 1);
    last = std::min(last, kMaxDays);
    for (int d = first; d <= last; ++d) {
        const double open = prices_.Open_Series[d];
        const double high = prices_.High_Series[d];
        const double low = prices_.Low_Series[d];
        const double close = prices_.Close_Series[d];
        const double range = high - low;
        const double body = std::fabs(close - open);
        double bodyPct = 0;
        double whitePct = 0;
        double blackPct = 0;
        // Example: open 10, close 12, high 14, low 9 gives range 5, body 2, body 40 % (white),
        // upper shadow 2 at 40 %, and lower shadow 1 at 20 %. With a range of 0, every percentage
        // stays 0 except the lower shadow, which comes out 100.
        if (range > 0) {
            bodyPct = body / range * 100;
            (open < close ? whitePct : blackPct) = bodyPct;
        }
        // A day that closes at its open counts as white.
        const bool black = open > close;
        const double upper = black ? high - open : high - close;
        const double upperPct = range > 0 ? upper / range * 100 : 0;

        Candle_Range_Series[d] = static_cast<float>(range);
        Candle_Body_Series[d] = static_cast<float>(body);
        Candle_Body_Pct_Series[d] = static_cast<float>(bodyPct);
        Candle_White_Body_Pct_Series[d] = static_cast<float>(whitePct);
        Candle_Black_Body_Pct_Series[d] = static_cast<float>(blackPct);
        // Both colour texts are exactly five characters long.
        Candle_Colour_Series[d].assign(black ? "BLACK" : "WHITE", 5);
        Candle_Upper_Shadow_Series[d] = static_cast<float>(upper);
        Candle_Upper_Shadow_Pct_Series[d] = static_cast<float>(upperPct);
        Candle_Lower_Shadow_Series[d] = static_cast<float>(range - upper - body);
        Candle_Lower_Shadow_Pct_Series[d] = static_cast<float>(100 - upperPct - bodyPct);
    }
}

// Each named finder member just runs Run_Finder with its own enum value.
#define KV_CANDLE_FINDER_DEFINE(finder, count, dates) \
    void Indikatoren_CDL::finder() { Run_Finder(CandleFinder::finder); }
KV_CANDLE_FINDERS(KV_CANDLE_FINDER_DEFINE)
#undef KV_CANDLE_FINDER_DEFINE

void Indikatoren_CDL::Run_Finder(CandleFinder finder) {
    // A single run recomputes nextEmpty_ from the current closes, because runFinder reads it.
    findEmptyDays();
    runFinder(finder);
}

void Indikatoren_CDL::runFinder(CandleFinder finder) {
    const HitList& list = kHitLists[indexOf(finder)];
    std::vector<std::string>& dates = this->*list.dates;
    // Drops the previous run's hits and keeps only the placeholder.
    dates.resize(1);  // element 0 is no hit
    const int loaded = std::clamp(prices_.Days_Loaded, 0, kMaxDays);
    const int analysisDays = std::min(prices_.Analysis_Days, kMaxDays);
    scansByFinder()[indexOf(finder)](*this, {analysisDays, loaded, nextEmpty_.data(), hits_.data()}, dates);
    // Element 0 is not counted: three hits leave size 4 and a count of 3.
    this->*list.count = static_cast<int>(dates.size()) - 1;
    appendLines(ruleOf(finder).label, dates);
}

void Indikatoren_CDL::findEmptyDays() {
    const int loaded = std::clamp(prices_.Days_Loaded, 0, kMaxDays);
    const DoubleSeries& close = prices_.Close_Series;
    int next = loaded + 1;
    // Days_Loaded + 1 is the sentinel for no zero close up to the oldest loaded day.
    nextEmpty_[loaded + 1] = next;
    // Walks from the oldest day to the newest, carrying the nearest zero close at or before each
    // day. Example: with 5 loaded days and close[3] = 0, days 1..3 get 3 and days 4..5 get 6.
    for (int d = loaded; d >= 1; --d) nextEmpty_[d] = next = close[d] == 0 ? d : next;
}

int Indikatoren_CDL::Hit_Count(CandleFinder finder) const { return this->*kHitLists[indexOf(finder)].count; }

const std::vector<std::string>& Indikatoren_CDL::Hit_Dates(CandleFinder finder) const {
    return this->*kHitLists[indexOf(finder)].dates;
}

void Indikatoren_CDL::collectHits(int days, Pattern pattern, std::vector<std::string>& dates) const {
    // A pattern is tested only where all its days are loaded days: beyond them the series
    // hold nothing or an earlier share's prices. A day closing at 0 holds no prices
    // either, so a pattern that reads one is never a hit.
    const int loaded = std::clamp(prices_.Days_Loaded, 0, kMaxDays);
    // The oldest tested day is the one whose pattern still ends at Days_Loaded. For example, 100
    // loaded days and a 3-day pattern give 98. With fewer loaded days than the pattern spans,
    // nothing is tested.
    const int last = std::min(prices_.Analysis_Days, loaded - (days - 1));
    for (int i = 1; i <= last; ++i) {
        // Skips the day when a zero close falls within days i..i+days−1.
        if (nextEmpty_[i] <= i + days - 1) continue;
        // Days run from 1 (newest) upward, so dates end up newest first.
        if (pattern(CandleDay(*this, i))) dates.push_back(prices_.Date_Series[i]);
    }
}

void Indikatoren_CDL::appendLines(std::string_view label, const std::vector<std::string>& dates) {
    // Starts at 1 to leave out the placeholder.
    for (std::size_t k = 1; k < dates.size(); ++k) {
        Result_List_Text += label;
        Result_List_Text += ',';
        Result_List_Text += dates[k];
        Result_List_Text += "\r\n";
    }
}

void Indikatoren_CDL::runLocalFinder(std::string_view label, Pattern pattern) {
    findEmptyDays();
    std::vector<std::string> dates(1);
    // These local finders test one day each.
    collectHits(1, pattern, dates);
    appendLines(label, dates);
}

void Indikatoren_CDL::Find_CDL_Shaven_Head() {
    // The lambdas capture nothing, so they convert to the Pattern function pointer.
    runLocalFinder("SHAVEN HEAD", [](const CandleDay& d) { return d.bodyPct() > 95 && d.colour() == "WHITE"; });
}

void Indikatoren_CDL::Find_CDL_Doji_Grave_Dragon() {
    runLocalFinder("DOJI_GRAVE", [](const CandleDay& d) { return d.bodyPct() < 3 && d.upperShadowPct() < 20; });
    // A day that meets both tests is listed under both labels.
    runLocalFinder("DOJI_DRAGON", [](const CandleDay& d) { return d.bodyPct() < 3 && d.lowerShadowPct() < 20; });
}

void Indikatoren_CDL::Find_CDL_Hammer_Close_High() {
    runLocalFinder("HAMMER(CLOSE=HIGH)", [](const CandleDay& d) { return d.lowerShadowPct() < 1; });
}

void Indikatoren_CDL::Find_CDL_Shaven_Bottom() {
    runLocalFinder("BEAR SHAVEN BOTTOM", [](const CandleDay& d) { return d.bodyPct() > 95 && d.colour() == "BLACK"; });
}

void Indikatoren_CDL::Run_CDL_Scan(const CandlestickBoxValues& checked) {
    // Clears the text left by earlier runs.
    Result_List_Text.assign(kResultHeader);
    Result_List_Text += "\r\n";
    // Computed once here, since runFinder does not recompute it for each box.
    findEmptyDays();
    const auto& boxes = Candlestick_Boxes();
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        // A checked box with no finder adds nothing.
        if (checked[box] && boxes[box].finder) runFinder(*boxes[box].finder);
    }
}
