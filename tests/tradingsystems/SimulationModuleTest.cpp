#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "BacktestFixture.h"
#include "ModuleFixture.h"
#include "tradingsystems/SimFile.h"

using namespace tradingsystems;

namespace {

struct Module : tstest::ModuleFixture {
    IndicatorParameters parameters = tstest::defaultParameters();
    Module() {
        folder.writeFile("DATA/Kurse/FIX.csv",
                         tstest::priceFileText(tstest::kFixtureStart, tstest::handFixtureCloses()));
        folder.writeFile("DATA/HANDELS_SIM/Other/Fixture.SIM",
                         SIM_File_Text(tstest::handFixtureSystem()).toUtf8() + "\r\n");
    }
};

}  // namespace

TEST_F(Module, ANewWindowTakesFeesAndPortfolioFromTheSettingsAndThePresetOfTheIndicator) {
    // No fee ever stored: the fee of 5 the settings dialog shows.
    module.Start_Window("rsi");
    EXPECT_EQ(module.record.Text_HS_KAUFGebühr, "5");
    EXPECT_EQ(module.record.Text_HS_VERKAUFGebühr, "5");

    settings.Save_Setting("Depot", "REG_Provision_Kauf_FIX", "7.5");
    // An earlier version stored the settings dialog's fee as typed, with a decimal comma.
    settings.Save_Setting("Depot", "REG_Provision_Verkauf_FIX", "2,5");
    settings.Save_Setting("Handels-Simulation", "Simulation_Portfolio", "^TEST");
    module.Start_Window("rsi");
    const SimulationRecord& r = module.record;
    EXPECT_EQ(r.Text_HS_KAUFGebühr, "7.5");
    EXPECT_EQ(r.Text_HS_VERKAUFGebühr, "2.5");
    EXPECT_EQ(r.Combo_Index, "^TEST");
    EXPECT_EQ(r.Combo_Kauf_Indikator[1], "SRSI");
    EXPECT_EQ(r.Combo_Verkauf_Parameter[0], "RSI");
    EXPECT_EQ(view.categoryCaptions[4], "Other (1)");
    EXPECT_EQ(view.recordShown, 2);
    for (const ResultLabel& label : module.resultLabels) EXPECT_EQ(label.caption, "0");

    // A stored fee that is empty (as an earlier version stored an emptied box) is no fee.
    settings.Save_Setting("Depot", "REG_Provision_Verkauf_FIX", "");
    module.Start_Window("rsi");
    EXPECT_EQ(module.record.Text_HS_VERKAUFGebühr, "0");
}

// The name the caption and the export take is that of the stored system the record holds:
// a new window's preset holds none, whatever a window before held; a load that failed
// leaves the name of what the record still holds.
TEST_F(Module, TheSystemNamedIsTheStoredSystemTheRecordHolds) {
    module.Load_Command(path("DATA/HANDELS_SIM/Other/Fixture.SIM"));
    EXPECT_EQ(module.SIM_File_Name(), "Fixture.SIM");
    EXPECT_EQ(view.captions.last(), "Trading-Simulation (Fixture.SIM)");

    module.Start_Window("rsi");
    EXPECT_EQ(module.record.Combo_Kauf_Indikator[0], "SRSI");
    EXPECT_EQ(module.SIM_File_Name(), "");
    EXPECT_EQ(view.captions.last(), "");  // the window's own caption

    module.Load_Command(path("DATA/HANDELS_SIM/Other/Fehlt.SIM"));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Msg_File_Not_Available_Header");
    EXPECT_EQ(module.SIM_File_Name(), "");
    EXPECT_EQ(module.record.Combo_Kauf_Indikator[0], "SRSI");

    ASSERT_TRUE(module.Run_Tree_System("Other", "Fixture", "FIX", parameters).has_value());
    EXPECT_EQ(module.SIM_File_Name(), "Fixture.SIM");
    module.Save_Command(path("DATA/HANDELS_SIM/Other/Kopie"));
    EXPECT_EQ(module.SIM_File_Name(), "Kopie.SIM");
    EXPECT_EQ(view.captions.last(), "Trading-Simulation (Kopie.SIM)");
    // A save refused (a name the program does not write under) keeps the name.
    module.Save_Command(path("DATA/HANDELS_SIM/Other/a:b"));
    EXPECT_EQ(module.SIM_File_Name(), "Kopie.SIM");
}

