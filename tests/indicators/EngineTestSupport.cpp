/*
 * Fills price series for engine tests and supplies what those tests compare against. setCloses,
 * fillRandomWalk and loadPriceFileAt write the open, high, low, close and volume series with day 1
 * as the newest day, and set Days_Loaded. setDefaultParameters resets the indicator parameters to
 * one fixed set. allCalculations lists each engine calculation with a runner that takes one period
 * and the series it writes; EngineSeriesDump runs every entry and names its dump files after the
 * entry. closesOf and the other padded copies feed refSma and refSmooth, whose results
 * expectSeriesNear checks against engine series.
 */
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/NumberText.h"
#include "support/TestSupport.h"

namespace enginetest {

// closes[0] goes to day 1 and each later close one day further back. Open, high, low and close are
// all set to the close, so each day's range is zero, and volume is fixed at 1000. Days beyond
// closes.size() are left as they were.
void setCloses(PriceSeries& prices, const std::vector<double>& closes, int analysisDays) {
    for (std::size_t i = 0; i < closes.size(); ++i) {
        const std::size_t d = i + 1;
        prices.Close_Series.write()[d] = prices.Open_Series.write()[d] = prices.High_Series.write()[d] =
            prices.Low_Series.write()[d] = closes[i];
        prices.Volume_Series.write()[d] = 1000.0;
    }
    prices.Days_Loaded = static_cast<int>(closes.size());
    prices.Analysis_Days = analysisDays;
}

void setCloses(PriceSeries& prices, std::initializer_list<double> closes, int analysisDays) {
    setCloses(prices, std::vector<double>(closes), analysisDays);
}

void fillRandomWalk(PriceSeries& prices, int days, unsigned seed, double level) {
    // The seed is scrambled once; each call of next then takes one 32-bit linear congruential
    // step, and unsigned arithmetic wraps modulo 2^32.
    unsigned state = seed * 2654435761u + 12345u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^24 give a value from 0 up to, but not including, 1.
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);  // 0..1
    };
    double close = level;
    // Built from the oldest day to the newest, as a share's history grows.
    for (int d = days; d >= 1; --d) {
        // Open lies within ±0.5% of the previous close and close within ±2% of the open, floored
        // at 0.5; high is up to 1% above the larger of the two and low up to 1% below the smaller.
        const double open = close * (1.0 + (next() - 0.5) * 0.01);
        close = std::max(0.5, open * (1.0 + (next() - 0.5) * 0.04));
        const double high = std::max(open, close) * (1.0 + next() * 0.01);
        const double low = std::min(open, close) * (1.0 - next() * 0.01);
        // Prices as a price file holds them: two decimals.
        prices.Open_Series.write()[d] = std::round(open * 100.0) / 100.0;
        prices.Close_Series.write()[d] = std::round(close * 100.0) / 100.0;
        // High and low are clamped again after rounding, so that the rounded open and close never
        // fall outside the day's range.
        prices.High_Series.write()[d] =
            std::max({std::round(high * 100.0) / 100.0, prices.Open_Series[d], prices.Close_Series[d]});
        prices.Low_Series.write()[d] =
            std::min({std::round(low * 100.0) / 100.0, prices.Open_Series[d], prices.Close_Series[d]});
        prices.Volume_Series.write()[d] = std::round(100000.0 + next() * 900000.0);
    }
    // Days past the walk are zeroed, so no data from an earlier fill of the same series is left
    // there. Analysis_Days is left for the caller to set.
    for (int d = days + 1; d <= kMaxDays; ++d)
        prices.Close_Series.write()[d] = prices.Open_Series.write()[d] = prices.High_Series.write()[d] =
            prices.Low_Series.write()[d] = prices.Volume_Series.write()[d] = 0.0;
    // Day 0 holds the close of the oldest day, as in the dump harness.
    prices.Close_Series.write()[0] = prices.Close_Series[days];
    prices.Days_Loaded = days;
}

int loadPriceFile(PriceSeries& prices, const std::string& relativePath) {
    // Resolves the path inside the test data folder, then loads it the same way as an absolute
    // path.
    return loadPriceFileAt(prices, testsupport::testDataPath(QString::fromStdString(relativePath)).toStdString());
}

