#include "analyses/DashboardTable.h"

#include <algorithm>

#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorNames.h"
#include "platform/NumberText.h"

namespace analyses {
namespace {

using E = IndicatorEngine;

QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* name : list) out << QString::fromUtf8(name);
    return out;
}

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
    const QStringList bands = names({"ATR", "BOLLINGER", "DONCHIAN", "KELTNER", "KIRSHENBAUM", "PIVOT", "STARC"});
    groups.push_back({DashboardGroup::Baender, QStringLiteral("Label_Header_Bänder"), QStringLiteral("Bänder"),
                      QStringLiteral("Bänder"), 6, 6, QStringLiteral("REG_BAND_0"), QStringLiteral("REG_BAND_0"),
                      DashboardDisplay::Marker, bands, bands});
    const QStringList filters = names({"EHLERS", "KAMA", "VIDYA", "SMA", "EMA", "WMA", "HMA"});
    groups.push_back({DashboardGroup::NichtLinear, QStringLiteral("Label_Header_Nichtlinear"),
                      QStringLiteral("Nichtlineare Filter"), QStringLiteral("NichtLinear"), 4, 4,
                      QStringLiteral("REG_NichtLinear_0"), QStringLiteral("REG_NichtLinear_0"),
                      DashboardDisplay::Rating, filters, filters});
    return groups;
}

// A name's calculation with the user parameters and the series read at day 1.
struct DashboardIndicator {
    const char* name;
    void (*calculate)(E& e);
    SeriesRef series;
};

