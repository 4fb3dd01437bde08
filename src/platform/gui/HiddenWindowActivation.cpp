#include "platform/gui/HiddenWindowActivation.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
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

class HiddenWindowActivationGuard final : public QObject, public QAbstractNativeEventFilter {
public:
    HiddenWindowActivationGuard(QObject* application, xcb_atom_t activeWindow)
        : QObject(application), activeWindow_(activeWindow) {
        setObjectName(QString::fromLatin1(kGuardName));
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        if ((static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        if (request->type != activeWindow_) return false;
        for (const QWindow* window : QGuiApplication::allWindows())
            if (window->handle() && window->winId() == request->window) return !window->isVisible();
        return false;
    }

private:
    xcb_atom_t activeWindow_;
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
    if (activeWindow != XCB_ATOM_NONE) new HiddenWindowActivationGuard(application, activeWindow);
}

}  // namespace platform
