// The indicator pane dispatcher: every name reaches its calculation with the period in
// its place and the other arguments from the user parameters, is drawn by its pane and
// labelled with its series' newest value; the special names and unknown names.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "charts/IndicatorPaneDispatcher.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorNames.h"
#include "PaneTestSupport.h"
#include "platform/NumberText.h"

using namespace charts;
using namespace panetest;

namespace {

using E = IndicatorEngine;

// A share of 400 days that wanders up and down, with volumes.
void fillShare(PriceSeries& p) {
    // The loop runs from day 400 down to day 1, so day 1, the newest, is computed last. Each step
    // multiplies the close by 1 plus at most ±0.03 (0.02·sin + 0.01·cos), so the price stays
    // positive and wanders without a trend.
    double close = 50;
    for (int d = 400; d >= 1; --d) {
        close *= 1 + 0.02 * std::sin(d * 0.37) + 0.01 * std::cos(d * 1.3);
        // Open stays within ±0.5 % of close, and High and Low sit at ±1.5 %. So Low < Open, Close
        // < High holds on every day, as range-based calculations expect.
        p.Open_Series.write()[d] = close * (1 + 0.005 * std::sin(d * 2.1));
        p.High_Series.write()[d] = close * 1.015;
        p.Low_Series.write()[d] = close * 0.985;
        p.Close_Series.write()[d] = close;
        p.Volume_Series.write()[d] = 10000 + 3000 * std::sin(d * 0.7);
        p.Date_Series[d] = "2020/01/01";
    }
    // All three counts match the 400 days written above. Analysis_Days is 120, and the dispatcher
    // test compares one day more than that.
    p.Days_Loaded = p.Days_In_File = 400;
    p.filledUpTo = 400;
    p.Stock_Loaded_Flag = 1;
    p.Analysis_Days = 120;
}

// Every parameter different and none equal to the period drawn, so a swapped argument
// gives another series.
void setParameters(IndicatorParameters& e) {
    // Starting at 18 and counting up, the 57 fields below get 18 through 74. Each value differs
    // from every other and from kPeriod (17), so an argument taken from the wrong field changes
    // the series.
    int n = 18;
    for (std::int16_t* p : {&e.ADX_Period_User, &e.AO_Long_User, &e.AO_Short_User, &e.Aroon_Period_User,
                            &e.Bollinger_Period_User, &e.BOP_Period_User, &e.CCI_Period_User, &e.CG_Period_User,
                            &e.Chaikin_Volatility_Period_User, &e.CMF_Period_User, &e.CMO_Period_User,
                            &e.Coppock_ROC1_User, &e.Coppock_ROC2_User, &e.Coppock_WMA_User, &e.DEM_Period_User,
                            &e.DSS_Bressert_Period_User, &e.Elder_Ray_Period_User, &e.Fisher_Period_User,
                            &e.GAPO_Period_User, &e.IBSI_Period_User, &e.IMI_Period_User, &e.LinReg_Period_User,
                            &e.MACD_Fast_User, &e.MACD_Slow_User, &e.MACD_Trigger_User, &e.Mass_Long_User,
                            &e.Mass_Short_User, &e.MFI_Period_User, &e.Momentum_Period_User, &e.PAIN_Period_User,
                            &e.PFE_Period_User, &e.PPO_Fast_User, &e.PPO_Slow_User, &e.QStick_Period_User,
                            &e.RAVI_Long_User, &e.RAVI_Short_User, &e.ROC_Period_User, &e.RSI_Period_User,
                            &e.RVI_Period_User, &e.SHO_Period_User, &e.STC_Cycle_User, &e.STC_Long_User,
                            &e.STC_Short_User, &e.Stoch_Fast_User, &e.Stoch_Slow_User, &e.TBI_Long_User,
                            &e.TBI_Short_User, &e.TCF_Period_User, &e.TDI_Period_User, &e.TII_Long_User,
                            &e.TII_Short_User, &e.TRIX_Trigger_User, &e.TRIX_Period_User, &e.TSI_Long_User,
                            &e.TSI_Short_User, &e.VELTRAKE_Period_User, &e.Williams_Period_User})
        *p = static_cast<std::int16_t>(n++);
    // These two are set outside the loop because they are not periods. The Fourier test expects
    // exactly this 64 in the table-length callback and in the caption "FFT(64)".
    e.Bollinger_SD_Factor_User = 2;
    e.FFT_Size_User = 64;
}

// This is one below the first user value, so it can never coincide with any parameter set above.
constexpr int kPeriod = 17;

// Each row is one dispatched name. It holds how the reference engine must be driven to produce the
// series the dispatcher should have produced.
struct Expected {
    const char* name;
    std::function<void(E&)> calculate;  // with kPeriod where the dispatcher puts it
    SeriesRef series;                   // the series the last-value label shows
    bool doublePrecision = false;       // the label formats a double series as double
};

// The rows are built once; each lambda captures p by value. The arguments other than the period
// are read from the reference engine's own user fields, which setParameters filled exactly as it
// filled the dispatched engine's. Some names share one calculation, such as DMI and DM+ UND DM-
// (ADX/ADXR) and QSTICK and SHO, but each row checks its own series. TRIX passes the period three
// times.
const std::vector<Expected>& expectations() {
    const int p = kPeriod;
    static const std::vector<Expected> rows = {
        {"ADX UND ADXR", [p](E& e) { e.Calc_ADX_ADXR(p); }, &E::ADX_Series},
        {"AROON", [p](E& e) { e.Calc_Aroon(p); }, &E::Aroon_Oscillator_Series},
        {"BOLLINGER%B", [p](E& e) { e.Calc_Bollinger(p); }, &E::Bollinger_PctB_Series},
        {"DMI", [p](E& e) { e.Calc_ADX_ADXR(p); }, &E::DMI_Series},
        {"DM+ UND DM-", [p](E& e) { e.Calc_ADX_ADXR(p); }, &E::DMI_Series},
        {"DSS(BRESSERT)", [p](E& e) { e.Calc_DSS_Bressert(p); }, &E::DSS_Series},
        {"IBSI", [p](E& e) { e.Calc_IBSI(p); }, &E::IBSI_Series},
        {"IMI", [p](E& e) { e.Calc_IMI(p); }, &E::IMI_Series},
        {"INVERS FISHER TRANSFORMATION", [p](E& e) { e.Calc_Fisher_Transform(p); }, &E::Fisher_Series, true},
        {"K%D", [p](E& e) { e.Calc_Stochastic_KD(p, e.Stoch_Slow_User); }, &E::Stoch_K_Series},
        {"MASS", [p](E& e) { e.Calc_Mass_Index(p, e.Mass_Long_User); }, &E::Mass_Index_Series},
        {"MFI", [p](E& e) { e.Calc_MFI(p); }, &E::MFI_Series},
        {"QSTICK", [p](E& e) { e.Calc_QStick_SHO(p); }, &E::QStick_Series},
        {"RAVI", [p](E& e) { e.Calc_RAVI(e.RAVI_Short_User, p); }, &E::RAVI_Series},
        {"RSI", [p](E& e) { e.Calc_RSI_SRSI(p); }, &E::RSI_Series},
        {"RVI", [p](E& e) { e.Calc_RVI(p); }, &E::RVI_Series},
        {"SHO", [p](E& e) { e.Calc_QStick_SHO(p); }, &E::SHO_Series},
        {"STC", [p](E& e) { e.Calc_STC(e.STC_Short_User, e.STC_Long_User, p); }, &E::STC_Series},
        {"TII", [p](E& e) { e.Calc_TII(p, e.TII_Long_User); }, &E::TII_Series},
        {"DEM", [p](E& e) { e.Calc_DeMarker(p); }, &E::DEM_Series},
        {"BOP", [p](E& e) { e.Calc_BOP(p); }, &E::BOP_Series},
        {"CCI", [p](E& e) { e.Calc_CCI(p); }, &E::CCI_Series},
        {"CHAIKIN VOLATILITÄT", [p](E& e) { e.Calc_Chaikin_Volatility(p); }, &E::Chaikin_Volatility_Series},
        {"CMF", [p](E& e) { e.Calc_CMF(p); }, &E::CMF_Series},
        {"CMO", [p](E& e) { e.Calc_CMO(p); }, &E::CMO_Series},
        {"COPPOCK", [p](E& e) { e.Calc_Coppock(e.Coppock_ROC1_User, e.Coppock_ROC2_User, p); }, &E::Coppock_Series},
        {"VELTRAKE", [p](E& e) { e.Calc_VELTRAKE(p); }, &E::VELTRAKE_Series},
        {"MOMENTUM", [p](E& e) { e.Calc_Momentum(p); }, &E::Momentum_Series},
        {"ROC", [p](E& e) { e.Calc_ROC(p); }, &E::ROC_Series},
        {"TBI", [p](E& e) { e.Calc_TBI(e.TBI_Short_User, p); }, &E::TBI_Series},
        {"TRIX", [p](E& e) { e.Calc_TRIX(p, p, p, e.TRIX_Trigger_User); }, &E::TRIX_Series},
        {"TSI", [p](E& e) { e.Calc_TSI(e.TSI_Short_User, p); }, &E::TSI_Series},
        {"WILLIAMS%R", [p](E& e) { e.Calc_Williams_R(p); }, &E::Williams_R_Series},
        {"AWESOME OSCILLATOR (AO)", [p](E& e) { e.Calc_Awesome_Oscillator(e.AO_Short_User, p); }, &E::AO_Series},
        {"CG OSZILLATOR", [p](E& e) { e.Calc_CG_Oscillator(p); }, &E::CG_Series},
        {"ELDER RAY", [p](E& e) { e.Calc_Elder_Ray(p); }, &E::Elder_Ray_Bull_Series},
        {"GAPO", [p](E& e) { e.Calc_GAPO(p); }, &E::GAPO_Series},
        {"LINEARE REGRESSION", [p](E& e) { e.Calc_Linear_Regression(p); }, &E::LinReg_Slope_Series, true},
        {"MACD", [p](E& e) { e.Calc_MACD(p, e.MACD_Slow_User, e.MACD_Trigger_User); }, &E::MACD_Series},
        {"PAIN", [p](E& e) { e.Calc_PAIN(p); }, &E::PAIN_Series},
        {"PFE", [p](E& e) { e.Calc_PFE(p); }, &E::PFE_Series},
        {"PPO", [p](E& e) { e.Calc_PPO(p, e.PPO_Slow_User); }, &E::PPO_Series},
        {"TCF", [p](E& e) { e.Calc_TCF(p); }, &E::TCF_Plus_Series},
        {"TDI", [p](E& e) { e.Calc_TDI(p); }, &E::TDI_Series},
    };
    return rows;
}

// Two engines over two identical price series with identical parameters. Only `engine` goes
// through the dispatcher; `reference` is driven directly by a row's lambda. Equal series therefore
// show that the dispatcher made the same call with the same arguments.
struct Dispatcher : ::testing::Test {
    PriceSeries prices;
    E engine{prices};
    PriceSeries referencePrices;
    E reference{referencePrices};
    Pane pane{120, 80};
    // This collects every length the dispatcher hands to its table-loading callback. Only the
    // Fourier test looks at it.
    std::vector<int> tablesLoaded;

