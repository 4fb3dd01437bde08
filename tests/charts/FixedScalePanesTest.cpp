// The indicator pane frame (midline, level dashes, captions) and the panes on the fixed
// 0..100 scale: their shadings, tints, bars and trigger lines on small panes, pixel by pixel.
#include <gtest/gtest.h>

#include "charts/FixedScalePanes.h"
#include "PaneTestSupport.h"

using namespace charts;
using namespace panetest;

// In a 645-wide pane, column 0 carries only the midline at row 50. The 80 and 20 levels are
// two-pixel dashes repeating every five pixels from x = 1 (1–2, 6–7 … 641–642). The 70 and 30
// levels use four-pixel dashes (1–4 … 641–644).
TEST(IndicatorPaneFrame, MidlineAndDashesEveryFivePixels) {
    Pane p(645, 100);
    PaneFrame f(p.context());
    f.drawGrid();
    EXPECT_EQ(p.rowsOf(0, kThreshold), std::vector<int>{50});
    EXPECT_EQ(p.at(644, 50), kThreshold);
    // 80 and 20: two pixels from x = i + 1; 70 and 30: four pixels.
    for (int row : {20, 80}) {
        EXPECT_EQ(p.at(1, row), kThreshold);
        EXPECT_EQ(p.at(2, row), kThreshold);
        EXPECT_EQ(p.at(3, row), kGrey);
        EXPECT_EQ(p.at(6, row), kThreshold);
        EXPECT_EQ(p.at(642, row), kThreshold);
        EXPECT_EQ(p.at(643, row), kGrey);
    }
    for (int row : {30, 70}) {
        EXPECT_EQ(p.at(0, row), kGrey);
        EXPECT_EQ(p.at(4, row), kThreshold);
        EXPECT_EQ(p.at(5, row), kGrey);
        EXPECT_EQ(p.at(644, row), kThreshold);
    }
}

// With 101 rows the levels land on the nearest row. Level 30 sits at 70.7 and falls on row 71; the
// midline at 50.5 lands on row 50. Column 1 is read because column 0 has no level dashes.
TEST(IndicatorPaneFrame, AnOddHeightRoundsTheLevelRows) {
    Pane p(10, 101);
    PaneFrame f(p.context());
    f.drawGrid();
    EXPECT_EQ(p.rowsOf(1, kThreshold), (std::vector<int>{20, 30, 50, 71, 81}));
}

TEST(IndicatorPaneFrame, CaptionsShowTheConfiguredPeriods) {
    EXPECT_EQ(paneCaption("TII (", {30, 60}), "TII (30,60)");
    EXPECT_EQ(paneCaption("DEM(", {14}), "DEM(14)");
    const auto labels = fixedScaleLabels();
    EXPECT_EQ(std::vector<QString>(labels.begin(), labels.end()),
              (std::vector<QString>{"100", "80", "70", "50", "30", "20", "0"}));
}

// Above the midline the green is 255 less the distance to row 50: row 49 gives 254 and row 41
// gives 246. Below it the red starts at 204 on row 51 and loses one per row to 196 on row 59. The
// trigger value 10 sits on row 90.
TEST(FixedScalePanes, RsiShadesByDistanceAboveAndByRowBelowTheMidline) {
    Pane p(4, 100);
    const auto rsi = days({60, 60, 40, 40, 40}, 40);
    const auto srsi = days({}, 10);
    const PaneTexts t = Draw_RSI_Pane(p.context(), rsi, srsi, 14);
    EXPECT_EQ(t.caption, "RSI und SRSI(14)");
    EXPECT_EQ(labelsOf(t), (std::vector<QString>{"100", "80", "70", "50", "30", "20", "0"}));
    EXPECT_EQ(p.at(3, 49), RGB(0, 254, 0));
    EXPECT_EQ(p.at(3, 41), RGB(0, 246, 0));
    EXPECT_EQ(p.at(3, 40), kLine);
    EXPECT_EQ(p.at(3, 50), kThreshold);
    EXPECT_EQ(p.at(1, 51), RGB(204, 0, 0));
    EXPECT_EQ(p.at(1, 59), RGB(196, 0, 0));
    EXPECT_EQ(p.at(1, 60), kLine);
    EXPECT_EQ(p.rowsOf(3, kTrigger), std::vector<int>{90});

    // Without the trigger tick, row 90 keeps the background grey.
    Pane unticked(4, 100);
    unticked.showTrigger = false;
    Draw_RSI_Pane(unticked.context(), rsi, srsi, 14);
    EXPECT_EQ(unticked.at(3, 90), kGrey);
}

