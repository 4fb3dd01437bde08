// The finders' labels, the pattern scan over the candlestick window's boxes, the hit
// lists and the scan of a real share.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <sstream>

#include "CandleTestPrices.h"
#include "indicators/CandlestickBoxes.h"
#include "indicators/Indikatoren_CDL.h"
#include "support/TestSupport.h"

using namespace candletest;
using F = CandleFinder;

namespace {

// One hit line: the label, a comma, the day's date and CR LF.
std::string line(const std::string& label, int day) { return label + "," + dayDate(day) + "\r\n"; }

std::string header() {
    // Pads "TYP" and "DATUM" with spaces: 3 + 19 + 1 + 5 + 5 + 2 = 35 characters, the length the
    // empty scan expects.
    return std::string("TYP") + std::string(19, ' ') + "," + "DATUM" + std::string(5, ' ') + "\r\n";
}

// Returns flags in the box order of Candlestick_Boxes: true for each named box, false for the
// rest. A name that matches no box fails the test and sets nothing.
CandlestickBoxValues boxesChecked(std::initializer_list<std::string_view> names) {
    CandlestickBoxValues values{};
    for (std::string_view name : names) {
        bool found = false;
        for (std::size_t i = 0; i < Candlestick_Boxes().size(); ++i) {
            // Box i of Candlestick_Boxes is flag i of the values; the assignment sets the flag and
            // found together.
            if (Candlestick_Boxes()[i].name == name) values[i] = found = true;
        }
        EXPECT_TRUE(found) << name;
    }
    return values;
}

// Day 3 is only a bullish belt hold, day 2 only a bearish one, day 1 both.
const std::vector<Candle> kBeltHolds = {
    {12, 12.5, 11, 11.5}, {10, 12, 10, 11}, {10.5, 11, 10.4, 10.9}, {10, 11, 10, 10.99}};

}  // namespace

TEST(CandleLabels, AreTheProgramsOwnTexts) {
    const char* const expected[kCandleFinderCount] = {
        "BULL ABANDONED BABY",
        "BULL BELT HOLD",
        "BULL BREAKAWAY",
        "BULL Concealing Baby Swallow",
        "BULL DOJI STAR",
        "BULL ENGULFING",
        "BULL DOJI DRAGONFLY",
        "BULL HARAMI",
        "BULL HARAMI CROSS",
        "BULL HOMING PIGEON",
        "BULL INVERTED HAMMER",
        "BULL KICKING",
        "BULL LADDER BOTTOM",
        "BULL MAT HOLD",
        "BULL MATCHING LOW",
        "BULL MEETING LINES",
        "BULL MORNING DOJI STAR",
        "BULL MORNING STAR",
        "BULL PIERCING_LINE",
        "BULL RISING THREE METHODS",
        "BULL SEPARATING LINES",
        "BULL SIDE BY SIDE WHITE LINES",
        "BULL STICK SANDWICH",
        "BULL THREE INSIDE UP",
        "BULL THREE OUTSIDE UP",
        "BULL 3 STARS IN THE SOUTH",
        "BULL 3 WHITE SOLDIERS",
        "BULL TRISTAR",
        "BULL TWEEZER BOTTOM",
        "BULL UNIQUE THREE RIVER BOTTOM",
        "BULL UPSIDE GAP THREE METHODS",
        "BULL UPSIDE TASUKI GAP",
        "BEAR ABANDONED BABY",
        "BEAR ADVANCE BLOCK",
        "BEAR BELT HOLD",
        "BEAR BREAKAWAY",
        "BEAR DARKCLOUD",
        "BEAR DELIBERATION",
        "BEAR DOWNSIDE GAP THREE METHODS",
        "BEAR DOWNSIDE TASUKI GAP",
        "BEAR DOJI STAR",
        "BEAR HANGING MAN DRAGONFLY DOJI",
        "BEAR ENGULFING",
        "BEAR EVENING DOJI STAR",
        "BEAR EVENING STAR",
        "BEAR FALLING THREE METHODS",
        "BEAR HARAMI",
        "BEAR HARAMI CROSS",
        "BEAR IDENTICAL THREE CROWS",
        "BEAR IN NECK",
        "BEAR KICKING",
        "BEAR MEETING LINES",
        "BEAR ON NECK",
        "BEAR SEPARATING LINES",
        "BEAR SIDE BY SIDE WHITE LINES",
        "BEAR 3 BLACK CROWS",
        "BEAR THREE INSIDE DOWN",
        "BEAR THREE LINE STRIKE",
        "BEAR THREE OUTSIDE DOWN",
        "BEAR THRUSTING",
        "BEAR 2 CROWS",
        "BEAR UPSIDE GAP 2 CROWS",
    };
    for (int i = 0; i < kCandleFinderCount; ++i) {
        // The labels follow the finder enum's order; streaming i names the index whose label
        // differs.
        EXPECT_EQ(Candle_Finder_Label(static_cast<CandleFinder>(i)), expected[i]) << i;
    }
}

