#include "platform/gui/KeyRepeat.h"

#include <QGuiApplication>
// After the toolkit's headers: Xlib's macros (KeyPress, None, Bool ...) would rename their words.
#include <X11/XKBlib.h>

namespace platform {

bool askForKeyRepeatsWithoutReleases() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return false;
    Bool supported = False;
    return XkbSetDetectableAutoRepeat(display, True, &supported) && supported;
}

}  // namespace platform
