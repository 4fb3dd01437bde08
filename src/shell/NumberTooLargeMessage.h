#pragma once
// The one message for a number above what its box takes: it names the box as the window
// shows it and the largest number the box takes.
#include <QString>

class LanguageTexts;
namespace platform {
class MessageBoxService;
}

void Show_Number_Too_Large(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& boxName,
                           double largest);
// Gives whether 'value' is above 'largest'; then shows the message for the box.
bool Say_If_Too_Large(double value, double largest, platform::MessageBoxService& msg, const LanguageTexts& texts,
                      const QString& boxName);
