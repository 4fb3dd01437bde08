/*
 * Masks each day's column over all H rows, judged by where the PL dot stands against that day's
 * close.
 */
#include "charts/PLDotShading.h"

namespace charts {

void Draw_PLDot_Shading(const OverlayCanvas& c) {
    for (int i = 1; i <= c.W(); ++i) {
        PixelSurface::ColumnPixels column = c.surface.column(c.W() - i);
        const bool above = dayValue(c.engine.PLDOT_Series, i) < c.close(i);
        for (int y = 0; y < c.scale.H; ++y) keepGreenOrRed(column, y, above);
    }
}

}  // namespace charts
