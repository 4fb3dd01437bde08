#include "platform/gui/WindowRestore.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/gui/UserInput.h"

namespace platform {

namespace {

// Gives the focus back to the window that had it when the window manager hands it to a
// window brought back without the focus: the first activation of that window, within a
// short while and before the user has clicked or typed anywhere (then the user chose).
class FocusReturn final : public QObject {
public:
    FocusReturn(QWidget* restored, QWidget* focused) : QObject(restored), restored_(restored), focused_(focused) {
        qApp->installEventFilter(this);
        QTimer::singleShot(kHoldMs, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isUserInput(*event)) {
            userActed_ = true;
            if (!returning_) deleteLater();
        } else if (!returning_ && watched == restored_ && event->type() == QEvent::WindowActivate) {
            returning_ = true;
            // After the events that came with it: a click that activated the window comes
            // right behind its activation, and leaves the focus where the user clicked.
            QTimer::singleShot(0, this, [this] {
                if (focused_ && !userActed_) focused_->activateWindow();
                deleteLater();
            });
        }
        return false;
    }

private:
    static constexpr int kHoldMs = 2000;
    QWidget* restored_;
    QPointer<QWidget> focused_;
    bool returning_ = false;
    bool userActed_ = false;
};

}  // namespace

void restoreMinimised(QWidget* window, bool takeFocus) {
    if (!window || !window->isMinimized()) return;
    QWidget* const focused = QApplication::activeWindow();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (!takeFocus && window->isVisible() && focused && focused != window) new FocusReturn(window, focused);
}

}  // namespace platform
