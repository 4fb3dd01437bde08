// The analyses part inside the whole program: the indicator window's best trades, hidden
// optimiser button and HeatMap button, the main window's trading map, optimizer and world
// map commands, the shared progress window's cancel and the optimiser's message.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "ProgramFixture.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/FRM_INDI_OPT.h"
#include "analyses/gui/FRM_MAPS.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "charts/gui/FRM_CANDLESTICK.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "platform/WindowGeometry.h"
#include "platform/gui/WindowPlacement.h"
#include "platform/gui/Frm_STATUS.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/gui/PictureCommand.h"

namespace {

// Each test gets its own program through ProgramFixture; `boxes->boxes` holds the message boxes
// recorded so far, each with a title and a prompt, so a test can count them and check their texts.
struct AnalysesWiringTest : ::testing::Test, ProgramFixture {
    Frm_MAIN& started() {
        Frm_MAIN& window = main();
        // The load must succeed, and the boxes it may raise are cleared afterwards, so a test that
        // expects none sees only those raised by its own steps.
        EXPECT_TRUE(window.Form_Load());
        boxes->boxes.clear();
        return window;
    }
    // The share in the chart windows with the indicator in the indicator window.
    Frm_INDIKATOR& show(Frm_MAIN& window, const QString& symbol, const QString& indicator) {
        // The main window's symbol label is what the menu commands take as the current share; the
        // trading-map test changes only this label to reach a share without prices.
        window.Label_AktienSymbol->setText(symbol);
        Frm_INDIKATOR& indikator = app->indikator();
        // The indicator is chosen by its edit text before Show_Stock, so drawing the share already
        // uses it.
        indikator.Combo_Indikatoren->setEditText(indicator);
        app->shareDisplay().Show_Stock(symbol);
        return indikator;
    }
    // The program's one optimiser, which the window commands fill; tests read its results after a
    // command.
    analyses::Optimierung_Berechnung& opt() { return app->optimiser; }
    // The next batch run is cancelled from the progress window at its first report.
    void cancelNextBatch() {
        // One thread and a 1 ms report interval make the run report at once; the zero-delay timer
        // fires only when events are next processed, which here is during that run, so Cancel is
        // clicked while the batch is going.
        opt().batchOptions = platform::BatchOptions{.threads = 1, .progressIntervalMs = 1};
        Frm_STATUS& status = app->status();
        QTimer::singleShot(0, &status, [&status] { status.CMD_Abbrechen->click(); });
    }
    // Compares each pixel with exact white, so a single drawn pixel makes the picture count as
    // drawn; it tells an empty map from a drawn one.
    static bool allWhite(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        return true;
    }
};

}  // namespace

