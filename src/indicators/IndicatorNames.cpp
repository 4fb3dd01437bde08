/*
 * Builds the table of indicator names once and serves lookups in it. Each built row pairs an
 * upper-case name with a lambda that calls one engine calculation: the row's slider period `p`
 * goes into the argument that the slider stands for, and every other argument is read from the
 * engine's own user parameters. A SeriesRef row entry resolves to a day value through a member
 * pointer of the engine. calculateWithUserParameters chooses the period from the row's parameter,
 * or from Indicator_Period_Selected when the row has none.
 */
#include "indicators/IndicatorNames.h"

#include "indicators/IndicatorEngine.h"

namespace {

using P = IndicatorParameters;
using E = IndicatorEngine;

// Builds a row whose calculation and series are not there yet; the comment of each such
// row names what goes in.
IndicatorName pending(std::string_view name, std::int16_t P::*sliderParameter) {
    // Leaves `calculate` null and both series empty, so calculateWithUserParameters returns false
    // for such a row and SeriesRef::value reads 0 for it.
    IndicatorName row;
    row.name = name;
    row.sliderParameter = sliderParameter;
    return row;
}

// `companion` defaults to an empty reference for indicators drawn as a single line.
IndicatorName built(std::string_view name, void (*calculate)(E&, int), std::int16_t P::*sliderParameter,
                    SeriesRef series, SeriesRef companion = {}) {
    IndicatorName row;
    row.name = name;
    row.calculate = calculate;
    row.sliderParameter = sliderParameter;
    row.series = series;
    row.companion = companion;
    return row;
}

// The push order is the order of the window's list: 43 listed rows, then the two unlisted ones.
// Names are matched by exact comparison, so each must be stored in upper case.
std::vector<IndicatorName> makeTable() {
    std::vector<IndicatorName> t;
    t.push_back(built("ADX UND ADXR", [](E& e, int p) { e.Calc_ADX_ADXR(p); },
                      &P::ADX_Period_User, &E::ADX_Series, &E::ADXR_Series));
    t.push_back(built("AROON", [](E& e, int p) { e.Calc_Aroon(p); },
                      &P::Aroon_Period_User, &E::Aroon_Oscillator_Series));
    // The slider stands for AO_Long_User here, so `p` is the long period. AO_Short_User is read
    // from the engine when the lambda runs, not when the table is built.
    t.push_back(built("AWESOME OSCILLATOR (AO)", [](E& e, int p) { e.Calc_Awesome_Oscillator(e.AO_Short_User, p); },
                      &P::AO_Long_User, &E::AO_Series, &E::AO_Smooth_Series));
    t.push_back(built("BOLLINGER%B", [](E& e, int p) { e.Calc_Bollinger(p); }, &P::Bollinger_Period_User,
                      &E::Bollinger_PctB_Series, &E::Bollinger_PctB_Trigger_Series));
    t.push_back(built("BOP", [](E& e, int p) { e.Calc_BOP(p); },
                      &P::BOP_Period_User, &E::BOP_Series, &E::BOP_Smooth_Series));
    t.push_back(built("CCI", [](E& e, int p) { e.Calc_CCI(p); },
                      &P::CCI_Period_User, &E::CCI_Series, &E::CCI_Smooth_Series));
    t.push_back(built("CG OSZILLATOR", [](E& e, int p) { e.Calc_CG_Oscillator(p); },
                      &P::CG_Period_User, &E::CG_Series));
    // The name holds a non-ASCII letter, so a lookup only matches if the caller upper-cases in
    // UTF-8 (ä to Ä); upper-casing ASCII letters alone leaves it unmatched.
    t.push_back(built("CHAIKIN VOLATILITÄT", [](E& e, int p) { e.Calc_Chaikin_Volatility(p); },
                      &P::Chaikin_Volatility_Period_User,
                      &E::Chaikin_Volatility_Series, &E::Chaikin_Volatility_Smooth_Series));
    t.push_back(built("CMF", [](E& e, int p) { e.Calc_CMF(p); }, &P::CMF_Period_User, &E::CMF_Series));
    t.push_back(built("CMO", [](E& e, int p) { e.Calc_CMO(p); }, &P::CMO_Period_User, &E::CMO_Series,
                      &E::CMO_Smooth_Series));
    t.push_back(built("COPPOCK", [](E& e, int p) { e.Calc_Coppock(e.Coppock_ROC1_User, e.Coppock_ROC2_User, p); },
                      &P::Coppock_WMA_User, &E::Coppock_Series));
    t.push_back(built("DEM", [](E& e, int p) { e.Calc_DeMarker(p); }, &P::DEM_Period_User, &E::DEM_Series,
                      &E::DEM_Smooth_Series));
    // DMI, "DM+ UND DM-" and "ADX UND ADXR" all run Calc_ADX_ADXR with ADX_Period_User and differ
    // only in the series they read.
    t.push_back(built("DMI", [](E& e, int p) { e.Calc_ADX_ADXR(p); }, &P::ADX_Period_User, &E::DMI_Series));
    t.push_back(built("DM+ UND DM-", [](E& e, int p) { e.Calc_ADX_ADXR(p); },
                      &P::ADX_Period_User, &E::DM_Plus_Series, &E::DM_Minus_Series));
    t.push_back(built("DSS(BRESSERT)", [](E& e, int p) { e.Calc_DSS_Bressert(p); },
                      &P::DSS_Bressert_Period_User, &E::DSS_Series));
    t.push_back(built("ELDER RAY", [](E& e, int p) { e.Calc_Elder_Ray(p); },
                      &P::Elder_Ray_Period_User, &E::Elder_Ray_Bull_Series, &E::Elder_Ray_Bear_Series));
    t.push_back(built("GAPO", [](E& e, int p) { e.Calc_GAPO(p); }, &P::GAPO_Period_User, &E::GAPO_Series));
    t.push_back(built("VELTRAKE", [](E& e, int p) { e.Calc_VELTRAKE(p); },
                      &P::VELTRAKE_Period_User, &E::VELTRAKE_Series, &E::VELTRAKE_Signal_Series));
    t.push_back(built("IBSI", [](E& e, int p) { e.Calc_IBSI(p); },
                      &P::IBSI_Period_User, &E::IBSI_Series, &E::IBSI_Smooth_Series));
    t.push_back(built("IMI", [](E& e, int p) { e.Calc_IMI(p); }, &P::IMI_Period_User, &E::IMI_Series,
                      &E::IMI_Smooth_Series));
    // `p` is the %K period from Stoch_Fast_User, and the %D period comes from Stoch_Slow_User.
    t.push_back(built("K%D", [](E& e, int p) { e.Calc_Stochastic_KD(p, e.Stoch_Slow_User); },
                      &P::Stoch_Fast_User, &E::Stoch_K_Series, &E::Stoch_D_Series));
    t.push_back(built("LINEARE REGRESSION", [](E& e, int p) { e.Calc_Linear_Regression(p); },
                      &P::LinReg_Period_User, &E::LinReg_Slope_Series));
    t.push_back(built("MACD", [](E& e, int p) { e.Calc_MACD(p, e.MACD_Slow_User, e.MACD_Trigger_User); },
                      &P::MACD_Fast_User, &E::MACD_Series, &E::MACD_Signal_Series));
    t.push_back(built("MASS", [](E& e, int p) { e.Calc_Mass_Index(p, e.Mass_Long_User); },
                      &P::Mass_Short_User, &E::Mass_Index_Series));
    t.push_back(built("MFI", [](E& e, int p) { e.Calc_MFI(p); }, &P::MFI_Period_User, &E::MFI_Series,
                      &E::MFI_Smooth_Series));
    t.push_back(built("MOMENTUM", [](E& e, int p) { e.Calc_Momentum(p); },
                      &P::Momentum_Period_User, &E::Momentum_Series, &E::Momentum_Smooth_Series));
    t.push_back(built("PAIN", [](E& e, int p) { e.Calc_PAIN(p); },
                      &P::PAIN_Period_User, &E::PAIN_Series, &E::PAIN_Smooth_Series));
    t.push_back(built("PFE", [](E& e, int p) { e.Calc_PFE(p); }, &P::PFE_Period_User, &E::PFE_Series));
    t.push_back(built("PPO", [](E& e, int p) { e.Calc_PPO(p, e.PPO_Slow_User); },
                      &P::PPO_Fast_User, &E::PPO_Series, &E::PPO_Signal_Series));
    // QSTICK and SHO run the same calculation but each passes its own slider parameter. Whichever
    // row ran last therefore decides the period used for both QStick_Series and SHO_Series.
    t.push_back(built("QSTICK", [](E& e, int p) { e.Calc_QStick_SHO(p); },
                      &P::QStick_Period_User, &E::QStick_Series));
    t.push_back(built("RAVI", [](E& e, int p) { e.Calc_RAVI(e.RAVI_Short_User, p); },
                      &P::RAVI_Long_User, &E::RAVI_Series, &E::RAVI_Smooth_Series));
    t.push_back(built("ROC", [](E& e, int p) { e.Calc_ROC(p); },
                      &P::ROC_Period_User, &E::ROC_Series, &E::ROC_Smooth_Series));
    t.push_back(built("RSI", [](E& e, int p) { e.Calc_RSI_SRSI(p); }, &P::RSI_Period_User, &E::RSI_Series,
                      &E::RSI_Smooth_Series));
    t.push_back(built("RVI", [](E& e, int p) { e.Calc_RVI(p); },
                      &P::RVI_Period_User, &E::RVI_Series, &E::RVI_Signal_Series));
    t.push_back(built("SHO", [](E& e, int p) { e.Calc_QStick_SHO(p); }, &P::SHO_Period_User, &E::SHO_Series));
    t.push_back(built("STC", [](E& e, int p) { e.Calc_STC(e.STC_Short_User, e.STC_Long_User, p); },
                      &P::STC_Cycle_User, &E::STC_Series));
    t.push_back(built("TBI", [](E& e, int p) { e.Calc_TBI(e.TBI_Short_User, p); },
                      &P::TBI_Long_User, &E::TBI_Series));
    t.push_back(built("TCF", [](E& e, int p) { e.Calc_TCF(p); },
                      &P::TCF_Period_User, &E::TCF_Series, &E::TCF_Plus_Series));
    t.push_back(built("TDI", [](E& e, int p) { e.Calc_TDI(p); }, &P::TDI_Period_User, &E::TDI_Series));
    t.push_back(built("TII", [](E& e, int p) { e.Calc_TII(p, e.TII_Long_User); },
                      &P::TII_Short_User, &E::TII_Series));
    // The one slider period feeds all three chained averages. With TRIX_Period_User 9, for
    // example, the call is Calc_TRIX(9, 9, 9, TRIX_Trigger_User).
    t.push_back(built("TRIX", [](E& e, int p) { e.Calc_TRIX(p, p, p, e.TRIX_Trigger_User); },
                      &P::TRIX_Period_User, &E::TRIX_Series, &E::TRIX_Trigger_Series));
    t.push_back(built("TSI", [](E& e, int p) { e.Calc_TSI(e.TSI_Short_User, p); },
                      &P::TSI_Long_User, &E::TSI_Series));
    t.push_back(built("WILLIAMS%R", [](E& e, int p) { e.Calc_Williams_R(p); }, &P::Williams_Period_User,
                      &E::Williams_R_Series, &E::Williams_R_Smooth_Series));

    // Known to the pane dispatcher but not listed in the indicator window.
    IndicatorName fisher = built("INVERS FISHER TRANSFORMATION", [](E& e, int p) { e.Calc_Fisher_Transform(p); },
                                 nullptr, &E::Fisher_Series);
    // With no slider parameter, calculateWithUserParameters takes engine.Indicator_Period_Selected
    // as this row's period, and Keep leaves the slider where it is.
    fisher.slider = PeriodSlider::Keep;
    fisher.inIndicatorList = false;
    t.push_back(fisher);
    // Load_FFT_Bit_Reversal_Table(FFT_Size_User, the text of DATA/bit_reve.fft), then
    // Calc_FFT_Spectrum(FFT_Size_User): FFT_Magnitude_Series, bins 0..FFT_N-1. The pane
    // runs both itself, as the table file is read and its absence reported on the Qt side.
    IndicatorName fourier = pending("FOURIER", nullptr);
    // No calculate and no series, so a caller cannot run this row through the table; it exists
    // only so the name is found and marked Unknown.
    fourier.slider = PeriodSlider::Unknown;
    fourier.inIndicatorList = false;
    t.push_back(fourier);
    return t;
}

}  // namespace

