// The Fourier spectrum: the shipped reordering table, its reader and validation, and the
// magnitudes against a naive discrete Fourier transform.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <complex>

#include "EngineTestSupport.h"
#include "support/TestSupport.h"

namespace {

struct FourierTest : ::testing::Test {
    PriceSeries prices;
    IndicatorEngine engine{prices};
    const std::string table = bitReversalTableText();

    // Loads the table for n and transforms the values given for days 1..n.
    void transform(int n, const std::function<double(int)>& sample) {
        ASSERT_EQ(engine.Load_FFT_Bit_Reversal_Table(n, &table), FourierTableStatus::Loaded) << n;
        for (int j = 0; j < n; ++j) engine.GD_SMA_Series[j + 1] = static_cast<float>(sample(j));
        engine.Calc_FFT_Spectrum(n);
        ASSERT_TRUE(engine.FFT_Spectrum_Valid);
    }
};

}  // namespace

TEST_F(FourierTest, TheShippedTableIsTheGeneratedOne) {
    QFile file(testsupport::shippedDataPath() + "/DATA/bit_reve.fft");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), table);
    // Every length the user can set has its section, each entry j with its bits reversed.
    for (int n = 2, bits = 1; n <= 512; n *= 2, ++bits) {
        std::int16_t p[512];
        ASSERT_EQ(readBitReversalSection(table, n, p), FourierTableStatus::Loaded) << n;
        for (int j = 0; j < n; ++j) {
            int reversed = 0;
            for (int b = 0; b < bits; ++b)
                if (j & (1 << b)) reversed |= 1 << (bits - 1 - b);
            ASSERT_EQ(p[j], reversed) << n << " " << j;
        }
    }
}

TEST_F(FourierTest, TheReaderFindsItsSectionAndValidatesIt) {
    std::int16_t p[512] = {};
    // The section of 8 after one of 4, blanks and line ends between the items.
    ASSERT_EQ(readBitReversalSection("[4]\n0,2,1,3\r\n[8]\r\n 0 , 4,2,6,\r\n1,5, 3,7\r\n", 8, p),
              FourierTableStatus::Loaded);
    const std::int16_t expected[] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int j = 0; j < 8; ++j) EXPECT_EQ(p[j], expected[j]);

    struct Case {
        const char* text;
        int n;
        FourierTableStatus status;
    } cases[] = {
        {"[4]\r\n0,2,1,3\r\n", 8, FourierTableStatus::SectionMissing},
        {"", 8, FourierTableStatus::SectionMissing},
        {"[ 8]\r\n0,4,2,6,1,5,3,7\r\n", 8, FourierTableStatus::SectionMissing},
        {"[8]\r\n0,4,2,6,1,5\r\n", 8, FourierTableStatus::TooFewEntries},
        {"[8]\r\n0,4,2,6\r\n[16]\r\n0,8\r\n", 8, FourierTableStatus::InvalidEntry},  // next section
        {"[8]\r\n0,4,2,8,1,5,3,7\r\n", 8, FourierTableStatus::InvalidEntry},           // beyond N-1
        {"[8]\r\n0,4,2,-6,1,5,3,7\r\n", 8, FourierTableStatus::InvalidEntry},
        {"[8]\r\n0,4,2,x,1,5,3,7\r\n", 8, FourierTableStatus::InvalidEntry},
        {"[8]\r\n0,4,2,6.5,1,5,3,7\r\n", 8, FourierTableStatus::InvalidEntry},
        {"[8]\r\n0,4,2,99999999999,1,5,3,7\r\n", 8, FourierTableStatus::InvalidEntry},
        {"[6]\r\n0,1,2,3,4,5\r\n", 6, FourierTableStatus::InvalidSize},
        {"[1]\r\n0\r\n", 1, FourierTableStatus::InvalidSize},
        {"[1024]\r\n0\r\n", 1024, FourierTableStatus::InvalidSize},
    };
    for (const Case& c : cases) {
        std::int16_t untouched[8] = {9, 9, 9, 9, 9, 9, 9, 9};
        EXPECT_EQ(readBitReversalSection(c.text, c.n, untouched), c.status) << c.text;
        for (std::int16_t value : untouched) EXPECT_EQ(value, 9) << c.text;  // nothing half-read
    }
}

