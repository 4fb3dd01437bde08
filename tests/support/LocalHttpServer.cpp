/*
 * Runs a small HTTP/1.1 server on a loopback address for tests. It also builds the canned answers
 * it replays: plain, redirect, silent, dropped, cut short, chunked, streamed and gzip-compressed.
 * An Engine lives on the server's own thread and owns the listening socket and every connection.
 * It parses each request head, records it, asks the route registered for its path, and writes the
 * answer in the form that answer asks for. The public methods run on the test's thread and share
 * the routes, the recorded requests and the counters with the engine under one mutex. When a test
 * reads requests or counts, settle makes the engine take in whatever has already arrived.
 */
#include "support/LocalHttpServer.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace testsupport {

namespace {

// Any status not listed still gets a reason phrase; the client goes by the number.
QByteArray reasonOf(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// Builds the full bytes of an answer that is sent in one piece: status line, headers, blank line
// and body.
QByteArray responseBytes(const CannedAnswer& answer) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonOf(answer.status) + "\r\n";
    if (!answer.contentType.isEmpty()) out += "Content-Type: " + answer.contentType + "\r\n";
    // Without a Content-Length, the body ends only when the server closes the connection. With
    // one, the connection stays open for the next request.
    if (answer.endedByClose) {
        out += "Connection: close\r\n";
    } else {
        out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        out += "Connection: keep-alive\r\n";
    }
    // The test's extra headers come after the framing headers.
    for (const auto& [name, value] : answer.headers) out += name + ": " + value + "\r\n";
    out += "\r\n";
    return out + answer.body;
}

// The CRC-32 of gzip's trailer (the polynomial of RFC 1952), bit by bit: the test bodies
// are small.
quint32 crc32Of(const QByteArray& bytes) {
    // Starts from all ones and inverts the result at the end, as gzip's CRC-32 requires.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        // The mask 0u - (crc & 1u) is all ones when the bit shifted out was 1 and zero otherwise,
        // so the polynomial is applied only on a 1 bit.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Lowest byte first, as gzip's trailer fields are: 0x12345678 gives the bytes 78 56 34 12.
QByteArray littleEndian32(quint32 value) {
    QByteArray out;
    for (int k = 0; k < 4; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFFu);
    return out;
}

// gzip of RFC 1952 around the deflate stream qCompress makes (qCompress gives four bytes of
// length and a zlib stream: two bytes of head, the deflate data, four of Adler-32).
QByteArray gzipOf(const QByteArray& bytes) {
    const QByteArray zlib = qCompress(bytes, 9);
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
    // Skips 6 bytes at the front and 4 at the end. A 50-byte qCompress result keeps its middle 40
    // bytes.
    out += zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
    // The trailer is the CRC of the uncompressed bytes, then their size cut to 32 bits.
    out += littleEndian32(crc32Of(bytes));
    out += littleEndian32(static_cast<quint32>(bytes.size()));
    return out;
}

}  // namespace

// Missing keys give an empty string. FullyDecoded turns "%5EX" into "^X", so keys compare as
// decoded text.
QString HttpRequestSeen::queryValue(const QString& key) const {
    return QUrlQuery(QString::fromLatin1(query)).queryItemValue(key, QUrl::FullyDecoded);
}

// Every other factory starts from this one or from a default CannedAnswer.
CannedAnswer CannedAnswer::text(const QByteArray& body, int status) {
    CannedAnswer answer;
    answer.status = status;
    answer.body = body;
    return answer;
}

CannedAnswer CannedAnswer::html(const QByteArray& body) {
    CannedAnswer answer = text(body);
    answer.contentType = "text/html; charset=utf-8";
    return answer;
}

// An empty body with a Location header; the status the caller passes picks the kind of redirect.
CannedAnswer CannedAnswer::redirect(const QByteArray& location, int status) {
    CannedAnswer answer = text(QByteArray(), status);
    answer.headers.append({"Location", location});
    return answer;
}

// What any path without a route, or any key without an answer, gets.
CannedAnswer CannedAnswer::notFound() { return text("not found", 404); }

// The request is read and recorded, but nothing is ever written back.
CannedAnswer CannedAnswer::silence() {
    CannedAnswer answer;
    answer.neverAnswer = true;
    return answer;
}

// Sends this many filler bytes as a chunked stream that is paced by the client's reading.
CannedAnswer CannedAnswer::chunked(qint64 bytes) {
    CannedAnswer answer;
    answer.chunkedBytes = bytes;
    return answer;
}

CannedAnswer CannedAnswer::cutHtml(const QByteArray& body, qint64 sentBytes) {
    CannedAnswer answer = html(body);
    // Clamping keeps the cut between nothing and the whole body: a cut of 5000 on a 1000-byte body
    // sends all 1000 before closing.
    answer.cutAfterBytes = std::clamp<qint64>(sentBytes, 0, body.size());
    return answer;
}

CannedAnswer CannedAnswer::cutChunkedHtml(const QByteArray& body, qint64 sentBytes) {
    CannedAnswer answer = cutHtml(body, sentBytes);
    answer.cutChunked = true;
    return answer;
}

CannedAnswer CannedAnswer::htmlEndedByClose(const QByteArray& body) {
    CannedAnswer answer = html(body);
    answer.endedByClose = true;
    return answer;
}

// The body is compressed here, and its header tells the client to decompress it.
CannedAnswer CannedAnswer::gzippedHtml(const QByteArray& body) {
    CannedAnswer answer = html(gzipOf(body));
    answer.headers.append({QByteArray("Content-Encoding"), QByteArray("gzip")});
    return answer;
}

// The whole body goes out as a single chunk followed by the final zero-size chunk.
CannedAnswer CannedAnswer::chunkedHtml(const QByteArray& body) {
    CannedAnswer answer = html(body);
    answer.chunkedWhole = true;
    return answer;
}

// Lives in the server's thread: the listening socket and the connections.
class LocalHttpServer::Engine : public QObject {
public:
    explicit Engine(LocalHttpServer& owner) : owner_(owner) {}

