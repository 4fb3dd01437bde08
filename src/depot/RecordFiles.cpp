/*
 * Sends every write, append and delete of a record file through the file services, with
 * Windows-1252 and the caller's routine name for the log. Also gives the display name of a list
 * file and logs malformed lines without repeats.
 */
#include "depot/RecordFiles.h"

#include <algorithm>

#include <QStringList>

#include "platform/TextCodec.h"
#include "shell/FileServices.h"

namespace depot {

bool rewriteRecordFile(FileServices& files, const QString& path, const QString& text, const char* routine) {
    return files.Write_Whole_File(path, text, platform::TextEncoding::Windows1252, routine);
}

bool appendRecordLine(FileServices& files, const QString& path, const QString& line, const char* routine) {
    return files.Append_To_File(path, line, platform::TextEncoding::Windows1252, routine);
}

bool deleteRecordFile(FileServices& files, const QString& path, const char* routine) {
    return files.Delete_File(path, routine);
}

QString fileDisplayName(const QString& path) {
    // Both separators count, so "C:\Depots/Main.dep" and "C:\Depots\Main.dep" give "Main". A path
    // without "." or with its last "." in a folder name, as in "old.v1/depot", gives "Unbekannt".
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= separator) return QStringLiteral("Unbekannt");
    return path.mid(separator + 1, dot - separator - 1);
}

void MalformedLineReport::report(FileServices& files, const char* routine, const QString& path,
                                 const QList<int>& lines) {
    // An empty list logs nothing and leaves the remembered path and lines unchanged, so the same
    // lines read again after a clean read are still not logged twice.
    if (lines.isEmpty() || (path == lastPath_ && lines == lastLines_)) return;
    lastPath_ = path;
    lastLines_ = lines;
    QStringList numbers;
    for (int line : lines) numbers.append(QString::number(line));
    files.Log_Error(FileServices::kFileAccessError, QStringLiteral("%1 %2: lines skipped (not a whole entry): %3")
                                                        .arg(QLatin1String(routine), path, numbers.join(u',')));
}

}  // namespace depot
