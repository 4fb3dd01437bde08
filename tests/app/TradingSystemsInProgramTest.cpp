// The trading-system part inside the whole program: the main window's tree and its four
// labels, the simulation command, the share display's tool tip and the shared result window
// after a portfolio run.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QAction>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "HandFixtureShare.h"
#include "MovingAverageSystem.h"
#include "ProgramFixture.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "indicators/PriceSeries.h"
#include "platform/gui/CommonDialog.h"
#include "platform/gui/Frm_STATUS.h"
#include "screener/ResultText.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/FileServices.h"
#include "shell/ShellState.h"
#include "shell/gui/ImageList.h"
#include "support/ScreenDuringRun.h"
#include "tradingsystems/ResultLabels.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_EQUITY_CHART.h"

namespace {

using testsupport::handFixtureShare;
using testsupport::kHandFixtureSystem;

// What "Export nach Excel" proposed and what the file it wrote holds, read back as the
// program reads a result text.
struct Exported {
    QString proposed;
    ResultTable written;
};

struct TradingSystemsInProgramTest : ::testing::Test, ProgramFixture {
    TradingSystemsInProgramTest() {
        folder.writeFile("DATA/Kurse/FIX.csv", handFixtureShare());
        folder.writeFile("DATA/HANDELS_SIM/best_of/Fixture.SIM", kHandFixtureSystem);
        context().settings.Save_Setting("Depot", "REG_Provision_Kauf_FIX", "5");
        context().settings.Save_Setting("Depot", "REG_Provision_Verkauf_FIX", "5");
        app->indicatorSettings.Load_Indicator_Settings();
        main().Label_AktienSymbol->setText("FIX");
    }
    Frm_SIMULATION& simulation() { return app->simulation(); }
    QTreeWidgetItem* node(const QString& category, const QString& system = QString()) {
        const QList<QTreeWidgetItem*> roots = main().TreeView_HS->findItems(category, Qt::MatchExactly);
        if (roots.isEmpty()) return nullptr;
        if (system.isEmpty()) return roots[0];
        for (int i = 0; i < roots[0]->childCount(); ++i)
            if (roots[0]->child(i)->text(0) == system) return roots[0]->child(i);
        return nullptr;
    }
    void click(QTreeWidgetItem* item) {
        main().TreeView_HS->setCurrentItem(item);
        emit main().TreeView_HS->itemClicked(item, 0);
    }
    QStringList labels() {
        return {main().Label_Drawdown->text(), main().Label_Profitfaktor->text(), main().Label_Ergebnis->text(),
                main().Label_Bewertung->text()};
    }
    static QStringList column(const QTreeWidget* list, int c) {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(c);
        return texts;
    }
    void enterMovingAverageSystem() { testsupport::enterMovingAverageSystem(simulation()); }

    // "Export nach Excel" clicked, the dialog taking the name it proposes in Auswertungen;
    // the file written read back (without the empty line it ends with).
    Exported exportAsProposed(const std::string& step) {
        Frm_SIMULATION& w = simulation();
        const QString exportFolder = folder.programPath() + "/Auswertungen";
        Exported exported;
        w.CommonDialog1->chooser = [&](CommonDialog::Mode, const CommonDialog& dialog) {
            exported.proposed = dialog.FileName;
            QFile::remove(exportFolder + "/" + dialog.FileName);
            return std::optional<QString>(exportFolder + "/" + dialog.FileName);
        };
        boxes->boxes.clear();
        w.BTN_Export_to_Excel->click();
        // Only the question whether to open the file (answered No).
        EXPECT_EQ(boxes->boxes.size(), 1u) << step;
        EXPECT_TRUE(opener->opened.isEmpty()) << step;
        const QString written = exportFolder + "/" + exported.proposed;
        EXPECT_TRUE(QFile::exists(written)) << step << ": " << qPrintable(written);
        exported.written = parseResultText(app->files.Read_Whole_File(written));
        while (!exported.written.rows.isEmpty() && exported.written.rows.back().join(QString()).isEmpty())
            exported.written.rows.removeLast();
        return exported;
    }
};

}  // namespace

