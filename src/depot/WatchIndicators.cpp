#include "depot/WatchIndicators.h"

#include "indicators/IndicatorEngine.h"
#include "platform/NumberText.h"

namespace depot {
namespace {

using E = IndicatorEngine;

WatchIndicator row(std::string_view name, void (*calculate)(E&), SeriesRef value, SeriesRef preview = {}) {
    return {name, calculate, value, preview.empty() ? value : preview, true};
}

std::vector<WatchIndicator> makeTable() {
    std::vector<WatchIndicator> t;
    auto adx = [](E& e) { e.Calc_ADX_ADXR(e.ADX_Period_User); };
    auto bollinger = [](E& e) { e.Calc_Bollinger(e.Bollinger_Period_User); };
    auto stochastic = [](E& e) { e.Calc_Stochastic_KD(e.Stoch_Fast_User, e.Stoch_Slow_User); };
    auto pivots = [](E& e) { e.Calc_Pivot_Points(e.Pivot_Period_User); };
    auto qstick = [](E& e) { e.Calc_QStick_SHO(e.QStick_Period_User); };
    auto stc = [](E& e) { e.Calc_STC(e.STC_Short_User, e.STC_Long_User, e.STC_Cycle_User); };
    auto rsi = [](E& e) { e.Calc_RSI_SRSI(e.RSI_Period_User); };
    auto elder = [](E& e) { e.Calc_Elder_Ray(e.Elder_Ray_Period_User); };
    t.push_back(row("ADX", adx, &E::ADX_Series));
    t.push_back(row("ADXR", adx, &E::ADXR_Series));
    t.push_back(row(
        "AROON", [](E& e) { e.Calc_Aroon(e.Aroon_Period_User); }, &E::Aroon_Oscillator_Series));
    t.push_back(row(
        "AWESOME OSCILLATOR (AO)", [](E& e) { e.Calc_Awesome_Oscillator(e.AO_Short_User, e.AO_Long_User); },
        &E::AO_Series));
    t.push_back(row(
        "BOP", [](E& e) { e.Calc_BOP(e.BOP_Period_User); }, &E::BOP_Series));
    t.push_back(row("BOLLINGER%B", bollinger, &E::Bollinger_PctB_Series));
    t.push_back(row("BOLLINGER-POSITION", bollinger, &E::Bollinger_Position_Series));
    t.push_back(row(
        "DONCHIAN-POSITION", [](E& e) { e.Calc_Donchian(e.Donchian_Period_User); }, &E::Donchian_Position_Series));
    t.push_back(row(
        "KELTNER-POSITION", [](E& e) { e.Calc_Keltner(e.Keltner_Period_User); }, &E::Keltner_Position_Series));
    t.push_back(row(
        "KIRSHENBAUM-POSITION", [](E& e) { e.Calc_Kirshenbaum(e.Kirshenbaum_Period_User, e.Kirshenbaum_Factor_User); },
        &E::Kirshenbaum_Position_Series));
    t.push_back(row(
        "STARC-POSITION", [](E& e) { e.Calc_STARC(e.STARC_Period_User, e.STARC_ATR_Factor_User); },
        &E::STARC_Position_Series));
    t.push_back(row(
        "CCI", [](E& e) { e.Calc_CCI(e.CCI_Period_User); }, &E::CCI_Series));
    t.push_back(row(
        "CG OSZILLATOR", [](E& e) { e.Calc_CG_Oscillator(e.CG_Period_User); }, &E::CG_Series));
    t.push_back(row(
        "CHAIKIN VOLATILITÄT", [](E& e) { e.Calc_Chaikin_Volatility(e.Chaikin_Volatility_Period_User); },
        &E::Chaikin_Volatility_Series));
    t.push_back({"CLOSE", nullptr, {}, {}, false});
    t.push_back(row(
        "CMF", [](E& e) { e.Calc_CMF(e.CMF_Period_User); }, &E::CMF_Series));
    t.push_back(row(
        "CMO", [](E& e) { e.Calc_CMO(e.CMO_Period_User); }, &E::CMO_Series));
    t.push_back(row(
        "COPPOCK", [](E& e) { e.Calc_Coppock(e.Coppock_ROC1_User, e.Coppock_ROC2_User, e.Coppock_WMA_User); },
        &E::Coppock_Series));
    t.push_back(row(
        "DEM", [](E& e) { e.Calc_DeMarker(e.DEM_Period_User); }, &E::DEM_Series));
    t.push_back(row("DMI", adx, &E::DMI_Series));
    // The watch value is the day's raw directional movement; the preview shows the
    // smoothed directional indicator.
    t.push_back(row("DM+", adx, &E::DM_Plus_Raw_Series, &E::DM_Plus_Series));
    t.push_back(row("DM-", adx, &E::DM_Minus_Raw_Series, &E::DM_Minus_Series));
    t.push_back(row(
        "DSS(BRESSERT)", [](E& e) { e.Calc_DSS_Bressert(e.DSS_Bressert_Period_User); }, &E::DSS_Series));
    t.push_back(row("ELDER RAY BEAR", elder, &E::Elder_Ray_Bear_Series));
    t.push_back(row("ELDER RAY BULL", elder, &E::Elder_Ray_Bull_Series));
    t.push_back(row(
        "EHLERS", [](E& e) { e.Calc_Ehlers_Filter(e.Ehlers_Period_User); }, &E::Ehlers_Series));
    t.push_back(row(
        "GD(SMA)", [](E& e) { e.Calc_GD(e.GD1_Period_User, 0); }, &E::GD_SMA_Series));
    t.push_back(row(
        "GD(WMA)", [](E& e) { e.Calc_GD(e.GD1_Period_User, 1); }, &E::GD_WMA_Series));
    t.push_back(row(
        "GD(EMA)", [](E& e) { e.Calc_GD(e.GD1_Period_User, 2); }, &E::GD_EMA_Series));
    t.push_back(row(
        "GD(HMA)", [](E& e) { e.Calc_GD(e.GD1_Period_User, 3); }, &E::GD_HMA_Series));
    t.push_back(row(
        "GAPO", [](E& e) { e.Calc_GAPO(e.GAPO_Period_User); }, &E::GAPO_Series));
    t.push_back(row(
        "VELTRAKE", [](E& e) { e.Calc_VELTRAKE(e.VELTRAKE_Period_User); }, &E::VELTRAKE_Series));
    t.push_back(row(
        "IBSI", [](E& e) { e.Calc_IBSI(e.IBSI_Period_User); }, &E::IBSI_Series));
    t.push_back(row(
        "IMI", [](E& e) { e.Calc_IMI(e.IMI_Period_User); }, &E::IMI_Series));
    t.push_back(row(
        "KAMA", [](E& e) { e.Calc_KAMA(e.KAMA_Period_User); }, &E::KAMA_Series));
    t.push_back(row("K%D(D)", stochastic, &E::Stoch_D_Series));
    t.push_back(row("K%D(K)", stochastic, &E::Stoch_K_Series));
    WatchIndicator regression = row(
        "LINEARE REGRESSION", [](E& e) { e.Calc_Linear_Regression(e.LinReg_Period_User); }, &E::LinReg_Slope_Series);
    regression.singlePrecision = false;
    t.push_back(regression);
    t.push_back(row(
        "MACD", [](E& e) { e.Calc_MACD(e.MACD_Fast_User, e.MACD_Slow_User, e.MACD_Trigger_User); }, &E::MACD_Series));
    t.push_back(row(
        "MASS", [](E& e) { e.Calc_Mass_Index(e.Mass_Short_User, e.Mass_Long_User); }, &E::Mass_Index_Series));
    t.push_back(row(
        "MFI", [](E& e) { e.Calc_MFI(e.MFI_Period_User); }, &E::MFI_Series));
    t.push_back(row(
        "MOMENTUM", [](E& e) { e.Calc_Momentum(e.Momentum_Period_User); }, &E::Momentum_Series));
    t.push_back(row(
        "PAIN", [](E& e) { e.Calc_PAIN(e.PAIN_Period_User); }, &E::PAIN_Series));
    t.push_back(row(
        "PFE", [](E& e) { e.Calc_PFE(e.PFE_Period_User); }, &E::PFE_Series));
    t.push_back(row("PIVOT-R3", pivots, &E::Pivot_R3_Series));
    t.push_back(row("PIVOT-R2", pivots, &E::Pivot_R2_Series));
    t.push_back(row("PIVOT-R1", pivots, &E::Pivot_R1_Series));
    t.push_back(row("PIVOT-S1", pivots, &E::Pivot_S1_Series));
    t.push_back(row("PIVOT-S2", pivots, &E::Pivot_S2_Series));
    t.push_back(row("PIVOT-S3", pivots, &E::Pivot_S3_Series));
    t.push_back(row(
        "PPO", [](E& e) { e.Calc_PPO(e.PPO_Fast_User, e.PPO_Slow_User); }, &E::PPO_Series));
    t.push_back(row("QSTICK", qstick, &E::QStick_Series));
    t.push_back(row(
        "RAVI", [](E& e) { e.Calc_RAVI(e.RAVI_Short_User, e.RAVI_Long_User); }, &E::RAVI_Series));
    t.push_back(row(
        "ROC", [](E& e) { e.Calc_ROC(e.ROC_Period_User); }, &E::ROC_Series));
    t.push_back(row("RSI", rsi, &E::RSI_Series));
    t.push_back(row(
        "RVI", [](E& e) { e.Calc_RVI(e.RVI_Period_User); }, &E::RVI_Series));
    t.push_back(row(
        "SHO", [](E& e) { e.Calc_QStick_SHO(e.SHO_Period_User); }, &E::SHO_Series));
    t.push_back(row("ST", stc, &E::ST_Series));
    WatchIndicator cycle = row("STC", stc, &E::STC_Series);
    cycle.singlePrecision = false;  // whole numbers
    t.push_back(cycle);
    t.push_back(row("SRSI", rsi, &E::SRSI_Series));
    t.push_back(row(
        "TBI", [](E& e) { e.Calc_TBI(e.TBI_Short_User, e.TBI_Long_User); }, &E::TBI_Series));
    // The watch value is the main TCF line; the preview shows the TCF+ line.
    t.push_back(row(
        "TCF", [](E& e) { e.Calc_TCF(e.TCF_Period_User); }, &E::TCF_Series, &E::TCF_Plus_Series));
    t.push_back(row(
        "TDI", [](E& e) { e.Calc_TDI(e.TDI_Period_User); }, &E::TDI_Series));
    t.push_back(row(
        "TII", [](E& e) { e.Calc_TII(e.TII_Short_User, e.TII_Long_User); }, &E::TII_Series));
    t.push_back(row(
        "TRIX",
        [](E& e) { e.Calc_TRIX(e.TRIX_Period_User, e.TRIX_Period_User, e.TRIX_Period_User, e.TRIX_Trigger_User); },
        &E::TRIX_Series));
    t.push_back(row(
        "TSI", [](E& e) { e.Calc_TSI(e.TSI_Short_User, e.TSI_Long_User); }, &E::TSI_Series));
    t.push_back(row(
        "VIDYA", [](E& e) { e.Calc_VIDYA(e.VIDYA_Period_User); }, &E::VIDYA_Series));
    t.push_back(row(
        "WILLIAMS%R", [](E& e) { e.Calc_Williams_R(e.Williams_Period_User); }, &E::Williams_R_Series));
    return t;
}

QString nameOf(const WatchIndicator& indicator) {
    return QString::fromUtf8(indicator.name.data(), static_cast<qsizetype>(indicator.name.size()));
}

QString formatted(double value, bool singlePrecision, std::string_view pattern) {
    return QString::fromStdString(singlePrecision ? platform::formatPatternSingle(static_cast<float>(value), pattern)
                                                  : platform::formatPattern(value, pattern));
}

// The value of a series, or of the newest close for "CLOSE"; after the calculation.
std::optional<double> computedValue(IndicatorEngine& engine, const WatchIndicator& indicator, const SeriesRef& series) {
    if (engine.prices().Days_Loaded < 1) return std::nullopt;
    if (!indicator.calculate) return engine.prices().Close_Series[1];
    indicator.calculate(engine);
    return series.value(engine, 1);
}

}  // namespace

const std::vector<WatchIndicator>& Watch_Indicators() {
    static const std::vector<WatchIndicator> table = makeTable();
    return table;
}

QStringList Watch_Indicator_List_Names() {
    QStringList names;
    for (const WatchIndicator& indicator : Watch_Indicators()) names.append(nameOf(indicator));
    return names;
}

QStringList Add_Dialog_Indicator_Names() {
    QStringList names = Watch_Indicator_List_Names();
    names.move(names.indexOf(QStringLiteral("GAPO")), names.indexOf(QStringLiteral("EHLERS")) + 1);
    const qsizetype s1 = names.indexOf(QStringLiteral("PIVOT-S1"));
    names.swapItemsAt(s1, s1 + 2);  // S1, S2, S3 -> S3, S2, S1
    names.removeAll(QStringLiteral("SRSI"));
    names.insert(names.indexOf(QStringLiteral("ST")), QStringLiteral("SRSI"));
    return names;
}

const WatchIndicator* findWatchIndicator(const QString& name) {
    static const QStringList names = Watch_Indicator_List_Names();
    const qsizetype index = names.indexOf(name.toUpper());
    return index < 0 ? nullptr : &Watch_Indicators()[static_cast<size_t>(index)];
}

std::optional<double> Watch_Value(IndicatorEngine& engine, const WatchIndicator& indicator) {
    return computedValue(engine, indicator, indicator.value);
}

QString Watch_Value_Text(double value, const WatchIndicator& indicator) {
    return formatted(value, indicator.singlePrecision, "#00.00");
}

std::optional<QString> Preview_Value_Text(IndicatorEngine& engine, const QString& name) {
    const WatchIndicator* indicator = findWatchIndicator(name);
    if (!indicator) return std::nullopt;
    const std::optional<double> value = computedValue(engine, *indicator, indicator->preview);
    if (!value) return std::nullopt;
    const bool position = indicator->name.ends_with("-POSITION");
    return formatted(*value, indicator->singlePrecision, position ? "#00.00" : "##0.00");
}

}  // namespace depot
