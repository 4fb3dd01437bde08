#include "platform/gui/WindowPlacement.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace platform {

namespace {

// Watches one window from its showing until it is on the screen with its frame. Only then
// does the window system say how far the frame reaches beyond the window's inside: a place
// given before (which the window system took as the place of the inside) is given again,
// and a frame that reaches beyond the available area is moved onto it.
class FrameKeeper final : public QObject {
public:
    static FrameKeeper& of(QWidget* window) {
        for (QObject* child : window->children())
            if (auto* keeper = dynamic_cast<FrameKeeper*>(child)) return *keeper;
        return *new FrameKeeper(window);
    }

    // Checks the frame the next time the window comes onto the screen.
    void arm() {
        armed_ = true;
        watch();
    }
    // The frame's place, to be given again once the window is framed.
    void keepPlace(const QPoint& frameTopLeft) {
        place_ = frameTopLeft;
        arm();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            watch();
        } else if (watched == handle_ && event->type() == QEvent::Expose && armed_ && handle_->isExposed()) {
            settle();
        }
        return false;
    }

private:
    explicit FrameKeeper(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    // The native window exists from the showing on (and is made anew when the window's
    // kind changes).
    void watch() {
        QWindow* handle = window_->windowHandle();
        if (handle == handle_) return;
        if (handle_) handle_->removeEventFilter(this);
        handle_ = handle;
        if (handle_) handle_->installEventFilter(this);
    }

    void settle() {
        armed_ = false;
        QRect frame = window_->frameGeometry();
        if (place_) frame.moveTopLeft(*place_);
        place_.reset();
        const QRect target = frameOnArea(frame, availableScreenArea(window_));
        if (target.topLeft() != window_->frameGeometry().topLeft()) window_->move(target.topLeft());
    }

    QWidget* window_;
    QPointer<QWindow> handle_;
    bool armed_ = false;
    std::optional<QPoint> place_;
};

bool isFramedWindow(const QWidget* window) {
    switch (window->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool:
            return true;
        default:
            return false;
    }
}

}  // namespace

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

QRect availableScreenArea(const QWidget* window) {
    QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableVirtualGeometry() : QRect();
}

void moveFrame(QWidget* window, const QPoint& frameTopLeft) {
    if (!window) return;
    // Before it is framed, the window system takes the place as that of the inside; the
    // keeper gives it again once the frame is known.
    window->move(frameTopLeft);
    const QWindow* handle = window->windowHandle();
    if (window->isVisible() && handle && !handle->isExposed()) FrameKeeper::of(window).keepPlace(frameTopLeft);
}

void prepareOpening(QWidget* window) {
    if (!window || !window->isWindow() || !isFramedWindow(window)) return;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    // A window nobody placed would lie where the window system puts it: without a window
    // manager at the screen's corner, over the main window's menu. (A dialog places itself,
    // over the window it belongs to.)
    if (!window->testAttribute(Qt::WA_Moved) && !qobject_cast<QDialog*>(window)) {
        // Centred at the size it is shown with (a window not sized yet takes its layout's).
        if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
        centreOnScreen(window);
    }
    FrameKeeper::of(window).arm();
}

}  // namespace platform

void Show_Form_Topmost(QWidget* form, int topmost) {
    if (!form) return;
    const bool wantOnTop = topmost != 0;
    const bool isOnTop = form->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    form->setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (wantOnTop != isOnTop) {
        const Qt::WindowFlags flags = form->windowFlags() ^ Qt::WindowStaysOnTopHint;
        if (!form->windowHandle()) {
            // Not on the screen yet: the flag goes with the window when it is made, and its
            // place (or its having none) stays as it is.
            form->overrideWindowFlags(flags);
        } else {
            // A window on the screen is made anew with the flag; it keeps its frame's place
            // and its size.
            const QPoint frame = form->pos();
            const QSize size = form->size();
            form->setWindowFlags(flags);
            platform::moveFrame(form, frame);
            form->resize(size);
        }
    }
    if (!form->isVisible()) platform::prepareOpening(form);
    form->show();
    // A window that was open already comes to the front of the others, as a topmost
    // placement of the window does; showing it alone would leave it behind them.
    form->raise();
}
