#pragma once
// A small HTTP/1.1 server for the web tests: it listens on 127.0.0.1 on a port the system
// chooses, runs on a thread of its own (the program's client blocks its caller, so the
// server cannot share the caller's thread) and answers each path with a canned answer or
// a handler. Every request is recorded with its exact target ("/d/quotes.csv?s=%5EGDAXI").
// Connections are kept alive, as the client expects. No Google Test here: the benchmarks
// use it too.
#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

namespace testsupport {

struct HttpRequestSeen {
    QByteArray method;
    QByteArray target;  // path and query as sent
    QByteArray path;
    QByteArray query;  // without "?"
    // The value of a query key, percent-decoded ("" when missing).
    QString queryValue(const QString& key) const;
};

struct CannedAnswer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain; charset=utf-8";  // "": no Content-Type header
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;              // answer only after this time
    bool dropConnection = false;  // close the connection without an answer
    bool neverAnswer = false;     // read the request and keep the connection open, silent
    // A chunked answer of this many bytes ('x'), written piece by piece as the client
    // takes it (0: the body above, with its length). The server stops writing when the
    // client goes; streamedBytes() tells how much it had sent by then.
    qint64 chunkedBytes = 0;
    // An answer the connection cuts: the head promises the whole body above (its
    // Content-Length, or chunked), the server sends the first cutAfterBytes bytes of it (as
    // one chunk when chunked, without the last chunk that ends the body) and closes the
    // connection. -1: the whole answer is sent.
    qint64 cutAfterBytes = -1;
    bool cutChunked = false;
    // The body without a Content-Length, its end the connection's close (as an HTTP/1.0
    // server sends it).
    bool endedByClose = false;
    // The body comes chunked, whole: one chunk and the last chunk that ends it.
    bool chunkedWhole = false;

    static CannedAnswer text(const QByteArray& body, int status = 200);
    static CannedAnswer html(const QByteArray& body);
    static CannedAnswer redirect(const QByteArray& location, int status = 302);
    static CannedAnswer notFound();
    // Accepts the request and never answers.
    static CannedAnswer silence();
    static CannedAnswer chunked(qint64 bytes);
    // A page whose connection closes after 'sentBytes' of its Content-Length.
    static CannedAnswer cutHtml(const QByteArray& body, qint64 sentBytes);
    // A chunked page whose connection closes after 'sentBytes' of it, without its last chunk.
    static CannedAnswer cutChunkedHtml(const QByteArray& body, qint64 sentBytes);
    // A page without a Content-Length whose end is the connection's close.
    static CannedAnswer htmlEndedByClose(const QByteArray& body);
    // A page sent compressed with gzip ("Content-Encoding: gzip"), with the Content-Length
    // of the compressed bytes.
    static CannedAnswer gzippedHtml(const QByteArray& body);
    // A whole page, chunked.
    static CannedAnswer chunkedHtml(const QByteArray& body);
};

class LocalHttpServer {
public:
    using Handler = std::function<CannedAnswer(const HttpRequestSeen&)>;

    // Listens on the loopback address given: 127.0.0.1, or another of 127.0.0.0/8 where a
    // test needs a second service under a host of its own (Linux routes them all to lo).
    explicit LocalHttpServer(const QString& loopbackAddress = QStringLiteral("127.0.0.1"));
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    quint16 port() const { return port_; }
    // "http://<address>:<port>"
    QString baseAddress() const;

    // The answer for a path (without query); a later call for the same path replaces it.
    // Paths without an answer get 404.
    void on(const QByteArray& path, Handler handler);
    void on(const QByteArray& path, const CannedAnswer& answer);

    // The requests that have reached the server: every one a client has sent by the time of
    // the call, though the server's thread had not yet run to read it (a client that gave up
    // waiting on a busy machine has sent its request all the same).
    std::vector<HttpRequestSeen> requests() const;
    QByteArrayList targets() const;
    void clearRequests();
    // Connections the server has accepted so far, and those of them still open.
    int connectionsAccepted() const;
    int connectionsOpen() const;
    // The body bytes of chunked answers written to their clients so far.
    qint64 streamedBytes() const;

    class Engine;

private:
    friend class Engine;
    CannedAnswer answerFor(const HttpRequestSeen& request);
    // Lets the server's thread take what has reached its sockets (nothing on that thread).
    void settle() const;

    mutable std::mutex mutex_;
    QHash<QByteArray, Handler> routes_;
    std::vector<HttpRequestSeen> requests_;
    int accepted_ = 0;
    int open_ = 0;
    qint64 streamed_ = 0;
    std::unique_ptr<QThread> thread_;
    Engine* engine_ = nullptr;
    quint16 port_ = 0;
    QString address_;
};

}  // namespace testsupport
