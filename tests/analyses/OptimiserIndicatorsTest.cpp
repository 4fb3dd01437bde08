/*
 * Checks that the optimiser maps each indicator name to one engine calculation and one series. For
 * every case-table name, Calc_Opt_Indicator must issue exactly one EngineCall: the period goes in
 * the argument that name's role gives it, and the user parameters fill the other arguments. The
 * named series is then copied into the work series Selected_Indicator_Series. A recording runner
 * stands in for the engine, so each series is filled by hand with a marker. The other tests cover
 * the table's size and unique names, the Fisher transform that cannot be computed, case-blind
 * lookup, and agreement with the indicator window on a real share.
 */
#include <gtest/gtest.h>

#include <set>
#include <variant>

#include "OptimiserTestSupport.h"
#include "analyses/OptimiserIndicators.h"
#include "indicators/IndicatorNames.h"

using optimisertest::OptimiserFixture;
using E = IndicatorEngine;
namespace a = analyses;

namespace {

using AnySeries = std::variant<SingleSeries E::*, DoubleSeries E::*, LongSeries E::*>;

// Writes `value` into days 1 to `days` of whichever engine series the variant points at and leaves
// day 0 alone. The cast goes to the element type after promotion, so the marker 42.0 is stored
// exactly in float, double and integer series alike.
void setSeries(E& e, const AnySeries& series, int days, double value) {
    // std::visit builds the generic lambda once for each pointer-to-member type the variant can
    // hold.
    std::visit(
        [&](auto member) {
            auto& s = e.*member;
            for (int d = 1; d <= days; ++d) s[static_cast<std::size_t>(d)] = static_cast<decltype(s[0] + 0)>(value);
        },
        series);
}

// One expected dispatch: the name given to Calc_Opt_Indicator, the calculation and argument list
// the runner must record for period 17, and the series that must be copied.
struct RoleCase {
    const char* name;
    a::EngineCalculation calculation;
    std::vector<double> arguments;  // with the period 17 and the parameters below
    AnySeries series;
};

// The user parameters of the case table: every value differs from the period 17 and
// from each other, and the parameters the period stands for hold 99.
void setDistinctParameters(IndicatorParameters& p) {
    // Each value is unique, so the recorded argument list shows which slot took the period.
    // COPPOCK must record {17, 21, 9}: 17 in ROC1, with ROC2 and WMA taken from here.
    p.AO_Short_User = 3;
    p.Kirshenbaum_Factor_User = 1.5f;
    p.STARC_ATR_Factor_User = 4;
    p.Coppock_ROC2_User = 21;
    p.Coppock_WMA_User = 9;
    p.Stoch_Slow_User = 5;
    p.MACD_Slow_User = 26;
    p.MACD_Trigger_User = 8;
    p.Mass_Long_User = 25;
    p.PPO_Slow_User = 27;
    p.RAVI_Long_User = 65;
    p.STC_Short_User = 23;
    p.STC_Long_User = 50;
    p.TBI_Long_User = 40;
    p.TII_Long_User = 60;
    p.TSI_Short_User = 13;
    p.TRIX_Trigger_User = 7;
    // Every parameter that the period replaces gets 99, so a 99 in a recorded argument list means
    // the user value was used where 17 belonged.
    for (std::int16_t IndicatorParameters::*role :
         {&IndicatorParameters::AO_Long_User, &IndicatorParameters::Coppock_ROC1_User,
          &IndicatorParameters::Stoch_Fast_User, &IndicatorParameters::MACD_Fast_User,
          &IndicatorParameters::Mass_Short_User, &IndicatorParameters::PPO_Fast_User,
          &IndicatorParameters::RAVI_Short_User, &IndicatorParameters::STC_Cycle_User,
          &IndicatorParameters::TBI_Short_User, &IndicatorParameters::TII_Short_User,
          &IndicatorParameters::TSI_Long_User, &IndicatorParameters::TRIX_Period_User,
          &IndicatorParameters::RSI_Period_User})
        p.*role = 99;
}

// A function-local static, built on first use and shared by every test below.
const std::vector<RoleCase>& roleCases() {
    using C1 = a::Calculation1;
    using C2 = a::Calculation2;
    using C3 = a::Calculation3;
    // Aliases such as "ADX UND ADXR" expect the same call and series as their main name. Where the
    // period is not the first argument, the order shows it: AO {3, 17} and TSI {13, 17} take it
    // second, ST and STC take it third, and TRIX repeats it three times before the trigger 7.
    static const std::vector<RoleCase> cases = {
        {"BOLLINGER-POSITION", C1{&E::Calc_Bollinger}, {17}, &E::Bollinger_Position_Series},
        {"DONCHIAN-POSITION", C1{&E::Calc_Donchian}, {17}, &E::Donchian_Position_Series},
        {"KELTNER-POSITION", C1{&E::Calc_Keltner}, {17}, &E::Keltner_Position_Series},
        {"KIRSHENBAUM-POSITION",
         a::CalculationWithFactor{&E::Calc_Kirshenbaum},
         {17, 1.5},
         &E::Kirshenbaum_Position_Series},
        {"STARC-POSITION", C2{&E::Calc_STARC}, {17, 4}, &E::STARC_Position_Series},
        {"ADX", C1{&E::Calc_ADX_ADXR}, {17}, &E::ADX_Series},
        {"ADX UND ADXR", C1{&E::Calc_ADX_ADXR}, {17}, &E::ADX_Series},
        {"ADXR", C1{&E::Calc_ADX_ADXR}, {17}, &E::ADXR_Series},
        {"AROON", C1{&E::Calc_Aroon}, {17}, &E::Aroon_Oscillator_Series},
        {"AROON UP", C1{&E::Calc_Aroon}, {17}, &E::Aroon_Up_Series},
        {"AROON DOWN", C1{&E::Calc_Aroon}, {17}, &E::Aroon_Down_Series},
        {"AWESOME OSCILLATOR (AO)", C2{&E::Calc_Awesome_Oscillator}, {3, 17}, &E::AO_Series},
        {"BOLLINGER%B", C1{&E::Calc_Bollinger}, {17}, &E::Bollinger_PctB_Series},
        {"BOP", C1{&E::Calc_BOP}, {17}, &E::BOP_Series},
        {"CCI", C1{&E::Calc_CCI}, {17}, &E::CCI_Series},
        {"CG OSZILLATOR", C1{&E::Calc_CG_Oscillator}, {17}, &E::CG_Series},
        {"CHAIKIN VOLATILITÄT", C1{&E::Calc_Chaikin_Volatility}, {17}, &E::Chaikin_Volatility_Series},
        {"CMF", C1{&E::Calc_CMF}, {17}, &E::CMF_Series},
        {"CMO", C1{&E::Calc_CMO}, {17}, &E::CMO_Series},
        {"COPPOCK", C3{&E::Calc_Coppock}, {17, 21, 9}, &E::Coppock_Series},
        {"DEM", C1{&E::Calc_DeMarker}, {17}, &E::DEM_Series},
        {"DMI", C1{&E::Calc_ADX_ADXR}, {17}, &E::DMI_Series},
        {"DM+", C1{&E::Calc_ADX_ADXR}, {17}, &E::DM_Plus_Series},
        {"DM+ UND DM-", C1{&E::Calc_ADX_ADXR}, {17}, &E::DM_Plus_Series},
        {"DM-", C1{&E::Calc_ADX_ADXR}, {17}, &E::DM_Minus_Series},
        {"DSS(BRESSERT)", C1{&E::Calc_DSS_Bressert}, {17}, &E::DSS_Series},
        {"ELDER RAY BEAR", C1{&E::Calc_Elder_Ray}, {17}, &E::Elder_Ray_Bear_Series},
        {"ELDER RAY BULL", C1{&E::Calc_Elder_Ray}, {17}, &E::Elder_Ray_Bull_Series},
        {"GAPO", C1{&E::Calc_GAPO}, {17}, &E::GAPO_Series},
        {"VELTRAKE", C1{&E::Calc_VELTRAKE}, {17}, &E::VELTRAKE_Series},
        {"IBSI", C1{&E::Calc_IBSI}, {17}, &E::IBSI_Series},
        {"IMI", C1{&E::Calc_IMI}, {17}, &E::IMI_Series},
        {"K%D", C2{&E::Calc_Stochastic_KD}, {17, 5}, &E::Stoch_K_Series},
        {"LINEARE REGRESSION", C1{&E::Calc_Linear_Regression}, {17}, &E::LinReg_Slope_Series},
        {"MACD", C3{&E::Calc_MACD}, {17, 26, 8}, &E::MACD_Series},
        {"MASS", C2{&E::Calc_Mass_Index}, {17, 25}, &E::Mass_Index_Series},
        {"MFI", C1{&E::Calc_MFI}, {17}, &E::MFI_Series},
        {"MOMENTUM", C1{&E::Calc_Momentum}, {17}, &E::Momentum_Series},
        {"PAIN", C1{&E::Calc_PAIN}, {17}, &E::PAIN_Series},
        {"PFE", C1{&E::Calc_PFE}, {17}, &E::PFE_Series},
        {"PPO", C2{&E::Calc_PPO}, {17, 27}, &E::PPO_Series},
        {"QSTICK", C1{&E::Calc_QStick_SHO}, {17}, &E::QStick_Series},
        {"RAVI", C2{&E::Calc_RAVI}, {17, 65}, &E::RAVI_Series},
        {"ROC", C1{&E::Calc_ROC}, {17}, &E::ROC_Series},
        {"RSI", C1{&E::Calc_RSI_SRSI}, {17}, &E::RSI_Series},
        {"RVI", C1{&E::Calc_RVI}, {17}, &E::RVI_Series},
        {"SHO", C1{&E::Calc_QStick_SHO}, {17}, &E::SHO_Series},
        {"ST", C3{&E::Calc_STC}, {23, 50, 17}, &E::ST_Series},
        {"STC", C3{&E::Calc_STC}, {23, 50, 17}, &E::STC_Series},
        {"TBI", C2{&E::Calc_TBI}, {17, 40}, &E::TBI_Series},
        {"TCF", C1{&E::Calc_TCF}, {17}, &E::TCF_Series},
        {"TDI", C1{&E::Calc_TDI}, {17}, &E::TDI_Series},
        {"TII", C2{&E::Calc_TII}, {17, 60}, &E::TII_Series},
        {"TSI", C2{&E::Calc_TSI}, {13, 17}, &E::TSI_Series},
        {"TRIX", a::Calculation4{&E::Calc_TRIX}, {17, 17, 17, 7}, &E::TRIX_Series},
        {"WILLIAMS%R", C1{&E::Calc_Williams_R}, {17}, &E::Williams_R_Series},
    };
    // Returns a reference to the static table, which stays valid for the whole program.
    return cases;
}

}  // namespace

