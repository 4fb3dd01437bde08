#pragma once
// The threads of this process as the system lists them (Linux: /proc/self/task), for what
// Qt cannot tell: whether a thread it started has wholly ended. QThread::wait() returns
// once the thread's own work is over, before the thread has run its thread-local cleanup
// (OpenSSL's among it), and a thread Qt starts cannot be joined. The HTTP client waits here
// for the network thread of its access manager (HttpClient.cpp).
#include <QByteArray>
#include <vector>

namespace platform {

// One thread of the process. The system may hand an id out again once its thread has
// ended: with the time it started, the id names one thread.
struct ProcessThread {
    long id = 0;
    unsigned long long started = 0;  // clock ticks since the system's start
    QByteArray name;                 // as the thread names itself now (at most 15 bytes)

    bool sameThread(const ProcessThread& other) const { return id == other.id && started == other.started; }
};

// Every thread of the process, as it stands.
std::vector<ProcessThread> processThreads();

// The calling thread, as the system lists it.
ProcessThread thisThread();

// The threads in `now` that were not in `before`.
std::vector<ProcessThread> threadsBornSince(const std::vector<ProcessThread>& before,
                                            const std::vector<ProcessThread>& now);

// True until the thread has wholly ended (its thread-local cleanup too); `now` gets the
// thread as the system lists it now (its name may have changed since).
bool stillThere(const ProcessThread& thread, ProcessThread* now = nullptr);

// The name a thread of this program gets at the system (the first 15 bytes of `name`, as
// the system keeps them).
QByteArray systemThreadName(const QByteArray& name);

// Names the calling thread at the system.
void nameThisThread(const QByteArray& name);

}  // namespace platform
