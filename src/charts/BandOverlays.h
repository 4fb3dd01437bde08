#pragma once
// Bands over the price chart whose tint tells where the close stands in the band: the
// middle-line bands (Bollinger, Keltner, STARC, Kirshenbaum) tint each day's column by one
// of four zones, the pivot band by the close's nearness to R3 or S3. Each draws the tint of
// a day's column first, then the day's lines in black (the pivot band: its six levels).
#include "charts/OverlayDrawing.h"

namespace charts {

// Zone of the close in a band with middle m and inner distance d: 1 above m + d, 2 above
// m up to m + d, 3 from m - d up to m, 4 below m - d.
int Band_Zone(double close, float middle, float distance);

// The tints of zones 1..4 (element zone - 1). Kirshenbaum's zones 1 and 4 add no blue.
struct BandZoneTints {
    Tint zone[4];
};
const BandZoneTints& Middle_Band_Zone_Tints();
const BandZoneTints& Kirshenbaum_Zone_Tints();

// The pivot band's tint: nearer to R3 than to S3 (strictly), green + 100 and blue + 20
// above R3, green + 50 and blue + 20 otherwise; as near or nearer to S3, red + 90 and
// blue + 20.
Tint Pivot_Tint(double close, float r3, float s3);

// Days 1..W, zone distance one standard deviation (Bollinger_SD_Series); the middle line is
// GD_SMA_Series as Calc_Bollinger left it.
void Draw_Bollinger_Overlay(const OverlayCanvas& c);
// Days 1..W; the lines lie at the middle ± Kirshenbaum_Band_Series, which is also the zone
// distance, so zone 1 lies above the upper and zone 4 below the lower line.
void Draw_Kirshenbaum_Overlay(const OverlayCanvas& c);
// Days 1..W - 1 (the leftmost column carries no band). The zone distance is taken from the
// band itself, half the distance from the middle to the upper line.
void Draw_Keltner_Overlay(const OverlayCanvas& c);
void Draw_STARC_Overlay(const OverlayCanvas& c);
// Days 1..W - 1: the tint from R3 down to S3, then the lines R3, R2, R1, S1, S2, S3.
void Draw_Pivot_Points_Overlay(const OverlayCanvas& c);

}  // namespace charts
