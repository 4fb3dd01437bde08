// The screener run over a folder of fixture shares: the input list, the checks, the count
// labels, the working list from criterion to criterion, the same results on any number of
// threads and in any list order, a cancelled run, and saving the result.
#include <gtest/gtest.h>

#include <algorithm>

#include "marketdata/PriceFiles.h"
#include "screener/FilterCriteria.h"
#include "screener/ScreenerProgress.h"
#include "shell/LanguageTexts.h"
#include "screener/ScreenerFixture.h"

namespace {

using screenertest::ScreenerFixture;

// Flattens every pass list of a result into one "symbols|values" string each: the list of each
// criterion row, the upper Bollinger list, the age failures and the candlestick hits, followed by
// the working list. This lets whole runs be compared with one EXPECT_EQ.
QStringList allLists(const screener::FilterResults& r) {
    QStringList text;
    const auto add = [&text](const screener::PassList& l) { text.append(l.Symbols.join(',') + '|' + l.Values.join(',')); };
    // row.list is a pointer to a member of FilterResults, applied with .* to get that criterion's
    // list.
    for (const screener::CriterionRow& row : screener::Criterion_Rows()) add(r.*row.list);
    add(r.BB_Trend_Upper_Pass);
    add(r.Age_Failed);
    add(r.CS_Hit);
    text.append(r.Filter_Working_List.join(','));
    return text;
}

// Everything on that the fixture shares can pass in part.
screener::FilterSettings aBusyRun(screener::FilterSettings s) {
    for (const char* check : {"Check_RSI", "Check_ADX", "Check_Bollinger_Trends", "Check_KAMA", "Check_Volatilität_Kurs",
                              "Check_CS_ANALYSE"})
        s.set(check, "1");
    // The RSI window of 20 to 80 and the ADX window of 0 to 100 are wide, so many shares pass and
    // the later criteria still get input.
    s.set("Combo_RSI_Größer_als", "20");
    s.set("Combo_RSI_Kleiner_als", "80");
    s.set("Combo_ADX_Größer_als", "0");
    s.set("Combo_ADX_Kleiner_als", "100");
    s.set("Combo_Bollinger_Trend_Oben", "Fallend");
    s.set("Combo_Bollinger_Trend_Unten", "Steigend");
    s.set("Combo_KAMA", "kleiner Schluss");
    s.set("Combo_KURS_Schwankungen", "1");
    s.set("Combo_Candle_Periode", "30");
    // These are the candle patterns the candlestick check looks for.
    s.List_CANDLE_AUSWAHL = {"BULL Harami", "BEAR Harami", "BULL Engulfing", "BEAR Engulfing", "BEAR Tweezer Top"};
    return s;
}

}  // namespace

TEST(ScreenerRun, WithoutCriteriaTheWorkingListIsTheListsSharesWithPrices) {
    ScreenerFixture f;
    f.copyShares({"MSFT", "IBM", "TXN"});
    // SAP is in the list, but no price file was copied for it.
    f.writeList("^TEST", {"TXN", "SAP", "MSFT", "IBM"});
    screener::FilterSettings s = screenertest::allOff(f.today());
    s.set("Combo_Index", "^TEST");
    ASSERT_TRUE(f.run(s));
    // The working list keeps the order of the list file and leaves out SAP, which has no prices.
    EXPECT_EQ(f.results().Filter_Working_List, QStringList({"TXN", "MSFT", "IBM"}));
    EXPECT_EQ(f.results().Index_Missing_Kurse_Symbols, QStringList({"SAP"}));
    EXPECT_EQ(f.view.labels["Label_Alter_INPUT"], "3");
    // With every criterion off, each row's passed label shows all three shares and its not-passed
    // label shows 0; rows without an input label skip that check.
    for (const screener::CriterionRow& row : screener::Criterion_Rows()) {
        EXPECT_EQ(f.view.labels[row.passedLabel], "3") << row.passedLabel;
        EXPECT_EQ(f.view.labels[row.notPassedLabel], "0") << row.notPassedLabel;
        if (row.inputLabel) {
            EXPECT_EQ(f.view.labels[row.inputLabel], "3") << row.inputLabel;
        }
    }
    EXPECT_EQ(f.view.labels["Label_CS_Output_passed"], "3");
    // After the run, the caption is back to "Filter" and the view is enabled again.
    EXPECT_EQ(f.view.caption, "Filter");
    EXPECT_TRUE(f.view.enabled);
    // The list became the program's list in memory.
    EXPECT_EQ(f.program->portfolios.Portfolio_Count, 4);
    EXPECT_EQ(f.program->portfolios.Portfolio_List_Relative_Path, "PORTFOLIOS\\^TEST.List");
}