TEST(CandleLabels, OfTheFindersNoCommandRuns) {
    PriceSeries prices;
    // Day 5: white, body 96 %; day 4: black, body 96 %; days 3 and 1: dojis with a short
    // upper shadow; day 2: a doji with a short lower shadow.
    loadCandles(prices,
                {{10, 11, 10, 10.96}, {10.96, 11, 10, 10}, {10, 10.1, 9, 10}, {10, 11, 9.9, 10}, {10, 10.1, 9, 10}});
    // Each finder appends its lines to Result_List_Text in the order the finders are called, with
    // no header because no scan runs. Within one finder, the hits run from day 1 upward.
    Indikatoren_CDL cdl(prices);
    cdl.Calc_CDL_Candle_Geometry();
    cdl.Find_CDL_Shaven_Head();
    cdl.Find_CDL_Shaven_Bottom();
    cdl.Find_CDL_Doji_Grave_Dragon();
    cdl.Find_CDL_Hammer_Close_High();
    // All grave dojis first, then the dragonfly ones; the shaven days close at an end of
    // their range, so their lower shadow is below 1 %.
    EXPECT_EQ(cdl.Result_List_Text, line("SHAVEN HEAD", 5) + line("BEAR SHAVEN BOTTOM", 4) + line("DOJI_GRAVE", 1) +
                                        line("DOJI_GRAVE", 3) + line("DOJI_DRAGON", 2) + line("HAMMER(CLOSE=HIGH)", 4) +
                                        line("HAMMER(CLOSE=HIGH)", 5));
}

TEST(CandlestickBoxes, FollowTheWindowAndRunEachFinderOnce) {
    const auto& boxes = Candlestick_Boxes();
    // Boxes 0 to 33 are the bullish ones, and 34 to the end the bearish ones.
    EXPECT_EQ(boxes.front().name, "Check_BULL_Abandoned_Baby");
    EXPECT_EQ(boxes[33].name, "Check_BULL_WINDOW_Rising");
    EXPECT_EQ(boxes[34].name, "Check_BEAR_Abandoned_Baby");
    EXPECT_EQ(boxes.back().name, "Check_BEAR_Window_Falling");
    std::set<std::string_view> names;
    std::set<CandleFinder> finders;
    std::vector<std::string_view> withoutFinder;
    for (const CandlestickBox& box : boxes) {
        names.insert(box.name);
        // A box without a finder adds only its caption to the list checked below.
        if (box.finder) {
            EXPECT_TRUE(finders.insert(*box.finder).second) << box.name;
        } else {
            withoutFinder.push_back(box.caption);
        }
    }
    // There are 69 distinct names and 7 boxes without a finder, and each of the other 62 boxes
    // runs a finder that no other box runs.
    EXPECT_EQ(names.size(), 69u);
    EXPECT_EQ(finders.size(), 62u);
    EXPECT_EQ(withoutFinder, (std::vector<std::string_view>{"Three Line Strike", "Window (GAP) Rising",
                                                            "Gravestone DOJI/Shooting Star", "Hanging Man", "TRI Star",
                                                            "Tweezer Top", "Window (GAP) Falling"}));
    // The box of the morning doji star runs its finder too.
    EXPECT_EQ(boxes[16].name, "Check_BULL_Morning_DOJI_Star");
    EXPECT_EQ(boxes[16].finder, F::Find_CDL_Bull_Morning_Doji_Star);
}

TEST(CandleScan, OfNoBoxGivesTheHeaderLineAlone) {
    PriceSeries prices;
    loadCandles(prices, kBeltHolds);
    Indikatoren_CDL cdl(prices);
    cdl.Result_List_Text = "left from before\r\n";
    // The empty braces check no box, and the scan replaces the earlier text with the header alone.
    cdl.Run_CDL_Scan({});
    EXPECT_EQ(cdl.Result_List_Text, header());
    EXPECT_EQ(cdl.Result_List_Text.size(), 35u);
}

