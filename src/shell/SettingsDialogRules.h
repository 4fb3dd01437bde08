#pragma once
// The rules of the settings dialog that need no window: what a fee box must hold at OK and
// what is stored of it, the message naming refused boxes, where the investor profile's
// marker stands, where the dialog looks for the price downloader, how a stored colour
// becomes a preview colour, and the factory colours of the chart tab.
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include "platform/BoxNumber.h"

class LanguageTexts;
namespace platform {
class MessageBoxService;
}

namespace settingsdialog {

// What a fee box takes at OK, read as every number box of the program is read
// (platform/BoxNumber.h): a fixed fee a number of 0 or more, a decimal comma being the point
// ("4,95" is 4.95, "1.000,50" 1000.5); a box left empty is no fee. Any other text ("-5",
// "1e3", "2,5x") OK refuses, naming its box. The hidden percentages take a sign as well:
// they hold what the load put there, which the user cannot see or mend.
inline constexpr platform::BoxNumberForm kFixedFeeForm = platform::BoxNumberForm::Decimal;
inline constexpr platform::BoxNumberForm kPercentageFeeForm = platform::BoxNumberForm::SignedDecimal;
// What OK stores of a fee box it took: its number in the program's own form
// ("4.95", "1000.5"), and 'whenEmpty' for an emptied box ("0" for a fixed fee, so the next
// load shows 0 as well).
QString Fee_Text_Stored(const platform::BoxNumber& fee, const QString& whenEmpty);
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
