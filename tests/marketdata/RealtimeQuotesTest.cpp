// The rules of the realtime windows and the tile map against the local quote service: the
// board's rows and names, the single share's texts, colours and candle, the tile colours
// and the tiles' order.
#include <gtest/gtest.h>

#include <cmath>

#include "marketdata/PortfolioHeatmap.h"
#include "marketdata/RealtimeBoard.h"
#include "marketdata/RealtimeSingleStock.h"
#include "marketdata/WebFixture.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

using testsupport::CannedAnswer;

namespace {

int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

const QByteArray kSingleCodes = "t1l1c1p2b3b2ovmnt7";
const QByteArray kQuickCodes = "l1c1p2";

struct RecordingHeatmap final : marketdata::HeatmapView {
    void Set_Wait_Cursor(bool waiting) override { cursor.append(waiting ? "wait" : "normal"); }
    void Set_Caption(const QString& caption) override { captions.append(caption); }
    void Reset_Tiles() override { ++resets; }
    void Show_No_Data(const QString& text) override { noData = text; }
    void Show_Tile(int k, const QString& caption, const std::optional<QString>& toolTip,
                   const marketdata::HeatmapTileColours& colours) override {
        tiles.push_back({k, caption, toolTip.value_or("-"), colours.back, colours.text.value_or(-1)});
    }
    struct Tile {
        int k;
        QString caption, toolTip;
        int back, text;
    };
    QStringList cursor, captions;
    int resets = 0;
    QString noData;
    std::vector<Tile> tiles;
};

struct RealtimeQuotesTest : webtest::WebFixture {
    RecordingHeatmap heatmap;
    marketdata::HeatmapLists run(const QStringList& symbols) {
        return marketdata::Run_Portfolio_Heatmap({quotes, fundamentals, files, texts}, symbols, heatmap)
            .value_or(marketdata::HeatmapLists{});
    }
    void quick(const QString& symbol, const QByteArray& last, const QByteArray& change) {
        service.setQuoteLine(symbol, kQuickCodes, last + ",+0.1,\"" + change + "\"\r\n");
    }
};

}  // namespace

TEST(RealtimeBoard, ThirtyRowsFromTheScrollPosition) {
    EXPECT_FALSE(marketdata::Realtime_Scroll_For(30).visible);
    const marketdata::RealtimeScroll more = marketdata::Realtime_Scroll_For(31);
    EXPECT_TRUE(more.visible);
    EXPECT_EQ(more.maximum, 1);
    EXPECT_EQ(marketdata::Realtime_Rows_Shown(12), 12);
    EXPECT_EQ(marketdata::Realtime_Rows_Shown(45), 30);
    EXPECT_EQ(marketdata::Realtime_Row_Base_Colour(0), 0xFFFFFF);
    EXPECT_EQ(marketdata::Realtime_Row_Base_Colour(7), 0xE0E0E0);
}

TEST(RealtimeBoard, TheNamesItShowsWhenItOpens) {
    EXPECT_EQ(marketdata::Realtime_Board_Display_Name("^TECDAX"), "TECHDAX Index");
    EXPECT_EQ(marketdata::Realtime_Board_Display_Name("^DJI"), "Dow Jones Industrial");
    EXPECT_EQ(marketdata::Realtime_Board_Display_Name("^DJT"), "Unbekannt");
    EXPECT_EQ(marketdata::Realtime_Board_Display_Name("^dji"), "Unbekannt");
    EXPECT_EQ(marketdata::Realtime_Board_Display_Name("^_MEINE_FAVORITEN"), "Unbekannt");
}

