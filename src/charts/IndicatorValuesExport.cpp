#include "charts/IndicatorValuesExport.h"

#include <algorithm>
#include <vector>

#include "charts/PlainNumberText.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorNames.h"

namespace charts {
namespace {

using E = IndicatorEngine;

struct ExportRow {
    const char* name;  // upper case, UTF-8
    SeriesRef series;
};

// The series each name writes; several are not the pane's main line ("DM+ UND DM-"
// writes the daily +DM, "K%D" the %D line).
const std::vector<ExportRow>& exportTable() {
    static const std::vector<ExportRow> rows = {
        {"ADX UND ADXR", &E::ADX_Series},
        {"AROON", &E::Aroon_Oscillator_Series},
        {"AWESOME OSCILLATOR (AO)", &E::AO_Series},
        {"BOLLINGER%B", &E::Bollinger_PctB_Series},
        {"BOP", &E::BOP_Series},
        {"CCI", &E::CCI_Series},
        {"CG OSZILLATOR", &E::CG_Series},
        {"CHAIKIN VOLATILITÄT", &E::Chaikin_Volatility_Series},
        {"CMF", &E::CMF_Series},
        {"CMO", &E::CMO_Series},
        {"COPPOCK", &E::Coppock_Series},
        {"DEM", &E::DEM_Series},
        {"DMI", &E::DMI_Series},
        {"DM+ UND DM-", &E::DM_Plus_Raw_Series},
        {"DSS(BRESSERT)", &E::DSS_Series},
        {"ELDER RAY", &E::Elder_Ray_Bull_Series},
        {"GAPO", &E::GAPO_Series},
        {"VELTRAKE", &E::VELTRAKE_Series},
        {"IBSI", &E::IBSI_Series},
        {"IMI", &E::IMI_Series},
        {"K%D", &E::Stoch_D_Series},
        {"LINEARE REGRESSION", &E::LinReg_Slope_Series},
        {"MACD", &E::MACD_Series},
        {"MASS", &E::Mass_Index_Series},
        {"MFI", &E::MFI_Series},
        {"MOMENTUM", &E::Momentum_Series},
        {"PAIN", &E::PAIN_Series},
        {"PFE", &E::PFE_Series},
        {"PPO", &E::PPO_Series},
        {"QSTICK", &E::QStick_Series},
        {"RAVI", &E::RAVI_Series},
        {"ROC", &E::ROC_Series},
        {"RSI", &E::RSI_Series},
        {"RVI", &E::RVI_Series},
        {"SHO", &E::SHO_Series},
        {"STC", &E::STC_Series},
        {"TBI", &E::TBI_Series},
        {"TCF", &E::TCF_Series},
        {"TDI", &E::TDI_Series},
        {"TII", &E::TII_Series},
        {"TSI", &E::TSI_Series},
        {"TRIX", &E::TRIX_Series},
        {"WILLIAMS%R", &E::Williams_R_Series},
    };
    return rows;
}

const ExportRow* exportRowOf(const QString& listText) {
    const std::string upper = listText.trimmed().toUpper().toStdString();
    for (const ExportRow& row : exportTable())
        if (upper == row.name) return &row;
    return nullptr;
}

struct HelpPage {
    const char* name;
    const char* page;
};

const HelpPage kHelpPages[] = {
    {"ADX UND ADXR", "/average-directional-movement-index-adx.html"},
    {"AROON", "/aroon-indikator-aroon.html"},
    {"AWESOME OSCILLATOR (AO)", "/awesome-oszillator.html"},
    {"BOLLINGER%B", "/bollinger-baender.html"},
    {"BOP", "/balance-of-power-bop.html"},
    {"CCI", "/commodity-channel-index-cci.html"},
    {"CHAIKIN VOLATILITÄT", "/cvo.html"},
    {"CMF", "/chaikins-money-flow-cmf.html"},
    {"CMO", "/chande-momentum-oscillator-cmo.html"},
    {"COPPOCK", "/cpi.html"},
    {"DEM", "/dem.html"},
    {"DMI", "/directional-movement-index-dmi.html"},
    {"DM+ UND DM-", "/directional-movement-index-dmi.html"},
    {"DSS(BRESSERT)", "/dss-bressert.html"},
    {"ELDER RAY", "/elder-ray.html"},
    {"GAPO", "/gapo.html"},
    {"VELTRAKE", "/veltrake-indikator.html"},
    {"IBSI", "/ibsi.html"},
    {"IMI", "/imi.html"},
    {"K%D", "/k-pct-d.html"},
    {"LINEARE REGRESSION", "/lin-reg.html"},
    {"MACD", "/macd.html"},
    {"MASS", "/mass.html"},
    {"MFI", "/money-flow-index-mfi.html"},
    {"MOMENTUM", "/momentum.html"},
    {"PAIN", "/pain.html"},
    {"PFE", "/pfe.html"},
    {"PPO", "/ppo.html"},
    {"QSTICK", "/qstick.html"},
    {"RAVI", "/ravi.html"},
    {"ROC", "/rate-of-change-roc.html"},
    {"RSI", "/relative-staerke-index-rsi.html"},
    {"RVI", "/relative-vigor-index-rvi.html"},
    {"SHO", "/sho.html"},
    {"STC", "/stc.html"},
    {"TBI", "/trend-bestaetigungs-index-tbi.html"},
    {"TCF", "/tcf.html"},
    {"TDI", "/tdi.html"},
    {"TII", "/tii.html"},
    {"TSI", "/tsi.html"},
    {"TRIX", "/trix.html"},
    {"WILLIAMS%R", "/williamsr.html"},
    {"FOURIER", "/fourier.html"},
    {"CHAIKIN MONEYFLOW", "/chaikin-moneyflow.html"},
    {"PVI", "/pvi.html"},
    {"NVI", "/nvi.html"},
};

}  // namespace

std::optional<QString> Export_Indicator_Name(const QString& listText) {
    const ExportRow* row = exportRowOf(listText);
    if (!row) return std::nullopt;
    return QString::fromUtf8(row->name);
}

QString Indicator_Export_File_Name(const QString& exportName, const QDate& day) {
    return exportName + u'_' + day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".csv");
}

QString Indicator_Export_Text(IndicatorEngine& engine, const QString& exportName, int days,
                              const std::function<void(int day)>& progress) {
    const ExportRow* row = exportRowOf(exportName);
    if (!row) return {};
    const int n = std::clamp(days, 0, kMaxDays);
    for (int d = 0; d <= n; ++d) engine.Selected_Indicator_Series[d] = static_cast<float>(row->series.value(engine, d));

    const std::vector<std::string>& dates = engine.prices().Date_Series;
    QString text = QString::fromUtf8(row->name) + QStringLiteral(",Datum");
    for (int d = 1; d <= n; ++d) {
        text += QStringLiteral("\r\n") + Plain_Number_Text(engine.Selected_Indicator_Series[d]) + u',' +
                QString::fromStdString(dates[d]);
        if (progress) progress(d);
    }
    return text;
}

QString Indicator_Help_Path(const QString& listText) {
    const std::string upper = listText.trimmed().toUpper().toStdString();
    const char* page = "/indikatoren-liste.html";
    for (const HelpPage& help : kHelpPages)
        if (upper == help.name) page = help.page;
    return QStringLiteral("/index.php/de") + QString::fromLatin1(page);
}

}  // namespace charts
