/*
 * Checks and normalizes the text of the screener window's nine choice boxes. It uses one fixed
 * table that gives each box its control, the check box that switches its criterion on, its list of
 * entries and any extra words it accepts. Lookups by control name scan that table.
 * Read_Filter_Choices walks the table in order and rewrites each box's text as its list spells it.
 * It stops at the first box that is in use and names nothing, with one message. Read_Filter_Boxes
 * runs the number reading first and the choice reading only after that succeeds, so at most one
 * message appears.
 */
#include "screener/FilterChoices.h"

#include "platform/CaseFolding.h"
#include "platform/Services.h"
#include "shell/EntryBoxMessage.h"
#include "shell/LanguageTexts.h"

namespace screener {

namespace {

const QStringList kComparison{QStringLiteral("<"), QStringLiteral(">")};
// A match returns the word itself, so a box holding "KLEINER" is stored as "kleiner", not turned
// into "<".
const QStringList kComparisonWords{QStringLiteral("kleiner"), QStringLiteral("größer")};
const QStringList kTrend{QStringLiteral("Steigend"), QStringLiteral("Seitwärts"), QStringLiteral("Fallend")};

// Both Bollinger trend boxes point at the same check box, so switching that one criterion on makes
// both boxes be checked. DM+/- lists ">" before "<", and its list order is the order shown in the
// refusal message.
const std::vector<FilterChoiceBox> kBoxes{
    {"Combo_Kapitalisierung", "Check_Marktkapitalisierung", kComparison, kComparisonWords},
    {"Combo_EPS", "Check_EPS", kComparison, kComparisonWords},
    {"Combo_PE", "Check_PE", kComparison, kComparisonWords},
    {"Combo_EBITA", "Check_EBITA", kComparison, kComparisonWords},
    {"Combo_DM_PLUS_MINUS", "Check_DM_PLUS_MINUS", {QStringLiteral(">"), QStringLiteral("<")}, {}},
    {"Combo_KAMA", "Check_KAMA",
     {QStringLiteral("Steigend"), QStringLiteral("Seitwärts"), QStringLiteral("Fallend"),
      QStringLiteral("kleiner Schluss"), QStringLiteral("größer Schluss")},
     {}},
    {"Combo_Bollinger_Trend_Oben", "Check_Bollinger_Trends", kTrend, {}},
    {"Combo_Bollinger_Trend_Unten", "Check_Bollinger_Trends", kTrend, {}},
    {"Combo_GD1", "Check_GD1", {QStringLiteral("unterhalb"), QStringLiteral("oberhalb")}, {}},
};

// Compared by full case folding: "GRÖSSER" names "größer" as "GRÖẞER" does.
std::optional<QString> named(const QString& typed, const QStringList& words) {
    // The typed text is folded once, each candidate is folded at comparison, and the first match
    // wins. For example, "steigend" folds equal to "Steigend", so "Steigend" comes back in the
    // list's spelling.
    const QString folded = platform::fullCaseFolded(typed);
    for (const QString& word : words)
        if (folded == platform::fullCaseFolded(word)) return word;
    return std::nullopt;
}

}  // namespace

const std::vector<FilterChoiceBox>& Filter_Choice_Boxes() { return kBoxes; }

// Linear search over the static table; the returned pointer refers into that table, so it stays
// valid for the life of the program.
const FilterChoiceBox* Filter_Choice_Box(const QString& control) {
    for (const FilterChoiceBox& box : kBoxes)
        if (control == QString::fromUtf8(box.control)) return &box;
    return nullptr;
}

QStringList Filter_Choice_Entries(const char* control) {
    const FilterChoiceBox* box = Filter_Choice_Box(QString::fromUtf8(control));
    return box ? box->entries : QStringList();
}

std::optional<QString> Filter_Choice_Of(const QString& text, const FilterChoiceBox& box) {
    // Trimming first means " > " names ">"; blanks inside the text still count.
    const QString typed = text.trimmed();
    // List entries are tried before the extra words, so a text matching both comes back as the
    // entry.
    if (const std::optional<QString> entry = named(typed, box.entries)) return entry;
    return named(typed, box.alsoTaken);
}

std::optional<FilterSettings> Read_Filter_Choices(const FilterSettings& settings, const FilterBoxNames& names,
                                                  platform::MessageBoxService& msg, const LanguageTexts& texts) {
    // Works on a copy, so the caller's settings stay untouched when a box is refused.
    FilterSettings read = settings;
    for (const FilterChoiceBox& box : kBoxes) {
        const QString control = QString::fromUtf8(box.control);
        const QString text = settings.text(control);
        // A box that names an entry is normalized even when its criterion is off.
        if (const std::optional<QString> choice = Filter_Choice_Of(text, box)) {
            read.set(control, *choice);
        } else if (settings.checked(QString::fromUtf8(box.criterion))) {
            msg.Show(texts.Msg_Box_Not_An_Operand_Header,
                     Box_Not_An_Entry_Prompt(texts, names(control), text,
                                             texts.Msg_Box_Takes_Entry_Of_List + box.entries.join(QStringLiteral(", ")) +
                                                 u'.'),
                     platform::MsgStyleInformation);
            // Later boxes are not looked at once one is refused, so a second bad box shows up only
            // on the next attempt.
            return std::nullopt;
        }
    }
    return read;
}

std::optional<FilterSettings> Read_Filter_Boxes(const FilterSettings& settings, const FilterBoxNames& names,
                                                platform::MessageBoxService& msg, const LanguageTexts& texts) {
    // The choice reading starts from the number reading's result, so the returned settings carry
    // both normalizations.
    const std::optional<FilterSettings> numbers = Read_Filter_Numbers(settings, names, msg, texts);
    if (!numbers) return std::nullopt;
    return Read_Filter_Choices(*numbers, names, msg, texts);
}

}  // namespace screener
