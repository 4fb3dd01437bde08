/*
 * Checks the texts the results side makes from a backtest. These are the number formats, the
 * comma-separated line per backtest and its header, the trade list turned into table columns, the
 * proposed export name, and the export that writes a file and asks before replacing one.
 * handFixtureResult runs the fixture system over closes starting at kFixtureStart, and the tests
 * vary only those closes. The export test takes files, message boxes and texts from ModuleFixture
 * and a recording opener, so it reads the prompts and opened paths without showing anything.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "BacktestFixture.h"
#include "ModuleFixture.h"
#include "screener/ResultText.h"
#include "tradingsystems/NumberTexts.h"
#include "tradingsystems/ResultLabels.h"
#include "tradingsystems/SimulationResults.h"

using namespace tradingsystems;

namespace {

// With the default closes this gives the reference backtest of two closed trades; twenty equal
// closes give one with no trade.
BacktestResult handFixtureResult(const std::vector<double>& closes = tstest::handFixtureCloses()) {
    tstest::ShareRun share;
    share.share(tstest::kFixtureStart, closes);
    return share.run(tstest::handFixtureSystem());
}

// A fixed today keeps the invested-days field reproducible: from 2010/03/04 to this date is 28
// days.
const QDate kToday{2010, 4, 1};

}  // namespace

// F2 shows -0.001 as "0.00" with no minus sign, F0 leaves zero empty and rounds 1189.5 up to 1190,
// and Signed_Text puts a space before any value that is not negative so signs line up.
TEST(ResultTexts, NumberFormats) {
    EXPECT_EQ(F2(0), "0.00");
    EXPECT_EQ(F2(1234.5), "1234.50");
    EXPECT_EQ(F2(-0.001), "0.00");
    EXPECT_EQ(F0(0), "");
    EXPECT_EQ(F0(-245), "-245");
    EXPECT_EQ(F0(1189.5), "1190");
    EXPECT_EQ(Signed_Text(12), " 12");
    EXPECT_EQ(Signed_Text(0), " 0");
    EXPECT_EQ(Signed_Text(-3), "-3");
}

TEST(ResultTexts, OneLineOfTheResultsTablePerBacktest) {
    // The line has 19 fields and ends with CRLF; the header it belongs under has 18 commas to
    // match.
    EXPECT_EQ(Result_Line("User-defined", "FIX", handFixtureResult(), kToday, true),
              "User-defined,FIX,0.60,-245,-2.45 %,-3.85 %, 2, 1,50.00 %, 1,-0.25 %,-1.23 %,5.00,619.00,-0.40,"
              "-122.50,-6174.00,-0.33,no\r\n");
    EXPECT_EQ(Results_Table_Header().count(u','), 18);
}

TEST(ResultTexts, ABacktestWithoutTrades) {
    // No closed trade: field 4 empty, field 12 "0.00 %".
    const BacktestResult none = handFixtureResult(std::vector<double>(20, 40.0));
    // A comma in the system name is written as a semicolon, so the line keeps its 19 fields.
    EXPECT_EQ(Result_Line("A,B.SIM", "X", none, kToday, false),
              "A;B.SIM,X,0.00,,0.00 %,0.00 %, 0, 0,0.00 %, 0,0.00 %,0.00 %,0.00,0.00,0.00,0.00,0.00,0.00,no\r\n");
}

TEST(ResultTexts, SystemInvestedGivesTheDaysOfAPositionOpenAtTheEnd) {
    // Bought on 2010/03/04 and never sold: no closed trade.
    std::vector<double> rising = tstest::handFixtureCloses();
    // Holding every close from index 4 at 52 leaves the position bought on 2010/03/04 open to the
    // end.
    for (std::size_t i = 4; i < rising.size(); ++i) rising[i] = 52.0;
    const BacktestResult openAlone = handFixtureResult(rising);
    ASSERT_TRUE(openAlone.trades.open());
    ASSERT_EQ(openAlone.statistics.HS_Trade_Count, 0);
    // Two closed trades, then bought again on 2010/03/22.
    std::vector<double> rebought = tstest::handFixtureCloses();
    // Holding the closes from index 15 lets two trades close and a third buy stay open.
    for (std::size_t i = 15; i < rebought.size(); ++i) rebought[i] = 52.0;
    const BacktestResult openAfterTrades = handFixtureResult(rebought);
    ASSERT_TRUE(openAfterTrades.trades.open());
    ASSERT_EQ(openAfterTrades.statistics.HS_Trade_Count, 2);
    const BacktestResult allClosed = handFixtureResult();

    // The last field depends on the case. For a stored system it counts the days since the open
    // buy. For the window's own system it reads "no" when no trade closed, but counts the days
    // when there were closed trades before the open buy.
    const struct {
        const BacktestResult& result;
        bool ownSystem;
        const char* invested;
    } cases[] = {
        {openAlone, false, " 28"},        // a stored system: the days from 2010/03/04 to 2010/04/01
        {openAlone, true, "no"},          // the window's own system over a portfolio: no closed trade
        {openAfterTrades, false, " 10"},  // from 2010/03/22
        {openAfterTrades, true, " 10"},  {allClosed, true, "no"},  // every position closed
    };
    for (const auto& c : cases)
        EXPECT_EQ(Result_Line("S", "X", c.result, kToday, c.ownSystem).section(u',', 18), QString(c.invested) + "\r\n")
            << c.invested << " own system " << c.ownSystem;
}

// A system without a losing trade: gross profit over a loss of 0 has no finite factor. It
// reads "N/A" in the results table (and so in its export), the result tab and the tree,
// never the gross profit, and the list sorts it above every finite factor.
TEST(ResultTexts, AProfitFactorWithoutALossIsNAAndSortsHighest) {
    std::vector<double> closes = tstest::handFixtureCloses();
    BacktestResult onlyWinners = handFixtureResult(closes);
    // The stored factor is forced to 0 with the unbounded flag set, so the expected "N/A" must
    // come from the flag and never from the number.
    onlyWinners.statistics.HS_Profit_Factor = 0.0;
    onlyWinners.statistics.Profit_Factor_Unbounded = true;
    const QString line = Result_Line("User-defined", "ADSK", onlyWinners, kToday, false);
    EXPECT_EQ(line.section(u',', 2, 2), "N/A");
    EXPECT_EQ(Profit_Factor_Text(onlyWinners.statistics), "N/A");
    EXPECT_EQ(Caption_Of(Result_Label_Captions(onlyWinners, "10000"), "Label_HS_TRADE_PROFITFAKTOR"), "N/A");
    EXPECT_EQ(Tree_Result_Labels(onlyWinners.statistics).Label_Profitfaktor, "Profitfactor: N/A");

    QStringList factors{"1.50", "N/A", "39199.61", "0.60"};
    // Sorting with "greater than zero" as the order gives a descending list, and stable_sort keeps
    // equal texts in place; compareResultValues ranks "N/A" above 39199.61.
    std::stable_sort(factors.begin(), factors.end(),
                     [](const QString& x, const QString& y) { return compareResultValues(x, y, false) > 0; });
    EXPECT_EQ(factors, QStringList({"N/A", "39199.61", "1.50", "0.60"})) << "descending";
}

TEST(ResultTexts, TheListShowsTheHeaderFieldsAsColumnsAndEveryLineAsARow) {
    // The trade list is read back as a table: its header gives 11 columns, with the caption's
    // trailing spaces kept, and its two trades give two rows.
    const SimulationList list = Simulation_List_From_CSV(Trade_List_Text(handFixtureResult()));
    ASSERT_EQ(list.columns.size(), 11);
    EXPECT_EQ(list.columns[0], "K-Datum  ");
    EXPECT_EQ(list.columnWidthsTwips[0], 9 * 120);
    ASSERT_EQ(list.rows.size(), 2);
    EXPECT_EQ(list.rows[1][0], "2010/03/12");
    // The last cell of the second trade is 9755.00, the end capital the runner test also reads.
    EXPECT_EQ(list.rows[1][10], "9755.00");
    // A short line leaves its last cells empty.
    const SimulationList shortLine = Simulation_List_From_CSV("A,B,C\r\n1,2\r\n");
    // Rows are padded to the header's width with empty cells: three columns, two values.
    EXPECT_EQ(shortLine.rows[0], QStringList({"1", "2", ""}));
}

TEST(ResultTexts, TheProposedExportName) {
    // The name is built from the portfolio, "_Simulation_", the ISO date and the system name with
    // .SIM replaced by .csv. Empty parts stay as empty segments.
    EXPECT_EQ(Export_File_Name("^_MEINE_FAVORITEN", QDate(2024, 3, 5), "RSI-Test.SIM"),
              "^_MEINE_FAVORITEN_Simulation_2024-03-05_RSI-Test.csv");
    EXPECT_EQ(Export_File_Name("", QDate(2024, 3, 5), ""), "_Simulation_2024-03-05_.csv");
    // A portfolio or system name that holds a path separator is dropped entirely, leaving the same
    // name as with empty inputs.
    EXPECT_EQ(Export_File_Name("../etc", QDate(2024, 3, 5), "a/b.SIM"), "_Simulation_2024-03-05_.csv");
}

struct ExportTest : tstest::ModuleFixture {
    testsupport::RecordingOpener opener;
    // The export reaches the file system, message boxes, texts and file opener only through these
    // services.
    ExportServices services{files, msg, texts, opener};
};

TEST_F(ExportTest, TheExportWritesTheResultTextAndOneLineEndAndOffersToOpenIt) {
    const QString csv = "A,B\r\n1,2\r\n";
    const QString target = path("Auswertungen/x_Simulation_2024-03-05_.csv");
    QDir().mkpath(path("Auswertungen"));
    boxes.answers = {platform::MsgAnswerYes};
    // The target is given with blanks around it and is trimmed. The file receives the text plus
    // one more CRLF, and the Yes to the open prompt passes the path to the opener.
    EXPECT_TRUE(Export_Simulation_Results(services, " " + target + " ", csv));
    EXPECT_EQ(bytes("Auswertungen/x_Simulation_2024-03-05_.csv"), "A,B\r\n1,2\r\n\r\n");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Msg_Execute_Excel_Header");
    EXPECT_EQ(opener.opened, QStringList({target}));

    // An existing file is replaced only after a Yes.
    boxes.answers = {platform::MsgAnswerNo};
    EXPECT_FALSE(Export_Simulation_Results(services, target, "other"));
    EXPECT_EQ(boxes.boxes.back().title, "Msg_File_Already_Exist_Header");
    EXPECT_EQ(bytes("Auswertungen/x_Simulation_2024-03-05_.csv"), "A,B\r\n1,2\r\n\r\n");

    // A target that cannot be written says so: a name the program does not write under,
    // a folder that is not there.
    boxes.boxes.clear();
    // A name with a colon is refused as a wrong entry that names the file, and no file is created.
    // A missing folder gives a not-written box with the full path.
    EXPECT_FALSE(Export_Simulation_Results(services, path("Auswertungen/a:b.csv"), csv));
    EXPECT_FALSE(Export_Simulation_Results(services, path("Fehlt/x.csv"), csv));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].title, "Msg_Wrong_Entry_Header");
    EXPECT_TRUE(boxes.boxes[0].prompt.contains("a:b.csv"));
    EXPECT_EQ(boxes.boxes[1].title, "Msg_File_Not_Written_Header");
    EXPECT_TRUE(boxes.boxes[1].prompt.contains(path("Fehlt/x.csv")));
    EXPECT_FALSE(QFile::exists(path("Auswertungen/a:b.csv")));
    // Only the first, successful export reached the opener.
    EXPECT_EQ(opener.opened.size(), 1);
}
