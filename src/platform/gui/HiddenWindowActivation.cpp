#include "platform/gui/HiddenWindowActivation.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace platform {
namespace {

const char* const kGuardName = "platform::HiddenWindowActivationGuard";

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The window of the program that has the X server's input focus, if any.
QWindow* windowWithTheKeyboard(xcb_connection_t* connection) {
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t{XCB_WINDOW_NONE};
    std::free(reply);
    if (focus == XCB_WINDOW_NONE) return nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle() && window->winId() == focus) return window;
    return nullptr;
}

class HiddenWindowActivationGuard final : public QObject, public QAbstractNativeEventFilter {
public:
    HiddenWindowActivationGuard(QObject* application, xcb_connection_t* connection, xcb_atom_t activeWindow)
        : QObject(application), connection_(connection), activeWindow_(activeWindow) {
        setObjectName(QString::fromLatin1(kGuardName));
        QCoreApplication::instance()->installNativeEventFilter(this);
        // The toolkit may lose the window that has the keyboard: a focus the window manager
        // gives it while a modal window is up it hands on to the modal window, and when that
        // window is gone before the window manager has caught up, no window of the program is
        // the active one though the keyboard is with one of them.
        check_.setSingleShot(true);
        check_.setInterval(0);
        QObject::connect(&check_, &QTimer::timeout, this, [this] { followTheKeyboard(); });
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &check_, qOverload<>(&QTimer::start));
        application->installEventFilter(this);
    }

    // A window of the program hidden: the focus the toolkit handed on to it may be lost.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            check_.start();
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const int kind = static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
        if (kind == XCB_FOCUS_IN) check_.start();
        if (kind != XCB_CLIENT_MESSAGE) return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        if (request->type != activeWindow_) return false;
        for (const QWindow* window : QGuiApplication::allWindows())
            if (window->handle() && window->winId() == request->window) {
                if (window->isVisible()) return false;
                check_.start();
                return true;
            }
        return false;
    }

private:
    // Where no shown window of the program is the toolkit's active one, yet the keyboard is
    // with a shown window of it that no modal window blocks, that window is activated: the
    // toolkit takes the request, which comes back to it, for the activation, and the window
    // manager finds the window with the keyboard already. Nothing is asked for a window
    // without the keyboard, so no other program loses it.
    void followTheKeyboard() {
        const QWindow* active = QGuiApplication::focusWindow();
        if (active && active->isVisible()) return;
        QWindow* keyboard = windowWithTheKeyboard(connection_);
        if (!keyboard || !keyboard->isVisible() || (!keyboard->isModal() && modalShown())) return;
        keyboard->requestActivate();
    }
    static bool modalShown() {
        const QWindow* modal = QGuiApplication::modalWindow();
        return modal && modal->isVisible();
    }

    xcb_connection_t* connection_;
    xcb_atom_t activeWindow_;
    QTimer check_;
};

}  // namespace

void installHiddenWindowActivationGuard() {
    QCoreApplication* application = QCoreApplication::instance();
    const auto* gui = qobject_cast<QGuiApplication*>(application);
    const auto* x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() ||
        application->findChild<QObject*>(QString::fromLatin1(kGuardName), Qt::FindDirectChildrenOnly))
        return;
    const xcb_atom_t activeWindow = atomNamed(x11->connection(), "_NET_ACTIVE_WINDOW");
    if (activeWindow != XCB_ATOM_NONE) new HiddenWindowActivationGuard(application, x11->connection(), activeWindow);
}

}  // namespace platform
