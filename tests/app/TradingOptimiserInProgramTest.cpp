// The simulation window's optimiser, equity chart and trades on the price chart inside the
// whole program.
#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QTimer>
#include <QXYSeries>
#include <sys/stat.h>

#include "ProgramFixture.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/Frm_STATUS.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_EQUITY_CHART.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"
#include "tradingsystems/gui/SurfaceBox.h"

namespace {

struct TradingOptimiserInProgramTest : ::testing::Test, ProgramFixture {
    TradingOptimiserInProgramTest() {
        context();
        app->indicatorSettings.Load_Indicator_Settings();
        app->tradingSystems.optimiser.threads = 4;
        main().Label_AktienSymbol->setText("MSFT");
    }
    Frm_SIMULATION& simulation() { return app->simulation(); }
    // Buy when the short average crosses the 50-day average from below, sell when the
    // long average rises through the close.
    void enterMovingAverageSystem() {
        Frm_SIMULATION& w = simulation();
        w.Combo_Kauf_Indikator[0]->setEditText("GD(EINFACH)");
        w.Combo_Kauf_Indikator_Periode[0]->setEditText("10");
        w.Combo_Kauf_Bedingung[0]->setEditText("Durchstösst von unten");
        w.Combo_Kauf_Parameter[0]->setEditText("GD(EINFACH)");
        w.Combo_Kauf_Parameter_Periode[0]->setEditText("50");
        w.Combo_Verkauf_Indikator[0]->setEditText("GD(EINFACH)");
        w.Combo_Verkauf_Indikator_Periode[0]->setEditText("25");
        w.Combo_Verkauf_Bedingung[0]->setEditText("Durchstösst von unten");
        w.Combo_Verkauf_Parameter[0]->setEditText("CLOSE");
        w.TXT_Startkapital->setText("10000");
        w.Text_Analyse_Zeitraum->setText("1000");
    }
    // The columns whose top pixel is a trade's entry or exit line.
    int lineColumns() {
        const charts::PixelSurface& s = app->chart().Aktien_Chart->surface();
        int columns = 0;
        for (int x = 0; x < s.ScaleWidth(); ++x)
            columns += s.pixel(x, 0) == charts::RGB(0, 128, 0) || s.pixel(x, 0) == charts::RGB(128, 0, 0);
        return columns;
    }
};

}  // namespace

TEST_F(TradingOptimiserInProgramTest, TheMenuOpensTheOptimiserOnTheSystemOfTheSimulationWindow) {
    enterMovingAverageSystem();
    simulation().MENU_HS_OPTIMIERUNG->trigger();
    ASSERT_TRUE(app->hasSimOpt());
    Frm_SIM_OPT& optimiser = app->simOpt();
    EXPECT_TRUE(optimiser.isVisible());
    EXPECT_EQ(optimiser.TXT_1KAUF_PER_UNTEN->currentText(), "5");
    EXPECT_EQ(optimiser.TXT_1VERKAUF_PER_OBEN->currentText(), "45");
    // The parameters are operands here: only the periods can be stepped.
    EXPECT_FALSE(optimiser.CHECK_1KAUF_PAR->isEnabled());
    optimiser.CHECK_1KAUF_PER->setChecked(true);
    optimiser.CMD_START->click();
    EXPECT_EQ(optimiser.ListView1->model()->rowCount(), 26);
    EXPECT_EQ(app->tradingSystems.optimiser.results.HS_Opt_Run_Count, 26);
    // The menu again brings the same window; Abbruch gives it up.
    simulation().MENU_HS_OPTIMIERUNG->trigger();
    EXPECT_EQ(&app->simOpt(), &optimiser);
    const QPointer<Frm_SIM_OPT> givenUp = &optimiser;
    optimiser.CMD_CANCEL->click();
    EXPECT_FALSE(app->hasSimOpt());
    EXPECT_EQ(simulation().Combo_Kauf_Indikator_Periode[0]->currentText(), "10");
    // The program ending before the window is gone takes it with the results it lists,
    // never leaving it to a later event loop over results that no longer exist.
    ASSERT_FALSE(givenUp.isNull());
    app.reset();
    EXPECT_TRUE(givenUp.isNull());
}

