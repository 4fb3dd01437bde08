#pragma once
// The adaptive filters as single lines over the price chart: the Ehlers filter (cyan,
// days 1..W), KAMA and VIDYA (magenta, days 1..W + 1). VIDYA also takes the moving
// averages' envelope switch: with GD_Envelopes_Flag at exactly 1 it gets black envelope
// lines at Envelopes_Pct_User percent.
#include "charts/OverlayDrawing.h"

namespace charts {

void Draw_Ehlers_Overlay(const OverlayCanvas& c);
void Draw_KAMA_Overlay(const OverlayCanvas& c);
void Draw_VIDYA_Overlay(const OverlayCanvas& c);

}  // namespace charts
