#pragma once
// What every overlay of the price chart shares: the surface with the price chart's
// coordinates, the loaded prices and the engine's series it draws; the segment of one day
// to the next; the see-through tints that add to a pixel's components; and the band loop
// (each day's column tinted from the upper to the lower line, then the day's lines).
//
// Overlays never erase: they draw over what the chart shows, and a tint reads the pixels
// already there (background, grid, price chart, earlier overlays).
#include <algorithm>
#include <span>
#include <vector>

#include "charts/ChartCoordinates.h"
#include "charts/PixelSurface.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/PriceSeries.h"

namespace charts {

// The price chart an overlay draws on: its surface, scaled by the price statistics'
// Close_Min and Close_Range (a flat window across the middle), with the loaded prices and
// the engine whose series the overlay's calculation has just filled.
struct OverlayCanvas {
    OverlayCanvas(PixelSurface& surface_, const PriceSeries& prices_, const IndicatorEngine& engine_, double closeMin,
                  double closeRange)
        : surface(surface_),
          prices(prices_),
          engine(engine_),
          scale(surface_.ScaleWidth(), surface_.ScaleHeight(), closeMin, closeRange) {}

    PixelSurface& surface;
    const PriceSeries& prices;
    const IndicatorEngine& engine;
    PriceChartScale scale;

    int W() const { return scale.W; }
    double close(int day) const;
};

// Element `day` of a day series; a day beyond its end reads 0 (lines run a day or two past
// the chart's left edge, and the chart may be as wide as the series are long).
template <class Series>
double dayValue(const Series& series, int day) {
    return day >= 0 && static_cast<std::size_t>(day) < series.size() ? static_cast<double>(series[day]) : 0.0;
}

// The segment of day i: from (x(i), y(value)) to (x(i) - 1, y(next)), next being the value
// of day i + 1.
void daySegment(const OverlayCanvas& c, int day, double value, double next, Colour colour);
// The segment of day i of a series.
void seriesSegment(const OverlayCanvas& c, std::span<const float> series, int day, Colour colour);
// A series as a polyline over days first..last (one segment per day).
void seriesLine(const OverlayCanvas& c, std::span<const float> series, int first, int last, Colour colour);

// The envelope segments of day i around a series, both in one colour: the upper at the
// value × k, the lower at the value / k (not at the value × (2 − k)).
void envelopeSegments(const OverlayCanvas& c, std::span<const float> series, int day, double k, Colour colour);
// k of an envelope width in percent.
inline double envelopeFactor(int percent) { return 1.0 + percent / 100.0; }

// What a see-through tint adds to each component; a sum above 255 is taken as 255.
struct Tint {
    int red;
    int green;
    int blue;
};
inline void tintPixel(PixelSurface::ColumnPixels& column, int y, Tint tint) {
    const Colour p = column.pixel(y);
    column.setPixel(y, RGB(std::min(Red(p) + tint.red, 255), std::min(Green(p) + tint.green, 255),
                           std::min(Blue(p) + tint.blue, 255)));
}
// Keeps only the pixel's green component (green true) or only its red one.
inline void keepGreenOrRed(PixelSurface::ColumnPixels& column, int y, bool green) {
    const Colour p = column.pixel(y);
    column.setPixel(y, green ? RGB(0, Green(p), 0) : RGB(Red(p), 0, 0));
}

// Calls visit(row) for v = top, top + 1, ... while v <= bottom, row the rounded v, but
// only for the rows the picture holds: rows above it are skipped without walking them and
// the walk ends at its bottom edge, so a band lying far off the chart costs nothing.
template <class Visit>
void forEachPictureRow(double top, double bottom, int height, Visit visit) {
    forEachRowDown(top, std::min(bottom, static_cast<double>(height)), [&](double, int row) { visit(row); });
}

// A band over days first..last, newest first. For each day i: every pixel of column
// W - i from y(upper(i)) down to y(lower(i)) is tinted by tintOf(i) (a band whose upper
// line lies below its lower one gets no tint), then lines(i) draws the day's segments.
template <class Upper, class Lower, class TintOf, class Lines>
void drawBandDays(const OverlayCanvas& c, int first, int last, Upper upper, Lower lower, TintOf tintOf,
                  Lines lines) {
    for (int i = first; i <= last; ++i) {
        const Tint tint = tintOf(i);
        PixelSurface::ColumnPixels column = c.surface.column(c.W() - i);
        forEachPictureRow(c.scale.y(upper(i)), c.scale.y(lower(i)), c.scale.H,
                          [&](int row) { tintPixel(column, row, tint); });
        lines(i);
    }
}

// One line of a band, drawn through a series.
struct BandLine {
    const SingleSeries& series;
    Colour colour;
};

// A band between two series over days 1..last whose lines are series, drawn in the order
// given.
template <class TintOf, std::size_t N>
void drawSeriesBand(const OverlayCanvas& c, int last, const SingleSeries& upper, const SingleSeries& lower,
                    TintOf tintOf, const BandLine (&lines)[N]) {
    drawBandDays(
        c, 1, last, [&](int i) { return dayValue(upper, i); }, [&](int i) { return dayValue(lower, i); }, tintOf,
        [&](int i) {
            for (const BandLine& line : lines) seriesSegment(c, line.series, i, line.colour);
        });
}

}  // namespace charts
