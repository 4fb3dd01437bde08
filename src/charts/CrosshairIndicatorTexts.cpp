// The value texts of the cross-hair for every indicator with a pane: each reads the series
// its pane draws, so the readout belongs to the lines the user sees.
#include <vector>

#include "charts/CrosshairReadout.h"
#include "indicators/IndicatorEngine.h"
#include "platform/NumberText.h"

namespace charts {

namespace {

using E = IndicatorEngine;

// One value of a text: the words before it and the series it is read from (single, double
// or whole-number series).
struct Value {
    // The factories below set exactly one of the three member pointers. valueText tries them in
    // the order single, precise, whole.
    const char* words;
    SingleSeries E::*single = nullptr;
    DoubleSeries E::*precise = nullptr;
    LongSeries E::*whole = nullptr;
};
Value single(const char* words, SingleSeries E::*series) { return Value{words, series, nullptr, nullptr}; }
Value precise(const char* words, DoubleSeries E::*series) { return Value{words, nullptr, series, nullptr}; }
Value whole(const char* words, LongSeries E::*series) { return Value{words, nullptr, nullptr, series}; }

// A row's name is compared exactly with the indicator name asked for, and its values are joined in
// their order.
struct Row {
    QString name;
    std::vector<Value> values;
};

// Built once on the first call and kept as a function-local static. Every label after the first
// starts with a space, so the texts join as "RSI=62.50 SRSI=48.00". An empty label, as in AROON
// and TCF, shows the first value bare. The DMI and DM+ UND DM- rows both read ADX_Series. FOURIER
// is not in the table because it is handled apart.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"ADX UND ADXR", {single("ADX=", &E::ADX_Series), single(" ADXR=", &E::ADXR_Series)}},
        {"AROON",
         {single("", &E::Aroon_Oscillator_Series), single(" UP=", &E::Aroon_Up_Series),
          single(" Down=", &E::Aroon_Down_Series)}},
        {"AWESOME OSCILLATOR (AO)", {single("AO=", &E::AO_Series)}},
        {"BOLLINGER%B",
         {single("B-Ind=", &E::Bollinger_PctB_Series), single(" B-Vol=", &E::Bollinger_Volatility_Series)}},
        {"BOP", {single("BOP=", &E::BOP_Series)}},
        {"CCI", {single("CCI=", &E::CCI_Series)}},
        {"CG OSZILLATOR", {single("CG=", &E::CG_Series)}},
        {QString::fromUtf8("CHAIKIN VOLATILITÄT"), {single("C.-Vol.=", &E::Chaikin_Volatility_Series)}},
        {"CMF", {single("CMF=", &E::CMF_Series)}},
        {"CMO", {single("CMO=", &E::CMO_Series)}},
        {"COPPOCK", {single("CPI=", &E::Coppock_Series)}},
        {"DEM", {single("DEM=", &E::DEM_Series)}},
        {"DMI", {single("DMI=", &E::DMI_Series), single(" ADX=", &E::ADX_Series)}},
        {"DM+ UND DM-",
         {single("PDI=", &E::DM_Plus_Series), single(" MDI=", &E::DM_Minus_Series), single(" ADX=", &E::ADX_Series)}},
        {"DSS(BRESSERT)", {single("DSS=", &E::DSS_Series)}},
        {"GAPO", {single("GAPO=", &E::GAPO_Series)}},
        {"ELDER RAY", {single("BULL=", &E::Elder_Ray_Bull_Series), single(" BEAR=", &E::Elder_Ray_Bear_Series)}},
        {"VELTRAKE", {single("VTR=", &E::VELTRAKE_Series)}},
        {"IBSI", {single("IBSI=", &E::IBSI_Series)}},
        {"IMI", {single("IMI=", &E::IMI_Series)}},
        {"INVERS FISHER TRANSFORMATION", {precise("FISHER(INV)=", &E::Fisher_Series)}},
        {"K%D", {single("K%=", &E::Stoch_K_Series), single(" D%=", &E::Stoch_D_Series)}},
        {"LINEARE REGRESSION",
         {precise("Slope=", &E::LinReg_Slope_Series), precise(" r-Square=", &E::LinReg_R_Pct_Series)}},
        {"MACD", {single("MACD=", &E::MACD_Series)}},
        {"MASS", {single("MASS=", &E::Mass_Index_Series)}},
        {"MFI", {single("MFI=", &E::MFI_Series)}},
        {"MOMENTUM", {single("MOM=", &E::Momentum_Series)}},
        {"PAIN", {single("PAIN=", &E::PAIN_Series)}},
        {"PFE", {single("PFE=", &E::PFE_Series)}},
        {"PPO", {single("PPO=", &E::PPO_Series)}},
        {"QSTICK", {single("QSTICK=", &E::QStick_Series)}},
        {"RAVI", {single("RAVI=", &E::RAVI_Series)}},
        {"ROC", {single("ROC=", &E::ROC_Series)}},
        {"RSI", {single("RSI=", &E::RSI_Series), single(" SRSI=", &E::SRSI_Series)}},
        {"RVI", {single("RVI=", &E::RVI_Series)}},
        {"SHO", {single("SHO=", &E::SHO_Series)}},
        {"STC", {single("ST=", &E::ST_Series), whole(" STC=", &E::STC_Series)}},
        {"TBI", {single("TBI=", &E::TBI_Series)}},
        {"TCF",
         {single("", &E::TCF_Series), single(" POS=", &E::TCF_Plus_Series), single(" NEG=", &E::TCF_Minus_Series)}},
        {"TDI", {single("TDI=", &E::TDI_Series)}},
        {"TII", {single("TII=", &E::TII_Series)}},
        {"TSI", {single("TSI=", &E::TSI_Series)}},
        {"TRIX", {single("TRIX=", &E::TRIX_Series)}},
        {"WILLIAMS%R", {single("W%R=", &E::Williams_R_Series)}},
    };
    return table;
}

