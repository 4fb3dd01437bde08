/*
 * Builds the progress window and drives its three uses: Show_Progress for plain runs, the callback
 * from Batch_Progress for cancellable batches, and Begin_Request_Wait/End_Request_Wait around a
 * web request. All three share cancelRequested_, batchRunning_ and endPending_. endWhenIdle only
 * closes through a zero timer, so a report that comes first clears endPending_ and keeps the
 * window open from one batch to the next. reject turns the close box into a cancel while a batch
 * runs.
 */
#include "platform/gui/Frm_STATUS.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "platform/gui/WindowPlacement.h"

Frm_STATUS::Frm_STATUS(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_STATUS"));
    setWindowTitle(QStringLiteral("Status"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // 4860 x 1440 twips
    setFixedSize(platform::twipsToPixels(4860), platform::twipsToPixels(1440));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The controls are sized from width(), so the fixed size must be set before them.
    ProgressBar1->setGeometry(8, 12, width() - 16, 22);
    ProgressBar1->setTextVisible(false);

    Label_Statustext = new QLabel(this);
    Label_Statustext->setObjectName(QStringLiteral("Label_Statustext"));
    Label_Statustext->setGeometry(8, 42, width() - 100, 40);
    Label_Statustext->setTextFormat(Qt::PlainText);
    Label_Statustext->setWordWrap(true);

    CMD_Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    CMD_Abbrechen->setObjectName(QStringLiteral("CMD_Abbrechen"));
    CMD_Abbrechen->setGeometry(width() - 88, 48, 80, 24);
    CMD_Abbrechen->hide();
    // The click only sets the flag; the run sees it at its next report.
    connect(CMD_Abbrechen, &QPushButton::clicked, this, [this] { cancelRequested_ = true; });

    platform::centreOnScreen(this);
}

void Frm_STATUS::Show_Progress(int maximum, int value, const QString& caption) {
    ProgressBar1->setMaximum(maximum);
    // qBound keeps the value between 0 and the maximum; a maximum of 0, as in a request wait,
    // leaves Qt showing a busy bar.
    ProgressBar1->setValue(qBound(0, value, maximum));
    if (!caption.isEmpty()) setWindowTitle(caption);
    repaint();
}

std::function<bool(std::size_t, std::size_t)> Frm_STATUS::Batch_Progress(const QString& caption) {
    // After a confirmed quit this starts true, so the first report of every new batch returns
    // false.
    cancelRequested_ = quitting_;
    endPending_ = false;
    batchCaption_ = caption;
    Show_Progress(1, 0);
    showBatch();
    return [this](std::size_t done, std::size_t total) {
        if (cancelRequested_) {
            // The run ends with the items already started; the window goes with it.
            endWhenIdle();
            return false;
        }
        // A report cancels the close that the previous batch's last report scheduled.
        endPending_ = false;
        if (!isVisible()) showBatch();
        // Capping at 2^30 keeps the int cast from overflowing. A total of 0 gives a maximum of 1,
        // and done >= total then ends the batch at once.
        const int maximum = static_cast<int>(std::min<std::size_t>(total, 1u << 30));
        Show_Progress(std::max(maximum, 1), static_cast<int>(std::min<std::size_t>(done, 1u << 30)));
        // This lets an Abbrechen click or the close box set cancelRequested_ during the report.
        QCoreApplication::processEvents();
        if (cancelRequested_ || done >= total) endWhenIdle();
        return !cancelRequested_;
    };
}

void Frm_STATUS::showBatch() {
    batchRunning_ = true;
    setWindowModality(Qt::ApplicationModal);
    CMD_Abbrechen->show();
    Show_Form_Topmost(this, 1);
    if (!batchCaption_.isEmpty()) setWindowTitle(batchCaption_);
}

void Frm_STATUS::endWhenIdle() {
    endPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // A report or a request wait that came in before the timer fired has cleared endPending_,
        // so the window stays.
        if (endPending_) endBatch();
    });
}

void Frm_STATUS::endBatch() {
    endPending_ = false;
    batchRunning_ = false;
    CMD_Abbrechen->hide();
    hide();
    setWindowModality(Qt::NonModal);
}

void Frm_STATUS::Finish_Batch() { endBatch(); }

bool Frm_STATUS::Stop_Run_For_Quit() {
    if (!batchRunning_) return false;
    // quitting_ is never cleared, so every later batch is cancelled too.
    quitting_ = true;
    cancelRequested_ = true;
    return true;
}

void Frm_STATUS::Begin_Request_Wait(const QString& caption, const QString& text) {
    // The state is saved so End_Request_Wait can put the window back as it was.
    beforeWait_ = {isVisible(), batchRunning_, endPending_, Label_Statustext->text()};
    // A batch that has just ended stays on through the wait, and ends after it.
    endPending_ = false;
    // What the program waits for; a run keeps its caption and bar, and its own status text
    // comes back after the wait.
    Label_Statustext->setText(text);
    // A running batch keeps its modality, caption and bar.
    if (batchRunning_) return;
    cancelRequested_ = quitting_;
    batchRunning_ = true;
    CMD_Abbrechen->show();
    // A window already shown by a plain Show_Progress run keeps its caption and bar; only the
    // cancel button is added.
    if (beforeWait_.visible) return;
    // How long the answer takes nobody knows: the bar shows that something goes on.
    setWindowTitle(caption);
    Show_Progress(0, 0);
    setWindowModality(Qt::ApplicationModal);
    Show_Form_Topmost(this, 1);
}

void Frm_STATUS::End_Request_Wait() {
    // The window was hidden before the wait, so it closes completely.
    if (!beforeWait_.visible) {
        Label_Statustext->clear();
        return endBatch();
    }
    Label_Statustext->setText(beforeWait_.statusText);
    if (!beforeWait_.batchRunning) {
        batchRunning_ = false;
        CMD_Abbrechen->hide();
    } else if (beforeWait_.endPending) {
        // A batch whose end was postponed by the wait now ends once the program is idle.
        endWhenIdle();
    }
}

void Frm_STATUS::reject() {
    // The close box of a running batch cancels it; otherwise it closes as usual.
    if (batchRunning_) {
        // The window stays open until the run sees the cancel at its next report.
        cancelRequested_ = true;
        return;
    }
    QDialog::reject();
}
