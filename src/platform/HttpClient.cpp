#include "platform/HttpClient.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QSet>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include "platform/ProcessThreads.h"

namespace platform {

namespace {

// Shared by the caller and the worker: a caller whose wait was cancelled returns before the
// worker has ended the request.
struct Job {
    QUrl url;
    int timeoutMs = 0;
    qint64 maxBytes = 0;
    int maxRedirects = 0;
    std::promise<HttpAnswer> done;
    // A request nobody waits for hands its answer over here instead (on the worker's thread).
    std::function<void(HttpAnswer)> handOver;
    // Its sender gave it up: a request not begun yet is not sent.
    std::atomic<bool> givenUp = false;
    // Set by the worker while the request runs (its thread only): gives the request up.
    std::function<void()> abort;
};

// The thread waits for a request through the wait hook: a request it starts meanwhile
// (from an event the hook let through) is not sent, and the client's lock is not taken twice.
thread_local bool waitingThroughHook = false;

struct WaitingThroughHook {
    WaitingThroughHook() { waitingThroughHook = true; }
    ~WaitingThroughHook() { waitingThroughHook = false; }
    WaitingThroughHook(const WaitingThroughHook&) = delete;
    WaitingThroughHook& operator=(const WaitingThroughHook&) = delete;
};

HttpAnswer failedAnswer(HttpAnswer::Outcome outcome, const QString& error) {
    HttpAnswer answer;
    answer.outcome = outcome;
    answer.error = error;
    return answer;
}

// A service as the memory of silent services knows it.
QString serviceOf(const QUrl& url) {
    return url.scheme().toLower() + QStringLiteral("://") + url.host().toLower() + u':' +
           QString::number(url.port(url.scheme().toLower() == QLatin1String("https") ? 443 : 80));
}

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

HttpAnswer::Outcome outcomeOf(QNetworkReply::NetworkError error, int status) {
    using Outcome = HttpAnswer::Outcome;
    if (error == QNetworkReply::NoError) return status >= 200 && status < 300 ? Outcome::Ok : Outcome::HttpStatus;
    // A refused redirect carries the redirect's status, but no answer of the page came.
    if (error == QNetworkReply::TooManyRedirectsError || error == QNetworkReply::InsecureRedirectError)
        return Outcome::ConnectionFailed;
    // The page was under way when its connection failed: a part of it is no answer, and
    // no other status either.
    if (status >= 200 && status < 300) return Outcome::Cut;
    return status > 0 ? Outcome::HttpStatus : Outcome::ConnectionFailed;
}

// The client's own thread, and the thread Qt's access manager starts for its requests, as
// the system names them.
const QByteArray kClientThreadName = QByteArrayLiteral("HttpClient");
const QByteArray kQtNetworkThreadName = QByteArrayLiteral("QNetworkAccessManager thread");

// A thread the client's thread has started: it bears the client thread's name until it
// names itself.
bool isNetworkThreadName(const QByteArray& name) {
    return name == systemThreadName(kClientThreadName) || name == systemThreadName(kQtNetworkThreadName);
}

// How long the client's end waits at most for the network thread's: Qt waits up to 5 s for
// the thread's work to end, the thread-local cleanup after it takes a moment.
constexpr auto kNetworkThreadEnd = std::chrono::seconds(10);

// Waits until the network thread has wholly ended (or, should it be another thread born
// at the same time, has named itself otherwise).
void waitForEnd(const ProcessThread& networkThread) {
    const auto deadline = std::chrono::steady_clock::now() + kNetworkThreadEnd;
    ProcessThread now;
    while (stillThere(networkThread, &now) && isNetworkThreadName(now.name) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

QString outcomeName(HttpAnswer::Outcome outcome) {
    switch (outcome) {
        case HttpAnswer::Outcome::Ok:
            return QStringLiteral("ok");
        case HttpAnswer::Outcome::HttpStatus:
            return QStringLiteral("HTTP status");
        case HttpAnswer::Outcome::Cut:
            return QStringLiteral("answer cut off");
        case HttpAnswer::Outcome::TimedOut:
            return QStringLiteral("time-out");
        case HttpAnswer::Outcome::TooLarge:
            return QStringLiteral("answer too large");
        case HttpAnswer::Outcome::ConnectionFailed:
            return QStringLiteral("connection failed");
        case HttpAnswer::Outcome::InvalidAddress:
            return QStringLiteral("invalid address");
        case HttpAnswer::Outcome::NotAsked:
            return QStringLiteral("not asked again");
        case HttpAnswer::Outcome::Cancelled:
            return QStringLiteral("cancelled");
    }
    return QString();
}

// Lives in the client's thread; owns the access manager, so connections are reused
// from one request to the next.
class HttpClient::Worker : public QObject {
public:
    explicit Worker(QEventLoop& loop) : loop_(loop) {}

    // A request nobody waits for may still run: it ends as given up, and the manager with
    // its replies goes after it.
    ~Worker() override {
        for (Job* job : QSet<Job*>(live_))
            if (const std::function<void()> abort = job->abort) abort();
    }

    // The client's thread: the worker's event loop until the client ends it, then the end
    // of every thread the worker's requests started. Joined by the client.
    static void runThread(std::promise<Worker*> started) {
        nameThisThread(kClientThreadName);
        std::vector<ProcessThread> networkThreads;
        {
            QEventLoop loop;
            const auto worker = std::make_unique<Worker>(loop);
            worker->ownThread_ = thisThread();
            started.set_value(worker.get());
            loop.exec();
            networkThreads = worker->networkThreads_;
            // The worker goes on this thread, and its manager with it: Qt waits for the end of
            // its network thread's work, not for the thread's end.
        }
        for (const ProcessThread& thread : networkThreads) waitForEnd(thread);
    }

    // Ends the client's thread once the requests posted before are taken.
    void quit() { loop_.quit(); }

    // The client's thread, as the system listed it when it began.
    const ProcessThread& ownThread() const { return ownThread_; }

    void run(const std::shared_ptr<Job>& job) {
        if (job->givenUp) return;
        if (!manager_) manager_ = new QNetworkAccessManager(this);
        QNetworkRequest request(job->url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(job->maxRedirects);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("KORVALIN-VESKA"));

        auto* reply = networkThreads_.empty() ? getNotingNetworkThread(request) : manager_->get(request);
        // Qt's network thread reads no further ahead than this, so an answer that grows
        // past the cap is stopped there instead of being read whole into memory.
        reply->setReadBufferSize(kReadAheadBytes);
        auto* deadline = new QTimer(reply);
        auto* state = new ReplyState{this, job, deadline, {}, false, false, false, {}};
        live_.insert(job.get());
        job->abort = [reply, state] {
            state->cancelled = true;
            reply->abort();
        };
        deadline->setSingleShot(true);
        state->connections = {
            QObject::connect(deadline, &QTimer::timeout, reply,
                             [reply, state] {
                                 state->timedOut = true;
                                 reply->abort();
                             }),
            QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                             [reply, state] {
                                 const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
                                 if (length.isValid() && length.toLongLong() > state->job->maxBytes)
                                     refuse(reply, state);
                             }),
            QObject::connect(reply, &QNetworkReply::readyRead, reply,
                             [reply, state] {
                                 if (state->tooLarge) return;
                                 // Refused before it is taken in: the body never grows past the cap,
                                 // and its buffer grows to the cap at most.
                                 const qint64 needed = state->body.size() + reply->bytesAvailable();
                                 if (needed > state->job->maxBytes) return refuse(reply, state);
                                 if (needed > state->body.capacity())
                                     state->body.reserve(std::min(state->job->maxBytes,
                                                                  std::max(needed, 2 * state->body.capacity())));
                                 state->body += reply->readAll();
                             }),
            QObject::connect(reply, &QNetworkReply::finished, reply, [reply, state] { finish(reply, state); }),
        };
        deadline->start(job->timeoutMs);
    }

private:
    static constexpr qint64 kReadAheadBytes = 256 * 1024;

    // Qt's access manager starts its network thread in its first request, and that thread
    // cannot be joined: it is noted here as the one thread that came into being meanwhile
    // under the client thread's name or its own, so the client's end can wait for it.
    // Another client's first request would start one of the same name: one at a time.
    QNetworkReply* getNotingNetworkThread(const QNetworkRequest& request) {
        static std::mutex firstRequests;
        const std::lock_guard lock(firstRequests);
        const std::vector<ProcessThread> before = processThreads();
        QNetworkReply* reply = manager_->get(request);
        for (const ProcessThread& thread : threadsBornSince(before, processThreads()))
            if (isNetworkThreadName(thread.name)) networkThreads_.push_back(thread);
        return reply;
    }

    struct ReplyState {
        Worker* worker;
        std::shared_ptr<Job> job;
        QTimer* deadline;
        QByteArray body;
        bool timedOut;
        bool tooLarge;
        bool cancelled;
        std::vector<QMetaObject::Connection> connections;  // ours only
    };

    static void refuse(QNetworkReply* reply, ReplyState* state) {
        if (state->tooLarge) return;
        state->tooLarge = true;
        state->body.clear();
        reply->abort();
    }

    // Qt takes an answer whose connection closed before its whole body came for whole at
    // times (when it sees the close before it has read what came): the length the answer
    // promised tells, where the body is as it was sent (not decompressed). A chunked body
    // without its last chunk is told only by Qt's error.
    static bool shorterThanItsLength(QNetworkReply* reply, const QByteArray& body) {
        const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (!encoding.isEmpty() && encoding != "identity") return false;
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        return known && body.size() < length;
    }

    // The whole length the answer promised came. Qt takes the length of a body it
    // decompresses away (and the encoding is checked should it ever keep it).
    static bool lengthMet(QNetworkReply* reply, const QByteArray& body) {
        const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (!encoding.isEmpty() && encoding != "identity") return false;
        if (reply->rawHeader("Transfer-Encoding").trimmed().toLower().contains("chunked")) return false;
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        return known && body.size() == length;
    }

    static void finish(QNetworkReply* reply, ReplyState* state) {
        state->deadline->stop();
        HttpAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.contentType = reply->rawHeader("Content-Type");
        if (!state->timedOut && !state->tooLarge &&
            state->body.size() + reply->bytesAvailable() > state->job->maxBytes) {
            state->tooLarge = true;
            state->body.clear();
        }
        if (state->cancelled) {
            answer.outcome = HttpAnswer::Outcome::Cancelled;
            answer.error = QStringLiteral("the wait was cancelled");
        } else if (state->timedOut) {
            answer.outcome = HttpAnswer::Outcome::TimedOut;
            answer.error = QStringLiteral("no complete answer within %1 ms").arg(state->job->timeoutMs);
        } else if (state->tooLarge) {
            answer.outcome = HttpAnswer::Outcome::TooLarge;
            answer.error = QStringLiteral("the answer exceeds %1 bytes").arg(state->job->maxBytes);
        } else {
            state->body += reply->readAll();
            answer.outcome = outcomeOf(reply->error(), answer.status);
            // The connection was made and the server closed it before it said anything.
            answer.closedUnanswered = answer.outcome == HttpAnswer::Outcome::ConnectionFailed && answer.status == 0 &&
                                      reply->error() == QNetworkReply::RemoteHostClosedError;
            if (answer.outcome == HttpAnswer::Outcome::Ok && shorterThanItsLength(reply, state->body))
                answer.outcome = HttpAnswer::Outcome::Cut;
            if (answer.outcome == HttpAnswer::Outcome::Cut) {
                // In the same words wherever Qt's own are translated.
                answer.error =
                    reply->error() == QNetworkReply::NoError || reply->error() == QNetworkReply::RemoteHostClosedError
                        ? QStringLiteral("Connection closed")
                        : reply->errorString();
            } else {
                answer.lengthMet = lengthMet(reply, state->body);
                answer.body = std::move(state->body);
                if (answer.outcome != HttpAnswer::Outcome::Ok)
                    answer.error = answer.status > 0 && reply->error() == QNetworkReply::NoError
                                       ? QStringLiteral("HTTP status %1").arg(answer.status)
                                       : reply->errorString();
            }
        }
        // Only our own connections go: an abort sends finished() before it tells Qt's
        // network thread to drop the request, over a connection of the reply's own. Cut
        // that one, and the request stays on its connection, waiting for an answer that
        // never comes; after six such requests every connection to the host is taken and
        // nothing is sent there again.
        for (const QMetaObject::Connection& connection : state->connections) QObject::disconnect(connection);
        reply->deleteLater();
        const std::shared_ptr<Job> job = std::move(state->job);
        job->abort = nullptr;
        state->worker->live_.remove(job.get());
        delete state;
        if (job->handOver)
            job->handOver(std::move(answer));
        else
            job->done.set_value(std::move(answer));
    }

    QEventLoop& loop_;
    QNetworkAccessManager* manager_ = nullptr;
    QSet<Job*> live_;  // the requests under way
    std::vector<ProcessThread> networkThreads_;  // started by the manager's requests
    ProcessThread ownThread_;                    // the client's thread
};

HttpClient::HttpClient(HttpSettings settings) : settings_(settings) {
    // A thread of the standard library, not a QThread: Qt's wait returns before the thread's
    // thread-local cleanup has run, a join once it has run.
    std::promise<Worker*> started;
    std::future<Worker*> worker = started.get_future();
    thread_ = std::thread(&Worker::runThread, std::move(started));
    worker_ = worker.get();
    ownThread_ = worker_->ownThread();
    workerAlive_ = std::make_shared<Worker*>(worker_);
}

HttpClient::~HttpClient() {
    workerAlive_.reset();
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->quit(); }, Qt::QueuedConnection);
    thread_.join();
    // The join returns once the thread has left its code; the system may list it a moment
    // longer, while its kernel side ends.
    waitForEnd(ownThread_);
}

void HttpClient::setSettings(const HttpSettings& settings) {
    std::scoped_lock lock(requestMutex_, settingsMutex_);
    settings_ = settings;
}

void HttpClient::Set_User_Action_Source(std::function<quint64()> currentAction) {
    std::lock_guard lock(requestMutex_);
    currentAction_ = std::move(currentAction);
}

HttpAnswer HttpClient::get(const QUrl& url) { return get(url, -1, QString()); }

HttpAnswer HttpClient::get(const QUrl& url, int timeoutMs) { return get(url, timeoutMs, QString()); }

void HttpClient::Set_Wait_Hook(HttpWaitHook hook) {
    std::lock_guard lock(requestMutex_);
    waitHook_ = std::move(hook);
    waitHookThread_ = waitHook_ ? QThread::currentThread() : nullptr;
}

void HttpClient::Set_No_Answer_Report(std::function<void(const QUrl& url)> report) {
    std::lock_guard lock(requestMutex_);
    noAnswerReport_ = std::move(report);
    noAnswerReportThread_ = noAnswerReport_ ? QThread::currentThread() : nullptr;
}

namespace {

// The wait of one request as the hook sees it.
class JobWait final : public HttpWait {
public:
    JobWait(std::future<HttpAnswer>& answer, std::shared_ptr<Job> job, QObject* worker, const QString& subject)
        : answer_(answer), job_(std::move(job)), worker_(worker), subject_(subject) {}

