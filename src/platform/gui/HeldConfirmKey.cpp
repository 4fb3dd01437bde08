#include "platform/gui/HeldConfirmKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>
#include <QWindow>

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

class HeldConfirmKeyGuard final : public QObject {
public:
    explicit HeldConfirmKeyGuard(QObject* application) : QObject(application) {
        setObjectName(QString::fromLatin1(kGuardName));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ApplicationStateChange:
                // A key let go while another program had the keyboard sends its release there.
                if (static_cast<const QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
                    down_.clear();
                return false;
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                break;
            default:
                return false;
        }
        // The window system hands a key to the window first, which passes it to its control.
        if (!event->spontaneous() || !qobject_cast<QWindow*>(watched)) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!isConfirmKey(key->key())) return false;
        if (event->type() == QEvent::KeyRelease) {
            if (!key->isAutoRepeat()) down_.remove(key->key());
            return false;
        }
        if (!key->isAutoRepeat() && !down_.contains(key->key())) {
            down_.insert(key->key());
            return false;
        }
        return !writesLines(QApplication::focusWidget());
    }

private:
    QSet<int> down_;  // Return and Enter as far as they are down
};

}  // namespace

void installHeldConfirmKeyGuard() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<QObject*>(QString::fromLatin1(kGuardName), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new HeldConfirmKeyGuard(application));
}

}  // namespace platform
