#include "charts/FourierPane.h"

#include <vector>

namespace charts {

void Draw_FFT_Spectrum_Pane(PixelSurface& surface, const float* magnitudes, int count) {
    surface.erase();
    if (!magnitudes || count < 1) return;
    const int w = surface.ScaleWidth(), h = surface.ScaleHeight();
    std::vector<float> scaled(magnitudes, magnitudes + count);
    for (float& m : scaled) m /= 32;
    for (int k = 0; k + 1 < count; ++k)
        surface.line(w - k, h - scaled[k] * h, w - k - 1, h - scaled[k + 1] * h, RGB(0, 0, 128));
}

}  // namespace charts
