#include "platform/gui/KeyRepeat.h"

#include <QGuiApplication>
// After the toolkit's headers: Xlib's macros (KeyPress, None, Bool ...) would rename their words.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace platform {
namespace {

Display* toolkitDisplay() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

}  // namespace

bool askForKeyRepeatsWithoutReleases() {
    Display* display = toolkitDisplay();
    if (!display) return false;
    Bool supported = False;
    return XkbSetDetectableAutoRepeat(display, True, &supported) && supported;
}

std::vector<unsigned> keyCodesOfReturnAndEnter() {
    std::vector<unsigned> codes;
    if (Display* display = toolkitDisplay())
        for (const KeySym sym : {XK_Return, XK_KP_Enter})
            if (const KeyCode code = XKeysymToKeycode(display, sym)) codes.push_back(code);
    return codes;
}

void askForKeysDownOnEntering(WId window) {
    Display* display = toolkitDisplay();
    if (!display || !window) return;
    // The events the toolkit asked for on its window stay asked for.
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return;
    if (attributes.your_event_mask & KeymapStateMask) return;
    XSelectInput(display, window, attributes.your_event_mask | KeymapStateMask);
    XFlush(display);
}

}  // namespace platform