TEST_F(RealtimeQuotesTest, TheSingleShareShowsItsQuoteAndCandle) {
    service.setQuoteLine("SAP.DE", kSingleCodes,
                         "\"4:00pm\",12,+2.00,\"+20.00%\",11.9,12.1,10,123456,\"9 - 13\",\"SAP SE\","
                         "\"&nbsp;+0+-+0&nbsp;\"\r\n");
    quotes.Fetch_RT_Quote_Single("SAP.DE");
    const marketdata::SingleStockDisplay d = marketdata::Single_Stock_Display(quotes, "sap.de");
    EXPECT_EQ(d.time, "4:00pm");
    EXPECT_EQ(d.ticker, "SAP.DE");
    EXPECT_EQ(d.name, "SAP SE");
    EXPECT_EQ(d.price, "12");
    EXPECT_EQ(d.change, "+2.00");
    EXPECT_EQ(d.pctChange, "+20.00%");
    EXPECT_EQ(d.ask, "ASK=12.1");
    EXPECT_EQ(d.bid, "BID=11.9");
    EXPECT_EQ(d.volume, "123456");
    EXPECT_EQ(d.trend, "Trend +0+-+0");
    EXPECT_EQ(d.dayHigh, "H=13");
    EXPECT_EQ(d.dayLow, "L=9");
    EXPECT_EQ(d.dayOpen, "O=10");
    EXPECT_EQ(d.textColour, 0x00C000);
    EXPECT_EQ(d.candleColour, 0x00C000);
    // Open 10, last 12, high 13, low 9: shadows of 500 twips, a body of 1000, "O=" at the
    // body's bottom.
    ASSERT_TRUE(d.candle);
    EXPECT_FLOAT_EQ(d.candle->upperShadowBottom, 1820.0f);
    EXPECT_FLOAT_EQ(d.candle->bodyTop, 1820.0f);
    EXPECT_FLOAT_EQ(d.candle->bodyHeight, 1000.0f);
    EXPECT_FLOAT_EQ(d.candle->lowerShadowBottom, 3320.0f);
    EXPECT_FLOAT_EQ(d.candle->openLabelTop, 2820.0f);

    // A falling day.
    service.setQuoteLine("SAP.DE", kSingleCodes,
                         "\"4:01pm\",9.5,-0.50,\"-5.00%\",N/A,N/A,10,200,\"9 - 13\",\"SAP SE\",\"\"\r\n");
    quotes.Fetch_RT_Quote_Single("SAP.DE");
    const marketdata::SingleStockDisplay fall = marketdata::Single_Stock_Display(quotes, "SAP.DE");
    EXPECT_EQ(fall.time, "4:01pm");
    EXPECT_EQ(fall.textColour, 0x0000C0);
    EXPECT_EQ(fall.candleColour, 0x0000C0);
    EXPECT_EQ(fall.trend, "Trend N/A");
    EXPECT_FLOAT_EQ(fall.candle->openLabelTop, fall.candle->bodyTop);

    // No answer afterwards: no quote, and no candle, rather than the last one again.
    service.setQuote("SAP.DE", kSingleCodes, CannedAnswer::text("", 503));
    EXPECT_FALSE(quotes.Fetch_RT_Quote_Single("SAP.DE"));
    const marketdata::SingleStockDisplay none = marketdata::Single_Stock_Display(quotes, "SAP.DE");
    EXPECT_EQ(none.time, "");
    EXPECT_EQ(none.price, "");
    EXPECT_EQ(none.ask, "ASK=");
    EXPECT_FALSE(none.candleColour);
    ASSERT_TRUE(none.candle);
    EXPECT_FLOAT_EQ(none.candle->bodyHeight, 0.0f);
    EXPECT_FLOAT_EQ(none.candle->upperShadowBottom, none.candle->upperShadowTop);
    EXPECT_FLOAT_EQ(none.candle->lowerShadowBottom, none.candle->bodyTop);
}

TEST(RealtimeSingleStock, TheCandleInItsRange) {
    const struct {
        float high, low, open, last;
        float upper, body, lower;
    } cases[] = {
        {13, 9, 10, 12, 500, 1000, 500},  // rising
        {13, 9, 12, 10, 500, 1000, 500},  // falling
        {10, 10, 10, 10, 0, 0, 0},        // no range: all at the upper shadow's top
        {13, 9, 10, 15, 0, 1500, 500},    // the last price above the high: taken at the high
        {13, 9, 8, 11, 1000, 1000, 0},    // the open below the low: taken at the low
        // A range beyond a single (6e38): its parts were no numbers, and the window's
        // geometry from them overflowed.
        {3e38f, -3e38f, 0, 1.5e38f, 500, 500, 1000},
    };
    for (const auto& c : cases) {
        const marketdata::SingleStockCandle candle = marketdata::Single_Stock_Candle(c.high, c.low, c.open, c.last);
        EXPECT_FLOAT_EQ(candle.upperShadowTop, 1320.0f);
        EXPECT_FLOAT_EQ(candle.upperShadowBottom - candle.upperShadowTop, c.upper) << c.open << " " << c.last;
        EXPECT_FLOAT_EQ(candle.bodyHeight, c.body) << c.open << " " << c.last;
        EXPECT_FLOAT_EQ(candle.lowerShadowBottom - candle.bodyTop - candle.bodyHeight, c.lower)
            << c.open << " " << c.last;
        EXPECT_LE(candle.lowerShadowBottom, 1320.0f + 2000.0f);
    }
}

