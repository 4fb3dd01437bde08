// The memory of the day series: zero pages that read 0 until written, an engine's arena,
// the texts of the days, and the copy of a share's days.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "indicators/DaySeries.h"
#include "indicators/DayTexts.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/PriceSeries.h"
#include "indicators/ZeroPages.h"

TEST(SeriesMemory, ASeriesReadsZeroOnEveryDayUntilWrittenAndACopyHasMemoryOfItsOwn) {
    DoubleSeries series;
    ASSERT_EQ(series.size(), static_cast<std::size_t>(kSeriesSize));
    EXPECT_TRUE(std::all_of(series.begin(), series.end(), [](double v) { return v == 0.0; }));
    series[1] = 1.5;
    series[kMaxDays] = -2.0;
    DoubleSeries copy = series;
    EXPECT_NE(copy.data(), series.data());
    EXPECT_EQ(copy, series);
    copy[1] = 3.0;
    EXPECT_EQ(series[1], 1.5);
    EXPECT_FALSE(copy == series);
    // A moved series takes the memory along.
    const double* memory = series.data();
    DoubleSeries moved = std::move(series);
    EXPECT_EQ(moved.data(), memory);
    EXPECT_EQ(moved[kMaxDays], -2.0);
}

TEST(SeriesMemory, AnArenaHandsOutSeparateBlocksOnDifferentCacheLinesAndGrowsWhenFull) {
    ZeroPageArena arena(64 * 1024);
    std::set<std::byte*> blocks;
    std::set<std::uintptr_t> lines;
    for (int k = 0; k < 8; ++k) {
        std::byte* block = arena.take(30000);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u);
        lines.insert(reinterpret_cast<std::uintptr_t>(block) % ZeroPages::pageSize());
        EXPECT_TRUE(std::all_of(block, block + 30000, [](std::byte b) { return b == std::byte{0}; }));
        std::fill(block, block + 30000, std::byte{7});
        blocks.insert(block);
    }
    // Eight blocks, none overlapping another (each was filled whole before the next), each
    // beginning on another line of its page.
    EXPECT_EQ(blocks.size(), 8u);
    EXPECT_EQ(lines.size(), 8u);
    std::byte* previous = nullptr;
    for (std::byte* block : blocks) {
        if (previous) {
            EXPECT_GE(block - previous, 30000);
        }
        previous = block;
    }
    // A series of an engine's arena reads 0 as well.
    SingleSeries inArena(arena);
    EXPECT_TRUE(std::all_of(inArena.begin(), inArena.end(), [](float v) { return v == 0.0f; }));
}

TEST(SeriesMemory, TheTextsOfTheDaysReadEmptyBeyondTheWrittenDays) {
    DayTexts texts;
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(kSeriesSize));
    const DayTexts& read = texts;
    EXPECT_EQ(read[kMaxDays], "");
    texts[3] = "2024/03/08";
    EXPECT_EQ(read[3], "2024/03/08");
    EXPECT_EQ(read[2], "");
    EXPECT_EQ(read[4], "");
    DayTexts other;
    other[3] = "2024/03/08";
    other[10] = "";  // an empty text written further on changes nothing
    EXPECT_EQ(texts, other);
    other[10] = "x";
    EXPECT_FALSE(texts == other);
    texts.clear(0, kMaxDays);
    EXPECT_EQ(read[3], "");
    EXPECT_EQ(std::count(read.begin(), read.end(), std::string()), kSeriesSize);
}

TEST(SeriesMemory, AShareCopiedOverAnotherReadsAsTheShareItself) {
    PriceSeries longer, shorter, target;
    for (int d = 0; d <= 300; ++d) {
        longer.Close_Series.write()[d] = 100.0 + d;
        longer.Volume_Series.write()[d] = 1000.0 * d;
        longer.Date_Series[d] = "day" + std::to_string(d);
    }
    longer.Days_In_File = longer.Days_Loaded = longer.filledUpTo = 300;
    longer.Analysis_Days = 250;
    for (int d = 0; d <= 20; ++d) shorter.High_Series.write()[d] = 5.0 + d;
    shorter.Days_Loaded = 20;
    shorter.filledUpTo = 20;

    target.copyShareFrom(longer);
    EXPECT_EQ(target.Close_Series, longer.Close_Series);
    EXPECT_EQ(target.Date_Series, longer.Date_Series);
    EXPECT_EQ(target.Analysis_Days, 250);
    // The shorter share over it: the days beyond its own read 0 again.
    target.copyShareFrom(shorter);
    EXPECT_EQ(target.Close_Series, shorter.Close_Series);
    EXPECT_EQ(target.Volume_Series, shorter.Volume_Series);
    EXPECT_EQ(target.High_Series, shorter.High_Series);
    EXPECT_EQ(target.Date_Series, shorter.Date_Series);
    EXPECT_EQ(target.Days_Loaded, 20);
    EXPECT_EQ(target.filledUpTo, 20);
}

TEST(SeriesMemory, AnEngineOnAFreshArenaGivesWhatAnEngineThatComputedOtherSharesGives) {
    // The engine keeps its series from one share to the next: what it computes for days
    // 1..Analysis_Days must not depend on what it held before.
    PriceSeries a, b;
    for (int d = 1; d <= 2000; ++d)
        a.Close_Series.write()[d] = a.High_Series.write()[d] = a.Low_Series.write()[d] = 50.0 + (d * 37 % 11);
    for (int d = 1; d <= 400; ++d)
        b.Close_Series.write()[d] = b.High_Series.write()[d] = b.Low_Series.write()[d] = 20.0 + (d * 13 % 7);
    a.Days_Loaded = a.filledUpTo = a.Analysis_Days = 2000;
    b.Days_Loaded = b.filledUpTo = 400;
    b.Analysis_Days = 300;
    PriceSeries shared;
    IndicatorEngine used(shared);
    shared.copyShareFrom(a);
    used.Calc_RSI_SRSI(14);
    used.Calc_Bollinger(20);
    shared.copyShareFrom(b);
    used.Calc_RSI_SRSI(14);
    used.Calc_Bollinger(20);
    IndicatorEngine fresh(b);
    fresh.Calc_RSI_SRSI(14);
    fresh.Calc_Bollinger(20);
    for (int d = 1; d <= 300; ++d) {
        ASSERT_EQ(used.RSI_Series[d], fresh.RSI_Series[d]) << d;
        ASSERT_EQ(used.Bollinger_Upper_Series[d], fresh.Bollinger_Upper_Series[d]) << d;
    }
}
