// How often the savers write the settings file: a sequence of saves (the quit, a dialog's
// OK) once, at its end; a single toggle once. Counted on a store whose file cannot be
// written (its folder is a file): every write attempt is one line of the error log.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "indicators/IndicatorParameters.h"
#include "platform/SettingsStore.h"
#include "shell/ChartSettings.h"
#include "shell/FileServices.h"
#include "shell/IndicatorSettings.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "support/FileSizeLimit.h"
#include "support/ShellFixtures.h"

namespace {

struct UnwritableSettings : testsupport::FileParts {
    testsupport::RecordingMessageBoxes boxes;
    platform::MessageBoxService msg{boxes};
    LanguageTexts texts{files, msg};
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<ProgramSettings> settings;
    IndicatorParameters parameters;
    std::unique_ptr<IndicatorSettings> indicatorSettings;
    int compression = 1;
    std::unique_ptr<ChartSettings> chartSettings;

    UnwritableSettings() {
        folder.writeFile("blocked", "a file where the config folder should be");
        store = std::make_unique<platform::SettingsStore>(folder.programPath() + "/blocked/KORVALIN-VESKA.conf");
        settings = std::make_unique<ProgramSettings>(*store, files);
        indicatorSettings = std::make_unique<IndicatorSettings>(*settings, parameters, texts, msg);
        chartSettings = std::make_unique<ChartSettings>(*settings, files, texts, msg, compression);
    }
    int writeAttempts() const { return static_cast<int>(folder.readFile("Errhandler.txt").count("\r\n")); }
};

}  // namespace

TEST(SettingsWrites, ASequenceOfSavesIsOneWrite) {
    using Saves = std::function<bool(UnwritableSettings&)>;
    const struct {
        const char* what;
        const char* section;  // a key the saves store, kept in memory for the run
        const char* key;
        Saves saves;
    } cases[] = {
        {"a menu toggle", "CHART", "Chart_KAMA_Flag",
         [](UnwritableSettings& s) { return s.chartSettings->Save_Chart_Flag("Chart_KAMA_Flag", true); }},
        {"the 82 indicator parameters", "Indikatoren", "REG_RSI_User_Setting",
         [](UnwritableSettings& s) { return s.indicatorSettings->Save_Indicator_Settings(); }},
        {"the chart's quit keys", "CHART", "Chart_FormSize_X",
         [](UnwritableSettings& s) {
             return s.chartSettings->Save_Chart_Quit_Settings("RSI", 1, 0, ChartWindowRects());
         }},
        {"the whole quit", "Portfolio", "Portfolio_Last_Stock_Show",
         [](UnwritableSettings& s) {
             ProgramSettings::SaveBatch oneWrite(*s.settings);
             s.indicatorSettings->Save_Indicator_Settings();
             s.chartSettings->Save_Chart_Quit_Settings("RSI", 1, 0, ChartWindowRects());
             s.settings->Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "SAP.DE");
             return oneWrite.finish();
         }},
    };
    for (const auto& c : cases) {
        UnwritableSettings s;
        EXPECT_FALSE(c.saves(s)) << c.what;  // the failure reaches the caller
        EXPECT_EQ(s.writeAttempts(), 1) << c.what;
        EXPECT_FALSE(s.settings->Setting(c.section, c.key).isEmpty()) << c.what;
    }
}

// With the program's messages plugged in, a write that fails is said with the
// file-not-written message, naming the settings file and the system's reason: once for a
// user action, when it has done its work, and at once for a save outside any action.
TEST(SettingsWrites, AFailedWriteIsSaidOncePerUserAction) {
    UnwritableSettings s;
    s.texts.Msg_File_Not_Written_Header = "Datei nicht gespeichert";
    s.settings->Say_Failed_Writes_With(s.msg, s.texts);
    {
        const platform::MessageBoxService::Action action(s.msg);
        EXPECT_FALSE(s.chartSettings->Save_Chart_Flag("Chart_KAMA_Flag", true));
        EXPECT_FALSE(s.settings->Save_Setting("Portfolio", "Portfolio_Name", "DAX"));
        EXPECT_TRUE(s.boxes.boxes.empty());
    }
    EXPECT_EQ(s.writeAttempts(), 2);
    ASSERT_EQ(s.boxes.boxes.size(), 1u);
    EXPECT_EQ(s.boxes.boxes[0].title, "Datei nicht gespeichert");
    EXPECT_EQ(s.boxes.boxes[0].style, platform::MsgStyleExclamation);
    EXPECT_TRUE(s.boxes.boxes[0].prompt.contains(s.store->filePath())) << s.boxes.boxes[0].prompt.toStdString();

    EXPECT_FALSE(s.indicatorSettings->Save_Indicator_Settings());
    EXPECT_EQ(s.boxes.boxes.size(), 2u);

    // A full disk: the reason is the system's.
    testsupport::SettingsParts writable;
    writable.settings.Say_Failed_Writes_With(s.msg, s.texts);
    {
        const testsupport::FileSizeLimit fullDisk(100);
        EXPECT_FALSE(writable.settings.Save_Setting("CHART", "Chart_Bänder_Name", QString(1000, u'x')));
    }
    ASSERT_EQ(s.boxes.boxes.size(), 3u);
    EXPECT_TRUE(s.boxes.boxes[2].prompt.contains(writable.store.filePath()));
    EXPECT_TRUE(s.boxes.boxes[2].prompt.contains("(File too large)")) << s.boxes.boxes[2].prompt.toStdString();
}
