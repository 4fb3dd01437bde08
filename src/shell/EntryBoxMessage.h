#pragma once
// The one message of a box that takes an entry of its list and holds none: it names the box
// as the window shows it and the text it holds, then says what the box takes. The operand
// boxes of the trading-system window and the screener's choice boxes say it so.
#include <QString>

class LanguageTexts;

// The message's text: the box, its text (up to 40 characters, as it stands), then `takes`.
QString Box_Not_An_Entry_Prompt(const LanguageTexts& texts, const QString& boxName, const QString& text,
                                const QString& takes);