TEST(CandleScan, ListsTheBlocksInBoxOrderNewestHitFirst) {
    PriceSeries prices;
    loadCandles(prices, kBeltHolds);
    Indikatoren_CDL cdl(prices);
    // The bearish box is named first, yet the bullish block comes first: blocks follow box order,
    // not the order of the names. In each block, day 1, the newest day, leads.
    cdl.Run_CDL_Scan(boxesChecked({"Check_BEAR_BELT_Hold", "Check_BULL_Belt_Hold"}));
    EXPECT_EQ(cdl.Result_List_Text, header() + line("BULL BELT HOLD", 1) + line("BULL BELT HOLD", 3) +
                                        line("BEAR BELT HOLD", 1) + line("BEAR BELT HOLD", 2));
    EXPECT_EQ(cdl.CDL_Bull_Belt_Hold_Count, 2);
    EXPECT_EQ(cdl.CDL_Bear_Belt_Hold_Count, 2);
}

TEST(CandleScan, RewritesOnlyTheHitListsOfCheckedBoxes) {
    PriceSeries prices;
    loadCandles(prices, kBeltHolds);
    Indikatoren_CDL cdl(prices);
    cdl.Run_CDL_Scan(boxesChecked({"Check_BULL_Belt_Hold"}));
    ASSERT_EQ(cdl.CDL_Bull_Belt_Hold_Count, 2);

    // Another share without belt holds.
    loadCandles(prices, {{12, 12.5, 11, 11.5}, {12, 12.5, 11, 11.5}});
    // This scan sets the hit lists of the boxes it checks, here to 0. It leaves the unchecked
    // bullish belt hold's count and dates as the first scan left them.
    cdl.Run_CDL_Scan(boxesChecked({"Check_BEAR_BELT_Hold", "Check_BULL_Engulfing"}));
    EXPECT_EQ(cdl.CDL_Bear_Belt_Hold_Count, 0);
    EXPECT_EQ(cdl.CDL_Bull_Engulfing_Count, 0);
    EXPECT_EQ(cdl.CDL_Bull_Belt_Hold_Count, 2);
    EXPECT_EQ(cdl.CDL_Bull_Belt_Hold_Dates[1], dayDate(1));
    // Nothing was found, so the text holds the header alone.
    EXPECT_EQ(cdl.Result_List_Text, header());
}

TEST(CandleScan, RunsTheMorningDojiStarOfItsBox) {
    PriceSeries prices;
    // These are the candles of the morning doji star's row in the bullish table, loaded on days 3
    // to 1.
    loadCandles(prices, {{20, 20.5, 15.5, 16}, {15, 15.49, 14.5, 15}, {15.2, 17.5, 15.1, 17}});
    Indikatoren_CDL cdl(prices);
    cdl.Run_CDL_Scan(boxesChecked({"Check_BULL_Morning_DOJI_Star"}));
    EXPECT_EQ(cdl.CDL_Bull_Morning_Doji_Star_Count, 1);
    EXPECT_EQ(cdl.Result_List_Text, header() + line("BULL MORNING DOJI STAR", 1));
}

TEST(CandleFinders, TestOnlyPatternsWithinTheLoadedDays) {
    auto prices = std::make_unique<PriceSeries>();
    // A longer share leaves a black day 3 behind; the new share has two days, and its
    // day 2 (white) opens at its low.
    loadCandles(*prices, {{11, 11.2, 9.8, 10}, {9, 10, 9, 9.5}, {11, 12.2, 10.9, 12}});
    // The second load writes days 1 and 2 only, so day 3 still holds the first share's black
    // candle. Analysis_Days = 100 reaches past both loads, so a zero count shows the finder stops
    // at the loaded days.
    loadCandles(*prices, {{10, 12, 10, 11}, {11, 12.2, 10.9, 12}});
    prices->Analysis_Days = 100;
    Indikatoren_CDL cdl(*prices);
    cdl.Calc_CDL_Candle_Geometry();
    // A kicking on day 2 would read the earlier share's day 3.
    cdl.Find_CDL_Bull_Kicking();
    EXPECT_EQ(cdl.CDL_Bull_Kicking_Count, 0);
    cdl.Find_CDL_Bull_Belt_Hold();
    EXPECT_EQ(cdl.CDL_Bull_Belt_Hold_Count, 1);
    // Day 2 opens at its low and is the only belt hold, because day 1 opens above its low. Hits
    // fill the dates from slot 1.
    EXPECT_EQ(cdl.CDL_Bull_Belt_Hold_Dates[1], dayDate(2));
}

