#include "marketdata/gui/DownloadWait.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <algorithm>
#include <optional>

#include "marketdata/DownloadProgress.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/ModalWait.h"
#include "shell/LanguageTexts.h"

namespace marketdata {

namespace {

// kv-download rewrites its progress every few hundredths of a second at most: the window
// reads it this often.
constexpr int kProgressLookMs = 100;

class AwaitedDownload final : public platform::Awaited {
public:
    AwaitedDownload(RunningDownload& download, const QString& name, const LanguageTexts& texts)
        : download_(download), name_(name), texts_(texts) {}

    bool Over(int ms) override {
        if (download_.Ended()) return true;
        // A downloader that does not follow the cancel is not waited for longer.
        if (cancelled_.isValid() && cancelled_.elapsed() >= kCancelGraceMs) return true;
        QThread::msleep(static_cast<unsigned long>(ms));
        return download_.Ended();
    }
    void Shown(Frm_STATUS& window) override {
        window.Begin_Request_Wait(texts_.Txt_Downloading_Prices + name_, name_);
        showProgress(window);
    }
    void Update(Frm_STATUS& window) override {
        if (!lastLook_.isValid() || lastLook_.elapsed() >= kProgressLookMs) showProgress(window);
    }
    bool Cancel() override {
        download_.Cancel();
        cancelled_.start();
        // The wait goes on until the downloader has left every file whole and said what it did.
        return false;
    }

private:
    void showProgress(Frm_STATUS& window) {
        lastLook_.start();
        const std::optional<DownloadProgress> progress = download_.Progress();
        if (!progress || progress == shown_) return;
        shown_ = progress;
        window.Label_Statustext->setText(name_ + QStringLiteral(": ") + QString::number(progress->done) +
                                         texts_.Txt_Download_Progress_Text_01 + QString::number(progress->total) +
                                         texts_.Txt_Download_Progress_Text_02);
        window.Show_Progress(std::max(progress->total, 1), progress->done);
    }

    RunningDownload& download_;
    QString name_;
    const LanguageTexts& texts_;
    QElapsedTimer lastLook_;
    QElapsedTimer cancelled_;
    std::optional<DownloadProgress> shown_;
};

}  // namespace

void Wait_For_Download(RunningDownload& download, const QString& name, platform::MessageBoxService& msg,
                       const LanguageTexts& texts, const std::function<Frm_STATUS&()>& progressWindow,
                       int showAfterMs) {
    QElapsedTimer waited;
    waited.start();
    AwaitedDownload awaited(download, name, texts);
    platform::Wait_Modally(msg, progressWindow, showAfterMs, waited, awaited);
}

}  // namespace marketdata
