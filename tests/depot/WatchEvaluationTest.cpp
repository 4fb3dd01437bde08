// The evaluation of watchlist entries (value, band, "NA"), the 68 watchable names, the
// rows of the watchlist window and the main window's watchlist tree.
#include <gtest/gtest.h>

#include <QSet>

#include "depot/DepotFixture.h"
#include "depot/ShareQuotes.h"
#include "depot/WatchEvaluation.h"
#include "depot/WatchIndicators.h"
#include "depot/WatchlistTree.h"
#include "indicators/IndicatorNames.h"
#include "platform/QtNumberText.h"
#include "shell/TreeImages.h"

using depot::WatchBand;

namespace {

// Fixture for the evaluator tests. Members are built in declaration order, so parameters is set
// before evaluator is built from it; declaring evaluator first would hand it parameters not yet
// built.
struct WatchEvaluationTest : ::testing::Test, depottest::DepotFixture {
    IndicatorParameters parameters = depottest::defaultIndicatorParameters();
    depot::WatchEvaluator evaluator{priceFiles, parameters};

    WatchEvaluationTest() {
        // The trailing comments give the newest close each case table below expects for these
        // shares.
        copyShare("AAPL");  // newest close 133.5
        copyShare("XOM");   // newest close 56
        // TINY gets only two days, so any name that reads more than two days back has no value for
        // it; the eight-thread test relies on this.
        writeShare("TINY", {"2021/04/20,7,8,6,7.25,100", "2021/04/21,7,8,7,7.5,100"});
    }
    // Joins the lines into one newline-separated text and keeps only the records the reader
    // produced, so a line the reader drops would shorten the result.
    static depot::WatchlistEntries entriesOf(const QStringList& lines) {
        return depot::readRecordLists<depot::WatchlistEntries>(lines.join("\n")).records;
    }
};

}  // namespace

TEST_F(WatchEvaluationTest, EachEntryIsAboveInsideBelowOrWithoutValue) {
    // A null value leaves the shown text unchecked, as for RSI, whose exact number the table does
    // not fix. Both thresholds count as inside. In the reversed band 60,50, 56 is below the lower
    // and above the upper, and the result is Below.
    const struct {
        const char* line;
        const char* value;
        WatchBand band;
    } cases[] = {
        {"AAPL,Apple,CLOSE,130,140", "133.50", WatchBand::Inside},
        {"AAPL,Apple,close,140,150", "133.50", WatchBand::Below},
        {"XOM,Exxon,CLOSE,50,55", "56.00", WatchBand::Above},
        {"XOM,Exxon,CLOSE,56,60", "56.00", WatchBand::Inside},  // equal to the lower threshold
        {"XOM,Exxon,CLOSE,50,56", "56.00", WatchBand::Inside},  // equal to the upper threshold
        {"XOM,Exxon,CLOSE,NA,NA", "56.00", WatchBand::Above},   // "NA" thresholds read 0
        {"XOM,Exxon,CLOSE,60,50", "56.00", WatchBand::Below},   // a reversed band: below wins
        {"TINY,Tiny,CLOSE,7,8", "07.50", WatchBand::Inside},
        {"AAPL,Apple,RSI,0,100", nullptr, WatchBand::Inside},
        {"AAPL,Apple,NO SUCH INDICATOR,0,100", "NA", WatchBand::NoValue},
        {"NOFILE,None,CLOSE,0,100", "NA", WatchBand::NoValue},  // right after shares with prices
        {"../XOM,Path,CLOSE,0,100", "NA", WatchBand::NoValue},
        {",Empty,CLOSE,0,100", "NA", WatchBand::NoValue},
    };
    QStringList lines;
    for (const auto& c : cases) lines.append(c.line);
    const depot::WatchlistEntries entries = entriesOf(lines);
    // One result per line, so no line may be merged or dropped, even the one with an empty symbol.
    ASSERT_EQ(entries.count(), static_cast<int>(std::size(cases)));
    // Results come back in entry order whatever the thread count, so index k matches case k on one
    // thread and on three.
    for (int threads : {1, 3}) {
        const depot::WatchEvaluator::Outcome outcome = evaluator.Evaluate(entries, 0, -1, {}, {threads, 5});
        ASSERT_FALSE(outcome.cancelled);
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const depot::WatchResult& r = outcome.results[k];
            if (cases[k].value) {
                EXPECT_EQ(r.Watch_Last_Value_Text, cases[k].value) << cases[k].line;
            }
            EXPECT_EQ(r.band, cases[k].band) << cases[k].line;
            // A value is present exactly when the band is not NoValue; "NA" text and NoValue go
            // together.
            EXPECT_EQ(r.value.has_value(), cases[k].band != WatchBand::NoValue) << cases[k].line;
        }
    }
    const depot::WatchResult aapl = evaluator.Evaluate(entries, 0, 1).results.front();
    EXPECT_EQ(aapl.Newest_Date, "2021/04/21");
    // The evaluation loads prices into its own storage and leaves the fixture's loaded series at
    // zero days.
    EXPECT_EQ(prices.Days_Loaded, 0) << "the chart's series stay untouched";
}

