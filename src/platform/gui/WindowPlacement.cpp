#include "platform/gui/WindowPlacement.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/gui/WindowFit.h"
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
// It also keeps where the program placed the window on the screen. A window manager answers
// the program's requests one after the other, and its reports come late and out of turn:
// after the program asked for a new place or size, the window may still be reported where
// an earlier request put it (the size it was shown with, a place asked before it was
// framed), or with an earlier request's size at the newer place. Qt takes each report as
// the window's geometry; whoever placed a window from it (the chart window's layout places
// the indicator window from the indicator window's place and height) would ask for an
// earlier geometry again, and that request, answered last, would stay. So a report of a
// place and a size the program asked for is taken as such a late answer; one of a place or
// a size it never asked for is the window system's own doing (the user dragged the window,
// the manager placed it) and is where the window is.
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
        if (native == last_) return;
        handle_->setGeometry(native);
        asked();
    }

    // Where the program placed the window on the screen (its frame's place, its inside's
    // size), as far as the window system's reports since tell; else where the widget is.
    QPoint placedPosition() const { return placed_ ? placed_->frameTopLeft : window_->pos(); }
    QSize placedSize() const { return placed_ ? placed_->inside : window_->size(); }
    // The window system has not yet reported the window where it was asked to be last, or a
    // late report still has it elsewhere.
    bool pending() const {
        if (!placed_ || !shown()) return false;
        const QRect native = handle_->geometry();
        return !answered_ || frameTopLeft(native) != placed_->frameTopLeft || native.size() != placed_->inside;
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
            if (type == QEvent::Hide || type == QEvent::WindowStateChange) forget();
            // The program's own move or resize of a window on the screen (the window
            // system's reports come as spontaneous events).
            if (geometry && !event->spontaneous() && shown()) asked();
        } else if (watched == handle_) {
            if (geometry && event->spontaneous()) {
                reported_ = handle_->geometry();
                if (shown()) reported();
            }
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
        reported_ = handle_ ? handle_->geometry() : QRect();
    }

    bool shown() const { return window_->isVisible() && handle_ && handle_ == window_->windowHandle(); }

    QPoint frameTopLeft(const QRect& native) const {
        const QMargins margins = handle_->frameMargins();
        return native.topLeft() - QPoint(margins.left(), margins.top());
    }

    // What the native window was just asked for: a widget's move takes the native window's
    // size along, its resize the native window's place (either may still be a late report's
    // while the widget has its own). Asked where the window system reported it last, the
    // answer may bring no event: the toolkit drops a report when a later one for the window
    // is in already, and one equal to the report before it changes nothing it tells.
    void asked() {
        const QRect native = handle_->geometry();
        last_ = native;
        answered_ = native == reported_;
        placed_ = Placement{frameTopLeft(native), native.size()};
        remember(native);
    }

    // A place counts as asked for when the inside was asked to be there, or the frame (a
    // manager takes a place asked for before it framed the window as the frame's).
    void reported() {
        const QRect native = handle_->geometry();
        const auto has = [](const auto& list, const auto& value) {
            return std::find(list.begin(), list.end(), value) != list.end();
        };
        const bool askedPlace = has(insidePlaces_, native.topLeft()) || has(framePlaces_, frameTopLeft(native));
        if (native == last_) answered_ = true;
        if (askedPlace && has(sizes_, native.size())) return;
        last_ = native;
        answered_ = true;
        placed_ = Placement{frameTopLeft(native), native.size()};
        remember(native);
    }

    void remember(const QRect& native) {
        const auto add = [](auto& list, const auto& value) {
            list.push_back(value);
            if (list.size() > kRemembered) list.erase(list.begin());
        };
        add(insidePlaces_, native.topLeft());
        add(framePlaces_, frameTopLeft(native));
        add(sizes_, native.size());
    }

    void forget() {
        placed_.reset();
        last_ = QRect();
        insidePlaces_.clear();
        framePlaces_.clear();
        sizes_.clear();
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
    // Requests whose answers may still come (a window placed twice at its opening, its keeper's
    // own requests, layouts that follow each size).
    static constexpr std::size_t kRemembered = 16;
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
    std::optional<Placement> placed_;
    // The native geometry asked for last, or given by the window system itself since.
    QRect last_;
    bool answered_ = false;
    // The native geometry as the window system reported it last (the toolkit's, which a
    // report equal to it leaves without an event).
    QRect reported_;
    std::vector<QPoint> insidePlaces_;
    std::vector<QPoint> framePlaces_;
    std::vector<QSize> sizes_;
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
