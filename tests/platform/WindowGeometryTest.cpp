// Stored window places bounded to the screen.
#include <gtest/gtest.h>

#include <climits>

#include "platform/WindowGeometry.h"

namespace {
// The offscreen platform's screen, 800 x 600 pixels.
const QRect kScreen = platform::screenTwips(QRect(0, 0, 800, 600));
}  // namespace

TEST(WindowGeometry, ScreenAreaInTwips) {
    EXPECT_EQ(kScreen, QRect(0, 0, 12000, 9000));
    EXPECT_EQ(platform::screenTwips(QRect(-1280, 0, 3200, 1024)), QRect(-19200, 0, 48000, 15360));
    EXPECT_EQ(platform::screenTwips(QRect()), QRect(0, 0, 1920 * 15, 1080 * 15));
}

TEST(WindowGeometry, APlaceIsBoundedToTheScreen) {
    using R = platform::TwipsRect;
    struct Case {
        const char* what;
        R stored;
        R bounded;
    } cases[] = {
        {"inside stays", {1500, 300, 6000, 4500}, {1500, 300, 6000, 4500}},
        {"partly outside to the right stays", {4575, 2025, 12000, 7300}, {4575, 2025, 12000, 7300}},
        {"wider than the screen", {4575, 2025, INT_MAX, 7300}, {4575, 2025, 12000, 7300}},
        {"partly outside to the left and below stays", {-4500, 7500, 6000, 3000}, {-4500, 7500, 6000, 3000}},
        {"taller than the screen, far down", {0, INT_MAX, 9000, INT_MAX}, {0, 0, 9000, 9000}},
        {"below the screen comes wholly onto it", {0, 9325, 12000, 3525}, {0, 5475, 12000, 3525}},
        {"too little on the screen", {11000, 0, 6000, 3000}, {6000, 0, 6000, 3000}},
        {"far left", {INT_MIN, 0, 6000, 3000}, {0, 0, 6000, 3000}},
        {"far right", {INT_MAX, 0, 6000, 3000}, {6000, 0, 6000, 3000}},
        {"above the screen: the title bar comes back", {0, -3000, 6000, 3000}, {0, 0, 6000, 3000}},
        {"small windows stay whole on the screen", {11990, 8990, 600, 450}, {11400, 8550, 600, 450}},
        {"no size at all", {0, 0, 0, -5}, {0, 0, 1, 1}},
        {"every value at the int range", {INT_MIN, INT_MIN, INT_MIN, INT_MIN}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::boundToScreen(c.stored, kScreen), c.bounded) << c.what;
}

TEST(WindowGeometry, ASecondScreenLeftOfThePrimaryIsScreenToo) {
    const QRect twoScreens = platform::screenTwips(QRect(-1280, 0, 1280 + 800, 1024));
    const platform::TwipsRect onTheLeft{-15000, 1500, 9000, 6000};
    EXPECT_EQ(platform::boundToScreen(onTheLeft, twoScreens), onTheLeft);
}
