#include "marketdata/OutsideDownloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

#include "marketdata/ListFiles.h"
#include "marketdata/PriceRowTexts.h"
#include "marketdata/QuoteService.h"
#include "marketdata/RefusedPriceRows.h"
#include "platform/AtomicFile.h"
#include "platform/NameValidator.h"
#include "platform/PathResolver.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"

namespace marketdata {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kProgramSection = QStringLiteral("_Programm");
const QString kInitialUpdateKey = QStringLiteral("Stocks_initial_Update");
constexpr int kWatchIntervalMs = 1000;

// kv-download's reason for a failed share, short enough for one line of a box: an address
// in it (Qt names the whole request) is named by its host, and nothing in it may steer how
// the box shows it.
QString shortReason(const QString& reason, int length) {
    QStringList words = reason.simplified().split(u' ');
    for (QString& word : words)
        if (word.startsWith(QLatin1String("http://")) || word.startsWith(QLatin1String("https://")))
            if (const QString host = QUrl(word).host(); !host.isEmpty()) word = host;
    QString text = platform::withSteeringCharactersShown(words.join(u' '));
    if (text.size() > length) text = text.left(length - 1) + QStringLiteral("\u2026");
    return text;
}

// The dates of a share's moved rows as the result names them, "…" for more rows.
QStringList namedDates(const MovedShare& share) {
    QStringList dates;
    for (const QString& date : share.dates) dates.append(platform::withSteeringCharactersShown(date));
    if (share.rows > dates.size()) dates.append(QStringLiteral("\u2026"));
    return dates;
}

// An empty file of the download's own in the temporary folder (created by this user
// only, under a name nobody can guess); "" when none could be made.
QString newResultFile() {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/kv-download-XXXXXX.result"));
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

// A folder of the download's own for its progress and cancel files (this user's only,
// under a name nobody can guess), with the progress file made empty; "" when none could be
// made.
QString newFollowFolder() {
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kv-download-XXXXXX"));
    folder.setAutoRemove(false);
    if (!folder.isValid()) return QString();
    QFile progress(folder.filePath(QStringLiteral("progress")));
    if (progress.open(QIODevice::WriteOnly)) return folder.path();
    folder.remove();
    return QString();
}

QString progressFileIn(const QString& folder) { return folder + QStringLiteral("/progress"); }
QString cancelFileIn(const QString& folder) { return folder + QStringLiteral("/cancel"); }

QStringList options(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* item : items) out.append(QString::fromLatin1(item));
    return out;
}

}  // namespace

QStringList Downloader_Arguments(DownloaderForm form, const QString& listPath, const QString& kurseFolder) {
    if (form == DownloaderForm::A)
        return options({"-c", "20", "-D", "1", "-j", "1", "-l", "0", "-u", "1", "-n", "Y", "-s"}) +
               QStringList{listPath} + options({"-d"}) + QStringList{kurseFolder} + options({"-a", "-x", "-f", "2"});
    return options({"-s"}) + QStringList{listPath} + options({"-d"}) + QStringList{kurseFolder} +
           options({"-j", "1", "-D", "1", "-l", "0", "-u", "1", "-n", "Y", "-a", "-x", "-f", "2"});
}

OutsideDownloader::OutsideDownloader(FileServices& files, ProgramSettings& settings, platform::MessageBoxService& msg,
                                     const LanguageTexts& texts, platform::ProcessLauncher& launcher)
    : files_(files), settings_(settings), msg_(msg), texts_(texts), launcher_(launcher) {
    watchTimer_.setInterval(kWatchIntervalMs);
    QObject::connect(&watchTimer_, &QTimer::timeout, &watchTimer_, [this] { Check_Watched_Downloads(); });
}

OutsideDownloader::~OutsideDownloader() {
    msg_.Run_After_Boxes(this, nullptr);
    for (const WatchedDownload& download : watched_) forget(download);
}

void OutsideDownloader::forget(const WatchedDownload& download) {
    QFile::remove(download.resultPath);
    if (!download.followFolder.isEmpty()) QDir(download.followFolder).removeRecursively();
}

