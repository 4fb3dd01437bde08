/*
 * Carries out the file services on paths passed through platform::resolvePath. Text writes encode
 * first and then go to Write_File_Bytes, which writes atomically. Appends read the old content and
 * rewrite the whole file in one encoding. Read_Whole_File and Write_File_Bytes first call
 * cleanBeside, which sweeps the temporaries of interrupted writes once per folder and remembers
 * that folder in cleanFolders_. Every failed write goes through writeFailed, into Errhandler.txt
 * in the program folder and into lastProblem_, which the mutex guards and Last_Write_Problem hands
 * out. The two folder listings fill the public result arrays in place.
 */
#include "shell/FileServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"

namespace {
// The line end that the line writers add and the error log ends each entry with. Append_To_File
// also puts it between an old part that has no line end and the new text.
const QString kCrLf = QStringLiteral("\r\n");

// The entries of one kind of a folder (not hidden, not "." or "..", not the temporary
// file of an interrupted write), sorted by name without regard to case; none when the
// folder does not exist.
QStringList listFolder(const QString& folder, QDir::Filters kind) {
    const QDir dir(platform::resolvePath(folder));
    if (!dir.exists()) return {};
    // NoDotAndDotDot drops the two self entries. Because QDir::Hidden is not in the filter, Qt
    // leaves hidden entries out.
    QStringList names = dir.entryList(kind | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Drops every name that the platform takes for the temporary file of an interrupted write, so
    // no listing offers one to the user.
    names.removeIf(platform::isInterruptedWriteName);
    return names;
}

// Puts the names into the shared result array from index 0; what lies beyond them stays.
// Returns their number.
int storeListing(const QStringList& names, QStringList& target) {
    // The array only grows. With 5 old entries and 3 new names, indexes 0 to 2 are replaced and 3
    // to 4 keep the earlier listing, so readers must go by the returned count, never by the
    // array's size.
    if (target.size() < names.size()) target.resize(names.size());
    for (qsizetype k = 0; k < names.size(); ++k) target[k] = names[k];
    return static_cast<int>(names.size());
}
}  // namespace

// The program folder is kept in the form toSlashes gives, with trailing slashes chopped, so
// appPath_ + "/Errhandler.txt" has one separator. "C:/Prog//" becomes "C:/Prog", while a lone "/"
// stays because the loop stops at size 1.
FileServices::FileServices(QString programFolder, const platform::Clock& clock)
    : appPath_(platform::toSlashes(std::move(programFolder))), clock_(clock) {
    while (appPath_.size() > 1 && appPath_.endsWith(u'/')) appPath_.chop(1);
}

// A folder fails isFile. A file that exists but does not open for reading also gives false. The
// QFile closes when it leaves scope.
bool FileServices::File_Exists(const QString& path) const {
    if (path.isEmpty()) return false;
    QFileInfo info(platform::resolvePath(path));
    if (!info.isFile()) return false;
    QFile file(info.filePath());
    return file.open(QIODevice::ReadOnly);
}

// An empty path and a failed read both give "", so a missing file reads like an empty one. Only a
// successful read sweeps its folder.
QString FileServices::Read_Whole_File(const QString& path) const {
    if (path.isEmpty()) return QString();
    const QString resolved = platform::resolvePath(path);
    QByteArray bytes;
    if (!platform::readFileBytes(resolved, bytes)) return QString();
    cleanBeside(resolved);
    return platform::decodeText(bytes);
}

bool FileServices::Write_Text_File(const QString& path, const QString& text, platform::TextEncoding encoding) {
    return Write_Whole_File(path, text + kCrLf, encoding, "Write_Text_File");
}

bool FileServices::Append_Line_To_File(const QString& path, const QString& text, platform::TextEncoding encoding) {
    return Append_To_File(path, text + kCrLf, encoding, "Append_Line_To_File");
}

// A blank or whitespace-only path gives false at once. Nothing is logged and lastProblem_ keeps
// what it held.
bool FileServices::Write_Whole_File(const QString& path, const QString& text, platform::TextEncoding encoding,
                                    const char* routine) {
    if (path.trimmed().isEmpty()) return false;
    const QString target = platform::resolvePath(path);
    QByteArray bytes;
    QString unstorable;
    // Encoding fails when the text holds characters the encoding cannot store. They come back in
    // unstorable, the failure is logged and kept, and nothing is written, so the old file stays
    // whole.
    if (!platform::encodeText(text, encoding, bytes, &unstorable))
        return writeFailed(routine, target,
                           QStringLiteral("characters the file's code page lacks: ") +
                               platform::describeCharacters(unstorable),
                           unstorable);
    return Write_File_Bytes(target, bytes, routine);
}

bool FileServices::Append_To_File(const QString& path, const QString& text, platform::TextEncoding encoding,
                                  const char* routine) {
    if (path.trimmed().isEmpty()) return false;
    const QString target = platform::resolvePath(path);
    // The old part is read as text and written again with the new one, so the file ends up
    // in one encoding whatever the old part was held in.
    QByteArray old;
    // The result is not checked: a missing file leaves old empty, so the append creates the file
    // with just the new text.
    platform::readFileBytes(target, old);
    QString whole = platform::decodeText(old);
    // Example: an old "a\r\nb" gets CR LF first, giving "a\r\nb\r\n" followed by the text. An
    // empty old part, or one that already ends in CR or LF, gets nothing added.
    if (!whole.isEmpty() && !whole.endsWith(u'\n') && !whole.endsWith(u'\r')) whole += kCrLf;
    return Write_Whole_File(target, whole + text, encoding, routine);
}

bool FileServices::Write_File_Bytes(const QString& path, const QByteArray& bytes, const char* routine) {
    if (path.trimmed().isEmpty()) return false;
    const QString target = platform::resolvePath(path);
    // The sweep runs before the atomic write starts, so any temporary file this write makes is not
    // there yet when it runs.
    cleanBeside(target);
    QString error;
    if (!platform::writeFileAtomic(target, bytes, &error)) return writeFailed(routine, target, error, QString());
    // A write that works clears the kept problem, so Last_Write_Problem only ever reports a
    // failure newer than the last success.
    QMutexLocker lock(&mutex_);
    lastProblem_ = {};
    return true;
}

bool FileServices::Delete_File(const QString& path, const char* routine) {
    if (path.trimmed().isEmpty()) return false;
    const QString target = platform::resolvePath(path);
    // Nothing at the path counts as deleted. A dangling symbolic link gives false to exists but
    // true to isSymLink, so it still goes on to remove().
    if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink()) return true;
    QFile file(target);
    if (file.remove()) return true;
    return writeFailed(routine, target, QStringLiteral("delete: ") + file.errorString(), QString());
}

