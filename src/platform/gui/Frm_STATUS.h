#pragma once
// The shared progress window: long runs show it on top, set the bar's maximum and value,
// the caption and the status text, repaint it and hide it at their end.
//
// Runs over many shares or combinations (platform::BatchRun) also show its cancel button:
// Run_Batch shows the window modal to the application while the workers compute, so no
// other command runs in between, keeps the bar moving and stops the run when the user
// cancels. The window closes when its batch ends (the last report of a full bar, or the
// cancel), as soon as the program waits for events again: a message the run shows at its
// end comes without it, and a run of several batches keeps it from one to the next.
//
// A web request that keeps the program waiting shows it too (platform/gui/RequestWait.h).
#include <QDialog>
#include <cstddef>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class Frm_STATUS : public QDialog {
    Q_OBJECT
public:
    explicit Frm_STATUS(QWidget* parent = nullptr);

    QProgressBar* ProgressBar1;
    QLabel* Label_Statustext;
    // Shown only while a batch run can be cancelled.
    QPushButton* CMD_Abbrechen;

    // Sets maximum, value and (when not empty) the caption, and repaints at once.
    void Show_Progress(int maximum, int value, const QString& caption = QString());

    // A progress callback for platform::BatchRun: shows the window with its cancel button,
    // sets the bar to done/total, processes events and returns false once the user has
    // cancelled. A report after the window closed at a batch's end (the next batch of the
    // same run) shows it again. Finish_Batch hides the window at once.
    std::function<bool(std::size_t done, std::size_t total)> Batch_Progress(const QString& caption);
    void Finish_Batch();
    bool Cancel_Requested() const { return cancelRequested_; }
    // The window shows for a run that can be cancelled.
    bool Batch_Running() const { return batchRunning_; }
    // The quit was confirmed while a run is under way (the run's reports let the events
    // through): the run stops at its next report, as after "Abbrechen", and every batch
    // its command starts after it stops at its first, so the command returns at once and
    // the program ends. False when no run is under way: nothing changes then.
    bool Stop_Run_For_Quit();

    // A web request the program waits for: the window shows with its "Abbrechen", the
    // caption (the service's host) and the text naming what is asked for (a run's window
    // that shows already keeps its bar and caption, and its cancel ends the wait as well as
    // the run) until End_Request_Wait leaves it as it was.
    void Begin_Request_Wait(const QString& caption, const QString& text);
    void End_Request_Wait();

protected:
    void reject() override;

private:
    void showBatch();
    // Closes the window once the program waits for events, unless the run reports again
    // before.
    void endWhenIdle();
    void endBatch();

    struct BeforeWait {
        bool visible = false;
        bool batchRunning = false;
        bool endPending = false;
        QString statusText;
    };
    BeforeWait beforeWait_;
    bool cancelRequested_ = false;
    // Set by Stop_Run_For_Quit: every report from now on cancels.
    bool quitting_ = false;
    bool batchRunning_ = false;
    bool endPending_ = false;
    QString batchCaption_;
};