TEST(CandleFinders, NeverHitOnADayClosingAtZero) {
    // Day 1 holds no prices but would make day 0 a kicking.
    PriceSeries prices;
    // Here the older candle is day 2, with a low and close of 0.
    loadCandles(prices, {{11, 11.2, 0, 0}, {11, 12.2, 10.9, 12}});
    Indikatoren_CDL cdl(prices);
    cdl.Find_CDL_Bull_Kicking();
    EXPECT_EQ(cdl.CDL_Bull_Kicking_Count, 0);
    // The same two days with a real low and close on the older day give the kicking, so those
    // zeros alone held it back.
    loadCandles(prices, {{11, 11.2, 9.8, 10}, {11, 12.2, 10.9, 12}});
    cdl.Find_CDL_Bull_Kicking();
    EXPECT_EQ(cdl.CDL_Bull_Kicking_Count, 1);
}

TEST(CandleFinders, KeepEveryHitBeyondAThousand) {
    auto prices = std::make_unique<PriceSeries>();
    // 2500 identical belt holds, one on each day.
    loadCandles(*prices, std::vector<Candle>(2500, Candle{10, 12, 10, 11}));
    Indikatoren_CDL cdl(*prices);
    cdl.Find_CDL_Bull_Belt_Hold();
    ASSERT_EQ(cdl.CDL_Bull_Belt_Hold_Count, 2500);
    // The dates hold one slot more than the count, because the hits fill slots 1 to 2500.
    ASSERT_EQ(cdl.CDL_Bull_Belt_Hold_Dates.size(), 2501u);
    EXPECT_EQ(cdl.CDL_Bull_Belt_Hold_Dates[1], dayDate(1));
    EXPECT_EQ(cdl.CDL_Bull_Belt_Hold_Dates[2500], dayDate(2500));
    // A later run with fewer hits leaves no stale dates behind.
    loadCandles(*prices, {{10, 12, 10, 11}});
    cdl.Find_CDL_Bull_Belt_Hold();
    EXPECT_EQ(cdl.CDL_Bull_Belt_Hold_Count, 1);
    // The rerun shrinks the dates to two slots instead of keeping 2501.
    EXPECT_EQ(cdl.CDL_Bull_Belt_Hold_Dates.size(), 2u);
}

TEST(CandleScan, OfEveryBoxOverARealShare) {
    for (const char* symbol : {"AAPL", "XOM"}) {
        SCOPED_TRACE(symbol);
        auto prices = std::make_unique<PriceSeries>();
        const int days =
            loadPriceFile(*prices, testsupport::testDataPath(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)));
        // The time taken by the geometry and the scan is only printed, never checked.
        ASSERT_GT(days, 5000);
        Indikatoren_CDL cdl(*prices);
        CandlestickBoxValues all;
        all.fill(true);

        const auto start = std::chrono::steady_clock::now();
        cdl.Calc_CDL_Candle_Geometry();
        cdl.Run_CDL_Scan(all);
        const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        std::cout << symbol << ": geometry and scan of " << days << " days in " << elapsed.count() << " ms\n";

        // One line per hit of every finder, each a label and a date of the share.
        int hits = 0;
        // The total of all finders' hits, which the number of result lines must match.
        for (int i = 0; i < kCandleFinderCount; ++i) hits += cdl.Hit_Count(static_cast<CandleFinder>(i));
        std::istringstream text(cdl.Result_List_Text);
        std::string row;
        int rows = 0;
        std::getline(text, row);
        // getline drops "\n" but keeps "\r", so the first line must equal the 33-character header
        // followed by "\r".
        EXPECT_EQ(row + "\n", header().substr(0, 33) + "\r\n");
        while (std::getline(text, row)) {
            ASSERT_EQ(row.back(), '\r');
            const std::size_t comma = row.find(',');
            ASSERT_NE(comma, std::string::npos);
            // The characters after the comma, less the trailing "\r", form the date, which must be
            // ten characters long.
            EXPECT_EQ(row.size() - comma - 2, 10u) << row;
            ++rows;
        }
        EXPECT_EQ(rows, hits);
        EXPECT_GT(cdl.CDL_Bull_Engulfing_Count, 50);
        // The rule for three stars in the south cannot be met, so real shares give no hit either.
        EXPECT_EQ(cdl.CDL_Bull_Three_Stars_In_The_South_Count, 0);
        // The dates fall as the hit number grows, because the hit lists run from the newest day
        // back.
        for (int k = 2; k <= cdl.CDL_Bull_Engulfing_Count; ++k) {
            EXPECT_GT(cdl.CDL_Bull_Engulfing_Dates[k - 1], cdl.CDL_Bull_Engulfing_Dates[k]);
        }
    }
}
