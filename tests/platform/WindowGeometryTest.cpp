// Stored window places bounded to the screen.
#include <gtest/gtest.h>

#include <climits>

#include "platform/WindowGeometry.h"

namespace {
// The offscreen platform's screen, 800 x 600 pixels.
const QRect kScreen = platform::screenTwips(QRect(0, 0, 800, 600));
}  // namespace

// Twips are pixels times 15. The 800 x 600 screen becomes 12000 x 9000, and a left screen at -1280
// keeps its sign as -19200. A null rectangle is taken as a 1920 x 1080 screen, which gives 28800 x
// 16200.
TEST(WindowGeometry, ScreenAreaInTwips) {
    EXPECT_EQ(kScreen, QRect(0, 0, 12000, 9000));
    EXPECT_EQ(platform::screenTwips(QRect(-1280, 0, 3200, 1024)), QRect(-19200, 0, 48000, 15360));
    EXPECT_EQ(platform::screenTwips(QRect()), QRect(0, 0, 1920 * 15, 1080 * 15));
}

// Every case runs on the 12000 x 9000 twips screen. A window partly off the screen stays where it
// is: x -4500 with width 6000 still shows 1500. Mostly off, below or above, it is moved wholly
// onto the screen. For example, x 11000 with width 6000 shows only 1000 and moves to 12000 - 6000
// = 6000. A side larger than the screen shrinks to the screen's side, and a side of zero or less
// becomes 1.
TEST(WindowGeometry, APlaceIsBoundedToTheScreen) {
    using R = platform::TwipsRect;
    struct Case {
        const char* what;
        R stored;
        // For example, y 9325 with height 3525 lies below the 9000 high screen and becomes 9000 -
        // 3525 = 5475.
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
    // The case's name is streamed after the check so that a failure says which case broke.
    for (const Case& c : cases) EXPECT_EQ(platform::boundToScreen(c.stored, kScreen), c.bounded) << c.what;
}

TEST(WindowGeometry, ASecondScreenLeftOfThePrimaryIsScreenToo) {
    // The two screens span -1280 to 800 pixels, which is -19200 to 12000 twips. So x -15000 with
    // width 9000 lies inside them and stays.
    const QRect twoScreens = platform::screenTwips(QRect(-1280, 0, 1280 + 800, 1024));
    const platform::TwipsRect onTheLeft{-15000, 1500, 9000, 6000};
    EXPECT_EQ(platform::boundToScreen(onTheLeft, twoScreens), onTheLeft);
}

// These cases work in pixels on a 1366 x 768 area, and only the position changes. A frame past the
// bottom, at 616 + 260, moves up to 768 - 260 = 508. One past the right edge moves to 1366 - 400 =
// 966. A frame taller or wider than the area starts at 0 on that side.
TEST(WindowGeometry, AFrameComesWhollyOntoTheArea) {
    const QRect screen(0, 0, 1366, 768);
    struct Case {
        const char* what;
        QRect frame;
        QPoint placed;
    } cases[] = {
        {"on the area stays", {100, 50, 600, 400}, {100, 50}},
        {"filling the area stays", {0, 0, 1366, 768}, {0, 0}},
        {"title bar above the screen", {-1, -20, 656, 689}, {0, 0}},
        {"bottom row below the screen", {305, 616, 802, 260}, {305, 508}},
        {"beyond the right edge", {1200, 100, 400, 300}, {966, 100}},
        {"taller than the area: title bar on it", {10, -40, 300, 900}, {10, 0}},
        {"wider and taller, far off", {5000, 5000, 2000, 1000}, {0, 0}},
        {"far off at the int range", {INT_MIN / 2, INT_MAX / 2, 300, 200}, {0, 568}},
    };
    for (const Case& c : cases) {
        const QRect placed = platform::frameOnArea(c.frame, screen);
        // The expected rectangle uses the input frame's size, so any resize fails the check.
        EXPECT_EQ(placed, QRect(c.placed, c.frame.size())) << c.what;
    }
    // A second screen left of the primary one is area too; without any screen nothing moves.
    EXPECT_EQ(platform::frameOnArea({-1000, 100, 400, 300}, {-1280, 0, 2646, 1024}), QRect(-1000, 100, 400, 300));
    // A null area leaves the frame where it was.
    EXPECT_EQ(platform::frameOnArea({-1000, 100, 400, 300}, QRect()), QRect(-1000, 100, 400, 300));
}

// fitInside clamps each side to the room. Where one direction scrolls, it adds the 15 pixel bar to
// the other side, which may then overflow in turn. For example, 1355 x 800 is too tall, and 1355 +
// 15 = 1370 passes 1364, so it scrolls both ways. Likewise 737 + 15 = 752 passes 743.
TEST(WindowGeometry, ADesignLargerThanTheRoomScrollsWhereItMust) {
    // The room of a laptop's screen (1366 x 768) less a frame, scroll bars of 15 pixels.
    const QSize room(1364, 743);
    struct Case {
        const char* what;
        QSize designed;
        // The expected size and flags, in the order size, scrolls across, scrolls down.
        platform::FittedInside fitted;
    } cases[] = {
        {"fitting keeps its design", {800, 600}, {{800, 600}, false, false}},
        {"filling the room keeps its design", {1364, 743}, {{1364, 743}, false, false}},
        {"too tall scrolls down, wider by the bar", {1020, 786}, {{1035, 743}, false, true}},
        {"too tall, the bar pushes it across", {1355, 800}, {{1364, 743}, true, true}},
        {"too wide scrolls across, taller by the bar", {1470, 600}, {{1364, 615}, true, false}},
        {"too wide, the bar pushes it down", {1470, 737}, {{1364, 743}, true, true}},
        {"larger both ways", {2000, 1000}, {{1364, 743}, true, true}},
    };
    for (const Case& c : cases) {
        // The last argument is the scroll bar's thickness in pixels.
        const platform::FittedInside fitted = platform::fitInside(c.designed, room, 15);
        EXPECT_EQ(fitted.size, c.fitted.size) << c.what;
        EXPECT_EQ(fitted.scrollsAcross, c.fitted.scrollsAcross) << c.what;
        EXPECT_EQ(fitted.scrollsDown, c.fitted.scrollsDown) << c.what;
    }
    // A room of nothing still leaves a pixel.
    EXPECT_EQ(platform::fitInside({400, 300}, {0, -5}, 15).size, QSize(1, 1));
}