// The results are those of the rules the record holds, and the name that of the stored
// system while the record holds its rules: a load (the menu's, the tree's) clears the run
// before, which another system made; a rule changed clears the results and names no stored
// system until it is changed back or the system is saved; the description, the capital and
// the run mode are no rules. Before, a load left the run before under the new name, and a
// changed rule kept both the name and the results of the stored system.
TEST_F(Module, TheResultsAndTheNameAreThoseOfTheRulesTheRecordHolds) {
    SimulationRecord sale60 = tstest::handFixtureSystem();
    sale60.Combo_Verkauf_Parameter[0] = "60";
    folder.writeFile("DATA/HANDELS_SIM/Other/Sale60.SIM", SIM_File_Text(sale60).toUtf8() + "\r\n");
    const auto expectNoResults = [this](const std::string& step) {
        EXPECT_EQ(module.HS_Results_CSV, "") << step;
        EXPECT_EQ(module.lastBacktest.trades.HS_Sell_Count, 0) << step;
        for (const ResultLabel& label : module.resultLabels) EXPECT_EQ(label.caption, "0") << step;
        boxes.boxes.clear();
        EXPECT_FALSE(module.Equity_Chart_Available()) << step;  // the no-data message
        EXPECT_EQ(boxes.boxes.size(), 1u) << step;
        boxes.boxes.clear();
    };
    module.record = tstest::handFixtureSystem();
    ASSERT_TRUE(module.Run_Tree_System("Other", "Fixture", "FIX", parameters).has_value());
    ASSERT_EQ(module.lastBacktest.trades.HS_Sell_Count, 2);

    const int cleared = view.cleared;
    module.Load_Command(path("DATA/HANDELS_SIM/Other/Sale60.SIM"));
    EXPECT_EQ(module.SIM_File_Name(), "Sale60.SIM");
    EXPECT_EQ(view.cleared, cleared + 1);  // the window empties its result tabs
    expectNoResults("another system loaded");

    const struct {
        const char* change;
        void (*apply)(SimulationRecord&);
        bool rule;
    } changes[] = {
        {"the buy operand", [](SimulationRecord& r) { r.Combo_Kauf_Indikator[0] = "MACD"; }, true},
        {"a period", [](SimulationRecord& r) { r.Combo_Verkauf_Indikator_Periode[0] = "20"; }, true},
        {"the second buy condition", [](SimulationRecord& r) { r.Check_2te_KAUF_Bedingung = true; }, true},
        {"the stop-loss", [](SimulationRecord& r) { r.Combo_STOPLOSS_PCT = "3"; }, true},
        {"the description", [](SimulationRecord& r) { r.Text_HS_Beschreibung = "Notiz"; }, false},
        {"the start capital", [](SimulationRecord& r) { r.TXT_Startkapital = "12000"; }, false},
        {"the portfolio box", [](SimulationRecord& r) { r.Check_RUN_ALL_STOCKS = true; }, false},
    };
    for (const auto& c : changes) {
        module.Load_Command(path("DATA/HANDELS_SIM/Other/Fixture.SIM"));
        module.Run_HS_Simulation("FIX", parameters);
        ASSERT_EQ(module.lastBacktest.trades.HS_Sell_Count, 2) << c.change;
        const SimulationRecord before = module.record;
        view.captions.clear();
        c.apply(module.record);
        module.Record_Changed();
        if (!c.rule) {
            EXPECT_EQ(module.SIM_File_Name(), "Fixture.SIM") << c.change;
            EXPECT_TRUE(view.captions.isEmpty()) << c.change;
            EXPECT_EQ(module.lastBacktest.trades.HS_Sell_Count, 2) << c.change;
            module.record = before;
            module.Record_Changed();
            continue;
        }
        EXPECT_EQ(module.SIM_File_Name(), "") << c.change;
        EXPECT_EQ(view.captions, QStringList({""})) << c.change;  // the window's own caption
        expectNoResults(c.change);
        // The save dialog still proposes the file it came from.
        EXPECT_EQ(module.Stored_File_Name(), "Fixture.SIM") << c.change;
        // Changed back, it holds the stored system again; the results stay gone.
        module.record = before;
        module.Record_Changed();
        EXPECT_EQ(module.SIM_File_Name(), "Fixture.SIM") << c.change;
        EXPECT_EQ(view.captions.last(), "Trading-Simulation (Fixture.SIM)") << c.change;
        expectNoResults(std::string(c.change).append(", changed back"));
    }

    // Changed and saved under a name: named so; its run is shown under it.
    module.record.Combo_Verkauf_Parameter[0] = "58";
    module.Record_Changed();
    EXPECT_EQ(module.SIM_File_Name(), "");
    module.Save_Command(path("DATA/HANDELS_SIM/Other/Sale58"));
    EXPECT_EQ(module.SIM_File_Name(), "Sale58.SIM");
    EXPECT_EQ(view.captions.last(), "Trading-Simulation (Sale58.SIM)");
    module.Run_HS_Simulation("FIX", parameters);
    EXPECT_NE(module.HS_Results_CSV, "");
    // A save keeps the results of the rules it stored.
    module.Save_Command(path("DATA/HANDELS_SIM/Other/Kopie"));
    EXPECT_EQ(module.SIM_File_Name(), "Kopie.SIM");
    EXPECT_NE(module.HS_Results_CSV, "");
    // A new window holds a preset that has not run.
    module.Start_Window("rsi");
    EXPECT_EQ(module.SIM_File_Name(), "");
    EXPECT_EQ(module.Stored_File_Name(), "");
    expectNoResults("a new window");
}

