#pragma once
// The one check and message for a number above what its box takes (the bounds are in
// shell/NumberLimits.h): the message names the box as the window shows it and the largest
// number the box takes.
#include <QString>

#include "shell/NumberLimits.h"

class LanguageTexts;
namespace platform {
class MessageBoxService;
}

// The message's text, for a caller that shows it later.
QString Number_Too_Large_Prompt(const LanguageTexts& texts, const QString& boxName, double largest);
void Show_Number_Too_Large(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& boxName,
                           double largest);
// Whether the number a box's text holds (read as every reader of it reads it, leniently)
// is above 'largest' in size, whatever its sign.
bool Number_Too_Large(const QString& text, double largest);
// Gives Number_Too_Large; then shows the message for the box.
bool Say_If_Too_Large(const QString& text, double largest, platform::MessageBoxService& msg,
                      const LanguageTexts& texts, const QString& boxName);
