#pragma once
// A window the program has hidden is never its active window. Under an X server the toolkit
// asks the window manager to activate a window shown modal (and one shown with the focus)
// once the window is mapped, and takes its own request, which the X server hands back to it,
// for the activation itself. When the window manager, busy, maps a window only after the
// program has hidden it again (the progress window of a quick run: shown and hidden within
// milliseconds), the toolkit still asks then: the window manager, which no longer manages the
// window, does nothing, and the keyboard stays with the window the user works in, but the
// toolkit took the hidden window for the active one and handed it every key typed, until a
// click made the window manager give the keyboard again. The guard drops such a request on
// its way back to the toolkit, so the window that has the keyboard stays the active one.
// And where the toolkit has no shown active window though the keyboard is with a shown window
// of the program that no modal window blocks (a focus given while a modal window was up is
// handed on to that window, which may be gone before the request is answered), the guard
// activates the window that has the keyboard.
namespace platform {

// Installs the guard on the application once (later calls do nothing); nothing where there
// is no X server.
void installHiddenWindowActivationGuard();

}  // namespace platform
