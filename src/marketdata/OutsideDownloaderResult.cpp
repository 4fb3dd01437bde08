#include "marketdata/OutsideDownloaderResult.h"

#include <QList>

namespace marketdata {

namespace {

const QByteArray kFailedSymbolKey = "failedSymbol";

std::optional<int> countOf(const QByteArray& value) {
    bool ok = false;
    const int count = value.trimmed().toInt(&ok);
    return ok && count >= 0 ? std::optional<int>(count) : std::nullopt;
}

}  // namespace

QByteArray Download_Result_Text(const DownloadResult& result) {
    QByteArray text = "symbols=" + QByteArray::number(result.symbols) +
                      "\nfailed=" + QByteArray::number(result.failed) +
                      "\nchanged=" + QByteArray::number(result.changed) + '\n';
    if (result.ended.isValid()) text += "ended=" + result.ended.toString(Qt::ISODate).toUtf8() + '\n';
    for (const QString& symbol : result.failedSymbols) text += kFailedSymbolKey + '=' + symbol.toUtf8() + '\n';
    return text;
}

std::optional<DownloadResult> Read_Download_Result(const QByteArray& text) {
    std::optional<int> symbols, failed;
    DownloadResult result;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1);
        if (key == "symbols") symbols = countOf(value);
        if (key == "failed") failed = countOf(value);
        if (key == "changed") result.changed = countOf(value).value_or(0);
        if (key == "ended") result.ended = QDateTime::fromString(QString::fromUtf8(value.trimmed()), Qt::ISODate);
        if (key == kFailedSymbolKey) result.failedSymbols.append(QString::fromUtf8(value.trimmed()));
    }
    if (!symbols || !failed || *failed > *symbols) return std::nullopt;
    result.symbols = *symbols;
    result.failed = *failed;
    return result;
}

}  // namespace marketdata
