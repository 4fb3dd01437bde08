// The cross-hair readout: the price at the mouse's height, the day values with their change
// colour and arrow, the indicator value texts, and what it leaves alone (no share shown,
// the leftmost column, columns without a loaded day, bins beyond the Fourier spectrum).
#include <gtest/gtest.h>

#include <memory>

#include "ChartDrawingSupport.h"
#include "charts/CrosshairReadout.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/PriceStatistics.h"

using namespace charts;
using namespace chartstest;

namespace {

struct CrosshairTest : ::testing::Test {
    PriceSeries prices = seriesOf({{"2024/03/08", 9.9, 10.5, 9.5, 10.0, 1234567},
                                   {"2024/03/07", 10.2, 10.4, 10.1, 10.4, 900},
                                   {"2024/03/06", 10.0, 10.4, 9.9, 10.4, 800}});
    PriceStatistics statistics;
    std::unique_ptr<IndicatorEngine> engine = std::make_unique<IndicatorEngine>(prices);

    CrosshairTest() {
        prices.Stock_Loaded_Flag = 1;
        statistics.Close_Diff_Series[1] = -0.4f;
        statistics.Close_Pct_Series[1] = -1.25f;
        statistics.Close_Diff_Series[2] = 0.0f;
        statistics.Close_Pct_Series[2] = 0.0f;
        statistics.Close_Diff_Series[3] = 0.5f;
        statistics.Close_Pct_Series[3] = 5.0f;
    }
    // The chart is 10 columns wide: day d is in column 10 - d.
    std::optional<CrosshairReadout> at(int x, int y = 50, QString indicator = QString()) {
        return Crosshair_Readout({10, 200, x, y, "100.00", "120.00", std::move(indicator)}, prices, statistics,
                                 *engine);
    }
};

}  // namespace

TEST_F(CrosshairTest, PriceAtTheMouseHeightFromTheScaleLabels) {
    EXPECT_EQ(at(9, 50)->Label_Chart_Moving_Y_Value, "115.00");
    EXPECT_EQ(at(9, 0)->Label_Chart_Moving_Y_Value, "120.00");
    EXPECT_EQ(at(9, 200)->Label_Chart_Moving_Y_Value, "100.00");
    // Above the chart the price goes on along the same line; labels without numbers read 0.
    EXPECT_EQ(at(9, -20)->Label_Chart_Moving_Y_Value, "122.00");
    const auto none = Crosshair_Readout({10, 200, 9, 50, "N/A", "", ""}, prices, statistics, *engine);
    EXPECT_EQ(none->Label_Chart_Moving_Y_Value, "0.00");
}

TEST_F(CrosshairTest, DayValuesWithTheChangeColourAndArrow) {
    const CrosshairDay fall = *at(9)->day;
    EXPECT_EQ(fall.day, 1);
    EXPECT_EQ(fall.Label_Chart_Kurs_pct, "-1.25 %");
    EXPECT_EQ(fall.Label_Chart_Kurs_diff, "-0.40");
    EXPECT_EQ(fall.changeColour, RGB(255, 0, 0));
    EXPECT_EQ(fall.arrow, DayChange::Down);
    EXPECT_EQ(fall.Label_Chart_Kurs, "10.00");
    EXPECT_EQ(fall.Label_Chart_Kurs_Dayhigh, "10.50");
    EXPECT_EQ(fall.Label_Chart_Kurs_DayOpen, "9.90");
    EXPECT_EQ(fall.Label_Chart_Kurs_Daylow, "9.50");
    EXPECT_EQ(fall.Label_Chart_Kurs_date, "2024/03/08");
    EXPECT_EQ(fall.Label_Chart_Kurs_Volumen, "1234567");

    const CrosshairDay flat = *at(8)->day;
    EXPECT_EQ(flat.Label_Chart_Kurs_pct, "+0.00 %");
    EXPECT_EQ(flat.Label_Chart_Kurs_diff, "+0.00");
    EXPECT_EQ(flat.changeColour, RGB(128, 128, 128));
    EXPECT_EQ(flat.arrow, DayChange::Flat);

    const CrosshairDay rise = *at(7)->day;
    EXPECT_EQ(rise.Label_Chart_Kurs_pct, "+5.00 %");
    EXPECT_EQ(rise.Label_Chart_Kurs_diff, "+0.50");
    EXPECT_EQ(rise.changeColour, RGB(0, 128, 0));
    EXPECT_EQ(rise.arrow, DayChange::Up);
}

TEST_F(CrosshairTest, NothingWithoutAShownShareOrOnTheLeftmostColumn) {
    EXPECT_FALSE(at(0).has_value());
    EXPECT_FALSE(at(-3).has_value());
    prices.Stock_Loaded_Flag = 0;  // never loaded, or the last share was refused
    EXPECT_FALSE(at(9).has_value());
}

TEST_F(CrosshairTest, AColumnWithoutALoadedDayLeavesTheDayBoxAlone) {
    // Right of the newest day (a drag beyond the chart) and left of the oldest loaded day.
    for (int x : {10, 11, 40, 6, 1}) {
        const auto readout = at(x);
        ASSERT_TRUE(readout.has_value()) << x;
        EXPECT_FALSE(readout->day.has_value()) << x;
    }
}

TEST_F(CrosshairTest, IndicatorTextsReadTheSeriesOfThePane) {
    engine->RSI_Series[1] = 62.5f;
    engine->SRSI_Series[1] = 48.0f;
    engine->Aroon_Oscillator_Series[1] = -20.0f;
    engine->Aroon_Up_Series[1] = 40.0f;
    engine->Aroon_Down_Series[1] = 60.0f;
    engine->ST_Series[1] = 12.0f;
    engine->STC_Series[1] = 75;
    engine->Fisher_Series[1] = 0.125;
    engine->Chaikin_Volatility_Series[1] = 3.456f;
    const struct {
        const char* name;
        std::optional<QString> text;
    } cases[] = {
        {"RSI", QString("RSI=62.50 SRSI=48.00")},
        {"AROON", QString("-20.00 UP=40.00 Down=60.00")},
        {"STC", QString("ST=12.00 STC=75.00")},
        {"INVERS FISHER TRANSFORMATION", QString("FISHER(INV)=0.13")},
        {"CHAIKIN VOLATILITÄT", QString("C.-Vol.=3.46")},
        {"ADX und ADXR", std::nullopt},  // compared with case
        {"rsi", std::nullopt},
        {"CHAIKIN MONEYFLOW", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(9, 50, QString::fromUtf8(c.name))->day->Label_Indikator_Wert, c.text) << c.name;
}

TEST_F(CrosshairTest, TheFourierTextReadsOnlyTheBinsOfTheSpectrum) {
    engine->FFT_N = 8;
    engine->FFT_Spectrum_Valid = true;
    engine->FFT_Magnitude_Series[1] = 16.0f;
    engine->FFT_Magnitude_Series[7] = 8.0f;
    // In the pane's units: a magnitude of 32 reaches the top.
    EXPECT_EQ(Crosshair_Indicator_Text(*engine, "FOURIER", 1), QString("Freq=0.50"));
    EXPECT_EQ(Crosshair_Indicator_Text(*engine, "FOURIER", 7), QString("Freq=0.25"));
    EXPECT_EQ(Crosshair_Indicator_Text(*engine, "FOURIER", 8), std::nullopt);
    EXPECT_EQ(Crosshair_Indicator_Text(*engine, "FOURIER", 600), std::nullopt);
    engine->FFT_Spectrum_Valid = false;
    EXPECT_EQ(Crosshair_Indicator_Text(*engine, "FOURIER", 1), std::nullopt);
}
