#pragma once
// The rules of the settings dialog that need no window: what each input box takes from
// the keyboard, what a fee box must hold at OK and the message naming refused boxes, where
// the investor profile's marker stands, where the dialog looks for the price downloader,
// how a stored colour becomes a preview colour, and the factory colours of the chart tab.
#include <QChar>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class LanguageTexts;
namespace platform {
class MessageBoxService;
}

namespace settingsdialog {

// What a box of the dialog takes from the keyboard.
enum class BoxInput {
    Free,            // no filter: sound files, the downloader path, the language
    Digits,          // "0".."9"
    DigitsAndPoint,  // "0".."9" and "." (any number of points)
    Decimal,         // "0".."9" and one "." (the fixed fees, as every money box)
};

// The filter of a box by its objectName: the 73 period boxes take digits, the Bollinger,
// Keltner and Starc factor boxes and the two hidden percentage boxes digits and points,
// the two fixed fees digits and one point, every other box anything.
BoxInput Box_Input(const QString& boxName);

// Whether a typed character reaches a box of that kind. Backspace always does, so a
// digit can be corrected; the editing and moving keys that type no character (Delete,
// the arrows) are never filtered.
bool Typed_Character_Kept(BoxInput input, QChar typed);
// Whether a whole box text is of the box's kind (what the box's validator keeps; a decimal
// comma becomes the point before, platform/gui/NumberBox.h).
bool Box_Text_Kept(BoxInput input, const QString& text);

// A fee box's text at OK: a number ("2.5") or nothing, which is no fee. Any other text is
// refused, naming its box.
bool Fee_Text_Kept(const QString& text);
// What OK stores of a fixed fee box that Fee_Text_Kept took: the text without surrounding
// blanks, and "0" for an emptied box (no fee), so the next load shows 0 as well.
QString Fixed_Fee_Text_Stored(const QString& text);
// The name of a box for a message: its label's caption without the blanks and the colon
// after it ("Kauf-Gebühr (in Währung) : " names "Kauf-Gebühr (in Währung)").
QString Box_Name_Of_Caption(const QString& caption);
// The dialog's one message for refused boxes: the rule broken, then every box that breaks
// it, then the request to check the entry.
void Show_Refused_Boxes(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& rule,
                        const QStringList& boxNames);

// The top-left corner of the profile marker, in twips: centred on the point of the two
// slider values, one step being a hundredth of the picture (whole twips, integer
// division) - 27 twips with the designed 2760-twip picture.
QPoint Profile_Marker_Place(const QRect& pictureTwips, int markerWidthTwips, int markerHeightTwips, int gain, int risk);

// The places the dialog looks for the price downloader, in order: the stored path, the
// program folder's YGHD folder, the downloader installed beside the program. The first
// that exists is shown; without one the box stays empty and the last is taken.
QStringList Downloader_Candidates(const QString& storedPath, const QString& programFolder);

// A stored colour number as the preview square shows it: rounded (halves to even) and
// kept within 0 .. &HFFFFFF.
int Preview_Colour(double colourNumber);
// A colour number as the settings store holds it: plain decimal digits.
QString Colour_Text(int colour);

// The chart tab's Standard button (colours are red + 256 green + 65536 blue).
inline constexpr int kStandardGridColour = 0;
inline constexpr int kStandardOddMonthColour = 0x808080;
inline constexpr int kStandardFillAreaColour = 0xC0C0C0;
inline constexpr int kStandardIndicatorLineColour = 0x00FF00;
inline constexpr int kStandardTriggerColour = 0x00FFFF;
inline constexpr int kStandardThresholdColour = 0x008000;

// The profile option buttons' slider value.
inline constexpr int kProfileConservative = 10;
inline constexpr int kProfileRiskAware = 50;
inline constexpr int kProfileSpeculative = 90;

}  // namespace settingsdialog
