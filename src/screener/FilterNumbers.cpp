/*
 * Holds the screener's table of number boxes, each with the form of number it takes, the check box
 * that switches its criterion on, and whether a K, M, B or T unit may end it. Read_Filter_Box is
 * the single reading every other function here goes through: it trims the text, splits off a unit
 * and hands the rest to platform::readBoxNumber. The filter-file readers add one rule on top of
 * that reading. Read_Filter_Numbers walks the table in order to rewrite each readable box into the
 * program's own form before a run or a save.
 */
#include "screener/FilterNumbers.h"

#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberBoxReading.h"

namespace screener {

namespace {

using F = platform::BoxNumberForm;

// A band's bounds: indicator values, which may lie below 0.
constexpr FilterNumberBox band(const char* control, const char* criterion) {
    // Bands take signed decimals and never a unit, since withUnit keeps its default false.
    return {control, F::SignedDecimal, criterion};
}

// Read_Filter_Numbers checks the boxes in this order, so when two boxes in use are bad, the
// earlier row is the one named; Filter_Number_Box returns the first row whose control matches.
const std::vector<FilterNumberBox> kBoxes{
    {"Combo_Aktienalter", F::Whole, "Check_AKTIEN_ALTER"},
    {"Combo_Kapitalisierung_Wert", F::Decimal, "Check_Marktkapitalisierung", true},
    {"Combo_EPS_Wert", F::SignedDecimal, "Check_EPS", true},
    {"Combo_PE_Wert", F::SignedDecimal, "Check_PE", true},
    {"Combo_EBITA_Wert", F::SignedDecimal, "Check_EBITA", true},
    band("Combo_ADX_Größer_als", "Check_ADX"),
    band("Combo_ADX_Kleiner_als", "Check_ADX"),
    band("Combo_CCI_Größer_als", "Check_CCI"),
    band("Combo_CCI_KLEINER_als", "Check_CCI"),
    band("Combo_DMI_Größer_als", "Check_DMI"),
    band("Combo_DMI_Kleiner_als", "Check_DMI"),
    band("Combo_VELTRAKE_Größer_als", "Check_Veltrake"),
    band("Combo_VELTRAKE_Kleiner_als", "Check_Veltrake"),
    band("Combo_K_PCT_D_Größer_als", "Check_K_PCT_D"),
    band("Combo_K_PCT_D_KLEINER_als", "Check_K_PCT_D"),
    band("Combo_MFI_Größer_als", "Check_MFI"),
    band("Combo_MFI_Kleiner_als", "Check_MFI"),
    band("Combo_Momentum_Größer_als", "Check_Momentum"),
    band("Combo_Momentum_Kleiner_als", "Check_Momentum"),
    band("Combo_ROC_Größer_als", "Check_ROC"),
    band("Combo_ROC_Kleiner_als", "Check_ROC"),
    band("Combo_RSI_Größer_als", "Check_RSI"),
    band("Combo_RSI_Kleiner_als", "Check_RSI"),
    band("Combo_RVI_Größer_als", "Check_RVI"),
    band("Combo_RVI_Kleiner_als", "Check_RVI"),
    band("Combo_TBI_Größer_als", "Check_TBI"),
    band("Combo_TBI_Kleiner_als", "Check_TBI"),
    band("Combo_Williams_Größer_als", "Check_Williams"),
    band("Combo_Williams_Kleiner_als", "Check_Williams"),
    band("Combo_Bollinger_Größer_als", "Check_Bollinger_VOLATILITÄT"),
    band("Combo_Bollinger_Kleiner_als", "Check_Bollinger_VOLATILITÄT"),
    {"Combo_Bollinger_Engpass_kürzlich", F::Whole, "Check_Bollinger_ENGPASS"},
    {"Combo_Bollinger_Engpass_AnalyseZeitraum", F::Whole, "Check_Bollinger_ENGPASS"},
    band("Combo_Bollinger_Indikator_Unten", "Check_Bollinger_Indikator"),
    band("Combo_Bollinger_Indikator_Oben", "Check_Bollinger_Indikator"),
    {"Combo_KURS_Schwankungen", F::Decimal, "Check_Volatilität_Kurs"},
    {"combo_ZEITRAUM_KURS_SCHWANKUNGEN", F::Whole, "Check_Volatilität_Kurs"},
    {"Combo_KURS_ZEITRAUM_Schwankungen", F::Decimal, "Check_Volatilität_Kurs_Zeitraum"},
    {"Combo_Volumen_Schwankungen", F::Decimal, "Check_Volatilität_Volumen"},
    {"combo_ZEITRAUM_VOLUMEN_SCHWANKUNGEN", F::Whole, "Check_Volatilität_Volumen"},
    {"Combo_Candle_Periode", F::Whole, "Check_CS_ANALYSE"},
};

// The test ignores case, so "20b" splits off "b" too; Read_Filter_Box keeps the letter in the case
// it was typed.
bool isUnit(QChar c) {
    switch (c.toUpper().unicode()) {
        case u'K':
        case u'M':
        case u'B':
        case u'T':
            return true;
        default:
            return false;
    }
}

}  // namespace

const std::vector<FilterNumberBox>& Filter_Number_Boxes() { return kBoxes; }

// A linear search that converts each UTF-8 name before comparing; the pointer it returns points
// into the static table and stays valid for the program's life.
const FilterNumberBox* Filter_Number_Box(const QString& control) {
    for (const FilterNumberBox& box : kBoxes)
        if (control == QString::fromUtf8(box.control)) return &box;
    return nullptr;
}

// The check box alone decides, with one exception: Combo_Aktienalter is not in use while
// Check_Alter_Absolut is on, even with Check_AKTIEN_ALTER on.
bool Box_In_Use(const FilterSettings& settings, const FilterNumberBox& box) {
    if (!settings.checked(QString::fromUtf8(box.criterion))) return false;
    // The age given as a date leaves the days alone.
    return QLatin1StringView(box.control) != QLatin1StringView("Combo_Aktienalter") ||
           !settings.checked(QStringLiteral("Check_Alter_Absolut"));
}

// The number as platform::boxNumberText writes it, with the unit after it, so 10.5 with unit "B"
// gives that text plus "B"; any reading that is no number gives an empty text, which
// Read_Filter_Numbers never stores.
QString FilterBoxReading::text() const {
    return number.isNumber() ? platform::boxNumberText(number.value) + unit : QString();
}

FilterBoxReading Read_Filter_Box(const QString& text, const FilterNumberBox& box) {
    FilterBoxReading reading;
    QString figure = text.trimmed();
    // The unit goes with a number only: a text of a unit alone is no bound.
    if (box.withUnit && figure.size() > 1 && isUnit(figure.back())) {
        reading.unit = figure.back();
        figure.chop(1);
        if (figure.trimmed().isEmpty()) {
            reading.number.kind = platform::BoxNumber::Kind::Refused;
            return reading;
        }
    }
    // The unit stays set even when the rest is refused, but text() then ignores it.
    reading.number = platform::readBoxNumber(figure, box.form);
    return reading;
}

// Differs from Read_Filter_Box only when that gives Ambiguous and the stored text holds no comma
// anywhere: then the reading's decimal value becomes the number, so a value with a single point is
// taken as a fraction, while one with a comma stays two numbers.
FilterBoxReading Read_Filter_File_Box(const QString& stored, const FilterNumberBox& box) {
    FilterBoxReading reading = Read_Filter_Box(stored, box);
    // Two numbers are a lone mark before three digits; the program wrote "." there as its
    // decimal point, never a ",".
    if (reading.number.kind == platform::BoxNumber::Kind::Ambiguous && !stored.contains(u','))
        reading.number = platform::BoxNumber{platform::BoxNumber::Kind::Number, reading.number.decimal};
    return reading;
}

// The two readings differ only in the Ambiguous case, so a new text is written only when the file
// reading is a number and the plain one is not; in every other case the file's text reaches the
// box untouched, blanks included.
QString Filter_Box_Text_Of_File(const QString& stored, const FilterNumberBox& box) {
    const FilterBoxReading reading = Read_Filter_File_Box(stored, box);
    // Only a text the box would read as two numbers is written anew.
    const bool boxReadsItAlike = !reading.number.isNumber() || Read_Filter_Box(stored, box).number.isNumber();
    return boxReadsItAlike ? stored : reading.text();
}

// Works on a copy, so a refusal leaves the caller's record as it was; a box whose text reads as a
// number is rewritten with text() whether or not it is in use.
std::optional<FilterSettings> Read_Filter_Numbers(const FilterSettings& settings, const FilterBoxNames& names,
                                                  platform::MessageBoxService& msg, const LanguageTexts& texts) {
    FilterSettings read = settings;
    for (const FilterNumberBox& box : kBoxes) {
        const QString control = QString::fromUtf8(box.control);
        const QString text = settings.text(control);
        const FilterBoxReading reading = Read_Filter_Box(text, box);
        if (reading.number.isNumber()) {
            read.set(control, reading.text());
        } else if (Box_In_Use(settings, box)) {
            // names is called only here, for the refused box; only the first such box in table
            // order gets a message before the function gives nullopt.
            const BoxRefusal refusal = Box_Refusal(text, reading.number, box.form, names(control), texts);
            msg.Show(refusal.header, refusal.prompt, platform::MsgStyleInformation);
            return std::nullopt;
        }
    }
    return read;
}

// Uses the typed reading, not the file reading, and drops the unit: "20B" gives 20. An unknown
// control, or a text that reads as no number, gives nullopt.
std::optional<double> Filter_Box_Number(const FilterSettings& settings, const char* control) {
    const QString name = QString::fromUtf8(control);
    const FilterNumberBox* box = Filter_Number_Box(name);
    if (!box) return std::nullopt;
    const platform::BoxNumber read = Read_Filter_Box(settings.text(name), *box).number;
    if (!read.isNumber()) return std::nullopt;
    return read.value;
}

}  // namespace screener
