/*
 * Holds the table of indicators the optimiser computes and turns a row into an engine call. Each
 * row names an engine calculation, how each of its arguments is filled and which engine series
 * holds the result. findOptimiserIndicator looks a name up, and callFor fills the arguments from
 * the period and the user's parameters. runEngineCall then dispatches on the calculation's kind
 * and calls the engine method with those arguments. The table is built once on first use and only
 * read afterwards.
 */
#include "analyses/OptimiserIndicators.h"

#include "indicators/IndicatorEngine.h"
#include "indicators/NameText.h"

namespace analyses {
namespace {

using E = IndicatorEngine;
using P = IndicatorParameters;
using A = CalculationArgument;

// An argument with neither pointer set stands for the period being optimised, and callFor fills it
// with p.
const A period{};
// The overloads choose which pointer to set by the parameter's type, whole or single-precision.
A user(std::int16_t P::*parameter) { return A{parameter, nullptr}; }
A user(float P::*parameter) { return A{nullptr, parameter}; }

OptimiserIndicator row(std::string_view name, EngineCalculation calculation, std::vector<A> arguments,
                       SeriesRef series) {
    // The alias starts empty, so by default only the name finds the row.
    return {name, {}, calculation, std::move(arguments), series};
}

std::vector<OptimiserIndicator> makeTable() {
    // These calculations are shared by several rows, each of which reads a different series of the
    // same computation. For example, ADX, ADXR, DMI, DM+ and DM- all run Calc_ADX_ADXR.
    const Calculation1 bollinger = &E::Calc_Bollinger;
    const Calculation1 adx = &E::Calc_ADX_ADXR;
    const Calculation1 aroon = &E::Calc_Aroon;
    const Calculation1 elder = &E::Calc_Elder_Ray;
    const Calculation1 candles = &E::Calc_QStick_SHO;
    const Calculation3 stc = &E::Calc_STC;
    const std::vector<A> justThePeriod{period};
    // The ST and STC rows pass the user's short and long cycle first, so the period fills the
    // third argument.
    const std::vector<A> stcCycle{user(&P::STC_Short_User), user(&P::STC_Long_User), period};

    std::vector<OptimiserIndicator> t;
    t.push_back(row("BOLLINGER-POSITION", bollinger, justThePeriod, &E::Bollinger_Position_Series));
    t.push_back(row("DONCHIAN-POSITION", Calculation1{&E::Calc_Donchian}, justThePeriod, &E::Donchian_Position_Series));
    t.push_back(row("KELTNER-POSITION", Calculation1{&E::Calc_Keltner}, justThePeriod, &E::Keltner_Position_Series));
    t.push_back(row("KIRSHENBAUM-POSITION", CalculationWithFactor{&E::Calc_Kirshenbaum},
                    {period, user(&P::Kirshenbaum_Factor_User)}, &E::Kirshenbaum_Position_Series));
    t.push_back(row("STARC-POSITION", Calculation2{&E::Calc_STARC}, {period, user(&P::STARC_ATR_Factor_User)},
                    &E::STARC_Position_Series));
    OptimiserIndicator adxRow = row("ADX", adx, justThePeriod, &E::ADX_Series);
    // With the alias, the combined name "ADX UND ADXR" also finds this row, which reads
    // ADX_Series.
    adxRow.alias = "ADX UND ADXR";
    t.push_back(adxRow);
    t.push_back(row("ADXR", adx, justThePeriod, &E::ADXR_Series));
    t.push_back(row("AROON", aroon, justThePeriod, &E::Aroon_Oscillator_Series));
    t.push_back(row("AROON UP", aroon, justThePeriod, &E::Aroon_Up_Series));
    t.push_back(row("AROON DOWN", aroon, justThePeriod, &E::Aroon_Down_Series));
    t.push_back(row("AWESOME OSCILLATOR (AO)", Calculation2{&E::Calc_Awesome_Oscillator},
                    {user(&P::AO_Short_User), period}, &E::AO_Series));
    t.push_back(row("BOLLINGER%B", bollinger, justThePeriod, &E::Bollinger_PctB_Series));
    t.push_back(row("BOP", Calculation1{&E::Calc_BOP}, justThePeriod, &E::BOP_Series));
    t.push_back(row("CCI", Calculation1{&E::Calc_CCI}, justThePeriod, &E::CCI_Series));
    t.push_back(row("CG OSZILLATOR", Calculation1{&E::Calc_CG_Oscillator}, justThePeriod, &E::CG_Series));
    t.push_back(row("CHAIKIN VOLATILITÄT", Calculation1{&E::Calc_Chaikin_Volatility}, justThePeriod,
                    &E::Chaikin_Volatility_Series));
    t.push_back(row("CMF", Calculation1{&E::Calc_CMF}, justThePeriod, &E::CMF_Series));
    t.push_back(row("CMO", Calculation1{&E::Calc_CMO}, justThePeriod, &E::CMO_Series));
    t.push_back(row("COPPOCK", Calculation3{&E::Calc_Coppock},
                    {period, user(&P::Coppock_ROC2_User), user(&P::Coppock_WMA_User)}, &E::Coppock_Series));
    t.push_back(row("DEM", Calculation1{&E::Calc_DeMarker}, justThePeriod, &E::DEM_Series));
    t.push_back(row("DMI", adx, justThePeriod, &E::DMI_Series));
    OptimiserIndicator dmPlus = row("DM+", adx, justThePeriod, &E::DM_Plus_Series);
    // The combined name "DM+ UND DM-" finds this row and so reads the DM+ series.
    dmPlus.alias = "DM+ UND DM-";
    t.push_back(dmPlus);
    t.push_back(row("DM-", adx, justThePeriod, &E::DM_Minus_Series));
    t.push_back(row("DSS(BRESSERT)", Calculation1{&E::Calc_DSS_Bressert}, justThePeriod, &E::DSS_Series));
    t.push_back(row("ELDER RAY BEAR", elder, justThePeriod, &E::Elder_Ray_Bear_Series));
    t.push_back(row("ELDER RAY BULL", elder, justThePeriod, &E::Elder_Ray_Bull_Series));
    t.push_back(row("GAPO", Calculation1{&E::Calc_GAPO}, justThePeriod, &E::GAPO_Series));
    t.push_back(row("VELTRAKE", Calculation1{&E::Calc_VELTRAKE}, justThePeriod, &E::VELTRAKE_Series));
    t.push_back(row("IBSI", Calculation1{&E::Calc_IBSI}, justThePeriod, &E::IBSI_Series));
    t.push_back(row("IMI", Calculation1{&E::Calc_IMI}, justThePeriod, &E::IMI_Series));
    // The name is known but nothing computes it.
    t.push_back(row("INVERS FISHER TRANSFORMATION", std::monostate{}, {}, {}));
    t.push_back(
        row("K%D", Calculation2{&E::Calc_Stochastic_KD}, {period, user(&P::Stoch_Slow_User)}, &E::Stoch_K_Series));
    t.push_back(
        row("LINEARE REGRESSION", Calculation1{&E::Calc_Linear_Regression}, justThePeriod, &E::LinReg_Slope_Series));
    t.push_back(row("MACD", Calculation3{&E::Calc_MACD},
                    {period, user(&P::MACD_Slow_User), user(&P::MACD_Trigger_User)}, &E::MACD_Series));
    t.push_back(
        row("MASS", Calculation2{&E::Calc_Mass_Index}, {period, user(&P::Mass_Long_User)}, &E::Mass_Index_Series));
    t.push_back(row("MFI", Calculation1{&E::Calc_MFI}, justThePeriod, &E::MFI_Series));
    t.push_back(row("MOMENTUM", Calculation1{&E::Calc_Momentum}, justThePeriod, &E::Momentum_Series));
    t.push_back(row("PAIN", Calculation1{&E::Calc_PAIN}, justThePeriod, &E::PAIN_Series));
    t.push_back(row("PFE", Calculation1{&E::Calc_PFE}, justThePeriod, &E::PFE_Series));
    t.push_back(row("PPO", Calculation2{&E::Calc_PPO}, {period, user(&P::PPO_Slow_User)}, &E::PPO_Series));
    t.push_back(row("QSTICK", candles, justThePeriod, &E::QStick_Series));
    t.push_back(row("RAVI", Calculation2{&E::Calc_RAVI}, {period, user(&P::RAVI_Long_User)}, &E::RAVI_Series));
    t.push_back(row("ROC", Calculation1{&E::Calc_ROC}, justThePeriod, &E::ROC_Series));
    t.push_back(row("RSI", Calculation1{&E::Calc_RSI_SRSI}, justThePeriod, &E::RSI_Series));
    t.push_back(row("RVI", Calculation1{&E::Calc_RVI}, justThePeriod, &E::RVI_Series));
    t.push_back(row("SHO", candles, justThePeriod, &E::SHO_Series));
    t.push_back(row("ST", stc, stcCycle, &E::ST_Series));
    t.push_back(row("STC", stc, stcCycle, &E::STC_Series));
    t.push_back(row("TBI", Calculation2{&E::Calc_TBI}, {period, user(&P::TBI_Long_User)}, &E::TBI_Series));
    t.push_back(row("TCF", Calculation1{&E::Calc_TCF}, justThePeriod, &E::TCF_Series));
    t.push_back(row("TDI", Calculation1{&E::Calc_TDI}, justThePeriod, &E::TDI_Series));
    t.push_back(row("TII", Calculation2{&E::Calc_TII}, {period, user(&P::TII_Long_User)}, &E::TII_Series));
    // Like the AO row, TSI passes the user's short length first and the period second.
    t.push_back(row("TSI", Calculation2{&E::Calc_TSI}, {user(&P::TSI_Short_User), period}, &E::TSI_Series));
    // The period fills all three of the first arguments, and the user's trigger is fourth.
    t.push_back(row("TRIX", Calculation4{&E::Calc_TRIX}, {period, period, period, user(&P::TRIX_Trigger_User)},
                    &E::TRIX_Series));
    t.push_back(row("WILLIAMS%R", Calculation1{&E::Calc_Williams_R}, justThePeriod, &E::Williams_R_Series));
    return t;
}

int wholeArgument(const EngineCall& call, std::size_t i) {
    // An index past the end of the call's arguments reads 0 instead of failing.
    return i < call.arguments.size() ? static_cast<int>(call.arguments[i]) : 0;
}

}  // namespace

const std::vector<OptimiserIndicator>& Optimiser_Indicators() {
    // The function-local static is initialised once, even when several threads call at the same
    // time. Because the table never changes, the row pointers handed out by findOptimiserIndicator
    // stay valid.
    static const std::vector<OptimiserIndicator> table = makeTable();
    return table;
}

const OptimiserIndicator* findOptimiserIndicator(std::string_view name) {
    const std::string upper = upperCaseName(name);
    // The name is compared after upperCaseName against each row's name, and against its alias only
    // when the row has one. The first match in table order wins.
    for (const OptimiserIndicator& r : Optimiser_Indicators())
        if (r.name == upper || (!r.alias.empty() && r.alias == upper)) return &r;
    return nullptr;
}

EngineCall callFor(const OptimiserIndicator& r, const IndicatorParameters& user, int p) {
    EngineCall call;
    call.calculation = r.calculation;
    // Arguments keep the row's order, and each is a whole-number user parameter if set, else a
    // single-precision one, else p. For example, the MACD row at period 12 with a user slow of 26
    // and a trigger of 9 gives (12, 26, 9).
    for (const CalculationArgument& a : r.arguments) {
        if (a.whole)
            call.arguments.push_back(user.*(a.whole));
        else if (a.single)
            call.arguments.push_back(user.*(a.single));
        else
            call.arguments.push_back(p);
    }
    return call;
}

void runEngineCall(IndicatorEngine& engine, const EngineCall& call) {
    // w reads argument i as an int, and 0 when the row gave fewer arguments than the method takes.
    const auto w = [&call](std::size_t i) { return wholeArgument(call, i); };
    // The branch is chosen by the variant's held type. A std::monostate calculation, as in the
    // INVERS FISHER TRANSFORMATION row, matches no branch, so the call changes nothing in the
    // engine.
    std::visit(
        [&](auto calculation) {
            using C = decltype(calculation);
            // Only CalculationWithFactor receives a float, its second argument, which reads 0.0
            // when absent.
            if constexpr (std::is_same_v<C, Calculation1>)
                (engine.*calculation)(w(0));
            else if constexpr (std::is_same_v<C, Calculation2>)
                (engine.*calculation)(w(0), w(1));
            else if constexpr (std::is_same_v<C, Calculation3>)
                (engine.*calculation)(w(0), w(1), w(2));
            else if constexpr (std::is_same_v<C, Calculation4>)
                (engine.*calculation)(w(0), w(1), w(2), w(3));
            else if constexpr (std::is_same_v<C, CalculationWithFactor>)
                (engine.*calculation)(w(0), call.arguments.size() > 1 ? static_cast<float>(call.arguments[1]) : 0.0f);
        },
        call.calculation);
}

}  // namespace analyses
