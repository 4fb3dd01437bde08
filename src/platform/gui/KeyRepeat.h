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
namespace platform {

// Asks the program's X server connection for repeats without releases. False where there is
// no X server (offscreen, Wayland) or it cannot.
bool askForKeyRepeatsWithoutReleases();

}  // namespace platform