TEST_F(WatchEvaluationTest, EveryNameGivesTheSameValuesOnOneThreadAndOnEight) {
    QStringList lines;
    for (const QString& name : depot::Watch_Indicator_List_Names())
        for (const char* share : {"AAPL", "XOM", "TINY"}) lines.append(QString("%1,x,%2,0,0").arg(share, name));
    const depot::WatchlistEntries entries = entriesOf(lines);
    const auto one = evaluator.Evaluate(entries, 0, -1, {}, {1, 5}).results;
    const auto eight = evaluator.Evaluate(entries, 0, -1, {}, {8, 5}).results;
    // 68 names times 3 shares gives 204 results.
    ASSERT_EQ(one.size(), static_cast<std::size_t>(68 * 3));
    QSet<QString> distinct;
    for (std::size_t k = 0; k < one.size(); ++k) {
        // TINY's two days are enough only for the names that read no further back.
        const depot::WatchIndicator& indicator = depot::Watch_Indicators()[k / 3];
        const bool tiny = k % 3 == 2;
        // TINY, at k % 3 == 2, has a value only when the name reaches back at most its two days.
        ASSERT_EQ(one[k].value.has_value(), !tiny || depot::Watch_Reach(indicator, parameters) <= 2)
            << lines[static_cast<qsizetype>(k)].toStdString();
        EXPECT_EQ(one[k].Watch_Last_Value_Text, eight[k].Watch_Last_Value_Text)
            << lines[static_cast<qsizetype>(k)].toStdString();
        distinct.insert(one[k].Watch_Last_Value_Text);
    }
    // Over 100 distinct texts shows the names are not mapped onto a few shared calculations.
    EXPECT_GT(distinct.size(), 100) << "the names compute different indicators";
}

// The names the watchlist shares with the indicator window compute the same value as the
// indicator window's calculation of that name.
TEST_F(WatchEvaluationTest, SharedNamesMatchTheIndicatorWindowsCalculation) {
    int compared = 0;
    for (const depot::WatchIndicator& watched : depot::Watch_Indicators()) {
        // Only watch names that the indicator window also knows, and that have a calculation
        // there, are compared.
        const IndicatorName* shown = findIndicatorName(watched.name);
        if (!shown || !shown->calculate) continue;
        depot::ShareWorkspace w;
        // Assigns through the IndicatorParameters base, so only the parameter part of the engine
        // takes the test's settings.
        static_cast<IndicatorParameters&>(w.engine) = parameters;
        ASSERT_TRUE(depot::loadShareHistory(priceFiles, "AAPL", w.prices, w.bytes));
        // Analyses all loaded days, so the window's calculation sees the same history as the
        // evaluator.
        w.prices.Analysis_Days = w.prices.Days_Loaded;
        calculateWithUserParameters(w.engine, *shown);
        // Reads the series at index 1, the value the watch evaluation must equal.
        const double expected = shown->series.value(w.engine, 1);
        const auto result =
            evaluator.Evaluate(entriesOf({"AAPL,x," + QString::fromUtf8(watched.name.data()) + ",0,0"}));
        EXPECT_EQ(result.results[0].value, expected) << watched.name;
        ++compared;
    }
    // At least 30 comparisons, so a lookup that silently skipped most names would fail here.
    EXPECT_GE(compared, 30);
}

