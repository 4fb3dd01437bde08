/*
 * Builds the table of watchable indicators and answers lookups, values and texts from it. Each row
 * pairs a calculation run on an IndicatorEngine with the series read on day 1, a preview series, a
 * precision flag and a function giving the calculation's arguments from the user's parameters.
 * Watch_Value and Preview_Value_Text first check that the loaded days cover the series' reach,
 * then run the calculation and read day 1. The table is a function-local static built on first
 * use. The lookup name list is a static copy of its names, so a list index is always a table
 * index.
 */
#include "depot/WatchIndicators.h"

#include <algorithm>

#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorReach.h"
#include "platform/NumberText.h"

namespace depot {
namespace {

using E = IndicatorEngine;
using P = IndicatorParameters;
using Args = std::vector<int>;
using Arguments = Args (*)(const P&);

// Builds a row formatted in single precision. An empty preview reference makes the preview read
// the watched series, so only rows given a fifth argument (DM+, DM-, TCF) preview another series.
WatchIndicator row(std::string_view name, Arguments arguments, void (*calculate)(E&), SeriesRef value,
                   SeriesRef preview = {}) {
    return {name, calculate, value, preview.empty() ? value : preview, true, arguments};
}

// Each row's calculation and, for the reach of its series (indicators/IndicatorReach.h),
// the arguments that calculation takes from the user's parameters.
std::vector<WatchIndicator> makeTable() {
    std::vector<WatchIndicator> t;
    // Several names share one calculation and one argument function: ADX, ADXR, DMI, DM+ and DM-
    // all run Calc_ADX_ADXR. Calculation lambdas read the periods from the engine's own fields,
    // while argument lambdas read the same fields from an IndicatorParameters. Both must name the
    // same fields in the same order, or the reach is computed for arguments the calculation does
    // not use.
    auto adx = [](E& e) { e.Calc_ADX_ADXR(e.ADX_Period_User); };
    auto adxArgs = [](const P& q) { return Args{q.ADX_Period_User}; };
    auto bollinger = [](E& e) { e.Calc_Bollinger(e.Bollinger_Period_User); };
    auto bollingerArgs = [](const P& q) { return Args{q.Bollinger_Period_User}; };
    auto stochastic = [](E& e) { e.Calc_Stochastic_KD(e.Stoch_Fast_User, e.Stoch_Slow_User); };
    auto stochasticArgs = [](const P& q) { return Args{q.Stoch_Fast_User, q.Stoch_Slow_User}; };
    auto pivots = [](E& e) { e.Calc_Pivot_Points(e.Pivot_Period_User); };
    auto pivotArgs = [](const P& q) { return Args{q.Pivot_Period_User}; };
    auto stc = [](E& e) { e.Calc_STC(e.STC_Short_User, e.STC_Long_User, e.STC_Cycle_User); };
    auto stcArgs = [](const P& q) { return Args{q.STC_Short_User, q.STC_Long_User, q.STC_Cycle_User}; };
    auto rsi = [](E& e) { e.Calc_RSI_SRSI(e.RSI_Period_User); };
    auto rsiArgs = [](const P& q) { return Args{q.RSI_Period_User}; };
    auto elder = [](E& e) { e.Calc_Elder_Ray(e.Elder_Ray_Period_User); };
    auto elderArgs = [](const P& q) { return Args{q.Elder_Ray_Period_User}; };
    // Shared by the four GD rows. The constant second argument of Calc_GD differs per row and is
    // not in the argument list, so only the period enters their reach.
    auto gdArgs = [](const P& q) { return Args{q.GD1_Period_User}; };
    // The push order is the order of the window's lists and the index findWatchIndicator maps
    // names to.
    t.push_back(row("ADX", adxArgs, adx, &E::ADX_Series));
    t.push_back(row("ADXR", adxArgs, adx, &E::ADXR_Series));
    t.push_back(row(
        "AROON", [](const P& q) { return Args{q.Aroon_Period_User}; }, [](E& e) { e.Calc_Aroon(e.Aroon_Period_User); },
        &E::Aroon_Oscillator_Series));
    t.push_back(row(
        "AWESOME OSCILLATOR (AO)",
        [](const P& q) {
            return Args{q.AO_Short_User, q.AO_Long_User};
        },
        [](E& e) { e.Calc_Awesome_Oscillator(e.AO_Short_User, e.AO_Long_User); }, &E::AO_Series));
    t.push_back(row(
        "BOP", [](const P& q) { return Args{q.BOP_Period_User}; }, [](E& e) { e.Calc_BOP(e.BOP_Period_User); },
        &E::BOP_Series));
    t.push_back(row("BOLLINGER%B", bollingerArgs, bollinger, &E::Bollinger_PctB_Series));
    t.push_back(row("BOLLINGER-POSITION", bollingerArgs, bollinger, &E::Bollinger_Position_Series));
    t.push_back(row(
        "DONCHIAN-POSITION", [](const P& q) { return Args{q.Donchian_Period_User}; },
        [](E& e) { e.Calc_Donchian(e.Donchian_Period_User); }, &E::Donchian_Position_Series));
    t.push_back(row(
        "KELTNER-POSITION", [](const P& q) { return Args{q.Keltner_Period_User}; },
        [](E& e) { e.Calc_Keltner(e.Keltner_Period_User); }, &E::Keltner_Position_Series));
    // The factor passed to the calculation is not among the arguments, so only the period enters
    // the reach; STARC below does the same with its ATR factor.
    t.push_back(row(
        "KIRSHENBAUM-POSITION", [](const P& q) { return Args{q.Kirshenbaum_Period_User}; },
        [](E& e) { e.Calc_Kirshenbaum(e.Kirshenbaum_Period_User, e.Kirshenbaum_Factor_User); },
        &E::Kirshenbaum_Position_Series));
    t.push_back(row(
        "STARC-POSITION", [](const P& q) { return Args{q.STARC_Period_User}; },
        [](E& e) { e.Calc_STARC(e.STARC_Period_User, e.STARC_ATR_Factor_User); }, &E::STARC_Position_Series));
    t.push_back(row(
        "CCI", [](const P& q) { return Args{q.CCI_Period_User}; }, [](E& e) { e.Calc_CCI(e.CCI_Period_User); },
        &E::CCI_Series));
    t.push_back(row(
        "CG OSZILLATOR", [](const P& q) { return Args{q.CG_Period_User}; },
        [](E& e) { e.Calc_CG_Oscillator(e.CG_Period_User); }, &E::CG_Series));
    t.push_back(row(
        "CHAIKIN VOLATILITÄT", [](const P& q) { return Args{q.Chaikin_Volatility_Period_User}; },
        [](E& e) { e.Calc_Chaikin_Volatility(e.Chaikin_Volatility_Period_User); }, &E::Chaikin_Volatility_Series));
    // "CLOSE" has no calculation, no series and no argument function. reachOf gives it
    // kPriceReach, computedValue reads Close_Series[1], and it is formatted from the double.
    t.push_back({"CLOSE", nullptr, {}, {}, false, nullptr});
    t.push_back(row(
        "CMF", [](const P& q) { return Args{q.CMF_Period_User}; }, [](E& e) { e.Calc_CMF(e.CMF_Period_User); },
        &E::CMF_Series));
    t.push_back(row(
        "CMO", [](const P& q) { return Args{q.CMO_Period_User}; }, [](E& e) { e.Calc_CMO(e.CMO_Period_User); },
        &E::CMO_Series));
    t.push_back(row(
        "COPPOCK",
        [](const P& q) {
            return Args{q.Coppock_ROC1_User, q.Coppock_ROC2_User, q.Coppock_WMA_User};
        },
        [](E& e) { e.Calc_Coppock(e.Coppock_ROC1_User, e.Coppock_ROC2_User, e.Coppock_WMA_User); },
        &E::Coppock_Series));
    t.push_back(row(
        "DEM", [](const P& q) { return Args{q.DEM_Period_User}; }, [](E& e) { e.Calc_DeMarker(e.DEM_Period_User); },
        &E::DEM_Series));
    t.push_back(row("DMI", adxArgs, adx, &E::DMI_Series));
    // The watch value is the day's raw directional movement; the preview shows the
    // smoothed directional indicator.
    t.push_back(row("DM+", adxArgs, adx, &E::DM_Plus_Raw_Series, &E::DM_Plus_Series));
    t.push_back(row("DM-", adxArgs, adx, &E::DM_Minus_Raw_Series, &E::DM_Minus_Series));
    t.push_back(row(
        "DSS(BRESSERT)", [](const P& q) { return Args{q.DSS_Bressert_Period_User}; },
        [](E& e) { e.Calc_DSS_Bressert(e.DSS_Bressert_Period_User); }, &E::DSS_Series));
    t.push_back(row("ELDER RAY BEAR", elderArgs, elder, &E::Elder_Ray_Bear_Series));
    t.push_back(row("ELDER RAY BULL", elderArgs, elder, &E::Elder_Ray_Bull_Series));
    t.push_back(row(
        "EHLERS", [](const P& q) { return Args{q.Ehlers_Period_User}; },
        [](E& e) { e.Calc_Ehlers_Filter(e.Ehlers_Period_User); }, &E::Ehlers_Series));
    t.push_back(row(
        "GD(SMA)", gdArgs, [](E& e) { e.Calc_GD(e.GD1_Period_User, 0); }, &E::GD_SMA_Series));
    t.push_back(row(
        "GD(WMA)", gdArgs, [](E& e) { e.Calc_GD(e.GD1_Period_User, 1); }, &E::GD_WMA_Series));
    t.push_back(row(
        "GD(EMA)", gdArgs, [](E& e) { e.Calc_GD(e.GD1_Period_User, 2); }, &E::GD_EMA_Series));
    t.push_back(row(
        "GD(HMA)", gdArgs, [](E& e) { e.Calc_GD(e.GD1_Period_User, 3); }, &E::GD_HMA_Series));
    t.push_back(row(
        "GAPO", [](const P& q) { return Args{q.GAPO_Period_User}; }, [](E& e) { e.Calc_GAPO(e.GAPO_Period_User); },
        &E::GAPO_Series));
    t.push_back(row(
        "VELTRAKE", [](const P& q) { return Args{q.VELTRAKE_Period_User}; },
        [](E& e) { e.Calc_VELTRAKE(e.VELTRAKE_Period_User); }, &E::VELTRAKE_Series));
    t.push_back(row(
        "IBSI", [](const P& q) { return Args{q.IBSI_Period_User}; }, [](E& e) { e.Calc_IBSI(e.IBSI_Period_User); },
        &E::IBSI_Series));
    t.push_back(row(
        "IMI", [](const P& q) { return Args{q.IMI_Period_User}; }, [](E& e) { e.Calc_IMI(e.IMI_Period_User); },
        &E::IMI_Series));
    t.push_back(row(
        "KAMA", [](const P& q) { return Args{q.KAMA_Period_User}; }, [](E& e) { e.Calc_KAMA(e.KAMA_Period_User); },
        &E::KAMA_Series));
    t.push_back(row("K%D(D)", stochasticArgs, stochastic, &E::Stoch_D_Series));
    t.push_back(row("K%D(K)", stochasticArgs, stochastic, &E::Stoch_K_Series));
    WatchIndicator regression = row(
        "LINEARE REGRESSION", [](const P& q) { return Args{q.LinReg_Period_User}; },
        [](E& e) { e.Calc_Linear_Regression(e.LinReg_Period_User); }, &E::LinReg_Slope_Series);
    // Formatted with formatPattern on the double, not after narrowing to float.
    regression.singlePrecision = false;
    t.push_back(regression);
    t.push_back(row(
        "MACD",
        [](const P& q) {
            return Args{q.MACD_Fast_User, q.MACD_Slow_User, q.MACD_Trigger_User};
        },
        [](E& e) { e.Calc_MACD(e.MACD_Fast_User, e.MACD_Slow_User, e.MACD_Trigger_User); }, &E::MACD_Series));
    t.push_back(row(
        "MASS",
        [](const P& q) {
            return Args{q.Mass_Short_User, q.Mass_Long_User};
        },
        [](E& e) { e.Calc_Mass_Index(e.Mass_Short_User, e.Mass_Long_User); }, &E::Mass_Index_Series));
    t.push_back(row(
        "MFI", [](const P& q) { return Args{q.MFI_Period_User}; }, [](E& e) { e.Calc_MFI(e.MFI_Period_User); },
        &E::MFI_Series));
    t.push_back(row(
        "MOMENTUM", [](const P& q) { return Args{q.Momentum_Period_User}; },
        [](E& e) { e.Calc_Momentum(e.Momentum_Period_User); }, &E::Momentum_Series));
    t.push_back(row(
        "PAIN", [](const P& q) { return Args{q.PAIN_Period_User}; }, [](E& e) { e.Calc_PAIN(e.PAIN_Period_User); },
        &E::PAIN_Series));
    t.push_back(row(
        "PFE", [](const P& q) { return Args{q.PFE_Period_User}; }, [](E& e) { e.Calc_PFE(e.PFE_Period_User); },
        &E::PFE_Series));
    t.push_back(row("PIVOT-R3", pivotArgs, pivots, &E::Pivot_R3_Series));
    t.push_back(row("PIVOT-R2", pivotArgs, pivots, &E::Pivot_R2_Series));
    t.push_back(row("PIVOT-R1", pivotArgs, pivots, &E::Pivot_R1_Series));
    t.push_back(row("PIVOT-S1", pivotArgs, pivots, &E::Pivot_S1_Series));
    t.push_back(row("PIVOT-S2", pivotArgs, pivots, &E::Pivot_S2_Series));
    t.push_back(row("PIVOT-S3", pivotArgs, pivots, &E::Pivot_S3_Series));
    t.push_back(row(
        "PPO",
        [](const P& q) {
            return Args{q.PPO_Fast_User, q.PPO_Slow_User};
        },
        [](E& e) { e.Calc_PPO(e.PPO_Fast_User, e.PPO_Slow_User); }, &E::PPO_Series));
    t.push_back(row(
        "QSTICK", [](const P& q) { return Args{q.QStick_Period_User}; },
        [](E& e) { e.Calc_QStick_SHO(e.QStick_Period_User); }, &E::QStick_Series));
    t.push_back(row(
        "RAVI",
        [](const P& q) {
            return Args{q.RAVI_Short_User, q.RAVI_Long_User};
        },
        [](E& e) { e.Calc_RAVI(e.RAVI_Short_User, e.RAVI_Long_User); }, &E::RAVI_Series));
    t.push_back(row(
        "ROC", [](const P& q) { return Args{q.ROC_Period_User}; }, [](E& e) { e.Calc_ROC(e.ROC_Period_User); },
        &E::ROC_Series));
    t.push_back(row("RSI", rsiArgs, rsi, &E::RSI_Series));
    t.push_back(row(
        "RVI", [](const P& q) { return Args{q.RVI_Period_User}; }, [](E& e) { e.Calc_RVI(e.RVI_Period_User); },
        &E::RVI_Series));
    t.push_back(row(
        "SHO", [](const P& q) { return Args{q.SHO_Period_User}; }, [](E& e) { e.Calc_QStick_SHO(e.SHO_Period_User); },
        &E::SHO_Series));
    t.push_back(row("ST", stcArgs, stc, &E::ST_Series));
    WatchIndicator cycle = row("STC", stcArgs, stc, &E::STC_Series);
    cycle.singlePrecision = false;  // whole numbers
    t.push_back(cycle);
    t.push_back(row("SRSI", rsiArgs, rsi, &E::SRSI_Series));
    t.push_back(row(
        "TBI",
        [](const P& q) {
            return Args{q.TBI_Short_User, q.TBI_Long_User};
        },
        [](E& e) { e.Calc_TBI(e.TBI_Short_User, e.TBI_Long_User); }, &E::TBI_Series));
    // The watch value is the main TCF line; the preview shows the TCF+ line.
    t.push_back(row(
        "TCF", [](const P& q) { return Args{q.TCF_Period_User}; }, [](E& e) { e.Calc_TCF(e.TCF_Period_User); },
        &E::TCF_Series, &E::TCF_Plus_Series));
    t.push_back(row(
        "TDI", [](const P& q) { return Args{q.TDI_Period_User}; }, [](E& e) { e.Calc_TDI(e.TDI_Period_User); },
        &E::TDI_Series));
    t.push_back(row(
        "TII",
        [](const P& q) {
            return Args{q.TII_Short_User, q.TII_Long_User};
        },
        [](E& e) { e.Calc_TII(e.TII_Short_User, e.TII_Long_User); }, &E::TII_Series));
    t.push_back(row(
        "TRIX",
        [](const P& q) {
            // The period appears three times, as in the call to Calc_TRIX, so the reach sees the
            // same four arguments the calculation gets.
            return Args{q.TRIX_Period_User, q.TRIX_Period_User, q.TRIX_Period_User, q.TRIX_Trigger_User};
        },
        [](E& e) { e.Calc_TRIX(e.TRIX_Period_User, e.TRIX_Period_User, e.TRIX_Period_User, e.TRIX_Trigger_User); },
        &E::TRIX_Series));
    t.push_back(row(
        "TSI",
        [](const P& q) {
            return Args{q.TSI_Short_User, q.TSI_Long_User};
        },
        [](E& e) { e.Calc_TSI(e.TSI_Short_User, e.TSI_Long_User); }, &E::TSI_Series));
    t.push_back(row(
        "VIDYA", [](const P& q) { return Args{q.VIDYA_Period_User}; }, [](E& e) { e.Calc_VIDYA(e.VIDYA_Period_User); },
        &E::VIDYA_Series));
    t.push_back(row(
        "WILLIAMS%R", [](const P& q) { return Args{q.Williams_Period_User}; },
        [](E& e) { e.Calc_Williams_R(e.Williams_Period_User); }, &E::Williams_R_Series));
    return t;
}

// The string_view is not null-terminated, so its size is passed. Reading it as UTF-8 keeps the "Ä"
// of "CHAIKIN VOLATILITÄT".
QString nameOf(const WatchIndicator& indicator) {
    return QString::fromUtf8(indicator.name.data(), static_cast<qsizetype>(indicator.name.size()));
}

// With singlePrecision the value is narrowed to float first, so digits beyond a float's precision
// do not show in the text.
QString formatted(double value, bool singlePrecision, std::string_view pattern) {
    return QString::fromStdString(singlePrecision ? platform::formatPatternSingle(static_cast<float>(value), pattern)
                                                  : platform::formatPattern(value, pattern));
}

// The reach of one of the row's series with the user's parameters; "CLOSE" reads its day.
int reachOf(const WatchIndicator& indicator, const SeriesRef& series, const IndicatorParameters& parameters) {
    // Without an argument function the row only reads the newest price.
    if (!indicator.arguments) return kPriceReach;
    return Series_Reach(series, indicator.arguments(parameters));
}

// The value of a series, or of the newest close for "CLOSE"; after the calculation. None
// when fewer days are loaded than the series reads.
std::optional<double> computedValue(IndicatorEngine& engine, const WatchIndicator& indicator, const SeriesRef& series,
                                    int reach) {
    // Checked before the calculation runs, so a share with too few days, or none, is never
    // calculated and gives nullopt rather than a value built on prices of 0.
    if (!Has_Value(engine.prices(), reach)) return std::nullopt;
    if (!indicator.calculate) return engine.prices().Close_Series[1];
    indicator.calculate(engine);
    // Day 1 is the newest day; the series holds it only after the calculation above.
    return series.value(engine, 1);
}

}  // namespace

const std::vector<WatchIndicator>& Watch_Indicators() {
    // A function-local static is initialised once even when worker threads call this at the same
    // time; afterwards the table is only read.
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
    // GAPO follows EHLERS in the table (EHLERS 25, four GD rows, GAPO 30). move(30, 26) leaves
    // GAPO at 26, right after EHLERS, and shifts the GD rows down by one.
    names.move(names.indexOf(QStringLiteral("GAPO")), names.indexOf(QStringLiteral("EHLERS")) + 1);
    const qsizetype s1 = names.indexOf(QStringLiteral("PIVOT-S1"));
    // Relies on PIVOT-S1, S2 and S3 being adjacent in table order.
    names.swapItemsAt(s1, s1 + 2);  // S1, S2, S3 -> S3, S2, S1
    names.removeAll(QStringLiteral("SRSI"));
    // The table holds ST, STC, SRSI in that order, so removing SRSI leaves ST's index unchanged,
    // and the result reads SRSI, ST, STC.
    names.insert(names.indexOf(QStringLiteral("ST")), QStringLiteral("SRSI"));
    return names;
}

const WatchIndicator* findWatchIndicator(const QString& name) {
    // Built from the table, so the index found here is the row's index in Watch_Indicators(). The
    // name is upper-cased before the search. An empty or unknown name gives -1 and nullptr, and a
    // duplicate name would match its first row.
    static const QStringList names = Watch_Indicator_List_Names();
    const qsizetype index = names.indexOf(name.toUpper());
    return index < 0 ? nullptr : &Watch_Indicators()[static_cast<size_t>(index)];
}

std::optional<double> Watch_Value(IndicatorEngine& engine, const WatchIndicator& indicator) {
    // The engine itself supplies the parameters, so the reach uses the same fields the calculation
    // reads.
    return computedValue(engine, indicator, indicator.value, Watch_Reach(indicator, engine));
}

int Watch_Reach(const WatchIndicator& indicator, const IndicatorParameters& parameters) {
    return reachOf(indicator, indicator.value, parameters);
}

QString Watch_Value_Text(double value, const WatchIndicator& indicator) {
    return formatted(value, indicator.singlePrecision, "#00.00");
}

std::optional<QString> Preview_Value_Text(IndicatorEngine& engine, const QString& name) {
    const WatchIndicator* indicator = findWatchIndicator(name);
    if (!indicator) return std::nullopt;
    const std::optional<double> value =
        computedValue(engine, *indicator, indicator->preview, reachOf(*indicator, indicator->preview, engine));
    if (!value) return std::nullopt;
    // True for the five names BOLLINGER-, DONCHIAN-, KELTNER-, KIRSHENBAUM- and STARC-POSITION.
    const bool position = indicator->name.ends_with("-POSITION");
    return formatted(*value, indicator->singlePrecision, position ? "#00.00" : "##0.00");
}

}  // namespace depot
