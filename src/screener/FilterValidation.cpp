/*
 * Checks a run's settings before filtering, in a fixed order. Every check runs even after one
 * fails, and each failure overwrites the title and text to show, so only the last failing check's
 * message appears. Number boxes are read through Filter_Box_Number. crossedBounds compares an
 * upper and a lower box only when both hold numbers. With no failure the function returns true and
 * shows nothing; otherwise it shows one information box and returns false.
 */
#include "screener/FilterValidation.h"

#include <algorithm>

#include "platform/Services.h"
#include "screener/FilterNumbers.h"
#include "shell/LanguageTexts.h"

namespace screener {

namespace {

// Joins the lines of a prompt.
const QString kCrLf = QStringLiteral("\r\n");

// A box's number by the one reading of a box in its form (FilterNumbers.h).
bool isNumber(const FilterSettings& s, const char* control) { return Filter_Box_Number(s, control).has_value(); }
// Every use in this file sits behind an isNumber test, so this 0 fallback never decides a check.
double number(const FilterSettings& s, const char* control) { return Filter_Box_Number(s, control).value_or(0.0); }

// The upper bound below the lower one. A box that holds no number compares nothing: a run
// refuses such a box while its criterion is on (Read_Filter_Numbers), and while it is off
// nothing reads it.
bool crossedBounds(const FilterSettings& s, const char* upper, const char* lower) {
    return isNumber(s, upper) && isNumber(s, lower) && number(s, upper) < number(s, lower);
}

// The bound pairs whose crossing the run refuses, upper box first.
constexpr const char* kCheckedPairs[][2] = {
    {"Combo_VELTRAKE_Kleiner_als", "Combo_VELTRAKE_Größer_als"},
    {"Combo_MFI_Kleiner_als", "Combo_MFI_Größer_als"},
    {"Combo_Momentum_Kleiner_als", "Combo_Momentum_Größer_als"},
    {"Combo_ROC_Kleiner_als", "Combo_ROC_Größer_als"},
    {"Combo_RSI_Kleiner_als", "Combo_RSI_Größer_als"},
    {"Combo_TBI_Kleiner_als", "Combo_TBI_Größer_als"},
    {"Combo_Williams_Kleiner_als", "Combo_Williams_Größer_als"},
};

// A Bollinger indicator box may hold one of these two texts instead of a number; such a pair is
// left out of the crossing check.
bool isBandSymbol(const QString& text) { return text == QStringLiteral("<0") || text == QStringLiteral(">1"); }

// A day count box: empty, no number or below 1.
bool badDayCount(const FilterSettings& s, const char* control) {
    // Example: "" fails as empty, "abc" fails as no number, "0" or "-3" fails by being below 1,
    // and "5" passes.
    return s.text(QString::fromUtf8(control)).isEmpty() || !isNumber(s, control) || number(s, control) < 1;
}

}  // namespace

bool Validate_Filter_Settings(platform::MessageBoxService& msg, const LanguageTexts& t, const FilterSettings& s) {
    bool failed = false;
    QString title, prompt;
    // Sets the flag and replaces the texts, so a later failure hides an earlier one.
    const auto fail = [&](const QString& header, const QString& text) {
        failed = true;
        title = header;
        prompt = text;
    };
    // Every check except the candle ones uses this header.
    const QString& logical = t.Msg_Wrong_Logical_Selection_Header;
    const QString logicalText = t.Msg_Wrong_Logical_Condition_Text_01 + kCrLf + t.Msg_Wrong_Entry_Text_02;

    if (crossedBounds(s, "Combo_Bollinger_Kleiner_als", "Combo_Bollinger_Größer_als")) fail(logical, logicalText);
    // The outlier criterion needs at least one side ticked; with neither side ticked it could
    // never pass.
    if (s.checked(QStringLiteral("Check_Bollinger_Ausreisser")) && !s.checked(QStringLiteral("Check_Bollinger_Oben")) &&
        !s.checked(QStringLiteral("Check_Bollinger_Unten")))
        fail(logical, t.Msg_Wrong_Bollinger_Condition_Text_01 + kCrLf + t.Msg_Wrong_Bollinger_Condition_Text_02 + kCrLf +
                          t.Msg_Wrong_Entry_Text_02);
    // The recent-days box must be a number of at least 0, and the look-back box must be any
    // number. This is checked whether or not the squeeze criterion is on.
    if (!isNumber(s, "Combo_Bollinger_Engpass_kürzlich") || number(s, "Combo_Bollinger_Engpass_kürzlich") < 0 ||
        !isNumber(s, "Combo_Bollinger_Engpass_AnalyseZeitraum"))
        fail(logical, t.Msg_Wrong_Bollinger_Condition_Text_03 + kCrLf + t.Msg_Wrong_Entry_Text_02);
    const QString lowerBand = s.text(QStringLiteral("Combo_Bollinger_Indikator_Unten"));
    const QString upperBand = s.text(QStringLiteral("Combo_Bollinger_Indikator_Oben"));
    // Here the upper box is "Oben" and the lower is "Unten". They are compared only when neither
    // holds a band symbol.
    if (!isBandSymbol(lowerBand) && !isBandSymbol(upperBand) && isNumber(s, "Combo_Bollinger_Indikator_Unten") &&
        isNumber(s, "Combo_Bollinger_Indikator_Oben") &&
        crossedBounds(s, "Combo_Bollinger_Indikator_Oben", "Combo_Bollinger_Indikator_Unten"))
        fail(logical, t.Msg_Wrong_Bollinger_Condition_Text_04 + kCrLf + t.Msg_Wrong_Entry_Text_02);
    // Only "<" or ">" after trimming passes, even while the DM criterion is off, because the stage
    // treats any other text as "<".
    const QString direction = s.trimmed(QStringLiteral("Combo_DM_PLUS_MINUS"));
    if (direction != QStringLiteral("<") && direction != QStringLiteral(">"))
        fail(logical, t.Msg_Wrong_Condition_Text_01 + kCrLf + t.Msg_Wrong_Entry_Text_02);
    // Example: RSI upper 30 with lower 70 gives 30 < 70, so the check fails with the shared
    // logical text.
    for (const auto& pair : kCheckedPairs)
        if (crossedBounds(s, pair[0], pair[1])) fail(logical, logicalText);
    if (badDayCount(s, "combo_ZEITRAUM_KURS_SCHWANKUNGEN"))
        fail(logical, t.Msg_Wrong_Volatility_Timeframe_Quote_Text_01 + kCrLf + t.Msg_Wrong_Entry_Text_02);
    if (badDayCount(s, "combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN"))
        fail(logical, t.Msg_Wrong_Volatility_Timeframe_Volume_Text_01 + kCrLf + t.Msg_Wrong_Entry_Text_02);
    // all_of is true on an empty list, so no chosen formation and a list of only empty names both
    // fail.
    if (s.checked(QStringLiteral("Check_CS_ANALYSE"))) {
        const QStringList& chosen = s.List_CANDLE_AUSWAHL;
        if (std::all_of(chosen.begin(), chosen.end(), [](const QString& name) { return name.isEmpty(); }))
            fail(t.Msg_Cs_Formation_Not_Chosen_Header,
                 t.Msg_Cs_Formation_Not_Chosen_Text_01 + kCrLf + t.Msg_Please_Verify_Selection_Text_01);
        if (!isNumber(s, "Combo_Candle_Periode") || number(s, "Combo_Candle_Periode") < 1)
            fail(t.Msg_Invalid_Entry_Header, t.Msg_Wrong_Timeframe_Text_01 + kCrLf + t.Msg_Wrong_Entry_Text_02);
    }
    // The message shown belongs to the last failing check.
    if (!failed) return true;
    msg.Show(title, prompt, platform::MsgStyleInformation);
    return false;
}

}  // namespace screener