    bool Answered(int ms) override {
        return !cancelled_ && answer_.wait_for(std::chrono::milliseconds(std::max(ms, 0))) == std::future_status::ready;
    }
    void Cancel() override {
        if (cancelled_) return;
        cancelled_ = true;
        // The worker gives the request and its connection up, as at a time-out; the caller
        // does not wait for that.
        std::shared_ptr<Job> job = job_;
        QMetaObject::invokeMethod(
            worker_,
            [job] {
                // A copy: the abort ends the request, which drops the job's own.
                if (const std::function<void()> abort = job->abort) abort();
            },
            Qt::QueuedConnection);
    }
    QUrl Address() const override { return job_->url; }
    QString Subject() const override { return subject_; }
    bool cancelled() const { return cancelled_; }

private:
    std::future<HttpAnswer>& answer_;
    std::shared_ptr<Job> job_;
    QObject* worker_;
    QString subject_;
    bool cancelled_ = false;
};

}  // namespace

HttpAnswer HttpClient::get(const QUrl& url, int timeoutMs, const QString& subject) {
    if (waitingThroughHook)
        return failedAnswer(HttpAnswer::Outcome::Cancelled,
                            QStringLiteral("another request of this thread is waiting; not sent"));
    HttpAnswer answer;
    std::function<void(const QUrl&)> report;
    {
        std::lock_guard lock(requestMutex_);
        answer = request(url, timeoutMs, subject);
        if (answer.outcome == HttpAnswer::Outcome::TimedOut && noAnswerReport_ &&
            QThread::currentThread() == noAnswerReportThread_)
            report = noAnswerReport_;
    }
    // Without the lock: a message box's event loop may start another request.
    if (report) report(url);
    return answer;
}

HttpAnswer HttpClient::request(const QUrl& url, int timeoutMs, const QString& subject) {
    if (!isWebAddress(url)) return failedAnswer(HttpAnswer::Outcome::InvalidAddress,
                                                QStringLiteral("not a web address: %1").arg(url.toString()));
    const quint64 action = currentAction_ ? currentAction_() : 0;
    if (action != silentAction_) {
        silentAction_ = action;
        silentServices_.clear();
        actionCancelled_ = false;
    }
    if (action != 0 && actionCancelled_)
        return failedAnswer(HttpAnswer::Outcome::Cancelled,
                            QStringLiteral("a wait of this action was cancelled; not sent"));
    const QString service = serviceOf(url);
    if (action != 0 && silentServices_.contains(service)) {
        HttpAnswer notAsked = failedAnswer(HttpAnswer::Outcome::NotAsked,
                                           QStringLiteral("%1 gave no answer before; not asked again").arg(service));
        notAsked.timedOutBefore = silentServices_.value(service);
        return notAsked;
    }
    auto job = std::make_shared<Job>();
    job->url = url;
    job->timeoutMs = std::max(1, timeoutMs > 0 ? timeoutMs : settings_.timeoutMs);
    job->maxBytes = settings_.maxBodyBytes;
    job->maxRedirects = settings_.maxRedirects;
    std::future<HttpAnswer> answer = job->done.get_future();
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker, job] { worker->run(job); }, Qt::QueuedConnection);
    HttpAnswer result;
    if (waitHook_ && QThread::currentThread() == waitHookThread_) {
        JobWait wait(answer, job, worker, subject);
        {
            const WaitingThroughHook waiting;
            waitHook_(wait);
        }
        if (wait.cancelled()) {
            result = failedAnswer(HttpAnswer::Outcome::Cancelled, QStringLiteral("the wait was cancelled"));
            if (action != 0) actionCancelled_ = true;
            return result;
        }
    }
    // The worker always answers: its deadline aborts a request that takes too long.
    result = answer.get();
    if (action != 0 && result.serviceSilent())
        silentServices_.insert(service, result.outcome == HttpAnswer::Outcome::TimedOut);
    return result;
}

