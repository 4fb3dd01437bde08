#include "platform/ProgramInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/ProgramFolder.h"

namespace platform {

namespace {

// A later start asks with one line and the running copy answers with one, once its main
// window is in front.
const QByteArray kRequest = QByteArrayLiteral("show\n");
const QByteArray kAnswer = QByteArrayLiteral("shown\n");
// A line of a start of the program is short; whatever sends more is not one.
constexpr qint64 kLongestLine = 64;
// A copy that is not listening yet (it is still starting) is asked again after this.
constexpr int kAskAgainMs = 200;

enum class Lock { Taken, HeldElsewhere, NotPossible };

Lock takeLock(const QString& folder, int* taken) {
    QDir().mkpath(folder);
    // Not handed on to the programs the program starts (kv-download): a child holding the
    // open file would hold the lock after the program has ended.
    const int file = ::open(QFile::encodeName(ProgramInstance::lockFilePath(folder)).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) return Lock::NotPossible;
    int result;
    do {
        result = ::flock(file, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        *taken = file;
        return Lock::Taken;
    }
    const bool held = errno == EWOULDBLOCK;
    ::close(file);
    return held ? Lock::HeldElsewhere : Lock::NotPossible;
}

}  // namespace

ProgramInstance::ProgramInstance(const QStringList& folders, QObject* parent) : QObject(parent), folders_(folders) {
    for (const QString& folder : folders_) {
        int file = -1;
        switch (takeLock(folder, &file)) {
            case Lock::Taken:
                locks_.push_back(file);
                break;
            case Lock::HeldElsewhere:
                heldElsewhere_.append(folder);
                break;
            case Lock::NotPossible:
                break;
        }
    }
    // Found once: a start asks again and again while its copy does not answer.
    for (const QString& folder : heldElsewhere_) askedSockets_.append(socketPath(folder));
}

ProgramInstance::~ProgramInstance() {
    for (QLocalServer* server : servers_) server->close();
    for (const int file : locks_) ::close(file);
}

QString ProgramInstance::lockFilePath(const QString& folder) {
    return folder + u'/' + QLatin1String(kProductName) + QStringLiteral(".lock");
}

QString ProgramInstance::socketPath(const QString& folder) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) return QString();
    const QFileInfo info(folder);
    const QString canonical =
        info.canonicalFilePath().isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : info.canonicalFilePath();
    const QByteArray name = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return runtime + u'/' + QLatin1String(kProductName) + u'-' + QString::fromLatin1(name);
}

bool ProgramInstance::listen() {
    bool all = true;
    for (const QString& folder : folders_) {
        const QString path = socketPath(folder);
        if (path.isEmpty()) {
            all = false;
            continue;
        }
        // This start holds the folder's lock: a socket left there is a killed copy's.
        QLocalServer::removeServer(path);
        auto* server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        if (!server->listen(path)) {
            delete server;
            all = false;
            continue;
        }
        connect(server, &QLocalServer::newConnection, this, [this, server] {
            while (QLocalSocket* socket = server->nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
                answer(socket);
            }
        });
        servers_.push_back(server);
    }
    return all;
}

void ProgramInstance::answer(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kLongestLine) socket->abort();
        return;
    }
    if (socket->readLine(kLongestLine + 1) != kRequest) {
        socket->abort();
        return;
    }
    const QPointer<QLocalSocket> asked(socket);
    emit comeForwardAsked();
    if (!asked) return;
    asked->write(kAnswer);
    asked->flush();
    asked->disconnectFromServer();
}

void ProgramInstance::askRunningCopyForward() {
    if (heldElsewhere_.isEmpty() || asking_) return;
    asking_ = new QLocalSocket(this);
    retry_ = new QTimer(this);
    retry_->setSingleShot(true);
    retry_->setInterval(kAskAgainMs);
    connect(retry_, &QTimer::timeout, this, &ProgramInstance::askNext);
    connect(asking_, &QLocalSocket::connected, this, [this] {
        asking_->write(kRequest);
        asking_->flush();
    });
    // A connected copy that is busy answers when it gets to it; the request waits for it.
    connect(asking_, &QLocalSocket::readyRead, this, [this] {
        if (!asking_->canReadLine()) return;
        if (asking_->readLine(kLongestLine + 1) != kAnswer) return;
        retry_->stop();
        asking_->disconnect(this);
        asking_->abort();
        emit runningCopyAnswered();
    });
    // No copy listening yet (it is still starting), or it went: asked again a moment later.
    connect(asking_, &QLocalSocket::errorOccurred, this, [this] { retry_->start(); });
    askNext();
}

void ProgramInstance::askNext() {
    asking_->abort();
    asking_->connectToServer(askedSockets_[askedIndex_ % askedSockets_.size()]);
    ++askedIndex_;
}

}  // namespace platform
