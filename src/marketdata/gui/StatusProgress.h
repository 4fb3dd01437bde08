#pragma once
// The shared progress window as the market data's long runs drive it (the fundamentals
// update of a list, the table's export), and the progress of a batch run that shows the
// window only when the run takes a while.
#include <QElapsedTimer>
#include <QString>
#include <cstddef>
#include <functional>

#include "marketdata/DownloadCommands.h"

class Frm_STATUS;
namespace platform {
class MessageBoxService;
}

class StatusProgress final : public marketdata::ProgressView {
public:
    explicit StatusProgress(Frm_STATUS& status) : status_(status) {}
    void Show_Progress_Window() override;
    void Show_Cancellable_Progress_Window() override;
    bool Cancel_Requested() override;
    void Show_Progress(int maximum, int value, const QString& caption) override;
    void Hide_Progress_Window() override;

private:
    Frm_STATUS& status_;
};

// A batch run's progress: nothing for the first 'delayMs', then the progress window with
// its cancel button. finish() hides the window when it was shown. A message box the run
// brings up starts the delay anew: the time the user spends at the box is no time the run
// takes, and a run whose rest is quick shows no window after the box.
class DelayedBatchProgress {
public:
    DelayedBatchProgress(Frm_STATUS& status, QString caption, const platform::MessageBoxService& msg,
                         int delayMs = 400);
    ~DelayedBatchProgress() { finish(); }
    DelayedBatchProgress(const DelayedBatchProgress&) = delete;
    DelayedBatchProgress& operator=(const DelayedBatchProgress&) = delete;

    std::function<bool(std::size_t done, std::size_t total)> callback();
    void finish();

private:
    Frm_STATUS& status_;
    QString caption_;
    const platform::MessageBoxService& msg_;
    int boxesShown_;
    int delayMs_;
    QElapsedTimer running_;
    std::function<bool(std::size_t, std::size_t)> shown_;
};