int loadPriceFileAt(PriceSeries& prices, const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (line.size() > 10) lines.push_back(line);
    // With more lines than kMaxDays, only the newest kMaxDays are kept, because loading starts
    // from the end of the file.
    const int days = std::min<int>(static_cast<int>(lines.size()), kMaxDays);
    for (int d = 1; d <= days; ++d) {
        // The last line of the file becomes day 1, the newest, and earlier lines go further back.
        const std::string& line = lines[lines.size() - d];
        // Each line is expected to begin with a 10-character date and a separator, followed by
        // open, high, low, close and volume.
        const char* p = line.data() + 11;  // after the date and its comma
        const char* end = line.data() + line.size();
        double fields[5] = {};
        for (double& field : fields) {
            const char* stop = p;
            field = platform::lenientNumberPrefix(p, end, &stop);
            // Steps over the separator after each number; clamping at end keeps p from moving past
            // the line's end.
            p = std::min(stop + 1, end);
        }
        prices.Open_Series.write()[d] = fields[0];
        prices.High_Series.write()[d] = fields[1];
        prices.Low_Series.write()[d] = fields[2];
        prices.Close_Series.write()[d] = fields[3];
        prices.Volume_Series.write()[d] = fields[4];
        prices.Date_Series[d] = line.substr(0, 10);
    }
    // An unreadable file gives no lines, so Days_Loaded and the return value are both 0.
    prices.Days_Loaded = days;
    return days;
}

void expectSeriesNear(std::span<const float> series, const std::function<double(int)>& reference, int first,
                      int last, double tolerance, const std::string& what) {
    for (int d = first; d <= last; ++d) {
        const double expected = reference(d);
        // The tolerance scales with the expected value plus one: a tolerance of 1e-5 allows
        // 2.01e-3 around 200 and about 1e-5 around 0. The ASSERT stops the check at the first day
        // that fails.
        ASSERT_NEAR(series[d], expected, tolerance * (1.0 + std::fabs(expected))) << what << " day " << d;
    }
}

void setDefaultParameters(IndicatorParameters& p) {
    // Resets to a default-constructed set first, so parameters not listed below do not keep values
    // from earlier use.
    p = IndicatorParameters{};
    p.ADX_Period_User = 14;
    p.AO_Long_User = 34;
    p.AO_Short_User = 5;
    p.Aroon_Period_User = 25;
    p.ATR_Period_User = 6;
    p.Bollinger_SD_Factor_User = 2.0f;
    p.Bollinger_Period_User = 20;
    p.BOP_Period_User = 14;
    p.CCI_Period_User = 20;
    p.CG_Period_User = 10;
    p.Chaikin_Volatility_Period_User = 10;
    p.CMF_Period_User = 21;
    p.CMO_Period_User = 10;
    p.Coppock_ROC1_User = 11;
    p.Coppock_ROC2_User = 14;
    p.Coppock_WMA_User = 10;
    p.DEM_Period_User = 14;
    p.Donchian_Period_User = 20;
    p.DSS_Bressert_Period_User = 21;
    p.Ehlers_Period_User = 20;
    p.Elder_Ray_Period_User = 13;
    p.FFT_Size_User = 512;
    p.Fisher_Invers_Period_User = 5;
    p.Fisher_Period_User = 5;
    p.GAPO_Period_User = 10;
    p.GD1_Period_User = 34;
    p.GD2_Period_User = 50;
    p.GD3_Period_User = 100;
    p.GD4_Period_User = 200;
    p.Envelopes_Pct_User = 5;
    p.Highest_High_Period_User = 50;
    p.IBSI_Period_User = 14;
    p.IMI_Period_User = 14;
    p.KAMA_Period_User = 10;
    p.Kirshenbaum_Factor_User = 2.0f;
    p.Kirshenbaum_Period_User = 20;
    p.Keltner_Band_Factor_User = 2;
    p.Keltner_Period_User = 10;
    p.LinReg_Period_User = 10;
    p.Lowest_Low_Period_User = 15;
    p.MACD_Fast_User = 12;
    p.MACD_Slow_User = 26;
    p.MACD_Trigger_User = 9;
    p.Mass_Long_User = 25;
    p.Mass_Short_User = 9;
    p.MFI_Period_User = 14;
    p.Momentum_Period_User = 20;
    p.PAIN_Period_User = 20;
    p.PFE_Period_User = 10;
    p.Pivot_Period_User = 14;
    p.PPO_Fast_User = 9;
    p.PPO_Slow_User = 26;
    p.QStick_Period_User = 8;
    p.RAVI_Long_User = 65;
    p.RAVI_Short_User = 7;
    p.ROC_Period_User = 14;
    p.RSI_Period_User = 14;
    p.RVI_Period_User = 14;
    p.SHO_Period_User = 5;
    p.STARC_ATR_Factor_User = 2;
    p.STARC_Period_User = 13;
    p.STC_Cycle_User = 10;
    p.STC_Long_User = 50;
    p.STC_Short_User = 23;
    p.Stoch_Fast_User = 14;
    p.Stoch_Slow_User = 3;
    p.TBI_Long_User = 30;
    p.TBI_Short_User = 5;
    p.TCF_Period_User = 14;
    p.TDI_Period_User = 20;
    p.TII_Long_User = 60;
    p.TII_Short_User = 30;
    p.TRIX_Trigger_User = 5;
    p.TRIX_Period_User = 5;
    p.TSI_Long_User = 15;
    p.TSI_Short_User = 5;
    p.VELTRAKE_Period_User = 14;
    p.VIDYA_Period_User = 9;
    p.Williams_Period_User = 14;
    p.ZigZag_Pct_User = 5;
}

