#include "platform/gui/ModalWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "platform/Services.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/UserInput.h"

namespace platform {

namespace {

// The events are let through this often while the wait lasts: the longest time a window
// waits for its repaint, and the cancel for its effect.
constexpr int kSliceMs = 10;

// Drops the user's input to every window but the one let through (the progress window,
// once it shows) while it lives.
class InputGate final : public QObject {
public:
    InputGate() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputGate() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputGate(const InputGate&) = delete;
    InputGate& operator=(const InputGate&) = delete;

    void letThrough(QWidget* window) { open_ = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return isUserInput(*event) && !inOpenWindow(watched); }

private:
    bool inOpenWindow(QObject* watched) const {
        if (!open_) return false;
        if (watched->isWidgetType()) return static_cast<QWidget*>(watched)->window() == open_;
        return watched->isWindowType() && static_cast<QWindow*>(watched) == open_->windowHandle();
    }

    QPointer<QWidget> open_;
};

}  // namespace

void Wait_Modally(MessageBoxService& msg, const std::function<Frm_STATUS&()>& progressWindow, int showAfterMs,
                  const QElapsedTimer& waited, Awaited& awaited) {
    const MessageBoxService::Modal_Wait modal(msg);
    // The release of a mouse button held when the wait began is dropped: the press ends
    // without it, as at a message box.
    std::optional<ControlPressesEnded> pressesEnded;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) pressesEnded.emplace();
    InputGate gate;
    Frm_STATUS* shown = nullptr;
    bool cancelled = false;
    const auto show = [&] {
        shown = &progressWindow();
        awaited.Shown(*shown);
        gate.letThrough(shown);
    };
    // A run whose progress window shows already offers its "Abbrechen" from the start.
    if (progressWindow().Batch_Running()) show();
    for (;;) {
        // The timers stay due and run once the program waits for events again: a timer's
        // handler could start what the user cannot.
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
        if (shown && !cancelled && shown->Cancel_Requested()) {
            cancelled = true;
            if (awaited.Cancel()) break;
        }
        if (!shown && waited.elapsed() >= showAfterMs)
            show();
        else if (shown)
            awaited.Update(*shown);
        if (awaited.Over(kSliceMs)) break;
    }
    if (shown) shown->End_Request_Wait();
}

}  // namespace platform
