// The settings dialog's rules without a window: how a stored colour becomes the colour of a
// preview square, and where the profile's marker stands.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/IndicatorSettings.h"
#include "shell/SettingsDialogRules.h"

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