TEST_F(TradingSystemsInProgramTest, TheTreeShowsTheCategoriesAndAClickRunsTheSystemIntoTheLabels) {
    main().commands.Fill_TreeView_HS();
    QTreeWidget* tree = main().TreeView_HS;
    // The shipped categories and the test's own, sorted without regard to case.
    QStringList categories;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) categories << tree->topLevelItem(i)->text(0);
    EXPECT_EQ(categories, QStringList({"Bands", "best_of", "Oscillators", "Other", "PIVOT_Points", "Trendfollower"}));
    ASSERT_NE(node("Oscillators", "RSI-30-70"), nullptr);
    ASSERT_NE(node("best_of", "Fixture"), nullptr);
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    EXPECT_EQ(picture(node("best_of")->icon(0)), picture(main().ImageList1->ListImage("Best_of")));
    EXPECT_EQ(picture(node("Other")->icon(0)), picture(main().ImageList1->ListImage("HS_Folder")));
    EXPECT_EQ(picture(node("best_of", "Fixture")->icon(0)), picture(main().ImageList1->ListImage("Handelssystem")));

    click(node("Other"));
    EXPECT_EQ(labels(), QStringList({"Drawdown:", "Profitfactor:", "Result:", "Result/Drawdown:"}));
    EXPECT_FALSE(app->hasSimulation());

    // The system runs in the hidden simulation window with its capital, on the share shown
    // (the chart, which refuses a share of twenty days, is left out).
    simulation().TXT_Startkapital->setText("10000");
    simulation().Check_SHOW_IN_CHART->setChecked(false);
    click(node("best_of", "Fixture"));
    EXPECT_EQ(app->shell.Selected_HS_Name, "Fixture");
    EXPECT_EQ(labels(),
              QStringList({"Drawdown:  619.00", "Profitfactor: 0.60", "Result:   -245.00", "Result/Drawdown: -0.40"}));
    EXPECT_TRUE(simulation().isHidden());
    EXPECT_EQ(simulation().ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(simulation().Combo_Verkauf_Parameter[0]->currentText(), "55");
    EXPECT_EQ(simulation().windowTitle(), "Trading-Simulation (Fixture.SIM)");
    EXPECT_TRUE(boxes->boxes.empty());

    // The simulation command opens the window named after the selected system.
    main().IMG_SIMULATION_Click();
    EXPECT_TRUE(simulation().isVisible());
    EXPECT_EQ(simulation().windowTitle(), "Trading-Simulation (Fixture.SIM)");

    // A file that has gone since the fill: the name is taken, nothing else happens.
    const QStringList before = labels();
    app->shell.Selected_HS_Name.clear();
    QFile::remove(folder.programPath() + "/DATA/HANDELS_SIM/best_of/Fixture.SIM");
    click(node("best_of", "Fixture"));
    EXPECT_EQ(app->shell.Selected_HS_Name, "Fixture");
    EXPECT_EQ(labels(), before);
}