const std::vector<DashboardIndicator>& indicators() {
    static const std::vector<DashboardIndicator> table{
        {"ADX", [](E& e) { e.Calc_ADX_ADXR(e.ADX_Period_User); }, &E::ADX_Series},
        {"ADXR", [](E& e) { e.Calc_ADX_ADXR(e.ADX_Period_User); }, &E::ADXR_Series},
        {"DMI", [](E& e) { e.Calc_ADX_ADXR(e.ADX_Period_User); }, &E::DMI_Series},
        {"DM+", [](E& e) { e.Calc_ADX_ADXR(e.ADX_Period_User); }, &E::DM_Plus_Series},
        {"DM-", [](E& e) { e.Calc_ADX_ADXR(e.ADX_Period_User); }, &E::DM_Minus_Series},
        {"AROON", [](E& e) { e.Calc_Aroon(e.Aroon_Period_User); }, &E::Aroon_Oscillator_Series},
        {"AWESOME OSCILLATOR (AO)", [](E& e) { e.Calc_Awesome_Oscillator(e.AO_Short_User, e.AO_Long_User); },
         &E::AO_Series},
        {"BOLLINGER%B", [](E& e) { e.Calc_Bollinger(e.Bollinger_Period_User); }, &E::Bollinger_PctB_Series},
        {"BOP", [](E& e) { e.Calc_BOP(e.BOP_Period_User); }, &E::BOP_Series},
        {"CCI", [](E& e) { e.Calc_CCI(e.CCI_Period_User); }, &E::CCI_Series},
        {"CG OSZILLATOR", [](E& e) { e.Calc_CG_Oscillator(e.CG_Period_User); }, &E::CG_Series},
        {"CHAIKIN VOLATILITÄT", [](E& e) { e.Calc_Chaikin_Volatility(e.Chaikin_Volatility_Period_User); },
         &E::Chaikin_Volatility_Series},
        {"CMF", [](E& e) { e.Calc_CMF(e.CMF_Period_User); }, &E::CMF_Series},
        {"CMO", [](E& e) { e.Calc_CMO(e.CMO_Period_User); }, &E::CMO_Series},
        {"COPPOCK", [](E& e) { e.Calc_Coppock(e.Coppock_ROC1_User, e.Coppock_ROC2_User, e.Coppock_WMA_User); },
         &E::Coppock_Series},
        {"DEM", [](E& e) { e.Calc_DeMarker(e.DEM_Period_User); }, &E::DEM_Series},
        {"DSS(BRESSERT)", [](E& e) { e.Calc_DSS_Bressert(e.DSS_Bressert_Period_User); }, &E::DSS_Series},
        {"ELDER RAY BEAR", [](E& e) { e.Calc_Elder_Ray(e.Elder_Ray_Period_User); }, &E::Elder_Ray_Bear_Series},
        {"ELDER RAY BULL", [](E& e) { e.Calc_Elder_Ray(e.Elder_Ray_Period_User); }, &E::Elder_Ray_Bull_Series},
        {"GAPO", [](E& e) { e.Calc_GAPO(e.GAPO_Period_User); }, &E::GAPO_Series},
        {"GD", [](E& e) { e.Calc_GD(e.GD1_Period_User, 1); }, &E::GD_WMA_Series},
        {"VELTRAKE", [](E& e) { e.Calc_VELTRAKE(e.VELTRAKE_Period_User); }, &E::VELTRAKE_Series},
        {"IBSI", [](E& e) { e.Calc_IBSI(e.IBSI_Period_User); }, &E::IBSI_Series},
        {"IMI", [](E& e) { e.Calc_IMI(e.IMI_Period_User); }, &E::IMI_Series},
        {"K%D(K)", [](E& e) { e.Calc_Stochastic_KD(e.Stoch_Fast_User, e.Stoch_Slow_User); }, &E::Stoch_K_Series},
        {"K%D(D)", [](E& e) { e.Calc_Stochastic_KD(e.Stoch_Fast_User, e.Stoch_Slow_User); }, &E::Stoch_D_Series},
        {"LIN. REGRESSION", [](E& e) { e.Calc_Linear_Regression(e.LinReg_Period_User); }, &E::LinReg_Slope_Series},
        {"LINEARE REGRESSION", [](E& e) { e.Calc_Linear_Regression(e.LinReg_Period_User); },
         &E::LinReg_Slope_Series},
        {"MACD", [](E& e) { e.Calc_MACD(e.MACD_Fast_User, e.MACD_Slow_User, e.MACD_Trigger_User); }, &E::MACD_Series},
        {"MFI", [](E& e) { e.Calc_MFI(e.MFI_Period_User); }, &E::MFI_Series},
        {"MOMENTUM", [](E& e) { e.Calc_Momentum(e.Momentum_Period_User); }, &E::Momentum_Series},
        {"PAIN", [](E& e) { e.Calc_PAIN(e.PAIN_Period_User); }, &E::PAIN_Series},
        {"PFE", [](E& e) { e.Calc_PFE(e.PFE_Period_User); }, &E::PFE_Series},
        {"PPO", [](E& e) { e.Calc_PPO(e.PPO_Fast_User, e.PPO_Slow_User); }, &E::PPO_Series},
        {"QSTICK", [](E& e) { e.Calc_QStick_SHO(e.QStick_Period_User); }, &E::QStick_Series},
        {"SHO", [](E& e) { e.Calc_QStick_SHO(e.SHO_Period_User); }, &E::SHO_Series},
        {"ROC", [](E& e) { e.Calc_ROC(e.ROC_Period_User); }, &E::ROC_Series},
        {"RSI", [](E& e) { e.Calc_RSI_SRSI(e.RSI_Period_User); }, &E::RSI_Series},
        {"SRSI", [](E& e) { e.Calc_RSI_SRSI(e.RSI_Period_User); }, &E::SRSI_Series},
        {"RVI", [](E& e) { e.Calc_RVI(e.RVI_Period_User); }, &E::RVI_Series},
        {"ST", [](E& e) { e.Calc_STC(e.STC_Short_User, e.STC_Long_User, e.STC_Cycle_User); }, &E::ST_Series},
        {"STC", [](E& e) { e.Calc_STC(e.STC_Short_User, e.STC_Long_User, e.STC_Cycle_User); }, &E::STC_Series},
        {"TBI", [](E& e) { e.Calc_TBI(e.TBI_Short_User, e.TBI_Long_User); }, &E::TBI_Series},
        {"TCF", [](E& e) { e.Calc_TCF(e.TCF_Period_User); }, &E::TCF_Plus_Series},
        {"TDI", [](E& e) { e.Calc_TDI(e.TDI_Period_User); }, &E::TDI_Series},
        {"TII", [](E& e) { e.Calc_TII(e.TII_Short_User, e.TII_Long_User); }, &E::TII_Series},
        {"TSI", [](E& e) { e.Calc_TSI(e.TSI_Short_User, e.TSI_Long_User); }, &E::TSI_Series},
        {"TRIX",
         [](E& e) { e.Calc_TRIX(e.TRIX_Period_User, e.TRIX_Period_User, e.TRIX_Period_User, e.TRIX_Trigger_User); },
         &E::TRIX_Series},
        {"WILLIAMS%R", [](E& e) { e.Calc_Williams_R(e.Williams_Period_User); }, &E::Williams_R_Series},
        {"ATR", [](E& e) { e.Calc_ATR_Bands(e.ATR_Period_User); }, &E::ATR_Position_Series},
        {"BOLLINGER", [](E& e) { e.Calc_Bollinger(e.Bollinger_Period_User); }, &E::Bollinger_Position_Series},
        {"DONCHIAN", [](E& e) { e.Calc_Donchian(e.Donchian_Period_User); }, &E::Donchian_Position_Series},
        {"KELTNER", [](E& e) { e.Calc_Keltner(e.Keltner_Period_User); }, &E::Keltner_Position_Series},
        {"KIRSHENBAUM", [](E& e) { e.Calc_Kirshenbaum(e.Kirshenbaum_Period_User, e.Kirshenbaum_Factor_User); },
         &E::Kirshenbaum_Position_Series},
        {"STARC", [](E& e) { e.Calc_STARC(e.STARC_Period_User, e.STARC_ATR_Factor_User); },
         &E::STARC_Position_Series},
        {"PIVOT", [](E& e) { e.Calc_Pivot_Points(e.Pivot_Period_User); }, &E::Pivot_Position_Series},
        {"EHLERS", [](E& e) { e.Calc_Ehlers_Filter(e.Ehlers_Period_User); }, &E::Ehlers_Series},
        {"KAMA", [](E& e) { e.Calc_KAMA(e.KAMA_Period_User); }, &E::KAMA_Series},
        {"VIDYA", [](E& e) { e.Calc_VIDYA(e.VIDYA_Period_User); }, &E::VIDYA_Series},
        {"SMA", [](E& e) { e.Calc_GD(e.GD1_Period_User, 0); }, &E::GD_SMA_Series},
        {"WMA", [](E& e) { e.Calc_GD(e.GD1_Period_User, 1); }, &E::GD_WMA_Series},
        {"EMA", [](E& e) { e.Calc_GD(e.GD1_Period_User, 2); }, &E::GD_EMA_Series},
        {"HMA", [](E& e) { e.Calc_GD(e.GD1_Period_User, 3); }, &E::GD_HMA_Series},
    };
    return table;
}