TEST(RealtimeSingleStock, TrendAndDayRangeTexts) {
    EXPECT_EQ(marketdata::Ticker_Trend_Text(""), "Trend N/A");
    EXPECT_EQ(marketdata::Ticker_Trend_Text("\"&nbsp;++&nbsp;\""), "Trend N/A");  // 16 characters
    EXPECT_EQ(marketdata::Ticker_Trend_Text("\"&nbsp;+,0\"+&nbsp;\""), "Trend +0+");
    EXPECT_EQ(marketdata::Split_Day_Range("9.5 - 13").low, "9.5");
    EXPECT_EQ(marketdata::Split_Day_Range("9.5 - 13").high, "13");
    EXPECT_TRUE(marketdata::Split_Day_Range("N/A").high.isEmpty());
    EXPECT_TRUE(marketdata::Split_Day_Range("N/A").low.isEmpty());
}

TEST_F(RealtimeQuotesTest, ARangeWithoutABlankLeavesTheCandle) {
    service.setQuoteLine("X", kSingleCodes, "\"4:00pm\",12,+2.00,\"+20.00%\",1,2,10,5,\"N/A\",\"X\",\"\"\r\n");
    quotes.Fetch_RT_Quote_Single("X");
    const marketdata::SingleStockDisplay d = marketdata::Single_Stock_Display(quotes, "X");
    EXPECT_EQ(d.dayHigh, "H=");
    EXPECT_EQ(d.dayLow, "L=");
    EXPECT_FALSE(d.candle);
    EXPECT_TRUE(d.candleColour);
}

// Prices beyond a single are no numbers: the candle stays as it was (as for any text that is
// no number), never drawn from infinities.
TEST_F(RealtimeQuotesTest, PricesBeyondASingleLeaveTheCandle) {
    service.setQuoteLine("X", kSingleCodes,
                         "\"4:00pm\",1e39,+1e39,\"+1e300%\",1,2,1e39,5,\"-1e39 - 1e39\",\"X\",\"\"\r\n");
    ASSERT_TRUE(quotes.Fetch_RT_Quote_Single("X"));
    const marketdata::SingleStockDisplay d = marketdata::Single_Stock_Display(quotes, "X");
    EXPECT_EQ(d.price, "1e39");
    EXPECT_EQ(d.dayHigh, "H=1e39");
    EXPECT_FALSE(d.candle);
    EXPECT_FALSE(d.candleColour);
}

TEST(PortfolioHeatmap, TheTileColourTable) {
    const struct {
        float change;
        int back;
        int text;  // -1: unchanged
    } cases[] = {
        {2, rgb(0, 225, 0), rgb(30, 30, 30)},
        {-1, rgb(240, 0, 0), rgb(15, 15, 15)},
        {0, rgb(192, 192, 192), -1},
        {6, rgb(0, 165, 0), rgb(255, 255, 255)},
        {5, rgb(0, 180, 0), rgb(75, 75, 75)},
        {-5, rgb(180, 0, 0), rgb(75, 75, 75)},
        {20, rgb(0, 0, 0), rgb(255, 255, 255)},
        {-20, rgb(0, 0, 0), rgb(255, 255, 255)},
        {17, rgb(0, 0, 0), rgb(255, 255, 255)},
        {0.1f, rgb(0, 254, 0), rgb(2, 2, 2)},  // 1.5 to 2, 253.5 to 254
        {0.5f, rgb(0, 248, 0), rgb(8, 8, 8)},  // 7.5 rounds to 8, 247.5 to 248
    };
    for (const auto& c : cases) {
        const marketdata::HeatmapTileColours colours = marketdata::Heatmap_Tile_Colours(c.change);
        EXPECT_EQ(colours.back, c.back) << c.change;
        EXPECT_EQ(colours.text.value_or(-1), c.text) << c.change;
    }
}

