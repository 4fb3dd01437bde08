/*
 * Answers the indicator window's export and help commands from a single table keyed by the
 * indicator's upper-case name. The table gives each name an engine series and a help page. Every
 * public function first maps the list text to a row with commandRowOf. The export functions
 * further require a non-empty series, so names without a series still get a help page but export
 * nothing. The export copies the chosen series into the engine's Selected_Indicator_Series and
 * formats it from there.
 */
#include "charts/IndicatorValuesExport.h"

#include <algorithm>
#include <vector>

#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorNames.h"
#include "platform/QtNumberText.h"

namespace charts {
namespace {

using E = IndicatorEngine;

// What the window's two commands know of a name: the series its values export writes
// (several are not the pane's main line: "DM+ UND DM-" writes the daily +DM, "K%D" the %D
// line; none for a name without an export) and its help page (none: the list of all
// indicators).
struct IndicatorCommandRow {
    // Compared byte for byte with the UTF-8 of the upper-cased list text, so a name with an umlaut
    // must be stored in its upper-case UTF-8 form, as "CHAIKIN VOLATILITÄT" is.
    const char* name;  // upper case, UTF-8
    SeriesRef series;
    const char* page;
};

// A function-local static, built on the first call; a lookup returns the first row whose name
// matches.
const std::vector<IndicatorCommandRow>& commandTable() {
    static const std::vector<IndicatorCommandRow> rows = {
        {"ADX UND ADXR", &E::ADX_Series, "/average-directional-movement-index-adx.html"},
        {"AROON", &E::Aroon_Oscillator_Series, "/aroon-indikator-aroon.html"},
        {"AWESOME OSCILLATOR (AO)", &E::AO_Series, "/awesome-oszillator.html"},
        {"BOLLINGER%B", &E::Bollinger_PctB_Series, "/bollinger-baender.html"},
        {"BOP", &E::BOP_Series, "/balance-of-power-bop.html"},
        {"CCI", &E::CCI_Series, "/commodity-channel-index-cci.html"},
        {"CG OSZILLATOR", &E::CG_Series, nullptr},
        {"CHAIKIN VOLATILITÄT", &E::Chaikin_Volatility_Series, "/cvo.html"},
        {"CMF", &E::CMF_Series, "/chaikins-money-flow-cmf.html"},
        {"CMO", &E::CMO_Series, "/chande-momentum-oscillator-cmo.html"},
        {"COPPOCK", &E::Coppock_Series, "/cpi.html"},
        {"DEM", &E::DEM_Series, "/dem.html"},
        {"DMI", &E::DMI_Series, "/directional-movement-index-dmi.html"},
        {"DM+ UND DM-", &E::DM_Plus_Raw_Series, "/directional-movement-index-dmi.html"},
        {"DSS(BRESSERT)", &E::DSS_Series, "/dss-bressert.html"},
        {"ELDER RAY", &E::Elder_Ray_Bull_Series, "/elder-ray.html"},
        {"GAPO", &E::GAPO_Series, "/gapo.html"},
        {"VELTRAKE", &E::VELTRAKE_Series, "/veltrake-indikator.html"},
        {"IBSI", &E::IBSI_Series, "/ibsi.html"},
        {"IMI", &E::IMI_Series, "/imi.html"},
        {"K%D", &E::Stoch_D_Series, "/k-pct-d.html"},
        {"LINEARE REGRESSION", &E::LinReg_Slope_Series, "/lin-reg.html"},
        {"MACD", &E::MACD_Series, "/macd.html"},
        {"MASS", &E::Mass_Index_Series, "/mass.html"},
        {"MFI", &E::MFI_Series, "/money-flow-index-mfi.html"},
        {"MOMENTUM", &E::Momentum_Series, "/momentum.html"},
        {"PAIN", &E::PAIN_Series, "/pain.html"},
        {"PFE", &E::PFE_Series, "/pfe.html"},
        {"PPO", &E::PPO_Series, "/ppo.html"},
        {"QSTICK", &E::QStick_Series, "/qstick.html"},
        {"RAVI", &E::RAVI_Series, "/ravi.html"},
        {"ROC", &E::ROC_Series, "/rate-of-change-roc.html"},
        {"RSI", &E::RSI_Series, "/relative-staerke-index-rsi.html"},
        {"RVI", &E::RVI_Series, "/relative-vigor-index-rvi.html"},
        {"SHO", &E::SHO_Series, "/sho.html"},
        {"STC", &E::STC_Series, "/stc.html"},
        {"TBI", &E::TBI_Series, "/trend-bestaetigungs-index-tbi.html"},
        {"TCF", &E::TCF_Series, "/tcf.html"},
        {"TDI", &E::TDI_Series, "/tdi.html"},
        {"TII", &E::TII_Series, "/tii.html"},
        {"TSI", &E::TSI_Series, "/tsi.html"},
        {"TRIX", &E::TRIX_Series, "/trix.html"},
        {"WILLIAMS%R", &E::Williams_R_Series, "/williamsr.html"},
        {"FOURIER", {}, "/fourier.html"},
        {"CHAIKIN MONEYFLOW", {}, "/chaikin-moneyflow.html"},
        {"PVI", {}, "/pvi.html"},
        {"NVI", {}, "/nvi.html"},
    };
    return rows;
}

// The row of the list's text (trimmed, any letter case); nullptr for another text.
const IndicatorCommandRow* commandRowOf(const QString& listText) {
    // toStdString gives UTF-8, matching the row names' encoding. Example: " rsi " becomes "RSI".
    const std::string upper = listText.trimmed().toUpper().toStdString();
    for (const IndicatorCommandRow& row : commandTable())
        if (upper == row.name) return &row;
    return nullptr;
}

// The row of a name with values to export.
const IndicatorCommandRow* exportRowOf(const QString& listText) {
    const IndicatorCommandRow* row = commandRowOf(listText);
    // Known names whose series is empty give nullptr here. Export_Indicator_Name then gives no
    // name and Indicator_Export_Text writes nothing, while Indicator_Help_Path still finds their
    // page.
    return row && !row->series.empty() ? row : nullptr;
}

}  // namespace

std::optional<QString> Export_Indicator_Name(const QString& listText) {
    const IndicatorCommandRow* row = exportRowOf(listText);
    if (!row) return std::nullopt;
    // The table's spelling is returned rather than the user's text, so " rsi " yields "RSI".
    return QString::fromUtf8(row->name);
}

QString Indicator_Export_File_Name(const QString& exportName, const QString& share, const QDate& day,
                                   const std::function<bool(const QString& fileName)>& exists) {
    const QString stem = exportName + u'_' + share + u'_' + day.toString(QStringLiteral("yyyy-MM-dd"));
    QString name = stem + QStringLiteral(".csv");
    // Without an exists callback, the first name is returned unchecked. Example: if "<stem>.csv"
    // and "<stem>_2.csv" both exist, the result is "<stem>_3.csv"; the count has no upper bound.
    for (int copy = 2; exists && exists(name); ++copy)
        name = stem + u'_' + QString::number(copy) + QStringLiteral(".csv");
    return name;
}

QString Indicator_Export_Text(IndicatorEngine& engine, const QString& exportName, int days,
                              const std::function<void(int day)>& progress) {
    const IndicatorCommandRow* row = exportRowOf(exportName);
    if (!row) return {};
    // Days are clamped to 0..kMaxDays. The copy covers day 0 as well, though only days 1..n are
    // written.
    const int n = std::clamp(days, 0, kMaxDays);
    // The float conversion means double series lose precision in the file.
    for (int d = 0; d <= n; ++d) engine.Selected_Indicator_Series[d] = static_cast<float>(row->series.value(engine, d));

    const DayTexts& dates = engine.prices().Date_Series;
    // With n = 0 the text is only this header line.
    QString text = QString::fromUtf8(row->name) + QStringLiteral(",Datum");
    for (int d = 1; d <= n; ++d) {
        // Lines are joined with CRLF, so there is no line end after the last value.
        text += QStringLiteral("\r\n") + platform::Plain_Number_Text(engine.Selected_Indicator_Series[d]) + u',' +
                QString::fromStdString(dates[d]);
        if (progress) progress(d);
    }
    return text;
}

QString Indicator_Help_Path(const QString& listText) {
    const IndicatorCommandRow* row = commandRowOf(listText);
    // Unknown text, or a row whose page is nullptr such as "CG OSZILLATOR", falls back to the page
    // listing all indicators.
    const char* page = row && row->page ? row->page : "/indikatoren-liste.html";
    return QStringLiteral("/index.php/de") + QString::fromLatin1(page);
}

}  // namespace charts