using OptimiserIndicators = OptimiserFixture;

TEST_F(OptimiserIndicators, EveryNameRunsItsCalculationWithThePeriodInItsPlaceAndCopiesItsSeries) {
    // Sets the user parameters on the engine, which is passed where an IndicatorParameters is
    // expected.
    setDistinctParameters(engine);
    std::vector<a::EngineCall> calls;
    // The runner only records each call and computes nothing, so series contents come from
    // setSeries alone.
    opt.runner = [&calls](E&, const a::EngineCall& call) { calls.push_back(call); };
    // A walk of six values gives Analysis_Days 8, the span the copy must cover.
    walk({1, 2, 3, 4, 5, 6});
    const int days = prices.Analysis_Days;
    for (const RoleCase& c : roleCases()) {
        // Clearing per case makes the size check below count only this name's calls.
        calls.clear();
        // The case's series alone holds the marker, so the work series shows which one
        // was copied.
        setSeries(engine, c.series, days, 42.0);
        // Day 0 is set to a non-zero value here so the check further down can show the copy sets
        // it to 0.
        engine.Selected_Indicator_Series[0] = 7.0f;
        // Period 17 matches none of the parameter values set above, so its position in the
        // arguments is unambiguous.
        EXPECT_TRUE(opt.Calc_Opt_Indicator(c.name, 17)) << c.name;
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_TRUE(calls[0].calculation == c.calculation) << c.name;
        EXPECT_EQ(calls[0].arguments, c.arguments) << c.name;
        // Every day reads 42 only if this case's series, the only one holding the marker, was the
        // one copied.
        for (int d = 1; d <= days; ++d) ASSERT_EQ(engine.Selected_Indicator_Series[d], 42.0f) << c.name << " " << d;
        EXPECT_EQ(engine.Selected_Indicator_Series[0], 0.0f) << c.name;
        // The recomputed minimum is 42 and not the 0 of day 0, so the range covers days 1 and up
        // only.
        EXPECT_EQ(opt.Opt_Indicator_Min, 42.0f);
        // The marker is cleared so that a series shared by two names (ADX and its alias) cannot
        // pass a later case by leftover.
        setSeries(engine, c.series, days, 0.0);
    }
    // No name in the table triggers the not-available step.
    EXPECT_EQ(messages, 0);
}