TEST_F(AnalysesWiringTest, BestTradesFillTheIndicatorWindowsPanelAndMarkThePane) {
    Frm_INDIKATOR& indikator = show(started(), "NVDA", "RSI");
    indikator.Check_Finde_Optimum->setChecked(true);
    // isVisibleTo asks only whether the details picture would show with the indicator window,
    // whether or not that window is on screen yet.
    EXPECT_TRUE(indikator.Picture_Chart_Details->isVisibleTo(&indikator));
    // The grid of the indicator at the slider's period over its own range.
    analyses::Optimierung_Berechnung check(app->engine);
    // A second calculator on the same engine works out the grid on its own, at the slider's
    // period, so the levels the window stored can be checked against it.
    ASSERT_TRUE(check.Optimize_Thresholds(1, "RSI", indikator.Slider_Indikator_Periode->value(), 0, 0, 0, 0));
    EXPECT_EQ(opt().Thr_Best_Buy_Level, check.Thr_Best_Buy_Level);
    EXPECT_EQ(opt().Thr_Best_Sell_Level, check.Thr_Best_Sell_Level);
    EXPECT_GT(opt().Thr_Best_Profit_Pct, 0.0f);
    EXPECT_EQ(indikator.Label_Indikator_KAUF->text(), platform::Plain_Number_Text(opt().Thr_Best_Buy_Level));
    EXPECT_EQ(indikator.Label_Indikator_VERKAUF->text(), platform::Plain_Number_Text(opt().Thr_Best_Sell_Level));
    // Max and min are shown with two decimals through the "###0.00" pattern, while the buy and
    // sell levels use the plain number text.
    EXPECT_EQ(indikator.Label_Indikator_MAX->text(),
              QString::fromStdString(platform::formatPattern(opt().Opt_Indicator_Max, "###0.00")));
    EXPECT_EQ(indikator.Label_Indikator_MIN->text(),
              QString::fromStdString(platform::formatPattern(opt().Opt_Indicator_Min, "###0.00")));
    // The best pair's trades on the pane: light green at a buy day, yellow along the top.
    const charts::PixelSurface& pane = indikator.Chart_Indikator->surface();
    const int W = pane.ScaleWidth();
    ASSERT_GT(opt().Bt_Buy_Count, 0);
    // The pane's x for a buy day is counted from the right edge: with a width of 500 and a newest
    // buy at day index 40, the marker is at x 460.
    const int xb = W - opt().Bt_Buy_Day_Index.back();
    ASSERT_GE(xb, 0);
    // Mid-height is checked for the light green buy line; the next column's top row is checked for
    // yellow, clamped to the last column when the buy sits at the edge.
    EXPECT_EQ(pane.pixel(xb, pane.ScaleHeight() / 2), charts::RGB(128, 255, 0));
    EXPECT_EQ(pane.pixel(std::min(xb + 1, W - 1), 0), charts::RGB(255, 255, 0));
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(AnalysesWiringTest, TheHiddenOptimiserButtonOpensThePanelBelowTheIndicatorWindow) {
    Frm_INDIKATOR& indikator = show(started(), "NVDA", "RSI");
    // The panel does not exist until the command makes it.
    EXPECT_FALSE(app->hasIndiOpt());
    indikator.CMD_Optimiere_Indikator_Werte_Click();
    ASSERT_TRUE(app->hasIndiOpt());
    FRM_INDI_OPT& panel = app->indiOpt();
    EXPECT_TRUE(panel.isVisible());
    // Below the indicator window, as near as its whole frame on the screen allows, once
    // the window system has framed it.
    testsupport::processEventsFor(100);
    // QRect's bottom is inclusive, so the wanted rectangle starts one pixel below the indicator
    // window's frame, with the panel's own frame size.
    const QRect below(QPoint(indikator.frameGeometry().left(), indikator.frameGeometry().bottom() + 1),
                      panel.frameGeometry().size());
    // frameOnArea moves that rectangle into the screen's available area; only its top-left corner
    // is compared with the panel's position.
    EXPECT_EQ(panel.pos(), platform::frameOnArea(below, platform::availableScreenArea(&panel)).topLeft());
    // The shell's closed flag is 0 while the panel is open and becomes 1 after it is closed.
    EXPECT_EQ(app->shell.FRM_INDI_OPT_Closed_Flag, 0);
    EXPECT_EQ(panel.Label_HS1_Best_Periode->text(), platform::Plain_Number_Text(opt().Opt_Best_Period));
    EXPECT_EQ(panel.Label_Periode_GEWINN_OBEN->text(), "30");

    panel.CMD_HS1_Historie->click();
    ASSERT_TRUE(app->hasFilterErgebnis());
    Frm_FILTER_ERGEBNIS& list = app->filterErgebnis();
    EXPECT_EQ(list.windowTitle(), "Trading-Historie der Optimierung");
    EXPECT_EQ(list.Label_Header_Text->text(), "Folgende Ergebnisse wurden durch die Optimierung ermittelt:");
    // The optimisation history lists 21 rows in 8 columns.
    EXPECT_EQ(list.ListView1->topLevelItemCount(), 21);
    EXPECT_EQ(list.ListView1->columnCount(), 8);
    // The type icon is compared with the finance icon by image content.
    EXPECT_EQ(list.IMG_Typ->pixmap().toImage(), list.IMG_Finance->pixmap().toImage());

    panel.close();
    EXPECT_FALSE(app->hasIndiOpt());
    EXPECT_EQ(app->shell.FRM_INDI_OPT_Closed_Flag, 1);
    EXPECT_TRUE(boxes->boxes.empty());
}

// The optimizer's trade history goes from the result list when another share is drawn;
// what fills the list after it (the panel's period list, the candlestick list in the same
// window or in a new one after the old one was closed) stays.
TEST_F(AnalysesWiringTest, TheOptimizersHistoryLeavesTheListWithItsShareAndNothingElseDoes) {
    Frm_MAIN& window = started();
    Frm_INDIKATOR& indikator = show(window, "NVDA", "RSI");
    window.MENU_Analysen_Indikatoren_OPTIMIZER->trigger();
    Frm_OPTIMIERUNG& optimizer = app->optimierung();
    optimizer.CMD_AUSWERTUNG->click();
    // Each call clicks the first slot's history, which refills the result list, and gives the
    // list's row count.
    const auto historyRows = [&] {
        optimizer.HS[0].CMD_Historie->click();
        return app->filterErgebnis().ListView1->topLevelItemCount();
    };
    ASSERT_GT(historyRows(), 0);
    show(window, "NVDA", "RSI");
    // Showing the same share again leaves the history in place.
    EXPECT_GT(app->filterErgebnis().ListView1->topLevelItemCount(), 0);
    show(window, "MSFT", "RSI");
    EXPECT_EQ(app->filterErgebnis().ListView1->topLevelItemCount(), 0);
    // Another share empties the rows but keeps the eight columns.
    EXPECT_EQ(app->filterErgebnis().ListView1->columnCount(), 8);

    // The result panel's period list filled the list since: it stays.
    optimizer.CMD_AUSWERTUNG->click();
    ASSERT_GT(historyRows(), 0);
    indikator.CMD_Optimiere_Indikator_Werte_Click();
    app->indiOpt().CMD_HS1_Historie->click();
    const int periods = app->filterErgebnis().ListView1->topLevelItemCount();
    ASSERT_GT(periods, 0);
    show(window, "NVDA", "RSI");
    EXPECT_EQ(app->filterErgebnis().ListView1->topLevelItemCount(), periods);

    // The candlestick list filled it since, in the same window or in a new one after the
    // window was closed: it stays.
    app->chart().CMD_Candlestick->click();
    app->candlestick().CMD_BULLS_ALL->click();
    // Runs the check twice: once with the result window kept, once with it closed and deleted
    // first, so the candlestick list fills a newly made window.
    for (const bool closed : {false, true}) {
        optimizer.CMD_AUSWERTUNG->click();
        ASSERT_GT(historyRows(), 0) << closed;
        if (closed) {
            app->filterErgebnis().close();
            // Closing leaves the window to deferred deletion; sending the pending DeferredDelete
            // events lets hasFilterErgebnis report it as gone.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(app->hasFilterErgebnis());
        }
        app->candlestick().CMD_Calc->click();
        const QString candles = app->filterErgebnis().Label_Header_Text->text();
        const int hits = app->filterErgebnis().ListView1->topLevelItemCount();
        ASSERT_GT(hits, 0) << closed;
        // Another share than the one of the history: MSFT after NVDA, then NVDA after MSFT.
        show(window, closed ? "NVDA" : "MSFT", "RSI");
        EXPECT_EQ(app->filterErgebnis().Label_Header_Text->text(), candles) << closed;
        EXPECT_EQ(app->filterErgebnis().ListView1->topLevelItemCount(), hits) << closed;
    }
}

TEST_F(AnalysesWiringTest, ANameTheOptimiserDoesNotComputeIsReportedOncePerCommand) {
    Frm_INDIKATOR& indikator = show(started(), "NVDA", "FOURIER");
    // Clears boxes from showing the share, so the count below covers only the optimiser command.
    boxes->boxes.clear();
    indikator.CMD_Optimiere_Indikator_Werte_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_Indicator_Not_Available_Header);
    EXPECT_EQ(boxes->boxes[0].prompt, app->texts.Msg_Indicator_Not_Available_Text_01);
    // A non-empty header keeps the title check above from passing on two empty strings.
    EXPECT_FALSE(app->texts.Msg_Indicator_Not_Available_Header.isEmpty());
}

