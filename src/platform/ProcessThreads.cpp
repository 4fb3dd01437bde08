#include "platform/ProcessThreads.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// The system's line about one thread: "id (name) state ..." with the start time as the 22nd
// field. The name may hold blanks and parentheses; it ends at the last ")".
bool readThread(long id, ProcessThread& thread) {
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(id));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open) return false;
    // Fields from the third (the state) on.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    constexpr int kStartTime = 22 - 3;
    if (fields.size() <= kStartTime) return false;
    bool ok = false;
    thread.started = fields[kStartTime].toULongLong(&ok);
    if (!ok) return false;
    thread.id = id;
    thread.name = line.mid(open + 1, close - open - 1);
    return true;
}

}  // namespace

std::vector<ProcessThread> processThreads() {
    std::vector<ProcessThread> threads;
    const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& text : ids) {
        bool ok = false;
        const long id = text.toLong(&ok);
        ProcessThread thread;
        // A thread that ended between the listing and the reading is no longer there.
        if (ok && readThread(id, thread)) threads.push_back(std::move(thread));
    }
    return threads;
}

ProcessThread thisThread() {
    ProcessThread thread;
    readThread(static_cast<long>(syscall(SYS_gettid)), thread);
    return thread;
}

std::vector<ProcessThread> threadsBornSince(const std::vector<ProcessThread>& before,
                                            const std::vector<ProcessThread>& now) {
    std::vector<ProcessThread> born;
    for (const ProcessThread& thread : now) {
        bool known = false;
        for (const ProcessThread& old : before) known = known || old.sameThread(thread);
        if (!known) born.push_back(thread);
    }
    return born;
}

bool stillThere(const ProcessThread& thread, ProcessThread* now) {
    ProcessThread listed;
    if (!readThread(thread.id, listed) || !listed.sameThread(thread)) return false;
    if (now) *now = std::move(listed);
    return true;
}

QByteArray systemThreadName(const QByteArray& name) { return name.left(15); }

void nameThisThread(const QByteArray& name) {
    pthread_setname_np(pthread_self(), systemThreadName(name).constData());
}

}  // namespace platform
