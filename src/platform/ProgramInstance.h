#pragma once
// One program on one set of files. The settings store, the depot, the watchlists and the
// portfolio lists are written whole from what the program holds in memory, so two copies on
// the same folders undo each other's saves. A start takes a lock on each of its folders (the
// data folder and the config folder, a lock file in each) and holds them for its life; the
// kernel lets go of them when the process ends, however it ends, so a copy that was killed
// keeps no later start out. A start takes all its locks or none: finding one held, it gives
// back those it took, so that of any number of starts on the same folders one runs. A start
// that finds a folder locked runs nothing on it: it asks the copy that holds the lock,
// through a local socket named after the folder, to bring its main window forward, and
// tries the locks again while it waits. A lock file that is a symbolic link is not followed:
// a start that finds one takes no lock and runs nothing.
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QLocalSocket;
class QTimer;

namespace platform {

class LineListener;

class ProgramInstance : public QObject {
    Q_OBJECT
public:
    // What a start that does not run alone waits for: the copy holding its folders cannot
    // be reached (its socket is gone, or in another runtime folder, or it is not listening
    // yet), or it has the request and has not answered (busy, or stopped).
    enum class Waiting { ForReach, ForAnswer };

    // Takes the lock of every folder or of none, making the folder where it is missing. A
    // lock that cannot be taken for another reason than another copy holding it (a folder
    // that cannot be written) keeps no start out: the program then says what it cannot
    // write itself.
    explicit ProgramInstance(const QStringList& folders, QObject* parent = nullptr);
    ~ProgramInstance() override;
    ProgramInstance(const ProgramInstance&) = delete;
    ProgramInstance& operator=(const ProgramInstance&) = delete;

    // True when this start holds the locks of its folders: no other copy holds one, and no
    // lock file is a symbolic link.
    bool runsAlone() const { return heldElsewhere_.isEmpty() && linkedLockFile_.isEmpty(); }
    // The folder found held by another copy ("" when this start runs alone). The locks are
    // taken in one order, the same for every start, and the first one found held ends it.
    const QString& folderHeldElsewhere() const { return heldElsewhere_; }
    // The lock file found to be a symbolic link ("" when none was): this start holds no
    // lock and must not run, neither now nor after waiting (lockFileLinked()). Nothing has
    // been created or changed where the link points.
    const QString& linkedLockFile() const { return linkedLockFile_; }

    // The copy that runs alone answers the starts after it: a start's request emits
    // comeForwardAsked() and is answered once the slots connected to it have run. False when
    // a folder's socket could not be opened (the starts on that folder then get no answer).
    bool listen();

    // A start that does not run alone asks the copy holding its folders to come forward,
    // again and again until one answers (runningCopyAnswered()); a copy that is busy answers
    // when it gets to it. Meanwhile it tries the locks again: once the copy has ended it
    // holds them all, runs alone (locksTaken()) and asks no more; finding a lock file that
    // has become a symbolic link meanwhile, it asks no more either (lockFileLinked()).
    void askRunningCopyForward();
    // What the start waits for while it asks (waitingChanged() when that changes).
    Waiting waiting() const { return waiting_; }

    // The socket through which the copy on the folder is reached: in the user's own runtime
    // folder, named after the folder's canonical path ("" when there is no runtime folder).
    static QString socketPath(const QString& folder);
    // The lock file in the folder.
    static QString lockFilePath(const QString& folder);

signals:
    void comeForwardAsked();
    void runningCopyAnswered();
    void locksTaken();
    void lockFileLinked();
    void waitingChanged();

private:
    bool takeLocks();
    void answer(QLocalSocket* connection, const QByteArray& line);
    void askNext();
    void lookAgain();
    void stopAsking();
    void setWaiting(Waiting waiting);

    std::vector<int> locks_;  // the open lock files this start holds
    QStringList folders_;     // each folder once, in the order the locks are taken
    QString heldElsewhere_;
    QString linkedLockFile_;
    QStringList askedSockets_;  // the held folder's socket first, then the others'
    std::vector<LineListener*> listeners_;
    QLocalSocket* asking_ = nullptr;
    QTimer* lookAgain_ = nullptr;
    qsizetype askedIndex_ = 0;
    Waiting waiting_ = Waiting::ForReach;
};

}  // namespace platform
