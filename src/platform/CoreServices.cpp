/*
 * Implements the real platform services: launching programs detached, telling whether a launched
 * one still runs, judging network reachability, and keeping the decimal and thousands marks in a
 * settings section. startWatchable fills the pid that isRunning later probes, and
 * FileRegionalSettings seeds its section from the system locale once before reading and writing
 * through its store.
 */
#include "platform/CoreServices.h"

#include <QLocale>
#include <QNetworkInformation>
#include <QProcess>
#include <cerrno>
#include <signal.h>

namespace platform {

bool DetachedProcessLauncher::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool DetachedProcessLauncher::startWatchable(const QString& program, const QStringList& arguments,
                                             const QStringList& environment, qint64* pid) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : environment) {
        // Each entry is "NAME=value": one without "=" or beginning with it is skipped, and the
        // value may hold further "=" since only the first splits.
        const qsizetype equals = entry.indexOf(u'=');
        if (equals > 0) variables.insert(entry.left(equals), entry.mid(equals + 1));
    }
    process.setProcessEnvironment(variables);
    *pid = 0;
    return process.startDetached(pid);
}

// The program runs detached (its parent is the system's, which collects it when it ends),
// so a process id that no longer exists means it has ended.
bool DetachedProcessLauncher::isRunning(qint64 pid) {
    if (pid <= 0) return false;
    // Signal 0 only probes existence; EPERM means the process exists but belongs to someone else.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool NetworkConnectionState::isConnected() {
    // Tried once per run, at the first call.
    static bool loaded = QNetworkInformation::loadBackendByFeatures(
        QNetworkInformation::Feature::Reachability);
    QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
    if (!info) return true;  // no backend: the request itself reports a failure
    auto reach = info->reachability();
    // Unknown counts as connected, so a backend that cannot tell blocks no request.
    return reach == QNetworkInformation::Reachability::Online ||
           reach == QNetworkInformation::Reachability::Unknown;
}

namespace {
const QString kSection = QStringLiteral("International");
}

FileRegionalSettings::FileRegionalSettings(const QString& filePath) : store_(filePath) {
    // Seeded only while sDecimal is missing; a file that has it keeps its values, even without
    // sThousand.
    if (!store_.contains(kSection, QStringLiteral("sDecimal"))) {
        const QLocale locale = QLocale::system();
        store_.beginBatch();
        store_.setValue(kSection, QStringLiteral("sDecimal"), locale.decimalPoint());
        store_.setValue(kSection, QStringLiteral("sThousand"), locale.groupSeparator());
        store_.endBatch();
    }
}

QString FileRegionalSettings::value(const QString& name) { return store_.value(kSection, name); }

bool FileRegionalSettings::setValue(const QString& name, const QString& text) {
    return store_.setValue(kSection, name, text);
}

}  // namespace platform
