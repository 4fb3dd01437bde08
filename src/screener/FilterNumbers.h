#pragma once
// The screener window's number boxes: the form of number each takes and the criterion whose
// switch decides whether a run uses it. A run and a save read them once with the program's
// one reading of a box (platform/BoxNumber.h), so a typed, pasted or loaded text is used and
// stored as the number it reads as ("10,5" as 10.5, "1.000,5" as 1000.5) or refused by name,
// never read as another number; the stages then read the texts in the program's own form.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/BoxNumber.h"
#include "screener/FilterSettings.h"

class LanguageTexts;
namespace platform {
class MessageBoxService;
}

namespace screener {

struct FilterNumberBox {
    const char* control;
    platform::BoxNumberForm form;
    const char* criterion;  // the check box that switches the box's criterion on
    // A fundamental bound: a number with the unit K, M, B or T after it ("20B").
    bool withUnit = false;
};
// The 41 number boxes in the order of the window: the age in days, the four fundamental
// bounds, the bounds of the indicator criteria, the squeeze's days, the volatility bounds and
// days, and the candlestick stage's days.
const std::vector<FilterNumberBox>& Filter_Number_Boxes();
// The box of that control, nullptr for a control that is no number box.
const FilterNumberBox* Filter_Number_Box(const QString& control);

// Whether a run uses the box: its criterion is switched on (the age in days not while the
// age is given as a date).
bool Box_In_Use(const FilterSettings& settings, const FilterNumberBox& box);

// A box's text read: its number (with a fundamental bound's unit: "10,5B" is 10.5 and "B"),
// and the text in the program's own form ("10.5B") as a box reads it back ("1.125" as
// "1.1250", platform::boxText); no text where the box holds no number.
struct FilterBoxReading {
    platform::BoxNumber number;
    QString unit;
    QString text() const;
};
FilterBoxReading Read_Filter_Box(const QString& text, const FilterNumberBox& box);
// A number box's value in a filter file, read as the file is read: the number the box reads
// the text as where it reads one ("2,5", "0.500", "1.000,5"; "1,000" and "1.000" a thousand in
// a box of whole numbers). Where a box that takes a fraction would read two numbers, a lone
// point is the decimal point the program writes its numbers with, so a "1.125" an earlier
// version wrote is 1.125 ("1.000" is 1); a lone comma ("1,000", "2,500") the program never
// wrote, and it stays two numbers, as the box reads it when typed.
FilterBoxReading Read_Filter_File_Box(const QString& stored, const FilterNumberBox& box);
// A number box's text from a filter file, as the box shows it: the value as the file holds
// it ("2,5", " 70 ", "1,000" in a box of days), which the box reads as the number the file
// holds; only a number the box would read as two numbers comes in written as the box reads
// it back (text(): "1.125" as "1.1250", "1.000" as "1", "1.125B" as "1.1250B"). So showing
// and using the box gives the number stored. A value that reads as no number or as two comes
// in as the file holds it, and a run or a save that uses the box names it with that text.
QString Filter_Box_Text_Of_File(const QString& stored, const FilterNumberBox& box);

// Names a number box (by its control) as the window shows it.
using FilterBoxNames = std::function<QString(const QString& control)>;

// The settings with every number box that holds a number in the program's own form, the
// others as they stand; nullopt after the one message naming the first box in use that is
// empty or holds no number it takes, which changes nothing. A box whose criterion is off
// and that holds no number keeps its text: nothing reads it.
std::optional<FilterSettings> Read_Filter_Numbers(const FilterSettings& settings, const FilterBoxNames& names,
                                                  platform::MessageBoxService& msg, const LanguageTexts& texts);

// The number of a box's text (a bound's unit not applied), nullopt where it holds no number
// its box takes: what the validation compares.
std::optional<double> Filter_Box_Number(const FilterSettings& settings, const char* control);

}  // namespace screener