TEST(FixedScalePanes, RsiKeepsFullGreenFarAboveTheMidlineWhereMassFadesToBlack) {
    Pane rsi(2, 600), mass(2, 600);
    const auto top = days({}, 100);
    Draw_RSI_Pane(rsi.context(), top, top, 14);
    Draw_MASS_Pane(mass.context(), top, 9, 25);
    // 255 pixels above the midline both are black; from 256 on RSI is full green.
    EXPECT_EQ(rsi.at(1, 45), RGB(0, 0, 0));
    EXPECT_EQ(mass.at(1, 45), RGB(0, 0, 0));
    EXPECT_EQ(rsi.at(1, 44), RGB(0, 255, 0));
    EXPECT_EQ(mass.at(1, 44), RGB(0, 0, 0));
    EXPECT_EQ(rsi.at(1, 299), RGB(0, 254, 0));
}

// TII green equals three times the row number, from 93 on row 31 to 150 on row 50. The red below
// loses five per row, from 250 on row 51 to 160 on row 69.
TEST(FixedScalePanes, RowShadingGreenByTheRowAboveRedFadingBelowNothingAtFifty) {
    Pane p(4, 100);
    const PaneTexts t = Draw_TII_Pane(p.context(), days({70, 70, 30, 30}, 30), 30, 60);
    EXPECT_EQ(t.caption, "TII (30,60)");
    EXPECT_EQ(p.at(3, 31), RGB(0, 93, 0));
    EXPECT_EQ(p.at(3, 49), RGB(0, 147, 0));
    EXPECT_EQ(p.at(3, 50), RGB(0, 150, 0));  // the shading reaches the midline row
    EXPECT_EQ(p.at(1, 51), RGB(250, 0, 0));
    EXPECT_EQ(p.at(1, 69), RGB(160, 0, 0));
    EXPECT_EQ(p.at(1, 70), kLine);
    // A value of exactly 50 shades neither side of the line.
    Pane fifty(2, 100);
    Draw_TII_Pane(fifty.context(), days({}, 50), 30, 60);
    EXPECT_EQ(fifty.at(1, 49), kGrey);
    EXPECT_EQ(fifty.at(1, 50), kLine);
    EXPECT_EQ(fifty.at(1, 51), kGrey);
}

// The RAVI tint adds two green per row up from the bottom to what is already drawn. Row 99 gets +2
// over the grey, row 81 gets +38, and the line at row 80 gets +40.
TEST(FixedScalePanes, TintsAddToWhatIsThereAndRaviLeavesTheOldestColumn) {
    Pane p(3, 100);
    const PaneTexts t = Draw_RAVI_Pane(p.context(), days({}, 20), days({}, 50), 7, 65);
    EXPECT_EQ(t.caption, "RAVI(7,65)");
    EXPECT_EQ(p.at(2, 99), RGB(192, 194, 192));
    EXPECT_EQ(p.at(2, 81), RGB(192, 230, 192));
    EXPECT_EQ(p.at(2, 80), RGB(0, 168, 0));  // the dark green line, tinted
    EXPECT_EQ(p.at(1, 99), RGB(192, 194, 192));
    EXPECT_EQ(p.at(0, 99), kGrey);
    EXPECT_EQ(p.at(0, 80), kGrey);
    EXPECT_EQ(p.at(2, 50), kYellow);
    EXPECT_EQ(p.at(0, 50), kThreshold);
}

TEST(FixedScalePanes, TintSaturatesAtFullGreen) {
    Pane p(1, 200);
    // A single column has no pair of days to draw between.
    Draw_RAVI_Pane(p.context(), days({}, 100), days({}, 100), 7, 65);  // one column: nothing drawn
    EXPECT_EQ(p.at(0, 150), kGrey);
    Pane k(2, 200);
    Draw_Stochastic_KD_Pane(k.context(), days({}, 100), days({}, 0), days({}, 0), 14, 3);
    // Here the tint adds one green per row up from the bottom and stops at 255.
    EXPECT_EQ(k.at(1, 199), RGB(192, 193, 192));
    EXPECT_EQ(k.at(1, 137), RGB(192, 255, 192));  // G + k from k = 63 on
}