TEST(ScreenerRun, TheFolderOptionTakesThePriceFilesOfShares) {
    ScreenerFixture f;
    f.copyShares({"MSFT", "IBM"});
    // The price folder also holds ^GDAXI.csv and notes.txt, yet the expected working list is just
    // the two names in Kurse_Folder_Symbols.
    f.folder.writeFile("DATA/Kurse/^GDAXI.csv", "2021/04/21,1,1,1,1,1\r\n");
    f.folder.writeFile("DATA/Kurse/notes.txt", "no prices\r\n");
    f.program->screener.Kurse_Folder_Symbols = {"IBM", "MSFT"};
    screener::FilterSettings s = screenertest::allOff(f.today());
    s.set("Option_INPUT", "2");
    s.set("Combo_Index", "^FEHLT");  // no list is needed for the folder
    ASSERT_TRUE(f.run(s));
    EXPECT_EQ(f.results().Filter_Working_List, QStringList({"IBM", "MSFT"}));
    // No message box appears, although the list named in Combo_Index does not exist.
    EXPECT_TRUE(f.boxes->boxes.empty());
}

TEST(ScreenerRun, AMissingListIsReportedAndNothingRuns) {
    ScreenerFixture f;
    f.program->texts.Msg_File_Not_Available_Text_01 = "Nicht gefunden:";
    // A name that does not exist and a path that leads out of the folder are both expected to get
    // the not-found message.
    for (const char* name : {"^FEHLT", "../../etc/passwd"}) {
        // The boxes are cleared on each pass, so the expected single box belongs to this name.
        f.boxes->boxes.clear();
        screener::FilterSettings s = screenertest::allOff(f.today());
        s.set("Combo_Index", name);
        EXPECT_FALSE(f.run(s));
        ASSERT_EQ(f.boxes->boxes.size(), 1u) << name;
        EXPECT_TRUE(f.boxes->boxes[0].prompt.startsWith("Nicht gefunden:\r\n")) << name;
        EXPECT_TRUE(f.view.enabled);
    }
}

TEST(ScreenerRun, OnlyTheLastFailingCheckIsShownAndNothingIsFiltered) {
    ScreenerFixture f;
    screener::FilterSettings s = f.listOf({"MSFT"});
    f.program->texts.Msg_Wrong_Logical_Condition_Text_01 = "Zeile 1";
    f.program->texts.Msg_Wrong_Volatility_Timeframe_Quote_Text_01 = "Zeile 13";
    // A smaller-than bound of 2 together with a greater-than bound of 5 is one failing check, and
    // an empty volatility period is a second one.
    s.set("Combo_Bollinger_Kleiner_als", "2");
    s.set("Combo_Bollinger_Größer_als", "5");
    s.set("combo_ZEITRAUM_KURS_SCHWANKUNGEN", "");
    // This label is set before the run; it is still 17 afterwards, which shows that the checks
    // come before any label is reset.
    f.view.labels["Label_ADX_OUTPUT"] = "17";
    EXPECT_FALSE(f.run(s));
    ASSERT_EQ(f.boxes->boxes.size(), 1u);
    // Although two checks fail, only one box appears, and it carries the text of the
    // volatility-period check.
    EXPECT_TRUE(f.boxes->boxes[0].prompt.startsWith("Zeile 13\r\n"));
    EXPECT_EQ(f.view.labels["Label_RSI_OUTPUT"], "0");
    EXPECT_EQ(f.view.labels["Label_ADX_OUTPUT"], "17");
    EXPECT_TRUE(f.results().Filter_Working_List.isEmpty());
    EXPECT_TRUE(f.view.enabled);
    // With no progress calls, no share was analysed.
    EXPECT_EQ(f.view.progressCalls, 0);
}