// A watched download that is waited for: kv-download's progress file, the end and the cancel.
class OutsideDownloader::FollowedDownload final : public RunningDownload {
public:
    FollowedDownload(platform::ProcessLauncher& launcher, const WatchedDownload& download)
        : launcher_(launcher), download_(download) {}
    std::optional<DownloadProgress> Progress() override {
        QByteArray text;
        platform::readFileBytes(progressFileIn(download_.followFolder), text);
        return Read_Download_Progress(text);
    }
    bool Ended() override { return QFileInfo(download_.resultPath).size() > 0 || !launcher_.isRunning(download_.pid); }
    // The file's coming into being is the cancel (one that cannot be made cancels
    // nothing: the wait then gives the download up to the watch).
    void Cancel() override { QFile(cancelFileIn(download_.followFolder)).open(QIODevice::WriteOnly); }

private:
    platform::ProcessLauncher& launcher_;
    WatchedDownload download_;
};

QString OutsideDownloader::Downloader_Exe_Path() const { return settings_.Downloader_Exe_Path; }

QString OutsideDownloader::Kurse_Folder() const {
    return platform::resolvePath(files_.App_Path() + QStringLiteral("/DATA/Kurse"));
}

QString OutsideDownloader::Portfolio_List_File(const QString& fileName) const {
    return platform::resolvePath(files_.App_Path() + QStringLiteral("/DATA/PORTFOLIOS/") + fileName);
}

QString OutsideDownloader::Sector_List_File(const QString& sector) const {
    if (!platform::isSafeName(sector)) return QString();
    return Portfolio_List_File(QStringLiteral("temp_Sektor_") + sector + QStringLiteral(".list"));
}

bool OutsideDownloader::Write_Symbol_List(const QString& path, const QStringList& symbols) {
    return writeListFile(files_, path, symbols);
}

void OutsideDownloader::Show_Downloader_Not_Installed() {
    msg_.Show(texts_.Msg_YGHD_Not_Installed_Header,
              texts_.Msg_YGHD_Not_Installed_Text_01 + kCrLf + texts_.Msg_YGHD_Not_Installed_Text_02 + kCrLf +
                  texts_.Msg_YGHD_Not_Installed_Text_03,
              platform::MsgStyleInformation);
}

void OutsideDownloader::Show_File_Not_Available(const QString& path) {
    msg_.Show(texts_.Msg_File_Not_Available_Header, texts_.Msg_File_Not_Available_Text_01 + path,
              platform::MsgStyleInformation);
}

bool OutsideDownloader::Start_Downloader(DownloaderForm form, const QString& listPath, const DownloadWait& waitFor) {
    const QString program = Downloader_Exe_Path();
    if (!files_.File_Exists(program)) {
        Show_Downloader_Not_Installed();
        return false;
    }
    WatchedDownload download;
    download.resultPath = newResultFile();
    if (waitFor && !download.resultPath.isEmpty()) download.followFolder = newFollowFolder();
    QStringList environment;
    if (!download.resultPath.isEmpty())
        environment.append(QString::fromLatin1(kDownloadResultVariable) + u'=' + download.resultPath);
    if (!download.followFolder.isEmpty())
        environment += {QString::fromLatin1(kDownloadProgressVariable) + u'=' + progressFileIn(download.followFolder),
                        QString::fromLatin1(kDownloadCancelVariable) + u'=' + cancelFileIn(download.followFolder)};
    if (!launcher_.startWatchable(program, Downloader_Arguments(form, listPath, Kurse_Folder()), environment,
                                  &download.pid)) {
        forget(download);
        files_.Log_Error(FileServices::kFileAccessError,
                         QStringLiteral("The downloader could not be started: ") + program);
        return false;
    }
    if (download.resultPath.isEmpty()) return true;
    watched_.push_back(download);
    if (!watchTimer_.isActive()) watchTimer_.start();
    // A launcher that cannot tell the process (0) leaves nothing to wait for.
    if (download.followFolder.isEmpty() || download.pid == 0) return true;
    FollowedDownload followed(launcher_, download);
    waitFor(followed);
    Check_Watched_Downloads();
    return true;
}

