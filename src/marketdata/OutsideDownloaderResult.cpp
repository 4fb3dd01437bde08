#include "marketdata/OutsideDownloaderResult.h"

#include <QList>

namespace marketdata {

QByteArray Download_Result_Text(const DownloadResult& result) {
    return "symbols=" + QByteArray::number(result.symbols) + "\nfailed=" + QByteArray::number(result.failed) + '\n';
}

std::optional<DownloadResult> Read_Download_Result(const QByteArray& text) {
    std::optional<int> symbols, failed;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        bool ok = false;
        const int value = line.mid(equals + 1).trimmed().toInt(&ok);
        if (!ok || value < 0) continue;
        const QByteArray key = line.left(equals).trimmed();
        if (key == "symbols") symbols = value;
        if (key == "failed") failed = value;
    }
    if (!symbols || !failed || *failed > *symbols) return std::nullopt;
    return DownloadResult{*symbols, *failed};
}

}  // namespace marketdata