// A number box of a criterion that is on is read as the number it reads as ("1.000,5" is
// 1000.5, never 1) or named before anything changes, not even the labels the run resets;
// while its criterion is off nothing reads it. Before, every box was read leniently.
TEST(ScreenerRun, ANumberBoxInUseIsItsNumberOrNamedBeforeAnythingChanges) {
    ScreenerFixture f;
    f.copyShares({"MSFT", "IBM"});
    screener::FilterSettings s = f.listOf({"MSFT", "IBM"});
    f.program->texts.Msg_Box_Not_A_Number_Text_01 = "Text ";
    f.program->texts.Msg_Box_Not_A_Number_Text_02 = " im Feld ";
    f.program->texts.Msg_Box_Not_A_Number_Text_03 = ": ";
    s.set("Check_RSI", "1");
    // "12a3" is not a number; "2.000,5" is expected to read as 2000.5, with "." grouping thousands
    // and "," marking the decimals.
    s.set("Combo_RSI_Größer_als", "12a3");
    s.set("Combo_RSI_Kleiner_als", "2.000,5");
    f.view.labels["Label_RSI_OUTPUT"] = "17";
    EXPECT_FALSE(f.run(s));
    ASSERT_EQ(f.boxes->boxes.size(), 1u);
    // The message puts text parts 01, 02 and 03 around the rejected value and the box name.
    EXPECT_TRUE(f.boxes->boxes[0].prompt.startsWith(QString::fromUtf8("Text 12a3 im Feld Combo_RSI_Größer_als: ")));
    EXPECT_EQ(f.view.labels["Label_RSI_OUTPUT"], "17");
    EXPECT_EQ(f.view.progressCalls, 0);

    // A lower bound of 1000.5 lets no share pass, which shows the box was read as 1000.5 and not
    // as 1; "0,5" below reads as 0.5 and lets both shares pass.
    s.set("Combo_RSI_Größer_als", "1.000,5");
    EXPECT_TRUE(f.run(s));
    EXPECT_TRUE(f.results().RSI_Pass.Symbols.isEmpty());
    s.set("Combo_RSI_Größer_als", "0,5");
    EXPECT_TRUE(f.run(s));
    EXPECT_EQ(f.results().RSI_Pass.Symbols, QStringList({"MSFT", "IBM"}));
    // Off, the criterion's boxes are not read.
    s.set("Check_RSI", "0");
    // With the check off, a bad box does not stop the run, and the box count stays at the one box
    // from earlier.
    s.set("Combo_RSI_Größer_als", "12a3");
    EXPECT_TRUE(f.run(s));
    EXPECT_EQ(f.boxes->boxes.size(), 1u);
}

TEST(ScreenerRun, AnAbsoluteAgeLimitMustBeAFullDate) {
    ScreenerFixture f;
    screener::FilterSettings s = f.listOf({"MSFT"});
    s.set("Check_AKTIEN_ALTER", "1");
    s.set("Check_Alter_Absolut", "1");
    // A one-digit month makes this an incomplete date, so the run is refused.
    s.set("Combo_Datum", "2021/4/21");
    EXPECT_FALSE(f.run(s));
    ASSERT_EQ(f.boxes->boxes.size(), 1u);
    EXPECT_EQ(f.boxes->boxes[0].style, 48);
    // Even after the refusal, the age input label is expected to show the list's one share.
    EXPECT_EQ(f.view.labels["Label_Alter_INPUT"], "1");

    s.set("Combo_Datum", "2021/04/21");  // the newest day of the fixtures
    ASSERT_TRUE(f.run(s));
    EXPECT_EQ(f.results().Filter_Working_List, QStringList({"MSFT"}));
    // A limit one day past the newest price day drops MSFT as too old, which leaves the working
    // list empty.
    s.set("Combo_Datum", "2021/04/22");
    ASSERT_TRUE(f.run(s));
    EXPECT_TRUE(f.results().Filter_Working_List.isEmpty());
    EXPECT_EQ(f.results().Age_Failed.Values, QStringList({"1"}));
    // No share passed the age check, and one share is counted as failed.
    EXPECT_EQ(f.view.labels["Label_ALTER_OUTPUT"], "0");
    EXPECT_EQ(f.view.labels["Label_Count_Alter"], "1");
}