// What a request nobody waits for hands over, shared by the worker's thread (which posts
// the answer) and the receiver's (which takes it, or gives the request up).
struct HttpClient::Sent::Handover {
    std::mutex mutex;
    QObject* receiver = nullptr;                      // nullptr once given up
    std::function<void(const HttpAnswer&)> answered;  // the receiver's thread only

    // On the worker's thread.
    static void post(const std::shared_ptr<Handover>& handover, HttpAnswer answer) {
        std::lock_guard lock(handover->mutex);
        if (!handover->receiver) return;
        QMetaObject::invokeMethod(
            handover->receiver,
            [handover, answer = std::move(answer)] {
                // Given up after the answer was posted: the receiver no longer wants it. A
                // copy: the receiver may give the request up while it takes the answer.
                if (handover->givenUp()) return;
                if (const std::function<void(const HttpAnswer&)> answered = handover->answered) answered(answer);
            },
            Qt::QueuedConnection);
    }
    bool givenUp() {
        std::lock_guard lock(mutex);
        return receiver == nullptr;
    }
};

HttpClient::Sent::~Sent() { Give_Up(); }

void HttpClient::Sent::Give_Up() {
    if (!handover_) return;
    {
        std::lock_guard lock(handover_->mutex);
        handover_->receiver = nullptr;
    }
    handover_->answered = nullptr;
    handover_.reset();
    if (const std::function<void()> abort = std::move(abort_)) abort();
}

