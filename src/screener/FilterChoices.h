#pragma once
// The screener window's choice boxes: the boxes of a criterion that take one entry of their
// list (a comparison, a direction, a trend, a side of the average), and the criterion whose
// switch decides whether a run uses each. A run and a save take a box's text as the entry it
// names, typed in any case ("steigend" is "Steigend"), and refuse any other text naming the
// box, as they refuse a number box's text that is no number: a criterion never filters by a
// text that none of its tests knows, which let no share pass without a word.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "screener/FilterNumbers.h"
#include "screener/FilterSettings.h"

namespace screener {

struct FilterChoiceBox {
    const char* control;
    const char* criterion;  // the check box that switches the box's criterion on
    QStringList entries;    // the box's list, in its order
    // Words the criterion reads as entries besides them ("kleiner" and "größer" for "<" and
    // ">", which a filter file may hold).
    QStringList alsoTaken;
};
// The nine choice boxes in the order of the window: the four fundamental comparisons, DM+/-,
// KAMA, the two trends of BB-Trends and the side of the moving average.
const std::vector<FilterChoiceBox>& Filter_Choice_Boxes();
// The box of that control, nullptr for a control that is no choice box.
const FilterChoiceBox* Filter_Choice_Box(const QString& control);
// The entries of that choice box's list (empty for a control that is none).
QStringList Filter_Choice_Entries(const char* control);

// The entry (or word taken besides them) a box's text names, blanks around it and its letter
// case aside (compared by full case folding, so "GRÖSSER" and "GRÖẞER" name "größer"),
// written as the list writes it; nullopt where it names none.
std::optional<QString> Filter_Choice_Of(const QString& text, const FilterChoiceBox& box);

// The settings with every choice box that names an entry holding that entry as its list
// writes it, the others as they stand; nullopt after the one message naming the first box
// whose criterion is on and that names none (what it holds and the entries it takes), which
// changes nothing. A box whose criterion is off keeps its text: nothing reads it.
std::optional<FilterSettings> Read_Filter_Choices(const FilterSettings& settings, const FilterBoxNames& names,
                                                  platform::MessageBoxService& msg, const LanguageTexts& texts);

// What a run and a save use of the window's boxes: the number boxes read (Read_Filter_Numbers),
// then the choice boxes (Read_Filter_Choices); nullopt after the one message naming the first
// box in use that holds nothing it takes.
std::optional<FilterSettings> Read_Filter_Boxes(const FilterSettings& settings, const FilterBoxNames& names,
                                                platform::MessageBoxService& msg, const LanguageTexts& texts);

}  // namespace screener
