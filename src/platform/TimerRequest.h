#pragma once
// A web request a window's timer starts: nobody waits for it. It is sent at once and the
// user works on in every window meanwhile (the window says that it is asking); its answer
// is taken when it has come, as an action a timer started (so no message box comes that no
// one asked for), and only while no box is open, no action runs and no request of the user
// waits: no handler runs inside a user's request, and neither does the taking of an
// answer. One request at a time: a window starts no second one while one is under way. A
// window that no longer wants the answer (hidden, closed, showing another share) drops it:
// the request is given up and its answer never taken.
//
// A request the user starts is another matter: the user waits for it, with the progress
// window and its "Abbrechen" (gui/RequestWait.h).
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "platform/HttpClient.h"

namespace platform {

class MessageBoxService;

class TimerRequest final : public QObject {
public:
    // Lives on the user interface's thread, which takes the answers.
    explicit TimerRequest(MessageBoxService& msg);
    ~TimerRequest() override;
    TimerRequest(const TimerRequest&) = delete;
    TimerRequest& operator=(const TimerRequest&) = delete;

    using Take = std::function<void(const HttpAnswer& answer)>;
    // Sends the request (the client's time-out) and returns at once; 'take' runs with the
    // answer. False, and nothing sent, while another request is under way.
    bool Send(HttpClient& client, const QUrl& url, Take take);
    // From the sending until the answer is taken or dropped.
    bool Under_Way() const { return sent_ != nullptr; }
    // The answer has come and waits until the program is free for it.
    bool Answer_Waiting() const { return answer_.has_value(); }
    // The answer to come is not taken; the request is given up.
    void Drop();

private:
    void Came(const HttpAnswer& answer);
    void Take_When_Free();
    bool Program_Busy() const;

    MessageBoxService& msg_;
    std::unique_ptr<HttpClient::Sent> sent_;
    Take take_;
    std::optional<HttpAnswer> answer_;  // come, not taken yet
};

}  // namespace platform