std::unique_ptr<HttpClient::Sent> HttpClient::send(const QUrl& url, int timeoutMs, QObject* receiver,
                                                   std::function<void(const HttpAnswer& answer)> answered) {
    std::unique_ptr<Sent> sent(new Sent);
    auto handover = std::make_shared<Sent::Handover>();
    handover->receiver = receiver;
    handover->answered = std::move(answered);
    sent->handover_ = handover;
    if (waitingThroughHook || !isWebAddress(url)) {
        // Answered at once, but as every answer comes: as an event.
        Sent::Handover::post(handover, waitingThroughHook
                                           ? failedAnswer(HttpAnswer::Outcome::Cancelled,
                                                          QStringLiteral("another request of this thread is "
                                                                         "waiting; not sent"))
                                           : failedAnswer(HttpAnswer::Outcome::InvalidAddress,
                                                          QStringLiteral("not a web address: %1").arg(url.toString())));
        return sent;
    }
    auto job = std::make_shared<Job>();
    job->url = url;
    {
        std::lock_guard lock(settingsMutex_);
        job->timeoutMs = std::max(1, timeoutMs > 0 ? timeoutMs : settings_.timeoutMs);
        job->maxBytes = settings_.maxBodyBytes;
        job->maxRedirects = settings_.maxRedirects;
    }
    job->handOver = [handover](HttpAnswer answer) { Sent::Handover::post(handover, std::move(answer)); };
    const std::weak_ptr<Worker*> alive = workerAlive_;
    const std::weak_ptr<Job> given = job;
    sent->abort_ = [alive, given] {
        const std::shared_ptr<Job> job = given.lock();
        const std::shared_ptr<Worker*> worker = alive.lock();
        if (!job || !worker) return;
        job->givenUp = true;
        QMetaObject::invokeMethod(
            *worker,
            [given] {
                const std::shared_ptr<Job> job = given.lock();
                // A copy: the abort ends the request, which drops the job's own.
                if (job)
                    if (const std::function<void()> abort = job->abort) abort();
            },
            Qt::QueuedConnection);
    };
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker, job] { worker->run(job); }, Qt::QueuedConnection);
    return sent;
}

}  // namespace platform