// The DSS line's green is 128 less the value: 90 gives 38 and 80 gives 48. Bars fill only between
// the line and the 80 or 20 level. A value exactly on 80, as in column 0, gets none.
TEST(FixedScalePanes, DssBarsBeyondEightyAndTwentyOnly) {
    Pane p(3, 100);
    const PaneTexts t = Draw_DSS_Pane(p.context(), days({90, 90, 80, 80}, 80), 21);
    EXPECT_EQ(t.caption, "DSS(21)");
    EXPECT_EQ(p.at(2, 10), RGB(0, 38, 0));  // the line darkens as the value rises
    for (int row = 11; row < 20; ++row) EXPECT_EQ(p.at(2, row), kDarkGreen) << row;
    EXPECT_EQ(p.at(0, 11), kGrey);
    EXPECT_EQ(p.at(0, 20), RGB(0, 48, 0));
    Pane low(2, 100);
    Draw_DSS_Pane(low.context(), days({}, 10), 21);
    for (int row = 81; row < 90; ++row) EXPECT_EQ(low.at(1, row), kDarkRed) << row;
}

// The value 2 lies two rows above the bottom. Only rows below the midline are shaded red.
TEST(FixedScalePanes, FisherIsDrawnOnePixelPerUnit) {
    Pane p(2, 100);
    const PaneTexts t = Draw_Fisher_Transform_Pane(p.context(), days({}, 2), 5);
    EXPECT_EQ(t.caption, "Fisher Transf.(5)");
    EXPECT_EQ(p.at(1, 98), kLine);
    EXPECT_EQ(p.at(1, 51), RGB(178, 0, 0));  // 255 - 76.5, the half to even
    EXPECT_EQ(p.at(1, 52), RGB(177, 0, 0));
    EXPECT_EQ(p.at(1, 49), kGrey);
}

// The column where DM+ (10) beats DM- (5) is tinted green. Where both are 5 it is red, so a tie
// does not count as leading. ADX 40 gives the deep tints (96), and ADX 20 gives the pale ones
// (192).
TEST(FixedScalePanes, AdxTintsGreenWhileDmPlusLeadsRedOtherwiseDeeperFromThirty) {
    Pane strong(2, 100);
    Draw_ADX_ADXR_Pane(strong.context(), days({}, 40), days({}, 0), days({10, 5}), days({5, 5}), 14);
    EXPECT_EQ(strong.at(1, 90), RGB(96, 255, 96));
    EXPECT_EQ(strong.at(0, 90), RGB(255, 96, 96));
    Pane weak(2, 100);
    const PaneTexts t =
        Draw_ADX_ADXR_Pane(weak.context(), days({}, 20), days({}, 0), days({10, 5}), days({5, 5}), 14);
    EXPECT_EQ(t.caption, "ADX UND ADXR(14)");
    EXPECT_EQ(weak.at(1, 90), RGB(192, 255, 192));
    EXPECT_EQ(weak.at(0, 90), RGB(255, 192, 192));
}

// The DEM column's green rises by two per row toward the bottom, from 155 on row 50 to 253 on row
// 99. Nothing is drawn above the value's row.
TEST(FixedScalePanes, DemarkerColumnsFadeFromGreenToBlack) {
    Pane p(1, 100);
    p.showTrigger = false;
    const PaneTexts t = Draw_DEM_Pane(p.context(), days({50}), days({}), 14);
    EXPECT_EQ(t.caption, "DEM(14)");
    EXPECT_EQ(p.at(0, 99), RGB(0, 253, 0));
    EXPECT_EQ(p.at(0, 51), RGB(0, 157, 0));
    EXPECT_EQ(p.at(0, 50), RGB(0, 155, 0));
    EXPECT_EQ(p.at(0, 49), kGrey);

    // In a 300-row pane the value 80 tops the column at row 60, and 113 of its rows come out
    // black.
    Pane tall(1, 300);
    tall.showTrigger = false;
    Draw_DEM_Pane(tall.context(), days({80}), days({}), 14);
    EXPECT_EQ(tall.rowsOf(0, RGB(0, 0, 0)).size(), 113u);
    EXPECT_EQ(tall.at(0, 59), kGrey);
    EXPECT_EQ(tall.at(0, 60), RGB(0, 0, 0));

    Pane none(1, 100);
    // A negative value leaves the bottom row grey.
    Draw_DEM_Pane(none.context(), days({-5}), days({}, 200), 14);
    EXPECT_EQ(none.at(0, 99), kGrey);
}

