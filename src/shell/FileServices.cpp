#include "shell/FileServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// The entries of one kind of a folder (not hidden, not "." or "..", not the temporary
// file of an interrupted write), sorted by name without regard to case; none when the
// folder does not exist.
QStringList listFolder(const QString& folder, QDir::Filters kind) {
    const QDir dir(platform::resolvePath(folder));
    if (!dir.exists()) return {};
    QStringList names = dir.entryList(kind | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    names.removeIf(platform::isInterruptedWriteName);
    return names;
}

// Puts the names into the shared result array from index 0; what lies beyond them stays.
// Returns their number.
int storeListing(const QStringList& names, QStringList& target) {
    if (target.size() < names.size()) target.resize(names.size());
    for (qsizetype k = 0; k < names.size(); ++k) target[k] = names[k];
    return static_cast<int>(names.size());
}
}  // namespace

FileServices::FileServices(QString programFolder, const platform::Clock& clock)
    : appPath_(platform::toSlashes(std::move(programFolder))), clock_(clock) {
    while (appPath_.size() > 1 && appPath_.endsWith(u'/')) appPath_.chop(1);
}

bool FileServices::File_Exists(const QString& path) const {
    if (path.isEmpty()) return false;
    QFileInfo info(platform::resolvePath(path));
    if (!info.isFile()) return false;
    QFile file(info.filePath());
    return file.open(QIODevice::ReadOnly);
}

QString FileServices::Read_Whole_File(const QString& path) const {
    if (path.isEmpty()) return QString();
    QByteArray bytes;
    if (!platform::readFileBytes(platform::resolvePath(path), bytes)) return QString();
    return platform::decodeText(bytes);
}

bool FileServices::Write_Text_File(const QString& path, const QString& text) {
    return writeLine("Write_Text_File", platform::writeFileAtomic, path, text);
}

bool FileServices::Append_Line_To_File(const QString& path, const QString& text) {
    return writeLine("Append_Line_To_File", platform::appendToFile, path, text);
}

bool FileServices::Copy_File(const QString& source, const QString& target, bool missingSourceIsEmpty) {
    if (target.isEmpty()) return false;
    QByteArray content;
    if (!platform::readFileBytes(platform::resolvePath(source), content) && !missingSourceIsEmpty) return false;
    const QString resolved = platform::resolvePath(target);
    QString error;
    if (platform::writeFileAtomic(resolved, content, &error)) return true;
    Log_Error(kFileAccessError, QStringLiteral("Copy_File %1: %2").arg(resolved, error));
    return false;
}

bool FileServices::writeLine(const char* routine, LineWriter writer, const QString& path, const QString& text) {
    if (path.isEmpty()) return false;
    const QString target = platform::resolvePath(path);
    QString error;
    if (!writer(target, platform::encodeText(text + kCrLf), &error)) {
        Log_Error(kFileAccessError, QStringLiteral("%1 %2: %3").arg(QLatin1String(routine), target, error));
        return false;
    }
    return true;
}

void FileServices::List_Files_In_Folder(const QString& folder) {
    Dir_File_Last_Index = storeListing(listFolder(folder, QDir::Files), Dir_File_Names) - 1;
}

QStringList FileServices::List_Subfolders(const QString& folder, int /*attributes*/) {
    const QStringList names = listFolder(folder, QDir::Dirs);
    Subfolder_Count = storeListing(names, Subfolder_List);
    return names;
}

int FileServices::Count_Commas(const QString& text) {
    return static_cast<int>(text.count(u','));
}

void FileServices::Log_Error(ErrorInfo& error) {
    if (error.Number == 0) return;
    const QString line = clock_.now().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
                         QStringLiteral("\t ; \t") + QString::number(error.Number) +
                         QStringLiteral(" ; \t") + error.Description + kCrLf;
    const QString target = platform::resolvePath(appPath_ + QStringLiteral("/Errhandler.txt"));
    // The log is the last resort: a failure to append is not logged again.
    platform::appendToFile(target, platform::encodeText(line));
    error.Clear();
}

void FileServices::Log_Error(int number, const QString& description) {
    ErrorInfo error{number, description};
    Log_Error(error);
}
