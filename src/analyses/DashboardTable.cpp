/*
 * Holds the dashboard's five slot groups and the indicators their slots can show, and turns a
 * slot's combo text into what the slot displays. Dashboard_Slot trims and upper-cases the name and
 * checks it against the group's known names. Dashboard_Indicator_Value then finds the indicator's
 * row, checks that the loaded days cover the reach of the user's parameters, runs the calculation
 * and reads day 1 of its series. The value becomes a "##0.00" label plus, by the group's display
 * kind, a rating arrow or a marker position in twips. Both tables are function-local statics built
 * on first use.
 */
#include "analyses/DashboardTable.h"

#include <algorithm>

#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorNames.h"
#include "indicators/IndicatorReach.h"
#include "platform/NumberText.h"

namespace analyses {
namespace {

using E = IndicatorEngine;

// Literals are read as UTF-8 so names such as "CHAIKIN VOLATILITÄT" keep their umlaut.
QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* name : list) out << QString::fromUtf8(name);
    return out;
}

// The push order must follow the enum values, because Dashboard_Group indexes this vector by
// static_cast<size_t>(group). Here that order is TrendDetector, Oszillator, Trendfolger, Baender,
// NichtLinear, which differs from Dashboard_Settings_Order. Any name a group accepts must also be
// a row of indicators(). Otherwise Dashboard_Indicator_Value finds no row, and the slot shows "NA"
// as if the share were too short.
std::vector<DashboardGroupRow> makeGroups() {
    std::vector<DashboardGroupRow> groups;
    groups.push_back({DashboardGroup::TrendDetector, QStringLiteral("Label_Header_TrendDetector"),
                      QStringLiteral("Trendbestimmer"), QStringLiteral("Trend_Detector"), 8, 8,
                      QStringLiteral("REG_TREND_0"), QStringLiteral("REG_TREND_0"), DashboardDisplay::Marker,
                      names({"ADX", "ADXR", "AROON", "DMI", "DM+", "DM-", "GAPO", "PFE", "ST", "STC", "TCF", "TDI"}),
                      names({"ADX", "ADXR", "AROON", "AWESOME OSCILLATOR (AO)", "BOLLINGER%B", "BOP", "CCI",
                             "CHAIKIN VOLATILITÄT", "CMF", "CMO", "DEM", "DMI", "DM+", "DM-", "DSS(BRESSERT)", "GAPO",
                             "VELTRAKE", "IBSI", "IMI", "K%D(D)", "LIN. REGRESSION", "MFI", "MOMENTUM", "PFE", "PPO",
                             "QSTICK", "ROC", "RSI", "RVI", "SHO", "ST", "STC", "TBI", "TCF", "TDI", "TII", "TRIX",
                             "WILLIAMS%R"})});
    // The two key stems differ only in case: the first one is read by the loader and the second is
    // written by the saver.
    groups.push_back({DashboardGroup::Oszillator, QStringLiteral("Label_Header_Oszillator"),
                      QStringLiteral("Oszillatoren"), QStringLiteral("Oszillator"), 8, 8,
                      QStringLiteral("REG_Oszillator_0"), QStringLiteral("REG_OSZILLATOR_0"), DashboardDisplay::Marker,
                      names({"BOP", "CMO", "COPPOCK", "DSS(BRESSERT)", "ELDER RAY BEAR", "ELDER RAY BULL", "VELTRAKE",
                             "IBSI", "IMI", "K%D(K)", "K%D(D)", "LIN. REGRESSION", "MFI", "MOMENTUM", "PAIN", "PPO",
                             "QSTICK", "ROC", "RSI", "SHO", "SRSI", "RVI", "TSI"}),
                      names({"ADX", "ADXR", "AROON", "AWESOME OSCILLATOR (AO)", "BOLLINGER%B", "BOP", "CCI",
                             "CG OSZILLATOR", "CHAIKIN VOLATILITÄT", "CMF", "CMO", "COPPOCK", "DEM", "DMI", "DM+", "DM-",
                             "DSS(BRESSERT)", "ELDER RAY BEAR", "ELDER RAY BULL", "VELTRAKE", "IBSI", "IMI",
                             "LIN. REGRESSION", "K%D(D)", "K%D(K)", "MFI", "MOMENTUM", "PAIN", "PFE", "PPO", "QSTICK",
                             "ROC", "RSI", "SRSI", "RVI", "SHO", "TBI", "TCF", "TDI", "TII", "TSI", "TRIX",
                             "WILLIAMS%R"})});
    // The fourth slot is never shown: its settings are read and never applied.
    groups.push_back({DashboardGroup::Trendfolger, QStringLiteral("Label_Header_Trendfolger"),
                      QStringLiteral("Trendfolger"), QStringLiteral("Trendfolger"), 4, 3,
                      QStringLiteral("REG_TRENDFOLGER_0"), QStringLiteral("REG_TRENDFOLGER_0"),
                      DashboardDisplay::ValueOnly, names({"CCI", "TBI", "TII", "MACD"}),
                      names({"ADX", "ADXR", "AROON", "AWESOME OSCILLATOR (AO)", "BOLLINGER%B", "BOP", "CCI",
                             "CHAIKIN VOLATILITÄT", "CMF", "CMO", "DEM", "DMI", "DM+", "DM-", "GD", "DSS(BRESSERT)",
                             "VELTRAKE", "IBSI", "K%D(D)", "K%D(K)", "LINEARE REGRESSION", "MACD", "MFI", "MOMENTUM",
                             "ROC", "RSI", "RVI", "SHO", "TBI", "TCF", "TDI", "TII", "TRIX", "WILLIAMS%R"})});
    // The same list serves both of the group's name lists. Every band name needs a row below and a
    // case in Dashboard_Marker_Twips.
    const QStringList bands = names({"ATR", "BOLLINGER", "DONCHIAN", "KELTNER", "KIRSHENBAUM", "PIVOT", "STARC"});
    groups.push_back({DashboardGroup::Baender, QStringLiteral("Label_Header_Bänder"), QStringLiteral("Bänder"),
                      QStringLiteral("Bänder"), 6, 6, QStringLiteral("REG_BAND_0"), QStringLiteral("REG_BAND_0"),
                      DashboardDisplay::Marker, bands, bands});
    // SMA, EMA, WMA and HMA each resolve to one averaging type of Calc_GD with the user's GD1
    // period.
    const QStringList filters = names({"EHLERS", "KAMA", "VIDYA", "SMA", "EMA", "WMA", "HMA"});
    groups.push_back({DashboardGroup::NichtLinear, QStringLiteral("Label_Header_Nichtlinear"),
                      QStringLiteral("Nichtlineare Filter"), QStringLiteral("NichtLinear"), 4, 4,
                      QStringLiteral("REG_NichtLinear_0"), QStringLiteral("REG_NichtLinear_0"),
                      DashboardDisplay::Rating, filters, filters});
    return groups;
}

