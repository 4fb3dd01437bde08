// The Fourier spectrum of the newest values of the simple moving average (the program's
// module FFT): a radix-2 transform over the reordering table of DATA/bit_reve.fft.
#include <algorithm>
#include <cmath>

#include "indicators/EngineMath.h"
#include "indicators/IndicatorEngine.h"

using namespace indicator_math;

namespace {

// π as the program writes it.
constexpr double kPi = 3.14159265359;

}  // namespace

void IndicatorEngine::setFourierLength(int n) {
    const int length = std::clamp(n, -32768, 32767);
    FFT_N = static_cast<std::int16_t>(length);
    FFT_N_Minus_1 = static_cast<std::int16_t>(std::max(length - 1, -32768));
    FFT_Section_Tag = fourierSectionTag(length);
}

FourierTableStatus IndicatorEngine::Load_FFT_Bit_Reversal_Table(int n, const std::string* tableFileText) {
    setFourierLength(n);
    FFT_Table_Size = 0;
    FourierTableStatus status = FourierTableStatus::FileMissing;
    if (!isFourierSize(n))
        status = FourierTableStatus::InvalidSize;
    else if (tableFileText)
        status = readBitReversalSection(*tableFileText, n, FFT_Bit_Reversal_Table.data());
    if (status == FourierTableStatus::Loaded) FFT_Table_Size = n;
    return status;
}

void IndicatorEngine::Calc_FFT_Spectrum(int n) {
    setFourierLength(n);
    FFT_Norm = n > 0 ? std::sqrt(static_cast<double>(n)) : 0.0;
    FFT_Real_Series.fill(0.0f);
    FFT_Imag_Series.fill(0.0f);
    FFT_Magnitude_Series.fill(0.0f);
    FFT_Spectrum_Valid = isFourierSize(n) && FFT_Table_Size == n;
    if (!FFT_Spectrum_Valid) return;

    // Sample j is the average of day j+1: the newest value is sample 0.
    float* re = FFT_Real_Series.data();
    float* im = FFT_Imag_Series.data();
    // (The table was checked when it was read; a position set otherwise stays in the array.)
    for (int j = 0; j < n; ++j) {
        const int position = FFT_Bit_Reversal_Table[j];
        if (position >= 0 && position < n) re[position] = GD_SMA_Series[j + 1];
    }

    for (int half = 1; half < n; half *= 2) {
        const int step = 2 * half;
        for (int m = 1; m <= half; ++m) {
            const double theta = kPi * (m - 1) / half;
            const double wr = std::cos(theta), wi = std::sin(theta);
            for (int k = m - 1; k < n; k += step) {
                const int k2 = k + half;
                const double tr = wr * re[k2] - wi * im[k2];
                const double ti = wr * im[k2] + wi * re[k2];
                re[k2] = single(re[k] - tr);
                im[k2] = single(im[k] - ti);
                re[k] = single(re[k] + tr);
                im[k] = single(im[k] + ti);
            }
        }
    }

    // Centre (the zero frequency moves to bin n/2) and scale by √n.
    const int middle = n / 2;
    std::rotate(re, re + middle, re + n);
    std::rotate(im, im + middle, im + n);
    for (int k = 0; k < n; ++k) {
        re[k] = single(re[k] / FFT_Norm);
        im[k] = single(im[k] / FFT_Norm);
        const double power = static_cast<double>(re[k]) * re[k] + static_cast<double>(im[k]) * im[k];
        Work_Array_1[k] = single(power);
        FFT_Magnitude_Series[k] = single(std::sqrt(power));
    }
}