// After a run over every stored system the record holds the run list's last system, as a
// load leaves it: its rules, its name and its figures (those of the system run alone); the
// run-mode boxes, the capital and the fees stay. Before, the record kept the system it held
// (its rules and its name) under the figures of the list's last system. A run that did not
// reach a last system (no system in the ticked categories) leaves the record as it was.
TEST_F(Module, ARunOverEveryStoredSystemLeavesTheLastInTheRecordWithItsNameAndFigures) {
    SimulationRecord sale60 = tstest::handFixtureSystem();
    sale60.Combo_Verkauf_Parameter[0] = "60";
    // Oscillators run first, Other last.
    folder.writeFile("DATA/HANDELS_SIM/Oscillators/Sale60.SIM", SIM_File_Text(sale60).toUtf8() + "\r\n");
    module.Start_Window("rsi");
    const SimulationRecord money = tstest::handFixtureSystem();
    module.record.TXT_Startkapital = money.TXT_Startkapital;
    module.record.Text_HS_KAUFGebühr = money.Text_HS_KAUFGebühr;
    module.record.Text_HS_VERKAUFGebühr = money.Text_HS_VERKAUFGebühr;
    module.record.Text_Analyse_Zeitraum = money.Text_Analyse_Zeitraum;
    module.record.Check_RUN_ALL_HS = true;
    module.Record_Changed();
    const SimulationRecord preset = module.record;

    const SimulationRunOutcome outcome = module.Run_HS_Simulation("FIX", parameters);
    ASSERT_EQ(outcome.systemNames, QStringList({"Sale60.SIM", "Fixture.SIM"}));
    EXPECT_TRUE(Same_SIM_Rules(module.record, money));
    EXPECT_EQ(module.record.Combo_Kauf_Indikator[0], "CLOSE");
    EXPECT_TRUE(module.record.Check_RUN_ALL_HS);
    EXPECT_EQ(module.record.TXT_Startkapital, "10000");
    EXPECT_EQ(module.SIM_File_Name(), "Fixture.SIM");
    EXPECT_EQ(view.captions.last(), "Trading-Simulation (Fixture.SIM)");
    const std::vector<ResultLabel> shown = module.resultLabels;
    EXPECT_EQ(Caption_Of(shown, "Label_HS_ENDEKAPITAL"), "9755.00 (2010/03/17)");
    EXPECT_EQ(module.HS_Results_CSV, outcome.HS_Results_CSV);  // the list of both

    // The same figures as the system run alone.
    SimulationRecord alone = module.record;
    alone.Check_RUN_ALL_HS = false;
    const SimulationRunOutcome single = module.runner.Run_HS_Simulation(alone, "FIX", parameters);
    const std::vector<ResultLabel> singleLabels = Result_Label_Captions(single.lastBacktest, "10000");
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].caption, singleLabels[i].caption) << shown[i].objectName.toStdString();

    // No system in the ticked categories: nothing ran, the record stays as it is.
    module.record = preset;
    module.Record_Changed();
    for (bool* category :
         {&module.record.Check_RUN_Oszillatoren, &module.record.Check_RUN_Trendfolger, &module.record.Check_RUN_BANDS,
          &module.record.Check_RUN_PIVOTPOINTS, &module.record.Check_RUN_Sonstige})
        *category = false;
    const SimulationRunOutcome none = module.Run_HS_Simulation("FIX", parameters);
    EXPECT_EQ(none.backtests, 0);
    EXPECT_EQ(module.record.Combo_Kauf_Indikator[0], "SRSI");
    EXPECT_EQ(module.SIM_File_Name(), "");
    EXPECT_EQ(module.lastBacktest.trades.HS_Sell_Count, 0);
}

