#pragma once
// The filter definition file: the screener window's criteria as KEY=value lines (104 keys in
// a fixed order, then five keys of our own for the age by date and the input list, each
// line ended by CR LF, then one empty line), written in Windows-1252 and read back by the
// window's filter menu. The file lives by default in DATA/FILTER.
//
// A key is found only at the start of a line and only when "=" follows it directly (in any
// letter case; the first such line wins), so no key is read out of a longer one
// ("DM_PLUS_MINUS" out of "DM_PLUS_MINUS_AN"). The value is the rest of that line, whatever
// line end the file uses.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "screener/FilterSettings.h"

class FileServices;
class LanguageTexts;
namespace platform {
class MessageBoxService;
}

namespace screener {

enum class FilterValueKind {
    State,     // a check box: "0" or "1"
    Position,  // a slider: its whole-number position
    Text,      // a combo box: its text without leading and trailing blanks
    Names,     // the candlestick selection: its entries joined by "," (and one more "," after
               // an empty last entry, so that it reads back)
    Option,    // an option group: the index of the chosen option
};

struct FilterFileKey {
    const char* key;      // without the "="
    const char* control;  // the window's control
    FilterValueKind kind;
};

inline constexpr int kFilterFileKeyCount = 104;
// The keys in file order.
const std::array<FilterFileKey, kFilterFileKeyCount>& Filter_File_Keys();
// The keys written after them, in file order: ALTER_ABSOLUT (Check_Alter_Absolut),
// ALTER_DATUM (Combo_Datum), EINGABE_LISTE (Option_INPUT), EINGABE_INDEX (Combo_Index),
// EINGABE_BRANCHE (Combo_Branche). Without them a reloaded filter fell back to the age in
// days and to the list the window happened to show.
inline constexpr int kFilterFileExtraKeyCount = 5;
const std::array<FilterFileKey, kFilterFileExtraKeyCount>& Filter_File_Extra_Keys();

// The file's text as Save_Filter_File writes it, without the closing CR LF that the text
// writer adds: one "KEY=value" line per key, each ended by CR LF.
QString Filter_File_Text(const FilterSettings& settings);

// One value the file holds for a control.
struct FilterAssignment {
    QString control;
    FilterValueKind kind;
    QString value;  // as the file holds it (not trimmed); a number box's as the box shows it
};
// The values of the keys the text holds, in the order they are applied: file order, but
// INDIKATOREN_AN right before ADX_AN (so the indicators' own states win over the group
// switch) and the four STOCH_FAST keys right after KAMA_SETTING; the extra keys last.
std::vector<FilterAssignment> Read_Filter_File_Text(const QString& text);

// The entries of a selection value: every piece before a "," and the piece after the last
// "," when it is not empty.
QStringList Filter_Names_Of(const QString& value);

// Puts the values into the record as the window's controls would take them (check boxes
// and sliders as whole numbers, combo texts unchanged, the selection as its entries). The
// window applies them to its controls instead, so that its handlers run.
void Apply_Filter_Assignments(FilterSettings& settings, const std::vector<FilterAssignment>& assignments);

// Writes the definition to the path, asking first (Yes/No) when a file of that path
// exists. False when the user said No or the write failed (logged, and said with the
// not-written message; a value with a character Windows-1252 lacks is named there).
bool Save_Filter_File(FileServices& files, platform::MessageBoxService& msg, const LanguageTexts& texts,
                      const QString& path, const FilterSettings& settings);
// Reads the definition at the path; a missing file shows the file-not-available message
// and gives nothing.
std::optional<std::vector<FilterAssignment>> Load_Filter_File(const FileServices& files,
                                                              platform::MessageBoxService& msg,
                                                              const LanguageTexts& texts, const QString& path);

}  // namespace screener
