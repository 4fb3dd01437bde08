/*
 * Maps an indicator name to its drawing. A static table pairs each upper-case name with a pane
 * routine and the series the last-value label reads. Draw_Indicator_By_Name upper-cases the name,
 * runs the engine's calculation for it, then the pane routine, and then reads the newest label
 * value into the IndicatorDrawing it returns. FOURIER takes its own path through the engine's
 * spectrum, three names get only a caption, and any other name clears the pane and returns no
 * text.
 */
#include "charts/IndicatorPaneDispatcher.h"

#include "charts/AutoScaledPanes.h"
#include "charts/CentredPanes.h"
#include "charts/FixedScalePanes.h"
#include "charts/FourierPane.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorNames.h"
#include "platform/NumberText.h"

namespace charts {
namespace {

using E = IndicatorEngine;
using C = const PaneContext&;

// The last-value label formats the series' own precision.
enum class LabelPrecision { Single, Double };

// A drawn indicator: its pane routine over the series its calculation has just filled,
// and the series whose newest value the last-value label shows. The calculation itself,
// with the period in its place, is the engine's (Indicator_Names()).
struct PaneRow {
    // Compared exactly against the upper-cased input. CHAIKIN VOLATILITÄT holds a non-ASCII
    // letter, so the bytes are UTF-8 to match the input's toStdString() conversion.
    const char* name;  // upper case, UTF-8
    // Reads the engine only, so the series must already be filled when it runs.
    PaneTexts (*draw)(const E& e, C pane);
    // Read at day 1 by lastValueText.
    SeriesRef label;
    // Double formats the value as a double; Single first narrows it to float.
    LabelPrecision precision = LabelPrecision::Single;
};

const std::vector<PaneRow>& paneTable() {
    // Built on the first call and kept from then on. Lookups walk it in order, and
    // Indicator_Pane_Names lists it in the same order.
    static const std::vector<PaneRow> rows = {
        // The fixed 0..100 scale.
        {"ADX UND ADXR",
         [](const E& e, C c) {
             return Draw_ADX_ADXR_Pane(c, e.ADX_Series, e.ADXR_Series, e.DM_Plus_Series, e.DM_Minus_Series,
                                       e.ADX_Period_User);
         },
         &E::ADX_Series},
        {"AROON",
         [](const E& e, C c) {
             // The label shows the oscillator, not the up or down series.
             return Draw_Aroon_Pane(c, e.Aroon_Up_Series, e.Aroon_Down_Series, e.Aroon_Oscillator_Series,
                                    e.Aroon_Period_User);
         },
         &E::Aroon_Oscillator_Series},
        {"BOLLINGER%B",
         [](const E& e, C c) {
             return Draw_Bollinger_PctB_Pane(c, e.Bollinger_PctB_Series, e.Bollinger_PctB_Trigger_Series,
                                             e.Bollinger_Volatility_Series, e.Bollinger_Squeeze_Day,
                                             e.Bollinger_Period_User);
         },
         &E::Bollinger_PctB_Series},
        {"DMI", [](const E& e, C c) { return Draw_DMI_Pane(c, e.DMI_Series, e.ADX_Series, e.ADX_Period_User); },
         &E::DMI_Series},
        {"DM+ UND DM-",
         [](const E& e, C c) {
             // Reads DM+, DM-, ADX and ADXR, yet its label shows the DMI series.
             return Draw_DM_Plus_Minus_Pane(c, e.DM_Plus_Series, e.DM_Minus_Series, e.ADX_Series, e.ADXR_Series,
                                            e.ADX_Period_User);
         },
         &E::DMI_Series},
        {"DSS(BRESSERT)", [](const E& e, C c) { return Draw_DSS_Pane(c, e.DSS_Series, e.DSS_Bressert_Period_User); },
         &E::DSS_Series},
        {"IBSI",
         [](const E& e, C c) { return Draw_IBSI_Pane(c, e.IBSI_Series, e.IBSI_Smooth_Series, e.IBSI_Period_User); },
         &E::IBSI_Series},
        {"IMI", [](const E& e, C c) { return Draw_IMI_Pane(c, e.IMI_Series, e.IMI_Smooth_Series, e.IMI_Period_User); },
         &E::IMI_Series},
        {"INVERS FISHER TRANSFORMATION",
         [](const E& e, C c) { return Draw_Fisher_Transform_Pane(c, e.Fisher_Series, e.Fisher_Period_User); },
         &E::Fisher_Series, LabelPrecision::Double},
        {"K%D",
         [](const E& e, C c) {
             return Draw_Stochastic_KD_Pane(c, e.Stoch_K_Series, e.Stoch_D_Series, e.Stoch_K_Smooth_Series,
                                            e.Stoch_Fast_User, e.Stoch_Slow_User);
         },
         &E::Stoch_K_Series},
        {"MASS",
         [](const E& e, C c) { return Draw_MASS_Pane(c, e.Mass_Index_Series, e.Mass_Short_User, e.Mass_Long_User); },
         &E::Mass_Index_Series},
        {"MFI", [](const E& e, C c) { return Draw_MFI_Pane(c, e.MFI_Series, e.MFI_Smooth_Series, e.MFI_Period_User); },
         &E::MFI_Series},
        {"QSTICK",
         [](const E& e, C c) {
             return Draw_QStick_Pane(c, e.White_Body_Avg_Series, e.Black_Body_Avg_Series, e.QStick_Series,
                                     e.QStick_Period_User);
         },
         &E::QStick_Series},
        {"RAVI",
         [](const E& e, C c) {
             return Draw_RAVI_Pane(c, e.RAVI_Series, e.RAVI_Smooth_Series, e.RAVI_Short_User, e.RAVI_Long_User);
         },
         &E::RAVI_Series},
        {"RSI", [](const E& e, C c) { return Draw_RSI_Pane(c, e.RSI_Series, e.SRSI_Series, e.RSI_Period_User); },
         &E::RSI_Series},
        {"RVI", [](const E& e, C c) { return Draw_RVI_Pane(c, e.RVI_Series, e.RVI_Period_User); }, &E::RVI_Series},
        {"SHO",
         [](const E& e, C c) {
             return Draw_SHO_Pane(c, e.Lower_Shadow_Avg_Series, e.Upper_Shadow_Avg_Series, e.SHO_Series,
                                  e.SHO_Period_User);
         },
         &E::SHO_Series},
        {"STC",
         [](const E& e, C c) {
             return Draw_STC_Pane(c, e.ST_Series, e.STC_Series, e.STC_Short_User, e.STC_Long_User, e.STC_Cycle_User);
         },
         &E::STC_Series},
        {"TII", [](const E& e, C c) { return Draw_TII_Pane(c, e.TII_Series, e.TII_Short_User, e.TII_Long_User); },
         &E::TII_Series},
        {"DEM", [](const E& e, C c) { return Draw_DEM_Pane(c, e.DEM_Series, e.DEM_Smooth_Series, e.DEM_Period_User); },
         &E::DEM_Series},

        // Centred and offset scales.
        {"BOP", [](const E& e, C c) { return Draw_BOP_Pane(c, e.BOP_Series, e.BOP_Smooth_Series, e.BOP_Period_User); },
         &E::BOP_Series},
        {"CCI", [](const E& e, C c) { return Draw_CCI_Pane(c, e.CCI_Series, e.CCI_Smooth_Series, e.CCI_Period_User); },
         &E::CCI_Series},
        {"CHAIKIN VOLATILITÄT",
         [](const E& e, C c) {
             return Draw_Chaikin_Volatility_Pane(c, e.Chaikin_Volatility_Series, e.Chaikin_Volatility_Smooth_Series,
                                                 e.Chaikin_Volatility_Period_User);
         },
         &E::Chaikin_Volatility_Series},
        {"CMF", [](const E& e, C c) { return Draw_CMF_Pane(c, e.CMF_Series, e.CMF_Period_User); }, &E::CMF_Series},
        {"CMO", [](const E& e, C c) { return Draw_CMO_Pane(c, e.CMO_Series, e.CMO_Smooth_Series, e.CMO_Period_User); },
         &E::CMO_Series},
        {"COPPOCK",
         [](const E& e, C c) {
             return Draw_Coppock_Pane(c, e.Coppock_Series, e.Coppock_ROC1_User, e.Coppock_ROC2_User,
                                      e.Coppock_WMA_User);
         },
         &E::Coppock_Series},
        {"VELTRAKE",
         [](const E& e, C c) {
             return Draw_VELTRAKE_Pane(c, e.VELTRAKE_Series, e.VELTRAKE_Signal_Series, e.VELTRAKE_Volume_ROC_Series,
                                       e.VELTRAKE_Price_ROC_Series, e.VELTRAKE_Period_User);
         },
         &E::VELTRAKE_Series},
        {"MOMENTUM",
         [](const E& e, C c) {
             return Draw_Momentum_Pane(c, e.Momentum_Series, e.Momentum_Smooth_Series, e.Momentum_Period_User);
         },
         &E::Momentum_Series},
        {"ROC", [](const E& e, C c) { return Draw_ROC_Pane(c, e.ROC_Series, e.ROC_Smooth_Series, e.ROC_Period_User); },
         &E::ROC_Series},
        {"TBI", [](const E& e, C c) { return Draw_TBI_Pane(c, e.TBI_Series, e.TBI_Short_User, e.TBI_Long_User); },
         &E::TBI_Series},
        {"TRIX",
         [](const E& e, C c) {
             return Draw_TRIX_Pane(c, e.TRIX_Series, e.TRIX_Trigger_Series, e.TRIX_Period_User, e.TRIX_Trigger_User);
         },
         &E::TRIX_Series},
        {"TSI", [](const E& e, C c) { return Draw_TSI_Pane(c, e.TSI_Series, e.TSI_Short_User, e.TSI_Long_User); },
         &E::TSI_Series},
        {"WILLIAMS%R",
         [](const E& e, C c) {
             return Draw_Williams_R_Pane(c, e.Williams_R_Series, e.Williams_R_Smooth_Series, e.Williams_Period_User);
         },
         &E::Williams_R_Series},

        // Auto-scaled.
        {"AWESOME OSCILLATOR (AO)",
         [](const E& e, C c) {
             // The auto-scaled routines also take the engine's scale fields as they stand at draw
             // time.
             return Draw_Awesome_Oscillator_Pane(c, e.AO_Series, e.AO_Smooth_Series, e.Scale_Max_AO, e.AO_Short_User,
                                                 e.AO_Long_User);
         },
         &E::AO_Series},
        {"CG OSZILLATOR",
         [](const E& e, C c) {
             // CG uses the general Scale_Max, Scale_Min and Scale_Mid fields, not fields of its
             // own.
             return Draw_CG_Oscillator_Pane(c, e.CG_Series, e.Scale_Max, e.Scale_Min, e.Scale_Mid, e.CG_Period_User);
         },
         &E::CG_Series},
        {"ELDER RAY",
         [](const E& e, C c) {
             return Draw_Elder_Ray_Pane(c, e.Elder_Ray_Bull_Series, e.Elder_Ray_Bear_Series, e.Elder_Ray_Diff_Series,
                                        e.Scale_Max_Elder_Ray, e.Elder_Ray_Period_User);
         },
         &E::Elder_Ray_Bull_Series},
        {"GAPO", [](const E& e, C c) { return Draw_GAPO_Pane(c, e.GAPO_Series, e.Scale_GAPO, e.GAPO_Period_User); },
         &E::GAPO_Series},
        {"LINEARE REGRESSION",
         [](const E& e, C c) {
             return Draw_Linear_Regression_Pane(c, e.LinReg_Slope_Series, e.LinReg_R_Pct_Series, e.Scale_LinReg,
                                                e.LinReg_Period_User);
         },
         &E::LinReg_Slope_Series, LabelPrecision::Double},
        {"MACD",
         [](const E& e, C c) {
             return Draw_MACD_Pane(c, e.MACD_Series, e.MACD_Signal_Series, e.Scale_MACD, e.MACD_Fast_User,
                                   e.MACD_Slow_User, e.MACD_Trigger_User);
         },
         &E::MACD_Series},
        {"PAIN",
         [](const E& e, C c) {
             return Draw_PAIN_Pane(c, e.PAIN_Series, e.PAIN_Smooth_Series, e.Scale_Max_PAIN, e.PAIN_Period_User);
         },
         &E::PAIN_Series},
        {"PFE", [](const E& e, C c) { return Draw_PFE_Pane(c, e.PFE_Series, e.Scale_PFE, e.PFE_Period_User); },
         &E::PFE_Series},
        {"PPO",
         [](const E& e, C c) {
             return Draw_PPO_Pane(c, e.PPO_Series, e.PPO_Signal_Series, e.Scale_PPO, e.PPO_Fast_User, e.PPO_Slow_User);
         },
         &E::PPO_Series},
        {"TCF",
         [](const E& e, C c) {
             return Draw_TCF_Pane(c, e.TCF_Plus_Series, e.TCF_Minus_Series, e.TCF_Series, e.Scale_Max_TCF,
                                  e.TCF_Period_User);
         },
         &E::TCF_Plus_Series},
        {"TDI", [](const E& e, C c) { return Draw_TDI_Pane(c, e.TDI_Series, e.Scale_Max_TDI, e.TDI_Period_User); },
         &E::TDI_Series},
    };
    return rows;
}

// Checked after the table, so a table row with this name would win.
const char* const kFourier = "FOURIER";
// Names the program has no calculation for: their caption and nothing else.
const char* const kCaptionOnly[] = {"CHAIKIN MONEYFLOW", "PVI", "NVI"};

const PaneRow* paneRowOf(const std::string& upperName) {
    // Returns nullptr when no row matches, which sends the caller on to the FOURIER and
    // caption-only checks.
    for (const PaneRow& row : paneTable())
        if (upperName == row.name) return &row;
    return nullptr;
}

QString lastValueText(const E& e, const PaneRow& row) {
    // Single rows round through float, so a close of 12345678.91 would show as 12345679.00.
    const double value = row.label.value(e, 1);
    if (row.precision == LabelPrecision::Double) return QString::fromStdString(platform::formatPattern(value, "##0.00"));
    return QString::fromStdString(platform::formatPatternSingle(static_cast<float>(value), "##0.00"));
}

}  // namespace

IndicatorDrawing Draw_Indicator_By_Name(IndicatorEngine& engine, const PaneContext& pane, const QString& name,
                                        int period, const FourierTableLoader& loadFourierTable) {
    // Every pane routine clears the pane first; the names without one clear it here.
    const std::string upper = name.toUpper().toStdString();
    IndicatorDrawing drawing;

    if (const PaneRow* row = paneRowOf(upper)) {
        // The calculation comes from a separate name list. If it has no entry or no calculate
        // function, the pane draws whatever the engine's series already hold.
        const IndicatorName* calculation = findIndicatorName(upper);
        if (calculation && calculation->calculate) calculation->calculate(engine, period);
        const PaneTexts texts = row->draw(engine, pane);
        drawing.known = true;
        drawing.scaleLabels = texts.scaleLabels;
        drawing.caption = texts.caption;
        // Read after both calculation and drawing, from the same engine state.
        drawing.lastValue = lastValueText(engine, *row);
        return drawing;
    }
    if (upper == kFourier) {
        // The spectrum of the simple moving average as the last calculation left it; the
        // period plays no part.
        const int length = engine.FFT_Size_User;
        // With no loader, Calc_FFT_Spectrum runs without a table load first.
        if (loadFourierTable) loadFourierTable(length);
        engine.Calc_FFT_Spectrum(length);
        // An invalid spectrum gives 0 bins, which only clears the pane. A valid one is capped at
        // kFourierCapacity, so FFT_N 1024 with a capacity of 512 would draw 512 bins.
        const int bins = engine.FFT_Spectrum_Valid ? std::min<int>(engine.FFT_N, kFourierCapacity) : 0;
        Draw_FFT_Spectrum_Pane(pane.surface, engine.FFT_Magnitude_Series.data(), bins);
        drawing.known = true;
        // FFT gets no scale labels and no last value, only the caption with the length.
        drawing.caption = paneCaption("FFT(", {length});
        return drawing;
    }
    // Reached only by names without a pane routine, so caption-only and unknown names alike get a
    // cleared pane here.
    pane.surface.erase();
    for (const char* captionOnly : kCaptionOnly)
        if (upper == captionOnly) {
            drawing.known = true;
            // PVI, for example, gets the caption PVI().
            drawing.caption = QString::fromUtf8(captionOnly) + QStringLiteral("()");
            return drawing;
        }
    // Unknown name: known keeps its IndicatorDrawing default and no text is set.
    return drawing;
}

// Lists table rows, then FOURIER, then the caption-only names, so every listed name is one
// Draw_Indicator_By_Name handles.
std::vector<QString> Indicator_Pane_Names() {
    std::vector<QString> names;
    // fromUtf8 is needed for the Ä in the table names. FOURIER and the caption-only names are
    // plain ASCII, so Latin-1 reads them the same.
    for (const PaneRow& row : paneTable()) names.push_back(QString::fromUtf8(row.name));
    names.push_back(QString::fromLatin1(kFourier));
    for (const char* captionOnly : kCaptionOnly) names.push_back(QString::fromLatin1(captionOnly));
    return names;
}

}  // namespace charts