using P = IndicatorParameters;
using Args = std::vector<int>;

// A name's calculation with the user parameters and the series read at day 1; for the
// reach of the series (indicators/IndicatorReach.h) the user period the calculation takes,
// or all the arguments it passes where it takes more.
struct DashboardIndicator {
    // Compared byte for byte with the UTF-8 of the upper-cased combo text, so it must be written
    // in upper case.
    const char* name;
    // Takes every period from the engine's user settings; nothing is passed in.
    void (*calculate)(E& e);
    SeriesRef series;
    // The user setting that holds the period, used for the reach when arguments is null. Every row
    // sets exactly one of period and arguments. A row with neither would make reach dereference a
    // null member pointer.
    std::int16_t P::*period = nullptr;
    Args (*arguments)(const P& q) = nullptr;

    // ADX with a user period of 14 asks Series_Reach about {14}. MACD asks about its fast, slow
    // and trigger settings in the order the calculation takes them.
    int reach(const P& q) const {
        return arguments ? Series_Reach(series, arguments(q)) : Series_Reach(series, {q.*period});
    }
};

// Names are unique here, and the lookup takes the first match. Several names share one
// calculation, as the ADX family does. "LIN. REGRESSION" and "LINEARE REGRESSION" are one row
// under the two spellings the groups use. QSTICK and SHO call the same calculation with different
// user periods.
const std::vector<DashboardIndicator>& indicators() {
    static const std::vector<DashboardIndicator> table{
        {"ADX", [](E& e) { e.Calc_ADX_ADXR(e.ADX_Period_User); }, &E::ADX_Series, &P::ADX_Period_User},
        {"ADXR", [](E& e) { e.Calc_ADX_ADXR(e.ADX_Period_User); }, &E::ADXR_Series, &P::ADX_Period_User},
        {"DMI", [](E& e) { e.Calc_ADX_ADXR(e.ADX_Period_User); }, &E::DMI_Series, &P::ADX_Period_User},
        {"DM+", [](E& e) { e.Calc_ADX_ADXR(e.ADX_Period_User); }, &E::DM_Plus_Series, &P::ADX_Period_User},
        {"DM-", [](E& e) { e.Calc_ADX_ADXR(e.ADX_Period_User); }, &E::DM_Minus_Series, &P::ADX_Period_User},
        {"AROON", [](E& e) { e.Calc_Aroon(e.Aroon_Period_User); }, &E::Aroon_Oscillator_Series, &P::Aroon_Period_User},
        {"AWESOME OSCILLATOR (AO)", [](E& e) { e.Calc_Awesome_Oscillator(e.AO_Short_User, e.AO_Long_User); },
         &E::AO_Series, nullptr,
         [](const P& q) {
             return Args{q.AO_Short_User, q.AO_Long_User};
         }},
        {"BOLLINGER%B", [](E& e) { e.Calc_Bollinger(e.Bollinger_Period_User); }, &E::Bollinger_PctB_Series,
         &P::Bollinger_Period_User},
        {"BOP", [](E& e) { e.Calc_BOP(e.BOP_Period_User); }, &E::BOP_Series, &P::BOP_Period_User},
        {"CCI", [](E& e) { e.Calc_CCI(e.CCI_Period_User); }, &E::CCI_Series, &P::CCI_Period_User},
        {"CG OSZILLATOR", [](E& e) { e.Calc_CG_Oscillator(e.CG_Period_User); }, &E::CG_Series, &P::CG_Period_User},
        {"CHAIKIN VOLATILITÄT", [](E& e) { e.Calc_Chaikin_Volatility(e.Chaikin_Volatility_Period_User); },
         &E::Chaikin_Volatility_Series, &P::Chaikin_Volatility_Period_User},
        {"CMF", [](E& e) { e.Calc_CMF(e.CMF_Period_User); }, &E::CMF_Series, &P::CMF_Period_User},
        {"CMO", [](E& e) { e.Calc_CMO(e.CMO_Period_User); }, &E::CMO_Series, &P::CMO_Period_User},
        {"COPPOCK", [](E& e) { e.Calc_Coppock(e.Coppock_ROC1_User, e.Coppock_ROC2_User, e.Coppock_WMA_User); },
         &E::Coppock_Series, nullptr,
         [](const P& q) {
             return Args{q.Coppock_ROC1_User, q.Coppock_ROC2_User, q.Coppock_WMA_User};
         }},
        {"DEM", [](E& e) { e.Calc_DeMarker(e.DEM_Period_User); }, &E::DEM_Series, &P::DEM_Period_User},
        {"DSS(BRESSERT)", [](E& e) { e.Calc_DSS_Bressert(e.DSS_Bressert_Period_User); }, &E::DSS_Series,
         &P::DSS_Bressert_Period_User},
        {"ELDER RAY BEAR", [](E& e) { e.Calc_Elder_Ray(e.Elder_Ray_Period_User); }, &E::Elder_Ray_Bear_Series,
         &P::Elder_Ray_Period_User},
        {"ELDER RAY BULL", [](E& e) { e.Calc_Elder_Ray(e.Elder_Ray_Period_User); }, &E::Elder_Ray_Bull_Series,
         &P::Elder_Ray_Period_User},
        {"GAPO", [](E& e) { e.Calc_GAPO(e.GAPO_Period_User); }, &E::GAPO_Series, &P::GAPO_Period_User},
        {"GD", [](E& e) { e.Calc_GD(e.GD1_Period_User, 1); }, &E::GD_WMA_Series, &P::GD1_Period_User},
        {"VELTRAKE", [](E& e) { e.Calc_VELTRAKE(e.VELTRAKE_Period_User); }, &E::VELTRAKE_Series,
         &P::VELTRAKE_Period_User},
        {"IBSI", [](E& e) { e.Calc_IBSI(e.IBSI_Period_User); }, &E::IBSI_Series, &P::IBSI_Period_User},
        {"IMI", [](E& e) { e.Calc_IMI(e.IMI_Period_User); }, &E::IMI_Series, &P::IMI_Period_User},
        {"K%D(K)", [](E& e) { e.Calc_Stochastic_KD(e.Stoch_Fast_User, e.Stoch_Slow_User); }, &E::Stoch_K_Series,
         nullptr,
         [](const P& q) {
             return Args{q.Stoch_Fast_User, q.Stoch_Slow_User};
         }},
        {"K%D(D)", [](E& e) { e.Calc_Stochastic_KD(e.Stoch_Fast_User, e.Stoch_Slow_User); }, &E::Stoch_D_Series,
         nullptr,
         [](const P& q) {
             return Args{q.Stoch_Fast_User, q.Stoch_Slow_User};
         }},
        {"LIN. REGRESSION", [](E& e) { e.Calc_Linear_Regression(e.LinReg_Period_User); }, &E::LinReg_Slope_Series,
         &P::LinReg_Period_User},
        {"LINEARE REGRESSION", [](E& e) { e.Calc_Linear_Regression(e.LinReg_Period_User); }, &E::LinReg_Slope_Series,
         &P::LinReg_Period_User},
        {"MACD", [](E& e) { e.Calc_MACD(e.MACD_Fast_User, e.MACD_Slow_User, e.MACD_Trigger_User); }, &E::MACD_Series,
         nullptr,
         [](const P& q) {
             return Args{q.MACD_Fast_User, q.MACD_Slow_User, q.MACD_Trigger_User};
         }},
        {"MFI", [](E& e) { e.Calc_MFI(e.MFI_Period_User); }, &E::MFI_Series, &P::MFI_Period_User},
        {"MOMENTUM", [](E& e) { e.Calc_Momentum(e.Momentum_Period_User); }, &E::Momentum_Series,
         &P::Momentum_Period_User},
        {"PAIN", [](E& e) { e.Calc_PAIN(e.PAIN_Period_User); }, &E::PAIN_Series, &P::PAIN_Period_User},
        {"PFE", [](E& e) { e.Calc_PFE(e.PFE_Period_User); }, &E::PFE_Series, &P::PFE_Period_User},
        {"PPO", [](E& e) { e.Calc_PPO(e.PPO_Fast_User, e.PPO_Slow_User); }, &E::PPO_Series, nullptr,
         [](const P& q) {
             return Args{q.PPO_Fast_User, q.PPO_Slow_User};
         }},
        {"QSTICK", [](E& e) { e.Calc_QStick_SHO(e.QStick_Period_User); }, &E::QStick_Series, &P::QStick_Period_User},
        {"SHO", [](E& e) { e.Calc_QStick_SHO(e.SHO_Period_User); }, &E::SHO_Series, &P::SHO_Period_User},
        {"ROC", [](E& e) { e.Calc_ROC(e.ROC_Period_User); }, &E::ROC_Series, &P::ROC_Period_User},
        {"RSI", [](E& e) { e.Calc_RSI_SRSI(e.RSI_Period_User); }, &E::RSI_Series, &P::RSI_Period_User},
        {"SRSI", [](E& e) { e.Calc_RSI_SRSI(e.RSI_Period_User); }, &E::SRSI_Series, &P::RSI_Period_User},
        {"RVI", [](E& e) { e.Calc_RVI(e.RVI_Period_User); }, &E::RVI_Series, &P::RVI_Period_User},
        {"ST", [](E& e) { e.Calc_STC(e.STC_Short_User, e.STC_Long_User, e.STC_Cycle_User); }, &E::ST_Series, nullptr,
         [](const P& q) {
             return Args{q.STC_Short_User, q.STC_Long_User, q.STC_Cycle_User};
         }},
        {"STC", [](E& e) { e.Calc_STC(e.STC_Short_User, e.STC_Long_User, e.STC_Cycle_User); }, &E::STC_Series, nullptr,
         [](const P& q) {
             return Args{q.STC_Short_User, q.STC_Long_User, q.STC_Cycle_User};
         }},
        {"TBI", [](E& e) { e.Calc_TBI(e.TBI_Short_User, e.TBI_Long_User); }, &E::TBI_Series, nullptr,
         [](const P& q) {
             return Args{q.TBI_Short_User, q.TBI_Long_User};
         }},
        {"TCF", [](E& e) { e.Calc_TCF(e.TCF_Period_User); }, &E::TCF_Plus_Series, &P::TCF_Period_User},
        {"TDI", [](E& e) { e.Calc_TDI(e.TDI_Period_User); }, &E::TDI_Series, &P::TDI_Period_User},
        {"TII", [](E& e) { e.Calc_TII(e.TII_Short_User, e.TII_Long_User); }, &E::TII_Series, nullptr,
         [](const P& q) {
             return Args{q.TII_Short_User, q.TII_Long_User};
         }},
        {"TSI", [](E& e) { e.Calc_TSI(e.TSI_Short_User, e.TSI_Long_User); }, &E::TSI_Series, nullptr,
         [](const P& q) {
             return Args{q.TSI_Short_User, q.TSI_Long_User};
         }},
        {"TRIX",
         [](E& e) { e.Calc_TRIX(e.TRIX_Period_User, e.TRIX_Period_User, e.TRIX_Period_User, e.TRIX_Trigger_User); },
         &E::TRIX_Series, nullptr,
         [](const P& q) {
             return Args{q.TRIX_Period_User, q.TRIX_Period_User, q.TRIX_Period_User, q.TRIX_Trigger_User};
         }},
        {"WILLIAMS%R", [](E& e) { e.Calc_Williams_R(e.Williams_Period_User); }, &E::Williams_R_Series,
         &P::Williams_Period_User},
        {"ATR", [](E& e) { e.Calc_ATR_Bands(e.ATR_Period_User); }, &E::ATR_Position_Series, &P::ATR_Period_User},
        {"BOLLINGER", [](E& e) { e.Calc_Bollinger(e.Bollinger_Period_User); }, &E::Bollinger_Position_Series,
         &P::Bollinger_Period_User},
        {"DONCHIAN", [](E& e) { e.Calc_Donchian(e.Donchian_Period_User); }, &E::Donchian_Position_Series,
         &P::Donchian_Period_User},
        {"KELTNER", [](E& e) { e.Calc_Keltner(e.Keltner_Period_User); }, &E::Keltner_Position_Series,
         &P::Keltner_Period_User},
        {"KIRSHENBAUM", [](E& e) { e.Calc_Kirshenbaum(e.Kirshenbaum_Period_User, e.Kirshenbaum_Factor_User); },
         &E::Kirshenbaum_Position_Series, &P::Kirshenbaum_Period_User},
        {"STARC", [](E& e) { e.Calc_STARC(e.STARC_Period_User, e.STARC_ATR_Factor_User); }, &E::STARC_Position_Series,
         &P::STARC_Period_User},
        {"PIVOT", [](E& e) { e.Calc_Pivot_Points(e.Pivot_Period_User); }, &E::Pivot_Position_Series,
         &P::Pivot_Period_User},
        {"EHLERS", [](E& e) { e.Calc_Ehlers_Filter(e.Ehlers_Period_User); }, &E::Ehlers_Series, &P::Ehlers_Period_User},
        {"KAMA", [](E& e) { e.Calc_KAMA(e.KAMA_Period_User); }, &E::KAMA_Series, &P::KAMA_Period_User},
        {"VIDYA", [](E& e) { e.Calc_VIDYA(e.VIDYA_Period_User); }, &E::VIDYA_Series, &P::VIDYA_Period_User},
        {"SMA", [](E& e) { e.Calc_GD(e.GD1_Period_User, 0); }, &E::GD_SMA_Series, &P::GD1_Period_User},
        {"WMA", [](E& e) { e.Calc_GD(e.GD1_Period_User, 1); }, &E::GD_WMA_Series, &P::GD1_Period_User},
        {"EMA", [](E& e) { e.Calc_GD(e.GD1_Period_User, 2); }, &E::GD_EMA_Series, &P::GD1_Period_User},
        {"HMA", [](E& e) { e.Calc_GD(e.GD1_Period_User, 3); }, &E::GD_HMA_Series, &P::GD1_Period_User},
    };
    return table;
}

