#pragma once
// A key held down repeats: the window system sends it again and again while it is held. The
// X server sends each repeat as a release and a press of the key, and the toolkit tells such
// a pair from a real release only when the press has already reached the program as the
// release is handled: under a real X server most repeats came as key releases of their own,
// so a control that acts on a key's release (the main window's trees) acted at each repeat.
// Asked at the start, the X server sends the repeats as presses alone (XKB's detectable
// auto-repeat): every release that comes is the key let go, and a press of a key that is down
// already is a repeat. Other window systems send repeats as presses or mark them; nothing to
// ask there.
// The X server sends a key's events to the window that has the keyboard: a key let go while
// none of the program's windows had it (a box just closed, before the window manager gave
// the keyboard back) is never seen let go. Asked for it, the X server tells the program which
// keys are down each time the keyboard or the pointer comes into one of its windows.
#include <QtGui/qwindowdefs.h>
#include <vector>

namespace platform {

// Asks the program's X server connection for repeats without releases. False where there is
// no X server (offscreen, Wayland) or it cannot.
bool askForKeyRepeatsWithoutReleases();

// The X server's key codes of Return and of the keypad's Enter, as its key events name the
// keys; none where there is no X server.
std::vector<unsigned> keyCodesOfReturnAndEnter();

// Asks the X server to send the keys that are down (a keymap-notify event) whenever the
// keyboard's focus or the pointer comes into the window; nothing where there is no X server.
void askForKeysDownOnEntering(WId window);

}  // namespace platform
