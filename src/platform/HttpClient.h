#pragma once
// The program's one HTTP client: a GET whose whole answer comes back to the caller, who
// waits for it. The request runs on a thread of the client's own (with its own
// QNetworkAccessManager); the caller's thread blocks without processing events, so no
// timer or button handler of the caller can run while a request is under way. Every
// request ends within its time-out; TLS, redirects and the size cap are the client's.
//
// A client that goes has ended every thread it started: its own thread is joined, and the
// network thread Qt's access manager starts for it is waited for until the system has
// ended it, its thread-local cleanup (OpenSSL's) included. So no thread of a client runs
// on into the process's end, where OpenSSL's cleanup frees what such a thread still frees.
//
// The user interface's thread hands its waits to a wait hook (Set_Wait_Hook): the windows
// layer lets them repaint meanwhile, without running a handler, and may end a wait at
// once (the user's "Abbrechen"); the request then answers Cancelled. A request that the
// thread starts while it waits for another one is not sent.
//
// Within one user action a service that gave no answer is not asked again: the program
// tells the client which action runs (Set_User_Action_Source), and a request to a service
// (scheme, host and port) that timed out or could not be reached earlier in the same
// action ends at once as NotAsked. So an action over many shares waits for one time-out
// at most, not for one per share. A service that answered a request with an error, or
// took its connection and closed it unanswered, is asked on: it is there.
//
// A request may say what it asks for ("Kurse für IBM"): the wait hook names it with the
// service's host while the user waits. A request of the user interface's thread that runs
// to its time-out is reported (Set_No_Answer_Report), so the program can say that the
// service did not answer instead of ending a long wait without a word.
//
// A request nobody waits for (send: a window's timer starts it, see TimerRequest.h) runs
// beside the others and hands its answer over as an event of the thread that sent it.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/ProcessThreads.h"

class QObject;
class QThread;

namespace platform {

struct HttpSettings {
    int timeoutMs = 20000;                   // the whole request, redirects included
    qint64 maxBodyBytes = 32 * 1024 * 1024;  // larger answers are refused, not cut
    int maxRedirects = 5;
};

// What a request gave: the body, the HTTP status and the error kept apart.
struct HttpAnswer {
    enum class Outcome {
        Ok,                // status 2xx, the whole body
        HttpStatus,        // the server answered with another status (body kept)
        Cut,               // status 2xx, but the body did not come whole: the connection closed
                           // before its Content-Length, or a chunked body without its last chunk
                           // (no body)
        TimedOut,          // no complete answer within the time-out
        TooLarge,          // the answer exceeds the size cap (no body)
        ConnectionFailed,  // host not found, refused, TLS failure, too many redirects ...
        InvalidAddress,    // not an http or https address; nothing was sent
        NotAsked,          // the service gave no answer earlier in this user action; nothing was sent
        Cancelled,         // the wait was ended before an answer came (the user's cancel, or an
                           // earlier one in this user action), or the thread was waiting already
    };
    Outcome outcome = Outcome::InvalidAddress;
    int status = 0;  // 0 when no HTTP answer arrived
    QByteArray body;
    // The answer's Content-Type header as it came, whatever the outcome ("" when it named
    // none, or no answer came).
    QByteArray contentType;
    // The answer named a Content-Length and its whole body came. Never for a chunked answer,
    // one without a length (Qt may take such an answer cut by its connection for whole), or
    // a compressed one (Qt takes away the length of a body it decompresses).
    bool lengthMet = false;
    QString error;  // "" for Ok
    // NotAsked: the service had let a request of this action run to its time-out (not:
    // it could not be reached).
    bool timedOutBefore = false;
    // ConnectionFailed: the server took the connection and closed it before it sent any
    // answer. The service is there (the connection was made); it gave this request nothing.
    bool closedUnanswered = false;

