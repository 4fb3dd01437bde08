#pragma once
// The program started as a user starts it: real processes of the program on the suite's
// temporary folders, offscreen or on the test's own screen (under a window manager), and
// what a start that does not run alone says in its box.
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/ProgramInstance.h"
#include "shell/LanguageLookup.h"
#include "support/TestSupport.h"

namespace programstarts {

// The folders of one user: XDG_DATA_HOME and XDG_CONFIG_HOME of their own, with settings
// whose first price download has run (the first start's question would wait for an answer).
struct UserFolders {
    UserFolders() {
        QDir().mkpath(config());
        QFile settings(config() + "/KORVALIN-VESKA.conf");
        if (settings.open(QIODevice::WriteOnly)) settings.write("[_Programm]\nStocks_initial_Update=Yes\n");
    }
    QTemporaryDir dir;
    QString dataHome() const { return dir.path() + "/share"; }
    QString configHome() const { return dir.path() + "/config"; }
    QString data() const { return dataHome() + "/KORVALIN-VESKA"; }
    QString config() const { return configHome() + "/KORVALIN-VESKA"; }
    QStringList both() const { return {data(), config()}; }
    // A file the program ships: every start that runs puts it back where it is missing.
    QString shippedPortfolio() const { return data() + "/DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List"; }
    // A runtime folder of another session of the same user (only the user may enter it).
    QString otherRuntime() const {
        const QString folder = dir.path() + "/other-session";
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return folder;
    }
};

// How a start is made.
struct StartedAs {
    // On the test's own screen (the xcb platform under the window manager), not offscreen.
    bool onScreen = false;
    // XDG_RUNTIME_DIR of the start ("": the test's own).
    QString runtime;

    static StartedAs onTheScreen() {
        StartedAs as;
        as.onScreen = true;
        return as;
    }
};

// A start of the program on the folders.
struct Start {
    explicit Start(const UserFolders& folders, const StartedAs& as = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", folders.dataHome());
        environment.insert("XDG_CONFIG_HOME", folders.configHome());
        if (!as.onScreen) environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (!as.runtime.isEmpty()) environment.insert("XDG_RUNTIME_DIR", as.runtime);
        // "." and "," as the program's numbers: no number-format question at the start.
        environment.insert("LC_ALL", "C");
        // The program's end is not this test's subject; Qt's caches would count as leaks.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        QObject::connect(&process, &QProcess::readyReadStandardError,
                         [this] { said += QString::fromUtf8(process.readAllStandardError()); });
        process.start(QStringLiteral(KV_PROGRAM), {});
        process.waitForStarted();
    }
    ~Start() {
        if (process.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(process.processId()), SIGCONT);
        process.kill();
        process.waitForFinished();
    }
    bool running() const { return process.state() == QProcess::Running; }
    bool ended() {
        return testsupport::waitUntil([this] { return process.state() == QProcess::NotRunning; });
    }
    void signal(int number) const { ::kill(static_cast<pid_t>(process.processId()), number); }
    // What the start wrote to its error output so far.
    QString saidOnError() {
        said += QString::fromUtf8(process.readAllStandardError());
        return said;
    }
    // Waits until the start has said the text (true), or has ended without saying it.
    bool says(const QString& text) {
        return testsupport::waitUntil([&] { return !running() || saidOnError().contains(text); }) &&
               saidOnError().contains(text);
    }
    QProcess process;
    QString said;
};

// A copy of the program runs on the folder and answers there.
inline bool listensOn(const QString& folder) {
    QLocalSocket socket;
    socket.connectToServer(platform::ProgramInstance::socketPath(folder));
    const bool connected = socket.waitForConnected(1000);
    socket.abort();
    return connected;
}

// The start runs as the program on the folders: it listens on both.
inline bool startedOn(Start& start, const UserFolders& folders) {
    return testsupport::waitUntil(
               [&] { return !start.running() || (listensOn(folders.data()) && listensOn(folders.config())); }) &&
           start.running();
}

// A text of a shipped language file's message boxes ("GER", "ENG").
inline QString messageIn(const QString& language, const QString& key) {
    QFile file(testsupport::shippedDataPath() + "/Localization/Language_" + language + ".txt");
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return LanguageSection(QString::fromUtf8(file.readAll()), QStringLiteral("[MESSAGE_BOXES]"))
        .lookup(key)
        .value_or(QString());
}
// A text of the German language file's message boxes.
inline QString germanMessage(const QString& key) { return messageIn("GER", key); }
// The title of the box of a start that does not run alone.
inline QString runsAlreadyTitle() { return germanMessage("FRM_ID_MSGBOX_PROGRAM_RUNS_ALREADY_HEADER="); }
// What the start says in its box, as the German language file words it (the keys' texts, one
// after the other), in the line it writes to its error output: the title, then the text.
inline QString saidInTheBox(const QStringList& keys) {
    QStringList paragraphs;
    for (const QString& key : keys) paragraphs << germanMessage(key);
    return runsAlreadyTitle() + ": " + paragraphs.join(' ').simplified();
}
// What a start that finds a lock file that is a symbolic link says in its box, naming the
// lock file: the title, then the text's beginning, in the language ("GER", "ENG").
inline QString saidForLinkedLock(const QString& lockFile, const QString& language = "GER") {
    return messageIn(language, "FRM_ID_MSGBOX_LOCK_FILE_LINKED_HEADER=") + ": " +
           messageIn(language, "FRM_ID_MSGBOX_LOCK_FILE_LINKED_TEXT_01=") + lockFile;
}
// The copy has the request and has not answered.
inline QString saidWhileNotAnswered() {
    return saidInTheBox({"FRM_ID_MSGBOX_PROGRAM_RUNS_ALREADY_TEXT_01=", "FRM_ID_MSGBOX_PROGRAM_RUNS_ALREADY_TEXT_02=",
                         "FRM_ID_MSGBOX_PROGRAM_RUNS_ALREADY_WAIT_TEXT="});
}
// The copy cannot be reached.
inline QString saidWhileNotReached() {
    return saidInTheBox(
        {"FRM_ID_MSGBOX_PROGRAM_RUNS_ALREADY_UNREACHABLE_TEXT=", "FRM_ID_MSGBOX_PROGRAM_RUNS_ALREADY_WAIT_TEXT="});
}

}  // namespace programstarts