TEST(FixedScalePanes, RviTriggerIsItsOwnSmoothing) {
    Pane p(3, 100);
    const PaneTexts t = Draw_RVI_Pane(p.context(), days({60, 60, 60, 60}, 30), 14);
    EXPECT_EQ(t.caption, "RVI(14)");
    // (60 + 120 + 120 + 60) / 6 = 60 on day 1, (60 + 120 + 120 + 30) / 6 = 55 on day 2.
    EXPECT_EQ(p.at(2, 41), kTrigger);
    EXPECT_EQ(p.at(2, 42), kTrigger);
    p.showTrigger = false;
    Draw_RVI_Pane(p.context(), days({60, 60, 60, 60}, 30), 14);
    // With the trigger off, column 2's row 41 shows the green shading the trigger line had
    // covered.
    EXPECT_EQ(p.at(2, 41), RGB(0, 123, 0));
}

TEST(FixedScalePanes, BollingerMarksTheSqueezeDayInCyan) {
    Pane p(10, 100);
    const PaneTexts t = Draw_Bollinger_PctB_Pane(p.context(), days({}, 50), days({}, 50), days({}, 5), 3, 20);
    EXPECT_EQ(t.caption, "BOLLINGER%B(20)");
    // The squeeze day 3 fills all 100 rows of column 7 with cyan, so day d sits in column 10 - d.
    EXPECT_EQ(p.rowsOf(7, kCyan).size(), 100u);
    // Volatility 5: a blue line 10 pixels above the bottom, the column below tinted.
    EXPECT_EQ(p.at(8, 90), RGB(0, 10, 255));  // the blue line, tinted with its column
    EXPECT_EQ(p.at(8, 95), RGB(192, 197, 202));
}

// The caption text is fixed per pane, with the periods joined by commas.
TEST(FixedScalePanes, CaptionsOfThePanesWithSeveralPeriods) {
    Pane p(2, 50);
    const auto s = days({}, 50);
    EXPECT_EQ(Draw_Stochastic_KD_Pane(p.context(), s, s, s, 14, 3).caption, "K%D(14,3)");
    EXPECT_EQ(Draw_STC_Pane(p.context(), s, s, 23, 50, 10).caption, "STC(23,50,10)");
    EXPECT_EQ(Draw_MASS_Pane(p.context(), s, 9, 25).caption, "MASS(9,25)");
    EXPECT_EQ(Draw_DM_Plus_Minus_Pane(p.context(), s, s, s, s, 14).caption, "DM+ UND DM-(14)");
    EXPECT_EQ(Draw_Aroon_Pane(p.context(), s, s, s, 25).caption, "AROON(25)");
    EXPECT_EQ(Draw_SHO_Pane(p.context(), s, s, s, 5).caption, "SHO(5)");
    EXPECT_EQ(Draw_QStick_Pane(p.context(), s, s, s, 8).caption, "QSTICK(8)");
    EXPECT_EQ(Draw_IMI_Pane(p.context(), s, s, 14).caption, "IMI(14)");
    EXPECT_EQ(Draw_IBSI_Pane(p.context(), s, s, 14).caption, "IBSI(14)");
    EXPECT_EQ(Draw_MFI_Pane(p.context(), s, s, 14).caption, "MFI(14)");
    EXPECT_EQ(Draw_DMI_Pane(p.context(), s, s, 14).caption, "DMI(14)");
}

// A zero-width pane still returns its caption.
TEST(FixedScalePanes, AZeroWidthPaneDrawsNoDay) {
    Pane p(0, 100);
    EXPECT_EQ(Draw_RSI_Pane(p.context(), days({}, 70), days({}, 70), 14).caption, "RSI und SRSI(14)");
}
