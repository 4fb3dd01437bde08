#pragma once
// Keys as a keyboard sends them, for the cases under a window manager: xdotool presses and
// lets go of them at the X server (through the XTEST extension), which sends them to the
// window that has the keyboard, repeats a key held down itself, and the program gets them
// through the toolkit's X key path. Keys a test sends to a widget (QTest) skip that path.
#include <QAbstractNativeEventFilter>
#include <QChar>
#include <QEventLoop>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "UnderWindowManager.h"

// The key presses and releases the X server sends to the program, the repeats of a held key
// among them, before the program looks at them: every key, or the one of that X name
// ("Return"). (KeysAtTheServer.cpp)
class KeysSeen final : public QAbstractNativeEventFilter {
public:
    explicit KeysSeen(const char* keyName = nullptr);
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    int presses = 0;
    int releases = 0;

private:
    unsigned code_ = 0;  // the key's code at the X server, 0 for every key
};

// A window of another program (a connection of its own to the X server) with the keyboard:
// keys pressed or let go while it is there reach no window of the program. It goes when the
// object goes. (KeysAtTheServer.cpp)
class OtherProgramsWindow {
public:
    OtherProgramsWindow();
    ~OtherProgramsWindow();
    // Shown by the window manager and given the keyboard.
    bool hasTheKeyboard() const;

private:
    struct Connection;  // the other program's connection and window
    std::unique_ptr<Connection> connection_;
};

// Keys of their own for letters the X server's keyboard (a US layout) lacks, as a German
// keyboard has "ö"/"Ö" and "ß"/"ẞ": each pair of a small and a capital letter bound to a key
// code the keyboard leaves unused, for the object's life, so xdotool types them as keys of
// that keyboard (with Shift for the capital). xdotool's own way for a letter no key has (a
// key code bound for the moment of its press and unbound at once) loses the letter: the
// toolkit looks the code up after it was unbound. (KeysAtTheServer.cpp)
class LettersOnKeys {
public:
    explicit LettersOnKeys(const QList<std::pair<QChar, QChar>>& smallAndCapital);
    ~LettersOnKeys();
    LettersOnKeys(const LettersOnKeys&) = delete;
    LettersOnKeys& operator=(const LettersOnKeys&) = delete;
    // Every pair has its key.
    bool bound() const { return bound_; }

private:
    struct Connection;  // a connection of its own to the X server
    std::unique_ptr<Connection> connection_;
    bool bound_ = false;
};

inline QString xdotool() { return QStandardPaths::findExecutable(QStringLiteral("xdotool")); }

// Runs xdotool with the arguments; true when it did what it was asked.
inline bool atTheServer(const QStringList& arguments) { return QProcess::execute(xdotool(), arguments) == 0; }

// The user types the keys (X key names: "minus", "5", "KP_Subtract", "ctrl+a") one after the
// other, each pressed and let go, `delayMs` from one key to the next.
inline bool typedAtTheServer(const QStringList& keys, int delayMs) {
    return atTheServer(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(delayMs)} + keys);
}

// The user types the text, one character after the other, `delayMs` from one to the next.
// (After "--": xdotool takes a text beginning with "-" for an option of its own and types
// nothing.)
inline bool typedTextAtTheServer(const QString& text, int delayMs) {
    return atTheServer(
        {QStringLiteral("type"), QStringLiteral("--delay"), QString::number(delayMs), QStringLiteral("--"), text});
}

// The key's state at the X server, changed as a keyboard changes it; a key left down by a
// failed case is let go.
class KeyAtTheServer {
public:
    explicit KeyAtTheServer(QString name) : name_(std::move(name)) {}
    ~KeyAtTheServer() {
        if (down_) up();
    }
    bool down() { return down_ = atTheServer({QStringLiteral("keydown"), name_}); }
    bool up() {
        down_ = false;
        return atTheServer({QStringLiteral("keyup"), name_});
    }
    // Pressed and let go at once, as a quick tap.
    bool tapped() { return atTheServer({QStringLiteral("key"), name_}); }

private:
    QString name_;
    bool down_ = false;
};

// Waits as the program waits for the user: in its event loop, which the window system wakes
// at each event it sends (a wait that sleeps between looks gets the X server's events in
// heaps, and the toolkit then tells every repeat from a release).
inline bool waitInEventLoop(const std::function<bool()>& condition, int ms = kWindowManagerDeadlineMs) {
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition()) loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    look.start(10);
    if (!condition()) loop.exec();
    return condition();
}
