#pragma once
// Stand-ins for the outside world and a temporary program folder for tests.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

#include "platform/Services.h"

namespace testsupport {

struct RecordedBox {
    QString title;
    QString prompt;
    int style = 0;
};

// Records every message box and answers from a queue; an empty queue answers OK for
// OK boxes and No for questions.
class RecordingMessageBoxes final : public platform::MessageBoxBackend {
public:
    int show(const QString& title, const QString& prompt, int style) override;
    std::vector<RecordedBox> boxes;
    std::deque<int> answers;
};

class FixedClock final : public platform::Clock {
public:
    explicit FixedClock(QDateTime at) : at(std::move(at)) {}
    QDateTime now() const override { return at; }
    QDateTime at;
};

// Records every target; 'result' false plays a system without a handler for it.
class RecordingOpener final : public platform::Opener {
public:
    bool open(const QString& target) override {
        opened.append(target);
        return result;
    }
    QStringList opened;
    bool result = true;
};

class RecordingLauncher final : public platform::ProcessLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override {
        started.push_back({program, arguments});
        return result;
    }
    struct Start {
        QString program;
        QStringList arguments;
    };
    std::vector<Start> started;
    bool result = true;
};

// Runs the program and waits for it (at most a minute), so a test sees what it wrote;
// the environment entries go to the program, and it has ended when the start returns.
class WaitingLauncher final : public platform::ProcessLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool startWatchable(const QString& program, const QStringList& arguments, const QStringList& environment,
                        qint64* pid) override;
    QStringList arguments;
    QStringList environment;
    int exitCode = -1;
    QString output, errors;
};

class FixedConnection final : public platform::ConnectionState {
public:
    bool isConnected() override { return connected; }
    bool connected = true;
};

class RecordingSound final : public platform::SoundPlayer {
public:
    void play(const QString& path) override { played.append(path); }
    QStringList played;
};

class MemoryRegional final : public platform::RegionalSettings {
public:
    QString value(const QString& name) override { return values.value(name); }
    bool setValue(const QString& name, const QString& text) override {
        if (refuseWrites) return false;
        values.insert(name, text);
        return true;
    }
    QHash<QString, QString> values{{QStringLiteral("sDecimal"), QStringLiteral(".")},
                                   {QStringLiteral("sThousand"), QStringLiteral(",")}};
    bool refuseWrites = false;
};

// A full set of stand-ins; the raw pointers stay valid while the services live.
struct TestServices {
    platform::PlatformServices services;
    RecordingMessageBoxes* boxes = nullptr;
    RecordingOpener* opener = nullptr;
    RecordingLauncher* launcher = nullptr;
    FixedClock* clock = nullptr;
    FixedConnection* connection = nullptr;
    RecordingSound* sound = nullptr;
    MemoryRegional* regional = nullptr;
};
TestServices makeTestServices(QDateTime now = QDateTime(QDate(2026, 12, 13), QTime(10, 30, 0)));

// A temporary program folder and config folder; XDG_DATA_HOME and XDG_CONFIG_HOME point
// into the temporary folder while it lives.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString programPath() const { return programPath_; }
    QString configPath() const { return configPath_; }
    QString root() const { return dir_.path(); }
    // Writes a file below the program folder (relative path with "/" or "\").
    void writeFile(const QString& relative, const QByteArray& content) const;
    // Writes a file of exactly that name (a "\" in it stays part of the name) into a folder
    // below the program folder; returns its path.
    QString writeFileNamed(const QString& folder, const QString& name, const QByteArray& content) const;
    QByteArray readFile(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QString programPath_;
    QString configPath_;
    QByteArray oldData_;
    QByteArray oldConfig_;
};

// A file from tests/data.
QString testDataPath(const QString& relative);

// The text of a price file of so many days from 2020/01/01 on, the closes running 10..14.
QByteArray priceFileOf(int days);

// Lets the event loop run for so many milliseconds (timers, posted events, repeats).
void processEventsFor(int milliseconds);
// Lets the event loop run until the condition holds; false when it does not within the
// limit (a generous one: a test waits for a condition, never for a time).
bool waitUntil(const std::function<bool()>& condition, int milliseconds = 120000);

// Its bytes ("" when it cannot be read).
QByteArray readTestData(const QString& relative);
// The folder the program ships (data/).
QString shippedDataPath();
// Copies a file the program ships (relative to data/) into the program folder; false when
// it cannot be read.
bool copyShippedFile(const TempProgramFolder& folder, const QString& relative);

}  // namespace testsupport
