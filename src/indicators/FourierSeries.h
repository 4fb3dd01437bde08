#pragma once
// State of the Fourier spectrum (the program's module FFT): the transform length, the
// reordering table read from DATA/bit_reve.fft and the spectrum of the last transform.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int kFourierCapacity = 513;  // bins 0..512

struct FourierSeries {
    std::int16_t FFT_N = 0;
    std::int16_t FFT_N_Minus_1 = 0;
    std::string FFT_Section_Tag;
    double FFT_Norm = 0.0;
    // Target position of input sample j, for j = 0..FFT_N-1.
    std::array<std::int16_t, kFourierCapacity> FFT_Bit_Reversal_Table{};
    // The length the table in memory was read for; 0 after a failed load, so no spectrum is
    // computed from a stale table.
    int FFT_Table_Size = 0;
    // True when the last Calc_FFT_Spectrum computed a spectrum; false: nothing to draw.
    bool FFT_Spectrum_Valid = false;
    // Real and imaginary part of each bin (after the transform: centred and scaled, bin
    // FFT_N/2 holding the zero frequency) and the magnitude the pane draws.
    std::array<float, kFourierCapacity> FFT_Real_Series{};
    std::array<float, kFourierCapacity> FFT_Imag_Series{};
    std::array<float, kFourierCapacity> FFT_Magnitude_Series{};
};
