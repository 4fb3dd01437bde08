/*
 * Keeps the indicator parameters in step with the settings store's section and the settings dialog
 * through one table, kRows. Each row binds a store key to a member of IndicatorParameters by
 * pointer to member, with its kind, default, Standard button text and dialog control. Loading
 * reads each key and falls back to the default on text that does not convert or gives 0 or less;
 * saving writes every row in one batch. For the dialog the code gives the box texts, checks what
 * the user typed, and takes only the boxes that pass. The check and the take both use ruleBroken,
 * so a text the check refuses never reaches a parameter.
 */
#include "shell/IndicatorSettings.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberBoxReading.h"
#include "shell/ProgramSettings.h"
#include "shell/SettingsDialogRules.h"

namespace {

using K = IndicatorSettingRow::Kind;
using P = IndicatorParameters;

const QString kSection = QStringLiteral("Indikatoren");

// Key, type, parameter, default, Standard button text, dialog control. The Chaikin key is
// read in another letter case than it is written; the store matches keys without regard
// to case, so one key serves both.
const std::vector<IndicatorSettingRow> kRows = {
    {"REG_ADX_User_Setting", K::Integer, &P::ADX_Period_User, nullptr, 14, "14", "TEXT_ADX_User"},
    {"REG_AO_LONG_User_Setting", K::Integer, &P::AO_Long_User, nullptr, 34, "34", "TEXT_AO_LONG_User"},
    {"REG_AO_SHORT_User_Setting", K::Integer, &P::AO_Short_User, nullptr, 5, "5", "TEXT_AO_SHORT_User"},
    {"REG_AROON_User_Setting", K::Integer, &P::Aroon_Period_User, nullptr, 25, "25", "TEXT_AROON_User"},
    {"REG_ATR_User_Setting", K::Integer, &P::ATR_Period_User, nullptr, 6, "6", "TEXT_ATR_User"},
    {"REG_BOLLINGER_SA_User_Setting", K::Single, nullptr, &P::Bollinger_SD_Factor_User, 2, "2", "TEXT_Bollinger_SA_User"},
    {"REG_BOLLINGER_User_Setting", K::Integer, &P::Bollinger_Period_User, nullptr, 20, "20", "TEXT_Bollinger_User"},
    {"REG_BOP_User_Setting", K::Integer, &P::BOP_Period_User, nullptr, 14, "14", "TEXT_BOP_User"},
    {"REG_CCI_User_Setting", K::Integer, &P::CCI_Period_User, nullptr, 20, "20", "TEXT_CCI_User"},
    {"REG_CG_User_Setting", K::Integer, &P::CG_Period_User, nullptr, 10, "10", "TEXT_CG_User"},
    {"REG_CHAIKIN_VOLATILITÄT_User_Setting", K::Integer, &P::Chaikin_Volatility_Period_User, nullptr, 10, "10", "TEXT_CHAIKIN_VOLATILITÄT_User"},
    {"REG_CMF_User_Setting", K::Integer, &P::CMF_Period_User, nullptr, 21, "21", "TEXT_CMF_User"},
    {"REG_CMO_User_Setting", K::Integer, &P::CMO_Period_User, nullptr, 10, "10", "TEXT_CMO_User"},
    {"REG_CPI_ROC1_User_Setting", K::Integer, &P::Coppock_ROC1_User, nullptr, 11, "11", "TEXT_CPI_ROC1_User"},
    {"REG_CPI_ROC2_User_Setting", K::Integer, &P::Coppock_ROC2_User, nullptr, 14, "14", "TEXT_CPI_ROC2_User"},
    {"REG_CPI_WMA_User_Setting", K::Integer, &P::Coppock_WMA_User, nullptr, 10, "10", "TEXT_CPI_WMA_User"},
    {"REG_DEM_User_Setting", K::Integer, &P::DEM_Period_User, nullptr, 14, "14", "TEXT_DEM_User"},
    {"REG_DONCHIAN_User_Setting", K::Integer, &P::Donchian_Period_User, nullptr, 20, "20", "TEXT_Donchian_User"},
    {"REG_DSS_BRESSERT_User_Setting", K::Integer, &P::DSS_Bressert_Period_User, nullptr, 21, "21", "TEXT_DSS_BRESSERT_User"},
    {"REG_EHLERS_User_Setting", K::Integer, &P::Ehlers_Period_User, nullptr, 20, "20", "TEXT_EHLERS_User"},
    {"REG_ELDER_RAY_User_Setting", K::Integer, &P::Elder_Ray_Period_User, nullptr, 13, "13", "TEXT_ELDER_RAY_User"},
    {"REG_FFT_User_Setting", K::Integer, &P::FFT_Size_User, nullptr, 512, nullptr, nullptr},
    {"REG_FISHER_INVERS_User_Setting", K::Integer, &P::Fisher_Invers_Period_User, nullptr, 5, nullptr, nullptr},
    {"REG_FISHER_User_Setting", K::Integer, &P::Fisher_Period_User, nullptr, 5, nullptr, nullptr},
    {"REG_GAPO_User_Setting", K::Integer, &P::GAPO_Period_User, nullptr, 10, "5", "Text_GAPO_User"},
    {"REG_GD1_User_Setting", K::Integer, &P::GD1_Period_User, nullptr, 34, "34", "TEXT_GD1_User"},
    {"REG_GD2_User_Setting", K::Integer, &P::GD2_Period_User, nullptr, 50, "50", "TEXT_GD2_User"},
    {"REG_GD3_User_Setting", K::Integer, &P::GD3_Period_User, nullptr, 100, "100", "TEXT_GD3_User"},
    {"REG_GD4_User_Setting", K::Integer, &P::GD4_Period_User, nullptr, 200, "200", "TEXT_GD4_User"},
    {"REG_GD_ENVELOPES_FLAG_User_Setting", K::Switch, &P::GD_Envelopes_Flag, nullptr, 0, nullptr, "Check_GD_ENVELOPES"},
    {"REG_GD_ENVELOPES_PCT_User_Setting", K::Integer, &P::Envelopes_Pct_User, nullptr, 5, "5", "TEXT_Envelopes_User"},
    {"REG_GD_FLAECHE_FLAG_User_Setting", K::Switch, &P::GD_Area_Flag, nullptr, 0, nullptr, "Check_GD_FLAECHE"},
    {"REG_HIGHEST_HIGH_User_Setting", K::Integer, &P::Highest_High_Period_User, nullptr, 50, "50", "TEXT_HIGHEST_HIGH_User"},
    {"REG_IBSI_User_Setting", K::Integer, &P::IBSI_Period_User, nullptr, 14, "14", "TEXT_IBSI_User"},
    {"REG_IMI_User_Setting", K::Integer, &P::IMI_Period_User, nullptr, 14, "14", "TEXT_IMI_User"},
    {"REG_KAMA_User_Setting", K::Integer, &P::KAMA_Period_User, nullptr, 10, "10", "TEXT_KAMA_User"},
    {"REG_KBAUM_FAKTOR_User_Setting", K::Single, nullptr, &P::Kirshenbaum_Factor_User, 2, "2", "TEXT_KBAUM_Faktor_User"},
    {"REG_KBAUM_User_Setting", K::Integer, &P::Kirshenbaum_Period_User, nullptr, 20, "20", "TEXT_KBAUM_User"},
    {"REG_KELTNER_BF_User_Setting", K::Integer, &P::Keltner_Band_Factor_User, nullptr, 2, "2", "TEXT_Keltner_BF_User"},
    {"REG_KELTNER_User_Setting", K::Integer, &P::Keltner_Period_User, nullptr, 10, "10", "TEXT_Keltner_User"},
    {"REG_LIN_REG_User_Setting", K::Integer, &P::LinReg_Period_User, nullptr, 10, "10", "TEXT_LIN_REG_User"},
    {"REG_LOWEST_LOW_User_Setting", K::Integer, &P::Lowest_Low_Period_User, nullptr, 15, "15", "TEXT_LOWEST_LOW_User"},
    {"REG_MACD_FAST_User_Setting", K::Integer, &P::MACD_Fast_User, nullptr, 12, "12", "TEXT_MACD_FAST_User"},
    {"REG_MACD_SLOW_User_Setting", K::Integer, &P::MACD_Slow_User, nullptr, 26, "26", "TEXT_MACD_SLOW_User"},
    {"REG_MACD_TRIGGER_User_Setting", K::Integer, &P::MACD_Trigger_User, nullptr, 9, "9", "TEXT_MACD_TRIGGER_User"},
    {"REG_MASS_Long_User_Setting", K::Integer, &P::Mass_Long_User, nullptr, 25, "25", "TEXT_MASS_LONG_User"},
    {"REG_MASS_Short_User_Setting", K::Integer, &P::Mass_Short_User, nullptr, 9, "9", "TEXT_MASS_SHORT_User"},
    {"REG_MFI_User_Setting", K::Integer, &P::MFI_Period_User, nullptr, 14, "14", "TEXT_MFI_User"},
    {"REG_MOMENTUM_User_Setting", K::Integer, &P::Momentum_Period_User, nullptr, 20, "20", "TEXT_MOMENTUM_User"},
    {"REG_PAIN_User_Setting", K::Integer, &P::PAIN_Period_User, nullptr, 20, "20", "TEXT_PAIN_User"},
    {"REG_PFE_User_Setting", K::Integer, &P::PFE_Period_User, nullptr, 10, "10", "TEXT_PFE_User"},
    {"REG_PIVOT_User_Setting", K::Integer, &P::Pivot_Period_User, nullptr, 14, "14", "TEXT_PIVOT_User"},
    {"REG_PPO_FAST_User_Setting", K::Integer, &P::PPO_Fast_User, nullptr, 9, "9", "TEXT_PPO_FAST_User"},
    {"REG_PPO_SLOW_User_Setting", K::Integer, &P::PPO_Slow_User, nullptr, 26, "26", "TEXT_PPO_SLOW_User"},
    {"REG_QSTICK_User_Setting", K::Integer, &P::QStick_Period_User, nullptr, 8, "8", "TEXT_QSTICK_User"},
    {"REG_RAVI_LONG_User_Setting", K::Integer, &P::RAVI_Long_User, nullptr, 65, "65", "TEXT_RAVI_LONG_User"},
    {"REG_RAVI_SHORT_User_Setting", K::Integer, &P::RAVI_Short_User, nullptr, 7, "7", "TEXT_RAVI_SHORT_User"},
    {"REG_ROC_User_Setting", K::Integer, &P::ROC_Period_User, nullptr, 14, "14", "TEXT_ROC_User"},
    {"REG_RSI_User_Setting", K::Integer, &P::RSI_Period_User, nullptr, 14, "14", "TEXT_RSI_User"},
    {"REG_RVI_User_Setting", K::Integer, &P::RVI_Period_User, nullptr, 14, "14", "TEXT_RVI_User"},
    {"REG_SHO_User_Setting", K::Integer, &P::SHO_Period_User, nullptr, 5, "5", "TEXT_SHO_User"},
    {"REG_STARC_ATR_User_Setting", K::Integer, &P::STARC_ATR_Factor_User, nullptr, 2, "2", "TEXT_Starc_ATR_User"},
    {"REG_STARC_User_Setting", K::Integer, &P::STARC_Period_User, nullptr, 13, "13", "TEXT_Starc_User"},
    {"REG_STC_CYCLE_User_Setting", K::Integer, &P::STC_Cycle_User, nullptr, 10, nullptr, nullptr},
    {"REG_STC_LONG_User_Setting", K::Integer, &P::STC_Long_User, nullptr, 50, "50", "TEXT_STC_LONG_User"},
    {"REG_STC_SHORT_User_Setting", K::Integer, &P::STC_Short_User, nullptr, 23, "23", "TEXT_STC_SHORT_User"},
    {"REG_STOCH_FAST_User_Setting", K::Integer, &P::Stoch_Fast_User, nullptr, 14, "14", "TEXT_STOCH_FAST_User"},
    {"REG_STOCH_SLOW_User_Setting", K::Integer, &P::Stoch_Slow_User, nullptr, 3, "3", "TEXT_STOCH_SLOW_User"},
    {"REG_TBI_LONG_User_Setting", K::Integer, &P::TBI_Long_User, nullptr, 30, "30", "TEXT_TBI_LONG_User"},
    {"REG_TBI_SHORT_User_Setting", K::Integer, &P::TBI_Short_User, nullptr, 5, "5", "TEXT_TBI_SHORT_User"},
    {"REG_TCF_User_Setting", K::Integer, &P::TCF_Period_User, nullptr, 14, "14", "TEXT_TCF_User"},
    {"REG_TDI_User_Setting", K::Integer, &P::TDI_Period_User, nullptr, 20, "20", "TEXT_TDI_User"},
    {"REG_TII_Long_User_Setting", K::Integer, &P::TII_Long_User, nullptr, 60, "60", "TEXT_TII_LONG_User"},
    {"REG_TII_Short_User_Setting", K::Integer, &P::TII_Short_User, nullptr, 30, "30", "TEXT_TII_SHORT_User"},
    {"REG_TRIX_TRIGGER_User_Setting", K::Integer, &P::TRIX_Trigger_User, nullptr, 5, "5", "TEXT_TRIX_TRIGGER_User"},
    {"REG_TRIX_User_Setting", K::Integer, &P::TRIX_Period_User, nullptr, 5, "5", "TEXT_TRIX_User"},
    {"REG_TSI_Long_User_Setting", K::Integer, &P::TSI_Long_User, nullptr, 15, "30", "TEXT_TSI_LONG_User"},
    {"REG_TSI_Short_User_Setting", K::Integer, &P::TSI_Short_User, nullptr, 5, "5", "TEXT_TSI_SHORT_User"},
    {"REG_VELTRAKE_User_Setting", K::Integer, &P::VELTRAKE_Period_User, nullptr, 14, "14", "TEXT_VELTRAKE_User"},
    {"REG_VIDYA_User_Setting", K::Integer, &P::VIDYA_Period_User, nullptr, 9, "9", "TEXT_VIDYA_User"},
    {"REG_WILLIAMS_User_Setting", K::Integer, &P::Williams_Period_User, nullptr, 14, "14", "TEXT_WILLIAMS_User"},
    {"REG_ZIGZAG_User_Setting", K::Integer, &P::ZigZag_Pct_User, nullptr, 5, "5", "TEXT_ZIGZAG_User"},
};

// A stored text as a number of the parameter's type (the loader's reading of what the saver
// wrote): Integers rounded to the nearest whole number (a half to the even one) within the
// 16-bit range, Singles within theirs.
std::optional<double> convert(const QString& text, K kind) {
    // Only text that platform::strictNumberOf accepts is converted; anything else gives nothing,
    // and the loader then uses the default.
    const std::optional<double> number = platform::strictNumberOf(text);
    if (!number) return std::nullopt;
    if (kind == K::Single) {
        // A magnitude above FLT_MAX would not fit a float, so it is refused instead of converted.
        if (std::fabs(*number) > FLT_MAX) return std::nullopt;
        // Passing through float gives exactly what the Single parameter will hold. For example,
        // 2.1 comes back as 2.0999999046325684.
        return static_cast<double>(static_cast<float>(*number));
    }
    // Half to even: 2.5 gives 2 and 3.5 gives 4. Then 40000 or -40000 fails the 16-bit check and
    // gives nothing.
    const long long whole = platform::roundHalfEven(*number);
    if (whole < -32768 || whole > 32767) return std::nullopt;
    return static_cast<double>(whole);
}

// Switch rows never come here: the loader sets them itself, and rowOfBox finds only box rows.
// Values arrive already rounded and range-checked by convert, or checked by ruleBroken.
void setParameter(P& parameters, const IndicatorSettingRow& row, double value) {
    if (row.kind == K::Single) {
        parameters.*row.single = static_cast<float>(value);
    } else {
        parameters.*row.integer = static_cast<std::int16_t>(value);
    }
}

// A Switch is saved as "1" only when it holds exactly 1; any other value is saved as "0". Singles
// are written by platform::numberToTextSingle, Integers by QString::number.
QString parameterText(const P& parameters, const IndicatorSettingRow& row) {
    switch (row.kind) {
    case K::Single:
        return QString::fromStdString(platform::numberToTextSingle(parameters.*row.single));
    case K::Switch:
        return parameters.*row.integer == 1 ? QStringLiteral("1") : QStringLiteral("0");
    case K::Integer:
        break;
    }
    return QString::number(parameters.*row.integer);
}

// What a parameter box takes: a whole number for the 16-bit parameters (the periods, the
// percentages and the Keltner and STARC factors), a number with a fraction for the single
// precision ones (the Bollinger and Kirshenbaum factors).
platform::BoxNumberForm formOf(K kind) {
    return kind == K::Single ? platform::BoxNumberForm::Decimal : platform::BoxNumberForm::Whole;
}

// The rules a parameter box's text keeps, in the dialog's check.
enum class BoxRule { Kept, NotANumber, Ambiguous, BelowOne, TooLarge, BandFactorNotWhole, BandFactorTooLarge };

// The Keltner and STARC band factors: whole numbers, as their calculations take them. A
// point or a comma in them cannot be told apart: "2.500" would be grouped thousands to the
// box reading of whole numbers, while the user wanted a band of 2.5 ranges.
bool isBandFactor(const IndicatorSettingRow& row) {
    // Compares member pointers, so a row is recognised by the field it sets, whatever its key or
    // control name.
    return row.integer == &P::Keltner_Band_Factor_User || row.integer == &P::STARC_ATR_Factor_User;
}

// The box's text read as every number box of the program reads it: the number it reads as
// in the box's form, or nothing (empty, or no number the box takes).
std::optional<double> boxValue(const QString& text, K kind) {
    const platform::BoxNumber read = platform::readBoxNumber(text, formOf(kind));
    // An empty box, and any text that readBoxNumber does not read as a number, give nothing.
    if (!read.isNumber()) return std::nullopt;
    return read.value;
}

BoxRule ruleBroken(const QString& text, const IndicatorSettingRow& row) {
    const bool bandFactor = isBandFactor(row);
    // This test comes before the box is read, so "2.5" or "2,5" in a Keltner or STARC box is
    // refused as not whole. Without it, the whole-number reading could take the text as grouped
    // thousands.
    if (bandFactor && (text.contains(u'.') || text.contains(u','))) return BoxRule::BandFactorNotWhole;
    const std::optional<double> value = boxValue(text, row.kind);
    // A failed reading is Ambiguous only when readBoxNumber reports that kind; every other
    // failure, an empty box included, is NotANumber.
    if (!value)
        return platform::readBoxNumber(text, formOf(row.kind)).kind == platform::BoxNumber::Kind::Ambiguous
                   ? BoxRule::Ambiguous
                   : BoxRule::NotANumber;
    // This test comes before the caps, so "0" and "-3" both break BelowOne.
    if (*value < 1.0) return BoxRule::BelowOne;
    // A band factor above kLargestBandFactor gets its own rule and message, even when it is also
    // above kLargestBoxValue.
    if (bandFactor && *value > IndicatorSettings::kLargestBandFactor) return BoxRule::BandFactorTooLarge;
    return *value > IndicatorSettings::kLargestBoxValue ? BoxRule::TooLarge : BoxRule::Kept;
}

// The parameter boxes: every row with a dialog control that is not a check box.
bool hasBox(const IndicatorSettingRow& row) { return row.dialogControl && row.kind != K::Switch; }

// A linear search with an exact, case-sensitive match on the control name. Names not in the table,
// check boxes among them, give nullptr, which every caller skips.
const IndicatorSettingRow* rowOfBox(const QString& box) {
    for (const IndicatorSettingRow& row : kRows)
        if (hasBox(row) && box == QString::fromUtf8(row.dialogControl)) return &row;
    return nullptr;
}

}  // namespace