// The labels beside the tree show the system clicked on the share drawn, whatever the
// trading-system window's run-mode boxes hold. The fault: with "Handels-System-Typen" ticked
// a click ran all seven stored systems and the labels showed the last one's figures
// (Momentum-Trigger's) under every system clicked.
TEST_F(TradingSystemsInProgramTest, ATreeClickShowsTheClickedSystemOnTheShareDrawnWhateverTheRunModeBoxesHold) {
    folder.writeFile("DATA/PORTFOLIOS/^TEST.List", "AAPL\r\nMSFT\r\n");
    main().commands.Fill_TreeView_HS();
    main().Label_AktienSymbol->setText("MSFT");
    Frm_SIMULATION& w = simulation();
    w.TXT_Startkapital->setText("10000");
    w.Check_SHOW_IN_CHART->setChecked(false);
    const QStringList systems[] = {
        {"Oscillators", "SRSI-RSI"}, {"Bands", "Bollinger-Position"}, {"Other", "Momentum-Trigger"}};
    // Each system's own figures on MSFT, with no run-mode box ticked.
    QList<QStringList> own;
    for (const QStringList& system : systems) {
        click(node(system[0], system[1]));
        own << labels();
    }
    ASSERT_NE(own[0], own[2]);
    ASSERT_NE(own[1], own[2]);
    ASSERT_NE(own[0], own[1]);

    const struct {
        const char* boxes;
        bool allSystems;
        bool portfolio;
    } modes[] = {{"every stored system", true, false}, {"the portfolio", false, true}, {"both", true, true}};
    for (const auto& mode : modes) {
        w.Check_RUN_ALL_HS->setChecked(mode.allSystems);
        w.Check_RUN_ALL_STOCKS->setChecked(mode.portfolio);
        w.Combo_Index->setEditText("^TEST");
        for (std::size_t s = 0; s < std::size(systems); ++s) {
            click(node(systems[s][0], systems[s][1]));
            EXPECT_EQ(labels(), own[static_cast<qsizetype>(s)]) << mode.boxes << ": " << qPrintable(systems[s][1]);
            // One backtest on the share drawn: its trades are the window's list, no batch
            // ran and no result window came.
            EXPECT_EQ(simulation().windowTitle(), "Trading-Simulation (" + systems[s][1] + ".SIM)");
            EXPECT_FALSE(app->status().isVisible()) << mode.boxes;
            EXPECT_FALSE(app->hasFilterErgebnis()) << mode.boxes;
        }
        // The boxes stay as the user left them, for the window's own start.
        EXPECT_EQ(w.Check_RUN_ALL_HS->isChecked(), mode.allSystems) << mode.boxes;
        EXPECT_EQ(w.Check_RUN_ALL_STOCKS->isChecked(), mode.portfolio) << mode.boxes;
        EXPECT_EQ(w.Combo_Index->currentText(), "^TEST") << mode.boxes;
    }
    EXPECT_TRUE(boxes->boxes.empty());

    // A refused run shows no figures, none of the system clicked before.
    w.Check_RUN_ALL_HS->setChecked(false);
    w.Check_RUN_ALL_STOCKS->setChecked(false);
    w.TXT_Startkapital->setText("500");
    click(node("Oscillators", "SRSI-RSI"));
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(labels(), QStringList({"Drawdown:", "Profitfactor:", "Result:", "Result/Drawdown:"}));
}

// The tool tip of the share drawn, in a window made after the drawing (drawing a share
// makes no window) and in one that exists.
TEST_F(TradingSystemsInProgramTest, ShowingAShareSetsTheAnalysisPeriodToolTip) {
    EXPECT_FALSE(app->hasSimulation());
    app->shareDisplay().Show_Stock("MSFT");
    EXPECT_FALSE(app->hasSimulation());
    EXPECT_GT(app->prices.Days_Loaded, 100);
    EXPECT_EQ(simulation().Text_Analyse_Zeitraum->toolTip(), "Max Amount: " + QString::number(app->prices.Days_Loaded));
    EXPECT_TRUE(simulation().isHidden());
    simulation().Text_Analyse_Zeitraum->setToolTip("earlier");
    app->shareDisplay().Show_Stock("ORCL");
    EXPECT_EQ(simulation().Text_Analyse_Zeitraum->toolTip(), "Max Amount: " + QString::number(app->prices.Days_Loaded));
}