std::vector<Calculation> allCalculations() {
    using E = IndicatorEngine;
    // Each entry holds a name, a runner that takes one period n, and the engine series it writes.
    // Other periods are derived from n: MACD with n = 14 runs 14, 28 and 14, and for n = 1 or 2
    // the n / 3 and n / 4 periods are 0. STARC and Kirshenbaum read their factors from the
    // parameters setDefaultParameters sets. Some series, such as GD_SMA_Series and
    // True_Range_Series, appear under more than one entry. The last two entries list no series;
    // the dump records their lists and counts separately, and ZigZag uses n as its percent.
    std::vector<Calculation> all = {
        {"GD SMA", [](E& e, int n) { e.Calc_GD(n, 0); }, {&E::GD_SMA_Series}},
        {"GD WMA", [](E& e, int n) { e.Calc_GD(n, 1); }, {&E::GD_WMA_Series}},
        {"GD EMA", [](E& e, int n) { e.Calc_GD(n, 2); }, {&E::GD_EMA_Series}},
        {"GD HMA", [](E& e, int n) { e.Calc_GD(n, 3); }, {&E::GD_HMA_Series}},
        {"PLDOT", [](E& e, int n) { e.Calc_PLDOT(n); }, {&E::PLDOT_Series}},
        {"Bollinger", [](E& e, int n) { e.Calc_Bollinger(n); },
         {&E::GD_SMA_Series, &E::Bollinger_SD_Series, &E::Bollinger_Upper_Series, &E::Bollinger_Lower_Series,
          &E::Bollinger_Width_Series, &E::Bollinger_Volatility_Series, &E::Bollinger_Position_Series,
          &E::Bollinger_PctB_Series, &E::Bollinger_PctB_Trigger_Series}},
        {"Donchian", [](E& e, int n) { e.Calc_Donchian(n); },
         {&E::Donchian_Upper_Series, &E::Donchian_Lower_Series, &E::Donchian_Width_Series,
          &E::Donchian_Middle_Series, &E::Donchian_Position_Series, &E::Donchian_Width_Pct_Series}},
        {"Envelopes", [](E& e, int p) { e.Calc_Envelopes(p); }, {&E::Envelope_Upper_Series, &E::Envelope_Lower_Series}},
        {"Keltner", [](E& e, int n) { e.Calc_Keltner(n); },
         {&E::Keltner_Middle_Series, &E::Keltner_Upper_Series, &E::Keltner_Lower_Series, &E::Keltner_Width_Series,
          &E::Keltner_Position_Series}},
        {"STARC", [](E& e, int n) { e.Calc_STARC(n, e.STARC_ATR_Factor_User); },
         {&E::True_Range_Series, &E::STARC_Middle_Series, &E::STARC_Upper_Series, &E::STARC_Lower_Series,
          &E::STARC_Width_Series, &E::STARC_Position_Series}},
        {"ATR", [](E& e, int n) { e.Calc_ATR_Bands(n); },
         {&E::True_Range_Series, &E::ATR_Middle_Series, &E::ATR_Upper_Series, &E::ATR_Lower_Series,
          &E::ATR_Width_Series, &E::ATR_Position_Series}},
        {"Kirshenbaum", [](E& e, int n) { e.Calc_Kirshenbaum(n, e.Kirshenbaum_Factor_User); },
         {&E::Work_Series_A, &E::Kirshenbaum_Middle_Series, &E::Kirshenbaum_Band_Series,
          &E::Kirshenbaum_Upper_Series, &E::Kirshenbaum_Lower_Series, &E::Kirshenbaum_Width_Series,
          &E::Kirshenbaum_Position_Series, &E::LinReg_Slope_Series, &E::LinReg_R_Pct_Series}},
        {"Linear regression", [](E& e, int n) { e.Calc_Linear_Regression(n); },
         {&E::LinReg_Slope_Series, &E::LinReg_R_Pct_Series}},
        {"RSI", [](E& e, int n) { e.Calc_RSI_SRSI(n); },
         {&E::RSI_Series, &E::RSI_Smooth_Series, &E::SRSI_Series, &E::Raw_Indicator_Series}},
        {"Stochastic", [](E& e, int n) { e.Calc_Stochastic_KD(n, n / 4); },
         {&E::Stoch_K_Series, &E::Stoch_D_Series, &E::Stoch_K_Smooth_Series}},
        {"DSS", [](E& e, int n) { e.Calc_DSS_Bressert(n); }, {&E::DSS_Series}},
        {"Williams", [](E& e, int n) { e.Calc_Williams_R(n); }, {&E::Williams_R_Series, &E::Williams_R_Smooth_Series}},
        {"MFI", [](E& e, int n) { e.Calc_MFI(n); },
         {&E::MFI_Typical_Price_Series, &E::MFI_Money_Flow_Series, &E::MFI_Series, &E::MFI_Smooth_Series}},
        {"DeMarker", [](E& e, int n) { e.Calc_DeMarker(n); }, {&E::DEM_Series, &E::DEM_Smooth_Series}},
        {"IMI", [](E& e, int n) { e.Calc_IMI(n); }, {&E::IMI_Series, &E::IMI_Smooth_Series}},
        {"CMO", [](E& e, int n) { e.Calc_CMO(n); }, {&E::CMO_Series, &E::CMO_Smooth_Series}},
        // Momentum and rate-of-change oscillators
        {"ROC", [](E& e, int n) { e.Calc_ROC(n); }, {&E::ROC_Series, &E::ROC_Smooth_Series, &E::Raw_Indicator_Series}},
        {"Momentum", [](E& e, int n) { e.Calc_Momentum(n); },
         {&E::Momentum_Series, &E::Momentum_Smooth_Series, &E::Raw_Indicator_Series}},
        {"VELTRAKE", [](E& e, int n) { e.Calc_VELTRAKE(n); },
         {&E::VELTRAKE_Price_ROC_Series, &E::VELTRAKE_Volume_ROC_Series, &E::VELTRAKE_Series,
          &E::VELTRAKE_Signal_Series}},
        {"Coppock", [](E& e, int n) { e.Calc_Coppock(n, n + 3, n); },
         {&E::Work_Series_A, &E::Work_Series_B, &E::Work_Series_C, &E::Coppock_Series}},
        {"TBI", [](E& e, int n) { e.Calc_TBI(n / 3, n); },
         {&E::TBI_Short_SMA_Series, &E::TBI_Long_SMA_Series, &E::TBI_Series}},
        {"PFE", [](E& e, int n) { e.Calc_PFE(n); }, {&E::PFE_Series, &E::Raw_Indicator_Series}},
        {"CCI", [](E& e, int n) { e.Calc_CCI(n); },
         {&E::CCI_Series, &E::CCI_Mean_Deviation_Series, &E::CCI_Smooth_Series}},
        {"RVI", [](E& e, int n) { e.Calc_RVI(n); }, {&E::RVI_Series, &E::RVI_Signal_Series}},
        // Moving-average difference oscillators
        {"MACD", [](E& e, int n) { e.Calc_MACD(n, 2 * n, n); },
         {&E::MACD_Slow_EMA_Series, &E::MACD_Fast_EMA_Series, &E::MACD_Series, &E::MACD_Signal_Series}},
        {"PPO", [](E& e, int n) { e.Calc_PPO(n, 2 * n); },
         {&E::PPO_Slow_EMA_Series, &E::PPO_Fast_EMA_Series, &E::PPO_Series, &E::PPO_Signal_Series}},
        {"STC", [](E& e, int n) { e.Calc_STC(n, 2 * n, n); },
         {&E::MACD_Series, &E::ST_Series, &E::STC_Series}},
        {"TRIX", [](E& e, int n) { e.Calc_TRIX(n, n, n, n); },
         {&E::TRIX_EMA1_Series, &E::TRIX_EMA2_Series, &E::TRIX_EMA3_Series, &E::TRIX_Series, &E::TRIX_Trigger_Series}},
        {"TSI", [](E& e, int n) { e.Calc_TSI(n / 3, n); },
         {&E::TSI_Momentum_EMA_Series, &E::TSI_Abs_Momentum_EMA_Series, &E::TSI_Series}},
        {"AO", [](E& e, int n) { e.Calc_Awesome_Oscillator(n / 3, n); },
         {&E::AO_Short_SMA_Series, &E::AO_Long_SMA_Series, &E::AO_Series, &E::AO_Smooth_Series}},
        {"RAVI", [](E& e, int n) { e.Calc_RAVI(n / 3, n); }, {&E::RAVI_Series, &E::RAVI_Smooth_Series}},
        {"Mass", [](E& e, int n) { e.Calc_Mass_Index(n, n + 5); }, {&E::Mass_Index_Series}},
        {"Elder ray", [](E& e, int n) { e.Calc_Elder_Ray(n); },
         {&E::GD_EMA_Series, &E::Work_Series_A, &E::Work_Series_B, &E::Work_Series_C, &E::Work_Series_D,
          &E::Elder_Ray_Bull_Series, &E::Elder_Ray_Bear_Series, &E::Elder_Ray_Diff_Series}},
        // Trend strength and cycle indicators
        {"ADX", [](E& e, int n) { e.Calc_ADX_ADXR(n); },
         {&E::DM_Plus_Raw_Series, &E::DM_Minus_Raw_Series, &E::ADX_True_Range_Series, &E::DM_Plus_Series,
          &E::DM_Minus_Series, &E::DMI_Series, &E::ADX_Series, &E::ADXR_Series}},
        {"Aroon", [](E& e, int n) { e.Calc_Aroon(n); },
         {&E::Aroon_Up_Series, &E::Aroon_Down_Series, &E::Aroon_Oscillator_Series}},
        {"TCF", [](E& e, int n) { e.Calc_TCF(n); },
         {&E::TCF_Up_Change_Series, &E::TCF_Down_Change_Series, &E::TCF_CF_Plus_Series, &E::TCF_CF_Minus_Series,
          &E::TCF_Plus_Series, &E::TCF_Minus_Series, &E::TCF_Series}},
        {"TDI", [](E& e, int n) { e.Calc_TDI(n); }, {&E::TDI_Series}},
        {"TII", [](E& e, int n) { e.Calc_TII(n, 2 * n); }, {&E::GD_SMA_Series, &E::TII_Series}},
        {"GAPO", [](E& e, int n) { e.Calc_GAPO(n); }, {&E::GAPO_Series}},
        {"CG", [](E& e, int n) { e.Calc_CG_Oscillator(n); }, {&E::CG_Series}},
        {"Fisher", [](E& e, int n) { e.Calc_Fisher_Transform(n); }, {&E::Fisher_Series}},
        // Candle, range and volume indicators
        {"BOP", [](E& e, int n) { e.Calc_BOP(n); }, {&E::BOP_Series, &E::BOP_Smooth_Series}},
        {"QStick and SHO", [](E& e, int n) { e.Calc_QStick_SHO(n); },
         {&E::White_Body_Avg_Series, &E::Black_Body_Avg_Series, &E::QStick_Series, &E::Upper_Shadow_Avg_Series,
          &E::Lower_Shadow_Avg_Series, &E::SHO_Series}},
        {"IBSI", [](E& e, int n) { e.Calc_IBSI(n); }, {&E::IBSI_Series, &E::IBSI_Smooth_Series}},
        {"PAIN", [](E& e, int n) { e.Calc_PAIN(n); }, {&E::PAIN_Series, &E::PAIN_Smooth_Series}},
        {"CMF", [](E& e, int n) { e.Calc_CMF(n); },
         {&E::CMF_Flow_Series, &E::CMF_Volume_Series, &E::CMF_Flow_SMA_Series, &E::CMF_Volume_SMA_Series,
          &E::CMF_Series}},
        {"Chaikin volatility", [](E& e, int n) { e.Calc_Chaikin_Volatility(n); },
         {&E::Chaikin_Range_SMA_Series, &E::Chaikin_Volatility_Series, &E::Chaikin_Volatility_Smooth_Series}},
        {"Volume statistics", [](E& e, int n) { e.Calc_Volume_Stats(e.prices().Analysis_Days + n); },
         {&E::Volume_Smooth_Series}},
        // Adaptive filters and price levels
        {"Ehlers", [](E& e, int n) { e.Calc_Ehlers_Filter(n); }, {&E::Ehlers_Series}},
        {"KAMA", [](E& e, int n) { e.Calc_KAMA(n); }, {&E::KAMA_Series}},
        {"VIDYA", [](E& e, int n) { e.Calc_VIDYA(n); }, {&E::VIDYA_Series}},
        {"Pivot", [](E& e, int n) { e.Calc_Pivot_Points(n); },
         {&E::Pivot_Series, &E::Pivot_R1_Series, &E::Pivot_R2_Series, &E::Pivot_R3_Series, &E::Pivot_S1_Series,
          &E::Pivot_S2_Series, &E::Pivot_S3_Series, &E::Pivot_Position_Series, &E::Pivot_Range2_Pct_Series}},
        {"Block extremes", [](E& e, int n) { e.Calc_Lowest_Low_Highest_High(n, n + 7); },
         {}},  // lists, checked by their own tests
        {"ZigZag", [](E& e, int percent) { e.Calc_ZigZag(percent); }, {}},
    };
    // Entry names go into the dump file names, so renaming an entry separates its new dumps from
    // the earlier ones.
    return all;
}

