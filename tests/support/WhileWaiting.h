#pragma once
// What a test does while the program waits for a web answer: work that runs when its event
// comes (as the user's click or the window system's event would), and a watch that learns
// when a window is shown (the progress window of a wait).
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <functional>

namespace testsupport {

// Runs 'work' from the event loop once post() has been called.
class PostedWork final : public QObject {
public:
    explicit PostedWork(std::function<void()> work) : work_(std::move(work)) {}
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        work_();
        return true;
    }

private:
    std::function<void()> work_;
};

// Calls 'shown' each time the window is shown.
class ShowWatch final : public QObject {
public:
    ShowWatch(QWidget& window, std::function<void()> shown) : shown_(std::move(shown)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};

}  // namespace testsupport