TEST(WatchIndicatorNames, SixtyEightNamesInTheWindowsOrderAndTheAddDialogsOrder) {
    const QStringList names = depot::Watch_Indicator_List_Names();
    ASSERT_EQ(names.size(), 68);
    // Putting the names in a set catches duplicates that a plain count of 68 would miss.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 68);
    EXPECT_EQ(names.first(), "ADX");
    EXPECT_EQ(names.last(), "WILLIAMS%R");
    // The add dialog uses its own order; the checks pin a few neighbours, and the final set
    // comparison proves it offers the same 68 names.
    const QStringList added = depot::Add_Dialog_Indicator_Names();
    ASSERT_EQ(added.size(), 68);
    EXPECT_EQ(added.indexOf("GAPO"), added.indexOf("EHLERS") + 1);
    EXPECT_EQ(added.mid(added.indexOf("PIVOT-R3"), 6),
              QStringList({"PIVOT-R3", "PIVOT-R2", "PIVOT-R1", "PIVOT-S3", "PIVOT-S2", "PIVOT-S1"}));
    EXPECT_EQ(added.mid(added.indexOf("SHO"), 5), QStringList({"SHO", "SRSI", "ST", "STC", "TBI"}));
    EXPECT_EQ(QSet<QString>(added.begin(), added.end()), QSet<QString>(names.begin(), names.end()));
    // The lookup ignores case and accepts the umlaut; a combined name such as "ADX UND ADXR" is
    // not a watch name.
    EXPECT_TRUE(depot::findWatchIndicator("chaikin volatilität"));
    EXPECT_FALSE(depot::findWatchIndicator("ADX UND ADXR"));
}

TEST_F(WatchEvaluationTest, ThePreviewShowsPositionsAndOtherNamesInTheirPatterns) {
    depot::ShareWorkspace w;
    static_cast<IndicatorParameters&>(w.engine) = parameters;
    ASSERT_TRUE(depot::loadShareHistory(priceFiles, "AAPL", w.prices, w.bytes));
    w.prices.Analysis_Days = w.prices.Days_Loaded;
    // Gives the text the watch evaluation shows for a name on AAPL, to compare with the preview.
    const auto watched = [&](const QString& name) {
        return evaluator.Evaluate(entriesOf({"AAPL,x," + name + ",0,0"})).results[0].Watch_Last_Value_Text;
    };
    // "-POSITION" names show the watch value's pattern "#00.00", others "##0.00".
    EXPECT_EQ(depot::Preview_Value_Text(w.engine, "bollinger-position"), watched("BOLLINGER-POSITION"));
    EXPECT_EQ(depot::Preview_Value_Text(w.engine, "CLOSE"), "133.50");
    // Loading TINY into the same workspace replaces AAPL, so the preview now reads TINY's close.
    ASSERT_TRUE(depot::loadShareHistory(priceFiles, "TINY", w.prices, w.bytes));
    w.prices.Analysis_Days = w.prices.Days_Loaded;
    // The preview shows 7.5 as "7.50", while the watch value for the same close reads "07.50".
    EXPECT_EQ(depot::Preview_Value_Text(w.engine, "close"), "7.50");
    EXPECT_EQ(depot::Preview_Value_Text(w.engine, "UNKNOWN"), std::nullopt);
    // DM+, DM- and TCF preview their smoothed or companion lines, not the watched series.
    ASSERT_TRUE(depot::loadShareHistory(priceFiles, "AAPL", w.prices, w.bytes));
    w.prices.Analysis_Days = w.prices.Days_Loaded;
    for (const char* name : {"DM+", "DM-", "TCF"}) {
        const std::optional<QString> preview = depot::Preview_Value_Text(w.engine, name);
        ASSERT_TRUE(preview) << name;
        // Compares the numbers the texts read as, so a difference only in formatting cannot pass
        // as a different line.
        EXPECT_NE(platform::lenientNumberOf(*preview), platform::lenientNumberOf(watched(name))) << name;
    }
}

