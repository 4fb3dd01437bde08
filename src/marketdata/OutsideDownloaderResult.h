#pragma once
// What a price download the program started leaves for it: the program names a file in
// the environment variable KV_DOWNLOAD_RESULT of the downloader it starts, and kv-download
// writes there when it ends, one "key=value" a line: "symbols=N", "failed=K",
// "changed=C", "ended=yyyy-mm-ddThh:mm:ss" and "failedSymbol=S" for each symbol that
// failed. Another downloader passes the variable over; the program then learns nothing,
// as before.
#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <optional>

namespace marketdata {

inline constexpr const char* kDownloadResultVariable = "KV_DOWNLOAD_RESULT";
// The time kv-download takes as now (yyyy-mm-ddThh:mm:ss) instead of the system's: the
// day it asks the history up to, and the end it leaves in the result. For tests.
inline constexpr const char* kDownloadNowVariable = "KV_DOWNLOAD_NOW";

struct DownloadResult {
    int symbols = 0;            // symbols of the list
    int failed = 0;             // symbols whose file was left as it was
    int changed = 0;            // symbols whose answer changed stored days
    QDateTime ended;            // when the download ended (invalid: not said)
    QStringList failedSymbols;  // the symbols that failed, in the list's order
};

QByteArray Download_Result_Text(const DownloadResult& result);
// nullopt for a text that does not hold the counts of symbols and failed ones as whole
// numbers with failed <= symbols; the other lines are taken where they can be read.
std::optional<DownloadResult> Read_Download_Result(const QByteArray& text);

}  // namespace marketdata