namespace {
std::vector<double> padded(std::span<const double> series) {
    // The copy is padded with zeros to twice the series size plus 16, so reference formulas that
    // read days past the last one, like x[d + j], get zeros instead of running out of range.
    std::vector<double> x(2 * kSeriesSize + 16, 0.0);
    std::copy(series.begin(), series.end(), x.begin());
    return x;
}
}  // namespace

// Each of these returns a padded copy of one price series, indexed by day as in PriceSeries.
std::vector<double> closesOf(const PriceSeries& p) { return padded(p.Close_Series); }
std::vector<double> highsOf(const PriceSeries& p) { return padded(p.High_Series); }
std::vector<double> lowsOf(const PriceSeries& p) { return padded(p.Low_Series); }
std::vector<double> opensOf(const PriceSeries& p) { return padded(p.Open_Series); }
std::vector<double> volumesOf(const PriceSeries& p) { return padded(p.Volume_Series); }

// Day 1 is the newest, so x[d] through x[d + n - 1] are day d and the n - 1 older days. For
// example, n = 3 with closes 10, 11 and 12 at days d to d + 2 gives 11.
double refSma(const std::vector<double>& x, int d, int n) {
    double s = 0.0;
    for (int j = 0; j < n; ++j) s += x[d + j];
    return s / n;
}

double refSmooth(const std::vector<double>& x, int d) {
    // Weights 1, 2, 2 and 1 over day d and the three older days, divided by their sum of 6; values
    // 6, 0, 0 and 0 give 1.
    return (x[d] + 2.0 * x[d + 1] + 2.0 * x[d + 2] + x[d + 3]) / 6.0;
}

}  // namespace enginetest
