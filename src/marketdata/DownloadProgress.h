#pragma once
// A price download the user waits for (the portfolio update): how far kv-download has come,
// and how the program ends it. The program names two files of a folder of its own in the
// environment of the downloader it starts:
// - KV_DOWNLOAD_PROGRESS: kv-download rewrites it (atomically, only while it is there) as
//   the shares are done, one "key=value" a line: "done=N", "failed=K", "total=M" (done
//   counts the failed ones too);
// - KV_DOWNLOAD_CANCEL: the program creates it at the user's "Abbrechen". kv-download then
//   begins no further share and gives up the requests under way; a share whose answer has
//   come is joined whole, every other file stays as it was; it ends and leaves its result
//   with the shares it did not download (OutsideDownloaderResult.h).
// Another downloader passes both over: the program then learns nothing of its progress.
#include <QByteArray>
#include <optional>

namespace marketdata {

inline constexpr const char* kDownloadProgressVariable = "KV_DOWNLOAD_PROGRESS";
inline constexpr const char* kDownloadCancelVariable = "KV_DOWNLOAD_CANCEL";

struct DownloadProgress {
    int done = 0;    // shares done, failed or not
    int failed = 0;  // of them, the shares that failed
    int total = 0;   // shares of the list

    bool operator==(const DownloadProgress&) const = default;
};

QByteArray Download_Progress_Text(const DownloadProgress& progress);
// nullopt for a text without the three counts as whole numbers with
// failed <= done <= total (nothing written yet, or something else).
std::optional<DownloadProgress> Read_Download_Progress(const QByteArray& text);

// A started download as the wait for it sees it (OutsideDownloader::Start_Downloader).
class RunningDownload {
public:
    virtual ~RunningDownload() = default;
    // kv-download's last report; nullopt before its first one (or from another downloader).
    virtual std::optional<DownloadProgress> Progress() = 0;
    // The download has ended: it left its result, or its process has gone.
    virtual bool Ended() = 0;
    // Asks the downloader to stop (the user's "Abbrechen").
    virtual void Cancel() = 0;
};

}  // namespace marketdata
