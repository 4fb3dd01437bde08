// kv-download: the price downloader the program starts with a symbol list and its price
// folder. See downloadUsage() for the command line.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

#include "marketdata/DownloadProgress.h"
#include "marketdata/OutsideDownloaderResult.h"
#include "marketdata/QuoteAddresses.h"
#include "marketdata/RefusedPriceRows.h"
#include "marketdata/download/DownloadOptions.h"
#include "marketdata/download/PriceDownload.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/TextCodec.h"

namespace {

// Writes the text's UTF-8 bytes as they are, with no line end added: callers end their own lines,
// and the terminal's progress line uses a leading "\r" to overwrite itself.
void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// The counts for the program that started the download, into the file it named (only
// while that file is there: a program that has ended took it away).
void leaveResult(const marketdata::DownloadResult& result) {
    const QString path = qEnvironmentVariable(marketdata::kDownloadResultVariable);
    // An unset variable, or a path that is no existing file, leaves nothing behind: the result
    // goes only into a file the starting program has already made.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    platform::writeFileAtomic(path, marketdata::Download_Result_Text(result));
}

// How far the download has come, for the program that waits for it (only while the file it
// named is there), each count once.
class ProgressFile {
public:
    ProgressFile() : path_(qEnvironmentVariable(marketdata::kDownloadProgressVariable)) {}
    void write(const marketdata::DownloadProgress& progress) {
        // Skips the write when no file was named, when the same counts were already written
        // successfully, or when the file has gone. For example, {3, 0, 10} written and then asked
        // again is skipped; if that write failed, written_ is false and the same counts are tried
        // once more.
        if (path_.isEmpty() || (written_ && progress == last_) || !QFileInfo(path_).isFile()) return;
        written_ = platform::writeFileAtomic(path_, marketdata::Download_Progress_Text(progress));
        // last_ is taken even after a failed write; the false written_ keeps the comparison from
        // skipping the next attempt.
        last_ = progress;
    }

private:
    QString path_;
    marketdata::DownloadProgress last_;
    bool written_ = false;
};

// The program's cancel: the file it named has come into being.
bool cancelRequested() {
    // The variable is read once, at the first call; after that, each call only checks whether the
    // file exists. downloadPrices asks this on every progress poll.
    static const QString path = qEnvironmentVariable(marketdata::kDownloadCancelVariable);
    return !path.isEmpty() && QFileInfo::exists(path);
}

// The system's time, or the one KV_DOWNLOAD_NOW fixes (yyyy-mm-ddThh:mm:ss), so a test
// knows which day is today and when the download ended.
QDateTime now() {
    // An unset or unreadable value gives an invalid QDateTime, so the system clock is used. Both
    // settings.to and result.ended come from here, so a fixed time sets today and the end time
    // together.
    const QDateTime fixed = QDateTime::fromString(qEnvironmentVariable(marketdata::kDownloadNowVariable), Qt::ISODate);
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

// "the largest price change 312.5 % (the close of 2010/01/04)"; for days whose prices all
// stayed, "only volumes changed; the largest volume change 25.0 % (the volume of 2012/01/06)".
QString largestChangeText(const marketdata::SymbolOutcome& outcome) {
    // Indexed by largestChangeField, so the order must stay open, high, low, close, matching
    // fields 0 to 3.
    static const char* const kPrices[] = {"open", "high", "low", "close"};
    const auto percent = [](double change) { return QString::number(change * 100.0, 'f', 1) + QStringLiteral(" %"); };
    if (outcome.largestChangeField >= 0 && outcome.largestChangeField <= 3)
        return QStringLiteral("the largest price change %1 (the %2 of %3)")
            .arg(percent(outcome.largestChange), QLatin1String(kPrices[outcome.largestChangeField]),
                 outcome.largestChangeDate);
    // With no price field recorded, a changed day whose prices did not all stay can only have
    // changed a price stored as 0, because such a price has no relative change. Example: stored
    // close 0, answer close 5 gives changedDays 1, volumeOnlyDays 0 and field -1.
    if (outcome.volumeOnlyDays < outcome.changedDays) return QStringLiteral("prices stored as 0 changed");
    // Every changed day changed only its volume, but each of those stored volumes was 0, so no
    // largest volume change and no date were kept.
    if (outcome.largestVolumeChangeDate.isEmpty()) return QStringLiteral("only volumes changed");
    return QStringLiteral("only volumes changed; the largest volume change %1 (the volume of %2)")
        .arg(percent(outcome.largestVolumeChange), outcome.largestVolumeChangeDate);
}

// What the result file says of a symbol whose answer changed stored days.
marketdata::ChangedShare changedShareOf(const marketdata::SymbolOutcome& outcome) {
    marketdata::ChangedShare share;
    share.symbol = outcome.symbol;
    share.changedDays = outcome.changedDays;
    share.storedDays = outcome.storedDays;
    // A non-empty name means a price change was recorded; otherwise the code falls through to the
    // volume case.
    share.field = marketdata::Changed_Field_Name(outcome.largestChangeField);
    if (!share.field.isEmpty()) {
        share.largestChangePercent = outcome.largestChange * 100.0;
        share.date = outcome.largestChangeDate;
        return share;
    }
    // Days whose prices all stayed: the largest change is a volume's, as printed.
    if (outcome.volumeOnlyDays < outcome.changedDays || outcome.largestVolumeChangeDate.isEmpty()) return share;
    // Field 4 is the volume, the fifth value of a record.
    share.field = marketdata::Changed_Field_Name(4);
    share.largestChangePercent = outcome.largestVolumeChange * 100.0;
    share.date = outcome.largestVolumeChangeDate;
    return share;
}

int wrongCall(const QString& problem) {
    print(stderr, QStringLiteral("kv-download: %1\nTry 'kv-download --help'.\n").arg(problem));
    // Exit code 2 marks a wrong call or a list or folder that cannot be used, apart from the 1
    // that main returns for failed or cancelled symbols.
    return 2;
}

QString historyAddress(const marketdata::DownloadOptions& options) {
    using marketdata::QuoteAddresses;
    // An address given on the command line wins over the settings file; in both cases
    // baseAddressOr is given the default history address.
    if (!options.historyAddress.isEmpty())
        return marketdata::baseAddressOr(options.historyAddress, QuoteAddresses::kDefaultHistory);
    // With no settings file given, the program's default settings file is read, resolved like the
    // other paths.
    const QString storeFile =
        options.settingsFile.isEmpty() ? platform::ProgramFolder::defaultSettingsFilePath() : options.settingsFile;
    const platform::SettingsStore store(platform::resolvePath(storeFile));
    return marketdata::baseAddressOr(store.value(QStringLiteral("_Programm"), QuoteAddresses::kHistoryKey),
                                     QuoteAddresses::kDefaultHistory);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(platform::kProductName));
    QCoreApplication::setOrganizationName(QString());

    // mid(1) drops the program's own name. The result holds either a problem text or the parsed
    // options.
    const auto parsed = marketdata::parseDownloadArguments(QCoreApplication::arguments().mid(1));
    if (const QString* problem = std::get_if<QString>(&parsed)) return wrongCall(*problem);
    const auto& options = std::get<marketdata::DownloadOptions>(parsed);
    if (options.help) {
        print(stdout, marketdata::downloadUsage());
        return 0;
    }

    QByteArray listBytes;
    const QString listFile = platform::resolvePath(options.listFile);
    // An unreadable list ends the run before any result file is written, so the waiting program
    // gets no counts.
    if (!platform::readFileBytes(listFile, listBytes))
        return wrongCall(QStringLiteral("cannot read the list %1").arg(listFile));
    const QStringList symbols = marketdata::downloadSymbols(platform::decodeText(listBytes));
    const QString folder = platform::ensureFolder(options.targetFolder);
    // An empty path means the folder could not be made. Every symbol is then reported failed, each
    // with a NoFolder failure naming the folder as given, so the waiting program sees why before
    // exit code 2.
    if (folder.isEmpty()) {
        marketdata::DownloadResult result;
        result.symbols = result.failed = static_cast<int>(symbols.size());
        result.ended = now();
        result.failedSymbols = symbols;
        result.failedReasons = QStringList(symbols.size(), QStringLiteral("the price folder cannot be created"));
        marketdata::DownloadFailure noFolder;
        noFolder.kind = marketdata::DownloadFailure::Kind::NoFolder;
        noFolder.file = options.targetFolder;
        result.failures = QList<marketdata::DownloadFailure>(symbols.size(), noFolder);
        leaveResult(result);
        return wrongCall(QStringLiteral("cannot create the folder %1").arg(options.targetFolder));
    }

    // What a killed run left in the folder: only the temporary files no live write holds.
    platform::removeInterruptedWrites(folder, false);

    marketdata::PriceDownloadSettings settings;
    settings.historyAddress = historyAddress(options);
    settings.from = options.from;
    // Today comes from now(), so a fixed KV_DOWNLOAD_NOW also fixes the last day asked for and the
    // latest answer day accepted.
    settings.to = now().date();
    settings.parallel = options.parallel;
    settings.timeoutMs = options.timeoutSeconds * 1000;

    // The overwriting "\r" progress line goes only to a terminal, so a redirected stderr is not
    // filled with progress lines.
    const bool terminal = isatty(fileno(stderr)) != 0;
    ProgressFile progressFile;
    const int total = static_cast<int>(symbols.size());
    // Counts of zero are written before any request, so the waiting program learns the total at
    // once.
    progressFile.write({0, 0, total});
    const auto outcomes = marketdata::downloadPrices(
        symbols, folder, settings,
        [&](int done, int failed, int total) {
            progressFile.write({done, failed, total});
            if (terminal) print(stderr, QStringLiteral("\r%1/%2 done, %3 failed").arg(done).arg(total).arg(failed));
        },
        cancelRequested);
    // Ends the overwritten progress line so the report below starts on a line of its own.
    if (terminal) print(stderr, QStringLiteral("\n"));

    marketdata::DownloadResult result;
    result.symbols = static_cast<int>(outcomes.size());
    int shorter = 0;
    for (const auto& outcome : outcomes) {
        if (outcome.answerShorterThanFile()) {
            ++shorter;
            // The file keeps the days the answer lacks; when the answer changed days it
            // held, that is said on a line of its own.
            print(stdout,
                  QStringLiteral("kv-download: %1: the answer held %2 days, the file %3; the file %4now "
                                 "holds %5\n")
                      .arg(outcome.symbol)
                      .arg(outcome.answerDays)
                      .arg(outcome.storedDays)
                      .arg(outcome.changedStoredDays() ? QString() : QStringLiteral("keeps its other days and "))
                      .arg(outcome.days));
        }
        if (outcome.changedStoredDays()) {
            ++result.changed;
            print(stdout, QStringLiteral("kv-download: %1: the answer changed %2 of the %3 stored days; %4\n")
                              .arg(outcome.symbol)
                              .arg(outcome.changedDays)
                              .arg(outcome.storedDays)
                              .arg(largestChangeText(outcome)));
            result.changedShares.append(changedShareOf(outcome));
        }
        if (!outcome.movedRows.empty()) {
            // The result counts the dates these rows carry and names at most kNamedMovedDates of
            // them; the printed line gives the row count.
            const QStringList dates = marketdata::refusedRowDates(outcome.movedRows);
            result.movedShares.append({outcome.symbol, static_cast<int>(dates.size()), outcome.movedTo,
                                       dates.mid(0, marketdata::kNamedMovedDates)});
            const bool one = outcome.movedRows.size() == 1;
            print(stdout, QStringLiteral("kv-download: %1: %2 stored %3 that can be no %4 moved to %5: %6\n")
                              .arg(outcome.symbol)
                              .arg(outcome.movedRows.size())
                              .arg(one ? QStringLiteral("row") : QStringLiteral("rows"),
                                   one ? QStringLiteral("price was") : QStringLiteral("prices were"), outcome.movedTo,
                                   marketdata::refusedRowsText(outcome.movedRows)));
        }
        // Moved rows and changed days are reported above for successful symbols too; only a symbol
        // that was not downloaded goes on below.
        if (outcome.ok) continue;
        // A cancelled symbol kept its file as it was and is not counted as failed.
        if (outcome.cancelled) {
            ++result.cancelled;
            result.cancelledSymbols.append(outcome.symbol);
            continue;
        }
        ++result.failed;
        result.failedSymbols.append(outcome.symbol);
        result.failedReasons.append(outcome.error);
        result.failures.append(outcome.failure);
        print(stderr, QStringLiteral("kv-download: %1: %2\n").arg(outcome.symbol, outcome.error));
    }
    // Downloaded symbols are those neither failed nor cancelled.
    print(stdout, QStringLiteral("kv-download: %1 of %2 symbols downloaded, %3 failed, %4 with an answer shorter "
                                 "than the file, %5 with changed stored days\n")
                      .arg(result.symbols - result.failed - result.cancelled)
                      .arg(result.symbols)
                      .arg(result.failed)
                      .arg(shorter)
                      .arg(result.changed));
    if (result.cancelled > 0)
        print(stdout,
              QStringLiteral("kv-download: cancelled; %1 of %2 symbols not downloaded, their files as they were\n")
                  .arg(result.cancelled)
                  .arg(result.symbols));
    // Written once more because downloadPrices reports no final progress after a stop. Cancelled
    // symbols are not counted as done, so a stopped run ends with done below total.
    progressFile.write({result.symbols - result.cancelled, result.failed, result.symbols});
    result.ended = now();
    leaveResult(result);
    // Any failed or cancelled symbol gives exit code 1; a full download gives 0.
    return result.failed > 0 || result.cancelled > 0 ? 1 : 0;
}
