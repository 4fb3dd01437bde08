/*
 * Tests IndicatorSettings against a fixture store: loading texts from the "Indikatoren" section
 * into IndicatorParameters, writing them back, checking dialog box texts and taking dialog
 * entries. Message boxes are recorded instead of shown, and RecordingCaptions receives the moving
 * average captions the settings push. Every test that saves, checks or takes entries loads first,
 * so the parameters start from the stored values or the row defaults.
 */
#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "shell/FileServices.h"
#include "shell/IndicatorSettings.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "support/ShellFixtures.h"

namespace {

// Keeps only the last caption list it is given, replacing any earlier one, so a test sees the
// captions of the most recent load or take.
struct RecordingCaptions : IndicatorSettingsView {
    void Set_Moving_Average_Captions(const std::vector<std::pair<QString, QString>>& shown) override {
        captions = shown;
    }
    std::vector<std::pair<QString, QString>> captions;
};

// Bases are built before members, and members in declaration order, so the settings and files from
// SettingsParts exist before texts. The message box service wraps boxes, and indicatorSettings
// gets all four of settings, parameters, texts and msg already built.
struct IndicatorSettingsTest : ::testing::Test, testsupport::SettingsParts {
    testsupport::RecordingMessageBoxes boxes;
    platform::MessageBoxService msg{boxes};
    LanguageTexts texts{files, msg};
    IndicatorParameters parameters;
    IndicatorSettings indicatorSettings{settings, parameters, texts, msg};
    RecordingCaptions view;
    // The view is set before any load, so the captions of the first load are recorded.
    IndicatorSettingsTest() { indicatorSettings.setView(&view); }

    // Writes raw text under the key without going through the parameters, so the next load reads
    // exactly this text.
    void store_(const char* key, const char* text) { settings.Save_Setting("Indikatoren", key, text); }
    QString stored(const char* key) { return settings.Setting("Indikatoren", key); }
};

}  // namespace

// The counts differ by six, so a row index and a box index cannot stand for one another.
TEST_F(IndicatorSettingsTest, TheTableHoldsEightyTwoParametersAndSeventySixBoxes) {
    const auto& rows = IndicatorSettings::Indicator_Setting_Rows();
    EXPECT_EQ(rows.size(), 82u);
    EXPECT_EQ(indicatorSettings.Parameter_Texts().size(), 76u);
    EXPECT_EQ(IndicatorSettings::Standard_Texts().size(), 76u);
}

TEST_F(IndicatorSettingsTest, AnEmptyStoreGivesEveryDefault) {
    indicatorSettings.Load_Indicator_Settings();
    EXPECT_EQ(parameters.RSI_Period_User, 14);
    EXPECT_EQ(parameters.FFT_Size_User, 512);
    EXPECT_EQ(parameters.GAPO_Period_User, 10);
    EXPECT_EQ(parameters.TSI_Long_User, 15);
    EXPECT_EQ(parameters.RAVI_Long_User, 65);
    EXPECT_EQ(parameters.Chaikin_Volatility_Period_User, 10);
    EXPECT_EQ(parameters.Bollinger_SD_Factor_User, 2.0f);
    EXPECT_EQ(parameters.Kirshenbaum_Factor_User, 2.0f);
    EXPECT_EQ(parameters.GD_Envelopes_Flag, 0);
    EXPECT_EQ(parameters.GD_Area_Flag, 0);
    // Every parameter other than the two switches is at least 1.
    for (const IndicatorSettingRow& row : IndicatorSettings::Indicator_Setting_Rows()) {
        // Rows reach their field through a member pointer, float for Single and int for Integer;
        // rows of any other kind, such as the two switches, are skipped here.
        if (row.kind == IndicatorSettingRow::Kind::Single) {
            EXPECT_GE(parameters.*row.single, 1.0f) << row.key;
        } else if (row.kind == IndicatorSettingRow::Kind::Integer) {
            EXPECT_GE(parameters.*row.integer, 1) << row.key;
            // With nothing stored, each integer parameter equals its row's defaultValue.
            EXPECT_EQ(parameters.*row.integer, row.defaultValue) << row.key;
        }
    }
    // Sixteen captions are four kinds of average (SMA, WMA, EMA, HMA) with four periods each, at
    // index 4 × kind + slot: 0 is SMA1, 3 is the fourth SMA, 4 is WMA1 and 15 is HMA4.
    ASSERT_EQ(view.captions.size(), 16u);
    EXPECT_EQ(view.captions[0], std::make_pair(QString("MENU_ADD_GD_SMA1"), QString("SMA(34)")));
    EXPECT_EQ(view.captions[3].second, "SMA(200)");
    EXPECT_EQ(view.captions[4], std::make_pair(QString("MENU_ADD_GD_WMA1"), QString("WMA(34)")));
    EXPECT_EQ(view.captions[15], std::make_pair(QString("MENU_ADD_GD_HMA4"), QString("HMA(200)")));
}

