#include "platform/gui/WindowPlacement.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "platform/gui/WindowFit.h"

namespace platform {

namespace {

// Watches one window from its showing until it is on the screen with its frame where it
// belongs. Only then does the window system say how far the frame reaches beyond the
// window's inside: a place given before (which the window system may have taken as the
// place of the inside) is given again, and a frame that reaches beyond the available area
// is moved onto it. The frame is read from the native window: the widget's own idea of its
// frame can lag behind (a window framed a moment after it was moved counts as unframed
// until its next change). Early reports of the window system may still show the window
// where it was asked to be before, so the keeper holds the place until the window is seen
// there, for a short time and a few tries at most.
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
        tries_ = 0;
        clock_.invalidate();
        watch();
    }
    // The frame's place, to be given again once the window is framed.
    void keepPlace(const QPoint& frameTopLeft) {
        place_ = frameTopLeft;
        arm();
    }
    bool holding() const { return armed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            watch();
        } else if (watched == handle_ && armed_ && handle_->isExposed()) {
            const QEvent::Type type = event->type();
            if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) settle();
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
        if (!clock_.isValid()) clock_.start();
        const QMargins margins = handle_->frameMargins();
        const QRect area = availableScreenArea(window_);
        // Now that the frame is known, a frame larger than the area is made to fit it.
        fitFrameToArea(window_, margins, area);
        const QRect inside(handle_->geometry().topLeft(), window_->size());
        QRect frame = inside.marginsAdded(margins);
        if (place_) frame.moveTopLeft(*place_);
        const QPoint target = frameOnArea(frame, area).topLeft();
        const QPoint now = inside.topLeft() - QPoint(margins.left(), margins.top());
        if (target == now || ++tries_ > kTries || clock_.elapsed() > kHoldMs) {
            armed_ = false;
            place_.reset();
            return;
        }
        place_ = target;
        // With the widget's size: the native window's may still be the one it was shown
        // with, and a resize given since would be undone.
        handle_->setGeometry(QRect(target + QPoint(margins.left(), margins.top()), window_->size()));
    }

    static constexpr int kTries = 4;
    static constexpr qint64 kHoldMs = 2000;
    QWidget* window_;
    QPointer<QWindow> handle_;
    bool armed_ = false;
    int tries_ = 0;
    QElapsedTimer clock_;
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
    QPoint place = frameTopLeft;
    // A window on the screen keeps its whole frame on the available area, wherever the
    // program moves it (one not shown yet is put onto it when it opens).
    if (window->isWindow() && window->isVisible()) {
        const QMargins margins = expectedFrameMargins(window);
        const QRect frame(place, window->size().grownBy(margins));
        place = frameOnArea(frame, availableScreenArea(window)).topLeft();
    }
    // Before it is framed, the window system takes the place as that of the inside; the
    // keeper gives it again once the frame is known.
    window->move(place);
    const QWindow* handle = window->windowHandle();
    FrameKeeper& keeper = FrameKeeper::of(window);
    if (window->isVisible() && handle && (!handle->isExposed() || keeper.holding())) keeper.keepPlace(place);
}

void prepareOpening(QWidget* window) {
    if (!window || !window->isWindow() || !isFramedWindow(window)) return;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    // A window nobody placed would lie where the window system puts it: without a window
    // manager at the screen's corner, over the main window's menu. (A dialog places itself,
    // over the window it belongs to.)
    const bool unplaced = !window->testAttribute(Qt::WA_Moved) && !qobject_cast<QDialog*>(window);
    // Centred at the size it is shown with (a window not sized yet takes its layout's).
    if (unplaced && !window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    // A window larger than the screen is made to fit it, as far as its frame is known now
    // (the keeper fits it again once it is framed).
    fitFrameToArea(window, expectedFrameMargins(window), availableScreenArea(window));
    if (unplaced) centreOnScreen(window);
    // A window with a place of its own gets it again once it is framed: until then the
    // window system may take the place as that of the inside (the frame came a title bar
    // higher than its place, at some openings of the same window and not at others).
    if (window->testAttribute(Qt::WA_Moved))
        FrameKeeper::of(window).keepPlace(window->pos());
    else
        FrameKeeper::of(window).arm();
}

}  // namespace platform

namespace {

// An open window the program shows again comes wholly onto the available area.
void keepOnArea(QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (!handle || !handle->isExposed() || platform::FrameKeeper::of(window).holding()) return;
    const QRect frame = handle->frameGeometry();
    const QRect placed = platform::frameOnArea(frame, platform::availableScreenArea(window));
    if (placed != frame) platform::moveFrame(window, placed.topLeft());
}

void showOnTop(QWidget* form, int topmost, bool takeFocus) {
    if (!form) return;
    const bool wantOnTop = topmost != 0;
    const bool isOnTop = form->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    form->setAttribute(Qt::WA_ShowWithoutActivating, !takeFocus);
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
    if (!form->isVisible())
        platform::prepareOpening(form);
    else
        keepOnArea(form);
    form->show();
    // A window that was open already comes to the front of the others, as a topmost
    // placement of the window does; showing it alone would leave it behind them.
    form->raise();
    if (takeFocus) form->activateWindow();
}

}  // namespace

void Show_Form_Topmost(QWidget* form, int topmost) { showOnTop(form, topmost, true); }

void Show_Form_Topmost_Without_Focus(QWidget* form, int topmost) { showOnTop(form, topmost, false); }