TEST_F(TradingSystemsInProgramTest, APortfolioRunFillsTheSharedResultListInListOrder) {
    folder.writeFile("DATA/PORTFOLIOS/^TEST.List", "MSFT\r\nNOPE\r\nAAPL\r\nXOM\r\nIBM\r\nNVDA\r\n");
    app->settings.Save_Setting("Handels-Simulation", "Simulation_Portfolio", "^TEST");
    // The result list's header is made of the language's texts.
    app->texts.Load_Other_Texts(folder.programPath() + "/Localization/Language_GER.txt");
    Frm_SIMULATION& w = simulation();
    enterMovingAverageSystem();
    w.Check_RUN_ALL_STOCKS->click();
    w.CMD_Start->click();

    ASSERT_TRUE(app->hasFilterErgebnis());
    Frm_FILTER_ERGEBNIS& results = app->filterErgebnis();
    EXPECT_TRUE(results.isVisible());
    EXPECT_EQ(results.windowTitle(), "Handels-Simulation");
    EXPECT_EQ(results.Label_Header_Text->text(), "Portfolio ^TEST\r\nBacktests: 5");
    EXPECT_EQ(results.IMG_Typ->pixmap().toImage(), results.IMG_Finance->pixmap().toImage());
    EXPECT_EQ(column(results.ListView1, 1), QStringList({"MSFT", "AAPL", "XOM", "IBM", "NVDA"}));
    EXPECT_EQ(column(w.ListView1, 1), column(results.ListView1, 1));
    EXPECT_EQ(results.ListView1->columnCount(), 19);
    // The display's share is left as it was.
    EXPECT_EQ(app->prices.Days_Loaded, 0);

    // The list sorts by value: the profit factors ascending.
    results.ListView1_ColumnClick(2);
    QList<double> factors;
    for (const QString& text : column(results.ListView1, 2)) factors << text.toDouble();
    EXPECT_TRUE(std::is_sorted(factors.begin(), factors.end()));

    // Cancel with the portfolio box as it was loaded leaves the current portfolio; the
    // window is given up.
    main().Label_PortfolioName->setText("^_MEINE_FAVORITEN");
    w.CMD_Cancel->click();
    EXPECT_FALSE(app->hasSimulation());
    EXPECT_EQ(main().Label_PortfolioName->text(), "^_MEINE_FAVORITEN");
    EXPECT_NE(&simulation(), &w);
}

