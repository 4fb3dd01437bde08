/*
 * Each overlay draws one of the engine's series as a line in its own colour; VIDYA goes day by day
 * so each day's envelopes follow its segment.
 */
#include "charts/AdaptiveOverlays.h"

namespace charts {

void Draw_Ehlers_Overlay(const OverlayCanvas& c) { seriesLine(c, c.engine.Ehlers_Series, 1, c.W(), RGB(0, 255, 255)); }

void Draw_KAMA_Overlay(const OverlayCanvas& c) { seriesLine(c, c.engine.KAMA_Series, 1, c.W() + 1, RGB(255, 0, 255)); }

void Draw_VIDYA_Overlay(const OverlayCanvas& c) {
    const IndicatorEngine& e = c.engine;
    const bool envelopes = e.GD_Envelopes_Flag == 1;
    // Worked out once for every day.
    const double f = envelopeFactor(e.Envelopes_Pct_User);
    for (int i = 1; i <= c.W() + 1; ++i) {
        seriesSegment(c, e.VIDYA_Series, i, RGB(255, 0, 255));
        if (envelopes) envelopeSegments(c, e.VIDYA_Series, i, f, RGB(0, 0, 0));
    }
}

}  // namespace charts