// Whose run the results are: the share of the backtest the result tab shows (the
// portfolio's last share after a portfolio run, whatever share is drawn), the system the
// list's lines name (the stored system the caption names, not "User-defined"), and the
// system the export's proposed file name names: the one the record holds while the list is
// its run, none after a run over every stored system, whose list is no single system's.
// Before, the export after a run over every stored system was proposed as
// "..._Simulation_<date>_<the last system>.csv" and held the list of all of them, and the
// lines of a stored system over a portfolio read "User-defined".
TEST_F(Module, TheResultsNameTheirShareAndSystemAndTheExportNamesASystemOnlyForItsOwnRun) {
    folder.writeFile("DATA/Kurse/FIX2.csv", tstest::priceFileText(tstest::kFixtureStart, tstest::handFixtureCloses()));
    folder.writeFile("DATA/PORTFOLIOS/^TEST.List", "FIX\r\nFIX2\r\n");
    const QDate today(2026, 12, 13);
    module.record = tstest::handFixtureSystem();
    module.record.Combo_Index = "^TEST";
    module.Load_Command(path("DATA/HANDELS_SIM/Other/Fixture.SIM"));
    EXPECT_EQ(module.Results_Share(), "");
    EXPECT_EQ(module.Proposed_Export_File_Name(today), "^TEST_Simulation_2026-12-13_Fixture.csv");

    const struct {
        const char* run;
        bool portfolio, everySystem;
        QString share;
        QString firstColumn;  // of the list's lines ("" for the trade list)
        QString exportName;
    } cases[] = {
        {"the share drawn", false, false, "FIX", "", "^TEST_Simulation_2026-12-13_Fixture.csv"},
        {"the portfolio", true, false, "FIX2", "Fixture.SIM", "^TEST_Simulation_2026-12-13_Fixture.csv"},
        {"every stored system", false, true, "FIX", "Fixture.SIM", "^TEST_Simulation_2026-12-13_.csv"},
        {"every stored system over the portfolio", true, true, "FIX2", "Fixture.SIM",
         "^TEST_Simulation_2026-12-13_.csv"},
    };
    for (const auto& c : cases) {
        module.record.Check_RUN_ALL_STOCKS = c.portfolio;
        module.record.Check_RUN_ALL_HS = c.everySystem;
        module.Record_Changed();
        const SimulationRunOutcome outcome = module.Run_HS_Simulation("fix", parameters);
        ASSERT_EQ(outcome.refusal, RunRefusal::None) << c.run;
        EXPECT_EQ(outcome.lastShare, c.share) << c.run;
        EXPECT_EQ(module.Results_Share(), c.share) << c.run;
        EXPECT_EQ(module.SIM_File_Name(), "Fixture.SIM") << c.run;
        const QStringList lines = module.HS_Results_CSV.split("\r\n", Qt::SkipEmptyParts).mid(1);
        ASSERT_FALSE(lines.isEmpty()) << c.run;
        for (const QString& line : lines) {
            if (c.firstColumn.isEmpty())
                EXPECT_EQ(line.count(u','), 10) << c.run << ": a trade, " << line.toStdString();
            else
                EXPECT_EQ(line.section(u',', 0, 0), c.firstColumn) << c.run;
        }
        EXPECT_EQ(module.Proposed_Export_File_Name(today), c.exportName) << c.run;
    }

    // Without a stored system's name the window's own system is "User-defined"; a rule
    // changed clears the results and their share.
    module.record.Check_RUN_ALL_HS = false;
    module.record.Check_RUN_ALL_STOCKS = true;
    module.record.Combo_Verkauf_Parameter[0] = "60";
    module.Record_Changed();
    EXPECT_EQ(module.Results_Share(), "");
    EXPECT_EQ(module.SIM_File_Name(), "");
    module.Run_HS_Simulation("fix", parameters);
    EXPECT_TRUE(module.HS_Results_CSV.contains("\r\nUser-defined,FIX2,"));
    EXPECT_EQ(module.Proposed_Export_File_Name(today), "^TEST_Simulation_2026-12-13_.csv");
}

