#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace testsupport {

int RecordingMessageBoxes::show(const QString& title, const QString& prompt, int style) {
    boxes.push_back({title, prompt, style});
    if (!answers.empty()) {
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With the queue empty only the low three bits of the style count: 0x24 & 0x07 is 4, which
    // gives No, while 0x21 gives 1, which gives Ok.
    return (style & 0x07) == 4 ? platform::MsgAnswerNo : platform::MsgAnswerOk;
}

bool WaitingLauncher::startDetached(const QString& program, const QStringList& arguments) {
    qint64 pid = 0;
    // The pid is thrown away and no environment entries are added, but the call still blocks until
    // the program ends.
    return startWatchable(program, arguments, {}, &pid);
}

bool WaitingLauncher::startWatchable(const QString& program, const QStringList& arguments,
                                     const QStringList& environment, qint64* pid) {
    this->arguments = arguments;
    this->environment = environment;
    *pid = 0;
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Each entry splits at its first '=': "A=b=c" sets A to "b=c", and an entry without '=' sets
    // the whole entry to "".
    for (const QString& entry : environment) variables.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    process.setProcessEnvironment(variables);
    process.start(program, arguments);
    // This is false when the program fails to start or runs past a minute; exitCode, output and
    // errors then keep the previous run's values.
    if (!process.waitForFinished(60000)) return false;
    exitCode = process.exitCode();
    output = QString::fromUtf8(process.readAllStandardOutput());
    errors = QString::fromUtf8(process.readAllStandardError());
    return true;
}

TestServices makeTestServices(QDateTime now) {
    TestServices t;
    auto boxes = std::make_unique<RecordingMessageBoxes>();
    auto opener = std::make_unique<RecordingOpener>();
    auto launcher = std::make_unique<RecordingLauncher>();
    auto clock = std::make_unique<FixedClock>(now);
    auto connection = std::make_unique<FixedConnection>();
    auto sound = std::make_unique<RecordingSound>();
    auto regional = std::make_unique<MemoryRegional>();
    // The pointers are taken before the moves below, which leave the unique_ptrs null.
    t.boxes = boxes.get();
    t.opener = opener.get();
    t.launcher = launcher.get();
    t.clock = clock.get();
    t.connection = connection.get();
    t.sound = sound.get();
    t.regional = regional.get();
    t.services.messageBoxes = std::move(boxes);
    t.services.opener = std::move(opener);
    t.services.launcher = std::move(launcher);
    t.services.clock = std::move(clock);
    t.services.connection = std::move(connection);
    t.services.sound = std::move(sound);
    t.services.regional = std::move(regional);
    return t;
}

TempProgramFolder::TempProgramFolder() {
    // qgetenv gives a null array for an unset variable, which the destructor tells apart from one
    // set to "".
    oldData_ = qgetenv("XDG_DATA_HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    // dir_ is already created when the body runs, so both homes sit inside the temporary directory
    // that is removed with it.
    const QString dataHome = dir_.path() + QStringLiteral("/share");
    const QString configHome = dir_.path() + QStringLiteral("/config");
    QDir().mkpath(dataHome);
    QDir().mkpath(configHome);
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    programPath_ = dataHome + QStringLiteral("/KORVALIN-VESKA");
    configPath_ = configHome + QStringLiteral("/KORVALIN-VESKA");
    QDir().mkpath(programPath_);
    QDir().mkpath(configPath_);
}

TempProgramFolder::~TempProgramFolder() {
    if (oldData_.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", oldData_);
    if (oldConfig_.isNull()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", oldConfig_);
}

void TempProgramFolder::writeFile(const QString& relative, const QByteArray& content) const {
    QString path = programPath_ + u'/' + QString(relative).replace(u'\\', u'/');
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A file that cannot be opened is skipped without any report.
    if (file.open(QIODevice::WriteOnly)) file.write(content);
}

QString TempProgramFolder::writeFileNamed(const QString& folder, const QString& name, const QByteArray& content) const {
    const QString folderPath = programPath_ + u'/' + folder;
    QDir().mkpath(folderPath);
    QFile file(folderPath + u'/' + name);
    if (file.open(QIODevice::WriteOnly)) file.write(content);
    // The path is returned even when nothing could be written.
    return file.fileName();
}

QByteArray TempProgramFolder::readFile(const QString& relative) const {
    QFile file(programPath_ + u'/' + QString(relative).replace(u'\\', u'/'));
    // A missing file and an empty file both give an empty array.
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

// The repository's folders, built in; the environment may point elsewhere.
QString testDataPath(const QString& relative) {
    return qEnvironmentVariable("KV_TEST_DATA", QStringLiteral(KV_SOURCE_TEST_DATA)) + u'/' + relative;
}

QByteArray priceFileOf(int days) {
    QByteArray text;
    QDate date(2020, 1, 1);
    // Day 0 gives "2020/01/01,10,20,5,10,1000"; day 7 gives 10 in the second field (7 % 7) and 12
    // in the fifth (7 % 5).
    for (int i = 0; i < days; ++i, date = date.addDays(1))
        text += date.toString(QStringLiteral("yyyy/MM/dd")).toLatin1() + "," + QByteArray::number(10 + i % 7) +
                ",20,5," + QByteArray::number(10 + i % 5) + ",1000\r\n";
    return text;
}

void processEventsFor(int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    // This runs for at least the given time and may overshoot by one pass of processing plus the 2
    // ms sleep.
    while (waited.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

bool waitUntil(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    // The condition is tested before any events run, so one that already holds returns at once;
    // the limit is checked only after a failed test.
    while (!condition()) {
        if (waited.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

QByteArray readTestData(const QString& relative) {
    QFile file(testDataPath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString shippedDataPath() { return qEnvironmentVariable("KV_SHIPPED_DATA", QStringLiteral(KV_SOURCE_SHIPPED_DATA)); }

bool copyShippedFile(const TempProgramFolder& folder, const QString& relative) {
    QFile file(shippedDataPath() + u'/' + relative);
    // The result is true once the source is read, even if the write into the folder fails.
    if (!file.open(QIODevice::ReadOnly)) return false;
    folder.writeFile(relative, file.readAll());
    return true;
}

}  // namespace testsupport