    Dispatcher() {
        fillShare(prices);
        fillShare(referencePrices);
        setParameters(engine);
        setParameters(reference);
    }
    // The default period is kPeriod, so a caption containing "17" would reveal the drawn period
    // leaking into the label.
    IndicatorDrawing draw(const QString& name, int period = kPeriod) {
        return Draw_Indicator_By_Name(engine, pane.context(), name, period,
                                      [this](int length) { tablesLoaded.push_back(length); });
    }
};

}  // namespace

TEST_F(Dispatcher, EveryNameReachesItsCalculationWithThePeriodInItsPlace) {
    for (const Expected& row : expectations()) {
        SCOPED_TRACE(row.name);
        const IndicatorDrawing drawing = draw(QString::fromUtf8(row.name));
        // The reference is computed after the dispatch. The engines share no state, so the order
        // does not matter to the comparison.
        row.calculate(reference);
        ASSERT_TRUE(drawing.known);
        // Days 1 to 121 cover the 120 analysis days plus the day just before them.
        for (int d = 1; d <= 121; ++d)
            ASSERT_EQ(row.series.value(engine, d), row.series.value(reference, d)) << "day " << d;
        ASSERT_TRUE(drawing.lastValue);
        const double newest = row.series.value(reference, 1);
        // Rows marked doublePrecision format the double value. All others cast to float first, so
        // the expected text rounds exactly as a single-precision series would.
        EXPECT_EQ(drawing.lastValue->toStdString(),
                  row.doublePrecision ? platform::formatPattern(newest, "##0.00")
                                      : platform::formatPatternSingle(static_cast<float>(newest), "##0.00"));
        ASSERT_TRUE(drawing.scaleLabels);
        EXPECT_TRUE(drawing.caption.endsWith(u')'));
        // Every configured period is 18 or more and distinct from 17. A caption containing "17"
        // could only come from the drawn period.
        EXPECT_FALSE(drawing.caption.contains(QString::number(kPeriod))) << drawing.caption.toStdString();
    }
}

