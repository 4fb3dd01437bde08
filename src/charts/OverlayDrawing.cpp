/*
 * Turns day series into one-pixel segments for the overlays. Day i's segment starts at x(i) and
 * ends one pixel to the left at the next day's value, so consecutive days join into a polyline.
 */
#include "charts/OverlayDrawing.h"

namespace charts {

double OverlayCanvas::close(int day) const { return dayValue(prices.Close_Series, day); }

void daySegment(const OverlayCanvas& c, int day, double value, double next, Colour colour) {
    const double x = c.scale.x(day);
    c.surface.line(x, c.scale.y(value), x - 1, c.scale.y(next), colour);
}

void seriesSegment(const OverlayCanvas& c, std::span<const float> series, int day, Colour colour) {
    daySegment(c, day, dayValue(series, day), dayValue(series, day + 1), colour);
}

void envelopeSegments(const OverlayCanvas& c, std::span<const float> series, int day, double k, Colour colour) {
    const double value = dayValue(series, day), next = dayValue(series, day + 1);
    daySegment(c, day, value * k, next * k, colour);
    // With k = 1.05 and a value of 100, the two lines sit at 105 and at about 95.24.
    daySegment(c, day, value / k, next / k, colour);
}

void seriesLine(const OverlayCanvas& c, std::span<const float> series, int first, int last, Colour colour) {
    for (int i = first; i <= last; ++i) seriesSegment(c, series, i, colour);
}

}  // namespace charts
