// The optimiser result panel under the indicator window and the indicator window's
// analyses commands: the best trades marked on the pane and the period search that opens
// the panel.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "AnalysesBench.h"
#include "analyses/OptimiserFigures.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/FRM_INDI_OPT.h"
#include "analyses/gui/IndicatorCommands.h"
#include "platform/QtNumberText.h"
#include "platform/WindowGeometry.h"
#include "platform/gui/WindowPlacement.h"
#include "platform/gui/Frm_STATUS.h"

namespace {

// opt() reaches the bench's optimiser. picture() turns a label's pixmap into an image so star
// ratings can be compared pixel by pixel.
struct ResultPanelTest : ::testing::Test, AnalysesBenchFixture {
    analyses::Optimierung_Berechnung& opt() { return bench->optimiser; }
    static QImage picture(const QLabel* label) { return label->pixmap().toImage(); }
};

}  // namespace

TEST_F(ResultPanelTest, ItsLoadAndItsCloseSetTheOpenFlag) {
    // The flag is 1 while no panel exists. Creating the panel through indiOpt() sets it to 0, and
    // closing it sets it back to 1 and the bench no longer holds a panel.
    EXPECT_EQ(bench->shell.FRM_INDI_OPT_Closed_Flag, 1);
    FRM_INDI_OPT& panel = bench->indiOpt();
    EXPECT_EQ(bench->shell.FRM_INDI_OPT_Closed_Flag, 0);
    EXPECT_EQ(panel.windowTitle(), "Indikator-Optimierung");
    EXPECT_FALSE(panel.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(panel.windowFlags() & Qt::WindowMaximizeButtonHint);
    panel.show();
    panel.close();
    EXPECT_EQ(bench->shell.FRM_INDI_OPT_Closed_Flag, 1);
    EXPECT_FALSE(bench->hasIndiOpt());
}

TEST_F(ResultPanelTest, ShowsTheBestPeriodsFiguresAndStars) {
    // The best record is written directly inside the optimiser, so the panel reads these values
    // and no search runs.
    analyses::OverallBestRecord& best = opt();
    best.Opt_Best_Profit_Pct = 20.5f;
    best.Opt_Best_Profit_Per_Day = 0.1f;
    best.Opt_Best_Avg_Profit_Pct = 5.25f;
    best.Opt_Best_Avg_Days = 38.25f;
    best.Opt_Best_Wins = 3;
    best.Opt_Best_Losses = 1;
    best.Opt_Best_Max_Drawdown = -2.4f;
    best.Opt_Best_Buy_Level = 30;
    best.Opt_Best_Sell_Level = 70;
    best.Opt_Best_Period = 14;
    best.Opt_Best_Last_Indicator_Value = 45.21f;
    FRM_INDI_OPT& panel = bench->indiOpt();
    panel.Show_Indicator_Opt_Result();
    // Percentages get two decimals and a % sign. The 75.00 % hit rate is 3 wins of 4 trades.
    // Period and levels are written as integers after a leading space.
    const std::pair<QLabel*, const char*> shown[] = {
        {panel.Label_HS1_GEWINNCHANCE, "20.50%"},
        {panel.Label_HS1_GEWINN_PRO_TAG, "0.10%"},
        {panel.Label_HS1_AVG_INVEST_PROFIT, "5.25%"},
        {panel.Label_HS1_AVG_INVEST_DAYS, "38.25"},
        {panel.Label_HS1_SICHERHEIT, "75.00%"},
        {panel.Label_HS1_Sicherheit_Gewinne_Verluste, "(3,1)"},
        {panel.Label_HS1_Drawdown, "-2.40"},
        {panel.Label_HS1_Best_Periode, " 14"},
        {panel.Label_HS1_Best_Buy, " 30"},
        {panel.Label_HS1_Best_Sell, " 70"},
        {panel.Label_HS1_Last_Value, "45.21"},
    };
    for (const auto& [label, text] : shown) EXPECT_EQ(label->text(), text) << label->objectName().toStdString();
    // Two stars just above 20 %, one at exactly 0.1 % a day, four for a 75 % hit rate.
    EXPECT_EQ(picture(panel.IMG_HS1_RATING_GEWINN), picture(panel.IMG_STAR[1]));
    EXPECT_EQ(picture(panel.IMG_HS1_RATING_GEWINN_PRO_TAG), picture(panel.IMG_STAR[0]));
    EXPECT_EQ(picture(panel.IMG_HS1_RATING_SICHERHEIT), picture(panel.IMG_STAR[3]));
    // Without this, equal pictures would make the star comparisons above pass whatever was shown.
    EXPECT_NE(picture(panel.IMG_STAR[0]), picture(panel.IMG_STAR[1]));
    // The star pictures serve only as sources and stay hidden.
    for (QLabel* star : panel.IMG_STAR) EXPECT_FALSE(star->isVisibleTo(&panel));
}

TEST_F(ResultPanelTest, TheHistoryListsEveryPeriodOrSaysThatNoSearchRan) {
    FRM_INDI_OPT& panel = bench->indiOpt();
    // With no summary text the button shows one message box and opens no list.
    panel.CMD_HS1_Historie->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_No_Optimisation_Done_Header);
    EXPECT_EQ(boxes->boxes[0].prompt, bench->texts.Msg_No_Trading_History_Available_Text_01 + "\r\n" +
                                          bench->texts.Msg_No_Trading_History_Available_Text_02);
    EXPECT_FALSE(bench->texts.Msg_No_Optimisation_Done_Header.isEmpty());
    EXPECT_TRUE(bench->resultLists.empty());

    // A one-line summary stands in for a finished search.
    opt().Opt_Period_Summary_Text = "14,12.50,0.08,30,70,45.21,3/1,38.25\r\n";
    panel.CMD_HS1_Historie->click();
    ASSERT_EQ(bench->resultLists.size(), 1u);
    EXPECT_EQ(bench->resultLists[0].caption, "Trading-Historie der Optimierung");
    EXPECT_EQ(bench->resultLists[0].header, "Folgende Ergebnisse wurden durch die Optimierung ermittelt:");
    EXPECT_EQ(bench->resultLists[0].text, analyses::Period_History_List_Text(opt().Opt_Period_Summary_Text));
    // The second click adds no box.
    EXPECT_EQ(boxes->boxes.size(), 1u);
}

