#pragma once
// A Return or Enter held down confirms once. The window system repeats a held key, and each
// repeat would press the default button again: a purchase booked two or three times, the
// message box that the first press raised closed unread and the dialog's button pressed
// once more behind it. The guard drops every press of Return or Enter that comes while the
// key is still down (a repeat, marked as such or not, KeyRepeat.h) before any control of the
// program sees it; the key's release still comes. A multi-line text box that can be edited
// takes the repeats (a held Return there writes lines). Only the window system's events are
// looked at, where they reach a window of the program; what the program sends itself passes.
namespace platform {

// Installs the guard on the application once (later calls do nothing).
void installHeldConfirmKeyGuard();

}  // namespace platform
