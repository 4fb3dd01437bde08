// The indicators of the indicator correlation: each name's calculation with the common
// period in place of its main period (the other parameters from the user's settings or
// fixed) and the series compared.
#include <QStringList>
#include <algorithm>

#include "analyses/Correlation.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorNames.h"
#include "indicators/IndicatorReach.h"

namespace analyses {
namespace {

using E = IndicatorEngine;

using P = IndicatorParameters;
using Args = std::vector<int>;

// A name's calculation with the common period, the series compared and, for the reach of
// the series (indicators/IndicatorReach.h), the arguments the calculation passes where
// they are more than the period.
struct CorrIndicator {
    // Matched byte for byte against the UTF-8 of the upper-cased request, so a name must be
    // written in upper case here. That includes the Ä of "CHAIKIN VOLATILITÄT", which
    // QString::toUpper gives for ä.
    const char* name;
    // Runs the engine's calculation with the common period p in place of the main period. It is
    // nullptr only for CLOSE, whose values are copied from the closes without any calculation.
    void (*calculate)(E& e, int p);
    // The engine series read after calculate for days 1..n. It also decides the reach passed to
    // Series_Reach.
    SeriesRef series;
    // Set only where the calculation takes more than the period. It must list the same values in
    // the same order as calculate passes them, or the reach is reckoned for other arguments than
    // those computed. Calc_Corr_Indicator_Series hands it the engine as its parameters, so q.X
    // here reads the setting that e.X reads in calculate.
    Args (*arguments)(const P& q, int p) = nullptr;
};

// Built once on first call as a function-local static. The row order is the order of
// Corr_Indicator_Names and so of run 3's lines. Several rows share one calculation and read
// different series of it, as ADX, ADXR, DMI, DM+ and DM- all do with Calc_ADX_ADXR.
const std::vector<CorrIndicator>& table() {
    static const std::vector<CorrIndicator> rows{
        {"ADX", [](E& e, int p) { e.Calc_ADX_ADXR(p); }, &E::ADX_Series},
        {"ADXR", [](E& e, int p) { e.Calc_ADX_ADXR(p); }, &E::ADXR_Series},
        {"AROON", [](E& e, int p) { e.Calc_Aroon(p); }, &E::Aroon_Oscillator_Series},
        {"AWESOME OSCILLATOR (AO)", [](E& e, int p) { e.Calc_Awesome_Oscillator(p, 34); }, &E::AO_Series,
         [](const P&, int p) {
             // The long period is fixed at 34 in both the call and the reach. With p = 14 the
             // reach is reckoned for {14, 34}.
             return Args{p, 34};
         }},
        {"BOP", [](E& e, int p) { e.Calc_BOP(p); }, &E::BOP_Series},
        {"BOLLINGER%B", [](E& e, int p) { e.Calc_Bollinger(p); }, &E::Bollinger_PctB_Series},
        {"BOLLINGER-POSITION", [](E& e, int p) { e.Calc_Bollinger(p); }, &E::Bollinger_Position_Series},
        {"DONCHIAN-POSITION", [](E& e, int p) { e.Calc_Donchian(p); }, &E::Donchian_Position_Series},
        {"KELTNER-POSITION", [](E& e, int p) { e.Calc_Keltner(p); }, &E::Keltner_Position_Series},
        {"KIRSHENBAUM-POSITION", [](E& e, int p) { e.Calc_Kirshenbaum(p, e.Kirshenbaum_Factor_User); },
         &E::Kirshenbaum_Position_Series},
        {"PIVOT-POSITION", [](E& e, int p) { e.Calc_Pivot_Points(p); }, &E::Pivot_Position_Series},
        {"STARC-POSITION", [](E& e, int p) { e.Calc_STARC(p, e.STARC_ATR_Factor_User); }, &E::STARC_Position_Series},
        {"CCI", [](E& e, int p) { e.Calc_CCI(p); }, &E::CCI_Series},
        {"CG OSZILLATOR", [](E& e, int p) { e.Calc_CG_Oscillator(p); }, &E::CG_Series},
        {"CHAIKIN VOLATILITÄT", [](E& e, int p) { e.Calc_Chaikin_Volatility(p); }, &E::Chaikin_Volatility_Series},
        // The closes themselves: nothing to compute.
        {"CLOSE", nullptr, {}},
        {"CMF", [](E& e, int p) { e.Calc_CMF(p); }, &E::CMF_Series},
        {"CMO", [](E& e, int p) { e.Calc_CMO(p); }, &E::CMO_Series},
        {"COPPOCK", [](E& e, int p) { e.Calc_Coppock(p, e.Coppock_ROC2_User, e.Coppock_WMA_User); }, &E::Coppock_Series,
         [](const P& q, int p) {
             // The common period takes the first ROC place; the second ROC and the WMA period stay
             // the user's.
             return Args{p, q.Coppock_ROC2_User, q.Coppock_WMA_User};
         }},
        {"DEM", [](E& e, int p) { e.Calc_DeMarker(p); }, &E::DEM_Series},
        {"DMI", [](E& e, int p) { e.Calc_ADX_ADXR(p); }, &E::DMI_Series},
        {"DM+", [](E& e, int p) { e.Calc_ADX_ADXR(p); }, &E::DM_Plus_Series},
        {"DM-", [](E& e, int p) { e.Calc_ADX_ADXR(p); }, &E::DM_Minus_Series},
        {"DSS(BRESSERT)", [](E& e, int p) { e.Calc_DSS_Bressert(p); }, &E::DSS_Series},
        {"ELDER RAY BEAR", [](E& e, int p) { e.Calc_Elder_Ray(p); }, &E::Elder_Ray_Bear_Series},
        {"ELDER RAY BULL", [](E& e, int p) { e.Calc_Elder_Ray(p); }, &E::Elder_Ray_Bull_Series},
        {"EHLERS", [](E& e, int p) { e.Calc_Ehlers_Filter(p); }, &E::Ehlers_Series},
        {"GD(SMA)", [](E& e, int p) { e.Calc_GD(p, 0); }, &E::GD_SMA_Series},
        {"GD(WMA)", [](E& e, int p) { e.Calc_GD(p, 1); }, &E::GD_WMA_Series},
        {"GD(EMA)", [](E& e, int p) { e.Calc_GD(p, 2); }, &E::GD_EMA_Series},
        {"GD(HMA)", [](E& e, int p) { e.Calc_GD(p, 3); }, &E::GD_HMA_Series},
        {"GAPO", [](E& e, int p) { e.Calc_GAPO(p); }, &E::GAPO_Series},
        {"VELTRAKE", [](E& e, int p) { e.Calc_VELTRAKE(p); }, &E::VELTRAKE_Series},
        {"IBSI", [](E& e, int p) { e.Calc_IBSI(p); }, &E::IBSI_Series},
        {"IMI", [](E& e, int p) { e.Calc_IMI(p); }, &E::IMI_Series},
        {"KAMA", [](E& e, int p) { e.Calc_KAMA(p); }, &E::KAMA_Series},
        {"K%D(D)", [](E& e, int p) { e.Calc_Stochastic_KD(e.Stoch_Fast_User, p); }, &E::Stoch_D_Series,
         [](const P& q, int p) {
             // Here the common period takes the slow place and the user's fast period stays. The
             // K%D(K) row below puts it in the fast place instead.
             return Args{q.Stoch_Fast_User, p};
         }},
        {"K%D(K)", [](E& e, int p) { e.Calc_Stochastic_KD(p, e.Stoch_Slow_User); }, &E::Stoch_K_Series},
        {"LINEARE REGRESSION", [](E& e, int p) { e.Calc_Linear_Regression(p); }, &E::LinReg_Slope_Series},
        {"MACD", [](E& e, int p) { e.Calc_MACD(p, e.MACD_Slow_User, e.MACD_Trigger_User); }, &E::MACD_Series,
         [](const P& q, int p) {
             return Args{p, q.MACD_Slow_User, q.MACD_Trigger_User};
         }},
        {"MASS", [](E& e, int p) { e.Calc_Mass_Index(p, e.Mass_Long_User); }, &E::Mass_Index_Series,
         [](const P& q, int p) {
             return Args{p, q.Mass_Long_User};
         }},
        {"MFI", [](E& e, int p) { e.Calc_MFI(p); }, &E::MFI_Series},
        {"MOMENTUM", [](E& e, int p) { e.Calc_Momentum(p); }, &E::Momentum_Series},
        {"PAIN", [](E& e, int p) { e.Calc_PAIN(p); }, &E::PAIN_Series},
        {"PFE", [](E& e, int p) { e.Calc_PFE(p); }, &E::PFE_Series},
        {"PPO", [](E& e, int p) { e.Calc_PPO(p, e.PPO_Slow_User); }, &E::PPO_Series,
         [](const P& q, int p) {
             return Args{p, q.PPO_Slow_User};
         }},
        {"QSTICK", [](E& e, int p) { e.Calc_QStick_SHO(p); }, &E::QStick_Series},
        {"RAVI", [](E& e, int p) { e.Calc_RAVI(p, e.RAVI_Long_User); }, &E::RAVI_Series,
         [](const P& q, int p) {
             return Args{p, q.RAVI_Long_User};
         }},
        {"ROC", [](E& e, int p) { e.Calc_ROC(p); }, &E::ROC_Series},
        {"RSI", [](E& e, int p) { e.Calc_RSI_SRSI(p); }, &E::RSI_Series},
        {"RVI", [](E& e, int p) { e.Calc_RVI(p); }, &E::RVI_Series},
        {"SHO", [](E& e, int p) { e.Calc_QStick_SHO(p); }, &E::SHO_Series},
        {"ST", [](E& e, int p) { e.Calc_STC(e.STC_Short_User, e.STC_Long_User, p); }, &E::ST_Series,
         [](const P& q, int p) {
             // ST and STC share one call and the same arguments and differ only in the series
             // read. The common period takes the third place, after the user's short and long
             // values.
             return Args{q.STC_Short_User, q.STC_Long_User, p};
         }},
        {"STC", [](E& e, int p) { e.Calc_STC(e.STC_Short_User, e.STC_Long_User, p); }, &E::STC_Series,
         [](const P& q, int p) {
             return Args{q.STC_Short_User, q.STC_Long_User, p};
         }},
        {"SRSI", [](E& e, int p) { e.Calc_RSI_SRSI(p); }, &E::SRSI_Series},
        {"TBI", [](E& e, int p) { e.Calc_TBI(e.TBI_Short_User, p); }, &E::TBI_Series,
         [](const P& q, int p) {
             return Args{q.TBI_Short_User, p};
         }},
        {"TCF", [](E& e, int p) { e.Calc_TCF(p); }, &E::TCF_Series},
        {"TDI", [](E& e, int p) { e.Calc_TDI(p); }, &E::TDI_Series},
        {"TII", [](E& e, int p) { e.Calc_TII(p, e.TII_Long_User); }, &E::TII_Series,
         [](const P& q, int p) {
             return Args{p, q.TII_Long_User};
         }},
        {"TRIX", [](E& e, int p) { e.Calc_TRIX(p, p, p, e.TRIX_Trigger_User); }, &E::TRIX_Series,
         [](const P& q, int p) {
             // The common period fills all three smoothing places. With p = 14 and a trigger t the
             // reach is reckoned for {14, 14, 14, t}.
             return Args{p, p, p, q.TRIX_Trigger_User};
         }},
        {"TSI", [](E& e, int p) { e.Calc_TSI(e.TSI_Short_User, p); }, &E::TSI_Series,
         [](const P& q, int p) {
             return Args{q.TSI_Short_User, p};
         }},
        {"VIDYA", [](E& e, int p) { e.Calc_VIDYA(p); }, &E::VIDYA_Series},
        {"WILLIAMS%R", [](E& e, int p) { e.Calc_Williams_R(p); }, &E::Williams_R_Series},
    };
    return rows;
}

}  // namespace

// Built once from the table's own names, so this list and the lookup in Calc_Corr_Indicator_Series
// can never disagree. fromUtf8 matches the UTF-8 bytes that the lookup compares against.
const QStringList& Corr_Indicator_Names() {
    static const QStringList names = [] {
        QStringList out;
        for (const CorrIndicator& row : table()) out << QString::fromUtf8(row.name);
        return out;
    }();
    return names;
}

bool Calc_Corr_Indicator_Series(IndicatorEngine& engine, const QString& name, int period, int n,
                                std::vector<float>& target) {
    // "chaikin volatilität" matches "CHAIKIN VOLATILITÄT": toUpper handles the umlaut, and the
    // UTF-8 bytes are compared with the row's literal.
    const QByteArray wanted = name.toUpper().toUtf8();
    const auto row =
        std::find_if(table().begin(), table().end(), [&](const CorrIndicator& r) { return wanted == r.name; });
    // An unknown name leaves target as it was and returns false.
    if (row == table().end()) return false;
    // Only the days whose values read loaded days: the pairs compare the days both have.
    const int reach = !row->calculate  ? kPriceReach
                      : row->arguments ? Series_Reach(row->series, row->arguments(engine, period))
                                       : Series_Reach(row->series, {period});
    // The smaller of n and the count of days whose values read only loaded days, held within
    // 0..kMaxDays. For example, n = 200 and a count of 150 give 150 days and a target of 151
    // elements. Calc_Pearson_Correlation then sees fewer than n days and yields no coefficient.
    const int days = std::clamp(std::min(n, Days_With_Value(engine.prices(), reach)), 0, kMaxDays);
    // Every element is zeroed, so element 0, which is no day, reads 0.
    target.assign(static_cast<std::size_t>(days) + 1, 0.0f);
    // The closes are narrowed from double to float, and the engine computes nothing.
    if (!row->calculate) {
        const DoubleSeries& closes = engine.prices().Close_Series;
        for (int d = 1; d <= days; ++d) target[static_cast<std::size_t>(d)] = static_cast<float>(closes[d]);
        return true;
    }
    // The calculation runs on the engine's whole history with the common period. Only then are
    // days 1..days read from its series.
    row->calculate(engine, period);
    for (int d = 1; d <= days; ++d)
        target[static_cast<std::size_t>(d)] = static_cast<float>(row->series.value(engine, d));
    return true;
}

}  // namespace analyses