// At most one of the three member pointers is set, depending on the constructor used. A day
// outside 0..kMaxDays, or an empty reference, gives 0 rather than an out-of-range read.
double SeriesRef::value(const IndicatorEngine& engine, int day) const {
    if (day < 0 || day > kMaxDays) return 0.0;
    if (single_) return (engine.*single_)[day];
    if (double_) return (engine.*double_)[day];
    if (long_) return (engine.*long_)[day];
    return 0.0;
}

const std::vector<IndicatorName>& Indicator_Names() {
    // A function-local static is initialised once, on the first call, and C++ makes that
    // thread-safe. References and row pointers into it stay valid until the program ends, which is
    // what findIndicatorName relies on when it returns `&row`.
    static const std::vector<IndicatorName> table = makeTable();
    return table;
}

// Rows with inIndicatorList false are skipped, which drops the Fisher and Fourier rows while
// keeping the table order.
std::vector<std::string> Indicator_List_Names() {
    std::vector<std::string> names;
    for (const IndicatorName& row : Indicator_Names())
        if (row.inIndicatorList) names.emplace_back(row.name);
    return names;
}

// Linear scan with exact, case-sensitive comparison. If a name appeared twice, the first row would
// win; an unknown name, or one not upper-cased, gives nullptr.
const IndicatorName* findIndicatorName(std::string_view upperName) {
    for (const IndicatorName& row : Indicator_Names())
        if (row.name == upperName) return &row;
    return nullptr;
}

bool calculateWithUserParameters(IndicatorEngine& engine, const IndicatorName& entry) {
    if (!entry.calculate) return false;
    // The int16 parameter is widened to int. Range limiting is left to the calculation, which
    // takes a period below 1 as 1, so a parameter still at its initial 0 runs as period 1.
    const int period = entry.sliderParameter ? engine.*(entry.sliderParameter) : engine.Indicator_Period_Selected;
    entry.calculate(engine, period);
    return true;
}
