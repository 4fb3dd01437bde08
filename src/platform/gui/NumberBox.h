#pragma once
// The input rule of a number box. It sits on the box as a validator, so it holds for every
// way a text comes in: typed into a text box or into an editable combo box (whose line edit
// never sees the key presses: the combo box takes them), pasted, dropped, cut or undone.
// Every editing key and shortcut works as in any other box (Backspace, Delete, the arrows,
// Ctrl+A/C/V/X/Z); a pasted text is checked as a whole, together with what it joins.
// A comma that the box's form refuses is taken as the decimal point where the form takes
// a point there ("2,5" is 2.5): a German user's decimal comma never changes a number. A
// box of whole numbers refuses a comma or point visibly: a tool tip "0 – 9" at the box.
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;

namespace platform {

// Whether a whole box text has the box's form (the empty text included, where it may).
using NumberForm = std::function<bool(const QString& text)>;

// The box keeps only texts of 'form'. A text of another form that a load put there ("NA",
// a stored "-5") can still be shortened and emptied; nothing can be added to it.
void allowOnly(QLineEdit& box, NumberForm form);
// An editable combo box; choosing one of its entries is not checked.
void allowOnly(QComboBox& box, NumberForm form);

// "0" to "9" only.
bool isDigitsText(const QString& text);
// Digits and any number of ".".
bool isDigitsAndPointsText(const QString& text);

}  // namespace platform
