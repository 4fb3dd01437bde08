#include "platform/gui/WindowOpening.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "platform/gui/WindowPlacement.h"

namespace platform {

namespace {

class WindowOpeningGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow()) return false;
        if (window->isModal()) keepAboveProgramWindows(window);
        prepareOpening(window);
        return false;
    }
};

}  // namespace

void keepAboveProgramWindows(QWidget* dialog) {
    if (!dialog) return;
    if (!dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        dialog->overrideWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    if (QWindow* handle = dialog->windowHandle()) {
        handle->setFlags(handle->flags() | Qt::WindowStaysOnTopHint);
        // A window manager stacks a dialog right above the window it belongs to, in that
        // window's band: a dialog of the main window would stay below the chart. Belonging
        // to the program as a whole, it goes where its own flag puts it.
        handle->setTransientParent(nullptr);
    }
}

void installWindowOpeningGuard() {
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(new WindowOpeningGuard(qApp));
}

}  // namespace platform
