/*
 * Writes and reads the three-line progress report of a price download: the writer puts done,
 * failed and total one to a line, and the reader takes them back only when all three counts are
 * present and consistent.
 */
#include "marketdata/DownloadProgress.h"

#include <QList>

namespace marketdata {

QByteArray Download_Progress_Text(const DownloadProgress& progress) {
    return "done=" + QByteArray::number(progress.done) + "\nfailed=" + QByteArray::number(progress.failed) +
           "\ntotal=" + QByteArray::number(progress.total) + '\n';
}

std::optional<DownloadProgress> Read_Download_Progress(const QByteArray& text) {
    std::optional<int> done, failed, total;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QByteArray key = line.left(equals).trimmed();
        bool ok = false;
        const int count = line.mid(equals + 1).trimmed().toInt(&ok);
        if (!ok || count < 0) continue;
        if (key == "done") done = count;
        if (key == "failed") failed = count;
        if (key == "total") total = count;
    }
    // Lines without '=' or with a negative or non-numeric count are skipped, and a repeated key
    // keeps its last value, so "done=3\nfailed=1" alone gives nullopt, as does done=5 with
    // total=4.
    if (!done || !failed || !total || *failed > *done || *done > *total) return std::nullopt;
    return DownloadProgress{*done, *failed, *total};
}

}  // namespace marketdata