TEST_F(FourierTest, AFailedLoadLeavesNoSpectrumFromAStaleTable) {
    transform(8, [](int) { return 1.0; });
    EXPECT_EQ(engine.FFT_N, 8);
    EXPECT_EQ(engine.FFT_N_Minus_1, 7);
    EXPECT_EQ(engine.FFT_Section_Tag, "[8]");

    const std::string shortFile = "[8]\r\n0,4,2\r\n";
    const std::pair<const std::string*, FourierTableStatus> failures[] = {
        {nullptr, FourierTableStatus::FileMissing},
        {&shortFile, FourierTableStatus::TooFewEntries},
    };
    for (const auto& [text, status] : failures) {
        EXPECT_EQ(engine.Load_FFT_Bit_Reversal_Table(8, text), status);
        EXPECT_EQ(engine.FFT_Bit_Reversal_Table[1], 4);  // the table keeps its contents ...
        engine.Calc_FFT_Spectrum(8);
        EXPECT_FALSE(engine.FFT_Spectrum_Valid);  // ... but serves no spectrum
        for (int k = 0; k < 8; ++k) EXPECT_EQ(engine.FFT_Magnitude_Series[k], 0.0f);
    }
    // A table read for another length serves no spectrum either.
    ASSERT_EQ(engine.Load_FFT_Bit_Reversal_Table(16, &table), FourierTableStatus::Loaded);
    engine.Calc_FFT_Spectrum(8);
    EXPECT_FALSE(engine.FFT_Spectrum_Valid);
    EXPECT_EQ(engine.Load_FFT_Bit_Reversal_Table(100, &table), FourierTableStatus::InvalidSize);
    engine.Calc_FFT_Spectrum(100);
    EXPECT_FALSE(engine.FFT_Spectrum_Valid);
}

TEST_F(FourierTest, AConstantLandsInTheCentreAndAnAlternationAtTheEdge) {
    // N = 8, constant c: all energy in bin 4 (the zero frequency) with magnitude c·√8.
    transform(8, [](int) { return 3.0; });
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(engine.FFT_Magnitude_Series[k], k == 4 ? 3.0 * std::sqrt(8.0) : 0.0, 1e-5) << k;
    EXPECT_NEAR(engine.Work_Array_1[4], 72.0, 1e-4);  // the power passes through the work list
    // +1, −1, ... (newest first): the Nyquist bin, which centring moves to bin 0.
    transform(8, [](int j) { return j % 2 ? -1.0 : 1.0; });
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(engine.FFT_Magnitude_Series[k], k == 0 ? std::sqrt(8.0) : 0.0, 1e-5) << k;
}

TEST_F(FourierTest, MagnitudesMatchANaiveTransformForEveryLength) {
    enginetest::fillRandomWalk(prices, 600, 3);
    prices.Analysis_Days = 520;
    engine.Calc_GD(20, 0);
    for (int n = 2; n <= 512; n *= 2) {
        std::vector<double> x(n);
        for (int j = 0; j < n; ++j) x[j] = engine.GD_SMA_Series[j + 1];
        ASSERT_EQ(engine.Load_FFT_Bit_Reversal_Table(n, &table), FourierTableStatus::Loaded);
        engine.Calc_FFT_Spectrum(n);
        double largest = 0;
        std::vector<double> magnitude(n);
        for (int k = 0; k < n; ++k) {
            std::complex<double> sum;
            for (int j = 0; j < n; ++j) sum += x[j] * std::polar(1.0, 2 * M_PI * j * k / n);
            magnitude[k] = std::abs(sum) / std::sqrt(n);
            largest = std::max(largest, magnitude[k]);
        }
        for (int k = 0; k < n; ++k) {
            const int centred = (k + n / 2) % n;
            ASSERT_NEAR(engine.FFT_Magnitude_Series[centred], magnitude[k], 1e-5 * largest) << n << " bin " << k;
        }
    }
}
