#include "platform/gui/WindowPlacement.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <optional>

#include "platform/PlacementBook.h"
#include "platform/gui/WindowFit.h"
#include "platform/gui/WindowManagerRoundTrips.h"
#include "platform/gui/WindowRestore.h"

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
//
// It also keeps the book of where the program placed the window on the screen
// (platform/PlacementBook.h): every request of the program on the native window, every
// report of the window system as the toolkit delivered it, and the round trips to the window
// manager that tell when the manager has answered the requests before them.
class FrameKeeper final : public QObject {
public:
    static FrameKeeper* find(const QWidget* window) {
        if (!window) return nullptr;
        for (QObject* child : window->children())
            if (auto* keeper = dynamic_cast<FrameKeeper*>(child)) return keeper;
        return nullptr;
    }
    static FrameKeeper& of(QWidget* window) {
        FrameKeeper* keeper = find(window);
        return keeper ? *keeper : *new FrameKeeper(window);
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
    // Asks the window system for the frame's place and the inside's size, unless that is what
    // it was asked for last.
    void ask(const QPoint& frameTopLeft, const QSize& inside) {
        if (!shown()) return;
        const QMargins margins = handle_->frameMargins();
        const QRect native(frameTopLeft + QPoint(margins.left(), margins.top()), inside);
        if (native == book_.last()) return;
        handle_->setGeometry(native);
        asked();
    }

    // Where the program placed the window on the screen (its frame's place, its inside's
    // size), as far as the window system's answers since tell; else where the widget is.
    QPoint placedPosition() const {
        catchUp();
        return book_.placedFramePosition().value_or(window_->pos());
    }
    QSize placedSize() const {
        catchUp();
        return book_.placedSize().value_or(window_->size());
    }
    // The window manager has yet to answer the program's last request on the window.
    bool pending() const {
        if (!shown()) return false;
        catchUp();
        return book_.pending(handle_->geometry());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool geometry = type == QEvent::Move || type == QEvent::Resize;
        if (watched == window_) {
            if (type == QEvent::Show) {
                watch();
                // The native window is shown as the widget stands: a request of its own.
                if (shown()) asked();
            }
            // Hidden, or maximised and back (the manager restores a place asked for before):
            // what was asked for before is no answer to wait for.
            if (type == QEvent::Hide || type == QEvent::WindowStateChange) book_.forget();
            // The program's own move or resize of a window on the screen (the window
            // system's reports come as spontaneous events).
            if (geometry && !event->spontaneous() && shown()) asked();
        } else if (watched == handle_) {
            if (geometry && event->spontaneous()) reported(event);
            if (armed_ && handle_->isExposed() && (geometry || type == QEvent::Expose)) settle();
        }
        return false;
    }

private:
    explicit FrameKeeper(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        watch();
    }

    // The native window exists from the showing on (and is made anew when the window's
    // kind changes).
    void watch() {
        QWindow* handle = window_->windowHandle();
        if (handle == handle_) return;
        if (handle_) handle_->removeEventFilter(this);
        handle_ = handle;
        if (handle_) handle_->installEventFilter(this);
        report_ = handle_ ? handle_->geometry() : QRect();
        book_.delivered(report_);
    }

    bool shown() const { return window_->isVisible() && handle_ && handle_ == window_->windowHandle(); }

    // What the native window was just asked for: a widget's move takes the native window's
    // size along, its resize the native window's place (either may still be a late report's
    // while the widget has its own).
    void asked() {
        const QRect native = handle_->geometry();
        const std::uint64_t roundTrip = windowManagerRoundTripAfterRequests();
        book_.asked(native, handle_->frameMargins(), roundTrip);
    }

    // A report as the toolkit delivers it: a resize event with its size and a move event
    // with its place, each for a report that changed it (the toolkit's geometry of the
    // native window may already be a request made since, by a handler of an event delivered
    // before this one: the chart window's layout places the indicator window at each size).
    void reported(QEvent* event) {
        if (event->type() == QEvent::Move)
            report_.moveTopLeft(static_cast<QMoveEvent*>(event)->pos());
        else
            report_.setSize(static_cast<QResizeEvent*>(event)->size());
        if (shown())
            book_.reported(report_, handle_->frameMargins());
        else
            book_.delivered(report_);
    }

    // The round trips that have come back since: the window stands where the toolkit has it.
    void catchUp() const {
        if (!shown()) return;
        const std::uint64_t answered = windowManagerRoundTripsAnswered();
        if (book_.answeredBy(answered)) book_.caughtUp(answered, handle_->geometry(), handle_->frameMargins());
    }

    void settle() {
        if (!clock_.isValid()) clock_.start();
        const QMargins margins = handle_->frameMargins();
        const QRect area = availableScreenArea(window_);
        // Now that the frame is known, a frame larger than the area is made to fit it.
        fitFrameToArea(window_, margins, area);
        // With the size the program gave: the native window's, and the widget's, may still be
        // one reported from an earlier request, and the resize given since would be undone.
        const QSize size = placedSize();
        const QRect inside(handle_->geometry().topLeft(), size);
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
        ask(target, size);
    }

    static constexpr int kTries = 4;
    static constexpr qint64 kHoldMs = 2000;
    QWidget* window_;
    QPointer<QWindow> handle_;
    bool armed_ = false;
    int tries_ = 0;
    QElapsedTimer clock_;
    std::optional<QPoint> place_;
    // The toolkit's last report of the window, as its move and resize events gave it.
    QRect report_;
    mutable PlacementBook book_;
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
    window->move(area.x() + (area.width() - window->width()) / 2, area.y() + (area.height() - window->height()) / 2);
}

QRect availableScreenArea(const QWidget* window) {
    QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableVirtualGeometry() : QRect();
}

void moveFrame(QWidget* window, const QPoint& frameTopLeft) {
    if (!window) return;
    FrameKeeper& keeper = FrameKeeper::of(window);
    QPoint place = frameTopLeft;
    // A move takes the native window's size along: one the window system reported from an
    // earlier request would become the window's again. The size the program gave it goes.
    const QSize size = placedSize(window);
    if (window->isWindow() && window->isVisible() && size != window->size()) window->resize(size);
    // A window on the screen keeps its whole frame on the available area, wherever the
    // program moves it (one not shown yet is put onto it when it opens).
    if (window->isWindow() && window->isVisible()) {
        const QMargins margins = expectedFrameMargins(window);
        const QRect frame(place, size.grownBy(margins));
        place = frameOnArea(frame, availableScreenArea(window)).topLeft();
    }
    // Before it is framed, the window system takes the place as that of the inside; the
    // keeper gives it again once the frame is known.
    window->move(place);
    // The widget may take itself to be there already while the native window stands where a
    // report put it: then the move asked for nothing (or for that report's size).
    keeper.ask(place, size);
    const QWindow* handle = window->windowHandle();
    if (window->isVisible() && handle && (!handle->isExposed() || keeper.holding())) keeper.keepPlace(place);
}

QPoint placedFramePosition(const QWidget* window) {
    const FrameKeeper* keeper = FrameKeeper::find(window);
    return keeper ? keeper->placedPosition() : window ? window->pos() : QPoint();
}

QSize placedSize(const QWidget* window) {
    const FrameKeeper* keeper = FrameKeeper::find(window);
    return keeper ? keeper->placedSize() : window ? window->size() : QSize();
}

bool placementPending(const QWidget* window) {
    const FrameKeeper* keeper = FrameKeeper::find(window);
    return keeper && keeper->pending();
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

void showOnTop(QWidget* form, std::optional<bool> onTop, bool takeFocus) {
    if (!form) return;
    const bool isOnTop = form->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    const bool wantOnTop = onTop.value_or(isOnTop);
    form->setAttribute(Qt::WA_ShowWithoutActivating, !takeFocus);
    // A minimised window comes back where it was; showing, raising and activating alone
    // would leave it minimised.
    platform::restoreMinimised(form, takeFocus);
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

void Show_Form_Topmost(QWidget* form, int topmost) { showOnTop(form, topmost != 0, true); }

void Show_Form_Topmost_Without_Focus(QWidget* form, int topmost) { showOnTop(form, topmost != 0, false); }

void Show_Form(QWidget* form) { showOnTop(form, std::nullopt, true); }
