/*
 * Reads the window manager's stacking and focus information from the root window's properties,
 * using the Xlib display that Qt's X11 platform already has open. The helpers property and
 * utf8Property wrap XGetWindowProperty for lists of 32-bit items and for UTF-8 text, and free
 * Xlib's buffer themselves. When display() finds no X11 connection, each public function returns
 * an empty list or 0. stackedWindows builds one entry per listed window, windowsOf narrows that
 * list to one process, and describeStack turns a list into a message line.
 */
#include "WindowStacking.h"

#include <QGuiApplication>
#include <QStringList>
// After the toolkit's headers: Xlib's macros (None, Bool, Status ...) would rename their words.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A property of the window as a list of 32-bit items (longs in Xlib's hands).
std::vector<unsigned long> property(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // Asks for up to 4096 items from offset 0 without deleting the property. Items are copied only
    // when the call succeeds, returns data and reports format 32, so a missing or differently
    // shaped property yields an empty list.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actualType,
                           &format, &count, &left, &data) == Success &&
        data && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    // Frees the buffer whenever Xlib returned one, including when the format check rejected it.
    if (data) XFree(data);
    return items;
}

QString utf8Property(Display* display, Window window, const char* name) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    QString text;
    // The text is taken only for format 8; count is then a number of bytes, which is what fromUtf8
    // expects.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False,
                           XInternAtom(display, "UTF8_STRING", False), &actualType, &format, &count, &left,
                           &data) == Success &&
        data && format == 8)
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
    if (data) XFree(data);
    return text;
}

Display* display() {
    // qGuiApp is null before the application object exists, and nativeInterface gives null on
    // platforms other than X11 (offscreen, Wayland). Either case leads to a null display.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

}  // namespace

unsigned long activeWindow() {
    Display* display = ::display();
    if (!display) return 0;
    const std::vector<unsigned long> active =
        property(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? 0 : active.front();
}

std::vector<StackedWindow> stackedWindows() {
    Display* display = ::display();
    if (!display) return {};
    // Interned once, then compared with every state atom of every window below.
    const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    std::vector<StackedWindow> windows;
    for (const unsigned long id :
         property(display, DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW)) {
        StackedWindow window;
        window.id = id;
        // A window that sets no _NET_WM_PID gets pid 0.
        const std::vector<unsigned long> pid = property(display, id, "_NET_WM_PID", XA_CARDINAL);
        window.pid = pid.empty() ? 0 : static_cast<qint64>(pid.front());
        window.title = utf8Property(display, id, "_NET_WM_NAME");
        for (const unsigned long state : property(display, id, "_NET_WM_STATE", XA_ATOM))
            window.keptOnTop = window.keptOnTop || state == above;
        XWindowAttributes attributes;
        // If the attributes cannot be read, the size stays an invalid default QSize.
        if (XGetWindowAttributes(display, id, &attributes)) window.size = QSize(attributes.width, attributes.height);
        windows.push_back(window);
    }
    return windows;
}

// Keeps the bottom-to-top order of stackedWindows. Passing 0 selects the windows that named no
// process.
std::vector<StackedWindow> windowsOf(qint64 pid) {
    std::vector<StackedWindow> shown;
    for (const StackedWindow& window : stackedWindows())
        if (window.pid == pid) shown.push_back(window);
    return shown;
}

QString describeStack(const std::vector<StackedWindow>& windows) {
    QStringList described;
    for (const StackedWindow& window : windows)
        described
            << QStringLiteral("%1 (%2%3)").arg(window.title).arg(window.pid).arg(window.keptOnTop ? ", on top" : "");
    return described.join(QStringLiteral(" < "));
}
