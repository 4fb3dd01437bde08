#pragma once
// An editable combo box reports its typed text as a choice (activated) when it loses the
// focus while that text names another of its entries: also when the focus goes to another
// window or to a message box. That is a choice the user never made, and the window's
// handler (with its message boxes) would run from inside whatever took the focus, a
// message box inside a message box. The same report comes when the user only passes
// through the box: a text the program put there that names an entry in another spelling
// ("ENERGY\ENERGY" for "ENERGY\Energy") is rewritten and reported on the first click
// elsewhere, and the click is lost. The guard keeps exactly those reports back; a pick
// from the list, Return and leaving a box whose text the user changed for another control
// of its window still count.
class QComboBox;
class QString;

namespace platform {

// Installs the guard on the application once (later calls do nothing).
void installComboChoiceGuard();

// Shows a text in an editable combo box as its choice: the entry the text names (found as
// the box itself finds it when the user leaves it), else the text alone with no entry
// current. A load that only set the text would leave the entry behind it another one: the
// list would mark that one under the text, and the box would report the text as a new
// choice the first time the user leaves it.
void showComboChoice(QComboBox& combo, const QString& text);

}  // namespace platform
