#include "depot/RecordFiles.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"

namespace depot {
namespace {

bool writeBytes(FileServices& files, const QString& path, const QByteArray& bytes, const char* routine) {
    if (path.trimmed().isEmpty()) return false;
    const QString target = platform::resolvePath(path);
    QString error;
    if (platform::writeFileAtomic(target, bytes, &error)) return true;
    files.Log_Error(FileServices::kFileAccessError,
                    QStringLiteral("%1 %2: %3").arg(QLatin1String(routine), target, error));
    return false;
}

}  // namespace

bool rewriteRecordFile(FileServices& files, const QString& path, const QString& text, const char* routine) {
    return writeBytes(files, path, platform::encodeText(text), routine);
}

bool appendRecordLine(FileServices& files, const QString& path, const QString& line, const char* routine) {
    if (path.trimmed().isEmpty()) return false;
    QByteArray bytes;
    platform::readFileBytes(platform::resolvePath(path), bytes);
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r')) bytes.append("\r\n");
    bytes.append(platform::encodeText(line));
    return writeBytes(files, path, bytes, routine);
}

bool deleteRecordFile(FileServices& files, const QString& path, const char* routine) {
    if (path.trimmed().isEmpty()) return false;
    const QString target = platform::resolvePath(path);
    if (!QFileInfo::exists(target)) return true;
    QFile file(target);
    if (file.remove()) return true;
    files.Log_Error(FileServices::kFileAccessError,
                    QStringLiteral("%1 %2: %3").arg(QLatin1String(routine), target, file.errorString()));
    return false;
}

QString fileDisplayName(const QString& path) {
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= separator) return QStringLiteral("Unbekannt");
    return path.mid(separator + 1, dot - separator - 1);
}

void MalformedLineReport::report(FileServices& files, const char* routine, const QString& path,
                                 const QList<int>& lines) {
    if (lines.isEmpty() || (path == lastPath_ && lines == lastLines_)) return;
    lastPath_ = path;
    lastLines_ = lines;
    QStringList numbers;
    for (int line : lines) numbers.append(QString::number(line));
    files.Log_Error(FileServices::kFileAccessError, QStringLiteral("%1 %2: lines skipped (not a whole entry): %3")
                                                        .arg(QLatin1String(routine), path, numbers.join(u',')));
}

}  // namespace depot
