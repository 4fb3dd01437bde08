#pragma once
// A message box whose text is taller than the screen: Qt's box grows with its text and
// never scrolls, so a long list (the shares a download could not fetch, each with its
// reason, and those whose stored days it changed) would push the box's buttons below the
// edge of a laptop screen. Such a box shows its text in a scroll area instead, as tall as
// the screen allows, and keeps its buttons on the screen.
class QMessageBox;

namespace platform {

// Call after the box has its text and buttons, before it is shown. A box whose text fits
// is left as it is.
void fitMessageBoxToScreen(QMessageBox& box);

}  // namespace platform