TEST_F(WatchEvaluationTest, TheWindowsRowsShowValuesAndColourTheCrossedThresholds) {
    // XOM's upper threshold 50.004 shows as "50.00" and its "NA" lower threshold as "00.00"; TINY
    // sits on both of its thresholds.
    const depot::WatchlistEntries entries = entriesOf({"AAPL,Apple Inc.,CLOSE,140,150", "XOM,Exxon,CLOSE,NA,50.004",
                                                       "NOFILE,None,CLOSE,1,2", "TINY,Tiny,CLOSE,7.5,7.5"});
    const std::vector<depot::WatchRow> rows = depot::Watchlist_Rows(entries, depot::listScroll(4, 0), evaluator);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Label_Aktien_Name, "Apple Inc.");
    EXPECT_EQ(rows[0].Text_untere_Schwelle, "140.00");
    EXPECT_EQ(rows[0].Label_Last_Value, "133.50");
    EXPECT_EQ(rows[0].Label_Last_Value_ToolTip, "2021/04/21");
    // AAPL's 133.50 lies under its lower threshold of 140, so only the lower one counts as
    // crossed.
    EXPECT_TRUE(rows[0].Lower_Crossed);
    EXPECT_FALSE(rows[0].Upper_Crossed);
    EXPECT_EQ(rows[1].Text_untere_Schwelle, "00.00");
    EXPECT_EQ(rows[1].Text_obere_Schwelle, "50.00");
    EXPECT_FALSE(rows[1].Lower_Crossed);
    // 56 is above the upper threshold of 50.004, so only the upper one counts as crossed.
    EXPECT_TRUE(rows[1].Upper_Crossed);
    EXPECT_EQ(rows[2].Label_Last_Value, "NA");
    EXPECT_FALSE(rows[2].Lower_Crossed || rows[2].Upper_Crossed);
    EXPECT_EQ(rows[3].Label_Last_Value, "07.50");
    EXPECT_FALSE(rows[3].Lower_Crossed || rows[3].Upper_Crossed) << "a value on a threshold colours neither";
}

TEST_F(WatchEvaluationTest, TheTreeListsEveryWatchlistAndSortsEachEntryIntoItsGroup) {
    folder.writeFile("DATA/STOCKWATCHER/Alpha.List", "AAPL,Apple,CLOSE,140,150\r\nXOM,Exxon,CLOSE,30,70\r\n");
    folder.writeFile("DATA/STOCKWATCHER/beta.list", "XOM,Exxon,CLOSE,50,55\r\nNOFILE,None,CLOSE,1,2\r\n");
    // A file with a temporary-write suffix must not appear as a watchlist; the expected nodes list
    // only Alpha and beta.
    folder.writeFile("DATA/STOCKWATCHER/Beta.List.kvtmp-Ab12Cd", "left by a crashed write");
    shell.Watchlist_File_Path = "untouched";
    depot::WatchlistTree tree(files, evaluator);
    texts.Load_Other_Texts(testsupport::shippedDataPath() + "/Localization/Language_GER.txt");
    const std::vector<PortfolioTreeNode> nodes = tree.Watchlist_Tree_Nodes(texts);
    // Nodes come in order: the three group nodes at 0 to 2, one node per list at 3 and 4, then
    // each entry under its list, followed by its classified copy under group 0 (below), 1 (above)
    // or 2 (inside). NOFILE has no value, so it gets only its list node, with the no-data image.
    const struct {
        const char *text, *image;
        int parent;
    } expected[] = {
        {"Unterhalb", "Unterhalb", -1},
        {"Oberhalb", "Oberhalb", -1},
        {"Innerhalb", "Innerhalb", -1},
        {"Alpha", "Auge", -1},
        {"beta", "Auge", -1},
        {"AAPL   CLOSE(140   150)", "Aktienkurs", 3},
        {"AAPL  CLOSE =133.50 < 140", "Unterhalb", 0},
        {"XOM   CLOSE(30   70)", "Aktienkurs", 3},
        {"XOM  CLOSE  30 < 56.00 < 70", "Innerhalb", 2},
        {"XOM   CLOSE(50   55)", "Aktienkurs", 4},
        {"XOM  CLOSE =56.00 > 55", "Oberhalb", 1},
        {"NOFILE   CLOSE(1   2)", "Aktienkurs_no_data", 4},
    };
    ASSERT_EQ(nodes.size(), std::size(expected));
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        EXPECT_EQ(nodes[k].text, expected[k].text) << k;
        EXPECT_EQ(nodes[k].image, expected[k].image) << k;
        EXPECT_EQ(nodes[k].parent, expected[k].parent) << k;
        // Each image must be a key of the tree's image list, or the node would have no picture.
        EXPECT_TRUE(ImageList1_Keys().contains(nodes[k].image)) << k;
    }
    // Building the tree leaves the shell's watchlist path as it was.
    EXPECT_EQ(shell.Watchlist_File_Path, "untouched");
    // The groups follow the interface's language.
    texts.Load_Other_Texts(testsupport::shippedDataPath() + "/Localization/Language_ENG.txt");
    const std::vector<PortfolioTreeNode> english = tree.Watchlist_Tree_Nodes(texts);
    EXPECT_EQ(english[0].text, "Below");
    EXPECT_EQ(english[1].text, "Above");
    EXPECT_EQ(english[2].text, "Within");
    // Only the labels follow the language; the group images keep their names.
    EXPECT_EQ(english[2].image, "Innerhalb");
}

