#pragma once
// The shared progress window: long runs show it on top, set the bar's maximum and value,
// the caption and the status text, repaint it and hide it at their end.
//
// Runs over many shares or combinations (platform::BatchRun) also show its cancel button:
// Run_Batch shows the window modal to the application while the workers compute, so no
// other command runs in between, keeps the bar moving and stops the run when the user
// cancels.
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
    // cancelled. Finish_Batch hides the window again.
    std::function<bool(std::size_t done, std::size_t total)> Batch_Progress(const QString& caption);
    void Finish_Batch();
    bool Cancel_Requested() const { return cancelRequested_; }

protected:
    void reject() override;

private:
    bool cancelRequested_ = false;
    bool batchRunning_ = false;
};
