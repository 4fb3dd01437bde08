#include "marketdata/gui/StatusProgress.h"

#include <QCoreApplication>

#include "platform/Services.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/WindowPlacement.h"

void StatusProgress::Show_Progress_Window() {
    status_.Show_Progress(1, 0);
    Show_Form_Topmost(&status_, 1);
    status_.repaint();
}

void StatusProgress::Show_Cancellable_Progress_Window() {
    // Modal with its "Abbrechen" button, as a batch run shows it; the bar is the run's.
    (void)status_.Batch_Progress(QString());
}

bool StatusProgress::Cancel_Requested() {
    QCoreApplication::processEvents();
    return status_.Cancel_Requested();
}

void StatusProgress::Show_Progress(int maximum, int value, const QString& caption) {
    status_.Show_Progress(maximum, value, caption);
}

void StatusProgress::Hide_Progress_Window() { status_.Finish_Batch(); }

DelayedBatchProgress::DelayedBatchProgress(Frm_STATUS& status, QString caption, const platform::MessageBoxService& msg,
                                           int delayMs)
    : status_(status), caption_(std::move(caption)), msg_(msg), boxesShown_(msg.Boxes_Shown()), delayMs_(delayMs) {
    running_.start();
}

std::function<bool(std::size_t, std::size_t)> DelayedBatchProgress::callback() {
    return [this](std::size_t done, std::size_t total) {
        if (!shown_) {
            // Shown right after a box for the last quick steps, the window only flashed, and
            // its activation, coming after it was gone, left the keyboard focus with it.
            if (msg_.Boxes_Shown() != boxesShown_) {
                boxesShown_ = msg_.Boxes_Shown();
                running_.restart();
            }
            if (running_.elapsed() < delayMs_) return true;
            shown_ = status_.Batch_Progress(caption_);
        }
        return shown_(done, total);
    };
}

void DelayedBatchProgress::finish() {
    if (!shown_) return;
    shown_ = nullptr;
    status_.Finish_Batch();
}