TEST_F(AnalysesWiringTest, TheTradingMapDrawsTheCurrentShareAndRefusesOneWithoutPrices) {
    Frm_MAIN& window = started();
    Frm_INDIKATOR& indikator = show(window, "NVDA", "RSI");
    window.MENU_Analysen_Indikatoren_HEATMAP->trigger();
    ASSERT_TRUE(app->hasTradingMap());
    FRM_TRADING_MAP& map = app->tradingMap();
    EXPECT_TRUE(map.isVisible());
    // The menu opens the map with the shown share, indicator and period copied from the indicator
    // window.
    EXPECT_EQ(map.Combo_Stocks->currentText(), "NVDA");
    EXPECT_EQ(map.Combo_Indikatoren->currentText(), "RSI");
    EXPECT_EQ(map.Slider_Indikator_Periode->value(), indikator.Slider_Indikator_Periode->value());
    EXPECT_FALSE(allWhite(map.Picture_HEATMAP->surface().image()));
    EXPECT_TRUE(boxes->boxes.empty());

    // A typed share without prices: the no-quotes message and no map.
    map.Combo_Stocks->setEditText("MISSING");
    // Draws with period 14 straight away, bypassing the menu, for the typed share without prices.
    map.Draw_Trading_Heatmap(14, "RSI");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_No_Stockquotes_Available_Header);
    // After the refusal the map is left blank.
    EXPECT_TRUE(allWhite(map.Picture_HEATMAP->surface().image()));

    // Closed, it is made anew by the indicator window's button.
    map.CMD_CLOSE->click();
    EXPECT_FALSE(app->hasTradingMap());
    // Once closed, the indicator window's button makes a new map for the current share.
    indikator.CMD_TRADING_MAP->click();
    ASSERT_TRUE(app->hasTradingMap());
    EXPECT_EQ(app->tradingMap().Combo_Stocks->currentText(), "NVDA");
    app->tradingMap().CMD_CLOSE->click();

    // A current share without a price file opens nothing.
    boxes->boxes.clear();
    window.Label_AktienSymbol->setText("MISSING");
    window.MENU_Analysen_Indikatoren_HEATMAP->trigger();
    indikator.CMD_TRADING_MAP->click();
    EXPECT_FALSE(app->hasTradingMap());
    // Both the menu and the button refuse the share without a price file, each with its own box.
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_No_Stock_Chosen_Header);
    EXPECT_EQ(boxes->boxes[1].title, app->texts.Msg_No_Stock_Chosen_Header);
}