TEST(PortfolioHeatmap, SortingKeepsTheOrderOfEqualChanges) {
    marketdata::HeatmapLists lists{{"A", "B", "C", "D"}, {1, 2, 3, 4}, {2, -1, 0, 2}, {true, true, true, true}, {}, {}};
    std::vector<float> keys = lists.Share_List_Value_B;
    marketdata::Sort_Heatmap_Arrays_Desc(keys, 0, 3, lists);
    EXPECT_EQ(lists.Share_List_Symbol, (QStringList{"A", "D", "C", "B"}));
    EXPECT_EQ(lists.Share_List_Value_A, (std::vector<float>{1, 4, 3, 2}));
    EXPECT_EQ(keys, (std::vector<float>(4, -2000.0f)));
}

TEST_F(RealtimeQuotesTest, TheTilesFromTheBestToTheWorstChange) {
    quick("E1", "10.5", "+2.00%");
    quick("E2", "20", "-1.00%");
    quick("E3", "30", "0.00%");
    quick("E4", "40.125", "+2.00%");
    folder.writeFile("DATA/FUNDAMENTAL/E4.csv", "Entry Four,1,1,1,1,1,X\r\n");
    const marketdata::HeatmapLists lists = run({"E1", "E2", "E3", "E4"});
    EXPECT_EQ(lists.Share_List_Symbol, (QStringList{"E1", "E4", "E3", "E2"}));
    ASSERT_EQ(heatmap.tiles.size(), 4u);
    EXPECT_EQ(heatmap.tiles[0].caption, "E1\r\n10.50\r\n2.00%");
    EXPECT_EQ(heatmap.tiles[1].caption, "E4\r\n40.13\r\n2.00%");
    EXPECT_EQ(heatmap.tiles[1].toolTip, "Entry Four");
    EXPECT_EQ(heatmap.tiles[0].toolTip, "-");
    EXPECT_EQ(heatmap.tiles[0].back, rgb(0, 225, 0));
    EXPECT_EQ(heatmap.tiles[2].back, rgb(192, 192, 192));
    EXPECT_EQ(heatmap.tiles[3].back, rgb(240, 0, 0));
    EXPECT_EQ(heatmap.tiles[3].text, rgb(15, 15, 15));
    EXPECT_EQ(heatmap.captions.front(), texts.Txt_Check_Current_Stockquote);
    EXPECT_EQ(heatmap.captions[1], texts.Txt_Check_Current_Stockquote + " 0/4");
    EXPECT_EQ(heatmap.captions.back(), "Portfolio-HeatMap");
    EXPECT_EQ(heatmap.cursor, (QStringList{"wait", "normal"}));
    EXPECT_EQ(heatmap.resets, 1);
}

TEST_F(RealtimeQuotesTest, AListOfOneHundredAndFiftySharesShowsItsFirstHundred) {
    QStringList symbols;
    for (int k = 0; k < 150; ++k) {
        symbols.append(QString("S%1").arg(k));
        quick(symbols.back(), "1", QByteArray::number(k % 7 - 3) + ".00%");
    }
    const marketdata::HeatmapLists lists = run(symbols);
    EXPECT_EQ(lists.Share_List_Symbol.size(), 100);
    EXPECT_EQ(heatmap.tiles.size(), 100u);
    EXPECT_FALSE(lists.Share_List_Symbol.contains("S100"));
    EXPECT_EQ(server.requests().size(), 100u);
    EXPECT_EQ(lists.Share_List_Value_B.front(), 3.0f);
    EXPECT_EQ(lists.Share_List_Value_B.back(), -3.0f);
}

TEST_F(RealtimeQuotesTest, NoChangeAnywhereShowsTheNoDataText) {
    quick("FLAT", "10", "0.00%");
    quick("NA", "N/A", "N/A");
    EXPECT_TRUE(run({"FLAT", "NA", "NOANSWER"}).Share_List_Symbol.isEmpty());
    EXPECT_EQ(heatmap.noData, texts.Txt_No_Realtime_Data);
    EXPECT_TRUE(heatmap.tiles.empty());
    EXPECT_EQ(heatmap.captions.back(), "Portfolio-HeatMap");  // the sorting text does not stay

    RecordingHeatmap empty;
    marketdata::Run_Portfolio_Heatmap({quotes, fundamentals, files, texts}, {}, empty);
    EXPECT_EQ(empty.noData, texts.Txt_No_Realtime_Data);
}

