// The keys the X server sends to the program, counted among its events. Xlib's names
// (None, KeyPress ...) stay in this file.
#include "KeysAtTheServer.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {

// Returns the Xlib display the toolkit itself talks to, or null when the program does not run on
// X11.
Display* toolkitDisplay() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

}  // namespace

KeysSeen::KeysSeen(const char* keyName) {
    if (keyName) {
        // Name to key symbol to key code at the server; with no display or an unknown name `code_`
        // stays 0, which counts every key, and the expectation records the failure.
        if (Display* display = toolkitDisplay()) code_ = XKeysymToKeycode(display, XStringToKeysym(keyName));
        EXPECT_NE(code_, 0u) << "no key " << keyName << " at the X server";
    }
    // Before the program's own filters: the newest filter sees the events first.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// Only counts: it always returns false, so every event still reaches the program's own filters.
bool KeysSeen::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event another client sent; masking it counts sent keys with the
    // server's own.
    const int kind = event->response_type & 0x7f;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    // A release has the press event's layout, so `detail` is the key code for both kinds.
    if (code_ && static_cast<const xcb_key_press_event_t*>(message)->detail != code_) return false;
    ++(kind == XCB_KEY_PRESS ? presses : releases);
    return false;
}

struct OtherProgramsWindow::Connection {
    Display* display = XOpenDisplay(nullptr);
    Window window = 0;
    // The window goes before its connection; a failed XOpenDisplay leaves nothing to free.
    ~Connection() {
        if (!display) return;
        if (window) XDestroyWindow(display, window);
        XCloseDisplay(display);
    }
};

OtherProgramsWindow::OtherProgramsWindow() : connection_(std::make_unique<Connection>()) {
    Display* display = connection_->display;
    if (!display) return;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 100, 100, 200, 100, 0, 0, 0);
    connection_->window = window;
    XSelectInput(display, window, KeyPressMask | KeyReleaseMask | FocusChangeMask);
    XMapRaised(display, window);
    XSync(display, False);
    const auto viewable = [&] {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
    };
    // Focus is only set once the window manager shows the window, as X refuses the focus for a
    // window that is not viewable.
    if (!waitFor(viewable)) return;
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
}

OtherProgramsWindow::~OtherProgramsWindow() = default;

bool OtherProgramsWindow::hasTheKeyboard() const {
    if (!connection_->display || !connection_->window) return false;
    Window focus = 0;
    int revertTo = 0;
    // True only while the focus is this very window, not any window of this connection.
    XGetInputFocus(connection_->display, &focus, &revertTo);
    return focus == connection_->window;
}

struct LettersOnKeys::Connection {
    Display* display = XOpenDisplay(nullptr);
    std::vector<KeyCode> codes;  // the key codes bound
    ~Connection() {
        if (!display) return;
        for (const KeyCode code : codes) {
            KeySym none = NoSymbol;
            // Each bound code gets one NoSymbol back, and the sync below makes the server unbind
            // them before the connection closes.
            XChangeKeyboardMapping(display, code, 1, &none, 1);
        }
        XSync(display, False);
        XCloseDisplay(display);
    }
};

namespace {

// The X key symbol of a character: Latin-1 as itself, any other one by its Unicode number.
KeySym keySymOf(QChar letter) {
    const char16_t c = letter.unicode();
    // 'ö' (0xF6) stays 0xF6; 'ẞ' (U+1E9E) becomes 0x1001E9E.
    return c < 0x100 ? KeySym(c) : KeySym(0x1000000 | c);
}

}  // namespace

LettersOnKeys::LettersOnKeys(const QList<std::pair<QChar, QChar>>& smallAndCapital)
    : connection_(std::make_unique<Connection>()) {
    Display* display = connection_->display;
    if (!display) return;
    int first = 0, last = 0;
    XDisplayKeycodes(display, &first, &last);
    int perCode = 0;
    // The map holds `perCode` symbols per code, the row of a code starting at (code - first) *
    // perCode.
    KeySym* map = XGetKeyboardMapping(display, KeyCode(first), last - first + 1, &perCode);
    if (!map) return;
    // The key codes the keyboard binds to nothing, from the highest down.
    std::vector<KeyCode> unused;
    for (int code = last; code >= first; --code) {
        bool empty = true;
        for (int k = 0; k < perCode; ++k) empty = empty && map[(code - first) * perCode + k] == NoSymbol;
        if (empty) unused.push_back(KeyCode(code));
    }
    XFree(map);
    // Too few free codes: nothing is bound and `bound()` stays false.
    if (unused.size() < static_cast<std::size_t>(smallAndCapital.size())) return;
    for (qsizetype k = 0; k < smallAndCapital.size(); ++k) {
        // The first symbol is the key unshifted, the second with Shift, so "ö"/"Ö" gives "Ö" with
        // Shift.
        KeySym pair[2] = {keySymOf(smallAndCapital[k].first), keySymOf(smallAndCapital[k].second)};
        const KeyCode code = unused[static_cast<std::size_t>(k)];
        XChangeKeyboardMapping(display, code, 2, pair, 1);
        connection_->codes.push_back(code);
    }
    // The server has the bindings before xdotool types with them.
    XSync(display, False);
    bound_ = true;
}

LettersOnKeys::~LettersOnKeys() = default;