IndicatorSettings::IndicatorSettings(ProgramSettings& settings, IndicatorParameters& parameters,
                                     const LanguageTexts& texts, platform::MessageBoxService& msg)
    : settings_(settings), parameters_(parameters), texts_(texts), msg_(msg) {}

const std::vector<IndicatorSettingRow>& IndicatorSettings::Indicator_Setting_Rows() { return kRows; }

IndicatorParameters IndicatorSettings::Default_Parameters() {
    // Both pointers are tested, so each row sets the one member it names. The two Switch rows
    // start at their default of 0.
    IndicatorParameters parameters;
    for (const IndicatorSettingRow& row : kRows) {
        if (row.integer) parameters.*row.integer = static_cast<std::int16_t>(row.defaultValue);
        if (row.single) parameters.*row.single = static_cast<float>(row.defaultValue);
    }
    return parameters;
}

void IndicatorSettings::Load_Indicator_Settings() {
    for (const IndicatorSettingRow& row : kRows) {
        const QString text = settings_.Setting(kSection, QString::fromUtf8(row.key));
        // Read for every row: for a Switch any value above 0 turns it on, and 0 or less turns it
        // off. For the other kinds, only a text with a value above 0 is passed on to convert.
        const double leading = platform::lenientNumberOf(text);
        if (row.kind == K::Switch) {
            parameters_.*row.integer = leading > 0.0 ? 1 : 0;
            continue;
        }
        // A text that does not convert, or converts to 0 or below, gives the default as
        // a missing one does: no parameter below 1 reaches a calculation.
        const std::optional<double> value = leading > 0.0 ? convert(text, row.kind) : std::nullopt;
        // Example: "14.5" converts to 14 (half to even) and is stored. An Integer text of "0.4"
        // rounds to 0 and falls back to the default.
        setParameter(parameters_, row, value && *value > 0.0 ? *value : row.defaultValue);
    }
    // view_ is dereferenced here, so it must point to a view before the first load.
    view_->Set_Moving_Average_Captions(Moving_Average_Captions());
}

