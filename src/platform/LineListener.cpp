#include "platform/LineListener.h"

#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// After an accept the system refused for want of resources (file descriptors, memory), the
// connections are taken again after this; they stay queued at the socket meanwhile.
constexpr int kAcceptAgainMs = 200;
// Connections taken at one call: a flood of them does not keep the copy from its other work.
constexpr int kAcceptsAtOnce = 64;

}  // namespace

LineListener::LineListener(QObject* parent) : QObject(parent), waiting_(QSocketNotifier::Read) {
    acceptAgain_.setSingleShot(true);
    acceptAgain_.setInterval(kAcceptAgainMs);
    connect(&acceptAgain_, &QTimer::timeout, this, [this] {
        waiting_.setEnabled(true);
        acceptWaiting();
    });
    connect(&waiting_, &QSocketNotifier::activated, this, &LineListener::acceptWaiting);
}

LineListener::~LineListener() {
    if (socket_ < 0) return;
    // The notifier lets go of the socket before it is closed.
    waiting_.setEnabled(false);
    waiting_.setSocket(-1);
    ::close(socket_);
    ::unlink(QFile::encodeName(path_).constData());
}

bool LineListener::listen(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (socket_ >= 0 || name.isEmpty() || name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int made = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (made < 0) return false;
    ::unlink(name.constData());
    if (::bind(made, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(made);
        return false;
    }
    // Only the user reaches the copy (the runtime folder is the user's alone, too).
    if (::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(made, SOMAXCONN) != 0) {
        ::close(made);
        ::unlink(name.constData());
        return false;
    }
    socket_ = made;
    path_ = path;
    waiting_.setSocket(socket_);
    waiting_.setEnabled(true);
    return true;
}

void LineListener::acceptWaiting() {
    for (int accepted = 0; accepted < kAcceptsAtOnce; ++accepted) {
        const int taken = ::accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (taken >= 0) {
            take(taken);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return;
        // No descriptor or memory left for it (EMFILE past the open-file limit, ENFILE,
        // ENOBUFS): the connection stays queued. The socket would report it at once again,
        // for ever, so it is asked again a moment later, when the copy may have room.
        waiting_.setEnabled(false);
        acceptAgain_.start();
        return;
    }
}

void LineListener::take(int descriptor) {
    if (open_.size() >= kMostConnections) {
        ::close(descriptor);
        return;
    }
    auto* connection = new QLocalSocket(this);
    if (!connection->setSocketDescriptor(descriptor, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
        delete connection;
        ::close(descriptor);
        return;
    }
    open_.insert(connection);
    connect(connection, &QLocalSocket::disconnected, this, [this, connection] { drop(connection); });
    auto* timeUp = new QTimer(connection);
    timeUp->setSingleShot(true);
    connect(timeUp, &QTimer::timeout, this, [this, connection] { drop(connection); });
    timeUp->start(kLineWithinMs);
    connect(connection, &QLocalSocket::readyRead, this, [this, connection] { read(connection); });
    read(connection);
}

void LineListener::read(QLocalSocket* connection) {
    if (!connection->canReadLine()) {
        if (connection->bytesAvailable() > kLongestLine) drop(connection);
        return;
    }
    // One line a connection: what follows it is not read.
    disconnect(connection, &QLocalSocket::readyRead, this, nullptr);
    emit lineReceived(connection, connection->readLine(kLongestLine + 1));
}

void LineListener::drop(QLocalSocket* connection) {
    // It no longer counts from here on, though it goes only when the program next waits for
    // events: a start may be waiting for its place.
    if (!open_.remove(connection)) return;
    connection->abort();
    connection->deleteLater();
}

}  // namespace platform
