#pragma once
// The Fourier spectrum pane: the magnitudes of the spectrum's bins as one navy line, bin
// k in column w - k (the first bin at the right edge), a magnitude of 32 reaching the top
// of the pane. No frame, no scale labels; the dispatcher sets the caption.
#include "charts/PixelSurface.h"

namespace charts {

// Clears the pane and draws bins 0 .. count - 1 of magnitudes. The magnitudes are scaled
// as they are drawn and left as they are, so the spectrum can be drawn again.
void Draw_FFT_Spectrum_Pane(PixelSurface& surface, const float* magnitudes, int count);

}  // namespace charts
