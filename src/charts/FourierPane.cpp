/*
 * Plots a magnitude array as one line from the right edge leftwards, one column per bin; magnitude
 * 16 on a 100-pixel pane lands on row 50.
 */
#include "charts/FourierPane.h"

namespace charts {

void Draw_FFT_Spectrum_Pane(PixelSurface& surface, const float* magnitudes, int count) {
    surface.erase();
    if (!magnitudes || count < 1) return;
    const int w = surface.ScaleWidth(), h = surface.ScaleHeight();
    const auto row = [&](int bin) { return h - magnitudes[bin] / 32 * h; };
    for (int k = 0; k + 1 < count; ++k) surface.line(w - k, row(k), w - k - 1, row(k + 1), RGB(0, 0, 128));
}

}  // namespace charts
