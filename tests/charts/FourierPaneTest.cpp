// The Fourier spectrum pane and the plain number form of the indicator window's texts.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "charts/FourierPane.h"
#include "charts/PlainNumberText.h"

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

TEST(PlainNumberText, BlankForNonNegativeSevenDigitsAndExponents) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, " 0"},           {14.0f, " 14"},          {45.23f, " 45.23"},     {-1.5f, "-1.5"},
        {0.5f, " .5"},          {-0.25f, "-.25"},        {1234567.0f, " 1234567"}, {9999999.0f, " 9999999"},
        {12345678.0f, " 1.234568E+07"}, {1e7f, " 1E+07"}, {0.0001f, " .0001"},   {0.00001f, " 1E-05"},
        {-0.000015f, "-1.5E-05"}, {100.0f, " 100"},       {2.0f / 3.0f, " .6666667"}, {123.456789f, " 123.4568"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Plain_Number_Text(value), text) << value;
    EXPECT_EQ(Plain_Number_Text(-7), "-7");
}

TEST(PlainNumberText, KeepsThePointUnderADesktopLanguageWithADecimalComma) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma installed";
    const QString half = Plain_Number_Text(0.5f), small = Plain_Number_Text(-0.000015f);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(half, " .5");
    EXPECT_EQ(small, "-1.5E-05");
}
