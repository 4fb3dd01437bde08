#include "charts/MovingAverageOverlays.h"

namespace charts {
namespace {

// Shades of slots 1..4 per kind. The simple kind's slot 2 is 164, where the weighted and
// exponential kinds have 128, and their slot 3 is 92.
constexpr Colour kSlotColours[4][4] = {
    {RGB(255, 255, 0), RGB(164, 164, 0), RGB(128, 128, 0), RGB(64, 64, 0)},
    {RGB(255, 255, 255), RGB(128, 128, 128), RGB(92, 92, 92), RGB(64, 64, 64)},
    {RGB(0, 255, 255), RGB(0, 128, 128), RGB(0, 92, 92), RGB(0, 64, 64)},
    {RGB(0, 255, 0), RGB(0, 192, 0), RGB(0, 128, 0), RGB(0, 64, 0)},
};

const SingleSeries& seriesOf(const IndicatorEngine& e, MovingAverageKind kind) {
    switch (kind) {
    case MovingAverageKind::Weighted: return e.GD_WMA_Series;
    case MovingAverageKind::Exponential: return e.GD_EMA_Series;
    case MovingAverageKind::Hull: return e.GD_HMA_Series;
    case MovingAverageKind::Simple: break;
    }
    return e.GD_SMA_Series;
}

// The area between the close and the average keeps only its green where the close lies
// above the average, only its red where it lies on or below it.
void tintArea(const OverlayCanvas& c, int day, double average, double close) {
    PixelSurface::ColumnPixels column = c.surface.column(c.W() - day);
    const bool above = average < close;
    const double top = c.scale.y(above ? close : average);
    const double bottom = c.scale.y(above ? average : close);
    forEachPictureRow(top, bottom, c.scale.H, [&](int row) { keepGreenOrRed(column, row, above); });
}

}  // namespace

Colour Moving_Average_Colour(MovingAverageKind kind, int slot) {
    if (slot < 1 || slot > 4) return RGB(0, 0, 0);
    return kSlotColours[static_cast<int>(kind)][slot - 1];
}

void Draw_GD_Overlay(const OverlayCanvas& c, MovingAverageKind kind, int slot) {
    const IndicatorEngine& e = c.engine;
    const SingleSeries& series = seriesOf(e, kind);
    const Colour colour = Moving_Average_Colour(kind, slot);
    const bool area = e.GD_Area_Flag == 1;
    const bool envelopes = e.GD_Envelopes_Flag == 1;
    const double k = envelopeFactor(e.Envelopes_Pct_User);
    for (int i = 1; i <= c.W(); ++i) {
        if (area) tintArea(c, i, dayValue(series, i), c.close(i));
        seriesSegment(c, series, i, colour);
        if (envelopes) envelopeSegments(c, series, i, k, colour);
    }
}

void Draw_GD_SMA_Overlay(const OverlayCanvas& c, int slot) { Draw_GD_Overlay(c, MovingAverageKind::Simple, slot); }
void Draw_GD_WMA_Overlay(const OverlayCanvas& c, int slot) { Draw_GD_Overlay(c, MovingAverageKind::Weighted, slot); }
void Draw_GD_EMA_Overlay(const OverlayCanvas& c, int slot) {
    Draw_GD_Overlay(c, MovingAverageKind::Exponential, slot);
}
void Draw_GD_HMA_Overlay(const OverlayCanvas& c, int slot) { Draw_GD_Overlay(c, MovingAverageKind::Hull, slot); }

}  // namespace charts
