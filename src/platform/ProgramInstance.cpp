#include "platform/ProgramInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/LineListener.h"
#include "platform/ProgramFolder.h"

namespace platform {

namespace {

// A later start asks with one line and the running copy answers with one, once its main
// window is in front.
const QByteArray kRequest = QByteArrayLiteral("show\n");
const QByteArray kAnswer = QByteArrayLiteral("shown\n");
// A waiting start tries the locks and, while it is not connected, the copy's socket again
// after this.
constexpr int kAskAgainMs = 200;

enum class Lock { Taken, HeldElsewhere, Linked, NotPossible };

Lock takeLock(const QString& folder, int* taken) {
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(ProgramInstance::lockFilePath(folder));
    // Not handed on to the programs the program starts (kv-download): a child holding the
    // open file would hold the lock after the program has ended. A symbolic link at the
    // lock's place is not followed, and nothing is created where it points: the lock would
    // be another file's, or none (a link into a folder that cannot be written).
    const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        struct stat found {};
        const bool linked = errno == ELOOP && ::lstat(path.constData(), &found) == 0 && S_ISLNK(found.st_mode);
        return linked ? Lock::Linked : Lock::NotPossible;
    }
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

QString canonicalPath(const QString& folder) {
    const QFileInfo info(folder);
    return info.canonicalFilePath().isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : info.canonicalFilePath();
}

}  // namespace

ProgramInstance::ProgramInstance(const QStringList& folders, QObject* parent) : QObject(parent) {
    // Every start takes the locks in the order of the folders' canonical paths, each folder
    // once (its lock taken twice would be found held by the start itself). A start that has
    // a lock then never waits for one that another start, holding none before it, has.
    std::vector<std::pair<QString, QString>> ordered;
    for (const QString& folder : folders) {
        QDir().mkpath(folder);
        const QString canonical = canonicalPath(folder);
        if (std::none_of(ordered.begin(), ordered.end(), [&](const auto& known) { return known.first == canonical; }))
            ordered.emplace_back(canonical, folder);
    }
    std::sort(ordered.begin(), ordered.end());
    for (const auto& folder : ordered) folders_.append(folder.second);
    takeLocks();
}

ProgramInstance::~ProgramInstance() {
    // The sockets go before the locks: a next copy makes its own at their places.
    for (LineListener* listener : listeners_) delete listener;
    for (const int file : locks_) ::close(file);
}

bool ProgramInstance::takeLocks() {
    std::vector<int> taken;
    for (const QString& folder : folders_) {
        int file = -1;
        switch (takeLock(folder, &file)) {
            case Lock::Taken:
                taken.push_back(file);
                break;
            case Lock::HeldElsewhere:
                // All or none: a start keeping what it took could keep out the one holding
                // this lock, which waits for it in turn.
                for (const int mine : taken) ::close(mine);
                heldElsewhere_ = folder;
                return false;
            case Lock::Linked:
                // No lock at all: another start finding the same link would run beside this
                // one. The start runs nothing.
                for (const int mine : taken) ::close(mine);
                linkedLockFile_ = lockFilePath(folder);
                return false;
            case Lock::NotPossible:
                break;
        }
    }
    locks_ = std::move(taken);
    heldElsewhere_.clear();
    return true;
}

QString ProgramInstance::lockFilePath(const QString& folder) {
    return folder + u'/' + QLatin1String(kProductName) + QStringLiteral(".lock");
}

QString ProgramInstance::socketPath(const QString& folder) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) return QString();
    const QByteArray name =
        QCryptographicHash::hash(canonicalPath(folder).toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return runtime + u'/' + QLatin1String(kProductName) + u'-' + QString::fromLatin1(name);
}

bool ProgramInstance::listen() {
    bool all = true;
    for (const QString& folder : folders_) {
        // This start holds the folder's lock: a socket left at the place is a killed copy's.
        auto* listener = new LineListener(this);
        if (!listener->listen(socketPath(folder))) {
            delete listener;
            all = false;
            continue;
        }
        connect(listener, &LineListener::lineReceived, this, &ProgramInstance::answer);
        listeners_.push_back(listener);
    }
    return all;
}

void ProgramInstance::answer(QLocalSocket* connection, const QByteArray& line) {
    // Whatever says something else is no start of the program.
    if (line != kRequest) {
        connection->abort();
        return;
    }
    const QPointer<QLocalSocket> asked(connection);
    emit comeForwardAsked();
    if (!asked) return;
    asked->write(kAnswer);
    asked->flush();
    asked->disconnectFromServer();
}

void ProgramInstance::askRunningCopyForward() {
    if (runsAlone() || asking_ || !linkedLockFile_.isEmpty()) return;
    // The copy holding the folder found locked listens on that folder's socket; the other
    // folders' sockets reach it as well when that one is gone.
    askedSockets_ = {socketPath(heldElsewhere_)};
    for (const QString& folder : folders_)
        if (folder != heldElsewhere_) askedSockets_.append(socketPath(folder));
    asking_ = new QLocalSocket(this);
    lookAgain_ = new QTimer(this);
    lookAgain_->setInterval(kAskAgainMs);
    connect(lookAgain_, &QTimer::timeout, this, &ProgramInstance::lookAgain);
    connect(asking_, &QLocalSocket::connected, this, [this] {
        asking_->write(kRequest);
        asking_->flush();
        setWaiting(Waiting::ForAnswer);
    });
    // A connected copy that is busy answers when it gets to it; the request waits for it.
    connect(asking_, &QLocalSocket::readyRead, this, [this] {
        if (!asking_->canReadLine()) return;
        if (asking_->readLine(kAnswer.size() + 1) != kAnswer) return;
        stopAsking();
        emit runningCopyAnswered();
    });
    // No copy to be reached there (gone, elsewhere, or not listening yet): asked again at
    // the next look. One that went after it had the request is asked again too; whether it
    // can still be reached says the next attempt.
    connect(asking_, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError error) {
        if (error != QLocalSocket::PeerClosedError) setWaiting(Waiting::ForReach);
    });
    lookAgain_->start();
    askNext();
}

void ProgramInstance::lookAgain() {
    // The copy has ended (answered or not): this start runs in its place.
    if (takeLocks()) {
        stopAsking();
        emit locksTaken();
        return;
    }
    if (!linkedLockFile_.isEmpty()) {
        stopAsking();
        emit lockFileLinked();
        return;
    }
    if (asking_->state() == QLocalSocket::UnconnectedState) askNext();
}

void ProgramInstance::askNext() {
    asking_->abort();
    asking_->connectToServer(askedSockets_[askedIndex_ % askedSockets_.size()]);
    ++askedIndex_;
}

void ProgramInstance::stopAsking() {
    lookAgain_->stop();
    asking_->disconnect(this);
    asking_->abort();
}

void ProgramInstance::setWaiting(Waiting waiting) {
    if (waiting == waiting_) return;
    waiting_ = waiting;
    emit waitingChanged();
}

}  // namespace platform