// The window's caption, the save dialog's and the export's proposed file names name the stored
// system the window holds, and only that, whatever ran before: a window opened anew holds the
// indicator window's preset and names no system, also after a system of the tree ran in the
// window given up with "Abbruch" (the fault: the new window was captioned "Trading-Simulation
// (RSI-30-70.SIM)", its run showed the preset's trades under that name, and the export
// proposed "..._RSI-30-70.csv" for them); a system run from the tree, loaded or saved through
// the menu is named; a load that failed leaves the name of what the window still holds.
TEST_F(TradingSystemsInProgramTest, TheWindowNamesTheSystemItHoldsInItsCaptionAndExportWhateverRanBefore) {
    main().commands.Fill_TreeView_HS();
    main().Label_AktienSymbol->setText("XOM");
    // RSI in the indicator window: a new trading-system window takes its preset (SRSI).
    app->indikator().Combo_Indikatoren->setEditText("RSI");
    const QString ownCaption = "Handels-Simulation";

    // "Simulation" clicked, then "Export nach Excel" with the name the dialog proposes.
    const auto runAndExport = [&](const std::string& step) {
        Frm_SIMULATION& w = simulation();
        w.Check_SHOW_IN_CHART->setChecked(false);
        boxes->boxes.clear();
        w.CMD_Start->click();
        EXPECT_TRUE(boxes->boxes.empty()) << step << ": " << qPrintable(boxes->boxes[0].prompt);
        const Exported exported = exportAsProposed(step);
        // The file holds the trades the window lists.
        EXPECT_TRUE(exported.written.rows == parseResultText(app->tradingSystems.HS_Results_CSV).rows) << step;
        EXPECT_EQ(exported.written.rows.size(), w.ListView1->topLevelItemCount()) << step;
        return exported;
    };
    const auto expectNamed = [&](const std::string& step, const QString& system, const Exported& exported) {
        Frm_SIMULATION& w = simulation();
        EXPECT_EQ(w.windowTitle(), system.isEmpty() ? ownCaption : "Trading-Simulation (" + system + ".SIM)") << step;
        EXPECT_TRUE(exported.proposed.endsWith("_Simulation_2026-12-13_" + system + ".csv"))
            << step << ": " << qPrintable(exported.proposed);
        // The save dialog proposes the system's file, none for a preset.
        QString proposedSave = "none";
        w.CommonDialog1->chooser = [&](CommonDialog::Mode, const CommonDialog& dialog) {
            proposedSave = dialog.FileName;
            return std::nullopt;
        };
        w.MENU_SIM_SPEICHERN->trigger();
        EXPECT_EQ(proposedSave, system.isEmpty() ? QString() : system + ".SIM") << step;
    };

    // Opened fresh: the preset of the indicator window, named nowhere.
    main().IMG_SIMULATION_Click();
    ASSERT_TRUE(simulation().isVisible());
    const QString presetBuy = simulation().Combo_Kauf_Indikator[0]->currentText();
    ASSERT_EQ(presetBuy, "SRSI");
    EXPECT_EQ(simulation().windowTitle(), ownCaption);
    const Exported preset = runAndExport("fresh");
    ASSERT_FALSE(preset.written.rows.isEmpty());
    expectNamed("fresh", "", preset);

    // RSI-30-70 clicked in the tree runs in the window, which then holds it.
    click(node("Oscillators", "RSI-30-70"));
    ASSERT_EQ(app->shell.Selected_HS_Name, "RSI-30-70");
    EXPECT_EQ(simulation().windowTitle(), "Trading-Simulation (RSI-30-70.SIM)");
    main().IMG_SIMULATION_Click();
    const Exported system = runAndExport("after the tree");
    EXPECT_FALSE(system.written.rows == preset.written.rows);
    expectNamed("after the tree", "RSI-30-70", system);

    // "Abbruch", and the window opened again with RSI-30-70 still chosen in the tree: the new
    // window holds the preset again, and names no system.
    Frm_SIMULATION* given = &simulation();
    simulation().CMD_Cancel->click();
    ASSERT_FALSE(app->hasSimulation());
    main().IMG_SIMULATION_Click();
    ASSERT_NE(&simulation(), given);
    ASSERT_TRUE(simulation().isVisible());
    EXPECT_EQ(simulation().Combo_Kauf_Indikator[0]->currentText(), presetBuy);
    EXPECT_EQ(simulation().windowTitle(), ownCaption);
    const Exported again = runAndExport("opened again after Abbruch");
    EXPECT_TRUE(again.written.rows == preset.written.rows);
    expectNamed("opened again after Abbruch", "", again);

    // "Simulation laden": the system loaded.
    Frm_SIMULATION& w = simulation();
    const QString stored = folder.programPath() + "/DATA/HANDELS_SIM/Trendfollower/GD-10-30.SIM";
    w.CommonDialog1->chooser = [&](CommonDialog::Mode, const CommonDialog&) { return std::optional<QString>(stored); };
    w.MENU_SIM_LADEN->trigger();
    expectNamed("loaded", "GD-10-30", runAndExport("loaded"));

    // "Simulation speichern unter": the system saved.
    w.CommonDialog1->chooser = [&](CommonDialog::Mode, const CommonDialog&) {
        return std::optional<QString>(folder.programPath() + "/DATA/HANDELS_SIM/Other/Mein");
    };
    boxes->boxes.clear();
    w.MENU_SIM_SPEICHERN->trigger();
    EXPECT_TRUE(boxes->boxes.empty());
    expectNamed("saved", "Mein", runAndExport("saved"));

    // A load of a file that is not there changes nothing: the window holds "Mein".
    w.CommonDialog1->chooser = [&](CommonDialog::Mode, const CommonDialog&) {
        return std::optional<QString>(folder.programPath() + "/DATA/HANDELS_SIM/Other/Fehlt.SIM");
    };
    boxes->boxes.clear();
    w.MENU_SIM_LADEN->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    expectNamed("a load that failed", "Mein", runAndExport("a load that failed"));

    // The close box gives the window up; a click in the tree makes a new one that holds the
    // system clicked, and the command shows it so named.
    simulation().close();
    ASSERT_FALSE(app->hasSimulation());
    click(node("Trendfollower", "GD-10-30"));
    main().IMG_SIMULATION_Click();
    expectNamed("the tree after the close box", "GD-10-30", runAndExport("the tree after the close box"));
}