TEST_F(AnalysesWiringTest, TheAccumulatedMapRunsOnThePoolBehindTheProgressWindow) {
    Frm_MAIN& window = started();
    show(window, "NVDA", "RSI");
    window.MENU_Analysen_Indikatoren_HEATMAP->trigger();
    FRM_TRADING_MAP& map = app->tradingMap();
    const QImage single = map.Picture_HEATMAP->surface().image();
    map.Text_untere_Grenze->setText("10");
    // Accumulates over periods 10 to 12, so the picture must differ from the single period's map.
    map.Text_obere_Grenze->setText("12");
    map.CMD_AKKUMULIEREN->click();
    EXPECT_NE(map.Picture_HEATMAP->surface().image(), single);
    // The best-result label starts with "=(" after accumulating, and the last indicator value does
    // not start with "=".
    EXPECT_TRUE(map.Label_Bestes_Ergebnis->text().startsWith("=("));
    EXPECT_FALSE(map.Label_Last_Indikator_Value->text().startsWith("="));
    // The progress window is hidden again once the run ends.
    EXPECT_FALSE(app->status().isVisible());
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(AnalysesWiringTest, CancelInTheProgressWindowStopsARun) {
    Frm_MAIN& window = started();
    Frm_INDIKATOR& indikator = show(window, "NVDA", "RSI");
    // The analysis covers every loaded day.
    app->prices.Analysis_Days = app->prices.Days_Loaded;
    cancelNextBatch();
    indikator.CMD_Optimiere_Indikator_Werte_Click();
    // A cancelled optimisation opens no panel.
    EXPECT_FALSE(app->hasIndiOpt());
    EXPECT_FALSE(app->status().isVisible());

    window.MENU_Analysen_Indikatoren_HEATMAP->trigger();
    FRM_TRADING_MAP& map = app->tradingMap();
    const QImage before = map.Picture_HEATMAP->surface().image();
    map.Text_untere_Grenze->setText("1");
    // A wide range of 1 to 100 periods, cancelled at its first report, must leave the map exactly
    // as it was.
    map.Text_obere_Grenze->setText("100");
    cancelNextBatch();
    map.CMD_AKKUMULIEREN->click();
    EXPECT_EQ(map.Picture_HEATMAP->surface().image(), before);
    EXPECT_FALSE(app->status().isVisible());
}

TEST_F(AnalysesWiringTest, TheAnalysesMenuOpensTheOptimizerAndTheWorldPictureTheMapWindow) {
    Frm_MAIN& window = started();
    show(window, "NVDA", "RSI");
    window.MENU_Analysen_Indikatoren_OPTIMIZER->trigger();
    ASSERT_TRUE(app->hasOptimierung());
    Frm_OPTIMIERUNG& optimizer = app->optimierung();
    EXPECT_TRUE(optimizer.isVisible());
    optimizer.CMD_AUSWERTUNG->click();
    // After the evaluation the first slot is named after ADX with the optimiser's best period.
    EXPECT_EQ(optimizer.HS[0].Label_NAME->text(), QStringLiteral("ADX(%1)").arg(opt().Opt_Best_Period));
    // Cancel closes the optimizer and the program drops it.
    optimizer.CMD_Cancel->click();
    EXPECT_FALSE(app->hasOptimierung());

    emit window.IMG_WORLD->clicked();
    FRM_MAPS& maps = app->maps();
    EXPECT_TRUE(maps.isVisible());
    // The map window offers eight displays.
    EXPECT_EQ(maps.Combo_Anzeige_Auswahl->count(), 8);

    // Loading a language relabels the menu at once; switching back to German restores the German
    // text.
    app->texts.Load_Language_For_Name("ENGLISH");
    EXPECT_EQ(window.MENU_Analysen_Indikatoren_OPTIMIZER->text(), "Indicator OPTIMIZER");
    app->texts.Load_Language_For_Name("DEUTSCH");
    EXPECT_EQ(window.MENU_Analysen_Indikatoren_OPTIMIZER->text(), "Indikatoren-OPTIMIZER");
    EXPECT_TRUE(boxes->boxes.empty());
}