TEST_F(ResultPanelTest, TheOptimiserButtonSearchesTenToThirtyAndOpensThePanelBelowTheIndicatorWindow) {
    showShare("NVDA");
    // A lowercase name with spaces around it still starts the search.
    Optimize_Indicator_Command(bench->modules(), *bench, " rsi ");
    ASSERT_TRUE(bench->hasIndiOpt());
    FRM_INDI_OPT& panel = bench->indiOpt();
    EXPECT_TRUE(panel.isVisible());
    // Below the indicator window, with its whole frame on the screen (800 pixels wide),
    // once the window system has framed it.
    testsupport::processEventsFor(100);
    // Requested place: the point (100, 480) with the panel's own frame size. frameOnArea moves it
    // as needed to fit the available screen area.
    const QRect below(QPoint(100, 480), panel.frameGeometry().size());
    EXPECT_EQ(panel.frameGeometry().topLeft(),
              platform::frameOnArea(below, platform::availableScreenArea(&panel)).topLeft());
    EXPECT_EQ(opt().Opt_Period_From, 10);
    EXPECT_EQ(opt().Opt_Period_To, 30);
    // Twenty-one lines for periods 10 to 30.
    EXPECT_EQ(QString::fromStdString(opt().Opt_Period_Summary_Text).count("\r\n"), 21);
    ASSERT_GT(opt().Opt_Best_Period, 0);
    EXPECT_EQ(panel.Label_HS1_Best_Periode->text(), platform::Plain_Number_Text(opt().Opt_Best_Period));
    EXPECT_EQ(panel.Label_HS1_GEWINNCHANCE->text(), analyses::Optimiser_Figures(opt()).totalResult);
    EXPECT_EQ(panel.Label_Periode_GEWINN_UNTEN->text(), "10");
    EXPECT_EQ(panel.Label_Periode_GEWINN_OBEN->text(), "30");
    // The bar of the best period rises from the bottom edge in olive.
    const charts::PixelSurface& bars = panel.Picture_Periode_Summary->surface();
    // One bar per period across the picture's width, so the best period's bar starts at (period −
    // 10) × width. The bottom row is checked there.
    const int width = bars.ScaleWidth() / 21;
    EXPECT_EQ(bars.pixel((opt().Opt_Best_Period - 10) * width, bars.ScaleHeight() - 1), charts::RGB(128, 128, 0));
    // A successful search shows no box and leaves the progress window hidden.
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(bench->status().isVisible());
}

