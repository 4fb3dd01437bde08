/*
 * Parses kv-download's command line into DownloadOptions, or into the text of what is wrong with
 * it, and holds the --help text. Arguments are read left to right. The options of the downloader
 * forms are recognised only to be passed over, and each option that takes a value consumes the
 * next argument. When an option is given twice, the later value overrides the earlier one.
 */
#include "marketdata/download/DownloadOptions.h"

#include <QSet>

namespace marketdata {

namespace {

// The options of the forms that take a value, and those that stand alone.
const QSet<QString> kFormValueOptions = {"-c", "-D", "-j", "-l", "-u", "-n", "-f"};
// These flags take no value, so they consume no following argument.
const QSet<QString> kFormFlags = {"-a", "-x"};

// A value as a command line written for another system may pass it: quotes that only
// grouped it ("<LIST>", ""Y"") are dropped.
QString unquoted(QString value) {
    while (value.startsWith(u'"')) value.remove(0, 1);
    while (value.endsWith(u'"')) value.chop(1);
    // Every leading and trailing quote is removed, while quotes inside the value stay. A value
    // made only of quotes comes out empty.
    return value;
}

// The text is trimmed before reading. Example: "8 " with range 1..64 gives 8, while "65" or
// "eight" gives false. On false, 'value' keeps whatever it held.
bool readWholeNumber(const QString& text, int low, int high, int& value) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < low || number > high) return false;
    value = number;
    return true;
}

}  // namespace

QString downloadUsage() {
    return QStringLiteral(
        "Usage: kv-download -s LIST -d FOLDER [options]\n"
        "Downloads the daily price history of every symbol in LIST (one symbol per line) from the\n"
        "quote service's history address and writes FOLDER/<SYMBOL>.csv in the price-file format\n"
        "(yyyy/mm/dd,open,high,low,close,volume, oldest day first). An answer counts only when it\n"
        "is a whole history (the header line Date,Open,High,Low,Close,Volume, then days) whose\n"
        "rows can all be trading days: an answer with a date that is no calendar day, a day after\n"
        "tomorrow, a negative or non-finite value, or one date twice with different prices is\n"
        "refused. A failed symbol leaves its file as it was. The answer's days replace the stored\n"
        "days of the same date (each symbol whose answer changed stored prices is printed with\n"
        "the number of days and the largest change), and every stored day the answer lacks\n"
        "stays: a file never loses days.\n"
        "\n"
        "  -s LIST                  the symbol list file\n"
        "  -d FOLDER                the price folder (created when missing)\n"
        "  --parallel N             downloads at once (default 8)\n"
        "  --timeout SECONDS        time-out of one symbol's download (default 60)\n"
        "  --from yyyy-mm-dd        the first day asked for (default 1900-01-01)\n"
        "  --settings FILE          the program's settings store (default: the user's)\n"
        "  --history-address URL    the history address instead of the setting\n"
        "                           _Programm/Kursdienst_Historie_Adresse\n"
        "  -h, --help               this text\n"
        "The options -c -D -j -l -u -n -f (with a value) and -a -x are accepted and passed over.\n"
        "Exit status: 0 when every symbol was downloaded, 1 when any failed or was cancelled,\n"
        "2 for a wrong call.\n"
        "When the variable KV_DOWNLOAD_RESULT names an existing file, the counts are written\n"
        "into it at the end (symbols=N, failed=K, changed=C, ended=TIME and failedSymbol=S for\n"
        "each failed symbol, one per line) for the program that started the download.\n"
        "When KV_DOWNLOAD_PROGRESS names an existing file, it is rewritten as the symbols are\n"
        "done (done=N, failed=K, total=M). When the file KV_DOWNLOAD_CANCEL names comes into\n"
        "being, no further symbol is begun and the downloads under way are given up (their\n"
        "files stay as they were; an answer that has come is joined whole); the result then\n"
        "counts them as cancelled=C, with cancelledSymbol=S for each.\n"
        "KV_DOWNLOAD_NOW=yyyy-mm-ddThh:mm:ss sets the time taken as now instead of the system's.\n");
}

std::variant<DownloadOptions, QString> parseDownloadArguments(const QStringList& arguments) {
    DownloadOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString option = arguments[i].trimmed();
        // Blank arguments are passed over, for example those left by doubled separators.
        if (option.isEmpty()) continue;
        // Parsing goes on after help, so a wrong option later on the line still returns its error.
        if (option == QLatin1String("-h") || option == QLatin1String("--help")) {
            options.help = true;
            continue;
        }
        // Flags are matched before the value check, so -a or -x may stand last.
        if (kFormFlags.contains(option)) continue;
        // Every other option needs a following argument, even an unknown one. So "--bogus" given
        // last reports a missing value, not an unknown option.
        if (i + 1 >= arguments.size()) return QStringLiteral("the option %1 needs a value").arg(option);
        // The value is consumed even for the form options that are ignored. Only the option itself
        // is trimmed here; the numbers and --from trim their values where they are read.
        const QString value = unquoted(arguments[++i]);
        if (kFormValueOptions.contains(option)) continue;
        if (option == QLatin1String("-s"))
            options.listFile = value;
        else if (option == QLatin1String("-d"))
            options.targetFolder = value;
        else if (option == QLatin1String("--settings"))
            options.settingsFile = value;
        else if (option == QLatin1String("--history-address"))
            options.historyAddress = value;
        else if (option == QLatin1String("--parallel")) {
            // A number out of range ends the parse with this text; options.parallel is never left
            // half-read.
            if (!readWholeNumber(value, 1, 64, options.parallel))
                return QStringLiteral("--parallel takes a number from 1 to 64, not %1").arg(value);
        } else if (option == QLatin1String("--timeout")) {
            if (!readWholeNumber(value, 1, 3600, options.timeoutSeconds))
                return QStringLiteral("--timeout takes seconds from 1 to 3600, not %1").arg(value);
        } else if (option == QLatin1String("--from")) {
            // Only an ISO day is taken. "2020-02-30" is invalid and gives the error.
            options.from = QDate::fromString(value.trimmed(), Qt::ISODate);
            if (!options.from.isValid()) return QStringLiteral("--from takes a day as yyyy-mm-dd, not %1").arg(value);
        } else {
            return QStringLiteral("unknown option %1").arg(option);
        }
    }
    // With help, -s and -d are not required, so "kv-download -h" alone succeeds.
    if (options.help) return options;
    if (options.listFile.isEmpty()) return QStringLiteral("the symbol list (-s LIST) is missing");
    if (options.targetFolder.isEmpty()) return QStringLiteral("the price folder (-d FOLDER) is missing");
    return options;
}

}  // namespace marketdata
