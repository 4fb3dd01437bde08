// The panes on centred, offset, CCI and upside-down scales: rows, shadings and labels.
#include <gtest/gtest.h>

#include "charts/CentredPanes.h"
#include "PaneTestSupport.h"

using namespace charts;
using namespace panetest;

// Four columns, 200 rows: days 1 and 2 (+10) sit in columns 3 and 2, and days 3 and 4 (-10) in
// columns 1 and 0. The green fades by 3 per pixel from the midline: row 99 (1 above) is 252, row
// 81 (19 above) is 198, and row 80 is the line itself. The red mirrors it below, in rows 101 to
// 119.
TEST(CentredPanes, RocShadesTwentyPixelsEachWayAndLeavesTheLeftmostColumn) {
    Pane p(4, 200);
    const PaneTexts t = Draw_ROC_Pane(p.context(), days({10, 10, -10, -10}, -10), days({}, 0), 14);
    EXPECT_EQ(t.caption, "ROC(14)");
    EXPECT_EQ(labelsOf(t), (std::vector<QString>{"50", "30", "20", "0", "-20", "-30", "-50"}));
    EXPECT_EQ(p.at(3, 99), RGB(0, 252, 0));
    EXPECT_EQ(p.at(3, 81), RGB(0, 198, 0));
    EXPECT_EQ(p.at(3, 80), kLine);
    EXPECT_EQ(p.at(1, 101), RGB(252, 0, 0));
    EXPECT_EQ(p.at(1, 119), RGB(198, 0, 0));
    EXPECT_EQ(p.at(1, 120), kLine);
    // Day 4 is not drawn: no shading, only the trigger segment's end is left out too.
    EXPECT_EQ(p.at(0, 101), kGrey);
    EXPECT_EQ(p.at(0, 100), kThreshold);
    EXPECT_EQ(p.at(2, 100), kTrigger);
}

// On 200 rows with the midline at 100, green falls 5 per pixel of distance: row 99 is 250, row 50
// is 5, and row 49 onward is 0. Red falls 2 per pixel: row 101 is 253 and row 199 (99 below) is
// 57.
TEST(CentredPanes, CmfGreenTurnsBlackAtFiftyOnePixelsRedFadesByTwo) {
    Pane up(1, 200);
    const PaneTexts t = Draw_CMF_Pane(up.context(), days({}, 50), 21);
    EXPECT_EQ(t.caption, "CMF(21)");
    EXPECT_EQ(up.at(0, 0), kLine);
    EXPECT_EQ(up.at(0, 99), RGB(0, 250, 0));
    EXPECT_EQ(up.at(0, 50), RGB(0, 5, 0));
    EXPECT_EQ(up.at(0, 49), RGB(0, 0, 0));
    EXPECT_EQ(up.at(0, 1), RGB(0, 0, 0));
    Pane down(1, 200);
    Draw_CMF_Pane(down.context(), days({}, -50), 21);
    EXPECT_EQ(down.at(0, 101), RGB(253, 0, 0));
    EXPECT_EQ(down.at(0, 199), RGB(57, 0, 0));
    // Exactly 0 shades nothing.
    Pane zero(1, 200);
    Draw_CMF_Pane(zero.context(), days({}, 0), 21);
    EXPECT_EQ(zero.at(0, 99), kGrey);
    EXPECT_EQ(zero.at(0, 101), kGrey);
}

// A 100-row pane puts the midline at 50, so +10 shades down to row 49 and -10 to row 51. The table
// fixes the hue for each mix of volume and price signs on both sides of the midline.
TEST(CentredPanes, VeltrakeHueFollowsVolumeAndPrice) {
    struct Case {
        float value, volume, price;
        int row;
        Colour colour;
    };
    // c = 250 one pixel above the midline (fade 5), 251 one below (fade 4).
    const Case cases[] = {
        {10, 1, 1, 49, RGB(0, 250, 0)},       {-10, 1, 1, 51, RGB(0, 251, 0)},
        {10, 1, -1, 49, RGB(250, 0, 0)},      {-10, 1, 0, 51, RGB(251, 0, 0)},
        {10, -1, 1, 49, RGB(250, 250, 250)},  {-10, -1, 1, 51, RGB(251, 251, 0)},
        {10, 0, -1, 49, RGB(250, 250, 0)},    {-10, -1, -1, 51, RGB(251, 251, 251)},
    };
    // A fresh pane for each case, so one case's shading cannot show through in the next.
    for (const Case& c : cases) {
        Pane p(1, 100);
        const PaneTexts t = Draw_VELTRAKE_Pane(p.context(), days({}, c.value), days({}, 0), days({}, c.volume),
                                               days({}, c.price), 14);
        EXPECT_EQ(t.caption, "VELTRAKE(14)");
        EXPECT_EQ(p.at(0, c.row), c.colour) << c.value << " " << c.volume << " " << c.price;
    }
}

