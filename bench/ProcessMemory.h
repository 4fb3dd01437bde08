#pragma once
// The process's memory as the system counts it (Linux /proc/self): the resident set now,
// and its peak since the last resetPeak(). Elsewhere both read 0.
#include <QByteArray>
#include <QFile>

namespace benchmem {

// A field of /proc/self/status ("VmRSS", "VmHWM") in megabytes.
inline double statusMegabytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0.0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0.0;
}

inline double residentMegabytes() { return statusMegabytes("VmRSS"); }
inline double peakMegabytes() { return statusMegabytes("VmHWM"); }

// Starts the peak anew from the resident set of now.
inline void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

}  // namespace benchmem