void OutsideDownloader::Check_Watched_Downloads() {
    for (auto download = watched_.begin(); download != watched_.end();) {
        QByteArray text;
        platform::readFileBytes(download->resultPath, text);
        // Asked after the file: a download that wrote its result and ended in between is
        // not taken for one that ended without a result.
        if (text.isEmpty() && launcher_.isRunning(download->pid)) {
            ++download;
            continue;
        }
        if (text.isEmpty()) platform::readFileBytes(download->resultPath, text);
        forget(*download);
        download = watched_.erase(download);
        // Without a result (another downloader, or one that was ended) nothing can be said.
        if (const std::optional<DownloadResult> result = Read_Download_Result(text)) {
            Log_Refused_Answers(*result);
            Log_Moved_Rows(*result);
            unsaid_.push_back(*result);
        }
    }
    if (watched_.empty()) watchTimer_.stop();
    if (!unsaid_.empty()) msg_.Run_After_Boxes(this, [this] { showEnded(); });
}

void OutsideDownloader::Log_Refused_Answers(const DownloadResult& result) {
    using Kind = DownloadFailure::Kind;
    for (qsizetype k = 0; k < result.failedSymbols.size(); ++k) {
        const Kind kind = result.failures.value(k).kind;
        if (kind == Kind::Cut || kind == Kind::TooLarge)
            files_.Log_Error(kWebAnswerError, QStringLiteral("kv-download %1: answer refused: %2")
                                                  .arg(platform::withSteeringCharactersShown(result.failedSymbols[k]),
                                                       platform::withSteeringCharactersShown(result.failedReasons.value(k))));
    }
}

void OutsideDownloader::Log_Moved_Rows(const DownloadResult& result) {
    for (const MovedShare& share : result.movedShares)
        files_.Log_Error(
            kStoredRowsMovedError,
            QStringLiteral("kv-download %1: %2 stored rows that can be no prices moved to %3: %4")
                .arg(platform::withSteeringCharactersShown(share.symbol))
                .arg(share.rows)
                .arg(platform::withSteeringCharactersShown(share.file), namedDates(share).join(QStringLiteral(", "))));
}

QString OutsideDownloader::Changed_Field_Text(const QString& field) const {
    if (field == QLatin1String("open")) return texts_.Msg_Download_Changed_Open;
    if (field == QLatin1String("high")) return texts_.Msg_Download_Changed_High;
    if (field == QLatin1String("low")) return texts_.Msg_Download_Changed_Low;
    if (field == QLatin1String("close")) return texts_.Msg_Download_Changed_Close;
    if (field == QLatin1String("volume")) return texts_.Msg_Download_Changed_Volume;
    return field;
}

