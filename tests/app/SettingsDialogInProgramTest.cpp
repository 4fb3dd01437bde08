// The settings dialog in the whole program: loaded hidden at start-up, shown by the main
// menu, its language list switching the program's windows at once, its OK drawing the
// chart windows again; and pictures of its six tabs (when KV_SCREENSHOT_DIR names a folder).
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include "ProgramFixture.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "marketdata/gui/Frm_PORTFOLIO_AUSWAHL.h"
#include "shell/gui/Frm_SETTINGS.h"

namespace {

struct SettingsDialogInProgramTest : ::testing::Test, ProgramFixture {
    Frm_SETTINGS& openFromMenu() {
        main().MENU_Programm_Einstellungen->trigger();
        return app->settingsDialog();
    }
};

}  // namespace

TEST_F(SettingsDialogInProgramTest, StartUpLoadsTheDialogHiddenAndTheMenuShowsThatOne) {
    AppContext& program = context();
    program.settings.Save_Setting("CHART", "Chart_Farbe_Indikator_Trigger", "255");
    program.settings.Save_Setting("CHART", "Chart_Farbe_Indikator_Linie", "255");
    program.settings.Save_Setting("Depot", "REG_Provision_Kauf_FIX", "4.9");
    program.settings.Save_Setting("SOUND", "SOUND_Stumm_Flag", "1");
    ASSERT_TRUE(main().Form_Load());
    ASSERT_TRUE(program.hasSettingsDialog());
    Frm_SETTINGS& loaded = program.settingsDialog();
    EXPECT_FALSE(loaded.isVisible());
    EXPECT_EQ(loaded.Text_GEBUEHR_KAUF_FIX->text(), "4.9");
    EXPECT_TRUE(loaded.Check_Stumm->isChecked());
    // The German texts were applied by the language load: the program tab is in front.
    EXPECT_EQ(loaded.SSTab_Settings->currentIndex(), 5);
    // The trigger colour the dialog's load read stays in use; line and thresholds are
    // green at every start while the previews keep the stored colours.
    EXPECT_EQ(program.chartSettings.Trigger_Line_Color, 255);
    EXPECT_EQ(program.chartSettings.Indicator_Line_Color, 0x008000);
    EXPECT_TRUE(sound->played.isEmpty());  // muted

    loaded.Text_GEBUEHR_KAUF_FIX->setText("typed");
    Frm_SETTINGS& shown = openFromMenu();
    EXPECT_EQ(&shown, &loaded);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_TRUE(shown.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(shown.Text_GEBUEHR_KAUF_FIX->text(), "typed");
    // A second use only brings it to the front.
    EXPECT_EQ(&openFromMenu(), &loaded);
}

TEST_F(SettingsDialogInProgramTest, WithoutALanguageFileTheDepotLoaderLoadsTheDialog) {
    QFile::remove(folder.programPath() + "/Localization/Language_GER.txt");
    context().settings.Save_Setting("Depot", "REG_Anlegerprofil_GAIN", "40");
    ASSERT_TRUE(main().Form_Load());
    ASSERT_TRUE(app->hasSettingsDialog());
    Frm_SETTINGS& loaded = app->settingsDialog();
    EXPECT_EQ(loaded.Slider_GAIN->value(), 40);
    // Without texts the designed ones stay, and the indicator tab is in front.
    EXPECT_EQ(loaded.SSTab_Settings->currentIndex(), 0);
    EXPECT_EQ(loaded.windowTitle(), "Programm-Einstellungen");
}

TEST_F(SettingsDialogInProgramTest, APickedLanguageSwitchesTheWindowsAtOnceAndTheCloseBoxStoresNothing) {
    {
        ASSERT_TRUE(main().Form_Load());
        Frm_SETTINGS& dialog = openFromMenu();
        const int english = dialog.Combo_PRG_LAN->findText("ENGLISH");
        ASSERT_GE(english, 0);
        dialog.Combo_PRG_LAN->setCurrentIndex(english);
        emit dialog.Combo_PRG_LAN->activated(english);
        EXPECT_EQ(main().MENU_prog_quit->text(), "Exit program");
        EXPECT_EQ(dialog.windowTitle(), "Program settings");
        EXPECT_EQ(app->indikator().windowTitle(), "Indicator");
        EXPECT_TRUE(app->texts.Language_File_Path.endsWith("Language_ENG.txt"));
        dialog.close();
        EXPECT_FALSE(app->hasSettingsDialog());
        EXPECT_EQ(app->settings.Setting("_Programm", "Sprache"), "");
        // The next opening loads a new dialog, in the language in use, which its language
        // box names.
        EXPECT_EQ(openFromMenu().windowTitle(), "Program settings");
        EXPECT_EQ(app->settingsDialog().Combo_PRG_LAN->currentText(), "ENGLISH");
        app.reset();
    }
    // The next start uses the stored language again.
    services = testsupport::makeTestServices();
    ASSERT_TRUE(main().Form_Load());
    EXPECT_EQ(main().MENU_prog_quit->text(), "Programm beenden");
}

// The language box names the language the program runs in: on a first start (nothing
// stored) it was empty while the program ran in German. A further name of a language, one
// the table lacks, or one with blanks (which the start does not take) is shown as the
// language the start chose for it, by its name in the list; OK stores that name.
TEST_F(SettingsDialogInProgramTest, TheLanguageBoxShowsTheLanguageInUse) {
    const struct {
        const char* stored;  // nothing: a first start
        const char* shown;
    } cases[] = {{nullptr, "DEUTSCH"},  {"english", "ENGLISH"},   {"ENGLISCH", "ENGLISH"},
                 {"GERMAN", "DEUTSCH"}, {" english ", "DEUTSCH"}, {"SPANISCH", "DEUTSCH"}};
    for (const auto& c : cases) {
        const char* what = c.stored ? c.stored : "(first start)";
        ProgramFixture start;
        if (c.stored) start.context().settings.Save_Setting("_Programm", "Sprache", c.stored);
        ASSERT_TRUE(start.main().Form_Load()) << what;
        start.main().MENU_Programm_Einstellungen->trigger();
        Frm_SETTINGS& dialog = start.app->settingsDialog();
        EXPECT_EQ(dialog.Combo_PRG_LAN->currentText(), c.shown) << what;
        dialog.CMD_CLOSE_SETTINGS->click();
        EXPECT_FALSE(start.app->hasSettingsDialog()) << what;
        EXPECT_EQ(start.app->settings.Setting("_Programm", "Sprache"), c.shown) << what;
    }
}

TEST_F(SettingsDialogInProgramTest, OkDrawsTheShareAgainWithTheNewMovingAverage) {
    AppContext& program = context();
    program.settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "MSFT");
    ASSERT_TRUE(main().Form_Load());
    EXPECT_EQ(program.prices.Stock_Loaded_Flag, 1);  // shown at the start
    Frm_SETTINGS& dialog = openFromMenu();
    dialog.TEXT_GD1_User->setText("21");
    dialog.CMD_CLOSE_SETTINGS->click();
    EXPECT_FALSE(program.hasSettingsDialog());
    EXPECT_EQ(program.chart().menuEntry("MENU_ADD_GD_SMA1")->text(), "SMA(21)");
    EXPECT_EQ(program.chart().menuEntry("MENU_ADD_GD_HMA1")->text(), "HMA(21)");
    EXPECT_EQ(program.settings.Setting("Indikatoren", "REG_GD1_User_Setting"), "21");
    // The share was drawn again: it counts as shown now.
    EXPECT_EQ(program.prices.Stock_Loaded_Flag, 1);
    EXPECT_EQ(program.chart().Label_Stock->text(), "MSFT");
}