bool isOneOf(const QString& name, std::initializer_list<const char*> list) {
    return std::any_of(list.begin(), list.end(), [&](const char* n) { return name == QLatin1String(n); });
}

}  // namespace

const std::vector<DashboardGroupRow>& Dashboard_Groups() {
    static const std::vector<DashboardGroupRow> groups = makeGroups();
    return groups;
}

const DashboardGroupRow& Dashboard_Group(DashboardGroup group) {
    return Dashboard_Groups()[static_cast<std::size_t>(group)];
}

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
            return kDashboardScaleWidthTwips;
        case DashboardGroup::Trendfolger:
        case DashboardGroup::NichtLinear:
            return std::nullopt;
    }
    return std::nullopt;
}

bool Dashboard_Knows(DashboardGroup group, const QString& upperName) {
    return Dashboard_Group(group).knownNames.contains(upperName);
}

std::optional<double> Dashboard_Indicator_Value(IndicatorEngine& engine, const QString& upperName) {
    const QByteArray utf8 = upperName.toUtf8();
    for (const DashboardIndicator& row : indicators()) {
        if (utf8 != row.name) continue;
        row.calculate(engine);
        return row.series.value(engine, 1);
    }
    return std::nullopt;
}

DashboardSlotOutcome Dashboard_Slot(IndicatorEngine& engine, DashboardGroup group, const QString& comboText) {
    DashboardSlotOutcome out;
    // Blanks around a typed name are no part of it (the slot stores it trimmed as well).
    const QString name = comboText.trimmed().toUpper();
    if (name.isEmpty()) {
        out.kind = DashboardSlotOutcome::Kind::Empty;
        out.label = QStringLiteral("NA");
        return out;
    }
    const std::optional<double> value =
        Dashboard_Knows(group, name) ? Dashboard_Indicator_Value(engine, name) : std::nullopt;
    if (!value) {
        out.kind = DashboardSlotOutcome::Kind::Unknown;
        return out;
    }
    out.kind = DashboardSlotOutcome::Kind::Shown;
    out.label = QString::fromStdString(platform::formatPatternSingle(static_cast<float>(*value), "##0.00"));
    if (Dashboard_Group(group).display == DashboardDisplay::Rating)
        out.arrowUp = Dashboard_Arrow_Up(*value, engine.prices().Close_Series[1]);
    else
        out.markerTwips = Dashboard_Marker_Twips(group, name, *value);
    return out;
}

}  // namespace analyses
