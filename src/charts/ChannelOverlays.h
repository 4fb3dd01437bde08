#pragma once
// The channels over the price chart: price envelopes, ATR bands and the Donchian channel.
// Days 1..W - 1 (the leftmost column carries none): each day's column is tinted between
// the upper and the lower line, then the day's lines are drawn.
#include "charts/OverlayDrawing.h"

namespace charts {

// Tint blue + 60; upper line green, then lower line red.
void Draw_Envelopes_Overlay(const OverlayCanvas& c);
// Tint green + 40 where the close lies above the middle line, else red + 40; upper black,
// middle yellow, lower black.
void Draw_ATR_Overlay(const OverlayCanvas& c);
// Tint as the ATR bands; upper green (192), lower red, then middle yellow.
void Draw_Donchian_Overlay(const OverlayCanvas& c);

}  // namespace charts