bool IndicatorSettings::Save_Indicator_Settings() {
    // The batch groups the writes, and finish() reports whether the batch as a whole was stored.
    // The results of the single writes are still collected on top of that.
    ProgramSettings::SaveBatch batch(settings_);
    bool allWritten = true;
    for (const IndicatorSettingRow& row : kRows)
        allWritten = settings_.Save_Setting(kSection, QString::fromUtf8(row.key), parameterText(parameters_, row)) &&
                     allWritten;
    return batch.finish() && allWritten;
}

void IndicatorSettings::Validate_Indicator_Settings(const BoxTexts& boxes,
                                                    const std::function<QString(const QString& box)>& boxName) {
    // Reset at each check; it is left at 1 when any box broke a rule.
    Settings_Invalid = 0;
    BoxRule broken = BoxRule::Kept;
    QStringList named;
    // Points into boxes, so it stays valid only within this call.
    const std::pair<QString, QString>* firstBroken = nullptr;
    for (const auto& entry : boxes) {
        const auto& [box, text] = entry;
        const IndicatorSettingRow* row = rowOfBox(box);
        if (!row) continue;
        const BoxRule rule = ruleBroken(text, *row);
        if (rule == BoxRule::Kept) continue;
        Settings_Invalid = 1;
        if (broken == BoxRule::Kept) {
            broken = rule;
            firstBroken = &entry;
        }
        // Only the first broken rule is reported. Later boxes are named only when they break that
        // same rule, and boxes that break another rule set the flag but go unnamed. Example: A
        // "abc", B "0", C "x" names A and C under NotANumber, and B's BelowOne is not said.
        // Without boxName, the control name is used.
        if (rule == broken) named.append(boxName ? boxName(box) : box);
    }
    if (Settings_Invalid != 1) return;
    if (broken == BoxRule::Ambiguous) {
        // Its message holds the box's own two numbers, so it names that box alone.
        const auto& [box, text] = *firstBroken;
        // rowOfBox finds this box again because it was found when the box was recorded.
        // named.front() is this box's name, since the first broken box was the first one appended.
        const platform::BoxNumberForm form = formOf(rowOfBox(box)->kind);
        const BoxRefusal refusal = Box_Refusal(text, platform::readBoxNumber(text, form), form, named.front(), texts_);
        msg_.Show(refusal.header, refusal.prompt, platform::MsgStyleInformation);
        return;
    }
    QString rule;
    switch (broken) {
        case BoxRule::Ambiguous:
        case BoxRule::NotANumber:
            rule = texts_.Msg_Indicator_Setting_Not_A_Number_Text_01;
            break;
        case BoxRule::BelowOne:
            rule = texts_.Msg_Wrong_Indikator_Periode_Text_01;
            break;
        case BoxRule::BandFactorNotWhole:
            rule = texts_.Msg_Band_Factor_Not_Whole_Text_01;
            break;
        case BoxRule::BandFactorTooLarge:
            rule = texts_.Msg_Indicator_Setting_Too_Large_Text_01 + QString::number(kLargestBandFactor);
            break;
        case BoxRule::TooLarge:
        case BoxRule::Kept:
            rule = texts_.Msg_Indicator_Setting_Too_Large_Text_01 + QString::number(kLargestBoxValue);
            break;
    }
    // Shows the one rule text with every box named under it.
    settingsdialog::Show_Refused_Boxes(msg_, texts_, rule, named);
}

