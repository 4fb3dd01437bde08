#include "platform/HttpClient.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <future>
#include <vector>

namespace platform {

namespace {

struct Job {
    QUrl url;
    int timeoutMs = 0;
    qint64 maxBytes = 0;
    int maxRedirects = 0;
    std::promise<HttpAnswer> done;
};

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
    return status > 0 ? Outcome::HttpStatus : Outcome::ConnectionFailed;
}

}  // namespace

QString outcomeName(HttpAnswer::Outcome outcome) {
    switch (outcome) {
        case HttpAnswer::Outcome::Ok:
            return QStringLiteral("ok");
        case HttpAnswer::Outcome::HttpStatus:
            return QStringLiteral("HTTP status");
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
    }
    return QString();
}

// Lives in the client's thread; owns the access manager, so connections are reused
// from one request to the next.
class HttpClient::Worker : public QObject {
public:
    void run(Job* job) {
        if (!manager_) manager_ = new QNetworkAccessManager(this);
        QNetworkRequest request(job->url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(job->maxRedirects);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("KORVALIN-VESKA"));

        auto* reply = manager_->get(request);
        // Qt's network thread reads no further ahead than this, so an answer that grows
        // past the cap is stopped there instead of being read whole into memory.
        reply->setReadBufferSize(kReadAheadBytes);
        auto* deadline = new QTimer(reply);
        auto* state = new ReplyState{job, deadline, {}, false, false, {}};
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

    struct ReplyState {
        Job* job;
        QTimer* deadline;
        QByteArray body;
        bool timedOut;
        bool tooLarge;
        std::vector<QMetaObject::Connection> connections;  // ours only
    };

    static void refuse(QNetworkReply* reply, ReplyState* state) {
        if (state->tooLarge) return;
        state->tooLarge = true;
        state->body.clear();
        reply->abort();
    }

    static void finish(QNetworkReply* reply, ReplyState* state) {
        state->deadline->stop();
        HttpAnswer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!state->timedOut && !state->tooLarge &&
            state->body.size() + reply->bytesAvailable() > state->job->maxBytes) {
            state->tooLarge = true;
            state->body.clear();
        }
        if (state->timedOut) {
            answer.outcome = HttpAnswer::Outcome::TimedOut;
            answer.error = QStringLiteral("no complete answer within %1 ms").arg(state->job->timeoutMs);
        } else if (state->tooLarge) {
            answer.outcome = HttpAnswer::Outcome::TooLarge;
            answer.error = QStringLiteral("the answer exceeds %1 bytes").arg(state->job->maxBytes);
        } else {
            state->body += reply->readAll();
            answer.outcome = outcomeOf(reply->error(), answer.status);
            answer.body = std::move(state->body);
            if (answer.outcome != HttpAnswer::Outcome::Ok)
                answer.error = answer.status > 0 && reply->error() == QNetworkReply::NoError
                                   ? QStringLiteral("HTTP status %1").arg(answer.status)
                                   : reply->errorString();
        }
        // Only our own connections go: an abort sends finished() before it tells Qt's
        // network thread to drop the request, over a connection of the reply's own. Cut
        // that one, and the request stays on its connection, waiting for an answer that
        // never comes; after six such requests every connection to the host is taken and
        // nothing is sent there again.
        for (const QMetaObject::Connection& connection : state->connections) QObject::disconnect(connection);
        reply->deleteLater();
        Job* job = state->job;
        delete state;
        // Last: the caller may return and drop the job as soon as the answer is set.
        job->done.set_value(std::move(answer));
    }

    QNetworkAccessManager* manager_ = nullptr;
};

HttpClient::HttpClient(HttpSettings settings) : settings_(settings), thread_(std::make_unique<QThread>()) {
    thread_->setObjectName(QStringLiteral("HttpClient"));
    worker_ = new Worker;
    worker_->moveToThread(thread_.get());
    thread_->start();
}

HttpClient::~HttpClient() {
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

void HttpClient::setSettings(const HttpSettings& settings) {
    std::lock_guard lock(requestMutex_);
    settings_ = settings;
}

void HttpClient::Set_User_Action_Source(std::function<quint64()> currentAction) {
    std::lock_guard lock(requestMutex_);
    currentAction_ = std::move(currentAction);
}

HttpAnswer HttpClient::get(const QUrl& url) { return get(url, -1); }

HttpAnswer HttpClient::get(const QUrl& url, int timeoutMs) {
    std::lock_guard lock(requestMutex_);
    if (!isWebAddress(url)) {
        HttpAnswer refused;
        refused.error = QStringLiteral("not a web address: %1").arg(url.toString());
        return refused;
    }
    const quint64 action = currentAction_ ? currentAction_() : 0;
    if (action != silentAction_) {
        silentAction_ = action;
        silentServices_.clear();
    }
    const QString service = serviceOf(url);
    if (action != 0 && silentServices_.contains(service)) {
        HttpAnswer notAsked;
        notAsked.outcome = HttpAnswer::Outcome::NotAsked;
        notAsked.error = QStringLiteral("%1 gave no answer before; not asked again").arg(service);
        return notAsked;
    }
    Job job;
    job.url = url;
    job.timeoutMs = std::max(1, timeoutMs > 0 ? timeoutMs : settings_.timeoutMs);
    job.maxBytes = settings_.maxBodyBytes;
    job.maxRedirects = settings_.maxRedirects;
    std::future<HttpAnswer> answer = job.done.get_future();
    Worker* worker = worker_;
    Job* pending = &job;
    QMetaObject::invokeMethod(
        worker, [worker, pending] { worker->run(pending); }, Qt::QueuedConnection);
    // The worker always answers: its deadline aborts a request that takes too long.
    HttpAnswer result = answer.get();
    if (action != 0 && result.serviceSilent()) silentServices_.insert(service);
    return result;
}

}  // namespace platform
