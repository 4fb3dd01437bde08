#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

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

}  // namespace

// Written with plain system calls so that every short write is seen: a buffered writer
// can report success after a flush that the disk refused half-way.
bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray temp = target + ".kvtmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error) *error = errnoText("create");
        return false;
    }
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
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error) *error = errnoText("close");
    }
    if (ok && ::rename(temp.constData(), target.constData()) != 0) {
        ok = false;
        if (error) *error = errnoText("rename");
    }
    if (!ok) ::unlink(temp.constData());
    return ok;
}

bool appendToFile(const QString& path, const QByteArray& data, QString* error) {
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

}  // namespace platform