TEST(ScreenerRun, TheAgeLabelsCountTheSharesFoundTooOld) {
    // BAD's newest date cannot be read: it leaves the working list without being too old.
    ScreenerFixture f;
    screener::FilterSettings s = f.listOf({"MSFT", "IBM"});
    // BAD's date is written with dots and day first, unlike the slashed fixture dates, so its
    // newest date cannot be read.
    f.folder.writeFile("DATA/Kurse/BAD.csv", "21.04.2021,1,1,1,1,1\r\n");
    f.writeList("^TEST", {"MSFT", "BAD", "IBM"});
    s.set("Check_AKTIEN_ALTER", "1");
    s.set("Check_Alter_Absolut", "1");
    s.set("Combo_Datum", "2021/04/22");  // a day after the fixtures' newest day
    ASSERT_TRUE(f.run(s));
    EXPECT_EQ(f.results().Age_Failed.Symbols, QStringList({"MSFT", "IBM"}));
    EXPECT_TRUE(f.results().Filter_Working_List.isEmpty());
    // The input label counts all three listed shares. The output of 1 is BAD, which is not too old
    // even though it leaves the working list. Both count labels show the two too-old shares, and
    // the next criterion's input label shows 1.
    EXPECT_EQ(f.view.labels["Label_Alter_INPUT"], "3");
    EXPECT_EQ(f.view.labels["Label_ALTER_OUTPUT"], "1");
    EXPECT_EQ(f.view.labels["Label_Count_Alter"], "2");
    EXPECT_EQ(f.view.labels["Label_Count_Aktien_Alter"], "2");
    EXPECT_EQ(f.view.labels["Label_Marktkapital_Input"], "1");
}

