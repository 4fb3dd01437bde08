#include "platform/AtomicFile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The temporary file's name beside its target: short, so it fits wherever the target's
// name fits, and hidden, so no listing of the program shows it.
constexpr char kTempName[] = ".kvtmp-XXXXXX";
// The most links followed before a path counts as a loop (as the system's own limit).
constexpr int kMaxLinkHops = 40;
// An empty temporary file this young may belong to a write that has just created it and
// not yet taken its lock.
constexpr time_t kNewTemporarySeconds = 60;

// A write beyond the file-size limit raises SIGXFSZ, which by default ends the program
// half-way through the write and leaves the temporary file behind. Ignored, the write
// fails with EFBIG like one on a full disk, and the temporary file is removed. A handler
// the program installed itself is left alone.
void failOverLimitWritesInsteadOfEnding() {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) ::signal(SIGXFSZ, SIG_IGN);
}

bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

QString errnoText(const char* what) {
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// The folder part of a path ("" for a bare name), with its trailing "/".
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray() : path.left(slash + 1);
}

// Follows symbolic links until the path names no link; false (errno ELOOP) for a loop.
bool followLinks(QByteArray& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0 || length >= static_cast<ssize_t>(sizeof target)) return true;
        const QByteArray next(target, length);
        path = next.startsWith('/') ? next : folderOf(path) + next;
    }
    errno = ELOOP;
    return false;
}

}  // namespace

QString finalLinkTarget(const QString& path) {
    QByteArray target = QFile::encodeName(path);
    followLinks(target);
    return QFile::decodeName(target);
}

// Written with plain system calls so that every short write is seen: a buffered writer
// can report success after a flush that the disk refused half-way.
bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error) {
    return writeFileAtomicIf(path, data, {}, error);
}

bool writeFileAtomicIf(const QString& path, const QByteArray& data, const std::function<bool()>& stillCurrent,
                       QString* error) {
    failOverLimitWritesInsteadOfEnding();
    QByteArray target = QFile::encodeName(path);
    if (!followLinks(target)) {
        if (error) *error = errnoText("follow link");
        return false;
    }
    QByteArray temp = folderOf(target) + kTempName;
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errnoText("create");
        return false;
    }
    // The lock says "this write is alive" to anyone cleaning up temporary files (another
    // instance of the program, or this one beside another file); it ends with the process,
    // so what a killed write leaves is unlocked. It is held until the file has its final
    // name.
    ::flock(fd, LOCK_EX | LOCK_NB);
    mode_t mode = 0644;
    struct stat existing {};
    if (::stat(target.constData(), &existing) == 0) mode = existing.st_mode & 07777;
    ::fchmod(fd, mode);
    bool ok = writeAll(fd, data.constData(), data.size());
    if (!ok && error) *error = errnoText("write");
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        if (error) *error = errnoText("sync");
    }
    if (ok && stillCurrent && !stillCurrent()) {
        ok = false;
        if (error) *error = QStringLiteral("the file was replaced meanwhile");
    }
    if (ok && ::rename(temp.constData(), target.constData()) != 0) {
        ok = false;
        if (error) *error = errnoText("rename");
    }
    if (!ok) ::unlink(temp.constData());
    // After a successful fsync the data is on the disk; closing cannot take it back.
    ::close(fd);
    return ok;
}

QString systemReasonOf(const QString& error) {
    const qsizetype colon = error.indexOf(QStringLiteral(": "));
    return colon < 0 ? error : error.mid(colon + 2);
}

bool appendToFile(const QString& path, const QByteArray& data, QString* error) {
    failOverLimitWritesInsteadOfEnding();
    int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = errnoText("open");
        return false;
    }
    bool ok = writeAll(fd, data.constData(), data.size());
    if (!ok && error) *error = errnoText("write");
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error) *error = errnoText("close");
    }
    return ok;
}

bool readFileBytes(const QString& path, QByteArray& data) {
    QFileInfo info(path);
    if (!info.isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    data = file.readAll();
    return true;
}

bool isInterruptedWriteName(const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral("\\.kvtmp-[A-Za-z0-9]{6}$"));
    return pattern.match(fileName).hasMatch();
}

InterruptedWriteState removeIfInterruptedWrite(const QString& path) {
    if (!isInterruptedWriteName(QFileInfo(path).fileName())) return InterruptedWriteState::NotOne;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return InterruptedWriteState::NotOne;
    InterruptedWriteState state = InterruptedWriteState::NotOne;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid()) {
        state = InterruptedWriteState::Alive;
        const bool justCreated = opened.st_size == 0 && std::time(nullptr) - opened.st_mtime < kNewTemporarySeconds;
        struct stat named {};
        // Still under this name (not renamed into place meanwhile) and locked by no one.
        if (!justCreated && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(name.constData(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino && ::unlink(name.constData()) == 0)
            state = InterruptedWriteState::Removed;
    }
    ::close(fd);
    return state;
}

namespace {

// Looks at every temporary file of an interrupted write in the folder; 'alive' counts
// those left because a write may still be using them.
int removeInFolder(const QString& folder, bool recursive, int* alive) {
    int removed = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString file = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !isInterruptedWriteName(info.fileName())) continue;
        switch (removeIfInterruptedWrite(file)) {
            case InterruptedWriteState::Removed:
                ++removed;
                break;
            case InterruptedWriteState::Alive:
                if (alive) ++*alive;
                break;
            case InterruptedWriteState::NotOne:
                break;
        }
    }
    return removed;
}

}  // namespace

int removeInterruptedWrites(const QString& folder, bool recursive) { return removeInFolder(folder, recursive, nullptr); }

bool removeInterruptedWritesBeside(const QString& path) {
    const QString folder = QFileInfo(finalLinkTarget(path)).path();
    if (!QFileInfo(folder).isDir()) return false;
    int alive = 0;
    removeInFolder(folder, false, &alive);
    return alive == 0;
}

}  // namespace platform
