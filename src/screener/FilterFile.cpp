/*
 * Turns the window's settings into filter-file text and back. The text is KEY=value lines ended by
 * CR LF and written in Windows-1252, with the main keys in table order followed by the extra keys.
 * Writing emits every key whatever its switch. Reading keeps the first line found for each key,
 * letter case aside, and returns a list of assignments instead of changing settings. That list
 * follows an application order that differs from the file order, and Apply_Filter_Assignments sets
 * the controls in that order. Save_Filter_File and Load_Filter_File wrap this with the file checks
 * and their messages.
 */
#include "screener/FilterFile.h"

#include <QHash>

#include "platform/QtNumberText.h"
#include "screener/FilterNumbers.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"
#include "shell/FileWriteMessage.h"
#include "shell/LanguageTexts.h"

namespace screener {

namespace {

using K = FilterValueKind;

// Ends every written line, and also separates the two message lines in the save and load prompts.
const QString kCrLf = QStringLiteral("\r\n");

// The kind decides both sides. State, Position and Option are written as the control's
// whole-number position, Text as its trimmed text, and Names as the comma-joined candlestick list.
constexpr std::array<FilterFileKey, kFilterFileKeyCount> kKeys{{
    {"ALTER_AN", "Check_AKTIEN_ALTER", K::State},
    {"ALTER_TAGE", "Combo_Aktienalter", K::Text},
    {"INDIKATOREN_AN", "CHK_ALL_INDIKATOR", K::State},
    {"MARKTKAPITALISIERUNG_AN", "Check_Marktkapitalisierung", K::State},
    {"MARKTKAPITALISIERUNG_SETTING", "Combo_Kapitalisierung", K::Text},
    {"MARKTKAPITALISIERUNG_WERT", "Combo_Kapitalisierung_Wert", K::Text},
    {"EPS_AN", "Check_EPS", K::State},
    {"EPS_SETTING", "Combo_EPS", K::Text},
    {"EPS_WERT", "Combo_EPS_Wert", K::Text},
    {"PRICE_PER_EARNING_AN", "Check_PE", K::State},
    {"PRICE_PER_EARNING_SETTING", "Combo_PE", K::Text},
    {"PRICE_PER_EARNING_WERT", "Combo_PE_Wert", K::Text},
    {"EBITA_AN", "Check_EBITA", K::State},
    {"EBITA_SETTING", "Combo_EBITA", K::Text},
    {"EBITA_WERT", "Combo_EBITA_Wert", K::Text},
    {"ADX_AN", "Check_ADX", K::State},
    {"ADX_PERIODE", "ADX_Slider", K::Position},
    {"ADX_GR", "Combo_ADX_Größer_als", K::Text},
    {"ADX_KL", "Combo_ADX_Kleiner_als", K::Text},
    {"CCI_AN", "Check_CCI", K::State},
    {"CCI_PERIODE", "CCI_Slider", K::Position},
    {"CCI_GR", "Combo_CCI_Größer_als", K::Text},
    {"CCI_KL", "Combo_CCI_KLEINER_als", K::Text},
    {"DM_PLUS_MINUS_AN", "Check_DM_PLUS_MINUS", K::State},
    {"DM_PLUS_MINUS_PERIODE", "DM_PLUS_MINUS_Slider", K::Position},
    {"DM_PLUS_MINUS", "Combo_DM_PLUS_MINUS", K::Text},
    {"DMI_AN", "Check_DMI", K::State},
    {"DMI_PERIODE", "DMI_Slider", K::Position},
    {"DMI_GR", "Combo_DMI_Größer_als", K::Text},
    {"DMI_KL", "Combo_DMI_Kleiner_als", K::Text},
    {"VELTRAKE_AN", "Check_Veltrake", K::State},
    {"VELTRAKE_PERIODE", "VELTRAKE_Slider", K::Position},
    {"VELTRAKE_GR", "Combo_VELTRAKE_Größer_als", K::Text},
    {"VELTRAKE_KL", "Combo_VELTRAKE_Kleiner_als", K::Text},
    {"KAMA_AN", "Check_KAMA", K::State},
    {"KAMA_SETTING", "Combo_KAMA", K::Text},
    {"MFI_AN", "Check_MFI", K::State},
    {"MFI_PERIODE", "MFI_Slider", K::Position},
    {"MFI_GR", "Combo_MFI_Größer_als", K::Text},
    {"MFI_KL", "Combo_MFI_Kleiner_als", K::Text},
    {"MOMENTUM_AN", "Check_Momentum", K::State},
    {"MOMENTUM_PERIODE", "MOMENTUM_Slider", K::Position},
    {"MOMENTUM_GR", "Combo_Momentum_Größer_als", K::Text},
    {"MOMENTUM_KL", "Combo_Momentum_Kleiner_als", K::Text},
    {"ROC_AN", "Check_ROC", K::State},
    {"ROC_PERIODE", "ROC_Slider", K::Position},
    {"ROC_GR", "Combo_ROC_Größer_als", K::Text},
    {"ROC_KL", "Combo_ROC_Kleiner_als", K::Text},
    {"RSI_AN", "Check_RSI", K::State},
    {"RSI_PERIODE", "RSI_Slider", K::Position},
    {"RSI_GR", "Combo_RSI_Größer_als", K::Text},
    {"RSI_KL", "Combo_RSI_Kleiner_als", K::Text},
    {"RVI_AN", "Check_RVI", K::State},
    {"RVI_PERIODE", "RVI_Slider", K::Position},
    {"RVI_GR", "Combo_RVI_Größer_als", K::Text},
    {"RVI_KL", "Combo_RVI_Kleiner_als", K::Text},
    {"STOCH_FAST_AN", "Check_K_PCT_D", K::State},
    {"STOCH_FAST_PERIODE", "K_PCT_D_Slider", K::Position},
    {"STOCH_FAST_GR", "Combo_K_PCT_D_Größer_als", K::Text},
    {"STOCH_FAST_KL", "Combo_K_PCT_D_KLEINER_als", K::Text},
    {"TBI_AN", "Check_TBI", K::State},
    {"TBI_PERIODE", "TBI_Slider", K::Position},
    {"TBI_GR", "Combo_TBI_Größer_als", K::Text},
    {"TBI_KL", "Combo_TBI_Kleiner_als", K::Text},
    {"WILLIAMS_AN", "Check_Williams", K::State},
    {"WILLIAMS_PERIODE", "WILLIAMS_Slider", K::Position},
    {"WILLIAMS_GR", "Combo_Williams_Größer_als", K::Text},
    {"WILLIAMS_KL", "Combo_Williams_Kleiner_als", K::Text},
    {"BB_VOLATILITÄT_AN", "Check_Bollinger_VOLATILITÄT", K::State},
    {"BB_VOLATILITÄT_PERIODE", "BB_VOLATILITÄT_Slider", K::Position},
    {"BB_VOLATILITÄT_GR", "Combo_Bollinger_Größer_als", K::Text},
    {"BB_VOLATILITÄT_KL", "Combo_Bollinger_Kleiner_als", K::Text},
    {"BB_AUSREISSER_AN", "Check_Bollinger_Ausreisser", K::State},
    {"BB_AUSREISSER_PERIODE", "BB_AUSREISSER_Slider", K::Position},
    {"BB_AUSREISSER_OBEN", "Check_Bollinger_Oben", K::State},
    {"BB_AUSREISSER_UNTEN", "Check_Bollinger_Unten", K::State},
    {"BB_TRENDS_AN", "Check_Bollinger_Trends", K::State},
    {"BB_TRENDS_PERIODE", "BB_TRENDS_Slider", K::Position},
    {"BB_TREND_OBEN", "Combo_Bollinger_Trend_Oben", K::Text},
    {"BB_TREND_UNTEN", "Combo_Bollinger_Trend_Unten", K::Text},
    {"BB_ENGPASS_AN", "Check_Bollinger_ENGPASS", K::State},
    {"BB_ENGPASS_PERIODE", "BB_ENGPASS_Slider", K::Position},
    {"BB_ENGPASS_LAST", "Combo_Bollinger_Engpass_kürzlich", K::Text},
    {"BB_ENGPASS_ZEITRAUM", "Combo_Bollinger_Engpass_AnalyseZeitraum", K::Text},
    {"BB_INDIKATOR_AN", "Check_Bollinger_Indikator", K::State},
    {"BB_INDIKATOR_PERIODE", "BB_INDIKATOR_Slider", K::Position},
    {"BB_INDIKATOR_OBEN", "Combo_Bollinger_Indikator_Oben", K::Text},
    {"BB_INDIKATOR_UNTEN", "Combo_Bollinger_Indikator_Unten", K::Text},
    {"GD1_AN", "Check_GD1", K::State},
    {"GD1_PERIODE", "GD_Slider", K::Position},
    {"GD1_SETTING", "Combo_GD1", K::Text},
    {"VOLATILITÄT_KURS_AN", "Check_Volatilität_Kurs", K::State},
    {"VOLATILITÄT_KURS_SCHWANKUNGEN", "Combo_KURS_Schwankungen", K::Text},
    {"VOLATILITÄT_KURS_ZEITRAUM", "combo_ZEITRAUM_KURS_SCHWANKUNGEN", K::Text},
    {"VOLATILITÄT_KURS_ZEITRAUM_AN", "Check_Volatilität_Kurs_Zeitraum", K::State},
    {"VOLATILITÄT_KURS_ZEITRAUM_START", "Combo_KURS_Schwankungen_Start", K::Text},
    {"VOLATILITÄT_KURS_ZEITRAUM_ENDE", "Combo_KURS_Schwankungen_Ende", K::Text},
    {"VOLATILITÄT_KURS_ZEITRAUM_SCHWANKUNGEN", "Combo_KURS_ZEITRAUM_Schwankungen", K::Text},
    {"VOLATILITÄT_VOLUMEN_AN", "Check_Volatilität_Volumen", K::State},
    {"VOLATILITÄT_VOLUMEN_SCHWANKUNGEN", "Combo_Volumen_Schwankungen", K::Text},
    {"VOLATILITÄT_VOLUMEN_ZEITRAUM", "combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN", K::Text},
    {"CS_ANALYSE_AN", "Check_CS_ANALYSE", K::State},
    {"CS_PERIODE", "Combo_Candle_Periode", K::Text},
    {"CS_FORMATIONEN_AUSWAHL", "List_CANDLE_AUSWAHL", K::Names},
}};

// After those: the age by date and the input list. A reader that does not know them
// ignores them, and as no key is part of another, a reader that finds a key anywhere in
// the text still finds each of the 104 on its own line, which comes first.
constexpr std::array<FilterFileKey, kFilterFileExtraKeyCount> kExtraKeys{{
    {"ALTER_ABSOLUT", "Check_Alter_Absolut", K::State},
    {"ALTER_DATUM", "Combo_Datum", K::Text},
    {"EINGABE_LISTE", "Option_INPUT", K::Option},
    {"EINGABE_INDEX", "Combo_Index", K::Text},
    {"EINGABE_BRANCHE", "Combo_Branche", K::Text},
}};

// Positions in the key table of the keys applied out of file order.
constexpr int kIndikatorenAn = 2;
// These positions index kKeys directly: ADX_AN is row 15, KAMA_SETTING row 35, and the STOCH_FAST
// rows 56 to 59. Inserting a row above any of them shifts them and must be matched here.
constexpr int kAdxAn = 15;
constexpr int kKamaSetting = 35;
constexpr int kStochFastFirst = 56;
constexpr int kStochFastCount = 4;

QString keyOf(const FilterFileKey& row) { return QString::fromUtf8(row.key); }

// The order in which the keys are applied (positions in the key table).
std::vector<int> applicationOrder() {
    // Trace: rows 0 and 1 go in, and row 2 is skipped. At row 15, position 2 is pushed just before
    // 15. At row 35, positions 56 to 59 follow right after it, and rows 56 to 59 are skipped when
    // reached. Every position appears exactly once. The result matches the Criterion enum, where
    // ADX is the first indicator and K_PCT_D comes right after KAMA.
    std::vector<int> order;
    order.reserve(kFilterFileKeyCount);
    for (int k = 0; k < kFilterFileKeyCount; ++k) {
        if (k == kIndikatorenAn || (k >= kStochFastFirst && k < kStochFastFirst + kStochFastCount)) continue;
        if (k == kAdxAn) order.push_back(kIndikatorenAn);
        order.push_back(k);
        if (k == kKamaSetting)
            for (int s = 0; s < kStochFastCount; ++s) order.push_back(kStochFastFirst + s);
    }
    return order;
}

// Text values are trimmed on writing, so blanks around a box's text never reach the file.
QString writtenValue(const FilterSettings& settings, const FilterFileKey& row) {
    const QString control = QString::fromUtf8(row.control);
    switch (row.kind) {
    case K::State:
    case K::Position:
    case K::Option:
        return QString::number(settings.position(control));
    case K::Text:
        return settings.trimmed(control);
    case K::Names: {
        const QStringList& names = settings.List_CANDLE_AUSWAHL;
        // The reader drops the empty piece after a last ",", so an empty last entry needs
        // a "," of its own to come back.
        return names.join(u',') + (!names.isEmpty() && names.last().isEmpty() ? QStringLiteral(",") : QString());
    }
    }
    return QString();
}

}  // namespace

const std::array<FilterFileKey, kFilterFileKeyCount>& Filter_File_Keys() { return kKeys; }

const std::array<FilterFileKey, kFilterFileExtraKeyCount>& Filter_File_Extra_Keys() { return kExtraKeys; }

// Every key is written even when its criterion is off, so a loaded file restores the whole window,
// not only the criteria in use.
QString Filter_File_Text(const FilterSettings& settings) {
    QString text;
    for (const FilterFileKey& row : kKeys) text += keyOf(row) + u'=' + writtenValue(settings, row) + kCrLf;
    for (const FilterFileKey& row : kExtraKeys) text += keyOf(row) + u'=' + writtenValue(settings, row) + kCrLf;
    return text;
}

// Returns assignments only for keys present in the text; any control whose key is missing keeps
// its current value when they are applied.
std::vector<FilterAssignment> Read_Filter_File_Text(const QString& text) {
    // The first line of each key: the text before the line's first "=" names it.
    QHash<QString, QString> found;
    for (const QString& line : platform::splitLines(text)) {
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines with no "=" (index -1) and lines starting with "=" (an empty key).
        if (equals <= 0) continue;
        // The key is upper-cased here and at lookup, so "alter_an=1" matches ALTER_AN. The value
        // is everything after the first "=", so "A=b=c" gives "b=c".
        const QString key = line.left(equals).toUpper();
        // The first line of a key wins, and later repeats are ignored.
        if (!found.contains(key)) found.insert(key, line.mid(equals + 1));
    }
    std::vector<FilterAssignment> assignments;
    const auto take = [&](const FilterFileKey& row) {
        const auto value = found.constFind(keyOf(row).toUpper());
        if (value == found.cend()) return;
        const QString control = QString::fromUtf8(row.control);
        // Only Text values of controls that are number boxes go through Filter_Box_Text_Of_File;
        // all other values are passed on as found.
        const FilterNumberBox* box = row.kind == K::Text ? Filter_Number_Box(control) : nullptr;
        assignments.push_back({control, row.kind, box ? Filter_Box_Text_Of_File(*value, *box) : *value});
    };
    // Main keys are produced in application order, then the extra keys in their table order.
    for (int k : applicationOrder()) take(kKeys[static_cast<std::size_t>(k)]);
    for (const FilterFileKey& row : kExtraKeys) take(row);
    return assignments;
}

// Split always yields at least one piece, so last() is safe. For example, "A,B," gives A and B,
// and an empty value gives an empty list. With the writer's rule, a list of "A" and an empty entry
// is written "A,," and comes back as "A" and an empty entry.
QStringList Filter_Names_Of(const QString& value) {
    QStringList names = value.split(u',');
    if (names.last().isEmpty()) names.removeLast();
    return names;
}

// Assignments are applied in vector order. With Read_Filter_File_Text's output this is the
// application order, not file order. State, Position and Option values pass through wholeNumberOf
// before being stored as a number's text.
void Apply_Filter_Assignments(FilterSettings& settings, const std::vector<FilterAssignment>& assignments) {
    for (const FilterAssignment& a : assignments) {
        switch (a.kind) {
        case K::State:
        case K::Position:
        case K::Option:
            settings.set(a.control, QString::number(platform::wholeNumberOf(a.value)));
            break;
        case K::Text:
            settings.set(a.control, a.value);
            break;
        case K::Names:
            settings.List_CANDLE_AUSWAHL = Filter_Names_Of(a.value);
            break;
        }
    }
}

// Returns true only when the file was written. An empty path returns false with no message. An
// existing file is overwritten only after a Yes to the question, whose default is No. A failed
// write shows the not-written message and returns false.
bool Save_Filter_File(FileServices& files, platform::MessageBoxService& msg, const LanguageTexts& texts,
                      const QString& path, const FilterSettings& settings) {
    if (path.isEmpty()) return false;
    if (files.File_Exists(path)) {
        msg.Show(texts.Msg_File_Already_Exist_Header,
                 texts.Msg_File_Already_Exist_Text_01 + kCrLf + texts.Msg_File_Already_Exist_Text_02,
                 platform::MsgStyleQuestionDefaultNo);
        if (msg.MsgBox_Answer != platform::MsgAnswerYes) return false;
    }
    if (files.Write_Text_File(path, Filter_File_Text(settings), platform::TextEncoding::Windows1252)) return true;
    Show_File_Not_Written(msg, texts, files, path);
    return false;
}

// A missing file gives one message naming the path, and nullopt. Otherwise the whole file is
// parsed, and the caller decides when to apply the assignments.
std::optional<std::vector<FilterAssignment>> Load_Filter_File(const FileServices& files,
                                                              platform::MessageBoxService& msg,
                                                              const LanguageTexts& texts, const QString& path) {
    if (!files.File_Exists(path)) {
        msg.Show(texts.Msg_File_Not_Available_Header,
                 texts.Msg_File_Not_Available_Text_01 + kCrLf + path + texts.Msg_Wrong_Entry_Text_02,
                 platform::MsgStyleInformation);
        return std::nullopt;
    }
    return Read_Filter_File_Text(files.Read_Whole_File(path));
}

}  // namespace screener
