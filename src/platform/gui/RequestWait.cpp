#include "platform/gui/RequestWait.h"

#include <QElapsedTimer>
#include <chrono>
#include <future>
#include <thread>

#include "platform/HttpClient.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/ModalWait.h"

namespace platform {

namespace {

// An answer that comes within this time is waited for without any event.
constexpr int kQuickAnswerMs = 20;

// "finance.example.com: Kurse für IBM": the service the user waits for and what it is asked.
QString waitText(const QUrl& address, const QString& subject) {
    const QString host = address.host();
    return subject.isEmpty() ? host : host + QStringLiteral(": ") + subject;
}

// A request as the modal wait waits for it: its cancel ends the wait at once.
class AwaitedRequest final : public Awaited {
public:
    explicit AwaitedRequest(HttpWait& request) : request_(request) {}
    bool Over(int ms) override { return request_.Answered(ms); }
    void Shown(Frm_STATUS& window) override {
        window.Begin_Request_Wait(request_.Address().host(), waitText(request_.Address(), request_.Subject()));
    }
    bool Cancel() override {
        request_.Cancel();
        return true;
    }

private:
    HttpWait& request_;
};

// An answer's reading as the modal wait waits for it: its cancel asks the reading to stop,
// and the wait lasts until it has, so nothing of the reading outlives it.
class AwaitedReading final : public Awaited {
public:
    AwaitedReading(std::future<void>& done, std::atomic<bool>& cancelled, const QUrl& address, const QString& subject)
        : done_(done), cancelled_(cancelled), address_(address), subject_(subject) {}
    bool Over(int ms) override {
        return done_.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
    }
    void Shown(Frm_STATUS& window) override { window.Begin_Request_Wait(address_.host(), waitText(address_, subject_)); }
    bool Cancel() override {
        cancelled_ = true;
        return false;
    }

private:
    std::future<void>& done_;
    std::atomic<bool>& cancelled_;
    const QUrl& address_;
    const QString& subject_;
};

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
    AwaitedRequest awaited(request);
    Wait_Modally(msg_, progressWindow_, showAfterMs_, waited, awaited);
}

bool RequestWaitWindow::Read_Answer(const QUrl& address, const QString& subject,
                                    const std::function<void(const std::atomic<bool>& cancelled)>& reading) {
    QElapsedTimer waited;
    waited.start();
    std::atomic<bool> cancelled = false;
    std::packaged_task<void()> task([&reading, &cancelled] { reading(cancelled); });
    std::future<void> done = task.get_future();
    // Joined at the end of the wait, or, should the wait throw, before it is left.
    std::jthread reader(std::move(task));
    if (done.wait_for(std::chrono::milliseconds(kQuickAnswerMs)) != std::future_status::ready) {
        AwaitedReading awaited(done, cancelled, address, subject);
        Wait_Modally(msg_, progressWindow_, showAfterMs_, waited, awaited);
    }
    reader.join();
    done.get();
    return !cancelled;
}

}  // namespace platform
