#include "platform/gui/RequestWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/UserInput.h"

namespace platform {

namespace {

// An answer that comes within this time is waited for without any event.
constexpr int kQuickAnswerMs = 20;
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
    bool eventFilter(QObject* watched, QEvent* event) override {
        return isUserInput(*event) && !inOpenWindow(watched);
    }

private:
    bool inOpenWindow(QObject* watched) const {
        if (!open_) return false;
        if (watched->isWidgetType()) return static_cast<QWidget*>(watched)->window() == open_;
        return watched->isWindowType() && static_cast<QWindow*>(watched) == open_->windowHandle();
    }

    QPointer<QWidget> open_;
};

// "finance.example.com: Kurse für IBM": the service the user waits for and what it is asked.
QString waitText(const HttpWait& request) {
    const QString host = request.Address().host();
    const QString subject = request.Subject();
    return subject.isEmpty() ? host : host + QStringLiteral(": ") + subject;
}

}  // namespace

RequestWaitWindow::RequestWaitWindow(HttpClient& client, MessageBoxService& msg,
                                     std::function<Frm_STATUS&()> progressWindow, int showAfterMs)
    : client_(client), msg_(msg), progressWindow_(std::move(progressWindow)), showAfterMs_(showAfterMs) {
    client_.Set_Wait_Hook([this](HttpWait& request) { wait(request); });
}

RequestWaitWindow::~RequestWaitWindow() { client_.Set_Wait_Hook(nullptr); }

void RequestWaitWindow::wait(HttpWait& request) {
    QElapsedTimer waited;
    waited.start();
    if (request.Answered(kQuickAnswerMs)) return;
    const MessageBoxService::Modal_Wait modal(msg_);
    // The release of a mouse button held when the wait began is dropped: the press ends
    // without it, as at a message box.
    std::optional<ControlPressesEnded> pressesEnded;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) pressesEnded.emplace();
    InputGate gate;
    Frm_STATUS* shown = nullptr;
    const auto show = [&] {
        shown = &progressWindow_();
        shown->Begin_Request_Wait(request.Address().host(), waitText(request));
        gate.letThrough(shown);
    };
    // A run whose progress window shows already offers its "Abbrechen" from the start.
    if (progressWindow_().Batch_Running()) show();
    for (;;) {
        // The timers stay due and run once the program waits for events again: a timer's
        // handler could start what the user cannot.
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
        if (shown && shown->Cancel_Requested()) {
            request.Cancel();
            break;
        }
        if (!shown && waited.elapsed() >= showAfterMs_) show();
        if (request.Answered(kSliceMs)) break;
    }
    if (shown) shown->End_Request_Wait();
}

}  // namespace platform
