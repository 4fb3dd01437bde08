/*
 * Draws the envelope, ATR and Donchian channels on the price chart through drawSeriesBand, each
 * over days 1..W - 1. Each day gets a tint between the upper and lower series, and then the listed
 * lines are drawn. Envelopes tint every day the same blue; ATR and Donchian tint by which side of
 * the middle series the close lies on.
 */
#include "charts/ChannelOverlays.h"

namespace charts {
namespace {

// A channel whose tint tells the close's side of its middle line: green above it, red on
// or below it.
void drawMiddleSideChannel(const OverlayCanvas& c, const SingleSeries& upper, const SingleSeries& middle,
                           const SingleSeries& lower, const BandLine (&lines)[3]) {
    // A close equal to the middle counts as below: a close of 50 with a middle of 50 gives the red
    // tint.
    drawSeriesBand(
        c, c.W() - 1, upper, lower,
        [&](int i) { return c.close(i) > dayValue(middle, i) ? Tint{0, 40, 0} : Tint{40, 0, 0}; }, lines);
}

}  // namespace

void Draw_Envelopes_Overlay(const OverlayCanvas& c) {
    const IndicatorEngine& e = c.engine;
    // Only the two outer lines are drawn here, over a tint that is the same on every day.
    const BandLine lines[] = {{e.Envelope_Upper_Series, RGB(0, 255, 0)}, {e.Envelope_Lower_Series, RGB(255, 0, 0)}};
    drawSeriesBand(c, c.W() - 1, e.Envelope_Upper_Series, e.Envelope_Lower_Series, [](int) { return Tint{0, 0, 60}; },
                   lines);
}

void Draw_ATR_Overlay(const OverlayCanvas& c) {
    const IndicatorEngine& e = c.engine;
    drawMiddleSideChannel(c, e.ATR_Upper_Series, e.ATR_Middle_Series, e.ATR_Lower_Series,
                          {{e.ATR_Upper_Series, RGB(0, 0, 0)},
                           {e.ATR_Middle_Series, RGB(255, 255, 0)},
                           {e.ATR_Lower_Series, RGB(0, 0, 0)}});
}

void Draw_Donchian_Overlay(const OverlayCanvas& c) {
    const IndicatorEngine& e = c.engine;
    drawMiddleSideChannel(c, e.Donchian_Upper_Series, e.Donchian_Middle_Series, e.Donchian_Lower_Series,
                          {{e.Donchian_Upper_Series, RGB(0, 192, 0)},
                           {e.Donchian_Lower_Series, RGB(255, 0, 0)},
                           {e.Donchian_Middle_Series, RGB(255, 255, 0)}});
}

}  // namespace charts
