#include "platform/gui/HeldConfirmKey.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPlatformSurfaceEvent>
#include <QTextEdit>
#include <QWindow>
#include <bitset>
#include <xcb/xcb.h>

#include "platform/gui/KeyRepeat.h"

namespace platform {
namespace {

const char* const kGuardName = "platform::HeldConfirmKeyGuard";

bool isConfirmKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The control with the focus writes lines at a Return.
bool writesLines(const QWidget* focus) {
    if (const auto* text = qobject_cast<const QTextEdit*>(focus)) return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focus)) return !plain->isReadOnly();
    return false;
}

using KeyCodes = std::bitset<256>;  // the X server's key codes

KeyCodes confirmKeysOfTheServer() {
    KeyCodes codes;
    for (const unsigned code : keyCodesOfReturnAndEnter())
        if (code < codes.size()) codes.set(code);
    return codes;
}

// The keys down in a keymap-notify event: its bytes hold the key codes from 8 on, eight a byte.
KeyCodes keysDownIn(const xcb_keymap_notify_event_t& event) {
    KeyCodes down;
    for (std::size_t byte = 0; byte < sizeof event.keys; ++byte)
        for (std::size_t bit = 0; bit < 8; ++bit)
            if (event.keys[byte] & (1u << bit)) down.set(8 * (byte + 1) + bit);
    return down;
}

// Under an X server the keys' state is taken from the X server's own events to the program,
// in the order it sent them, before the toolkit hands a key to a window (it drops a key event
// for a window that a box blocks): a press of a key, a release, and the keys down each time
// the keyboard comes back to a window of the program (releases sent elsewhere meanwhile).
class HeldConfirmKeyGuard final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit HeldConfirmKeyGuard(QObject* application) : QObject(application), confirmKeys_(confirmKeysOfTheServer()) {
        setObjectName(QString::fromLatin1(kGuardName));
        QCoreApplication::instance()->installNativeEventFilter(this);
        for (const QWindow* window : QGuiApplication::allWindows())
            if (window->handle()) askForKeysDownOnEntering(window->winId());
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        switch (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) {
            case XCB_KEY_PRESS: {
                const xcb_keycode_t code = static_cast<const xcb_key_press_event_t*>(message)->detail;
                const bool repeat = down_.test(code);
                down_.set(code);
                // A repeat of Return or Enter reaches no window of the program.
                return repeat && confirmKeys_.test(code) && !writesLines(QApplication::focusWidget());
            }
            case XCB_KEY_RELEASE:
                down_.reset(static_cast<const xcb_key_release_event_t*>(message)->detail);
                return false;
            case XCB_KEYMAP_NOTIFY:
                down_ = keysDownIn(*static_cast<const xcb_keymap_notify_event_t*>(message));
                return false;
            default:
                return false;
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<const QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            if (auto* window = qobject_cast<QWindow*>(watched)) askForKeysDownOnEntering(window->winId());
            return false;
        }
        // The window system hands a key to the window first, which passes it to its control.
        if (event->type() != QEvent::KeyPress || !event->spontaneous() || !qobject_cast<QWindow*>(watched))
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!isConfirmKey(key->key())) return false;
        // A key map that has Return or Enter on another key as well.
        if (key->nativeScanCode() > 0 && key->nativeScanCode() < confirmKeys_.size())
            confirmKeys_.set(key->nativeScanCode());
        // A repeat the window system marks as such.
        return key->isAutoRepeat() && !writesLines(QApplication::focusWidget());
    }

private:
    KeyCodes confirmKeys_;  // Return and Enter
    KeyCodes down_;         // the keys down at the X server as far as its events to the program say
};

}  // namespace

void installHeldConfirmKeyGuard() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<QObject*>(QString::fromLatin1(kGuardName), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new HeldConfirmKeyGuard(application));
}

}  // namespace platform