// A share whose answer is an error page, no answer or no last price has no quote: its tile
// says so instead of "0.00 0.00%" (which looked like a share that did not move), in a
// colour of its own, after the shares with a quote (in the list's order); never the quote
// of the share before it. A share that did not move keeps its grey tile among the others.
TEST_F(RealtimeQuotesTest, AShareWithoutAQuoteSaysSoAfterTheSharesWithOne) {
    quick("MSFT", "45.23", "+1.12%");
    service.setQuote("ERR", kQuickCodes, CannedAnswer::html("<html><body>Sorry, an error occurred.</body></html>"));
    quick("FLAT", "20", "0.00%");
    quick("NA", "N/A", "+1.00%");
    quick("LOSS", "10", "-0.50%");
    const marketdata::HeatmapLists lists = run({"MSFT", "ERR", "FLAT", "GONE", "NA", "LOSS"});
    EXPECT_EQ(lists.Share_List_Symbol, (QStringList{"MSFT", "FLAT", "LOSS", "ERR", "GONE", "NA"}));
    EXPECT_EQ(lists.quoted, (std::vector<bool>{true, true, true, false, false, false}));
    ASSERT_EQ(heatmap.tiles.size(), 6u);
    EXPECT_EQ(heatmap.tiles[1].caption, "FLAT\r\n20.00\r\n0.00%");
    EXPECT_EQ(heatmap.tiles[1].back, rgb(192, 192, 192));
    for (int k : {3, 4, 5}) {
        EXPECT_EQ(heatmap.tiles[k].caption, lists.Share_List_Symbol[k] + "\r\n" + texts.Txt_Heatmap_No_Quote);
        EXPECT_EQ(heatmap.tiles[k].back, rgb(255, 255, 255));
        EXPECT_EQ(heatmap.tiles[k].text, rgb(128, 128, 128));
    }
    EXPECT_EQ(heatmap.tiles[3].caption, "ERR\r\nkein Kurs");
}

// Within one user action a service that takes the request and never answers is asked
// for the first share only: the run ends after one time-out with the no-data text.
TEST_F(RealtimeQuotesTest, ASilentServiceIsAskedOnceInARun) {
    silenceService();
    QStringList symbols;
    for (int k = 0; k < 8; ++k) symbols.append(QString("S%1").arg(k));
    std::size_t reported = 0;
    {
        const platform::MessageBoxService::Action action(msg);
        marketdata::Run_Portfolio_Heatmap({quotes, fundamentals, files, texts}, symbols, heatmap,
                                          [&](std::size_t done, std::size_t total) {
                                              EXPECT_EQ(total, 8u);
                                              reported = done;
                                              return true;
                                          });
    }
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(reported, 8u);
    EXPECT_EQ(heatmap.noData, texts.Txt_No_Realtime_Data);
    EXPECT_TRUE(services.boxes->boxes.empty());
    // The time-out is in the error log once; the shares not asked add nothing.
    EXPECT_EQ(errorLog().count("35761"), 1) << errorLog().toStdString();
    EXPECT_FALSE(errorLog().contains("35754")) << errorLog().toStdString();
}

// Within one user action a share the service answers with an error, with nothing or by
// closing the connection costs that share its quote only: every other share is asked and
// gets its tile (a closed connection counted as a silent service, and the shares after it
// were not asked: seven tiles said "kein Kurs").
TEST_F(RealtimeQuotesTest, OneSharesFailedAnswerCostsThatShareItsQuoteOnly) {
    CannedAnswer dropped;
    dropped.dropConnection = true;
    const std::pair<const char*, CannedAnswer> failures[] = {
        {"error status", CannedAnswer::text("Internal error", 500)},
        {"empty answer", CannedAnswer::text("")},
        {"connection closed unanswered", dropped},
    };
    QStringList symbols;
    for (int k = 0; k < 8; ++k) {
        symbols.append(QString("S%1").arg(k));
        quick(symbols.back(), QByteArray::number(10 + k), "+" + QByteArray::number(k + 1) + ".00%");
    }
    for (const auto& [what, answer] : failures) {
        service.setQuote("S2", kQuickCodes, answer);
        heatmap.tiles.clear();
        const platform::MessageBoxService::Action action(msg);
        const marketdata::HeatmapLists lists = run(symbols);
        EXPECT_EQ(lists.Share_List_Symbol, (QStringList{"S7", "S6", "S5", "S4", "S3", "S1", "S0", "S2"})) << what;
        EXPECT_EQ(lists.quoted, (std::vector<bool>{true, true, true, true, true, true, true, false})) << what;
        ASSERT_EQ(heatmap.tiles.size(), 8u) << what;
        EXPECT_EQ(heatmap.tiles[7].caption, "S2\r\nkein Kurs") << what;
        EXPECT_TRUE(services.boxes->boxes.empty()) << what;
    }
}

