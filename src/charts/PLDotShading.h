#pragma once
// The PL-dot shading of the price chart: every pixel of each day's column keeps only its
// green where the PL dot (PLDOT_Series) lies below the day's close, else only its red. Run
// after each of several PL-dot periods, a column stays green only where the close lies
// above all of them, red only where it lies on or below all, and turns black where they
// disagree.
#include "charts/OverlayDrawing.h"

namespace charts {

// Days 1..W, every row of the column.
void Draw_PLDot_Shading(const OverlayCanvas& c);

}  // namespace charts