// 43 list names plus five more give 48. Comparing the name list both as a set and by size shows it
// holds no duplicate. The 44 expectation rows each appear here, which leaves only FOURIER and the
// three caption-only names to the tests below.
TEST_F(Dispatcher, ItKnowsTheListAndFiveNamesMore) {
    std::set<QString> expected;
    for (const std::string& name : Indicator_List_Names()) expected.insert(QString::fromStdString(name));
    EXPECT_EQ(expected.size(), 43u);
    for (const char* more : {"INVERS FISHER TRANSFORMATION", "FOURIER", "CHAIKIN MONEYFLOW", "PVI", "NVI"})
        expected.insert(QString::fromLatin1(more));
    const std::vector<QString> names = Indicator_Pane_Names();
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), expected.size());
    for (const Expected& row : expectations()) EXPECT_EQ(expected.count(QString::fromUtf8(row.name)), 1u) << row.name;
}

// "rSi" draws the same picture and caption as "RSI", so names are upper-cased. A leading space is
// not trimmed, so " RSI" is unknown: it has no caption and no last value, and the pane is cleared
// back to the blank image even though RSI was drawn on it just before.
TEST_F(Dispatcher, NamesAreComparedInUpperCaseButNotTrimmed) {
    const QImage blank = pane.surface.image();
    const IndicatorDrawing upper = draw("RSI");
    const QImage rsi = pane.surface.image();
    EXPECT_NE(rsi, blank);
    const IndicatorDrawing lower = draw("rSi");
    EXPECT_EQ(pane.surface.image(), rsi);
    EXPECT_EQ(lower.caption, upper.caption);
    const IndicatorDrawing blank_ = draw(" RSI");
    EXPECT_FALSE(blank_.known);
    EXPECT_TRUE(blank_.caption.isEmpty());
    EXPECT_FALSE(blank_.lastValue);
    EXPECT_EQ(pane.surface.image(), blank);  // cleared, nothing drawn
}