TEST_F(OptimiserIndicators, TheTableHoldsFiftyFiveRowsAndTheFisherTransformComputesNothing) {
    // 55 rows; with the two aliases the table holds 57 names.
    EXPECT_EQ(a::Optimiser_Indicators().size(), 55u);
    std::set<std::string_view> names;
    for (const a::OptimiserIndicator& row : a::Optimiser_Indicators()) {
        // insert() returns false in `.second` on a repeat, so each name and alias must occur once
        // in the whole table.
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // An empty alias means the row has only one name.
        if (!row.alias.empty()) {
            EXPECT_TRUE(names.insert(row.alias).second) << row.alias;
        }
    }
    // Every name of the case table and the Fisher transform: 57 names in 55 rows.
    EXPECT_EQ(names.size(), roleCases().size() + 1);
    // Every name of the case table must be found in the optimiser's table.
    for (const RoleCase& c : roleCases()) EXPECT_TRUE(names.count(c.name)) << c.name;

    const a::OptimiserIndicator* fisher = a::findOptimiserIndicator("INVERS FISHER TRANSFORMATION");
    ASSERT_NE(fisher, nullptr);
    // The row exists but is marked as not computable.
    EXPECT_FALSE(a::isComputable(fisher));
    std::vector<a::EngineCall> calls;
    opt.runner = [&calls](E&, const a::EngineCall& call) { calls.push_back(call); };
    // After this walk, day 1 holds 30 (the newest value), and days 3 to 5 hold 10 (the oldest
    // value plus its two padding copies).
    walk({10, 20, 30});
    // Returns false, calls no calculation and counts exactly one message.
    EXPECT_FALSE(opt.Calc_Opt_Indicator("INVERS FISHER TRANSFORMATION", 14));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(messages, 1);
    // The work series keeps what it held; its range is computed anew.
    EXPECT_EQ(engine.Selected_Indicator_Series[1], 30.0f);
    EXPECT_EQ(opt.Opt_Indicator_Min, 10.0f);
    EXPECT_EQ(opt.Opt_Indicator_Max, 30.0f);
}

