#pragma once
// What every window of the program gets when it is shown, whoever shows it: a window comes
// onto the screen whole (platform::prepareOpening), and a modal dialog or message box comes
// above every other window of the program. The chart and indicator windows are kept above
// the others; a box below them could not be seen (only a button of it peeping out), yet it
// blocks every window until it is answered.
class QWidget;

namespace platform {

// Puts a modal dialog or message box into the band of windows kept above the others, as
// the program's own window there that came last, so it lies above all of them and gets the
// focus. Called before or while the dialog is shown.
void keepAboveProgramWindows(QWidget* dialog);

// Installs the guard on the application once (later calls do nothing).
void installWindowOpeningGuard();

}  // namespace platform