TEST_F(SettingsDialogInProgramTest, OkInEnglishKeepsTheCurrentPortfolioAndEditingItOpensIt) {
    AppContext& program = context();
    program.settings.Save_Setting("Portfolio", "Portfolio_Name", "^_MEINE_FAVORITEN");
    program.settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "MSFT");
    ASSERT_TRUE(main().Form_Load());
    EXPECT_EQ(main().Label_PortfolioName->text(), "^_MEINE_FAVORITEN");
    Frm_SETTINGS& dialog = openFromMenu();
    const int english = dialog.Combo_PRG_LAN->findText("ENGLISH");
    dialog.Combo_PRG_LAN->setCurrentIndex(english);
    emit dialog.Combo_PRG_LAN->activated(english);
    dialog.CMD_CLOSE_SETTINGS->click();
    EXPECT_EQ(main().Label_PortfolioName->text(), "^_MEINE_FAVORITEN");
    boxes->boxes.clear();
    main().MENU_PORTFOLIO_bearbeiten->trigger();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_TRUE(app->portfolioAuswahl().isVisible());

    // Without a current portfolio the command says so.
    app->portfolioAuswahl().hide();
    main().Label_PortfolioName->setText("");
    main().MENU_PORTFOLIO_bearbeiten->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "Portfolio not found");
    EXPECT_EQ(boxes->boxes[0].prompt, "No portfolio is chosen.");
}

TEST_F(SettingsDialogInProgramTest, Screenshots) {
    const QString out = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "KV_SCREENSHOT_DIR is not set";
    QDir().mkpath(out);
    AppContext& program = context();
    program.settings.Save_Setting("Depot", "REG_Anlegerprofil_GAIN", "35");
    program.settings.Save_Setting("Depot", "REG_Anlegerprofil_RISK", "60");
    program.settings.Save_Setting("Depot", "REG_Provision_Kauf_FIX", "9.95");
    program.settings.Save_Setting("CHART", "Chart_Farbe_Gitter_Horizontal", "12632256");
    program.settings.Save_Setting("CHART", "Chart_Farbe_Ungerade_Monate", "15790320");
    program.settings.Save_Setting("CHART", "Chart_Farbe_Füllfläche", "16777215");
    program.settings.Save_Setting("CHART", "Chart_Farbe_Indikator_Linie", "32768");
    program.settings.Save_Setting("CHART", "Chart_Farbe_Indikator_Trigger", "255");
    program.settings.Save_Setting("CHART", "Chart_Farbe_Indikator_Schwellen", "8421504");
    program.settings.Save_Setting("_Programm", "Sprache", "DEUTSCH");
    program.settings.Save_Setting("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
    ASSERT_TRUE(main().Form_Load());
    Frm_SETTINGS& dialog = openFromMenu();
    auto saveTabs = [&](const QString& suffix) {
        for (int tab = 0; tab < dialog.SSTab_Settings->count(); ++tab) {
            dialog.SSTab_Settings->setCurrentIndex(tab);
            dialog.raise();
            EXPECT_TRUE(dialog.grab().save(QStringLiteral("%1/settings_tab_%2%3.png").arg(out).arg(tab).arg(suffix)));
        }
    };
    saveTabs(QString());
    // The same tabs after English was picked in the language list.
    const int english = dialog.Combo_PRG_LAN->findText("ENGLISH");
    dialog.Combo_PRG_LAN->setCurrentIndex(english);
    emit dialog.Combo_PRG_LAN->activated(english);
    saveTabs(QStringLiteral("_english"));
}
