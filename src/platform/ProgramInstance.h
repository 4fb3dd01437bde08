#pragma once
// One program on one set of files. The settings store, the depot, the watchlists and the
// portfolio lists are written whole from what the program holds in memory, so two copies on
// the same folders undo each other's saves. A start takes a lock on each of its folders (the
// data folder and the config folder, a lock file in each) and holds it for its life; the
// kernel lets go of it when the process ends, however it ends, so a copy that was killed
// keeps no later start out. A start that finds a folder locked runs nothing on it: it asks
// the copy that holds the lock, through a local socket named after the folder, to bring its
// main window forward.
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace platform {

class ProgramInstance : public QObject {
    Q_OBJECT
public:
    // Takes the lock of every folder, making the folder where it is missing. A lock that
    // cannot be taken for another reason than another copy holding it (a folder that cannot
    // be written) keeps no start out: the program then says what it cannot write itself.
    explicit ProgramInstance(const QStringList& folders, QObject* parent = nullptr);
    ~ProgramInstance() override;
    ProgramInstance(const ProgramInstance&) = delete;
    ProgramInstance& operator=(const ProgramInstance&) = delete;

    // True when no other copy holds a lock of these folders.
    bool runsAlone() const { return heldElsewhere_.isEmpty(); }
    // The folders another copy holds.
    const QStringList& foldersHeldElsewhere() const { return heldElsewhere_; }

    // The copy that runs alone answers the starts after it: a start's request emits
    // comeForwardAsked() and is answered once the slots connected to it have run. False when
    // a folder's socket could not be opened (the starts on that folder then get no answer).
    bool listen();

    // A start that does not run alone asks the copies holding its folders to come forward,
    // again and again until one answers (runningCopyAnswered()); a copy that is busy answers
    // when it gets to it.
    void askRunningCopyForward();

    // The socket through which the copy on the folder is reached: in the user's own runtime
    // folder, named after the folder's canonical path ("" when there is no runtime folder).
    static QString socketPath(const QString& folder);
    // The lock file in the folder.
    static QString lockFilePath(const QString& folder);

signals:
    void comeForwardAsked();
    void runningCopyAnswered();

private:
    void answer(QLocalSocket* socket);
    void askNext();

    std::vector<int> locks_;  // the open lock files this start holds
    QStringList folders_;
    QStringList heldElsewhere_;
    QStringList askedSockets_;  // the sockets of the folders held elsewhere
    std::vector<QLocalServer*> servers_;
    QLocalSocket* asking_ = nullptr;
    QTimer* retry_ = nullptr;
    qsizetype askedIndex_ = 0;
};

}  // namespace platform