TEST(ScreenerRun, TheProgressNamesTheStageTheCriterionAndTheShareBeingTested) {
    // The last report comes when every share is done and shows the step begun last: with
    // one worker, the last share's step.
    ScreenerFixture f;
    // With a single worker, the last share in the list (TXN) is the one named by the last progress
    // report.
    f.program->screener.batchOptions.threads = 1;
    LanguageTexts& t = f.program->texts;
    t.Txt_Analyse_Stock_Age = "Alter ...";
    t.Txt_Analyse_Fundamental_Data = "Fundamentaldaten ...";
    t.Txt_Analyse_Indicators = "Indikatoren ...";
    t.Txt_Analyse_Volatility = "Volatilität ...";
    t.Txt_Analyse_Candlestick = "Candlesticks ...";
    // Each case turns on one check. It expects the stage caption shown while that check runs, and
    // a last progress text of the form "<step> 3 / 3", with the share appended after "|".
    const struct {
        const char* check;
        const char* stage;
        const char* progress;
    } cases[] = {
        {"Check_AKTIEN_ALTER", "Alter ...", "Alter ... 3 / 3"},
        {"Check_EPS", "Fundamentaldaten ...", "Fundamentaldaten ... 3 / 3"},
        {"Check_ADX", "Indikatoren ...", "Analyse ADX 3 / 3"},
        {"Check_RSI", "Indikatoren ...", "Analyse RSI 3 / 3"},
        {"Check_Bollinger_Trends", "Indikatoren ...", "Analyse BOLLINGER TRENDS 3 / 3"},
        {"Check_GD1", "Indikatoren ...", "Analyse GD1 3 / 3"},
        {"Check_Volatilität_Volumen", "Volatilität ...", "Volatilität ... 3 / 3"},
        {"Check_CS_ANALYSE", "Candlesticks ...", "Candlesticks ... 3 / 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        screener::FilterSettings s = f.listOf({"MSFT", "IBM", "TXN"});
        s.set(c.check, "1");
        s.List_CANDLE_AUSWAHL = {"BULL Harami"};
        // Captions and progress texts are cleared for each case, so last() refers to this run
        // only.
        f.view.captions.clear();
        f.view.progressTexts.clear();
        ASSERT_TRUE(f.run(s));
        EXPECT_TRUE(f.view.captions.contains(c.stage)) << f.view.captions.join(" / ").toStdString();
        // Once the run is done, the caption always ends at "Filter".
        EXPECT_EQ(f.view.captions.last(), "Filter");
        ASSERT_FALSE(f.view.progressTexts.isEmpty());
        EXPECT_EQ(f.view.progressTexts.last(), QString(c.progress) + "|TXN");
    }
    // Before any step: the count alone.
    EXPECT_EQ(screener::Run_Progress_Texts(t, std::nullopt, {"MSFT"}, 0, 1).progressCaption, "Filter 0 / 1");
}

TEST(ScreenerRun, TheResultsAreTheSameOnAnyNumberOfThreadsAndInAnyListOrder) {
    ScreenerFixture f;
    const QStringList shares = screenertest::fixtureShares();
    // Runs all fixture shares through the busy settings, so several criteria cut the working list.
    screener::FilterSettings s = aBusyRun(f.listOf(shares));
    QStringList reversed = shares;
    std::reverse(reversed.begin(), reversed.end());
    // A second list holds the same shares in reverse order.
    f.writeList("^REVERSED", reversed);

    f.program->screener.batchOptions.threads = 1;
    ASSERT_TRUE(f.run(s));
    const QStringList one = allLists(f.results());
    const auto labels = f.view.labels;
    // These checks keep the comparison from being trivial: there are candlestick hits, and the
    // working list is neither empty nor the whole list.
    EXPECT_GT(f.results().CS_Hit.count(), 0);
    EXPECT_GT(f.results().Filter_Working_List.size(), 0);
    EXPECT_LT(f.results().Filter_Working_List.size(), shares.size());
    // Eight workers must give the same lists and labels as one worker.
    f.program->screener.batchOptions.threads = 8;
    ASSERT_TRUE(f.run(s));
    EXPECT_EQ(allLists(f.results()), one);
    EXPECT_EQ(f.view.labels, labels);

    // Each share keeps its values in the other order.
    const QStringList kept = f.results().Filter_Working_List;
    const QStringList rsiValues = f.results().RSI_Pass.Values;
    const QStringList rsiSymbols = f.results().RSI_Pass.Symbols;
    s.set("Combo_Index", "^REVERSED");
    ASSERT_TRUE(f.run(s));
    QStringList keptAgain = f.results().Filter_Working_List;
    // Reversing the kept shares of the reversed run gives the first run's kept shares, so the
    // working list follows the input order.
    std::reverse(keptAgain.begin(), keptAgain.end());
    EXPECT_EQ(keptAgain, kept);
    // RSI values are matched by symbol, because the order of RSI_Pass follows the list.
    for (qsizetype i = 0; i < rsiSymbols.size(); ++i) {
        const qsizetype j = f.results().RSI_Pass.Symbols.indexOf(rsiSymbols[i]);
        ASSERT_GE(j, 0);
        EXPECT_EQ(f.results().RSI_Pass.Values[j], rsiValues[i]);
    }
}

// The criteria count days of the price file: how the chart compresses its days and how many
// it analyses changes no result.
TEST(ScreenerRun, TheChartsCompressionAndAnalysisDaysChangeNoResult) {
    ScreenerFixture f;
    screener::FilterSettings s = aBusyRun(f.listOf(screenertest::fixtureShares()));
    s.set("combo_ZEITRAUM_KURS_SCHWANKUNGEN", "3");  // the newest two days only
    s.set("Combo_KURS_Schwankungen", "0");
    ASSERT_TRUE(f.run(s));
    const QStringList daily = allLists(f.results());

    // A compression factor of 5 (confirmed through Compression_Factor_For) and 60 analysis days
    // would change the results if the criteria used chart days instead of file days.
    ASSERT_TRUE(f.program->settings.Save_Setting("CHART", "Chart_Stauchungs_Faktor", "5"));
    ASSERT_EQ(f.program->priceFiles.Compression_Factor_For(400), 5);
    f.program->prices.Analysis_Days = 60;
    ASSERT_TRUE(f.run(s));
    EXPECT_EQ(allLists(f.results()), daily);
    // The swing is the change between the file's two newest days.
    const screener::PassList& swings = f.results().Kurs_Swing_Pass;
    ASSERT_GT(swings.count(), 0);
    PriceSeries file;
    marketdata::PriceFileBytes bytes;
    for (qsizetype i = 0; i < swings.Symbols.size(); ++i) {
        // Reads the share's whole price file, then checks the swing against Close_Series[1] as the
        // newest day and Close_Series[2] as the day before: for example, a newest close of 100 and
        // a close of 105 before it give 5 percent.
        marketdata::loadWholeHistory(f.program->priceFiles.Price_File_Path_For(swings.Symbols[i]), file, bytes);
        const double newest = file.Close_Series[1], before = file.Close_Series[2];
        EXPECT_NEAR(swings.Values[i].toDouble(), (before - newest) / newest * 100, 1e-9) << swings.Symbols[i].toStdString();
    }
}

TEST(ScreenerRun, BollingerTrendsHandsOnTheSharesThatPassBothBands) {
    ScreenerFixture f;
    screener::FilterSettings s = f.listOf(screenertest::fixtureShares());
    s.set("Check_Bollinger_Trends", "1");
    s.set("Combo_Bollinger_Trend_Oben", "Fallend");
    s.set("Combo_Bollinger_Trend_Unten", "Steigend");
    ASSERT_TRUE(f.run(s));
    const screener::FilterResults& r = f.results();
    // With both bands on, the working list is exactly the lower-band pass list, and each of its
    // shares also passed the upper band.
    EXPECT_EQ(r.Filter_Working_List, r.BB_Trend_Lower_Pass.Symbols);
    EXPECT_EQ(f.view.labels["Label_BOLLINGER_Trends_OUTPUT"], QString::number(r.BB_Trend_Lower_Pass.count()));
    EXPECT_EQ(f.view.labels["Label_count_Bollinger_Trends"], QString::number(12 - r.BB_Trend_Lower_Pass.count()));
    for (const QString& symbol : r.BB_Trend_Lower_Pass.Symbols) EXPECT_TRUE(r.BB_Trend_Upper_Pass.Symbols.contains(symbol));
    // The bottleneck output label equals the number of shares left in the working list.
    EXPECT_EQ(f.view.labels["Label_BOLLINGER_Engpass_OUTPUT"], QString::number(r.Filter_Working_List.size()));
}

TEST(ScreenerRun, FundamentalsAreReadFromEachSharesFile) {
    ScreenerFixture f;
    screener::FilterSettings s = f.listOf({"MSFT", "IBM", "TXN", "INTC"});
    // The fundamentals are text with suffixes such as "T" and "B", and "N/A" marks a missing
    // value; INTC gets no file.
    f.writeFundamentals("MSFT", "1.9T", "7.2", "35.1", "80B");
    f.writeFundamentals("IBM", "120B", "N/A", "22.0", "15B");
    f.writeFundamentals("TXN", "160B", "6.1", "N/A", "8B");
    s.set("Check_Marktkapitalisierung", "1");  // > 20B
    s.set("Check_EBITA", "1");                 // > 10B
    ASSERT_TRUE(f.run(s));
    const screener::FilterResults& r = f.results();
    // Market capitalisation drops only INTC, which has no file, and the pass values keep the
    // file's text, such as "1.9T".
    EXPECT_EQ(r.Marktkapital_Pass.Symbols, QStringList({"MSFT", "IBM", "TXN"}));
    EXPECT_EQ(r.Marktkapital_Pass.Values, QStringList({"1.9T", "120B", "160B"}));
    // TXN's EBITA of 8B is below the 10B bound, so it is dropped.
    EXPECT_EQ(r.EBITA_Pass.Symbols, QStringList({"MSFT", "IBM"}));
    // The EPS input is 3, the shares left after market capitalisation, and the count label names
    // the one share dropped there. The ADX input of 2 shows that EBITA ran before it.
    EXPECT_EQ(f.view.labels["Label_EPS_Input"], "3");
    EXPECT_EQ(f.view.labels["Label_count_Marktkapital"], "1");
    EXPECT_EQ(f.view.labels["Label_PE_Input"], "3");  // EPS is off
    EXPECT_EQ(f.view.labels["Label_EBITA_OUTPUT"], "2");
    EXPECT_EQ(f.view.labels["Label_Count_EBITA"], "1");
    EXPECT_EQ(f.view.labels["Label_ADX_INPUT"], "2");

    // IBM's EPS of "N/A" is no EPS: "EPS < 10" drops it, as it drops INTC without a file.
    // (As designed "N/A" read as 0 and passed.)
    s.set("Check_Marktkapitalisierung", "0");
    s.set("Check_EBITA", "0");
    s.set("Check_EPS", "1");
    s.set("Combo_EPS", "<");
    s.set("Combo_EPS_Wert", "10");
    ASSERT_TRUE(f.run(s));
    EXPECT_EQ(f.results().EPS_Pass.Symbols, QStringList({"MSFT", "TXN"}));
    EXPECT_EQ(f.results().EPS_Pass.Values, QStringList({"7.2", "6.1"}));
}

TEST(ScreenerRun, ACancelledRunLeavesTheLastResultsAndTheSaveAsks) {
    ScreenerFixture f;
    const screener::FilterSettings s = aBusyRun(f.listOf(screenertest::fixtureShares()));
    f.program->screener.batchOptions.threads = 1;
    ASSERT_TRUE(f.run(s));
    const QStringList before = allLists(f.results());

    // Cancelling from the first view call, with a progress interval of 1 ms, stops the run after
    // its first progress report.
    f.view.cancelFromCall = 1;
    f.program->screener.batchOptions.progressIntervalMs = 1;
    EXPECT_FALSE(f.run(s));
    // The expected count of 2 covers both runs, the complete one and the cancelled one.
    EXPECT_EQ(f.view.finished, 2);
    EXPECT_TRUE(f.results().Filter_Working_List.isEmpty());
    // A cancelled run marks its result as incomplete and empties the working list, but the pass
    // lists still hold the earlier run's values.
    EXPECT_FALSE(f.results().Last_Run_Complete);
    QStringList after = allLists(f.results());
    after.last() = before.last();  // only the working list is empty
    EXPECT_EQ(after, before);
    EXPECT_TRUE(f.view.enabled);

    // Saving the result of no complete run asks before it replaces the last result.
    f.folder.writeFile("DATA/PORTFOLIOS/^_FILTER_RESULT.List", "OLD\r\n");
    screener::ScreenerModules m = f.modules();
    // Answer 7 declines the question, so the old file stays; answer 6 confirms it, as the results
    // show.
    f.boxes->answers = {7};
    EXPECT_EQ(screener::Save_Filter_Result(m), screener::ResultSave::Declined);
    EXPECT_EQ(f.folder.readFile("DATA/PORTFOLIOS/^_FILTER_RESULT.List"), "OLD\r\n");
    f.boxes->answers = {6};
    EXPECT_EQ(screener::Save_Filter_Result(m), screener::ResultSave::Saved);
    // The saved file is empty because it holds the cancelled run's empty working list.
    EXPECT_EQ(f.folder.readFile("DATA/PORTFOLIOS/^_FILTER_RESULT.List"), "");
}

TEST(ScreenerRun, ASavedResultIsTheCurrentPortfolio) {
    ScreenerFixture f;
    const screener::FilterSettings s = f.listOf({"MSFT", "IBM"});
    f.folder.writeFile("DATA/PORTFOLIOS/^_FILTER_RESULT.List", "OLD\r\n");
    // Before saving, another portfolio is selected as the current one.
    f.program->shell.Current_Portfolio_Name = "^DJI";
    f.program->shell.Current_Index_Display_Name = "Dow Jones Industrial";
    ASSERT_TRUE(f.run(s));
    screener::ScreenerModules m = f.modules();
    EXPECT_EQ(screener::Save_Filter_Result(m), screener::ResultSave::Saved);
    // The result's name and display name, as the portfolio selection shows it.
    EXPECT_EQ(f.program->shell.Current_Index_Display_Name, "Unbekannt");
    EXPECT_TRUE(f.boxes->boxes.empty());  // a complete run's result replaces the old one
    // The saved list holds one symbol per line, each ending in "\r\n", in the order of the working
    // list.
    EXPECT_EQ(f.folder.readFile("DATA/PORTFOLIOS/^_FILTER_RESULT.List"), "MSFT\r\nIBM\r\n");
    EXPECT_EQ(f.program->shell.Current_Portfolio_Name, "^_FILTER_RESULT");
    EXPECT_EQ(f.program->portfolios.Portfolio_List_Relative_Path, "PORTFOLIOS\\^_FILTER_RESULT.List");
    // After saving, the result list is also the portfolio loaded in memory, with its symbols in
    // the same order.
    EXPECT_EQ(f.program->portfolios.Portfolio_Symbols, QStringList({"MSFT", "IBM"}));
}