bool FileServices::Copy_File(const QString& source, const QString& target, bool missingSourceIsEmpty) {
    if (target.isEmpty()) return false;
    QByteArray content;
    // A failed read stops here unless missingSourceIsEmpty, in which case the empty content is
    // written and the result is the write's own. The target is resolved inside Write_File_Bytes.
    if (!platform::readFileBytes(platform::resolvePath(source), content) && !missingSourceIsEmpty) return false;
    return Write_File_Bytes(target, content, "Copy_File");
}

FileWriteProblem FileServices::Last_Write_Problem() const {
    QMutexLocker lock(&mutex_);
    return lastProblem_;
}

bool FileServices::writeFailed(const char* routine, const QString& target, const QString& error,
                               const QString& unstorable) {
    Log_Error(kFileAccessError, QStringLiteral("%1 %2: %3").arg(QLatin1String(routine), target, error));
    QMutexLocker lock(&mutex_);
    // For an I/O error the system reason is kept and unstorable is empty. For an encoding failure
    // the reason stays empty and unstorable holds the characters, which is the case
    // File_Not_Written_Text tells apart.
    lastProblem_ = {target, unstorable.isEmpty() ? platform::systemReasonOf(error) : QString(), unstorable};
    return false;
}

// The lookup and the insert each take the mutex on their own, so the sweep itself runs unlocked. A
// folder is remembered only when the sweep reports success, so a failed sweep is tried again on
// the next read or write there.
void FileServices::cleanBeside(const QString& resolvedPath) const {
    const QString folder = QFileInfo(resolvedPath).absolutePath();
    {
        QMutexLocker lock(&mutex_);
        if (cleanFolders_.contains(folder)) return;
    }
    if (!platform::removeInterruptedWritesBeside(resolvedPath)) return;
    QMutexLocker lock(&mutex_);
    cleanFolders_.insert(folder);
}

void FileServices::List_Files_In_Folder(const QString& folder) {
    // The last index is the count minus one: an empty or missing folder gives -1, and 4 files give
    // 3.
    Dir_File_Last_Index = storeListing(listFolder(folder, QDir::Files), Dir_File_Names) - 1;
}

QStringList FileServices::List_Subfolders(const QString& folder, int /*attributes*/) {
    const QStringList names = listFolder(folder, QDir::Dirs);
    Subfolder_Count = storeListing(names, Subfolder_List);
    return names;
}

// Counts every comma in the text, whether it stands inside quotes or not.
int FileServices::Count_Commas(const QString& text) {
    return static_cast<int>(text.count(u','));
}

void FileServices::Log_Error(ErrorInfo& error) {
    // Number 0 means no error: nothing is written and the error is not cleared.
    if (error.Number == 0) return;
    // The time comes from the injected clock as day.month.year hours:minutes:seconds.
    // withSteeringCharactersShown keeps the entry on one line.
    const QString line = clock_.now().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QStringLiteral("\t ; \t") +
                         QString::number(error.Number) + QStringLiteral(" ; \t") +
                         platform::withSteeringCharactersShown(error.Description) + kCrLf;
    const QString target = platform::resolvePath(appPath_ + QStringLiteral("/Errhandler.txt"));
    // The log is the last resort: a failure to append is not logged again.
    platform::appendToFile(target, platform::encodeText(line));
    // Cleared after writing, so a later call with the same ErrorInfo does not log it twice.
    error.Clear();
}

void FileServices::Log_Error(int number, const QString& description) {
    // Wraps the pair in a temporary ErrorInfo; a number of 0 logs nothing here either.
    ErrorInfo error{number, description};
    Log_Error(error);
}
