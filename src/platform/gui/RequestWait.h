#pragma once
// How the user interface waits for a web answer. The HTTP client must not re-enter, yet a
// silent service must not leave the windows unpainted for a whole time-out: the wait hands
// the window system's events to the windows, so they repaint, but drops the user's input
// to every window but the progress window, runs none of the program's timers and refuses
// every new user action meanwhile (ModalWait.h). So no handler starts
// inside a request, and a second click waits for nothing. After half a second the shared
// progress window shows with "Abbrechen", which ends the wait at once: the request
// answers Cancelled, and the rest of the user action asks nothing more. The window names
// what the user waits for: the service's host as its caption, and host and subject of the
// request as its text ("finance.example.com: Kurse für IBM").
//
// Only the thread that installs it (the user interface's) waits this way; batch workers
// with clients of their own block as before. A quick answer costs no event at all.
//
// The reading of an answer that came, where it costs as much as the answer (a history
// page of the client's size cap), runs on a thread of its own behind the same wait
// (Read_Answer), so no answer holds the windows.
#include <QPointer>
#include <QString>
#include <QUrl>
#include <atomic>
#include <functional>

class Frm_STATUS;

namespace platform {

class HttpClient;
class HttpWait;
class MessageBoxService;

class RequestWaitWindow {
public:
    static constexpr int kShowAfterMs = 500;

    // progressWindow gives the shared progress window (made on first use).
    RequestWaitWindow(HttpClient& client, MessageBoxService& msg, std::function<Frm_STATUS&()> progressWindow,
                      int showAfterMs = kShowAfterMs);
    ~RequestWaitWindow();
    RequestWaitWindow(const RequestWaitWindow&) = delete;
    RequestWaitWindow& operator=(const RequestWaitWindow&) = delete;

    // Runs 'reading' on a thread of its own while this thread waits as for a request, the
    // progress window named after the answer's request ('address', 'subject'). The reading
    // must touch nothing of this thread's but what it is handed. "Abbrechen" sets its
    // 'cancelled', and the wait goes on until the reading has stopped. True when it ran to
    // its end uncancelled; what it threw is thrown here.
    bool Read_Answer(const QUrl& address, const QString& subject,
                     const std::function<void(const std::atomic<bool>& cancelled)>& reading);

private:
    void wait(HttpWait& request);

    HttpClient& client_;
    MessageBoxService& msg_;
    std::function<Frm_STATUS&()> progressWindow_;
    int showAfterMs_;
};

}  // namespace platform