QString OutsideDownloader::Failure_Text(const DownloadFailure& failure, const QString& printed) const {
    using Kind = DownloadFailure::Kind;
    // What kv-download quoted is shown as text: nothing in it may steer how the box shows it.
    const auto shown = [](const QString& text) { return platform::withSteeringCharactersShown(text); };
    const auto withReason = [&](const QString& text) {
        return failure.detail.isEmpty()
                   ? text
                   : text + QStringLiteral(" (") + shown(platform::systemReasonOf(failure.detail)) + u')';
    };
    switch (failure.kind) {
        case Kind::Unknown:
            break;
        case Kind::InvalidSymbol:
            return texts_.Msg_Download_Reason_Symbol;
        case Kind::NoAnswer:
            return texts_.Msg_Download_Reason_No_Answer;
        case Kind::NotReached:
            return texts_.Msg_Download_Reason_Not_Reached + shown(failure.detail);
        case Kind::Closed:
            return texts_.Msg_Download_Reason_Closed;
        case Kind::HttpStatus:
            return texts_.Msg_Download_Reason_Status + shown(failure.detail);
        case Kind::TooLarge:
            return texts_.Msg_Prices_Refused_Too_Large;
        case Kind::Cut:
            return texts_.Msg_Prices_Refused_Cut;
        case Kind::InvalidAddress:
            return texts_.Msg_Download_Reason_Address;
        case Kind::NoHistory:
            return texts_.Msg_Prices_Refused_No_History;
        case Kind::NoDay:
            // The line quoted, as the share click quotes what it could not read (an earlier
            // kv-download left only the line's number).
            return texts_.Msg_Download_Reason_No_Day +
                   (failure.value.isEmpty() ? QString::number(failure.line) : shown(failure.value));
        case Kind::NoDays:
            return texts_.Msg_Download_Reason_No_Days;
        case Kind::Refused: {
            const QString fault = Price_Row_Fault_Text(texts_, failure.fault, shown(failure.date), shown(failure.value),
                                                       shown(failure.limit));
            // The day and the value name the row, as the share click names them.
            if (fault.isEmpty()) break;
            return fault;
        }
        case Kind::NotRead:
            return texts_.Msg_Download_Reason_Not_Read + shown(failure.file);
        case Kind::NotPutAside:
            return withReason(texts_.Msg_Download_Reason_Not_Put_Aside + shown(failure.file));
        case Kind::NotWritten:
            return withReason(texts_.Msg_File_Not_Written_Text_01 + shown(failure.file));
        case Kind::KeptChanging:
            return texts_.Msg_Download_Reason_Kept_Changing + shown(failure.file);
        case Kind::NoFolder:
            return texts_.Msg_Download_Reason_No_Folder + shown(failure.file);
    }
    // kv-download's own words, in short.
    return shortReason(printed, kReasonLength);
}

QString OutsideDownloader::Download_Ended_Text(const DownloadResult& result) const {
    // What kv-download left is shown as text: nothing in it may steer how the box shows it.
    const auto shown = [](const QString& text) { return platform::withSteeringCharactersShown(text); };
    // A box holds a few lines: a long list is cut (kv-download's output names every one).
    const auto appendCut = [](QStringList& lines, const QStringList& named) {
        lines += named.mid(0, kNamedShares);
        if (named.size() > kNamedShares) lines.append(QStringLiteral("\u2026"));
    };
    QStringList lines;
    if (result.cancelled > 0) {
        // How many shares were done before the cancel, and which were not downloaded for it.
        lines.append(texts_.Msg_Download_Cancelled_Text_01 + QString::number(result.symbols - result.cancelled) +
                     texts_.Msg_Download_Cancelled_Text_02 + QString::number(result.symbols) +
                     texts_.Msg_Download_Cancelled_Text_03);
        QStringList cancelled;
        for (const QString& symbol : result.cancelledSymbols) cancelled.append(shown(symbol));
        if (!cancelled.isEmpty()) {
            lines.append(texts_.Msg_Download_Cancelled_Shares_Text.trimmed());
            appendCut(lines, cancelled);
        }
    }
    if (result.failed == 0) {
        if (result.cancelled == 0)
            lines.append(texts_.Msg_Download_Complete_Text_01 + QString::number(result.symbols) +
                         texts_.Msg_Download_Complete_Text_02);
    } else {
        // After a cancel its line has said that the download ended.
        if (result.cancelled == 0)
            lines.append(texts_.Msg_Download_Incomplete_Text_01 + QString::number(result.failed) +
                         texts_.Msg_Download_Incomplete_Text_02 + QString::number(result.symbols) +
                         texts_.Msg_Download_Incomplete_Text_03);
        // One line a share, with why in the program's words (kv-download's own in short
        // where the result does not say).
        QStringList failed;
        for (qsizetype k = 0; k < result.failedSymbols.size(); ++k) {
            const QString reason = Failure_Text(result.failures.value(k), result.failedReasons.value(k));
            failed.append(shown(result.failedSymbols[k]) +
                          (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + u')'));
        }
        if (!failed.isEmpty()) {
            lines.append(texts_.Msg_Download_Failed_Shares_Text.trimmed());
            appendCut(lines, failed);
        }
    }
    lines.append(texts_.Msg_Download_Changed_Days_Text + QString::number(result.changed));
    QStringList changed;
    for (const ChangedShare& share : result.changedShares) {
        QString line = shown(share.symbol) + texts_.Msg_Download_Changed_Share_Text_01 +
                       QString::number(share.changedDays) + texts_.Msg_Download_Changed_Share_Text_02 +
                       QString::number(share.storedDays) + texts_.Msg_Download_Changed_Share_Text_03;
        if (!share.field.isEmpty())
            line += texts_.Msg_Download_Changed_Share_Text_04 + QString::number(share.largestChangePercent, 'f', 1) +
                    QStringLiteral(" % (") + Changed_Field_Text(share.field) +
                    texts_.Msg_Download_Changed_Share_Text_05 + shown(share.date) + u')';
        changed.append(line);
    }
    appendCut(lines, changed);
    // The shares whose price files held rows that can be no prices, with the rows' dates
    // and the file that keeps them.
    if (!result.movedShares.isEmpty()) {
        lines.append(texts_.Msg_Download_Moved_Rows_Text + QString::number(result.movedShares.size()));
        QStringList moved;
        for (const MovedShare& share : result.movedShares)
            moved.append(shown(share.symbol) + texts_.Msg_Download_Moved_Share_Text_01 +
                         namedDates(share).join(QStringLiteral(", ")) + texts_.Msg_Download_Moved_Share_Text_02 +
                         shown(share.file));
        appendCut(lines, moved);
    }
    if (result.ended.isValid())
        lines.append(texts_.Msg_Download_Ended_At_Text + result.ended.toString(QStringLiteral("yyyy/MM/dd hh:mm")));
    return lines.join(kCrLf);
}

