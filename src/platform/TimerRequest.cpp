#include "platform/TimerRequest.h"

#include <QMetaObject>

#include "platform/Services.h"

namespace platform {

TimerRequest::TimerRequest(MessageBoxService& msg) : msg_(msg) {}

TimerRequest::~TimerRequest() { Drop(); }

bool TimerRequest::Send(HttpClient& client, const QUrl& url, Take take) {
    if (sent_) return false;
    take_ = std::move(take);
    sent_ = client.send(url, -1, this, [this](const HttpAnswer& answer) { Came(answer); });
    return true;
}

void TimerRequest::Drop() {
    if (!sent_) return;
    msg_.Run_After_Boxes(this, nullptr);
    sent_->Give_Up();
    sent_.reset();
    take_ = nullptr;
    answer_.reset();
}

void TimerRequest::Came(const HttpAnswer& answer) {
    answer_ = answer;
    Take_When_Free();
}

bool TimerRequest::Program_Busy() const { return msg_.Box_Open() || msg_.In_Action() || msg_.Waiting(); }

void TimerRequest::Take_When_Free() {
    if (!answer_) return;
    if (Program_Busy()) {
        // Once the box, the action or the wait is over; then from the event loop, so a wait
        // that ends inside a user's request does not take the answer there.
        msg_.Run_After_Boxes(this, [this] {
            QMetaObject::invokeMethod(
                this, [this] { Take_When_Free(); }, Qt::QueuedConnection);
        });
        return;
    }
    const HttpAnswer answer = std::move(*answer_);
    const Take take = std::move(take_);
    answer_.reset();
    take_ = nullptr;
    sent_.reset();
    const MessageBoxService::Action action(msg_, MessageBoxService::Started::ByTimer);
    // The take may send the next request.
    if (take) take(answer);
}

}  // namespace platform
