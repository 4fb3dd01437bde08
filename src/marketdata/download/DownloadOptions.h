#pragma once
// The command line of kv-download. It understands both forms the program starts a
// downloader with,
//   -c 20 -D 1 -j 1 -l 0 -u 1 -n Y -s <LIST> -d <KURSE> -a -x -f 2
//   -s <LIST> -d <KURSE> -j 1 -D 1 -l 0 -u 1 -n Y -a -x -f 2
// (the options besides -s and -d belong to the downloader the forms were made for and
// are accepted and passed over), and options of its own.
#include <QDate>
#include <QString>
#include <QStringList>
#include <variant>

namespace marketdata {

struct DownloadOptions {
    QString listFile;         // -s: the symbol list, one symbol per line
    QString targetFolder;     // -d: the price folder
    int parallel = 8;         // --parallel N: downloads at once (1..64)
    int timeoutSeconds = 60;  // --timeout S: one symbol's download (1..3600)
    QString settingsFile;     // --settings FILE: the program's settings store ("" = default)
    QString historyAddress;   // --history-address URL: instead of the setting
    QDate from{1900, 1, 1};   // --from yyyy-mm-dd: the first day asked for
    bool help = false;        // --help, -h
};

// The options, or the text of what is wrong with the command line.
std::variant<DownloadOptions, QString> parseDownloadArguments(const QStringList& arguments);

// The text of --help.
QString downloadUsage();

}  // namespace marketdata