// Gives every box row in table order, with its parameter's text in the form platform::boxText
// gives for a box.
IndicatorSettings::BoxTexts IndicatorSettings::Parameter_Texts() const {
    BoxTexts texts;
    for (const IndicatorSettingRow& row : kRows)
        if (hasBox(row))
            texts.emplace_back(QString::fromUtf8(row.dialogControl), platform::boxText(parameterText(parameters_, row)));
    return texts;
}

// The Standard button's texts are each row's standardText, a fixed table value. Filling the boxes
// with them leaves parameters_ as it is until the dialog's entries are taken.
IndicatorSettings::BoxTexts IndicatorSettings::Standard_Texts() {
    BoxTexts texts;
    for (const IndicatorSettingRow& row : kRows)
        if (hasBox(row) && row.standardText)
            texts.emplace_back(QString::fromUtf8(row.dialogControl), QLatin1String(row.standardText));
    return texts;
}

void IndicatorSettings::Take_Dialog_Entries(const BoxTexts& boxes, bool envelopesChecked, bool areaChecked) {
    for (const auto& [box, text] : boxes) {
        const IndicatorSettingRow* row = rowOfBox(box);
        if (!row) continue;
        // Only what the check takes: a text it refuses leaves its parameter as it is.
        if (ruleBroken(text, *row) == BoxRule::Kept) setParameter(parameters_, *row, *boxValue(text, row->kind));
    }
    // The two check boxes come in as arguments and are stored as 1 for checked and 0 otherwise,
    // the two values parameterText saves.
    parameters_.GD_Envelopes_Flag = envelopesChecked ? 1 : 0;
    parameters_.GD_Area_Flag = areaChecked ? 1 : 0;
}

std::vector<std::pair<QString, QString>> IndicatorSettings::Moving_Average_Captions() const {
    const std::int16_t periods[] = {parameters_.GD1_Period_User, parameters_.GD2_Period_User,
                                    parameters_.GD3_Period_User, parameters_.GD4_Period_User};
    std::vector<std::pair<QString, QString>> captions;
    // Gives sixteen captions, each of SMA, WMA, EMA and HMA with the four GD periods, keyed by
    // menu name. With GD1 at 34 the first pair is ("MENU_ADD_GD_SMA1", "SMA(34)").
    for (const char* kind : {"SMA", "WMA", "EMA", "HMA"})
        for (int i = 0; i < 4; ++i)
            captions.emplace_back(QStringLiteral("MENU_ADD_GD_%1%2").arg(QLatin1String(kind)).arg(i + 1),
                                  QStringLiteral("%1(%2)").arg(QLatin1String(kind)).arg(periods[i]));
    return captions;
}
