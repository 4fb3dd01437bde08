#pragma once
// What a price download the program started leaves for it: the program names a file in
// the environment variable KV_DOWNLOAD_RESULT of the downloader it starts, and kv-download
// writes its counts there when it ends ("symbols=N" and "failed=K", one per line). Another
// downloader passes the variable over; the program then learns nothing, as before.
#include <QByteArray>
#include <optional>

namespace marketdata {

inline constexpr const char* kDownloadResultVariable = "KV_DOWNLOAD_RESULT";

struct DownloadResult {
    int symbols = 0;  // symbols of the list
    int failed = 0;   // symbols whose file was left as it was
};

QByteArray Download_Result_Text(const DownloadResult& result);
// nullopt for a text that does not hold both counts as whole numbers with failed <= symbols.
std::optional<DownloadResult> Read_Download_Result(const QByteArray& text);

}  // namespace marketdata
