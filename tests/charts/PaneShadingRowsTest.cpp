// The shadings of the indicator panes paint every row of their zone, between the midline
// and the indicator's line, whatever the pane's height: they count rows from the
// unrounded half height, which on an odd height lies halfway between two rows.
#include <gtest/gtest.h>

#include <functional>

#include "charts/AutoScaledPanes.h"
#include "charts/CentredPanes.h"
#include "charts/FixedScalePanes.h"
#include "PaneTestSupport.h"

using namespace charts;
using namespace panetest;

TEST(IndicatorPaneFrame, EveryRowOfAShadedZoneIsPaintedAtOddAndEvenHeights) {
    using Draw = std::function<void(const PaneContext&, const std::vector<float>&)>;
    struct Case {
        const char* shading;
        Draw draw;
        float value;
    };
    const std::vector<float> none = days({}, 0);
    const Case cases[] = {
        {"distance shading above (RSI)", [&](auto& c, auto& s) { Draw_RSI_Pane(c, s, s, 14); }, 90},
        {"distance shading below (RSI)", [&](auto& c, auto& s) { Draw_RSI_Pane(c, s, s, 14); }, 10},
        {"row shading above (MFI)", [&](auto& c, auto& s) { Draw_MFI_Pane(c, s, s, 14); }, 90},
        {"row shading below (MFI)", [&](auto& c, auto& s) { Draw_MFI_Pane(c, s, s, 14); }, 10},
        {"centred shading above (ROC)", [&](auto& c, auto& s) { Draw_ROC_Pane(c, s, s, 14); }, 40},
        {"centred shading below (ROC)", [&](auto& c, auto& s) { Draw_ROC_Pane(c, s, s, 14); }, -40},
        {"offset shading above (TBI)", [&](auto& c, auto& s) { Draw_TBI_Pane(c, s, 5, 30); }, 140},
        {"offset shading below (TBI)", [&](auto& c, auto& s) { Draw_TBI_Pane(c, s, 5, 30); }, 60},
        {"Williams shading above", [&](auto& c, auto& s) { Draw_Williams_R_Pane(c, s, s, 14); }, 10},
        {"Williams shading below", [&](auto& c, auto& s) { Draw_Williams_R_Pane(c, s, s, 14); }, 90},
        {"auto-scaled shading above (MACD)", [&](auto& c, auto& s) { Draw_MACD_Pane(c, s, none, 2, 12, 26, 9); }, 0.8f},
        {"auto-scaled shading below (MACD)", [&](auto& c, auto& s) { Draw_MACD_Pane(c, s, none, 2, 12, 26, 9); },
         -0.8f},
    };
    for (int height : {99, 100, 101, 150, 151, 200, 201}) {
        for (const Case& c : cases) {
            Pane p(6, height);
            p.showTrigger = false;
            c.draw(p.context(), days({}, c.value));
            // The zone of day 2's column: the rows strictly between the midline and the line.
            const int x = 4, midline = height / 2;
            const std::vector<int> line = p.rowsOf(x, kLine);
            ASSERT_EQ(line.size(), 1u) << c.shading << ", height " << height;
            const int from = std::min(line[0], midline) + 1, to = std::max(line[0], midline) - 1;
            ASSERT_GT(to - from, 10) << c.shading << ", height " << height;
            for (int row = from; row <= to; ++row)
                ASSERT_NE(p.at(x, row), kGrey) << c.shading << ", height " << height << ", row " << row;
        }
    }
}
