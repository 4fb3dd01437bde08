#pragma once
// The outside world as the program sees it, each behind a small interface so tests can
// replace it: message boxes, opening documents and web addresses, starting the outside
// downloader, the clock, the internet connection state and sounds.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// Message-box styles and answers as the program numbers them.
enum MsgBoxStyle : int {
    MsgStyleCritical = 16,      // error icon, OK
    MsgStyleQuestionYesNo = 36, // question icon, Yes and No
    MsgStyleExclamation = 48,   // warning icon, OK
    MsgStyleInformation = 64,   // information icon, OK
};
enum MsgBoxAnswer : int { MsgAnswerOk = 1, MsgAnswerCancel = 2, MsgAnswerYes = 6, MsgAnswerNo = 7 };

class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    // Shows one modal box with plain text and returns the answer (1, 6 or 7 ...).
    virtual int show(const QString& title, const QString& prompt, int style) = 0;
};

class Opener {
public:
    virtual ~Opener() = default;
    // Opens a web address, document or folder with the system's default handler.
    virtual bool open(const QString& target) = 0;
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts a program with an argument list (never through a shell) and does not wait.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class ConnectionState {
public:
    virtual ~ConnectionState() = default;
    // True when the system reports an internet connection (or cannot tell).
    virtual bool isConnected() = 0;
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a WAV file without blocking; no sound device is not an error.
    virtual void play(const QString& path) = 0;
};

// The user's regional number format (decimal and thousands separator). Read once from
// the system locale into a small store of the program's own; a change is written there,
// never into the desktop's settings.
class RegionalSettings {
public:
    virtual ~RegionalSettings() = default;
    // "" when the value is missing.
    virtual QString value(const QString& name) = 0;
    virtual bool setValue(const QString& name, const QString& text) = 0;
};

// The modal message box of the program: callers set MsgBox_Title, MsgBox_Prompt and
// MsgBox_Style right before Show() and read MsgBox_Answer right after.
class MessageBoxService {
public:
    explicit MessageBoxService(MessageBoxBackend& backend) : backend_(&backend) {}

    QString MsgBox_Title;
    QString MsgBox_Prompt;
    int MsgBox_Style = 0;
    int MsgBox_Answer = 0;

    int Show() {
        MsgBox_Answer = backend_->show(MsgBox_Title, MsgBox_Prompt, MsgBox_Style);
        return MsgBox_Answer;
    }
    int Show(const QString& title, const QString& prompt, int style) {
        MsgBox_Title = title;
        MsgBox_Prompt = prompt;
        MsgBox_Style = style;
        return Show();
    }

private:
    MessageBoxBackend* backend_;
};

// Everything above, owned together; the program builds the real ones, tests their own.
struct PlatformServices {
    std::unique_ptr<MessageBoxBackend> messageBoxes;
    std::unique_ptr<Opener> opener;
    std::unique_ptr<ProcessLauncher> launcher;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<ConnectionState> connection;
    std::unique_ptr<SoundPlayer> sound;
    std::unique_ptr<RegionalSettings> regional;
};

}  // namespace platform
