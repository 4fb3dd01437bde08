// The Fourier spectrum pane.
#include <gtest/gtest.h>

#include <vector>

#include "charts/FourierPane.h"

using namespace charts;

TEST(FourierPane, BinsRunLeftFromTheRightEdgeAndThirtyTwoReachesTheTop) {
    PixelSurface s(10, 100);
    s.setBackColor(RGB(192, 192, 192));
    // Exactly the bins of the spectrum: nothing beyond them is read.
    const std::vector<float> magnitudes = {16, 16, 16, 32};
    Draw_FFT_Spectrum_Pane(s, magnitudes.data(), static_cast<int>(magnitudes.size()));
    const Colour navy = RGB(0, 0, 128);
    EXPECT_EQ(s.pixel(9, 50), navy);
    EXPECT_EQ(s.pixel(8, 50), navy);
    EXPECT_EQ(s.pixel(8, 30), navy);  // bin 2 to bin 3 (32: the top row)
    EXPECT_EQ(s.pixel(7, 10), navy);
    EXPECT_EQ(s.pixel(7, 0), RGB(192, 192, 192));  // the last point itself is not painted
    EXPECT_EQ(magnitudes[0], 16.0f);  // scaled on a copy
}

TEST(FourierPane, DrawnTwiceLooksTheSame) {
    PixelSurface first(20, 60), second(20, 60);
    std::vector<float> magnitudes(8);
    for (int k = 0; k < 8; ++k) magnitudes[k] = static_cast<float>(k * 3);
    Draw_FFT_Spectrum_Pane(first, magnitudes.data(), 8);
    Draw_FFT_Spectrum_Pane(second, magnitudes.data(), 8);
    Draw_FFT_Spectrum_Pane(second, magnitudes.data(), 8);
    EXPECT_EQ(first.image(), second.image());
}

TEST(FourierPane, NoSpectrumLeavesTheClearedPane) {
    PixelSurface s(10, 10);
    s.setBackColor(RGB(1, 2, 3));
    s.setPixel(4, 4, RGB(9, 9, 9));
    Draw_FFT_Spectrum_Pane(s, nullptr, 0);
    EXPECT_EQ(s.pixel(4, 4), RGB(1, 2, 3));
}
