// kv-download: the price downloader the program starts with a symbol list and its price
// folder. See downloadUsage() for the command line.
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

#include "marketdata/OutsideDownloaderResult.h"
#include "marketdata/QuoteAddresses.h"
#include "marketdata/download/DownloadOptions.h"
#include "marketdata/download/PriceDownload.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/TextCodec.h"

namespace {

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// The counts for the program that started the download, into the file it named (only
// while that file is there: a program that has ended took it away).
void leaveResult(int symbols, int failed) {
    const QString path = qEnvironmentVariable(marketdata::kDownloadResultVariable);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    platform::writeFileAtomic(path, marketdata::Download_Result_Text({symbols, failed}));
}

int wrongCall(const QString& problem) {
    print(stderr, QStringLiteral("kv-download: %1\nTry 'kv-download --help'.\n").arg(problem));
    return 2;
}

QString historyAddress(const marketdata::DownloadOptions& options) {
    using marketdata::QuoteAddresses;
    if (!options.historyAddress.isEmpty())
        return marketdata::baseAddressOr(options.historyAddress, QuoteAddresses::kDefaultHistory);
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

    const auto parsed = marketdata::parseDownloadArguments(QCoreApplication::arguments().mid(1));
    if (const QString* problem = std::get_if<QString>(&parsed)) return wrongCall(*problem);
    const auto& options = std::get<marketdata::DownloadOptions>(parsed);
    if (options.help) {
        print(stdout, marketdata::downloadUsage());
        return 0;
    }

    QByteArray listBytes;
    const QString listFile = platform::resolvePath(options.listFile);
    if (!platform::readFileBytes(listFile, listBytes))
        return wrongCall(QStringLiteral("cannot read the list %1").arg(listFile));
    const QStringList symbols = marketdata::downloadSymbols(platform::decodeText(listBytes));
    const QString folder = platform::ensureFolder(options.targetFolder);
    if (folder.isEmpty()) {
        leaveResult(static_cast<int>(symbols.size()), static_cast<int>(symbols.size()));
        return wrongCall(QStringLiteral("cannot create the folder %1").arg(options.targetFolder));
    }

    // What a killed run left in the folder: only the temporary files no live write holds.
    platform::removeInterruptedWrites(folder, false);

    marketdata::PriceDownloadSettings settings;
    settings.historyAddress = historyAddress(options);
    settings.from = options.from;
    settings.to = QDate::currentDate();
    settings.parallel = options.parallel;
    settings.timeoutMs = options.timeoutSeconds * 1000;

    const bool terminal = isatty(fileno(stderr)) != 0;
    const auto outcomes = marketdata::downloadPrices(symbols, folder, settings, [&](int done, int failed, int total) {
        if (terminal) print(stderr, QStringLiteral("\r%1/%2 done, %3 failed").arg(done).arg(total).arg(failed));
    });
    if (terminal) print(stderr, QStringLiteral("\n"));

    int failed = 0;
    int shorter = 0;
    for (const auto& outcome : outcomes) {
        if (outcome.answerShorterThanFile()) {
            ++shorter;
            print(stdout, QStringLiteral("kv-download: %1: the answer held %2 days, the file %3; the file keeps "
                                         "its other days and now holds %4\n")
                              .arg(outcome.symbol)
                              .arg(outcome.answerDays)
                              .arg(outcome.storedDays)
                              .arg(outcome.days));
        }
        if (outcome.ok) continue;
        ++failed;
        print(stderr, QStringLiteral("kv-download: %1: %2\n").arg(outcome.symbol, outcome.error));
    }
    print(stdout, QStringLiteral("kv-download: %1 of %2 symbols downloaded, %3 failed, %4 with an answer shorter "
                                 "than the file\n")
                      .arg(outcomes.size() - static_cast<std::size_t>(failed))
                      .arg(outcomes.size())
                      .arg(failed)
                      .arg(shorter));
    leaveResult(static_cast<int>(outcomes.size()), failed);
    return failed > 0 ? 1 : 0;
}