// Exact, case-sensitive comparison; callers pass the name already upper-cased.
bool isOneOf(const QString& name, std::initializer_list<const char*> list) {
    return std::any_of(list.begin(), list.end(), [&](const char* n) { return name == QLatin1String(n); });
}

}  // namespace

const std::vector<DashboardGroupRow>& Dashboard_Groups() {
    static const std::vector<DashboardGroupRow> groups = makeGroups();
    return groups;
}

// Indexes by enum value, so the enum must match makeGroups' push order.
const DashboardGroupRow& Dashboard_Group(DashboardGroup group) {
    return Dashboard_Groups()[static_cast<std::size_t>(group)];
}

// The marker sits 15 twips per unit along the scale. ADX 25 gives 375. AROON runs from -100 to 100
// through (v + 100) * 7.5, so -100 gives 0 and 100 gives 1500. TCF -50 gives 0. MOMENTUM 100 gives
// (100 - 50) * 15 = 750. A name without a case returns none and gets no marker, as CCI does in
// either group.
std::optional<double> Dashboard_Marker_Twips(DashboardGroup group, const QString& name, double v) {
    switch (group) {
        case DashboardGroup::TrendDetector:
            if (isOneOf(name, {"ADX", "ADXR", "DMI", "DM+", "DM-", "GAPO", "TDI"})) return v * 15.0;
            if (name == QLatin1String("AROON")) return (v + 100.0) * 7.5;
            if (name == QLatin1String("TCF")) return (v + 50.0) * 15.0;
            return std::nullopt;
        case DashboardGroup::Oszillator:
            if (isOneOf(name, {"ELDER RAY BEAR", "ELDER RAY BULL", "IBSI", "IMI", "MFI", "PFE", "PPO", "QSTICK", "RSI",
                               "SRSI", "RVI", "SHO"}))
                return v * 15.0;
            if (isOneOf(name, {"BOP", "CMO", "COPPOCK", "DSS(BRESSERT)", "VELTRAKE", "ROC"})) return (v + 50.0) * 15.0;
            if (isOneOf(name, {"MOMENTUM", "PAIN"})) return (v - 50.0) * 15.0;
            return std::nullopt;
        case DashboardGroup::Baender:
            // The position in the band, held at the scale's right edge from 100 on
            // (DONCHIAN is not held); nothing holds it below 0.
            if (name == QLatin1String("DONCHIAN") || v < 100.0) return v * 15.0;
            // A band position of 120 gives the scale width, while DONCHIAN at 120 gives 1800.
            return kDashboardScaleWidthTwips;
        case DashboardGroup::Trendfolger:
        case DashboardGroup::NichtLinear:
            return std::nullopt;
    }
    // Reached only for a value outside the enum's named cases.
    return std::nullopt;
}