TEST_F(TradingOptimiserInProgramTest, TheEquityChartButtonShowsTheLastBacktestUntilTheWindowIsClosed) {
    enterMovingAverageSystem();
    simulation().Check_SHOW_IN_CHART->setChecked(false);
    simulation().CMD_TRADING_ERGEBNISSE_CHART->click();
    EXPECT_FALSE(app->hasSimEquityChart());  // no closed trade yet: the no-data message
    simulation().CMD_Start->click();
    const int trades = app->tradingSystems.lastBacktest.trades.HS_Sell_Count;
    ASSERT_GT(trades, 3);
    simulation().CMD_TRADING_ERGEBNISSE_CHART->click();
    ASSERT_TRUE(app->hasSimEquityChart());
    Frm_SIM_EQUITY_CHART& equity = app->simEquityChart();
    EXPECT_TRUE(equity.isVisible());
    const auto count = [](Frm_SIM_EQUITY_CHART& window) {
        const auto* line = qobject_cast<QXYSeries*>(window.MSChart1->chart()->series().value(0));
        return line ? line->count() : -1;
    };
    EXPECT_EQ(count(equity), trades);

    // A new backtest leaves the open window as it is; closed and opened again, it shows it.
    simulation().Text_Analyse_Zeitraum->setText("400");
    simulation().CMD_Start->click();
    const int fewer = app->tradingSystems.lastBacktest.trades.HS_Sell_Count;
    ASSERT_LT(fewer, trades);
    simulation().CMD_TRADING_ERGEBNISSE_CHART->click();
    EXPECT_EQ(&app->simEquityChart(), &equity);
    EXPECT_EQ(count(equity), trades);
    equity.CMD_Close->click();
    EXPECT_FALSE(app->hasSimEquityChart());
    simulation().CMD_TRADING_ERGEBNISSE_CHART->click();
    EXPECT_EQ(count(app->simEquityChart()), fewer);
}

TEST_F(TradingOptimiserInProgramTest, ADoubleClickOnCloseGivesTheWindowsUpOnce) {
    // Both clicks reach the window before it is gone (it goes once the event loop runs
    // again): the second finds nothing left to give up.
    enterMovingAverageSystem();
    simulation().CMD_Start->click();
    simulation().CMD_TRADING_ERGEBNISSE_CHART->click();
    ASSERT_TRUE(app->hasSimEquityChart());
    Frm_SIM_EQUITY_CHART& equity = app->simEquityChart();
    equity.CMD_Close->click();
    equity.CMD_Close->click();
    EXPECT_FALSE(app->hasSimEquityChart());
    simulation().MENU_HS_OPTIMIERUNG->trigger();
    Frm_SIM_OPT& optimiser = app->simOpt();
    optimiser.CMD_CANCEL->click();
    optimiser.CMD_CANCEL->click();
    EXPECT_FALSE(app->hasSimOpt());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TradingOptimiserInProgramTest, ARunWithTheChartOptionShadesItsTradesOnThePriceChart) {
    app->chart().Aktien_Chart->resize(900, 400);
    enterMovingAverageSystem();
    simulation().Check_SHOW_IN_CHART->setChecked(true);
    simulation().CMD_Start->click();
    ASSERT_GT(app->tradingSystems.lastBacktest.trades.HS_Sell_Count, 3);
    EXPECT_GT(app->prices.Days_Loaded, 900);
    // Winners get dark green lines at their entry and exit, losers dark red ones.
    EXPECT_GE(lineColumns(), 4);
    EXPECT_TRUE(boxes->boxes.empty());
}