TEST_F(OptimiserIndicators, NamesAreComparedAfterUpperCasingUmlautsIncluded) {
    // Lookup upper-cases its input, umlauts included, and each alias finds its row's main entry.
    EXPECT_EQ(a::findOptimiserIndicator("rsi"), a::findOptimiserIndicator("RSI"));
    EXPECT_EQ(a::findOptimiserIndicator("Chaikin Volatilität"), a::findOptimiserIndicator("CHAIKIN VOLATILITÄT"));
    EXPECT_EQ(a::findOptimiserIndicator("adx und adxr"), a::findOptimiserIndicator("ADX"));
    EXPECT_EQ(a::findOptimiserIndicator("dm+ und dm-"), a::findOptimiserIndicator("DM+"));
    // A leading space is not stripped, so the name is not found.
    EXPECT_EQ(a::findOptimiserIndicator(" RSI"), nullptr);  // callers trim
    EXPECT_EQ(a::findOptimiserIndicator("FOURIER"), nullptr);
}

// The indicator window computes most names the same way; it gives the period another
// place for COPPOCK (its WMA), RAVI and TBI (their long averages).
TEST_F(OptimiserIndicators, SharedNamesComputeWhatTheIndicatorWindowComputesButThreeGiveThePeriodAnotherPlace) {
    // Loads 600 days of AAPL, so each indicator has real prices to work on.
    loadShare("AAPL", 600);
    const int days = prices.Analysis_Days;
    int same = 0;
    std::set<std::string> differ;
    for (const IndicatorName& window : Indicator_Names()) {
        const a::OptimiserIndicator* row = a::findOptimiserIndicator(window.name);
        // Skips names the optimiser cannot compute, names the window cannot calculate, and names
        // reached through an alias, so each row is compared once.
        if (!a::isComputable(row) || !window.calculate || row->name != window.name) continue;
        ASSERT_TRUE(opt.Calc_Opt_Indicator(window.name, 9));
        // The snapshot is taken before window.calculate runs on the same engine and can change
        // what it holds.
        const std::vector<float> ours(engine.Selected_Indicator_Series.begin() + 1,
                                      engine.Selected_Indicator_Series.begin() + days + 1);
        window.calculate(engine, 9);
        std::vector<float> theirs;
        // Each window value is cast to float so it can be compared with the float work series.
        for (int d = 1; d <= days; ++d) theirs.push_back(static_cast<float>(window.series.value(engine, d)));
        if (ours == theirs)
            ++same;
        else
            differ.insert(std::string(window.name));
    }
    // Exactly these three names may differ; any other mismatch fails the test.
    EXPECT_EQ(differ, (std::set<std::string>{"COPPOCK", "RAVI", "TBI"}));
    // A lower bound on matches guards against the loop skipping most names and passing on nothing.
    EXPECT_GE(same, 35);
}