// What the window shows on its result tabs and exports was made by the system it names:
// a system loaded through "Simulation laden" after a run shows no result until it runs
// (before, "Trading-Simulation (GD-10-30.SIM)" showed RSI-30-70's trades and the export
// wrote them as "..._GD-10-30.csv"); after a run over every stored system the window holds
// the list's last system, its rules, its name and its figures (before, it kept GD-10-30's
// name and rules under Momentum-Trigger's 82 trades); a rule changed names no stored system
// and clears the results (before, RSI-30-70 turned into a MACD system kept its name). Each
// export is read back.
TEST_F(TradingSystemsInProgramTest, WhatTheWindowShowsAndExportsIsTheRunOfTheSystemItNames) {
    main().commands.Fill_TreeView_HS();
    main().Label_AktienSymbol->setText("XOM");
    // RSI in the indicator window: a new trading-system window takes its preset (SRSI).
    app->indikator().Combo_Indikatoren->setEditText("RSI");
    const QString hs = folder.programPath() + "/DATA/HANDELS_SIM/";
    const auto resultTab = [&] {
        QStringList texts;
        for (const QString& name : tradingsystems::Result_Label_Names())
            texts << simulation().Value_Label(name)->text();
        return texts;
    };
    const auto listed = [&] {
        QList<QStringList> rows;
        const QTreeWidget* list = simulation().ListView1;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList row;
            for (int c = 0; c < list->columnCount(); ++c) row << list->topLevelItem(i)->text(c);
            rows << row;
        }
        return rows;
    };
    // The caption names the system (none: the window's own), the export proposes its name
    // (none for the list of every stored system, `listOfEverySystem`) and writes what the
    // window lists; without a run of it, the tabs and the file are empty.
    const auto expectHolds = [&](const std::string& step, const QString& system, bool ran,
                                 bool listOfEverySystem = false) {
        Frm_SIMULATION& w = simulation();
        EXPECT_EQ(w.windowTitle(), system.isEmpty() ? "Handels-Simulation" : "Trading-Simulation (" + system + ".SIM)")
            << step;
        const Exported exported = exportAsProposed(step);
        EXPECT_TRUE(
            exported.proposed.endsWith("_Simulation_2026-12-13_" + (listOfEverySystem ? QString() : system) + ".csv"))
            << step << ": " << qPrintable(exported.proposed);
        EXPECT_TRUE(exported.written.rows == listed()) << step;
        EXPECT_EQ(listed().isEmpty(), !ran) << step;
        EXPECT_EQ(resultTab() == QStringList(resultTab().size(), "0"), !ran) << step;
        boxes->boxes.clear();
        w.CMD_TRADING_ERGEBNISSE_CHART->click();
        EXPECT_EQ(boxes->boxes.size(), ran ? 0u : 1u) << step << ": the no-data message";
        if (app->hasSimEquityChart()) app->simEquityChart().CMD_Close->click();
    };
    const auto load = [&](const QString& file) {
        simulation().CommonDialog1->chooser = [&](CommonDialog::Mode, const CommonDialog&) {
            return std::optional<QString>(hs + file);
        };
        simulation().MENU_SIM_LADEN->trigger();
    };
    const auto start = [&] {
        boxes->boxes.clear();
        simulation().CMD_Start->click();
        EXPECT_TRUE(boxes->boxes.empty());
    };
    simulation().Check_SHOW_IN_CHART->setChecked(false);

    // RSI-30-70 clicked in the tree runs in the window; GD-10-30 loaded from the menu.
    click(node("Oscillators", "RSI-30-70"));
    main().IMG_SIMULATION_Click();
    expectHolds("RSI-30-70 from the tree", "RSI-30-70", true);
    load("Trendfollower/GD-10-30.SIM");
    EXPECT_EQ(simulation().Combo_Kauf_Indikator[0]->currentText(), "GD(EINFACH)");
    expectHolds("GD-10-30 loaded", "GD-10-30", false);
    start();
    expectHolds("GD-10-30 run", "GD-10-30", true);
    const QList<QStringList> gdTrades = listed();

    // A preset run, then Bollinger-Position loaded.
    simulation().CMD_Cancel->click();
    main().IMG_SIMULATION_Click();
    simulation().Check_SHOW_IN_CHART->setChecked(false);
    start();
    expectHolds("the preset run", "", true);
    load("Bands/Bollinger-Position.SIM");
    expectHolds("Bollinger-Position loaded", "Bollinger-Position", false);

    // GD-10-30 held, every stored system run: the window holds the list's last system.
    load("Trendfollower/GD-10-30.SIM");
    simulation().Check_RUN_ALL_HS->click();
    start();
    EXPECT_EQ(column(simulation().ListView1, 0).last(), "Momentum-Trigger.SIM");
    EXPECT_EQ(simulation().Combo_Kauf_Indikator[0]->currentText(), "MOMENTUM");
    EXPECT_EQ(simulation().Combo_Kauf_Parameter[0]->currentText(), "MOMENTUM-TRIGGER");
    EXPECT_TRUE(simulation().Check_RUN_ALL_HS->isChecked());
    expectHolds("every stored system", "Momentum-Trigger", true, true);
    const QStringList allSystemsFigures = resultTab();
    EXPECT_EQ(app->filterErgebnis().windowTitle(), "Trading-Simulation (Momentum-Trigger.SIM)");

    // A rule changed: no stored system, no results; changed back, named again.
    QComboBox* buy = simulation().Combo_Kauf_Indikator[0];
    QTest::keyClick(buy, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(buy, "MACD");
    ASSERT_EQ(buy->currentText(), "MACD");
    expectHolds("a rule changed", "", false);
    QTest::keyClick(buy, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(buy, "MOMENTUM");
    expectHolds("the rule changed back", "Momentum-Trigger", false);

    // The figures after the run over every system were Momentum-Trigger's, as it shows them
    // run alone from the tree; GD-10-30's trades were its own.
    click(node("Other", "Momentum-Trigger"));
    EXPECT_EQ(resultTab(), allSystemsFigures);
    click(node("Trendfollower", "GD-10-30"));
    EXPECT_TRUE(listed() == gdTrades);
}

TEST_F(TradingSystemsInProgramTest, EveryShippedSystemRunsWithoutAMessage) {
    Frm_SIMULATION& w = simulation();
    w.Check_RUN_ALL_HS->setChecked(true);
    main().Label_AktienSymbol->setText("MSFT");
    w.CMD_Start->click();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(column(w.ListView1, 0),
              QStringList({"RSI-30-70.SIM", "SRSI-RSI.SIM", "Bollinger-Position.SIM", "GD-10-30.SIM",
                           "MACD-Trigger.SIM", "Pivot-S1-R1.SIM", "Momentum-Trigger.SIM"}));
    EXPECT_EQ(column(w.ListView1, 1), QStringList(7, "MSFT"));
}

TEST_F(TradingSystemsInProgramTest, SavingASystemShowsItInTheTree) {
    main().commands.Fill_TreeView_HS();
    EXPECT_EQ(node("Other", "Neu"), nullptr);
    Frm_SIMULATION& w = simulation();
    w.CommonDialog1->chooser = [this](CommonDialog::Mode, const CommonDialog&) {
        return std::optional<QString>(folder.programPath() + "/DATA/HANDELS_SIM/Other/Neu.sim");
    };
    w.MENU_SIM_SPEICHERN->trigger();
    EXPECT_NE(node("Other", "Neu"), nullptr);
}

// Pictures of the five tabs after a run on a shipped share and of the result list after a
// portfolio run, for looking at by eye. Runs only when KV_SCREENSHOT_DIR names a folder.
TEST_F(TradingSystemsInProgramTest, Screenshots) {
    const QString out = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "KV_SCREENSHOT_DIR is not set";
    QDir().mkpath(out);
    main().Label_AktienSymbol->setText("MSFT");
    Frm_SIMULATION& w = simulation();
    enterMovingAverageSystem();
    w.Check_SHOW_IN_CHART->setChecked(false);
    w.Text_HS_Beschreibung->setPlainText("Kreuzung der Durchschnitte über 10 und 30 Tage,\nmit 5 % Stop-Loss.");
    w.move(0, 0);
    w.show();
    w.CMD_Start->click();
    for (int tab = 0; tab < 5; ++tab) {
        w.SSTab_HS->setCurrentIndex(tab);
        w.grab().save(out + QString("/simulation_tab%1.png").arg(tab));
    }
    // The second conditions and the category boxes shown.
    w.Check_2te_KAUF_Bedingung->setChecked(true);
    w.Check_RUN_ALL_HS->setChecked(true);
    w.SSTab_HS->setCurrentIndex(1);
    w.grab().save(out + "/simulation_tab1_second_condition.png");
    w.SSTab_HS->setCurrentIndex(0);
    w.grab().save(out + "/simulation_tab0_categories.png");
    w.Check_2te_KAUF_Bedingung->setChecked(false);
    w.Check_RUN_ALL_HS->setChecked(false);

    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List",
                     "AAPL\r\nMSFT\r\nNVDA\r\nORCL\r\nIBM\r\nINTC\r\nXOM\r\nCVX\r\n");
    w.Combo_Index->setEditText("^_MEINE_FAVORITEN");
    w.Check_RUN_ALL_STOCKS->setChecked(true);
    w.CMD_Start->click();
    Frm_FILTER_ERGEBNIS& results = app->filterErgebnis();
    results.grab().save(out + "/portfolio_result_list.png");
    results.ListView1_ColumnClick(3);
    results.grab().save(out + "/portfolio_result_list_sorted_by_result.png");
    w.SSTab_HS->setCurrentIndex(4);
    w.grab().save(out + "/simulation_tab4_portfolio.png");

    // Every stored system over the portfolio: the screen once while it runs (under xvfb
    // with a window manager the window's caption names the backtest begun last).
    w.Check_RUN_ALL_HS->setChecked(true);
    app->tradingSystems.runner.threads = 1;
    const QMetaObject::Connection picture = testsupport::saveScreenDuringRun(
        w, out + "/simulation_running.png", [](const QString& caption) { return caption.contains(" HS= "); });
    w.CMD_Start->click();
    QObject::disconnect(picture);
    w.Check_RUN_ALL_HS->setChecked(false);

    main().commands.Fill_TreeView_HS();
    main().TreeView_HS->expandAll();
    w.Check_RUN_ALL_STOCKS->setChecked(false);
    click(node("Trendfollower", "GD-10-30"));
    main().resize(1280, 900);
    main().show();
    main().grab(QRect(0, 290, 320, 300)).save(out + "/main_trading_system_tree.png");
}
