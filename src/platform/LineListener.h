#pragma once
// A local socket on which others say one short line each: the running copy's ear for the
// later starts on its folders (ProgramInstance). Whatever connects there costs the copy
// little and can never make it deaf: a connection that has not sent its line within a short
// time, or sends more than a line, is closed; only a few are open at a time, and one past
// them is closed at once (a start asks again a moment later); an accept the system refuses
// (no file descriptor left, as under a flood of connections) pauses the listening for a
// moment instead of ending it.
#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

class QLocalSocket;

namespace platform {

class LineListener : public QObject {
    Q_OBJECT
public:
    // A start sends its line at once; whatever has not within this time is no start.
    static constexpr int kLineWithinMs = 2000;
    // Far more than the starts that may come at once.
    static constexpr int kMostConnections = 16;
    // A line of a start is short; whatever sends more is not one.
    static constexpr qint64 kLongestLine = 64;

    explicit LineListener(QObject* parent = nullptr);
    ~LineListener() override;
    LineListener(const LineListener&) = delete;
    LineListener& operator=(const LineListener&) = delete;

    // Listens at the path, reachable by the user alone; a file left there (a killed copy's
    // socket) is removed first. False when the socket cannot be made there.
    bool listen(const QString& path);

signals:
    // A connection's line, its line end included. The connection stays open for the answer;
    // the receiver closes it (a connection left open goes when its time is up).
    void lineReceived(QLocalSocket* connection, const QByteArray& line);

private:
    void acceptWaiting();
    void take(int descriptor);
    void read(QLocalSocket* connection);
    void drop(QLocalSocket* connection);

    QString path_;
    int socket_ = -1;
    QSocketNotifier waiting_;  // the connections waiting at the socket
    QTimer acceptAgain_;
    QSet<QLocalSocket*> open_;
};

}  // namespace platform
