// The auto-scaled panes: display values scaled by the calculation's scale value, the label
// sets, the special shadings, and a scale of 0 that draws only the frame.
#include <gtest/gtest.h>

#include "charts/AutoScaledPanes.h"
#include "PaneTestSupport.h"

using namespace charts;
using namespace panetest;

namespace {
// The frame alone, as every pane draws it first.
QImage frameOnly(int w, int h) {
    Pane p(w, h);
    PaneFrame f(p.context());
    f.drawGrid();
    return p.surface.image();
}
}  // namespace

TEST(AutoScaledPanes, MacdLabelsNameTheValuesAtTheirRows) {
    Pane p(2, 100);
    const PaneTexts t = Draw_MACD_Pane(p.context(), days({}, 1.25f), days({}, 0), 2.5f, 12, 26, 9);
    EXPECT_EQ(t.caption, "MACD(12,26,9)");
    EXPECT_EQ(labelsOf(t), (std::vector<QString>{"1.25", "0.75", "0.50", "0", "-0.50", "-0.75", "-1.25"}));
    // The largest value touches the top edge; the shading fades by 5 per pixel.
    EXPECT_EQ(p.at(1, 0), kLine);
    EXPECT_EQ(p.at(1, 49), RGB(0, 250, 0));
    EXPECT_EQ(p.at(1, 50), kTrigger);  // the signal line at 0, on the midline
}

TEST(AutoScaledPanes, AScaleOfZeroDrawsOnlyTheFrame) {
    Pane p(20, 60);
    const PaneTexts t = Draw_MACD_Pane(p.context(), days({}, 3), days({}, 3), 0.0f, 12, 26, 9);
    EXPECT_EQ(labelsOf(t), (std::vector<QString>{"0.00", "0.00", "0.00", "0", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(p.surface.image(), frameOnly(20, 60));
    Pane cg(20, 60);
    Draw_CG_Oscillator_Pane(cg.context(), days({}, -2), -2, -2, -2, 10);
    EXPECT_EQ(cg.surface.image(), frameOnly(20, 60));
    Pane tdi(20, 60);
    Draw_TDI_Pane(tdi.context(), days({}, 5), 0, 20);
    EXPECT_EQ(tdi.surface.image(), frameOnly(20, 60));
}

TEST(AutoScaledPanes, TdiStandsOnABottomUpScale) {
    Pane p(1, 100);
    const PaneTexts t = Draw_TDI_Pane(p.context(), days({}, 5), 10, 20);
    EXPECT_EQ(t.caption, "TDI(20)");
    EXPECT_EQ(labelsOf(t), (std::vector<QString>{"10.00", "8.00", "7.00", "5.00", "3.00", "2.00", "0.00"}));
    EXPECT_EQ(p.at(0, 99), RGB(0, 252, 0));
    EXPECT_EQ(p.at(0, 51), RGB(0, 108, 0));
    EXPECT_EQ(p.at(0, 50), kLine);
}

TEST(AutoScaledPanes, CgOscillatorStretchesBetweenItsExtremes) {
    Pane p(1, 100);
    const PaneTexts t = Draw_CG_Oscillator_Pane(p.context(), days({}, -1.5f), -1, -3, -2, 10);
    EXPECT_EQ(t.caption, "CG OSZILLATOR(10)");
    EXPECT_EQ(labelsOf(t), (std::vector<QString>{"-1.00", "", "", "-2.00", "", "", "-3.00"}));
    EXPECT_EQ(p.at(0, 25), kLine);
    EXPECT_EQ(p.at(0, 49), RGB(0, 250, 0));  // 100 pixels per unit above the middle
    EXPECT_EQ(p.at(0, 26), RGB(0, 135, 0));
}

TEST(AutoScaledPanes, LinearRegressionTriggerStandsOnTheFixedScale) {
    Pane p(1, 100);
    const PaneTexts t = Draw_Linear_Regression_Pane(p.context(), days({}, 0.25f), days({}, 80), 1.0f, 20);
    EXPECT_EQ(t.caption, "LIN_REG(20)");
    EXPECT_EQ(p.at(0, 25), kLine);
    EXPECT_EQ(p.at(0, 49), RGB(0, 254, 0));
    EXPECT_EQ(p.at(0, 20), kTrigger);
    // Below the midline the red counts from row 50 whatever the height.
    Pane down(1, 100);
    Draw_Linear_Regression_Pane(down.context(), days({}, -0.25f), days({}, 0), 1.0f, 20);
    EXPECT_EQ(down.at(0, 51), RGB(254, 0, 0));
}

TEST(AutoScaledPanes, AwesomeOscillatorRedByTheRowNumber) {
    Pane p(1, 100);
    const PaneTexts t = Draw_Awesome_Oscillator_Pane(p.context(), days({}, -0.25f), days({}, 0), 1.0f, 5, 34);
    EXPECT_EQ(t.caption, "AWESOME OSCILLATOR(5,34)");
    EXPECT_EQ(p.at(0, 51), RGB(204, 0, 0));
    EXPECT_EQ(p.at(0, 74), RGB(181, 0, 0));
}

TEST(AutoScaledPanes, ElderRayKeepsAThirdOfThePixelBelow) {
    Pane p(1, 100);
    p.showTrigger = false;
    const PaneTexts t = Draw_Elder_Ray_Pane(p.context(), days({}, 20), days({}, 0), days({}, 0), 4.0f, 13);
    EXPECT_EQ(t.caption, "ELDER RAY(13)");
    // One pixel above the midline: the grey of row 99 with a third of its red and blue.
    EXPECT_EQ(p.at(0, 49), RGB(64, 250, 64));
    EXPECT_EQ(labelsOf(t)[0], "2.00");
}

TEST(AutoScaledPanes, TcfTintsAboveTheMidline) {
    Pane p(1, 100);
    p.showTrigger = false;
    const PaneTexts t = Draw_TCF_Pane(p.context(), days({}, 10), days({}, 5), days({}, 0), 100.0f, 35);
    EXPECT_EQ(t.caption, "TCF(35)");
    // Plus 10 and minus 5 of 100: the green tint needs k above 10, which a 100-pixel pane
    // never reaches; the red adds 3 k up to the minus line.
    EXPECT_EQ(p.at(0, 49), RGB(195, 192, 192));
    EXPECT_EQ(p.at(0, 46), RGB(204, 192, 192));
    EXPECT_EQ(p.at(0, 40), kDarkGreen);
    EXPECT_EQ(p.at(0, 45), RGB(207, 0, 0));  // the red line, tinted
    EXPECT_EQ(p.at(0, 44), kGrey);
}

TEST(AutoScaledPanes, CaptionsOfTheAutoScaledPanes) {
    Pane p(2, 50);
    const auto s = days({}, 1);
    EXPECT_EQ(Draw_PPO_Pane(p.context(), s, s, 2, 12, 26).caption, "PPO(12,26)");
    EXPECT_EQ(Draw_GAPO_Pane(p.context(), s, 2, 10).caption, "GAPO(10)");
    EXPECT_EQ(Draw_PFE_Pane(p.context(), s, 2, 10).caption, "PFE(10)");
    EXPECT_EQ(Draw_PAIN_Pane(p.context(), s, s, 1, 14).caption, "PAIN(14)");
}
