// The settings dialog's rules without a window: which boxes filter which keys, and how a
// stored colour becomes the colour of a preview square.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/IndicatorSettings.h"
#include "shell/SettingsDialogRules.h"

using settingsdialog::BoxInput;

TEST(SettingsDialogRules, SeventyThreeParameterBoxesTakeDigitsAndThreeAPointAsWell) {
    int digits = 0;
    QStringList withPoint;
    for (const IndicatorSettingRow& row : IndicatorSettings::Indicator_Setting_Rows()) {
        if (!row.dialogControl || row.kind == IndicatorSettingRow::Kind::Switch) continue;
        const QString box = QString::fromUtf8(row.dialogControl);
        const BoxInput input = settingsdialog::Box_Input(box);
        if (input == BoxInput::Digits) ++digits;
        if (input == BoxInput::DigitsAndPoint) withPoint << box;
    }
    EXPECT_EQ(digits, 73);
    EXPECT_EQ(withPoint.join(", "), "TEXT_Bollinger_SA_User, TEXT_Keltner_BF_User, TEXT_Starc_ATR_User");
    EXPECT_EQ(settingsdialog::Box_Input("Text_VK_Provision"), BoxInput::DigitsAndPoint);
    EXPECT_EQ(settingsdialog::Box_Input("Text_GEBUEHR_KAUF_FIX"), BoxInput::Decimal);
    EXPECT_EQ(settingsdialog::Box_Input("Text_Programm_Start"), BoxInput::Free);
    EXPECT_EQ(settingsdialog::Box_Input("Check_GD_ENVELOPES"), BoxInput::Free);
}

TEST(SettingsDialogRules, TypedCharacters) {
    EXPECT_TRUE(settingsdialog::Typed_Character_Kept(BoxInput::Digits, u'\b'));
    EXPECT_FALSE(settingsdialog::Typed_Character_Kept(BoxInput::Digits, QChar(0x0663)));  // an Arabic-Indic 3
    EXPECT_FALSE(settingsdialog::Typed_Character_Kept(BoxInput::Digits, QChar(0x16)));    // Ctrl+V types nothing
    EXPECT_TRUE(settingsdialog::Typed_Character_Kept(BoxInput::Free, u','));
}

TEST(SettingsDialogRules, APreviewShowsTheStoredColourRoundedAndWithinTheColourRange) {
    const struct {
        double stored;
        int shown;
    } cases[] = {{255, 255},
                 {2.5, 2},
                 {3.5, 4},
                 {-5, 0},
                 {1e300, 0xFFFFFF},
                 {16777216, 0xFFFFFF},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(settingsdialog::Preview_Colour(c.stored), c.shown) << c.stored;
}

TEST(SettingsDialogRules, TheMarkerIsCentredOnItsPointInWholeTwips) {
    const QRect picture(1950, 2220, 2760, 2760);
    EXPECT_EQ(settingsdialog::Profile_Marker_Place(picture, 240, 240, 0, 0), QPoint(1830, 2100));
    EXPECT_EQ(settingsdialog::Profile_Marker_Place(picture, 240, 240, 10, 100), QPoint(1950 - 120 + 2700, 2220 + 150));
}
