#include "depot/WatchIndicators.h"

#include <algorithm>

#include "indicators/IndicatorEngine.h"
#include "platform/NumberText.h"

namespace depot {
namespace {

using E = IndicatorEngine;
using P = IndicatorParameters;
using Reach = int (*)(const P&);

// A period as the engine takes it: below 1 as 1, beyond the capacity as the capacity.
int period(int user) { return std::clamp(user, 1, kMaxDays); }
int longer(int a, int b) { return std::max(period(a), period(b)); }

// ST: the window of the cycle over the line of the two exponential averages.
int stReach(const P& q) { return period(q.STC_Cycle_User) + longer(q.STC_Short_User, q.STC_Long_User) - 1; }

WatchIndicator row(std::string_view name, Reach reach, void (*calculate)(E&), SeriesRef value, SeriesRef preview = {},
                   Reach previewReach = nullptr) {
    return {
        name, calculate, value, preview.empty() ? value : preview, true, reach, previewReach ? previewReach : reach};
}

// The reaches below follow the engine's calculations. Notation: a change or a true range
// reads the day before as well (2 days); a window of n over values that read k days each
// reads n + k − 1 days; an exponential average of period n counts as such a window.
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
    // DMI: n raw movements (2 days each); ADX: their n-day average; ADXR: with the ADX n
    // days back. The raw movement of the day reads the day before.
    auto dmiReach = [](const P& q) { return period(q.ADX_Period_User) + 1; };
    auto rawMovementReach = [](const P&) { return 2; };
    auto bollingerReach = [](const P& q) { return period(q.Bollinger_Period_User); };
    auto pivotReach = [](const P& q) { return period(q.Pivot_Period_User); };
    // Elder ray: the average n of the powers, each against the exponential average n.
    auto elderReach = [](const P& q) { return 2 * period(q.Elder_Ray_Period_User) - 1; };
    // RSI: the n-day average of the strength over n changes.
    auto rsiReach = [](const P& q) { return 2 * period(q.RSI_Period_User); };
    auto gdReach = [](const P& q) { return period(q.GD1_Period_User); };
    t.push_back(row(
        "ADX", [](const P& q) { return 2 * period(q.ADX_Period_User); }, adx, &E::ADX_Series));
    t.push_back(row(
        "ADXR", [](const P& q) { return 3 * period(q.ADX_Period_User); }, adx, &E::ADXR_Series));
    t.push_back(row(
        "AROON", [](const P& q) { return period(q.Aroon_Period_User); },
        [](E& e) { e.Calc_Aroon(e.Aroon_Period_User); }, &E::Aroon_Oscillator_Series));
    t.push_back(row(
        "AWESOME OSCILLATOR (AO)", [](const P& q) { return longer(q.AO_Short_User, q.AO_Long_User); },
        [](E& e) { e.Calc_Awesome_Oscillator(e.AO_Short_User, e.AO_Long_User); }, &E::AO_Series));
    // Two n-day averages, one over the other.
    t.push_back(row(
        "BOP", [](const P& q) { return 2 * period(q.BOP_Period_User) - 1; },
        [](E& e) { e.Calc_BOP(e.BOP_Period_User); }, &E::BOP_Series));
    // %B is the n-day average of the band position.
    t.push_back(row(
        "BOLLINGER%B", [](const P& q) { return 2 * period(q.Bollinger_Period_User) - 1; }, bollinger,
        &E::Bollinger_PctB_Series));
    t.push_back(row("BOLLINGER-POSITION", bollingerReach, bollinger, &E::Bollinger_Position_Series));
    t.push_back(row(
        "DONCHIAN-POSITION", [](const P& q) { return period(q.Donchian_Period_User); },
        [](E& e) { e.Calc_Donchian(e.Donchian_Period_User); }, &E::Donchian_Position_Series));
    t.push_back(row(
        "KELTNER-POSITION", [](const P& q) { return period(q.Keltner_Period_User); },
        [](E& e) { e.Calc_Keltner(e.Keltner_Period_User); }, &E::Keltner_Position_Series));
    // The exponential average n as the middle, the spread of n closes around it.
    t.push_back(row(
        "KIRSHENBAUM-POSITION", [](const P& q) { return period(q.Kirshenbaum_Period_User); },
        [](E& e) { e.Calc_Kirshenbaum(e.Kirshenbaum_Period_User, e.Kirshenbaum_Factor_User); },
        &E::Kirshenbaum_Position_Series));
    // The n-day average of the true range.
    t.push_back(row(
        "STARC-POSITION", [](const P& q) { return period(q.STARC_Period_User) + 1; },
        [](E& e) { e.Calc_STARC(e.STARC_Period_User, e.STARC_ATR_Factor_User); }, &E::STARC_Position_Series));
    t.push_back(row(
        "CCI", [](const P& q) { return period(q.CCI_Period_User); }, [](E& e) { e.Calc_CCI(e.CCI_Period_User); },
        &E::CCI_Series));
    t.push_back(row(
        "CG OSZILLATOR", [](const P& q) { return period(q.CG_Period_User); },
        [](E& e) { e.Calc_CG_Oscillator(e.CG_Period_User); }, &E::CG_Series));
    // The n-day average of the change of the n-day average range against n days before.
    t.push_back(row(
        "CHAIKIN VOLATILITÄT", [](const P& q) { return 3 * period(q.Chaikin_Volatility_Period_User) - 1; },
        [](E& e) { e.Calc_Chaikin_Volatility(e.Chaikin_Volatility_Period_User); }, &E::Chaikin_Volatility_Series));
    t.push_back({"CLOSE", nullptr, {}, {}, false, [](const P&) { return 1; }, [](const P&) { return 1; }});
    t.push_back(row(
        "CMF", [](const P& q) { return 2 * period(q.CMF_Period_User) - 1; },
        [](E& e) { e.Calc_CMF(e.CMF_Period_User); }, &E::CMF_Series));
    t.push_back(row(
        "CMO", [](const P& q) { return 2 * period(q.CMO_Period_User); }, [](E& e) { e.Calc_CMO(e.CMO_Period_User); },
        &E::CMO_Series));
    // The weighted average over the sum of two rates of change.
    t.push_back(row(
        "COPPOCK",
        [](const P& q) { return period(q.Coppock_WMA_User) + longer(q.Coppock_ROC1_User, q.Coppock_ROC2_User); },
        [](E& e) { e.Calc_Coppock(e.Coppock_ROC1_User, e.Coppock_ROC2_User, e.Coppock_WMA_User); },
        &E::Coppock_Series));
    t.push_back(row(
        "DEM", [](const P& q) { return 2 * period(q.DEM_Period_User); },
        [](E& e) { e.Calc_DeMarker(e.DEM_Period_User); }, &E::DEM_Series));
    t.push_back(row("DMI", dmiReach, adx, &E::DMI_Series));
    // The watch value is the day's raw directional movement; the preview shows the
    // smoothed directional indicator.
    t.push_back(row("DM+", rawMovementReach, adx, &E::DM_Plus_Raw_Series, &E::DM_Plus_Series, dmiReach));
    t.push_back(row("DM-", rawMovementReach, adx, &E::DM_Minus_Raw_Series, &E::DM_Minus_Series, dmiReach));
    // The extremes of n days of the exponential average n of the n-day stochastic.
    t.push_back(row(
        "DSS(BRESSERT)", [](const P& q) { return 3 * period(q.DSS_Bressert_Period_User) - 2; },
        [](E& e) { e.Calc_DSS_Bressert(e.DSS_Bressert_Period_User); }, &E::DSS_Series));
    t.push_back(row("ELDER RAY BEAR", elderReach, elder, &E::Elder_Ray_Bear_Series));
    t.push_back(row("ELDER RAY BULL", elderReach, elder, &E::Elder_Ray_Bull_Series));
    // The 1-2-2-1 smoothing of the median price: four days, whatever the period.
    t.push_back(row(
        "EHLERS", [](const P&) { return 4; }, [](E& e) { e.Calc_Ehlers_Filter(e.Ehlers_Period_User); },
        &E::Ehlers_Series));
    t.push_back(row(
        "GD(SMA)", gdReach, [](E& e) { e.Calc_GD(e.GD1_Period_User, 0); }, &E::GD_SMA_Series));
    t.push_back(row(
        "GD(WMA)", gdReach, [](E& e) { e.Calc_GD(e.GD1_Period_User, 1); }, &E::GD_WMA_Series));
    t.push_back(row(
        "GD(EMA)", gdReach, [](E& e) { e.Calc_GD(e.GD1_Period_User, 2); }, &E::GD_EMA_Series));
    t.push_back(row(
        "GD(HMA)", gdReach, [](E& e) { e.Calc_GD(e.GD1_Period_User, 3); }, &E::GD_HMA_Series));
    t.push_back(row(
        "GAPO", [](const P& q) { return period(q.GAPO_Period_User); }, [](E& e) { e.Calc_GAPO(e.GAPO_Period_User); },
        &E::GAPO_Series));
    // The n-day average of price and volume changes over n days.
    t.push_back(row(
        "VELTRAKE", [](const P& q) { return 2 * period(q.VELTRAKE_Period_User); },
        [](E& e) { e.Calc_VELTRAKE(e.VELTRAKE_Period_User); }, &E::VELTRAKE_Series));
    t.push_back(row(
        "IBSI", [](const P& q) { return 2 * period(q.IBSI_Period_User); },
        [](E& e) { e.Calc_IBSI(e.IBSI_Period_User); }, &E::IBSI_Series));
    t.push_back(row(
        "IMI", [](const P& q) { return 2 * period(q.IMI_Period_User) - 1; },
        [](E& e) { e.Calc_IMI(e.IMI_Period_User); }, &E::IMI_Series));
    // The efficiency of the day's window (n changes); the adaptive smoothing has no
    // period of its own and starts on the oldest loaded day.
    t.push_back(row(
        "KAMA", [](const P& q) { return period(q.KAMA_Period_User) + 1; },
        [](E& e) { e.Calc_KAMA(e.KAMA_Period_User); }, &E::KAMA_Series));
    t.push_back(row(
        "K%D(D)", [](const P& q) { return 2 * period(q.Stoch_Fast_User) + period(q.Stoch_Slow_User) - 2; }, stochastic,
        &E::Stoch_D_Series));
    t.push_back(row(
        "K%D(K)", [](const P& q) { return 2 * period(q.Stoch_Fast_User) - 1; }, stochastic, &E::Stoch_K_Series));
    WatchIndicator regression = row(
        "LINEARE REGRESSION", [](const P& q) { return period(q.LinReg_Period_User); },
        [](E& e) { e.Calc_Linear_Regression(e.LinReg_Period_User); }, &E::LinReg_Slope_Series);
    regression.singlePrecision = false;
    t.push_back(regression);
    t.push_back(row(
        "MACD", [](const P& q) { return longer(q.MACD_Fast_User, q.MACD_Slow_User); },
        [](E& e) { e.Calc_MACD(e.MACD_Fast_User, e.MACD_Slow_User, e.MACD_Trigger_User); }, &E::MACD_Series));
    // The long-day average of the ratio of two chained exponential averages of the range.
    t.push_back(row(
        "MASS", [](const P& q) { return 2 * period(q.Mass_Short_User) + period(q.Mass_Long_User) - 2; },
        [](E& e) { e.Calc_Mass_Index(e.Mass_Short_User, e.Mass_Long_User); }, &E::Mass_Index_Series));
    t.push_back(row(
        "MFI", [](const P& q) { return 2 * period(q.MFI_Period_User); }, [](E& e) { e.Calc_MFI(e.MFI_Period_User); },
        &E::MFI_Series));
    t.push_back(row(
        "MOMENTUM", [](const P& q) { return 2 * period(q.Momentum_Period_User); },
        [](E& e) { e.Calc_Momentum(e.Momentum_Period_User); }, &E::Momentum_Series));
    t.push_back(row(
        "PAIN", [](const P& q) { return period(q.PAIN_Period_User); }, [](E& e) { e.Calc_PAIN(e.PAIN_Period_User); },
        &E::PAIN_Series));
    // The efficiency over n changes, smoothed by the factor 1/3 (period 5).
    t.push_back(row(
        "PFE", [](const P& q) { return period(q.PFE_Period_User) + 5; }, [](E& e) { e.Calc_PFE(e.PFE_Period_User); },
        &E::PFE_Series));
    t.push_back(row("PIVOT-R3", pivotReach, pivots, &E::Pivot_R3_Series));
    t.push_back(row("PIVOT-R2", pivotReach, pivots, &E::Pivot_R2_Series));
    t.push_back(row("PIVOT-R1", pivotReach, pivots, &E::Pivot_R1_Series));
    t.push_back(row("PIVOT-S1", pivotReach, pivots, &E::Pivot_S1_Series));
    t.push_back(row("PIVOT-S2", pivotReach, pivots, &E::Pivot_S2_Series));
    t.push_back(row("PIVOT-S3", pivotReach, pivots, &E::Pivot_S3_Series));
    t.push_back(row(
        "PPO", [](const P& q) { return longer(q.PPO_Fast_User, q.PPO_Slow_User); },
        [](E& e) { e.Calc_PPO(e.PPO_Fast_User, e.PPO_Slow_User); }, &E::PPO_Series));
    t.push_back(row(
        "QSTICK", [](const P& q) { return period(q.QStick_Period_User); }, qstick, &E::QStick_Series));
    t.push_back(row(
        "RAVI", [](const P& q) { return longer(q.RAVI_Short_User, q.RAVI_Long_User); },
        [](E& e) { e.Calc_RAVI(e.RAVI_Short_User, e.RAVI_Long_User); }, &E::RAVI_Series));
    t.push_back(row(
        "ROC", [](const P& q) { return 2 * period(q.ROC_Period_User); }, [](E& e) { e.Calc_ROC(e.ROC_Period_User); },
        &E::ROC_Series));
    t.push_back(row("RSI", rsiReach, rsi, &E::RSI_Series));
    // The n-day average of the vigour, which reads four days.
    t.push_back(row(
        "RVI", [](const P& q) { return period(q.RVI_Period_User) + 3; }, [](E& e) { e.Calc_RVI(e.RVI_Period_User); },
        &E::RVI_Series));
    t.push_back(row(
        "SHO", [](const P& q) { return period(q.SHO_Period_User); }, [](E& e) { e.Calc_QStick_SHO(e.SHO_Period_User); },
        &E::SHO_Series));
    t.push_back(row("ST", stReach, stc, &E::ST_Series));
    // STC: the half-way step towards ST (a factor of 1/2: period 3).
    WatchIndicator cycle = row(
        "STC", [](const P& q) { return stReach(q) + 2; }, stc, &E::STC_Series);
    cycle.singlePrecision = false;  // whole numbers
    t.push_back(cycle);
    // n changes of the 1-2-2-1 smoothed close (four days each).
    t.push_back(row(
        "SRSI", [](const P& q) { return period(q.RSI_Period_User) + 4; }, rsi, &E::SRSI_Series));
    t.push_back(row(
        "TBI", [](const P& q) { return longer(q.TBI_Short_User, q.TBI_Long_User); },
        [](E& e) { e.Calc_TBI(e.TBI_Short_User, e.TBI_Long_User); }, &E::TBI_Series));
    // The n-day average of sums over n + 1 changes (each less the run of the other side,
    // which, like an exponential average, may start further back). The watch value is the
    // main TCF line; the preview shows the TCF+ line.
    t.push_back(row(
        "TCF", [](const P& q) { return 2 * period(q.TCF_Period_User) + 1; },
        [](E& e) { e.Calc_TCF(e.TCF_Period_User); }, &E::TCF_Series, &E::TCF_Plus_Series));
    // The n-day average of the momenta (n days apart) of a 2n-day window.
    t.push_back(row(
        "TDI", [](const P& q) { return 4 * period(q.TDI_Period_User) - 1; },
        [](E& e) { e.Calc_TDI(e.TDI_Period_User); }, &E::TDI_Series));
    // The short window over the distances from the long average.
    t.push_back(row(
        "TII", [](const P& q) { return period(q.TII_Short_User) + period(q.TII_Long_User) - 1; },
        [](E& e) { e.Calc_TII(e.TII_Short_User, e.TII_Long_User); }, &E::TII_Series));
    // The change of the third of three chained exponential averages.
    t.push_back(row(
        "TRIX", [](const P& q) { return 3 * period(q.TRIX_Period_User) - 1; },
        [](E& e) { e.Calc_TRIX(e.TRIX_Period_User, e.TRIX_Period_User, e.TRIX_Period_User, e.TRIX_Trigger_User); },
        &E::TRIX_Series));
    // The short over the long exponential average of the day's change.
    t.push_back(row(
        "TSI", [](const P& q) { return period(q.TSI_Short_User) + period(q.TSI_Long_User); },
        [](E& e) { e.Calc_TSI(e.TSI_Short_User, e.TSI_Long_User); }, &E::TSI_Series));
    // The exponential average n, its factor scaled by the balance of n changes.
    t.push_back(row(
        "VIDYA", [](const P& q) { return 2 * period(q.VIDYA_Period_User); },
        [](E& e) { e.Calc_VIDYA(e.VIDYA_Period_User); }, &E::VIDYA_Series));
    t.push_back(row(
        "WILLIAMS%R", [](const P& q) { return 2 * period(q.Williams_Period_User) - 1; },
        [](E& e) { e.Calc_Williams_R(e.Williams_Period_User); }, &E::Williams_R_Series));
    return t;
}

QString nameOf(const WatchIndicator& indicator) {
    return QString::fromUtf8(indicator.name.data(), static_cast<qsizetype>(indicator.name.size()));
}

QString formatted(double value, bool singlePrecision, std::string_view pattern) {
    return QString::fromStdString(singlePrecision ? platform::formatPatternSingle(static_cast<float>(value), pattern)
                                                  : platform::formatPattern(value, pattern));
}

// The value of a series, or of the newest close for "CLOSE"; after the calculation. None
// when fewer days are loaded than the series reads.
std::optional<double> computedValue(IndicatorEngine& engine, const WatchIndicator& indicator, const SeriesRef& series,
                                    int reach) {
    if (engine.prices().Days_Loaded < std::max(reach, 1)) return std::nullopt;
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
    return computedValue(engine, indicator, indicator.value, Watch_Reach(indicator, engine));
}

int Watch_Reach(const WatchIndicator& indicator, const IndicatorParameters& parameters) {
    return indicator.reach(parameters);
}

QString Watch_Value_Text(double value, const WatchIndicator& indicator) {
    return formatted(value, indicator.singlePrecision, "#00.00");
}

std::optional<QString> Preview_Value_Text(IndicatorEngine& engine, const QString& name) {
    const WatchIndicator* indicator = findWatchIndicator(name);
    if (!indicator) return std::nullopt;
    const std::optional<double> value =
        computedValue(engine, *indicator, indicator->preview, indicator->previewReach(engine));
    if (!value) return std::nullopt;
    const bool position = indicator->name.ends_with("-POSITION");
    return formatted(*value, indicator->singlePrecision, position ? "#00.00" : "##0.00");
}

}  // namespace depot