    bool ok() const { return outcome == Outcome::Ok; }
    // The server was reached (it sent a status line), whatever it answered.
    bool reachedServer() const { return status > 0; }
    // The service did not answer at all (time-out, refused, not found), was not asked
    // because it had not answered before in this action, or the wait for it was cancelled.
    // A connection the server took and closed unanswered is no silent service: it is there,
    // and another request may get its answer.
    bool serviceSilent() const {
        return outcome == Outcome::TimedOut || outcome == Outcome::NotAsked || outcome == Outcome::Cancelled ||
               (outcome == Outcome::ConnectionFailed && status == 0 && !closedUnanswered);
    }
    // The service took the request and gave no answer within the time-out, now or earlier
    // in this user action.
    bool noAnswerInTime() const {
        return outcome == Outcome::TimedOut || (outcome == Outcome::NotAsked && timedOutBefore);
    }
};

// A short name of the outcome for logs and messages.
QString outcomeName(HttpAnswer::Outcome outcome);

// A request the user interface's thread waits for, as the wait hook sees it.
class HttpWait {
public:
    virtual ~HttpWait() = default;
    // Waits at most 'ms' for the answer; true once it is there.
    virtual bool Answered(int ms) = 0;
    // Ends the wait now: the request is given up, and its answer is Cancelled.
    virtual void Cancel() = 0;
    // The address asked, and what the request asks for in the user's words ("" when the
    // caller did not say).
    virtual QUrl Address() const = 0;
    virtual QString Subject() const = 0;
};

// Runs the whole wait of one request: returns once Answered gave true or after Cancel.
using HttpWaitHook = std::function<void(HttpWait& wait)>;

class HttpClient {
public:
    explicit HttpClient(HttpSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Blocks until the answer is complete, has failed or the time-out has passed.
    // Requests from several threads on one client run one after the other.
    HttpAnswer get(const QUrl& url);
    HttpAnswer get(const QUrl& url, int timeoutMs);
    // subject: what the request asks for, as the wait hook shows it ("Kurse für IBM").
    // timeoutMs <= 0: the settings' time-out.
    HttpAnswer get(const QUrl& url, int timeoutMs, const QString& subject);

    const HttpSettings& settings() const { return settings_; }
    void setSettings(const HttpSettings& settings);

    // The user action running on the thread that asks (0: none). Requests outside an
    // action are always sent; within one, a service that gave no answer is not asked
    // again. The source is asked on the requesting thread, so give it only to a client
    // that the user interface's thread uses.
    void Set_User_Action_Source(std::function<quint64()> currentAction);

    // The wait of every request of the calling thread (the user interface's, or a thread
    // that must be able to give its request up, as kv-download's) goes through 'hook';
    // other threads (batch workers) block as before. nullptr takes it back. Within
    // one user action a cancelled wait is the last: every later request of the action
    // answers Cancelled at once, unsent.
    void Set_Wait_Hook(HttpWaitHook hook);

    // Called with the address of every request of the calling thread (the user
    // interface's) that ran to its time-out, after the request has ended and the client is
    // free again (the report may show a message box). A service not asked again within the
    // action is not reported again. nullptr takes it back.
    void Set_No_Answer_Report(std::function<void(const QUrl& url)> report);

    // A request nobody waits for: sent at once and returned from at once, beside any request
    // another caller waits for. 'answered' runs with the answer as an event of the thread of
    // 'receiver' (which must live until it gives the request up) once the answer has come,
    // failed or run to its time-out. Such a request belongs to no user action and is never
    // reported: the one who sent it says what it met. A request the thread starts while it
    // waits for another one through the hook is not sent (it answers Cancelled).
    class Sent {
    public:
        ~Sent();
        Sent(const Sent&) = delete;
        Sent& operator=(const Sent&) = delete;
        // On the receiver's thread: 'answered' is not called from now on, and the request
        // is given up (its connection too, as at a time-out).
        void Give_Up();

    private:
        friend class HttpClient;
        struct Handover;
        Sent() = default;
        std::shared_ptr<Handover> handover_;
        std::function<void()> abort_;
    };
    std::unique_ptr<Sent> send(const QUrl& url, int timeoutMs, QObject* receiver,
                               std::function<void(const HttpAnswer& answer)> answered);

    class Worker;

private:
    // One request, with requestMutex_ held.
    HttpAnswer request(const QUrl& url, int timeoutMs, const QString& subject);

    HttpSettings settings_;
    std::mutex requestMutex_;
    // Guards settings_ for send, which never waits for a request another thread waits for.
    std::mutex settingsMutex_;
    std::function<quint64()> currentAction_;
    quint64 silentAction_ = 0;      // the action the silent services below belong to
    QHash<QString, bool> silentServices_;  // scheme://host:port, and whether it timed out
    bool actionCancelled_ = false;  // the user cancelled a wait of silentAction_
    HttpWaitHook waitHook_;
    QThread* waitHookThread_ = nullptr;  // the thread whose waits go through the hook
    std::function<void(const QUrl&)> noAnswerReport_;
    QThread* noAnswerReportThread_ = nullptr;  // the thread whose time-outs are reported
    std::thread thread_;
    Worker* worker_ = nullptr;  // lives in thread_
    ProcessThread ownThread_;   // thread_, as the system lists it
    // Held while the worker lives: a request given up after the client has gone asks nothing of it.
    std::shared_ptr<Worker*> workerAlive_;
};

}  // namespace platform