void OutsideDownloader::showEnded() {
    const std::vector<DownloadResult> ended = std::move(unsaid_);
    unsaid_.clear();
    for (const DownloadResult& result : ended) {
        const QString& header = result.cancelled > 0 ? texts_.Msg_Download_Cancelled_Header
                                : result.failed == 0 ? texts_.Msg_Download_Ended_Header
                                                     : texts_.Msg_Update_Incomplete_Header;
        msg_.Show(header, Download_Ended_Text(result), platform::MsgStyleInformation);
    }
}

bool OutsideDownloader::Start_Single_Share_Download(const QString& symbol) {
    const QString list = Portfolio_List_File(QString::fromLatin1(kAllPricesList));
    if (!Write_Symbol_List(list, {symbol})) return false;
    return Start_Downloader(DownloaderForm::A, list);
}

void OutsideDownloader::Run_Initial_Stock_Download(InitialDownloadView& view) {
    if (msg_.Show(texts_.Msg_Initial_Download_Header,
                  texts_.Msg_Initial_Download_Text_01 + kCrLf + texts_.Msg_Initial_Download_Text_02,
                  platform::MsgStyleQuestionYesNo) != platform::MsgAnswerYes) {
        view.Set_Wait_Cursor(false);
        msg_.Show(texts_.Msg_No_Initial_Download_Header, texts_.Msg_No_Initial_Download_Text_01,
                  platform::MsgStyleInformation);
        return;
    }
    if (!files_.File_Exists(Downloader_Exe_Path())) {
        Show_Downloader_Not_Installed();
        return;
    }
    // The list is installed with the program; without it the downloader would get nothing.
    const QString list = Portfolio_List_File(QString::fromLatin1(kInitialUpdateList));
    if (!files_.File_Exists(list)) {
        Show_File_Not_Available(list);
        return;
    }
    // Only a download that was started ends the question for good.
    if (Start_Downloader(DownloaderForm::A, list))
        settings_.Save_Setting(kProgramSection, kInitialUpdateKey, QStringLiteral("Yes"));
}

void Prepare_Initial_Download_Setting(ProgramSettings& settings) {
    if (settings.Setting(kProgramSection, kInitialUpdateKey).isEmpty())
        settings.Save_Setting(kProgramSection, kInitialUpdateKey, QStringLiteral("No"));
}

}  // namespace marketdata
