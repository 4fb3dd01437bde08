// What the depot list shows: the rows with their evaluation, the evaluation of the whole
// depot, the scroll state, the labels and the printed lines.
#include <gtest/gtest.h>

#include <QHash>

#include "depot/DepotFixture.h"
#include "depot/DepotList.h"
#include "depot/ListScroll.h"

using depot::GainColour;

namespace {

// Lines are joined with CRLF, so the last has no line end, and only well-formed ones become
// positions.
depot::DepotPositions positionsOf(const QStringList& lines) {
    return depot::readRecordLists<depot::DepotPositions>(lines.join("\r\n")).records;
}

// Newest closes by symbol; a symbol not listed has no price file.
depot::CloseLookup closes(QHash<QString, double> known) {
    // The hash is captured by copy; a symbol not in it yields no close, which the rows show as NA.
    return [known](const QString& symbol) -> std::optional<double> {
        if (!known.contains(symbol)) return std::nullopt;
        return known.value(symbol);
    };
}

// A fixed today keeps the held-day counts stable.
const QDate kToday(2026, 12, 13);

}  // namespace

// Worked rows: the first, sold at its buy price, gives 0.00 and 169 days from 2 January to 20 June
// 2019; a buy price of 0 leaves the percent NA and uncoloured; unreadable dates show the sell date
// as stored and NA days.
TEST(DepotRows, EvaluateEachPositionAgainstItsBuyData) {
    const depot::DepotPositions p = positionsOf({
        "AAPL,02/01/2019,10,157.92,9.95,9.95,157.92,20/06/2019,180.00",  // sold at the buy price
        "AAPL,2026/12/03,10,100.00,9.95,9.95,00.00,00-xxx-00,133.50",    // open, target reached exactly
        "NOFILE,01/12/2026,5,20.00,9.95,9.95,00.00,00-xxx-00,25.00",     // open, no price file
        "ZERO,01/01/2020,5,0.00,0,0.00,12.00,2020/01/11,1.00",           // buy price 0
        "XOM,01/06/2026,3,60.00,9.95,9.95,00.00,00-xxx-00,70.00",        // open at a loss
        "BAD,someday,1,10.00,0,0,11.00,never,12.00",                     // dates that cannot be read
    });
    // Only two symbols have closes, so the position without a price file is NA throughout with no
    // colours.
    const depot::CloseLookup newest = closes({{"AAPL", 133.5}, {"XOM", 56.0}});
    const struct {
        const char *vkDate, *vk, *vkSum, *diff, *pct, *diffSum, *days, *target;
        GainColour diffColour, pctColour, targetColour;
    } expected[] = {
        {"20/06/2019", "157.92", "1579.20", "0.00", "0.00", "0.00", " 169", "180.00", GainColour::Green,
         GainColour::Green, GainColour::Red},
        {"noch offen", "133.50", "1335.00", "33.50", "33.50", "335.00", " 10", "133.50", GainColour::Green,
         GainColour::Green, GainColour::Green},
        {"noch offen", "NA", "NA", "NA", "NA", "NA", " 12", "25.00", GainColour::None, GainColour::None,
         GainColour::None},
        {"2020/01/11", "12.00", "60.00", "12.00", "NA", "60.00", " 10", "1.00", GainColour::Green, GainColour::None,
         GainColour::Green},
        {"noch offen", "56.00", "168.00", "-4.00", "-6.67", "-12.00", " 195", "70.00", GainColour::Red, GainColour::Red,
         GainColour::Red},
        {"never", "11.00", "11.00", "1.00", "10.00", "1.00", "NA", "12.00", GainColour::Green, GainColour::Green,
         GainColour::Red},
    };
    for (int k = 0; k < p.count(); ++k) {
        // An open position is valued at the newest close and its days counted to today: 133.5 −
        // 100 = 33.50 a piece, 33.50 percent, 335.00 on ten, 3 to 13 December is 10 days.
        const depot::DepotRow row = depot::Depot_Row(p, k, kToday, newest);
        const auto& e = expected[k];
        SCOPED_TRACE(p.Depot_Symbols[k].toStdString() + " row " + std::to_string(k));
        EXPECT_EQ(row.Label_SYMBOL, p.Depot_Symbols[k]);
        EXPECT_EQ(row.Label_Kaufdatum, p.Depot_Buy_Dates[k]);
        EXPECT_EQ(row.Label_Stk, p.Depot_Quantities[k]);
        EXPECT_EQ(row.label_VKDatum, e.vkDate);
        EXPECT_EQ(row.Label_VK_STK, e.vk);
        EXPECT_EQ(row.Label_VKSUM, e.vkSum);
        EXPECT_EQ(row.Label_Diff_Stk, e.diff);
        EXPECT_EQ(row.Label_STK_PCT, e.pct);
        EXPECT_EQ(row.Label_Diff_SUM, e.diffSum);
        EXPECT_EQ(row.Label_Depot_Tage, e.days);
        // The target colour is green once the sell or current price reaches the target (133.50
        // against 133.50, 12.00 against 1.00), red below it.
        EXPECT_EQ(row.Label_Kursziel, e.target);
        EXPECT_EQ(row.Diff_Colour, e.diffColour);
        EXPECT_EQ(row.Pct_Colour, e.pctColour);
        EXPECT_EQ(row.Target_Colour, e.targetColour);
    }
    EXPECT_EQ(depot::Depot_Row(p, 0, kToday, newest).Label_KaufSumme, "1579.20");
    EXPECT_EQ(depot::Depot_Row(p, 1, kToday, newest).Label_Kaufkurs_Stk, "100.00");
}

