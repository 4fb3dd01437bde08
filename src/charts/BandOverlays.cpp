/*
 * Draws the band overlays of the price chart by handing each band's series, a per-day tint rule
 * and a per-day line routine to drawBandDays or drawSeriesBand. The middle-line bands share
 * drawMiddleLineBand, which picks the column's tint from a four-entry zone table by Band_Zone.
 * Keltner and STARC go through drawHalfDistanceBand, which derives the zone distance from the band
 * and stops at day W - 1. Series values are read per day through dayOf lambdas that hold
 * references, so those lambdas must not outlive the series they read.
 */
#include "charts/BandOverlays.h"

#include <cmath>

namespace charts {
namespace {

constexpr Colour kBlack = RGB(0, 0, 0);

// A band with a middle line: the column of day i gets the tint of the close's zone, then
// the upper, the middle and the lower line are drawn, all black.
template <class Upper, class Middle, class Lower, class Distance>
void drawMiddleLineBand(const OverlayCanvas& c, int lastDay, const BandZoneTints& tints, Upper upper,
                        Middle middle, Lower lower, Distance distance) {
    // Band_Zone yields 1..4, so zone - 1 indexes the four tints 0..3.
    drawBandDays(
        c, 1, lastDay, upper, lower,
        [&](int i) { return tints.zone[Band_Zone(c.close(i), middle(i), distance(i)) - 1]; },
        [&](int i) {
            // Each segment joins day i to day i + 1, so every series is read one day past the day
            // being drawn.
            daySegment(c, i, upper(i), upper(i + 1), kBlack);
            daySegment(c, i, middle(i), middle(i + 1), kBlack);
            daySegment(c, i, lower(i), lower(i + 1), kBlack);
        });
}

// The value of day i of a series, as a function of the day.
auto dayOf(const SingleSeries& s) {
    // The series is captured by reference and read when the lambda is called, not when it is made.
    return [&s](int i) { return static_cast<float>(dayValue(s, i)); };
}

// Keltner and STARC: the zone distance is half the distance from the middle to the upper
// line of the band itself.
void drawHalfDistanceBand(const OverlayCanvas& c, const SingleSeries& upper, const SingleSeries& middle,
                          const SingleSeries& lower) {
    const auto up = dayOf(upper), mid = dayOf(middle);
    // Example: upper 110 and middle 100 give a zone distance of 5, so a close of 106 lands in zone
    // 1 and 104 in zone 2.
    drawMiddleLineBand(c, c.W() - 1, Middle_Band_Zone_Tints(), up, mid, dayOf(lower),
                       [&](int i) { return (up(i) - mid(i)) / 2.0f; });
}

}  // namespace

// Example with middle 100 and distance 4: 105 gives 1, exactly 104 gives 2, exactly 100 gives 3,
// exactly 96 gives 3, 95.9 gives 4. The upper and middle bounds fall into the zone below them, the
// lower bound into zone 3.
int Band_Zone(double close, float middle, float distance) {
    if (close > static_cast<float>(middle + distance)) return 1;
    if (close > middle) return 2;
    if (close >= static_cast<float>(middle - distance)) return 3;
    return 4;
}

const BandZoneTints& Middle_Band_Zone_Tints() {
    // A function-local static table, so the returned reference stays valid for the whole run.
    static constexpr BandZoneTints tints{{{0, 90, 20}, {50, 70, 0}, {70, 50, 0}, {60, 0, 20}}};
    return tints;
}

const BandZoneTints& Kirshenbaum_Zone_Tints() {
    static constexpr BandZoneTints tints{{{0, 90, 0}, {50, 70, 0}, {70, 50, 0}, {60, 0, 0}}};
    return tints;
}

Tint Pivot_Tint(double close, float r3, float s3) {
    // A tie goes to S3: a close of 100 between R3 110 and S3 90 gives the red tint.
    if (std::fabs(close - r3) < std::fabs(close - s3)) return close > r3 ? Tint{0, 100, 20} : Tint{0, 50, 20};
    return Tint{90, 0, 20};
}

void Draw_Bollinger_Overlay(const OverlayCanvas& c) {
    const IndicatorEngine& e = c.engine;
    drawMiddleLineBand(c, c.W(), Middle_Band_Zone_Tints(), dayOf(e.Bollinger_Upper_Series), dayOf(e.GD_SMA_Series),
                       dayOf(e.Bollinger_Lower_Series), dayOf(e.Bollinger_SD_Series));
}

void Draw_Kirshenbaum_Overlay(const OverlayCanvas& c) {
    const IndicatorEngine& e = c.engine;
    const auto middle = dayOf(e.Kirshenbaum_Middle_Series);
    const auto band = dayOf(e.Kirshenbaum_Band_Series);
    // The upper and lower lambdas capture middle and band by reference; both locals live until
    // drawMiddleLineBand returns.
    drawMiddleLineBand(
        c, c.W(), Kirshenbaum_Zone_Tints(), [&](int i) { return middle(i) + band(i); }, middle,
        [&](int i) { return middle(i) - band(i); }, band);
}

void Draw_Keltner_Overlay(const OverlayCanvas& c) {
    const IndicatorEngine& e = c.engine;
    drawHalfDistanceBand(c, e.Keltner_Upper_Series, e.Keltner_Middle_Series, e.Keltner_Lower_Series);
}

void Draw_STARC_Overlay(const OverlayCanvas& c) {
    const IndicatorEngine& e = c.engine;
    drawHalfDistanceBand(c, e.STARC_Upper_Series, e.STARC_Middle_Series, e.STARC_Lower_Series);
}

void Draw_Pivot_Points_Overlay(const OverlayCanvas& c) {
    const IndicatorEngine& e = c.engine;
    const BandLine levels[] = {
        {e.Pivot_R3_Series, kBlack},
        {e.Pivot_R2_Series, RGB(150, 150, 150)},
        {e.Pivot_R1_Series, RGB(192, 192, 192)},
        {e.Pivot_S1_Series, RGB(192, 192, 192)},
        {e.Pivot_S2_Series, RGB(150, 150, 150)},
        {e.Pivot_S3_Series, kBlack},
    };
    // The tint fills each column from R3 down to S3, and the six levels are then drawn over it in
    // the order of levels.
    drawSeriesBand(
        c, c.W() - 1, e.Pivot_R3_Series, e.Pivot_S3_Series,
        [&](int i) {
            return Pivot_Tint(c.close(i), static_cast<float>(dayValue(e.Pivot_R3_Series, i)),
                              static_cast<float>(dayValue(e.Pivot_S3_Series, i)));
        },
        levels);
}

}  // namespace charts
