#include "indicators/IndicatorNames.h"

#include "indicators/IndicatorEngine.h"

namespace {

using P = IndicatorParameters;
using E = IndicatorEngine;

// Builds a row whose calculation and series are not there yet; the comment of each such
// row names what goes in.
IndicatorName pending(std::string_view name, std::int16_t P::*sliderParameter) {
    IndicatorName row;
    row.name = name;
    row.sliderParameter = sliderParameter;
    return row;
}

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

std::vector<IndicatorName> makeTable() {
    std::vector<IndicatorName> t;
    // Calc_ADX_ADXR(ADX_Period_User): ADX_Series with ADXR_Series
    t.push_back(pending("ADX UND ADXR", &P::ADX_Period_User));
    // Calc_Aroon(Aroon_Period_User): Aroon_Oscillator_Series
    t.push_back(pending("AROON", &P::Aroon_Period_User));
    // Calc_Awesome_Oscillator(AO_Short_User, period): AO_Series
    t.push_back(pending("AWESOME OSCILLATOR (AO)", &P::AO_Long_User));
    t.push_back(built("BOLLINGER%B", [](E& e, int p) { e.Calc_Bollinger(p); }, &P::Bollinger_Period_User,
                      &E::Bollinger_PctB_Series, &E::Bollinger_PctB_Trigger_Series));
    // Calc_BOP(period): BOP_Series
    t.push_back(pending("BOP", &P::BOP_Period_User));
    // Calc_CCI(period): CCI_Series
    t.push_back(pending("CCI", &P::CCI_Period_User));
    // Calc_CG_Oscillator(period): CG_Series
    t.push_back(pending("CG OSZILLATOR", &P::CG_Period_User));
    // Calc_Chaikin_Volatility(period): Chaikin_Volatility_Series
    t.push_back(pending("CHAIKIN VOLATILITÄT", &P::Chaikin_Volatility_Period_User));
    // Calc_CMF(period): CMF_Series
    t.push_back(pending("CMF", &P::CMF_Period_User));
    t.push_back(built("CMO", [](E& e, int p) { e.Calc_CMO(p); }, &P::CMO_Period_User, &E::CMO_Series,
                      &E::CMO_Smooth_Series));
    // Calc_Coppock(Coppock_ROC1_User, Coppock_ROC2_User, period): Coppock_Series
    t.push_back(pending("COPPOCK", &P::Coppock_WMA_User));
    t.push_back(built("DEM", [](E& e, int p) { e.Calc_DeMarker(p); }, &P::DEM_Period_User, &E::DEM_Series,
                      &E::DEM_Smooth_Series));
    // Calc_ADX_ADXR(period): DMI_Series
    t.push_back(pending("DMI", &P::ADX_Period_User));
    // Calc_ADX_ADXR(period): DM_Plus_Series and DM_Minus_Series
    t.push_back(pending("DM+ UND DM-", &P::ADX_Period_User));
    t.push_back(built("DSS(BRESSERT)", [](E& e, int p) { e.Calc_DSS_Bressert(p); },
                      &P::DSS_Bressert_Period_User, &E::DSS_Series));
    // Calc_Elder_Ray(period): Elder_Ray_Bull_Series with Elder_Ray_Bear_Series
    t.push_back(pending("ELDER RAY", &P::Elder_Ray_Period_User));
    // Calc_GAPO(period): GAPO_Series
    t.push_back(pending("GAPO", &P::GAPO_Period_User));
    // Calc_VELTRAKE(period): VELTRAKE_Series
    t.push_back(pending("VELTRAKE", &P::VELTRAKE_Period_User));
    // Calc_IBSI(period): IBSI_Series
    t.push_back(pending("IBSI", &P::IBSI_Period_User));
    t.push_back(built("IMI", [](E& e, int p) { e.Calc_IMI(p); }, &P::IMI_Period_User, &E::IMI_Series,
                      &E::IMI_Smooth_Series));
    t.push_back(built("K%D", [](E& e, int p) { e.Calc_Stochastic_KD(p, e.Stoch_Slow_User); },
                      &P::Stoch_Fast_User, &E::Stoch_K_Series, &E::Stoch_D_Series));
    t.push_back(built("LINEARE REGRESSION", [](E& e, int p) { e.Calc_Linear_Regression(p); },
                      &P::LinReg_Period_User, &E::LinReg_Slope_Series));
    // Calc_MACD(period, MACD_Slow_User, MACD_Trigger_User): MACD_Series with MACD_Signal_Series
    t.push_back(pending("MACD", &P::MACD_Fast_User));
    // Calc_Mass_Index(period, Mass_Long_User): Mass_Index_Series
    t.push_back(pending("MASS", &P::Mass_Short_User));
    t.push_back(built("MFI", [](E& e, int p) { e.Calc_MFI(p); }, &P::MFI_Period_User, &E::MFI_Series,
                      &E::MFI_Smooth_Series));
    // Calc_Momentum(period): Momentum_Series
    t.push_back(pending("MOMENTUM", &P::Momentum_Period_User));
    // Calc_PAIN(period): PAIN_Series
    t.push_back(pending("PAIN", &P::PAIN_Period_User));
    // Calc_PFE(period): PFE_Series
    t.push_back(pending("PFE", &P::PFE_Period_User));
    // Calc_PPO(period, PPO_Slow_User): PPO_Series with PPO_Signal_Series
    t.push_back(pending("PPO", &P::PPO_Fast_User));
    // Calc_QStick_SHO(period): QStick_Series
    t.push_back(pending("QSTICK", &P::QStick_Period_User));
    // Calc_RAVI(RAVI_Short_User, period): RAVI_Series
    t.push_back(pending("RAVI", &P::RAVI_Long_User));
    // Calc_ROC(period): ROC_Series
    t.push_back(pending("ROC", &P::ROC_Period_User));
    t.push_back(built("RSI", [](E& e, int p) { e.Calc_RSI_SRSI(p); }, &P::RSI_Period_User, &E::RSI_Series,
                      &E::RSI_Smooth_Series));
    // Calc_RVI(period): RVI_Series with RVI_Signal_Series
    t.push_back(pending("RVI", &P::RVI_Period_User));
    // Calc_QStick_SHO(period): SHO_Series
    t.push_back(pending("SHO", &P::SHO_Period_User));
    // Calc_STC(STC_Short_User, STC_Long_User, period): STC_Series
    t.push_back(pending("STC", &P::STC_Cycle_User));
    // Calc_TBI(TBI_Short_User, period): TBI_Series
    t.push_back(pending("TBI", &P::TBI_Long_User));
    // Calc_TCF(period): TCF_Series with TCF_Plus_Series, TCF_Minus_Series
    t.push_back(pending("TCF", &P::TCF_Period_User));
    // Calc_TDI(period): TDI_Series
    t.push_back(pending("TDI", &P::TDI_Period_User));
    // Calc_TII(period, TII_Long_User): TII_Series
    t.push_back(pending("TII", &P::TII_Short_User));
    // Calc_TRIX(period, period, period, TRIX_Trigger_User): TRIX_Series with TRIX_Trigger_Series
    t.push_back(pending("TRIX", &P::TRIX_Period_User));
    // Calc_TSI(TSI_Short_User, period): TSI_Series
    t.push_back(pending("TSI", &P::TSI_Long_User));
    t.push_back(built("WILLIAMS%R", [](E& e, int p) { e.Calc_Williams_R(p); }, &P::Williams_Period_User,
                      &E::Williams_R_Series, &E::Williams_R_Smooth_Series));

    // Known to the pane dispatcher but not listed in the indicator window.
    // Calc_Fisher_Transform(the slider's value): Fisher_Series
    IndicatorName fisher = pending("INVERS FISHER TRANSFORMATION", nullptr);
    fisher.slider = PeriodSlider::Keep;
    fisher.inIndicatorList = false;
    t.push_back(fisher);
    // Load_FFT_Bit_Reversal_Table(FFT_Size_User), Calc_FFT_Spectrum(FFT_Size_User): the
    // Fourier series
    IndicatorName fourier = pending("FOURIER", nullptr);
    fourier.slider = PeriodSlider::Unknown;
    fourier.inIndicatorList = false;
    t.push_back(fourier);
    return t;
}

}  // namespace

double SeriesRef::value(const IndicatorEngine& engine, int day) const {
    if (day < 0 || day > kMaxDays) return 0.0;
    if (single_) return (engine.*single_)[day];
    if (double_) return (engine.*double_)[day];
    if (long_) return (engine.*long_)[day];
    return 0.0;
}

const std::vector<IndicatorName>& Indicator_Names() {
    static const std::vector<IndicatorName> table = makeTable();
    return table;
}

std::vector<std::string> Indicator_List_Names() {
    std::vector<std::string> names;
    for (const IndicatorName& row : Indicator_Names())
        if (row.inIndicatorList) names.emplace_back(row.name);
    return names;
}

const IndicatorName* findIndicatorName(std::string_view upperName) {
    for (const IndicatorName& row : Indicator_Names())
        if (row.name == upperName) return &row;
    return nullptr;
}

bool calculateWithUserParameters(IndicatorEngine& engine, const IndicatorName& entry) {
    if (!entry.calculate) return false;
    const int period = entry.sliderParameter ? engine.*(entry.sliderParameter) : engine.Indicator_Period_Selected;
    entry.calculate(engine, period);
    return true;
}