// Each kind of series is read at the day through its member pointer and formatted with "##0.00".
// The words are read as Latin-1 and put in front of the number.
QString valueText(const E& engine, const Value& value, int day) {
    std::string number;
    if (value.single)
        number = platform::formatPatternSingle((engine.*value.single)[day], "##0.00");
    else if (value.precise)
        number = platform::formatPattern((engine.*value.precise)[day], "##0.00");
    else
        number = platform::formatPattern((engine.*value.whole)[day], "##0.00");
    return QString::fromLatin1(value.words) + QString::fromStdString(number);
}

// The Fourier pane draws each bin divided by 32 (a magnitude of 32 reaches the pane's top);
// the readout shows the bin in those units. Only the bins of the last spectrum are read.
std::optional<QString> fourierText(const E& engine, int day) {
    // The day is used as a bin index. It needs a valid spectrum and must lie below both FFT_N and
    // the array's capacity. Example: a magnitude of 64 reads "Freq=2.00".
    if (!engine.FFT_Spectrum_Valid || day < 0 || day >= engine.FFT_N || day >= kFourierCapacity) return std::nullopt;
    return QStringLiteral("Freq=") +
           QString::fromStdString(platform::formatPatternSingle(engine.FFT_Magnitude_Series[day] / 32, "##0.00"));
}

}  // namespace

std::optional<QString> Crosshair_Indicator_Text(const IndicatorEngine& engine, const QString& name, int day) {
    // The bounds are checked once here, before any series is indexed by the day.
    if (day < 0 || day > kMaxDays) return std::nullopt;
    // FOURIER is answered before the table, from the spectrum rather than a day series.
    if (name == QStringLiteral("FOURIER")) return fourierText(engine, day);
    // The first row with the name gives the text, built from all of its values.
    for (const Row& row : rows()) {
        if (row.name != name) continue;
        QString text;
        for (const Value& value : row.values) text += valueText(engine, value, day);
        return text;
    }
    // An unknown name gives none, so the indicator label keeps its caption.
    return std::nullopt;
}

}  // namespace charts