TEST_F(ResultPanelTest, ACancelledSearchOpensNoPanel) {
    showShare("NVDA", 0);
    // The next batch is cancelled, so the command must neither open the panel nor leave the
    // progress window shown.
    bench->cancelNextBatch();
    Optimize_Indicator_Command(bench->modules(), *bench, "RSI");
    EXPECT_FALSE(bench->hasIndiOpt());
    EXPECT_FALSE(bench->status().isVisible());
    EXPECT_EQ(bench->shell.FRM_INDI_OPT_Closed_Flag, 1);
}

TEST_F(ResultPanelTest, BestTradesMarkTheBestPairsTradesOnThePane) {
    showShare("NVDA");
    // A 520-pixel pane on grey, so the coloured markers differ from the background.
    bench->pane = charts::PixelSurface(520, 100);
    bench->pane.setBackColor(charts::RGB(192, 192, 192));
    // Levels and indicator range come from the optimiser's best pair for RSI period 14.
    const std::optional<BestTrades> best = Find_Best_Trades(bench->modules(), *bench, "RSI", 14);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->Thr_Best_Buy_Level, opt().Thr_Best_Buy_Level);
    EXPECT_EQ(best->Thr_Best_Sell_Level, opt().Thr_Best_Sell_Level);
    EXPECT_EQ(best->Opt_Indicator_Max, opt().Opt_Indicator_Max);
    EXPECT_EQ(best->Opt_Indicator_Min, opt().Opt_Indicator_Min);
    // The trade lists hold the best pair's run, not the last pair the grid tried.
    EXPECT_EQ(opt().Bt_Profit_Pct, opt().Thr_Best_Profit_Pct);
    ASSERT_GT(opt().Bt_Buy_Count, 0);
    // A trade's marker is at x = W − day index, counted back from the right edge. A buy whose x
    // falls left of 0 is off the pane and is not checked.
    const int W = bench->pane.ScaleWidth();
    for (int k = 0; k < opt().Bt_Buy_Count; ++k) {
        const int xb = W - opt().Bt_Buy_Day_Index[static_cast<std::size_t>(k)];
        if (xb >= 0) {
            EXPECT_EQ(bench->pane.pixel(xb, 50), charts::RGB(128, 255, 0)) << k;
        }
        // Sells are checked only up to the sell count, so a last buy that was never sold has no
        // sell marker.
        if (k < opt().Bt_Sell_Count) {
            EXPECT_EQ(bench->pane.pixel(W - opt().Bt_Sell_Day_Index[static_cast<std::size_t>(k)], 50),
                      charts::RGB(255, 128, 0))
                << k;
        }
    }
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(ResultPanelTest, BestTradesOfANameTheOptimiserDoesNotComputeShowTheMessageOnce) {
    showShare("NVDA");
    // Both names get the not-available message once each, no result, and an unchanged pane.
    for (const char* name : {"FOURIER", "INVERS FISHER TRANSFORMATION"}) {
        boxes->boxes.clear();
        const QImage before = bench->pane.image();
        EXPECT_FALSE(Find_Best_Trades(bench->modules(), *bench, name, 14).has_value()) << name;
        ASSERT_EQ(boxes->boxes.size(), 1u) << name;
        EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_Indicator_Not_Available_Header);
        EXPECT_EQ(boxes->boxes[0].prompt, bench->texts.Msg_Indicator_Not_Available_Text_01);
        EXPECT_EQ(bench->pane.image(), before) << name;
    }
}