// The labels put 150 in row 0 and 100 in row 100. At row 50 TBI's green is 25 where momentum's is
// 50, and at row 100 it is 50 against 100. Below the midline red falls 3 per pixel: row 101 is
// 252, row 184 (84 below) is 3, and row 185 is 0.
TEST(CentredPanes, OffsetPanesCentreOnOneHundred) {
    Pane tbi(1, 200);
    const PaneTexts t = Draw_TBI_Pane(tbi.context(), days({}, 150), 5, 30);
    EXPECT_EQ(t.caption, "TBI(5,30)");
    EXPECT_EQ(labelsOf(t), (std::vector<QString>{"150", "130", "120", "100", "80", "70", "50"}));
    EXPECT_EQ(tbi.at(0, 0), kLine);
    EXPECT_EQ(tbi.at(0, 50), RGB(0, 25, 0));
    EXPECT_EQ(tbi.at(0, 51), RGB(0, 25, 0));
    EXPECT_EQ(tbi.at(0, 100), RGB(0, 50, 0));
    Pane momentum(1, 200);
    EXPECT_EQ(Draw_Momentum_Pane(momentum.context(), days({}, 150), days({}, 0), 20).caption, "MOMENTUM(20)");
    EXPECT_EQ(momentum.at(0, 50), RGB(0, 50, 0));
    EXPECT_EQ(momentum.at(0, 100), RGB(0, 100, 0));
    Pane below(1, 200);
    Draw_TBI_Pane(below.context(), days({}, 50), 5, 30);
    EXPECT_EQ(below.at(0, 101), RGB(252, 0, 0));
    EXPECT_EQ(below.at(0, 184), RGB(3, 0, 0));
    EXPECT_EQ(below.at(0, 185), RGB(0, 0, 0));
    // On a tall pane the momentum's green is black beyond row 256.
    Pane tall(1, 600);
    Draw_Momentum_Pane(tall.context(), days({}, 150), days({}, 0), 20);
    EXPECT_EQ(tall.at(0, 256), RGB(0, 255, 0));
    EXPECT_EQ(tall.at(0, 257), RGB(0, 0, 0));
    // Exactly 100 shades nothing.
    Pane flat(1, 200);
    Draw_TBI_Pane(flat.context(), days({}, 100), 5, 30);
    EXPECT_EQ(flat.at(0, 99), kGrey);
    EXPECT_EQ(flat.at(0, 101), kGrey);
}

// With ±200 over 100 rows, a CCI of 100 lies in row 25. Row 10 above it carries the tint, while
// row 0 stays grey.
TEST(CentredPanes, CciTintsTheColumnAboveItsLine) {
    Pane p(1, 100);
    const PaneTexts t = Draw_CCI_Pane(p.context(), days({}, 100), days({}, 100), 20);
    EXPECT_EQ(t.caption, "CCI(20)");
    EXPECT_EQ(labelsOf(t), (std::vector<QString>{"200", "", "", "0", "", "", "-200"}));
    EXPECT_EQ(p.at(0, 0), kGrey);
    EXPECT_EQ(p.at(0, 10), RGB(192, 202, 192));
    // The trigger lies on the CCI line and is drawn after the tint.
    EXPECT_EQ(p.at(0, 25), kTrigger);
    // With the trigger hidden, row 25 shows the CCI line with the tint over it instead of the
    // trigger.
    p.showTrigger = false;
    Draw_CCI_Pane(p.context(), days({}, 100), days({}, 100), 20);
    EXPECT_EQ(p.at(0, 25), RGB(10, 45, 30));  // the line, tinted
    // A value of 300 lies beyond the +200 top, and row 0 is still left grey.
    Pane beyond(1, 100);
    Draw_CCI_Pane(beyond.context(), days({}, 300), days({}, 300), 20);
    EXPECT_EQ(beyond.at(0, 0), kGrey);
}

// Upside down: 0 at the top and 100 at the bottom. On 300 rows, green equals the row up to 127 and
// stays 127 down to row 150. Red is 127 from row 151 to the bottom. On a 100-row pane, row 51 gets
// 51.
TEST(CentredPanes, WilliamsRunsUpsideDown) {
    Pane top(1, 300);
    const PaneTexts t = Draw_Williams_R_Pane(top.context(), days({}, 0), days({}, 0), 14);
    EXPECT_EQ(t.caption, "WILLIAMS(14)");
    EXPECT_EQ(labelsOf(t), (std::vector<QString>{"0", "20", "30", "50", "70", "80", "100"}));
    EXPECT_EQ(top.at(0, 0), kTrigger);
    EXPECT_EQ(top.at(0, 10), RGB(0, 10, 0));
    EXPECT_EQ(top.at(0, 127), RGB(0, 127, 0));
    EXPECT_EQ(top.at(0, 128), RGB(0, 127, 0));
    EXPECT_EQ(top.at(0, 150), RGB(0, 127, 0));
    Pane bottom(1, 300);
    Draw_Williams_R_Pane(bottom.context(), days({}, 100), days({}, 100), 14);
    EXPECT_EQ(bottom.at(0, 151), RGB(127, 0, 0));
    EXPECT_EQ(bottom.at(0, 299), RGB(127, 0, 0));
    Pane small(1, 100);
    Draw_Williams_R_Pane(small.context(), days({}, 100), days({}, 100), 14);
    EXPECT_EQ(small.at(0, 51), RGB(51, 0, 0));
}

// Only the captions are checked, on a 50-row pane with constant zero series.
TEST(CentredPanes, CaptionsOfTheCentredPanes) {
    Pane p(2, 50);
    const auto s = days({}, 0);
    EXPECT_EQ(Draw_TSI_Pane(p.context(), s, 5, 15).caption, "TSI(5,15)");
    EXPECT_EQ(Draw_Coppock_Pane(p.context(), s, 11, 14, 10).caption, "CPI(11,14,10)");
    EXPECT_EQ(Draw_BOP_Pane(p.context(), s, s, 14).caption, "BOP(14)");
    EXPECT_EQ(Draw_CMO_Pane(p.context(), s, s, 10).caption, "CMO(10)");
    EXPECT_EQ(Draw_Chaikin_Volatility_Pane(p.context(), s, s, 10).caption, "CHAIKIN VOLATILITÄT(10)");
    EXPECT_EQ(Draw_TRIX_Pane(p.context(), s, s, 5, 5).caption, "TRIX(5,5)");
}