// The moving average is computed first because the spectrum is taken from it. The period 33 has no
// effect on the length: the table callback receives FFT_Size_User (64) exactly once, and the
// caption shows that length.
TEST_F(Dispatcher, FourierDrawsTheSpectrumOfTheMovingAverageAtTheConfiguredLength) {
    engine.Calc_GD(10, 0);
    const IndicatorDrawing drawing = draw("fourier", 33);
    EXPECT_TRUE(drawing.known);
    EXPECT_EQ(tablesLoaded, std::vector<int>{64});
    EXPECT_EQ(drawing.caption, "FFT(64)");
    EXPECT_FALSE(drawing.lastValue);
    EXPECT_FALSE(drawing.scaleLabels);
}

// RSI is drawn before each caption-only name so that the blank comparison proves the name cleared
// the pane rather than drawing nothing on an already blank one.
TEST_F(Dispatcher, NamesWithoutACalculationShowOnlyTheirCaption) {
    const QImage blank = pane.surface.image();
    for (const char* name : {"CHAIKIN MONEYFLOW", "PVI", "NVI"}) {
        draw("RSI");  // the pane a caption-only name clears
        const IndicatorDrawing drawing = draw(QString::fromLatin1(name));
        EXPECT_TRUE(drawing.known);
        EXPECT_EQ(drawing.caption, QString::fromLatin1(name) + "()");
        EXPECT_FALSE(drawing.lastValue);
        EXPECT_FALSE(drawing.scaleLabels);
        EXPECT_EQ(pane.surface.image(), blank);
    }
}

// The drawn period (20, 12) appears in neither caption. TII shows its configured short and long
// periods together, e.g. 30 and 60 give "TII (30,60)".
TEST_F(Dispatcher, TheCaptionShowsTheConfiguredPeriodsNotTheDrawnOne) {
    engine.RSI_Period_User = 14;
    EXPECT_EQ(draw("RSI", 20).caption, "RSI und SRSI(14)");
    engine.TII_Short_User = 30;
    engine.TII_Long_User = 60;
    EXPECT_EQ(draw("TII", 12).caption, "TII (30,60)");
}