    // Port 0 lets the system pick a free port. A failed listen returns 0, and the port stays 0.
    quint16 listen(const QString& address) {
        server_ = new QTcpServer(this);
        if (!server_->listen(QHostAddress(address), 0)) return 0;
        QObject::connect(server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection()) accept(socket);
        });
        return server_->serverPort();
    }

    // Takes every connection and reads every request that has reached the server's sockets
    // by now, as the event loop would once the thread runs again.
    void settle() {
        // Loops until no connection is left waiting to be taken.
        while (server_->waitForNewConnection(0)) {
        }
        // The accepted sockets are children of the QTcpServer, so a direct-children search finds
        // each one; reading each runs its readyRead handler.
        for (QTcpSocket* socket : server_->findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
            if (socket->state() == QAbstractSocket::ConnectedState) socket->waitForReadyRead(0);
    }

private:
    void accept(QTcpSocket* socket) {
        // One buffer per connection. It keeps a request's head that has arrived only in part until
        // the rest comes in.
        auto buffer = std::make_shared<QByteArray>();
        {
            // The counters live in the owning server so that the test thread can read them under
            // its mutex.
            std::lock_guard lock(owner_.mutex_);
            ++owner_.accepted_;
            ++owner_.open_;
        }
        // The engine may be going (its sockets go with it): count on the server itself.
        LocalHttpServer* owner = &owner_;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [owner, socket] {
            {
                std::lock_guard lock(owner->mutex_);
                --owner->open_;
            }
            socket->deleteLater();
        });
        // Each arrival is appended before parsing, so a head split across two reads is answered
        // once it is complete.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            serve(socket, *buffer);
        });
    }

    // Answers every complete request in the buffer, in order.
    void serve(QTcpSocket* socket, QByteArray& buffer) {
        // What cannot begin a request line (a TLS handshake sent to this plain server) is
        // answered at once as a web server answers it, and the connection closed.
        if (!buffer.isEmpty() && !(buffer[0] >= 'A' && buffer[0] <= 'Z')) {
            socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            // The bytes are dropped so that no later read tries to parse them as a request.
            buffer.clear();
            return;
        }
        for (;;) {
            // Only a complete head, ended by a blank line, is answered; a part is left for the
            // next read.
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0) return;
            const QByteArray head = buffer.left(end);
            buffer.remove(0, end + 4);
            // Only the request line is split on spaces. "GET /q/pr?s=X HTTP/1.1" gives method GET,
            // path "/q/pr" and query "s=X"; missing parts are empty.
            const QList<QByteArray> parts =
                head.left(head.indexOf("\r\n") < 0 ? head.size() : head.indexOf("\r\n")).split(' ');
            HttpRequestSeen request;
            request.method = parts.value(0);
            request.target = parts.value(1);
            const qsizetype question = request.target.indexOf('?');
            request.path = question < 0 ? request.target : request.target.left(question);
            request.query = question < 0 ? QByteArray() : request.target.mid(question + 1);
            // The request is recorded before its answer is chosen, so even unrouted or dropped
            // requests show up in requests().
            const CannedAnswer answer = owner_.answerFor(request);
            if (answer.dropConnection) {
                // Resets the connection without writing anything; the client sees it closed with
                // no answer.
                socket->abort();
                return;
            }
            if (answer.neverAnswer) return;
            // Streaming and cutting take over the connection, so the loop ends here.
            if (answer.chunkedBytes > 0) return stream(socket, answer);
            // A cut of zero or more bytes wins over every plain form of answer below.
            if (answer.cutAfterBytes >= 0) return cut(socket, answer);
            if (answer.chunkedWhole) {
                // An empty body sends only the terminator, since a zero-size chunk would end the
                // body anyway. A 26-byte body goes out as "1a", the body and then "0".
                socket->write(headOf(answer, "Transfer-Encoding: chunked\r\n") +
                              (answer.body.isEmpty() ? QByteArray()
                                                     : QByteArray::number(answer.body.size(), 16) + "\r\n" +
                                                           answer.body + "\r\n") +
                              "0\r\n\r\n");
                continue;
            }
            // The plain answer is built once, whether it goes out now or after a delay.
            const QByteArray bytes = responseBytes(answer);
            if (answer.endedByClose) {
                socket->write(bytes);
                socket->disconnectFromHost();
                return;
            }
            // Without a delay the loop goes on to the next request the client pipelined.
            if (answer.delayMs <= 0) {
                socket->write(bytes);
                continue;
            }
            // A QPointer, so that the write is skipped if the socket was deleted before the timer
            // fires.
            QPointer<QTcpSocket> target(socket);
            QTimer::singleShot(answer.delayMs, socket, [target, bytes] {
                if (target) target->write(bytes);
            });
        }
    }

    // Shared by the whole-body chunked answer; the caller passes the framing header to put in.
    static QByteArray headOf(const CannedAnswer& answer, const QByteArray& framing) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonOf(answer.status) + "\r\n";
        head += "Content-Type: " + answer.contentType + "\r\n" + framing;
        for (const auto& [name, value] : answer.headers) head += name + ": " + value + "\r\n";
        return head + "\r\n";
    }

    // The head of the whole answer and a part of its body, then the connection closed (after
    // what was written has gone out).
    static void cut(QTcpSocket* socket, const CannedAnswer& answer) {
        const QByteArray sent = answer.body.left(answer.cutAfterBytes);
        // The final zero-size chunk is never sent, so the client sees a chunked body that is not
        // finished.
        if (answer.cutChunked) {
            QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonOf(answer.status) + "\r\n";
            head += "Content-Type: " + answer.contentType + "\r\nTransfer-Encoding: chunked\r\n\r\n";
            socket->write(head);
            if (!sent.isEmpty()) socket->write(QByteArray::number(sent.size(), 16) + "\r\n" + sent + "\r\n");
        } else {
            const QByteArray whole = responseBytes(answer);
            // The header length plus the bytes sent. With a 120-byte head, a 1000-byte body and a
            // cut of 300, 420 bytes go out while Content-Length still promises 1000.
            socket->write(whole.left(whole.size() - answer.body.size() + sent.size()));
        }
        // disconnectFromHost waits until the written bytes have gone out before it closes.
        socket->disconnectFromHost();
    }

    // A chunked answer written as the client reads it: a new piece only once the last
    // one has left the socket's buffer, so a client that stops reading stops the server.
    void stream(QTcpSocket* socket, const CannedAnswer& answer) {
        static constexpr qint64 kPiece = 64 * 1024;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonOf(answer.status) + "\r\n";
        head += "Content-Type: " + answer.contentType + "\r\nTransfer-Encoding: chunked\r\n\r\n";
        socket->write(head);
        // Shared between calls, because each bytesWritten signal resumes where the last call
        // stopped. A value of -1 means the terminator has already been sent.
        auto left = std::make_shared<qint64>(answer.chunkedBytes);
        auto writeMore = [owner = &owner_, socket, left] {
            // Keeps at most two pieces, 128 KiB, waiting in the socket's buffer; a client that
            // stops reading leaves the loop idle.
            while (*left >= 0 && socket->bytesToWrite() < 2 * kPiece) {
                if (*left == 0) {
                    socket->write("0\r\n\r\n");
                    *left = -1;
                    return;
                }
                // 100000 bytes go out as a 65536-byte piece ("10000"), then a 34464-byte piece,
                // then the terminator.
                const qint64 piece = std::min(kPiece, *left);
                socket->write(QByteArray::number(piece, 16) + "\r\n" + QByteArray(piece, 'x') + "\r\n");
                *left -= piece;
                // Counts only the filler bytes, not the chunk framing, so tests can see how much
                // the client pulled.
                std::lock_guard lock(owner->mutex_);
                owner->streamed_ += piece;
            }
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, writeMore);
        // The first call fills the buffer; bytesWritten drives every later call.
        writeMore();
    }

    LocalHttpServer& owner_;
    QTcpServer* server_ = nullptr;
};

