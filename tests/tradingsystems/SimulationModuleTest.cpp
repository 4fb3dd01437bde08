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
    EXPECT_EQ(module.SIM_File_Name, "Fixture.SIM");
    EXPECT_EQ(view.captions.last(), "Trading-Simulation (Fixture.SIM)");

    module.Start_Window("rsi");
    EXPECT_EQ(module.record.Combo_Kauf_Indikator[0], "SRSI");
    EXPECT_EQ(module.SIM_File_Name, "");
    EXPECT_EQ(view.captions.last(), "");  // the window's own caption

    module.Load_Command(path("DATA/HANDELS_SIM/Other/Fehlt.SIM"));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Msg_File_Not_Available_Header");
    EXPECT_EQ(module.SIM_File_Name, "");
    EXPECT_EQ(module.record.Combo_Kauf_Indikator[0], "SRSI");

    ASSERT_TRUE(module.Run_Tree_System("Other", "Fixture", "FIX", parameters).has_value());
    EXPECT_EQ(module.SIM_File_Name, "Fixture.SIM");
    module.Save_Command(path("DATA/HANDELS_SIM/Other/Kopie"));
    EXPECT_EQ(module.SIM_File_Name, "Kopie.SIM");
    EXPECT_EQ(view.captions.last(), "Trading-Simulation (Kopie.SIM)");
    // A save refused (a name the program does not write under) keeps the name.
    module.Save_Command(path("DATA/HANDELS_SIM/Other/a:b"));
    EXPECT_EQ(module.SIM_File_Name, "Kopie.SIM");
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