// Valuing an open position at the current close must not write that close into its sell price: the
// field stays 00.00 and the written text is the line as read.
TEST(DepotRows, TheDisplayCloseOfAnOpenPositionNeverReachesItsStoredField) {
    depot::DepotPositions p = positionsOf({"AAPL,2026/12/03,10,100.00,9.95,9.95,00.00,00-xxx-00,133.50"});
    depot::Depot_Row(p, 0, kToday, closes({{"AAPL", 133.5}}));
    EXPECT_EQ(p.Depot_Sell_Prices[0], "00.00");
    EXPECT_EQ(p.text(), "AAPL,2026/12/03,10,100.00,9.95,9.95,00.00,00-xxx-00,133.50\r\n");
}

// Open: 10 × 100.00 = 1000.00 in, 10 × 133.5 = 1335.00 worth. Sold: 1579.20 in, 10 × 171.50 =
// 1715.00 out, 135.80 or 8.60%. All: both summed, 470.80 / 2579.20 = 18.25%. Fees are in none of
// the sums.
TEST(DepotEvaluation, SumsOpenSoldAndAllAndSaysWhenTheTotalIsIncomplete) {
    const depot::DepotPositions p = positionsOf({
        "AAPL,02/01/2019,10,157.92,9.95,9.95,171.50,20/06/2019,180.00",
        "AAPL,2026/12/03,10,100.00,9.95,9.95,00.00,00-xxx-00,133.50",
        "NOFILE,01/12/2026,5,20.00,9.95,9.95,00.00,00-xxx-00,25.00",
    });
    const depot::DepotEvaluation e = depot::Depot_Evaluation(p, closes({{"AAPL", 133.5}}));
    const struct {
        const depot::DepotEvaluationLine& line;
        const char *invested, *value, *change, *percent;
    } lines[] = {
        {e.open, "1000.00", "1335.00", "335.00", "(33.50%)"},
        {e.sold, "1579.20", "1715.00", "135.80", "(8.60%)"},
        // The open position without prices is left out of the whole depot's sums.
        {e.all, "2579.20", "3050.00", "470.80", "(18.25%)"},
    };
    for (const auto& l : lines) {
        EXPECT_EQ(l.line.Invest_Text, l.invested);
        EXPECT_EQ(l.line.Value_Text, l.value);
        EXPECT_EQ(l.line.Change_Text, l.change);
        EXPECT_EQ(l.line.Percent_Text, l.percent);
    }
    // The open position without a close is counted here, which makes the total incomplete.
    EXPECT_EQ(e.Positions_Without_Prices, 1);
    EXPECT_TRUE(e.incomplete());

    // With only the sold position the open line is all zeros, a zero investment gives (0.00%), and
    // no position lacks a price.
    const depot::DepotEvaluation allSold = depot::Depot_Evaluation(positionsOf({p.fields(0).join(',')}), closes({}));
    EXPECT_EQ(allSold.open.Invest_Text, "0.00");
    EXPECT_EQ(allSold.open.Value_Text, "0.00");
    EXPECT_EQ(allSold.open.Change_Text, "0.00");
    EXPECT_EQ(allSold.open.Percent_Text, "(0.00%)");
    EXPECT_FALSE(allSold.incomplete());
}

// The lookup reads the program folder's price files: the symbol matches regardless of case, an
// absent file or a path in the symbol gives no close, and the chart's series are not loaded.
TEST(DepotEvaluation, NewestClosesComeFromThePriceFilesOfTheShares) {
    depottest::DepotFixture fixture;
    fixture.copyShare("AAPL");
    const depot::CloseLookup newest = depot::newestClosesFromPriceFiles(fixture.priceFiles);
    EXPECT_EQ(newest("aapl"), 133.5);
    EXPECT_EQ(newest("XOM"), std::nullopt);
    EXPECT_EQ(newest("../Kurse/AAPL"), std::nullopt);
    // The chart's share is not touched.
    EXPECT_EQ(fixture.prices.Days_Loaded, 0);
}

