#pragma once
// The outside world as the program sees it, each behind a small interface so tests can
// replace it: message boxes, opening documents and web addresses, starting the outside
// downloader, the clock, the internet connection state and sounds.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Message-box styles and answers as the program numbers them.
enum MsgBoxStyle : int {
    MsgStyleCritical = 16,       // error icon, OK
    MsgStyleQuestionYesNo = 36,  // question icon, Yes and No
    MsgStyleExclamation = 48,    // warning icon, OK
    MsgStyleInformation = 64,    // information icon, OK
    // Added to a style: the second button (No, or Cancel) is the default one, which Return
    // presses; otherwise the first is.
    MsgStyleDefaultButton2 = 256,
    // The question before a list or file is replaced or deleted: Yes and No, with No the
    // default, so a Return destroys nothing.
    MsgStyleQuestionDefaultNo = MsgStyleQuestionYesNo | MsgStyleDefaultButton2,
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
    // The same, with the variables of 'environment' ("NAME=value") added to the program's
    // environment; *pid receives its process id (0 when the launcher cannot tell), so the
    // caller can learn when it has ended (isRunning). The default passes the variables over.
    virtual bool startWatchable(const QString& program, const QStringList& arguments, const QStringList& environment,
                                qint64* pid) {
        (void)environment;
        *pid = 0;
        return startDetached(program, arguments);
    }
    // Whether the program started with that process id still runs (false for 0).
    virtual bool isRunning(qint64 pid) {
        (void)pid;
        return false;
    }
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class ConnectionState {
public:
    // What a connection test found. A command that cannot go on says why: no connection,
    // or a service that let the user wait to its time-out (said by the wait itself), or a
    // wait the user ended with "Abbrechen" (the user knows).
    enum class Found { Connected, NoConnection, NoAnswerInTime, CancelledByUser };

    virtual ~ConnectionState() = default;
    // True when the system reports an internet connection (or cannot tell).
    virtual bool isConnected() = 0;
    // The test with its reason; a state that only knows the system's answer tells connected
    // or not.
    virtual Found test() { return isConnected() ? Found::Connected : Found::NoConnection; }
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
//
// A message box runs an event loop of its own while it is open, so timers, the
// auto-repeat of a pressed slider or button and redraws keep running. The service keeps
// a box from multiplying through them: handlers that the user starts run as an Action.
class MessageBoxService {
public:
    explicit MessageBoxService(MessageBoxBackend& backend) : backend_(&backend) {}
    MessageBoxService(const MessageBoxService&) = delete;
    MessageBoxService& operator=(const MessageBoxService&) = delete;

    QString MsgBox_Title;
    QString MsgBox_Prompt;
    int MsgBox_Style = 0;
    int MsgBox_Answer = 0;

    int Show();
    int Show(const QString& title, const QString& prompt, int style);

    // True while one of the program's message boxes is open.
    bool Box_Open() const { return openBoxes_ > 0; }
    // How many boxes have been opened so far; a handler that pairs two events (a key's
    // press and release) knows by it that a box came in between.
    int Boxes_Shown() const { return boxesShown_; }

    // One user action: the run of a handler the user started (a click, a key, a choice,
    // a resize) with everything it calls.
    // - While a box is open the user reaches only that box, so a handler entered
    //   meanwhile runs from the box's event loop (a slider's or button's auto-repeat, a
    //   timer, a redraw): such an action is refused and the handler returns at once. So is
    //   one entered while a request waits (Modal_Wait).
    // - Within one action a message is shown once: a box with the title, text and style
    //   of one already shown in this action is left out and answers as that one did.
    // An action started inside another one belongs to it.
    //
    // A refused handler whose work must not be lost (a redraw for a new window size)
    // leaves it for later with Run_After_Boxes.
    //
    // The web client asks User_Action() which action runs: within one, a service that gave
    // no answer is not asked again.
    //
    // An action a window's timer starts (a refresh nobody asked for just then) is no
    // user's: what it meets is said by its window, never in a box the user did not ask
    // for (Timer_Action()).
    enum class Started { ByUser, ByTimer };
    class Action {
    public:
        explicit Action(MessageBoxService& service, Started by = Started::ByUser);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;
        // False when the action was refused: the handler does nothing.
        explicit operator bool() const { return entered_; }

    private:
        MessageBoxService& service_;
        bool entered_;
    };

    // Runs 'later' once no box is open and no action runs any more: right away when that
    // is so already, else when the last box closes outside an action or the outermost
    // action ends. A request with the key of one still waiting replaces it; an empty one
    // takes it back.
    void Run_After_Boxes(const void* key, std::function<void()> later);

    // While the user interface waits for an answer from outside and lets its windows
    // repaint meanwhile (a web request), the program is as modal as under a box: every new
    // action is refused, and work left with Run_After_Boxes waits for the end of the wait.
    class Modal_Wait {
    public:
        explicit Modal_Wait(MessageBoxService& service);
        ~Modal_Wait();
        Modal_Wait(const Modal_Wait&) = delete;
        Modal_Wait& operator=(const Modal_Wait&) = delete;

    private:
        MessageBoxService& service_;
    };
    bool Waiting() const { return waits_ > 0; }

    // The quit was confirmed inside a command still under way (a run, whose progress
    // window let the quit through): the program ends when that command returns, so what it
    // still has to say reaches no one. From now on no box is shown; a question is answered
    // No (Cancel where it offers one), any other box OK.
    void Quit_Under_Way() { quitting_ = true; }
    bool Quitting() const { return quitting_; }

    // True while an action runs (a timer's work waits for the next tick then).
    bool In_Action() const { return actionDepth_ > 0; }
    // The number of the outermost action running, 0 when none runs; each action has its own.
    quint64 User_Action() const { return actionDepth_ > 0 ? actionsStarted_ : 0; }
    // True while the outermost action running was started by a timer.
    bool Timer_Action() const { return actionDepth_ > 0 && timerAction_; }

private:
    struct ShownBox {
        QString title;
        QString prompt;
        int style;
        int answer;
    };

    MessageBoxBackend* backend_;
    int openBoxes_ = 0;
    int waits_ = 0;
    int boxesShown_ = 0;
    int actionDepth_ = 0;
    quint64 actionsStarted_ = 0;
    bool timerAction_ = false;
    bool quitting_ = false;
    std::vector<ShownBox> shownInAction_;
    std::vector<std::pair<const void*, std::function<void()>>> waiting_;

    void runWaiting();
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
