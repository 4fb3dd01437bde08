#include "platform/gui/RequestWait.h"

#include <QElapsedTimer>

#include "platform/HttpClient.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/ModalWait.h"

namespace platform {

namespace {

// An answer that comes within this time is waited for without any event.
constexpr int kQuickAnswerMs = 20;

// "finance.example.com: Kurse für IBM": the service the user waits for and what it is asked.
QString waitText(const HttpWait& request) {
    const QString host = request.Address().host();
    const QString subject = request.Subject();
    return subject.isEmpty() ? host : host + QStringLiteral(": ") + subject;
}

// A request as the modal wait waits for it: its cancel ends the wait at once.
class AwaitedRequest final : public Awaited {
public:
    explicit AwaitedRequest(HttpWait& request) : request_(request) {}
    bool Over(int ms) override { return request_.Answered(ms); }
    void Shown(Frm_STATUS& window) override {
        window.Begin_Request_Wait(request_.Address().host(), waitText(request_));
    }
    bool Cancel() override {
        request_.Cancel();
        return true;
    }

private:
    HttpWait& request_;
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

}  // namespace platform