TEST_F(Module, ARunIsShownAndARefusedRunChangesNothing) {
    module.record = tstest::handFixtureSystem();
    EXPECT_FALSE(module.Equity_Chart_Available());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].prompt, "Msg_No_Data_Available_Text_01\r\nMsg_Run_Simulation_First_Text_01");

    module.Run_HS_Simulation("FIX", parameters);
    EXPECT_EQ(view.results.size(), 1);
    EXPECT_EQ(module.HS_Results_CSV, view.results[0]);
    EXPECT_EQ(Caption_Of(module.resultLabels, "Label_HS_ENDEKAPITAL"), "9755.00 (2010/03/17)");
    EXPECT_EQ(Caption_Of(module.resultLabels, "Label_HS_STARTKAPITAL"), "10000 (2010/03/04)");
    EXPECT_TRUE(module.Equity_Chart_Available());

    module.record.TXT_Startkapital = "500";
    const SimulationRunOutcome refused = module.Run_HS_Simulation("FIX", parameters);
    EXPECT_EQ(refused.refusal, RunRefusal::TooLittleCapital);
    EXPECT_EQ(view.results.size(), 1);
    EXPECT_EQ(module.lastBacktest.statistics.End_Capital, 9755.0);
}

TEST_F(Module, AClickInTheTreeLoadsTheSystemAndRunsItOnTheShareShown) {
    // Capital and fees are the window's; the file holds the rules.
    module.record.TXT_Startkapital = "10000";
    module.record.Text_HS_KAUFGebühr = "5";
    module.record.Text_HS_VERKAUFGebühr = "5";
    const std::optional<TreeResultLabels> labels = module.Run_Tree_System("Other", "Fixture", "FIX", parameters);
    ASSERT_TRUE(labels.has_value());
    EXPECT_EQ(labels->Label_Ergebnis, "Result:   -245.00");
    EXPECT_EQ(labels->Label_Drawdown, "Drawdown:  619.00");
    EXPECT_EQ(module.record.Combo_Verkauf_Parameter[0], "55");
    // The window's caption names the system the tree ran.
    EXPECT_EQ(view.captions.last(), "Trading-Simulation (Fixture.SIM)");
    EXPECT_FALSE(module.Run_Tree_System("Other", "Missing", "FIX", parameters).has_value());
    EXPECT_FALSE(module.Run_Tree_System("..", "Fixture", "FIX", parameters).has_value());
    EXPECT_EQ(Tree_Category_Labels().Label_Bewertung, "Result/Drawdown:");
}

TEST_F(Module, ThePortfolioModeBoxResetsThePortfolioToTheStoredOne) {
    settings.Save_Setting("Handels-Simulation", "Simulation_Portfolio", "^TEST");
    module.record.Combo_Index = "^OTHER";
    module.Check_RUN_ALL_STOCKS_Click();
    EXPECT_EQ(module.record.Combo_Index, "^TEST");
    EXPECT_EQ(view.recordShown, 1);
}

TEST_F(Module, CancelStoresAChangedPortfolioForTheMainWindow) {
    settings.Save_Setting("Handels-Simulation", "Simulation_Portfolio", "^TEST");
    // Empty or as stored: nothing is chosen, nothing stored.
    for (const char* box : {"", "  ", "^TEST", " ^TEST "}) {
        module.record.Combo_Index = box;
        EXPECT_EQ(module.Cancel_Command(), std::nullopt) << box;
        EXPECT_EQ(settings.Setting("Handels-Simulation", "Simulation_Portfolio"), "^TEST");
    }
    module.record.Combo_Index = "^DAX";
    EXPECT_EQ(module.Cancel_Command(), "^DAX");
    EXPECT_EQ(settings.Setting("Handels-Simulation", "Simulation_Portfolio"), "^DAX");
}

