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
//
// It also keeps the place and size the program last gave the window on the screen until the
// window system reports the window so. A window manager answers the program's requests in
// turn: after a new place or size was asked, it may still report the window where it was
// asked to be before (the size it was shown with, a place asked before it took the window
// on). Qt takes each report as the window's geometry, so whoever places a window from such a
// report (the chart window's layout places the indicator window from the indicator window's
// place and height) would ask for the old geometry again, and that request, answered last,
// would stay.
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

    // The frame's place and the inside's size the program asked for last, until the window
    // system reports the window so; then where the window system has it (the native window's:
    // the widget learns a report's place only after its size, so a layout run by the resize
    // still sees the place before).
    QPoint placedPosition() const {
        if (asked_) return asked_->frameTopLeft;
        if (!shown()) return window_->pos();
        const QMargins margins = handle_->frameMargins();
        return handle_->geometry().topLeft() - QPoint(margins.left(), margins.top());
    }
    QSize placedSize() const {
        if (asked_) return asked_->inside;
        return shown() ? handle_->geometry().size() : window_->size();
    }
    bool pending() const { return asked_.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool geometry = type == QEvent::Move || type == QEvent::Resize;
        if (watched == window_) {
            if (type == QEvent::Show) watch();
            if (type == QEvent::Hide) forget();
            // The program's own move or resize of a window on the screen (the window
            // system's reports come as spontaneous events). Each asks for the whole geometry:
            // a move takes the size along, a resize the place.
            if (geometry && !event->spontaneous() && window_->isVisible() && window_->windowHandle())
                asked(window_->pos(), window_->size());
        } else if (watched == handle_) {
            if (geometry && event->spontaneous()) reported();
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
    }

    bool shown() const { return window_->isVisible() && handle_ && handle_ == window_->windowHandle(); }

    void asked(const QPoint& frameTopLeft, const QSize& inside) {
        if (!pending()) requests_ = reports_ = 0;
        asked_ = {frameTopLeft, inside};
        ++requests_;
    }

    void reported() {
        const QRect inside = handle_->geometry();
        if (inside == lastReport_) return;
        lastReport_ = inside;
        if (!pending()) return;
        const QMargins margins = handle_->frameMargins();
        const QPoint frame = inside.topLeft() - QPoint(margins.left(), margins.top());
        const bool there = asked_->frameTopLeft == frame && asked_->inside == inside.size();
        // Every request is answered with a report or two; many more come only from the
        // window system's own doing (the user drags the window): it is where that put it.
        if (there || ++reports_ > 3 * (requests_ + 1)) forget();
    }

    void forget() { asked_.reset(); }

    void settle() {
        if (!clock_.isValid()) clock_.start();
        const QMargins margins = handle_->frameMargins();
        const QRect area = availableScreenArea(window_);
        // Now that the frame is known, a frame larger than the area is made to fit it.
        fitFrameToArea(window_, margins, area);
        // With the size the program gave: the native window's, and the widget's, may still be
        // one it was shown with or had before, and a resize given since would be undone.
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
        handle_->setGeometry(QRect(target + QPoint(margins.left(), margins.top()), size));
        asked(target, size);
    }

    static constexpr int kTries = 4;
    static constexpr qint64 kHoldMs = 2000;
    QWidget* window_;
    QPointer<QWindow> handle_;
    bool armed_ = false;
    int tries_ = 0;
    QElapsedTimer clock_;
    std::optional<QPoint> place_;
    struct Placement {
        QPoint frameTopLeft;
        QSize inside;
    };
    std::optional<Placement> asked_;
    int requests_ = 0;
    int reports_ = 0;
    QRect lastReport_;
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