// "2.5" gives 2 and "3.5" gives 4, so halves round to the even number, and " 9 " gives 9, so
// blanks around the number are dropped.
TEST_F(IndicatorSettingsTest, UnusableTextsGiveTheDefault) {
    struct Case {
        const char* stored;
        int expected;
    } cases[] = {{"0", 14}, {"-3", 14}, {"", 14}, {"abc", 14}, {"12abc", 14},  // does not convert
                 {"0.4", 14},                                                   // converts to 0
                 {"40000", 14},                                                 // beyond the 16-bit range
                 {"21", 21},  {" 9 ", 9}, {"2.5", 2}, {"3.5", 4}};
    for (const Case& c : cases) {
        // Set to 99 first so that 14 proves the default was applied, not that the field was left
        // alone.
        parameters.RSI_Period_User = 99;
        // The same key is overwritten on each pass, so each load sees only this case's text.
        store_("REG_RSI_User_Setting", c.stored);
        indicatorSettings.Load_Indicator_Settings();
        EXPECT_EQ(parameters.RSI_Period_User, c.expected) << c.stored;
    }
}

// A whole band factor rounds like a period (2.5 to 2, 3.5 to 4), while the Bollinger factor keeps
// 2.5. A switch reads any nonzero number as 1 and a text that is no number as 0.
TEST_F(IndicatorSettingsTest, FactorsAndSwitchesReadAndWriteBack) {
    store_("REG_KELTNER_BF_User_Setting", "2.5");
    store_("REG_BOLLINGER_SA_User_Setting", "2.5");
    store_("REG_GD_ENVELOPES_FLAG_User_Setting", "7");
    store_("REG_GD_FLAECHE_FLAG_User_Setting", "x");
    indicatorSettings.Load_Indicator_Settings();
    EXPECT_EQ(parameters.Keltner_Band_Factor_User, 2);
    EXPECT_EQ(parameters.Bollinger_SD_Factor_User, 2.5f);
    EXPECT_EQ(parameters.GD_Envelopes_Flag, 1);
    EXPECT_EQ(parameters.GD_Area_Flag, 0);
    // Save writes the values as loaded, not as first stored: "7" comes back as "1" and "x" as "0".
    ASSERT_TRUE(indicatorSettings.Save_Indicator_Settings());
    EXPECT_EQ(stored("REG_BOLLINGER_SA_User_Setting"), "2.5");
    EXPECT_EQ(stored("REG_KELTNER_BF_User_Setting"), "2");
    EXPECT_EQ(stored("REG_GD_ENVELOPES_FLAG_User_Setting"), "1");
    EXPECT_EQ(stored("REG_GD_FLAECHE_FLAG_User_Setting"), "0");

    // A second load overrides the values taken from the first one.
    store_("REG_KELTNER_BF_User_Setting", "3.5");
    store_("REG_GD_ENVELOPES_FLAG_User_Setting", "0");
    indicatorSettings.Load_Indicator_Settings();
    EXPECT_EQ(parameters.Keltner_Band_Factor_User, 4);
    EXPECT_EQ(parameters.GD_Envelopes_Flag, 0);
}

