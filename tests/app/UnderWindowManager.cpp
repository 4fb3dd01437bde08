// The round trip to the window manager of the cases under a window manager. Xlib's names
// (None, KeyPress ...) stay in this file.
#include "UnderWindowManager.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace {

// Sees the manager's answer among the program's events: the property set on the probe
// window. The events come in the order the window system sent them, so whatever the
// manager did before its answer has reached the program's windows by then.
class AnswerSeen final : public QAbstractNativeEventFilter {
public:
    explicit AnswerSeen(Window probe) : probe_(probe) { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~AnswerSeen() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->window == probe_)
            seen = true;
        return false;
    }
    bool seen = false;

private:
    Window probe_;
};

}  // namespace

// The manager answers _NET_REQUEST_FRAME_EXTENTS for a window it does not manage by setting
// the window's _NET_FRAME_EXTENTS; it handles what it is asked in the order it comes, so
// the answer comes after what it was asked before.
bool hasTheKeyboard(const QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || !window.windowHandle()) return false;
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    return focus == window.windowHandle()->winId();
}

bool windowManagerCaughtUp() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return false;
    const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, probe, PropertyChangeMask);
    AnswerSeen answer(probe);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    const bool answered = waitFor([&answer] { return answer.seen; });
    XDestroyWindow(display, probe);
    XFlush(display);
    return answered;
}

bool movedByAnotherProgram(const QWidget& window, const QPoint& insideTopLeft) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XMoveWindow(display, static_cast<Window>(window.winId()), insideTopLeft.x(), insideTopLeft.y());
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}