// Up to ten entries show without a bar; from eleven the bar's maximum is entries less ten and the
// offset is the value held within 0 and that maximum: 11 at 7 gives 1, 25 at -3 gives 0, and
// without a bar it is 0.
TEST(ListScroll, TenRowsShowWithoutABarElevenWithABarOfMaximumOne) {
    const struct {
        int entries, value, rows;
        bool bar;
        int maximum, offset;
    } cases[] = {
        {0, 0, 0, false, 0, 0},   {3, 5, 3, false, 0, 0},    {10, 0, 10, false, 0, 0},
        {10, 4, 10, false, 0, 0}, {11, 0, 10, true, 1, 0},   {11, 1, 10, true, 1, 1},
        {11, 7, 10, true, 1, 1},  {25, -3, 10, true, 15, 0}, {25, 15, 10, true, 15, 15},
    };
    for (const auto& c : cases) {
        const depot::ListScroll s = depot::listScroll(c.entries, c.value);
        EXPECT_EQ(s.visibleRows, c.rows) << c.entries << "/" << c.value;
        EXPECT_EQ(s.scrollBarVisible, c.bar) << c.entries << "/" << c.value;
        EXPECT_EQ(s.scrollMaximum, c.maximum) << c.entries << "/" << c.value;
        EXPECT_EQ(s.offset, c.offset) << c.entries << "/" << c.value;
    }
}

TEST(DepotRows, AScrolledListShowsThePositionsFromTheScrollOffset) {
    QStringList lines;
    for (int k = 0; k < 11; ++k) lines.append(QString("S%1,01/01/2020,1,1.00,0,0,2.00,02/01/2020,3.00").arg(k));
    const depot::DepotPositions p = positionsOf(lines);
    // Eleven positions at offset 1 give ten rows from the second to the last, each keeping its
    // position's index in the depot.
    const std::vector<depot::DepotRow> rows = depot::Depot_List_Rows(p, depot::listScroll(11, 1), kToday, closes({}));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front().Label_SYMBOL, "S1");
    EXPECT_EQ(rows.back().Label_SYMBOL, "S10");
    EXPECT_EQ(rows.back().position, 10);
}

// Amount_Label puts a blank before the count; the label for no depot has none.
TEST(DepotLabels, CountAndMissingDepot) {
    EXPECT_EQ(depot::Amount_Label(3, "Depot-Aktien"), " 3 Depot-Aktien");
    EXPECT_EQ(depot::Amount_Label(0, "Depot-Aktien"), " 0 Depot-Aktien");
    EXPECT_EQ(depot::No_Depot_Amount_Label("Depot-Aktien"), "0 Depot-Aktien");
}

// The purchase sum is buy price times pieces without fees in shortest form: 45.10 × 100 = 4510,
// 157.92 × 10 = 1579.2, 0.5 × 1 = .5; the price is printed as stored.
TEST(DepotPrint, PrintsTheHeadingAndOneLinePerPositionInFileOrder) {
    const depot::DepotPositions p = positionsOf({
        "SAP.DE,15/03/2010,100,45.10,9.95,9.95,00.00,00-xxx-00,49.61",
        "AAPL,02/01/2019,10,157.92,9.95,9.95,171.50,20/06/2019,180.00",
        "TINY,02/01/2019,1,0.5,0,0,00.00,00-xxx-00,1",
    });
    const std::vector<depot::DepotPrintLine> lines = depot::Depot_Print_Lines(p);
    const struct {
        const char* text;
        int size;
        bool bold;
        int endSize;
    } expected[] = {
        {"", 8, false, 8},
        {"", 8, false, 8},
        {"", 8, false, 8},
        {"KORVALIN-VESKA Depot-Liste", 18, true, 18},
        {"", 18, true, 18},
        {"\t", 18, true, 8},
        {"", 8, true, 8},
        {"Depot-Aktie, Kaufdatum,Stk., Kaufk/Stk.,Kaufsumme", 8, false, 8},
        {"SAP.DE, 15/03/2010, 100, 45.10,  4510", 8, false, 8},
        {"AAPL, 02/01/2019, 10, 157.92,  1579.2", 8, false, 8},
        {"TINY, 02/01/2019, 1, 0.5,  .5", 8, false, 8},
    };
    // Three blank 8-point lines, the heading in 18-point bold, a tab line ending in 8 point, then
    // the column heading and the positions in file order.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].text, expected[k].text) << k;
        EXPECT_EQ(lines[k].pointSize, expected[k].size) << k;
        EXPECT_EQ(lines[k].bold, expected[k].bold) << k;
        EXPECT_EQ(lines[k].endPointSize, expected[k].endSize) << k;
    }
}