TEST(WatchlistTreeClick, OpensTheSymbolOfAnEntryOrAClassifiedEntryOnly) {
    // With the flag set, the symbol is the text before the first space. A leading space, or a text
    // with nothing after the symbol, gives no symbol, and so does a node without the flag.
    EXPECT_EQ(depot::Watchlist_Node_Symbol("AAPL   CLOSE(140   150)", true), "AAPL");
    EXPECT_EQ(depot::Watchlist_Node_Symbol("XOM  CLOSE =56.00 > 55", true), "XOM");
    EXPECT_EQ(depot::Watchlist_Node_Symbol("Alpha", false), "");
    EXPECT_EQ(depot::Watchlist_Node_Symbol("Unterhalb", false), "");
    EXPECT_EQ(depot::Watchlist_Node_Symbol(" AAPL CLOSE", true), "");
    EXPECT_EQ(depot::Watchlist_Node_Symbol("AAPL", true), "");
}

TEST_F(WatchEvaluationTest, TheAddDialogsPreviewProposesABandAroundTheCloseOnly) {
    writeShare("TWENTY", {"2021/04/20,19,21,18,19.5,100", "2021/04/21,20,21,19,20,100"});
    // Symbol and name are matched without regard to case. A close of 20 proposes 18 and 22, ten
    // percent either side.
    const depot::WatchEvaluator::Preview close = evaluator.Preview_Entry("twenty", "close");
    EXPECT_EQ(close.Label_Last_Value, "20.00");
    EXPECT_EQ(close.Text_ADD_NEW_Untere, "18.00");
    EXPECT_EQ(close.Text_ADD_NEW_Obere, "22.00");
    const depot::WatchEvaluator::Preview rsi = evaluator.Preview_Entry("AAPL", "RSI");
    EXPECT_NE(rsi.Label_Last_Value, "NA");
    // Unset optionals mean the dialog keeps whatever the threshold boxes already hold.
    EXPECT_FALSE(rsi.Text_ADD_NEW_Untere) << "other names leave the threshold boxes alone";
    EXPECT_FALSE(rsi.Text_ADD_NEW_Obere);
    // A share without prices and an unknown name both give "NA" in the value and in both threshold
    // boxes.
    for (const auto& [symbol, name] : {std::pair{"NOFILE", "CLOSE"}, std::pair{"AAPL", "NO SUCH NAME"}}) {
        const depot::WatchEvaluator::Preview none = evaluator.Preview_Entry(symbol, name);
        EXPECT_EQ(none.Label_Last_Value, "NA") << symbol;
        EXPECT_EQ(none.Text_ADD_NEW_Untere, "NA") << symbol;
        EXPECT_EQ(none.Text_ADD_NEW_Obere, "NA") << symbol;
    }
}
