#include "marketdata/RefusedPriceRows.h"

#include <QFileInfo>
#include <QSet>

#include "marketdata/ReplaceIfUnchanged.h"
#include "platform/AtomicFile.h"

namespace marketdata {

namespace {

// Another writer (kv-download beside the program) may add rows meanwhile: the file is
// read again right before it is replaced, and the rows joined anew when it changed.
constexpr int kWriteAttempts = 3;

QSet<QByteArray> linesOf(const QByteArray& bytes) {
    QSet<QByteArray> lines;
    QByteArray text = bytes;
    text.replace("\r\n", "\n").replace('\r', '\n');
    for (const QByteArray& line : text.split('\n')) lines.insert(line);
    return lines;
}

}  // namespace

QString refusedRowsPath(const QString& priceFilePath) {
    const QFileInfo file(priceFilePath);
    return file.path() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".refused");
}

bool putRefusedRowsAside(const QString& priceFilePath, const std::vector<RefusedPriceRow>& rows, QString* error) {
    if (rows.empty()) return true;
    const QString path = refusedRowsPath(priceFilePath);
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        QByteArray held;
        const bool existed = QFileInfo::exists(path);
        if (existed && !platform::readFileBytes(path, held)) {
            if (error) *error = QStringLiteral("the file cannot be read");
            return false;
        }
        QSet<QByteArray> present = linesOf(held);
        QByteArray added;
        for (const RefusedPriceRow& row : rows) {
            const QByteArray line = QByteArray::fromStdString(row.line);
            if (present.contains(line)) continue;
            present.insert(line);
            added += line + "\r\n";
        }
        if (added.isEmpty()) return true;
        QByteArray file = held;
        if (!file.isEmpty() && !file.endsWith('\n') && !file.endsWith('\r')) file += "\r\n";
        file += added;
        bool changed = false;
        if (replaceIfUnchanged(path, existed, held, file, &changed, error)) return true;
        if (!changed) return false;
    }
    if (error) *error = QStringLiteral("the file kept changing while it was written");
    return false;
}

QStringList refusedRowDates(const std::vector<RefusedPriceRow>& rows) {
    QStringList dates;
    for (const RefusedPriceRow& row : rows) dates.append(QString::fromStdString(row.problem.date));
    return dates;
}

QString refusedRowsText(const std::vector<RefusedPriceRow>& rows) {
    QStringList texts;
    for (const RefusedPriceRow& row : rows)
        texts.append(QString::fromStdString(quotedPart(row.line) + " (" + row.problem.reason() + ")"));
    return texts.join(QStringLiteral("; "));
}

}  // namespace marketdata