// Each key here is spelt in a case other than the table's; the GD1 period feeds the first caption
// of all four average kinds.
TEST_F(IndicatorSettingsTest, KeysMatchWithoutRegardToCase) {
    store_("REG_TBI_Short_User_Setting", "7");
    store_("REG_CHAIKIN_VOLATILITÄT_USER_SETTING", "17");
    store_("REG_GD1_User_Setting", "21");
    indicatorSettings.Load_Indicator_Settings();
    EXPECT_EQ(parameters.TBI_Short_User, 7);
    EXPECT_EQ(parameters.Chaikin_Volatility_Period_User, 17);
    EXPECT_EQ(view.captions[0].second, "SMA(21)");
    EXPECT_EQ(view.captions[4].second, "WMA(21)");
    EXPECT_EQ(view.captions[8].second, "EMA(21)");
    EXPECT_EQ(view.captions[12].second, "HMA(21)");
    indicatorSettings.Save_Indicator_Settings();
    // Written back under the key as first spelt, not as a second key.
    EXPECT_EQ(stored("REG_CHAIKIN_VOLATILITÄT_User_Setting"), "17");
    // One match in the whole serialised store shows that no second Chaikin key was added.
    EXPECT_EQ(store.serialise().count("CHAIKIN"), 1);
}

// The Bollinger default 2.0f is written as "2", not "2.0".
TEST_F(IndicatorSettingsTest, SavingAnEmptyStoresLoadWritesEveryDefault) {
    indicatorSettings.Load_Indicator_Settings();
    ASSERT_TRUE(indicatorSettings.Save_Indicator_Settings());
    EXPECT_EQ(stored("REG_FFT_User_Setting"), "512");
    EXPECT_EQ(stored("REG_BOLLINGER_SA_User_Setting"), "2");
    EXPECT_EQ(stored("REG_KBAUM_FAKTOR_User_Setting"), "2");
    EXPECT_EQ(stored("REG_GD_ENVELOPES_FLAG_User_Setting"), "0");
    EXPECT_EQ(stored("REG_GD_FLAECHE_FLAG_User_Setting"), "0");
    EXPECT_EQ(stored("REG_TSI_Long_User_Setting"), "15");
    // Save writes all 82 rows, not only those that changed.
    for (const IndicatorSettingRow& row : IndicatorSettings::Indicator_Setting_Rows())
        EXPECT_TRUE(store.contains("Indikatoren", QString::fromUtf8(row.key))) << row.key;
}

// Settings_Invalid ends as 0 or 1, and a check that refuses shows one information box. The message
// texts are set first so the prompt can be compared.
TEST_F(IndicatorSettingsTest, TheCheckRefusesEveryBoxBelowOneOrNotANumberWithOneMessage) {
    texts.Msg_Wrong_Entry_Header = "Falsche Eingabe";
    texts.Msg_Wrong_Indikator_Periode_Text_01 = "Periode zu klein";
    texts.Msg_Wrong_Entry_Text_02 = "Bitte korrigieren";
    texts.Msg_Indicator_Setting_Boxes_Text_01 = "Felder: ";
    indicatorSettings.Load_Indicator_Settings();
    // The box texts of the loaded defaults must pass, or every case below would be refused.
    const IndicatorSettings::BoxTexts valid = indicatorSettings.Parameter_Texts();
    indicatorSettings.Validate_Indicator_Settings(valid);
    EXPECT_EQ(indicatorSettings.Settings_Invalid, 0);
    EXPECT_TRUE(boxes.boxes.empty());

    // Each case changes one box of the valid set, so a refusal can only come from that box.
    struct Case {
        const char* box;
        const char* text;
        bool refused;
    } cases[] = {
        {"TEXT_RSI_User", "0", true},
        {"TEXT_Bollinger_SA_User", "0.5", true},
        {"TEXT_Bollinger_SA_User", "1", false},
        {"TEXT_Keltner_BF_User", "1.5", true},     // a whole parameter: no fraction, never 2 or 15
        {"TEXT_Keltner_BF_User", "3", false},
        {"TEXT_Keltner_BF_User", "2.500", true},   // a band factor: no point or comma, never 2500
        {"TEXT_Starc_ATR_User", "2,500", true},
        {"TEXT_Starc_ATR_User", "500", false},     // the widest band factor
        {"TEXT_Starc_ATR_User", "501", true},
        {"TEXT_Bollinger_SA_User", "2,5", false},  // a decimal comma is the point
        {"TEXT_LIN_REG_User", "0", true},          // a box the dialog once took unchecked
        {"TEXT_KBAUM_Faktor_User", "0", true},
        {"TEXT_PAIN_User", "", true},              // empty
        {"TEXT_Starc_ATR_User", "1.2.3", true},    // not a number
        {"TEXT_CHAIKIN_VOLATILITÄT_User", "99999", true},  // beyond the 16-bit range
        {"TEXT_CHAIKIN_VOLATILITÄT_User", "12", false},
    };
    for (const Case& c : cases) {
        IndicatorSettings::BoxTexts entries = valid;
        for (auto& [box, text] : entries)
            if (box == QString::fromUtf8(c.box)) text = c.text;
        // Cleared on each pass so the size counts only the boxes of this call.
        boxes.boxes.clear();
        indicatorSettings.Validate_Indicator_Settings(entries);
        EXPECT_EQ(indicatorSettings.Settings_Invalid, c.refused ? 1 : 0) << c.box << " " << c.text;
        EXPECT_EQ(boxes.boxes.size(), c.refused ? 1u : 0u) << c.box << " " << c.text;
    }
    // The first two boxes in Parameter_Texts order are TEXT_ADX_User and TEXT_AO_LONG_User; both
    // are named in one prompt, joined with ", ".
    IndicatorSettings::BoxTexts twoWrong = valid;
    twoWrong[0].second = "0";
    twoWrong[1].second = "0";
    boxes.boxes.clear();
    indicatorSettings.Validate_Indicator_Settings(twoWrong);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Falsche Eingabe");
    // Prompt layout: the period text, CR LF, "Felder: " with the box names, CR LF, then the
    // correction text.
    EXPECT_EQ(boxes.boxes[0].prompt, "Periode zu klein\r\nFelder: TEXT_ADX_User, TEXT_AO_LONG_User\r\nBitte korrigieren");
    EXPECT_EQ(boxes.boxes[0].style, platform::MsgStyleInformation);
    // After all the checks above, RSI is still its loaded default.
    EXPECT_EQ(parameters.RSI_Period_User, 14);  // the check changes no parameter
}

