// The trades of a backtest on the price chart: tints, strips and lines, the open position,
// and days placed by date on a compressed chart.
#include <gtest/gtest.h>

#include "BacktestFixture.h"
#include "charts/PixelSurface.h"
#include "tradingsystems/TradeStatistics.h"
#include "tradingsystems/TradesInChart.h"

using namespace tradingsystems;
using charts::RGB;

namespace {

constexpr charts::Colour kBack = RGB(200, 100, 60);
constexpr int W = 40, H = 100;

// A chart of twenty weekdays with these closes (oldest first): day 1 = the last close.
struct Chart {
    PriceSeries prices;
    charts::PixelSurface surface{W, H};
    explicit Chart(const std::vector<double>& closes) {
        tstest::fillShare(prices, QDate(2020, 1, 6), closes);
        surface.setBackColor(kBack);
    }
    // Prices 0..100 over the chart's height: a price p lies in row 100 − p.
    void draw(const TradeRecord& t) { Draw_HS_Trades_In_Chart(surface, t, prices, 0.0, 100.0); }
    charts::Colour at(int day, int y) const { return surface.pixel(W - day, y); }
    const std::string& date(int day) const { return prices.Date_Series[static_cast<std::size_t>(day)]; }
};

void book(TradeRecord& t, const Chart& c, int buyDay, float buy, int sellDay, float sell) {
    ++t.HS_Buy_Count;
    t.HS_Buy_Price.push_back(buy);
    t.HS_Buy_Date.push_back(c.date(buyDay));
    t.HS_Buy_Day_Index.push_back(buyDay);
    t.HS_Sell_Price.push_back(sell);
    t.HS_Sell_Date.push_back(sellDay ? c.date(sellDay) : std::string());
    t.HS_Sell_Day_Index.push_back(sellDay);
    if (sellDay) ++t.HS_Sell_Count;
}

charts::Colour redTint(charts::Colour p) { return RGB(charts::Red(p), charts::Green(p) / 2, charts::Blue(p) / 2); }
charts::Colour greenTint(charts::Colour p) { return RGB(charts::Red(p) / 2, charts::Green(p), charts::Blue(p) / 2); }

const std::vector<double> kRising{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

}  // namespace

TEST(TradesInChart, AWinningTradeTintsItsBandGreenAndGetsDarkGreenLines) {
    Chart c(kRising);
    TradeRecord t;
    book(t, c, 10, 20.0f, 4, 26.0f);
    c.draw(t);
    // Lines at the entry and exit day, from the top to the bottom edge.
    for (int y : {0, 50, H - 1}) {
        EXPECT_EQ(c.at(10, y), RGB(0, 128, 0)) << y;
        EXPECT_EQ(c.at(4, y), RGB(0, 128, 0)) << y;
    }
    // The band between the prices (rows 74..80) on the days between, green; not above it.
    // (Row 80 also belongs to the strip of the running result.)
    for (int day = 5; day <= 9; ++day) {
        EXPECT_EQ(c.at(day, 74), greenTint(kBack)) << day;
        EXPECT_EQ(c.at(day, 79), greenTint(kBack)) << day;
        EXPECT_EQ(c.at(day, 80), greenTint(greenTint(kBack))) << day;
        EXPECT_EQ(c.at(day, 73), kBack) << day;
        // Rising closes: green day strip and a running result above 0.
        EXPECT_EQ(c.at(day, H - 5), greenTint(kBack)) << day;
        EXPECT_EQ(c.at(day, H - 15), greenTint(kBack)) << day;
    }
    EXPECT_EQ(c.at(11, 77), kBack);
}

TEST(TradesInChart, EqualPricesCountAsAGainWithABandOneRowHigh) {
    Chart c(kRising);
    TradeRecord t;
    book(t, c, 8, 30.0f, 5, 30.0f);
    c.draw(t);
    EXPECT_EQ(c.at(8, 20), RGB(0, 128, 0));
    EXPECT_EQ(c.at(6, 70), greenTint(kBack));
    EXPECT_EQ(c.at(6, 69), kBack);
    EXPECT_EQ(c.at(6, 71), kBack);
}

TEST(TradesInChart, ALosingTradeIsRedAndItsStripsFollowTheDays) {
    // Falling to day 7, then rising: the price band is red, but the strips tell each day.
    // Day 10 closes at 50, days 9..4 at 48, 46, 44, 45, 47, 49, days 3..1 at 50.
    std::vector<double> closes{50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 48, 46, 44, 45, 47, 49, 50, 50, 50};
    Chart c(closes);
    TradeRecord t;
    book(t, c, 10, 50.0f, 3, 49.0f);
    c.draw(t);
    EXPECT_EQ(c.at(10, 10), RGB(128, 0, 0));
    EXPECT_EQ(c.at(3, 10), RGB(128, 0, 0));
    EXPECT_EQ(c.at(7, 50), redTint(kBack));
    EXPECT_EQ(c.at(7, 52), kBack);
    // Day strip: day 9 (48) falls to day 8 (46); day 6 (45) rises to day 5 (47).
    EXPECT_EQ(c.at(9, H - 5), redTint(kBack));
    EXPECT_EQ(c.at(6, H - 5), greenTint(kBack));
    // Running result against the entry close 50: below 0 until day 3 closes at 50 again,
    // which is shown in the column of day 4.
    EXPECT_EQ(c.at(9, H - 15), redTint(kBack));
    EXPECT_EQ(c.at(5, H - 15), redTint(kBack));
    EXPECT_EQ(c.at(4, H - 15), greenTint(kBack));
}

TEST(TradesInChart, TheLaterTradesLineCoversADaySharedWithTheEarlierTrade) {
    Chart c(kRising);
    TradeRecord t;
    book(t, c, 12, 48.0f, 8, 52.0f);
    book(t, c, 8, 52.0f, 5, 50.0f);
    c.draw(t);
    EXPECT_EQ(c.at(12, 50), RGB(0, 128, 0));
    EXPECT_EQ(c.at(8, 50), RGB(128, 0, 0));
    // Trade 1's band (rows 48..52) is green, trade 2's (48..50) red.
    EXPECT_EQ(c.at(9, 51), greenTint(kBack));
    EXPECT_EQ(c.at(7, 49), redTint(kBack));
}

TEST(TradesInChart, AnOpenPositionGetsItsEntryLineAndYellowEdges) {
    Chart c(kRising);
    TradeRecord t;
    book(t, c, 6, 25.0f, 0, 0.0f);
    ASSERT_TRUE(t.open());
    c.draw(t);
    EXPECT_EQ(c.at(6, 50), RGB(128, 255, 0));
    for (int day = 1; day < 6; ++day) {
        EXPECT_EQ(c.at(day, 0), RGB(255, 255, 0)) << day;
        EXPECT_EQ(c.at(day, H - 1), RGB(255, 255, 0)) << day;
        EXPECT_EQ(c.at(day, 50), kBack) << day;
    }
}

TEST(TradesInChart, NoBookedTradeDrawsNothing) {
    Chart c(kRising);
    const QImage untouched = c.surface.image();
    c.draw(TradeRecord{});
    // A record whose last buy was booked and sold again is flat: no open position.
    TradeRecord t;
    book(t, c, 12, 18.0f, 8, 22.0f);
    Chart d(kRising);
    d.draw(t);
    for (int day = 1; day < 8; ++day) EXPECT_EQ(d.at(day, 0), kBack) << day;
    EXPECT_EQ(c.surface.image(), untouched);
}

TEST(TradesInChart, DaysArePlacedByDateOnACompressedChart) {
    Chart c(kRising);
    // Every second day kept, as a compression factor of 2 keeps them: chart day m holds
    // the day 2m of the whole history.
    PriceSeries compressed = c.prices;
    for (int m = 1; m <= 9; ++m) {
        compressed.Date_Series[static_cast<std::size_t>(m)] = c.date(2 * m);
        compressed.Close_Series.write()[static_cast<std::size_t>(m)] =
            c.prices.Close_Series[static_cast<std::size_t>(2 * m)];
    }
    compressed.Days_Loaded = 9;
    struct Case {
        int wholeDay;
        int chartDay;
    } cases[] = {{2, 1}, {1, 1}, {4, 2}, {5, 3}, {18, 9}, {19, 0}, {20, 0}};
    for (const Case& k : cases) EXPECT_EQ(Chart_Day_Of_Date(compressed, c.date(k.wholeDay)), k.chartDay) << k.wholeDay;
    EXPECT_EQ(Chart_Day_Of_Date(compressed, "no date"), 0);
    EXPECT_EQ(Chart_Day_Of_Date(PriceSeries{}, c.date(3)), 0);

    // A trade from whole day 10 to 4 lies on chart days 5 to 2.
    TradeRecord t;
    book(t, c, 10, 20.0f, 4, 26.0f);
    charts::PixelSurface s(W, H);
    s.setBackColor(kBack);
    Draw_HS_Trades_In_Chart(s, t, compressed, 0.0, 100.0);
    EXPECT_EQ(s.pixel(W - 5, 50), RGB(0, 128, 0));
    EXPECT_EQ(s.pixel(W - 2, 50), RGB(0, 128, 0));
    EXPECT_EQ(s.pixel(W - 10, 50), kBack);
}