// A run the progress window cancels stops asking and shows nothing.
TEST_F(RealtimeQuotesTest, ACancelledRunStopsAskingAndLeavesTheTiles) {
    for (const char* symbol : {"A", "B", "C", "D"}) quick(symbol, "10", "+1.00%");
    const std::optional<marketdata::HeatmapLists> lists =
        marketdata::Run_Portfolio_Heatmap({quotes, fundamentals, files, texts}, {"A", "B", "C", "D"}, heatmap,
                                          [](std::size_t done, std::size_t) { return done < 2; });
    EXPECT_FALSE(lists);
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(heatmap.resets, 0);
    EXPECT_TRUE(heatmap.tiles.empty());
    EXPECT_EQ(heatmap.cursor, (QStringList{"wait", "normal"}));
    EXPECT_EQ(heatmap.captions.back(), "Portfolio-HeatMap");
}

// A text that is no number counts as 0, as designed; a number beyond a single is no value
// (it became an infinity, shown as "0.00" and ranked first).
TEST(PortfolioHeatmap, QuoteTextsThatAreNoNumbersCountAsZeroAndNumbersBeyondASingleAreNone) {
    const std::optional<float> none;
    const struct {
        const char* text;
        std::optional<float> last, change;  // read as the price, and as the change with a "%"
    } cases[] = {
        {"12.5", 12.5f, 12.5f},
        {"-0.50", -0.5f, -0.5f},
        {"", 0.0f, 0.0f},
        {"N/A", 0.0f, 0.0f},
        {"abc", 0.0f, 0.0f},
        {"3.4e38", 3.4e38f, 3.4e38f},  // still a single
        {"1e39", none, none},
        {"-1e39", none, none},
        {"+1e300", none, none},
        {"1e400", none, none},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(marketdata::Heatmap_Last_Value(text), c.last) << c.text;
        EXPECT_EQ(marketdata::Heatmap_Change_Value(text.isEmpty() ? text : text + "%"), c.change) << c.text;
    }
}

// A price or change beyond a single shows "N/A" and the tile stands and looks as one
// without a quote, after the shares with their values; it was "0.00" (an infinity through
// the pattern), ranked first and coloured as the best gain.
TEST_F(RealtimeQuotesTest, AValueBeyondASingleIsShownAsNoneAndRankedAndColouredAsATileWithoutAQuote) {
    quick("UP", "10", "+1.00%");
    quick("HUGE", "1e39", "+1e300%");
    quick("PRICE", "1e39", "+2.00%");
    quick("CHANGE", "12", "+1e300%");
    quick("DOWN", "20", "-1.00%");
    service.setQuote("ERR", kQuickCodes, CannedAnswer::html("<html><body>Error</body></html>"));
    const marketdata::HeatmapLists lists = run({"UP", "HUGE", "ERR", "PRICE", "CHANGE", "DOWN"});
    EXPECT_EQ(lists.Share_List_Symbol, (QStringList{"UP", "DOWN", "HUGE", "ERR", "PRICE", "CHANGE"}));
    ASSERT_EQ(heatmap.tiles.size(), 6u);
    const QStringList captions{"UP\r\n10.00\r\n1.00%", "DOWN\r\n20.00\r\n-1.00%",
                               "HUGE\r\nN/A\r\nN/A",   "ERR\r\n" + texts.Txt_Heatmap_No_Quote,
                               "PRICE\r\nN/A\r\n2.00%", "CHANGE\r\n12.00\r\nN/A"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(heatmap.tiles[k].caption, captions[k]) << k;
        if (k < 2) continue;
        EXPECT_EQ(heatmap.tiles[k].back, rgb(255, 255, 255)) << k;
        EXPECT_EQ(heatmap.tiles[k].text, rgb(128, 128, 128)) << k;
    }
    EXPECT_EQ(heatmap.tiles[0].back, rgb(0, 240, 0));

    // Alone, such a share has no change to show: the no-data text.
    RecordingHeatmap alone;
    marketdata::Run_Portfolio_Heatmap({quotes, fundamentals, files, texts}, {"HUGE"}, alone);
    EXPECT_EQ(alone.noData, texts.Txt_No_Realtime_Data);
}