// Standard_Texts is static and apart from the loaded values: GAPO is 5 there but loads as 10, and
// TSI long is 30 against 15. textOf compares names exactly, so they must be spelt as in the table
// ("Text_GAPO_User", "TEXT_TSI_LONG_User").
TEST_F(IndicatorSettingsTest, StandardTextsAndDialogEntries) {
    const IndicatorSettings::BoxTexts standard = IndicatorSettings::Standard_Texts();
    auto textOf = [&](const char* box) {
        for (const auto& [name, text] : standard)
            if (name == QString::fromUtf8(box)) return text;
        return QString("<none>");
    };
    EXPECT_EQ(textOf("Text_GAPO_User"), "5");
    EXPECT_EQ(textOf("TEXT_TSI_LONG_User"), "30");
    EXPECT_EQ(textOf("TEXT_Bollinger_SA_User"), "2");
    EXPECT_EQ(textOf("TEXT_CHAIKIN_VOLATILITÄT_User"), "10");

    indicatorSettings.Load_Indicator_Settings();
    // Boxes not listed keep their loaded values; the first flag argument, true, ends up as
    // GD_Envelopes_Flag 1.
    indicatorSettings.Take_Dialog_Entries({{"TEXT_Keltner_BF_User", "3"},
                                           {"TEXT_Starc_ATR_User", "4,5"},
                                           {"TEXT_Bollinger_SA_User", "1,75"},
                                           {"TEXT_GD1_User", "21"}},
                                          true, false);
    EXPECT_EQ(parameters.Keltner_Band_Factor_User, 3);
    // A text the check refuses changes nothing: a whole parameter is never 4 or 45.
    EXPECT_EQ(parameters.STARC_ATR_Factor_User, 2);
    EXPECT_EQ(parameters.Bollinger_SD_Factor_User, 1.75f);
    EXPECT_EQ(parameters.GD1_Period_User, 21);
    EXPECT_EQ(parameters.GD_Envelopes_Flag, 1);
    // Moving_Average_Captions gives the same list the view receives, already showing the new GD1
    // period.
    EXPECT_EQ(indicatorSettings.Moving_Average_Captions()[0].second, "SMA(21)");
    // Nor is a band factor written with a point a factor of 2500.
    indicatorSettings.Take_Dialog_Entries({{"TEXT_Keltner_BF_User", "2.500"}, {"TEXT_Starc_ATR_User", "2500"}}, true,
                                          false);
    EXPECT_EQ(parameters.Keltner_Band_Factor_User, 3);
    EXPECT_EQ(parameters.STARC_ATR_Factor_User, 2);
}
