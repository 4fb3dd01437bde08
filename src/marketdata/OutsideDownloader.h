#pragma once
// The price downloader: a program of its own that the program starts with a list file of
// symbols and the price folder, without waiting for it; it leaves one price file per
// symbol in DATA/Kurse. The path is the setting _Programm/Pfad_YGHD
// (ProgramSettings::Downloader_Exe_Path; without a setting the program's own kv-download
// beside the executable). Both command-line forms go as argument lists, never through a
// shell, so paths with blanks stay single arguments.
//
// The program watches every download it started while it runs on: kv-download leaves its
// counts in a result file (OutsideDownloaderResult.h), and each download is said once,
// when it has ended: the shares that failed and why, which had stored days changed and how
// much, and when it ended.
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

#include "marketdata/DownloadProgress.h"
#include "marketdata/OutsideDownloaderResult.h"

class FileServices;
class LanguageTexts;
class ProgramSettings;
namespace platform {
class MessageBoxService;
class ProcessLauncher;
}  // namespace platform

namespace marketdata {

// Form A (initial download, all shares, one share, one sector, all sectors) and form B (a
// portfolio or sector list itself).
enum class DownloaderForm { A, B };

// The arguments of a form. The command line of the form written as one text,
//   A: -c 20 -D 1 -j 1 -l 0 -u 1 -n ""Y"" -s "<LIST>" -d "<KURSE>" -a -x -f 2
//   B:  -s "<LIST>" -d "<KURSE>" -j 1 -D 1 -l 0 -u 1 -n ""Y"" -a -x -f 2
// splits into these arguments: the quotes only group, so ""Y"" is the argument Y and the
// paths are one argument each.
QStringList Downloader_Arguments(DownloaderForm form, const QString& listPath, const QString& kurseFolder);

// The list files the commands write, in DATA/PORTFOLIOS.
inline constexpr const char* kInitialUpdateList = "temp_initial_update.list";
inline constexpr const char* kAllPricesList = "temp.list";
inline constexpr const char* kAllSectorsList = "temp_Sektor_ALL.list";

// What the initial-download question needs of the main window.
class InitialDownloadView {
public:
    virtual ~InitialDownloadView() = default;
    virtual void Set_Wait_Cursor(bool waiting) { (void)waiting; }
};

class OutsideDownloader {
public:
    OutsideDownloader(FileServices& files, ProgramSettings& settings, platform::MessageBoxService& msg,
                      const LanguageTexts& texts, platform::ProcessLauncher& launcher);
    // Downloads still running are left to run; their result files go, so they leave none.
    ~OutsideDownloader();
    OutsideDownloader(const OutsideDownloader&) = delete;
    OutsideDownloader& operator=(const OutsideDownloader&) = delete;

    // ProgramSettings::Downloader_Exe_Path as loaded at start-up (or by the settings dialog).
    QString Downloader_Exe_Path() const;
    // program folder/DATA/Kurse (in the spelling on disk), without a closing "/".
    QString Kurse_Folder() const;
    // program folder/DATA/PORTFOLIOS/<file name> (in the spelling on disk).
    QString Portfolio_List_File(const QString& fileName) const;
    // temp_Sektor_<sector>.list; "" for a sector name that is no safe name.
    QString Sector_List_File(const QString& sector) const;

    // Rewrites a list file: one symbol per line, each ended by CR LF (atomically; a
    // failure is logged and gives false).
    bool Write_Symbol_List(const QString& path, const QStringList& symbols);

    // Starts the downloader with the form, the list file and the price folder, without
    // waiting, and watches it. When the downloader does not exist: the not-installed
    // message, nothing started. False when nothing was started.
    // With 'waitFor', a download that can be followed (its process known) is handed to it
    // with its progress and its cancel (DownloadProgress.h) before the start returns; once
    // the wait is over, a download that has ended is said at once.
    using DownloadWait = std::function<void(RunningDownload& download)>;
    bool Start_Downloader(DownloaderForm form, const QString& listPath, const DownloadWait& waitFor = {});

    // The downloads started and not yet ended.
    int Watched_Downloads() const { return static_cast<int>(watched_.size()); }
    // The watch's look at the running downloads (its timer runs it every second while
    // there are any): one that has left its result, or whose process has gone, has ended.
    // One that left its result is said (Download_Ended_Text) as soon as no box is open and
    // no user action runs; one without a result (another downloader) is not.
    void Check_Watched_Downloads();
    // What an ended download is said with: all shares downloaded, or how many failed
    // (Msg_Download_Incomplete_Text_01..03) and which, one line a share with why in the
    // words of the user interface's language (Failure_Text); the count of shares whose
    // stored days changed and, a line each, which with the days changed and the largest
    // change; where stored rows that can be no prices were moved out of price files, how
    // many shares and, a line each, which with the rows' dates and the file that keeps
    // them; when it ended. Each list names its first kNamedShares, then "…".
    QString Download_Ended_Text(const DownloadResult& result) const;
    // Why a share failed, in the language of the user interface; for a result that does
    // not say (an earlier kv-download), kv-download's English reason as printed, cut to
    // kReasonLength characters.
    QString Failure_Text(const DownloadFailure& failure, const QString& printed) const;
    static constexpr int kNamedShares = 20;
    static constexpr int kReasonLength = 80;
    void Show_Downloader_Not_Installed();
    void Show_File_Not_Available(const QString& path);

    // The chart window's single-share download: temp.list with the symbol, form A.
    bool Start_Single_Share_Download(const QString& symbol);

    // The first-start question; asked while _Programm/Stocks_initial_Update is "No".
    void Run_Initial_Stock_Download(InitialDownloadView& view);

private:
    // Each share of the result whose answer was refused unread (it did not come whole, or it
    // was larger than kv-download takes), into the error log, as every request of the
    // program logs such an answer.
    void Log_Refused_Answers(const DownloadResult& result);
    // Each share of the result whose stored rows were moved out of its price file, into the
    // error log (as the share click logs its moves).
    void Log_Moved_Rows(const DownloadResult& result);
    // "the low" / "Tagestief" for a field of the result file.
    QString Changed_Field_Text(const QString& field) const;

    struct WatchedDownload {
        qint64 pid = 0;
        QString resultPath;
        // The folder of the progress and cancel files of a download that is waited for
        // ("" for the others).
        QString followFolder;
    };
    class FollowedDownload;
    // The watch gives the download up: its files go.
    static void forget(const WatchedDownload& download);
    void showEnded();

    FileServices& files_;
    ProgramSettings& settings_;
    platform::MessageBoxService& msg_;
    const LanguageTexts& texts_;
    platform::ProcessLauncher& launcher_;
    std::vector<WatchedDownload> watched_;
    std::vector<DownloadResult> unsaid_;
    QTimer watchTimer_;
};

// A settings store without _Programm/Stocks_initial_Update (a new one) gets "No", so the
// first start asks for the initial download.
void Prepare_Initial_Download_Setting(ProgramSettings& settings);

}  // namespace marketdata