bool Dashboard_Knows(DashboardGroup group, const QString& upperName) {
    // A plain contains, which is case-sensitive, so the name must arrive upper-cased.
    return Dashboard_Group(group).knownNames.contains(upperName);
}

// Scans the rows for the exact name. The reach is checked before any calculation, so a share too
// short for the user's periods never runs one. An unknown name and a too-short share both give
// none.
std::optional<double> Dashboard_Indicator_Value(IndicatorEngine& engine, const QString& upperName) {
    const QByteArray utf8 = upperName.toUtf8();
    for (const DashboardIndicator& row : indicators()) {
        if (utf8 != row.name) continue;
        // row.reach takes the engine as its parameters, so the engine's current user periods
        // decide the reach.
        if (!Has_Value(engine.prices(), row.reach(engine))) return std::nullopt;
        row.calculate(engine);
        // Day 1 of the series is the value the slot shows.
        return row.series.value(engine, 1);
    }
    return std::nullopt;
}

// The slot's outcome kinds are Empty, Unknown, NoValue and Shown. Empty and NoValue show "NA", and
// Unknown leaves the label as default-built. Only Shown carries a value, an arrow or marker, and a
// label.
DashboardSlotOutcome Dashboard_Slot(IndicatorEngine& engine, DashboardGroup group, const QString& comboText) {
    DashboardSlotOutcome out;
    // Blanks around a typed name are no part of it (the slot stores it trimmed as well).
    const QString name = comboText.trimmed().toUpper();
    if (name.isEmpty()) {
        out.kind = DashboardSlotOutcome::Kind::Empty;
        out.label = QStringLiteral("NA");
        return out;
    }
    if (!Dashboard_Knows(group, name)) {
        out.kind = DashboardSlotOutcome::Kind::Unknown;
        return out;
    }
    const std::optional<double> value = Dashboard_Indicator_Value(engine, name);
    if (!value) {
        // The share is too short for the indicator: no value, as a slot without a name.
        out.kind = DashboardSlotOutcome::Kind::NoValue;
        out.label = QStringLiteral("NA");
        return out;
    }
    out.kind = DashboardSlotOutcome::Kind::Shown;
    // The value goes through a single-precision float before formatting. For example, 23.4 reads
    // "23.40".
    out.label = QString::fromStdString(platform::formatPatternSingle(static_cast<float>(*value), "##0.00"));
    // Rating groups get an arrow from comparing the value with the day-1 close. The others get a
    // marker position, which stays empty for Trendfolger and for names Dashboard_Marker_Twips does
    // not place.
    if (Dashboard_Group(group).display == DashboardDisplay::Rating)
        out.arrowUp = Dashboard_Arrow_Up(*value, engine.prices().Close_Series[1]);
    else
        out.markerTwips = Dashboard_Marker_Twips(group, name, *value);
    return out;
}

}  // namespace analyses
