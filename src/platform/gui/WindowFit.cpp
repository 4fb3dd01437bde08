#include "platform/gui/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "platform/WindowGeometry.h"

namespace platform {

namespace {

bool hasFrame(const QWindow* handle) { return handle && handle->isExposed() && !handle->frameMargins().isNull(); }

int scrollBarExtent(const QWidget* window) {
    return window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
}

// A window whose inside went into a scroll area: the design it keeps, and the scroll area.
// A window without a layout keeps its controls where they were, in a content of its design's
// size; one with a layout gives that layout to the content.
class ScreenFit final : public QObject {
public:
    static ScreenFit* of(const QWidget* window) {
        for (QObject* child : window->children())
            if (auto* fit = dynamic_cast<ScreenFit*>(child)) return fit;
        return nullptr;
    }

    static ScreenFit* wrap(QWidget* window, const QSize& designed) {
        auto* fit = new ScreenFit(window, designed);
        if (QLayout* inner = window->layout())
            fit->wrapLayout(inner);
        else
            fit->wrapPlaced();
        // The window's own background shows through, as it did behind the controls.
        fit->scroll_->widget()->setAutoFillBackground(false);
        fit->scroll_->show();
        return fit;
    }

    const QSize designed;

    // The window at the inside size; the scroll bars show what the room leaves out.
    void fitTo(const QSize& inside) {
        if (fixed_)
            window_->setFixedSize(inside);
        else
            window_->resize(inside);
        placeScrollArea();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Resize) placeScrollArea();
        return false;
    }

private:
    ScreenFit(QWidget* window, const QSize& designedSize)
        : QObject(window),
          designed(designedSize),
          window_(window),
          fixed_(window->minimumSize() == window->maximumSize()) {
        scroll_ = new QScrollArea(window);
        scroll_->setObjectName(QStringLiteral("ScreenFit_Scroll"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->viewport()->setAutoFillBackground(false);
    }

    void wrapLayout(QLayout* inner) {
        QWidget* menu = inner->menuBar();
        if (menu) inner->setMenuBar(nullptr);
        QList<QWidget*> shown;
        for (QObject* child : window_->children())
            if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow() && !control->isHidden())
                shown.append(control);
        auto* content = new QWidget;
        // Takes the layout, and the controls it holds, from the window; each is shown as it
        // was (a control taken from a window on the screen would stay hidden).
        content->setLayout(inner);
        for (QWidget* control : shown)
            if (control->parentWidget() == content) control->setVisible(true);
        scroll_->setWidgetResizable(true);
        scroll_->setWidget(content);
        auto* outer = new QVBoxLayout(window_);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        if (menu) outer->setMenuBar(menu);
        outer->addWidget(scroll_);
    }

    void wrapPlaced() {
        for (QObject* child : window_->children()) {
            auto* bar = qobject_cast<QMenuBar*>(child);
            if (bar && !bar->isHidden() && bar->y() == 0) menu_ = bar;
        }
        const int menuHeight = menu_ ? menu_->height() : 0;
        auto* content = new QWidget;
        content->resize(designed.width(), designed.height() - menuHeight);
        // A copy: each control given to the content leaves the window's list of children.
        const QObjectList children = window_->children();
        for (QObject* child : children) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || control == menu_ || control == scroll_ || control->isWindow()) continue;
            const bool shown = !control->isHidden();
            const QRect place = control->geometry();
            control->setParent(content);
            control->setGeometry(place.translated(0, -menuHeight));
            control->setVisible(shown);
        }
        scroll_->setWidget(content);
        if (menu_) menu_->raise();
        window_->installEventFilter(this);
        placeScrollArea();
    }

    void placeScrollArea() {
        if (window_->layout()) return;
        const int menuHeight = menu_ ? menu_->height() : 0;
        if (menu_) menu_->resize(window_->width(), menuHeight);
        scroll_->setGeometry(0, menuHeight, window_->width(), window_->height() - menuHeight);
    }

    QWidget* window_;
    const bool fixed_;
    QScrollArea* scroll_ = nullptr;
    QPointer<QMenuBar> menu_;
};

// Calls back once, when the window has its frame.
class FrameWatch final : public QObject {
public:
    FrameWatch(QWidget* window, std::function<void(const QMargins&)> framed)
        : QObject(window), window_(window), framed_(std::move(framed)) {
        window->installEventFilter(this);
        watch();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            watch();
        } else if (watched == handle_ && hasFrame(handle_)) {
            const QEvent::Type type = event->type();
            if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) {
                handle_->removeEventFilter(this);
                window_->removeEventFilter(this);
                const auto framed = std::move(framed_);
                deleteLater();
                framed(handle_->frameMargins());
            }
        }
        return false;
    }

private:
    void watch() {
        QWindow* handle = window_->windowHandle();
        if (!handle || handle == handle_) return;
        if (handle_) handle_->removeEventFilter(this);
        handle_ = handle;
        handle_->installEventFilter(this);
    }

    QWidget* window_;
    QPointer<QWindow> handle_;
    std::function<void(const QMargins&)> framed_;
};

}  // namespace

QSize frameExtent(const QMargins& margins) {
    return QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QMargins expectedFrameMargins(const QWidget* window) {
    if (!window) return QMargins();
    if (const QWindow* own = window->windowHandle(); hasFrame(own)) return own->frameMargins();
    QMargins other;
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown == window || !shown->isVisible() || !hasFrame(shown->windowHandle())) continue;
        if (shown->windowType() == window->windowType()) return shown->windowHandle()->frameMargins();
        if (other.isNull()) other = shown->windowHandle()->frameMargins();
    }
    return other;
}

void fitFrameToArea(QWidget* window, const QMargins& frameMargins, const QRect& area) {
    if (!window || !window->isWindow() || area.isEmpty()) return;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    const QSize room = area.size() - frameExtent(frameMargins);
    ScreenFit* fit = ScreenFit::of(window);
    // The least size the window's design allows: a layout's, or a size of its own.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QSize designed = fit ? fit->designed
                               : (window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint())
                                     .expandedTo(least);
    const bool fits = designed.width() <= room.width() && designed.height() <= room.height();
    if (fit) {
        fit->fitTo(fits ? designed : fitInside(designed, room, scrollBarExtent(window)).size);
        return;
    }
    if (fits) return;
    const bool fixed = window->minimumSize() == window->maximumSize();
    // A window that may take a smaller size is made smaller; its own handling of its size
    // lays it out. (The main window lays out its own parts.)
    if (qobject_cast<QMainWindow*>(window) ||
        (!fixed && least.width() <= room.width() && least.height() <= room.height())) {
        window->resize(designed.boundedTo(room).expandedTo(least));
        return;
    }
    ScreenFit::wrap(window, designed)->fitTo(fitInside(designed, room, scrollBarExtent(window)).size);
}

void whenFramed(QWidget* window, std::function<void(const QMargins&)> framed) {
    if (!window || !framed) return;
    if (const QWindow* handle = window->windowHandle(); hasFrame(handle)) {
        framed(handle->frameMargins());
        return;
    }
    new FrameWatch(window, std::move(framed));
}

}  // namespace platform