LocalHttpServer::LocalHttpServer(const QString& loopbackAddress)
    : thread_(std::make_unique<QThread>()), address_(loopbackAddress) {
    thread_->setObjectName(QStringLiteral("LocalHttpServer"));
    // Made on the calling thread and then moved, so its slots and its sockets live on the server
    // thread.
    engine_ = new Engine(*this);
    engine_->moveToThread(thread_.get());
    thread_->start();
    Engine* engine = engine_;
    quint16 port = 0;
    // A blocking call, so the port is known when the constructor returns; that is why port can be
    // captured by reference.
    QMetaObject::invokeMethod(
        engine, [engine, &port, this] { port = engine->listen(address_); }, Qt::BlockingQueuedConnection);
    port_ = port;
}

LocalHttpServer::~LocalHttpServer() {
    Engine* engine = engine_;
    // The engine and its sockets are deleted on their own thread before that thread stops.
    QMetaObject::invokeMethod(
        engine, [engine] { delete engine; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

QString LocalHttpServer::baseAddress() const { return QStringLiteral("http://%1:%2").arg(address_).arg(port_); }

// Replaces any earlier handler for the same path, exact path only, query not included.
void LocalHttpServer::on(const QByteArray& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_.insert(path, std::move(handler));
}

void LocalHttpServer::on(const QByteArray& path, const CannedAnswer& answer) {
    on(path, [answer](const HttpRequestSeen&) { return answer; });
}

// The handler is copied under the lock and called outside it, so a handler that takes its own
// lock, or reads this server, cannot deadlock on this mutex.
CannedAnswer LocalHttpServer::answerFor(const HttpRequestSeen& request) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        handler = routes_.value(request.path);
    }
    return handler ? handler(request) : CannedAnswer::notFound();
}

void LocalHttpServer::settle() const {
    // A blocking queued call into one's own thread would wait on itself forever.
    if (QThread::currentThread() == thread_.get()) return;  // a handler asks: all is read
    Engine* engine = engine_;
    QMetaObject::invokeMethod(
        engine, [engine] { engine->settle(); }, Qt::BlockingQueuedConnection);
}

std::vector<HttpRequestSeen> LocalHttpServer::requests() const {
    // Settling first makes the list include requests the client has already sent but the engine
    // has not yet read.
    settle();
    std::lock_guard lock(mutex_);
    return requests_;
}

QByteArrayList LocalHttpServer::targets() const {
    QByteArrayList out;
    for (const HttpRequestSeen& request : requests()) out.append(request.target);
    return out;
}

int LocalHttpServer::connectionsAccepted() const {
    settle();
    std::lock_guard lock(mutex_);
    return accepted_;
}

// Reads the counter as it stands, without settling first.
int LocalHttpServer::connectionsOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

// Reads the total without settling; it grows only as the client reads.
qint64 LocalHttpServer::streamedBytes() const {
    std::lock_guard lock(mutex_);
    return streamed_;
}

// Only the list of requests is emptied; the connection and byte counters keep their values.
void LocalHttpServer::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

}  // namespace testsupport
