#pragma once
// The moving averages over the price chart: four kinds (simple, weighted, exponential,
// Hull) with four slots each; the slot gives the line its shade. Switched on for all
// sixteen at once: the area tint between the close and the average (GD_Area_Flag) and two
// envelope lines at Envelopes_Pct_User percent (GD_Envelopes_Flag); each is on only at
// exactly 1.
#include "charts/OverlayDrawing.h"

namespace charts {

// The kinds in the order of Calc_GD's kind argument.
enum class MovingAverageKind { Simple = 0, Weighted = 1, Exponential = 2, Hull = 3 };

// The line colour of a kind and slot (1..4); a slot outside 1..4 is black.
Colour Moving_Average_Colour(MovingAverageKind kind, int slot);

// Each draws days 1..W of its kind's series as Calc_GD left it (GD_SMA_Series,
// GD_WMA_Series, GD_EMA_Series, GD_HMA_Series; the segment of day W runs to day W + 1),
// in the slot's colour.
void Draw_GD_SMA_Overlay(const OverlayCanvas& c, int slot);
void Draw_GD_WMA_Overlay(const OverlayCanvas& c, int slot);
void Draw_GD_EMA_Overlay(const OverlayCanvas& c, int slot);
void Draw_GD_HMA_Overlay(const OverlayCanvas& c, int slot);
// The routine of a kind.
void Draw_GD_Overlay(const OverlayCanvas& c, MovingAverageKind kind, int slot);

}  // namespace charts
