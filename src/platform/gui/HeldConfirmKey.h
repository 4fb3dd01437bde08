#pragma once
// A Return or Enter held down confirms once. The window system repeats a held key, and each
// repeat would press the default button again: a purchase booked two or three times, the
// message box that the first press raised closed unread and the dialog's button pressed
// once more behind it. The guard drops every repeat of Return or Enter before any control of
// the program sees it: a press marked as a repeat, and under an X server a press of a key
// that is down already (the X server's repeats come as presses alone, KeyRepeat.h). Whether
// the key is down is taken from the X server's own key events to the program, before the
// toolkit hands them to a window: the toolkit drops a key event for a window that a box
// blocks, so the release of a tap whose press opened a box (a dialog's default button, a
// box answered by a box) never reached a window while the box was coming up, and the first
// press on that box was taken for a repeat. A multi-line text box that can be edited takes
// the repeats (a held Return there writes lines). What the program sends itself passes.
namespace platform {

// Installs the guard on the application once (later calls do nothing).
void installHeldConfirmKeyGuard();

}  // namespace platform
