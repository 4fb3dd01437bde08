#pragma once
// The real clock, process launcher, connection state and regional-settings store.
#include <QString>

#include "platform/Services.h"
#include "platform/SettingsStore.h"

namespace platform {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class DetachedProcessLauncher final : public ProcessLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool startWatchable(const QString& program, const QStringList& arguments, const QStringList& environment,
                        qint64* pid) override;
    bool isRunning(qint64 pid) override;
};

class NetworkConnectionState final : public ConnectionState {
public:
    bool isConnected() override;
};

// Keeps "sDecimal" and "sThousand" in a file of its own in the config folder, seeded
// from the system locale the first time. The values live in memory for the run: when the
// file cannot be written (a read-only config folder), the seed and every change still
// hold until the program ends, and setValue reports the failed write.
class FileRegionalSettings final : public RegionalSettings {
public:
    explicit FileRegionalSettings(const QString& filePath);
    QString value(const QString& name) override;
    bool setValue(const QString& name, const QString& text) override;

private:
    SettingsStore store_;
};

}  // namespace platform
