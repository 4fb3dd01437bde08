/*
 * Tests ProgramSettings against the fixture's store, with a view that records what each loader
 * pushes to it. The tests cover defaults on an empty store, how fixed fees are normalised for
 * display, case-insensitive lookup of sections and keys, Read_Setting on a missing key, and the
 * order of Load_All_Settings' steps. The view is attached in the fixture constructor, so every
 * load reports to it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include "platform/SettingsStore.h"
#include "shell/FileServices.h"
#include "shell/ProgramSettings.h"
#include "support/ShellFixtures.h"

namespace {

// The view keeps the last values each Show_ call received. mute starts at -1 so a test can tell
// whether Show_Mute_Flag ran at all.
struct RecordingView : ProgramSettingsView {
    void Show_Portfolio_Selection(const QString& name, const QString& stock) override {
        portfolio = name;
        symbol = stock;
    }
    void Show_Mute_Flag(int checked) override { mute = checked; }
    void Show_Depot_Settings(const DepotDialogValues& values) override { depot = values; }
    QString portfolio, symbol;
    int mute = -1;
    DepotDialogValues depot;
};

struct ProgramSettingsTest : ::testing::Test, testsupport::SettingsParts {
    RecordingView view;
    ProgramSettingsTest() { settings.setView(&view); }
};

}  // namespace

// On an empty store, the language and update flag are empty. The downloader lies beside the
// running executable and the sounds under the program folder's Multimedia. Both fixed fees are 5,
// the sliders 0, and the percentage "0".
TEST_F(ProgramSettingsTest, AnEmptyStoreGivesTheDefaults) {
    settings.Load_All_Settings();
    const QString app = folder.programPath();
    EXPECT_EQ(settings.Language_Name, "");
    EXPECT_EQ(settings.Update_Check_At_Start_Flag, "");
    EXPECT_EQ(settings.Downloader_Exe_Path, QCoreApplication::applicationDirPath() + "/kv-download");
    EXPECT_EQ(settings.Sound_Start_File, app + "/Multimedia/startveska.wav");
    EXPECT_EQ(settings.Sound_End_File, app + "/Multimedia/goodbye.wav");
    EXPECT_EQ(view.mute, 0);
    EXPECT_EQ(view.depot.Text_GEBUEHR_KAUF_FIX, "5");
    EXPECT_EQ(view.depot.Text_GEBUEHR_VERKAUF_FIX, "5");
    EXPECT_EQ(view.depot.Slider_GAIN, 0);
    EXPECT_EQ(view.depot.Slider_RISK, 0);
    EXPECT_EQ(view.depot.Text_Kaufprovision, "0");
}

// The fee of 5 is for a user who never set a fee. A stored 0 is a broker who charges
// nothing and stays 0, and so does an empty fee; the dialog shows what the trading-system
// window books (Fee_Setting).
TEST_F(ProgramSettingsTest, FixedFeesShowTheirValueAndFiveOnlyWhereNoneIsStored) {
    // Before any fee is stored, the boxes and Fee_Setting all give 5.
    settings.Load_Depot_Settings();
    EXPECT_EQ(view.depot.Text_GEBUEHR_KAUF_FIX, "5");
    EXPECT_EQ(settings.Fee_Setting("REG_Provision_Kauf_FIX"), "5");
    // A lone comma is read as a decimal comma ("7,5" gives 7.5). When both signs appear, the later
    // one is the decimal sign, so "1.000,50" and "1,000.5" both give 1000.5. Unreadable text gives
    // 0.
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"9.95", "9.95"}, {"0", "0"},           {"", "0"},          {"7,5", "7.5"},
                 {"abc", "0"},     {"1.000,50", "1000.5"}, {"1,000.5", "1000.5"}, {"1000", "1000"},
                 // the program's own form: its point is the decimal point, and the box is shown
                 // a text it reads as that number (never "1.125", which it reads as 1125)
                 {"1.125", "1.1250"}, {"1.000", "1"}, {"250.5", "250.5"}};
    // Both keys are saved each round. Buy_Fee_Fixed_Text keeps the raw stored text, and only the
    // shown value is normalised.
    for (const Case& c : cases) {
        settings.Save_Setting("Depot", "REG_Provision_Kauf_FIX", c.stored);
        settings.Save_Setting("Depot", "REG_Provision_Verkauf_FIX", c.stored);
        settings.Load_Depot_Settings();
        EXPECT_EQ(view.depot.Text_GEBUEHR_KAUF_FIX, c.shown) << c.stored;
        EXPECT_EQ(view.depot.Text_GEBUEHR_VERKAUF_FIX, c.shown) << c.stored;
        EXPECT_EQ(settings.Fee_Setting("REG_Provision_Verkauf_FIX"), c.shown) << c.stored;
        EXPECT_EQ(settings.Buy_Fee_Fixed_Text, c.stored);
    }
}

// Every value is saved under a section and key spelled in a different case from the one its loader
// asks for. For example, "sound"/"sound_stumm_flag" still sets mute to 1.
TEST_F(ProgramSettingsTest, LoadersReadKeysInAnyCase) {
    settings.Save_Setting("SOUND", "SOUND_Programmende", "/sounds/bye.wav");
    settings.Save_Setting("sound", "sound_stumm_flag", "1");
    settings.Save_Setting("Depot", "REG_Provision_Kauf_PCT", "0.25");
    settings.Save_Setting("Depot", "REG_Anlegerprofil_RISK", "7");
    settings.Save_Setting("_PROGRAMM", "pfad_yghd", "/opt/none/ydownloaderpr.exe");
    settings.Save_Setting("Portfolio", "Portfolio_Name", "^_MEINE_FAVORITEN");
    settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "AAPL");
    settings.Load_All_Settings();
    EXPECT_EQ(settings.Sound_End_File, "/sounds/bye.wav");
    EXPECT_EQ(view.mute, 1);
    EXPECT_FLOAT_EQ(settings.Buy_Provision_Pct, 0.25f);
    EXPECT_EQ(view.depot.Text_Kaufprovision, "0.25");
    EXPECT_EQ(view.depot.Slider_RISK, 7);
    EXPECT_EQ(settings.Downloader_Exe_Path, "/opt/none/ydownloaderpr.exe");
    EXPECT_EQ(view.portfolio, "^_MEINE_FAVORITEN");
    EXPECT_EQ(view.symbol, "AAPL");
}

// Read_Setting leaves its result in Setting_Value. A missing key empties it rather than leaving
// "MACD" in place.
TEST_F(ProgramSettingsTest, ReadSettingOfAMissingKeyClearsTheValue) {
    settings.Save_Setting("CHART", "Chart_FAV_Indikator", "MACD");
    settings.Read_Setting("Chart", "chart_fav_indikator");
    EXPECT_EQ(settings.Setting_Value, "MACD");
    settings.Read_Setting("Chart", "never_written");
    EXPECT_EQ(settings.Setting_Value, "");
    EXPECT_EQ(settings.Settings_App_Name, "KORVALIN-VESKA");
}

// Both steps are replaced by lambdas that record what the view held when they ran. The indicators
// step already sees portfolio "P", and the chart step still sees mute at -1.
TEST_F(ProgramSettingsTest, LoadAllSettingsRunsItsStepsInOrder) {
    QStringList order;
    settings.Load_Indicator_Settings_Step = [&] { order << "indicators:" + view.portfolio; };
    settings.Load_Chart_Settings_Step = [&] { order << QString("chart:%1").arg(view.mute); };
    settings.Save_Setting("Portfolio", "Portfolio_Name", "P");
    settings.Load_All_Settings();
    // the portfolio selection runs before the indicators; sound after the chart
    EXPECT_EQ(order, (QStringList{"indicators:P", "chart:-1"}));
    // The sound settings are loaded after the chart step has run.
    EXPECT_EQ(view.mute, 0);
}