// "Programm beenden" confirmed while the optimiser runs, from the events the run's progress
// window lets through: the run stops at its next report, the Start button's command returns
// without a further box, the program's end is called once, and the settings the quit wrote
// are the last thing written. The fault: the settings were written at once, every window
// stayed and the run went on to its end (70 s), then the program ended without a word.
TEST_F(TradingOptimiserInProgramTest, AQuitConfirmedDuringARunCancelsItAndEndsTheProgram) {
    enterMovingAverageSystem();
    simulation().MENU_HS_OPTIMIERUNG->trigger();
    Frm_SIM_OPT& optimiser = app->simOpt();
    // Both periods over 2..999: about a million runs, on one thread far more than any build
    // makes before the progress window comes. The clock makes the estimate long, so the
    // question comes before the run, as on a user's large grid.
    tradingsystems::ParameterOptimiser& runs = app->tradingSystems.optimiser;
    runs.threads = 1;
    runs.Stopwatch = [seconds = 0.0]() mutable { return seconds += 1.0; };
    for (QCheckBox* range : {optimiser.CHECK_1KAUF_PER, optimiser.CHECK_1VERKAUF_PER}) range->setChecked(true);
    for (QComboBox* lower : {optimiser.TXT_1KAUF_PER_UNTEN, optimiser.TXT_1VERKAUF_PER_UNTEN}) lower->setEditText("2");
    for (QComboBox* upper : {optimiser.TXT_1KAUF_PER_OBEN, optimiser.TXT_1VERKAUF_PER_OBEN}) upper->setEditText("999");
    main().Label_AktienSymbol->setText("MSFT");
    const QString settingsFile = folder.configPath() + "/" + settingsFileName();
    const auto fileId = [&settingsFile] {
        struct stat status {};
        return ::stat(QFile::encodeName(settingsFile).constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const ino_t beforeTheQuit = fileId();

    // Once the estimate is accepted and the run's progress window is up, the user quits
    // through the main menu.
    boxes->boxes.clear();
    boxes->answers = {platform::MsgAnswerYes, platform::MsgAnswerYes};  // the estimate, the quit
    QByteArray writtenByTheQuit;
    ino_t quitFile = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (boxes->boxes.empty() || !app->status().isVisible() || !app->status().Batch_Running()) return;
        user.stop();
        main().MENU_prog_quit->trigger();
        writtenByTheQuit = storedSettings();
        quitFile = fileId();
    });
    user.start(10);
    const tradingsystems::OptimisationOutcome outcome = optimiser.CMD_START_Click();
    user.stop();

    ASSERT_FALSE(writtenByTheQuit.isEmpty()) << "no quit during the run";
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(outcome.end, tradingsystems::OptimisationEnd::Cancelled);
    EXPECT_LT(outcome.runs, outcome.combinations);
    EXPECT_FALSE(app->status().isVisible());
    // The estimate's question and the quit's; no final message after them.
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_Calctime_Header);
    EXPECT_EQ(boxes->boxes[1].title, app->texts.Msg_Program_End_Header);
    // Written once by the quit, with its values, and never again.
    EXPECT_NE(quitFile, beforeTheQuit);
    EXPECT_TRUE(writtenByTheQuit.contains("Portfolio_Last_Stock_Show=MSFT"));
    EXPECT_EQ(fileId(), quitFile);
    EXPECT_EQ(storedSettings(), writtenByTheQuit);
}

// Pictures of the optimiser window with its chart, the equity chart and a price chart with
// shaded trades, for looking at by eye. Runs only when KV_SCREENSHOT_DIR names a folder.
TEST_F(TradingOptimiserInProgramTest, Screenshots) {
    const QString out = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "KV_SCREENSHOT_DIR is not set";
    QDir().mkpath(out);
    // A white chart background, so the tints show (halved components of black stay black).
    app->chartSettings.Fill_Area_Color = 0xFFFFFF;
    FRM_CHART& chart = app->chart();
    chart.resize(1100, 560);
    chart.move(0, 0);
    chart.show();
    enterMovingAverageSystem();
    simulation().Text_Analyse_Zeitraum->setText("1500");
    simulation().Check_SHOW_IN_CHART->setChecked(true);
    simulation().CMD_Start->click();
    chart.grab().save(out + "/price_chart_trades.png");

    simulation().CMD_TRADING_ERGEBNISSE_CHART->click();
    Frm_SIM_EQUITY_CHART& equity = app->simEquityChart();
    equity.resize(1000, 760);
    equity.grab().save(out + "/equity_chart.png");
    equity.CMD_Close->click();

    simulation().MENU_HS_OPTIMIERUNG->trigger();
    Frm_SIM_OPT& optimiser = app->simOpt();
    optimiser.move(0, 0);
    optimiser.CHECK_1KAUF_PER->setChecked(true);
    optimiser.CHECK_1VERKAUF_PER->setChecked(true);
    optimiser.Check_GEW_DRAWDOWN->setChecked(true);
    optimiser.CMD_START->click();
    optimiser.grab().save(out + "/optimiser_window.png");
    // The chart with its heading and axis labels.
    const QRect chartArea = optimiser.Chart_OPTI_ERGEBNISSE->geometry().adjusted(-40, -24, 40, 30);
    optimiser.grab(chartArea).scaled(chartArea.size() * 2).save(out + "/optimiser_chart.png");
    // One range only: the lines run over the buy periods 5..30.
    optimiser.CHECK_1VERKAUF_PER->setChecked(false);
    optimiser.CMD_START->click();
    optimiser.grab(chartArea).scaled(chartArea.size() * 2).save(out + "/optimiser_chart_one_range.png");
    optimiser.grab().save(out + "/optimiser_window_one_range.png");
}