// The file holds each number the system reads as its box reads it, in the program's own
// form, and the loader gives back those numbers; a box the system reads that holds no
// number of its form refuses the save by name and writes nothing. Before, "1.000,5" was
// written as typed and every reader took 1 from it.
TEST_F(Module, ASaveStoresTheNumbersTheBoxesReadAsAndRefusesATextThatIsNone) {
    module.record = tstest::handFixtureSystem();
    module.record.Combo_Kauf_Parameter[0] = "50.000,5";
    module.record.Combo_Verkauf_Parameter[0] = " -2,5 ";
    module.record.Combo_Kauf_Indikator_Periode[0] = "10,5";  // no whole number of days: refused below
    module.record.Combo_Kauf_Parameter_Periode[1] = "NA";      // the second row is not ticked: kept
    module.record.Combo_STOPLOSS_PCT = "2,5";
    const QString target = path("DATA/HANDELS_SIM/Other/Saved.SIM");
    EXPECT_FALSE(module.Save_HS_SIM_File(target));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Msg_Box_Not_A_Number_Header");
    EXPECT_EQ(boxes.boxes[0].prompt,
              "Msg_Box_Not_A_Number_Text_0110,5Msg_Box_Not_A_Number_Text_02Kauf-Bedingungen (Indikatoren): "
              "PeriodeMsg_Box_Not_A_Number_Text_03Msg_Box_Takes_Whole");
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(view.captions.isEmpty());

    module.record.Combo_Kauf_Indikator_Periode[0] = "1.000.000";
    ASSERT_TRUE(module.Save_HS_SIM_File(target));
    const QByteArray saved = bytes("DATA/HANDELS_SIM/Other/Saved.SIM");
    for (const char* line : {"\r\nKAUF_INDIKATOR_PERIODE_1=1000000\r\n", "\r\nKAUF_PARAMETER_1=50000.5\r\n",
                             "\r\nVERKAUF_PARAMETER_1=-2.5\r\n", "\r\nKAUF_PARAMETER_PERIODE_2=NA\r\n",
                             "\r\nHS_STOP_LOSS_VALUE=2.5\r\n"})
        EXPECT_TRUE(saved.contains(line)) << line;
    // The window keeps what was typed; the loader reads the stored numbers.
    EXPECT_EQ(module.record.Combo_Kauf_Parameter[0], "50.000,5");
    module.record = SimulationRecord();
    ASSERT_TRUE(module.Load_HS_SIM_File(target));
    const TradingSystemSetup loaded = Compile_Trading_System(module.record);
    EXPECT_EQ(loaded.buy[0].parameter.number, 50000.5f);
    EXPECT_EQ(loaded.sell[0].parameter.number, -2.5f);
    EXPECT_EQ(module.record.Combo_Kauf_Indikator_Periode[0], "1000000");
    EXPECT_EQ(module.record.Combo_STOPLOSS_PCT, "2.5");

    // The file's point is the decimal point: its "1.125" comes into the box as a text the box
    // reads as 1.125, never as the 1125 that "1.125" typed into it is.
    QByteArray withThreeDecimals = saved;
    withThreeDecimals.replace("KAUF_PARAMETER_1=50000.5", "KAUF_PARAMETER_1=1.125");
    withThreeDecimals.replace("HS_STOP_LOSS_VALUE=2.5", "HS_STOP_LOSS_VALUE=2.125");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(withThreeDecimals);
    file.close();
    ASSERT_TRUE(module.Load_HS_SIM_File(target));
    EXPECT_EQ(module.record.Combo_Kauf_Parameter[0], "1.1250");
    EXPECT_EQ(module.record.Combo_STOPLOSS_PCT, "2.1250");
    const TradingSystemSetup threeDecimals = Compile_Trading_System(module.record);
    EXPECT_EQ(threeDecimals.buy[0].parameter.number, 1.125f);
}
