#pragma once
// The one message of a save or export the user asked for that could not be written (a full
// disk, a file-size limit, a read-only file or folder, or a text with characters the file's
// code page lacks): it names the file and the reason, and says that nothing was changed.
#include <QString>

class FileServices;
class LanguageTexts;
struct FileWriteProblem;
namespace platform {
class MessageBoxService;
}

// The message for the file at 'path'; the reason is the file services' last problem when
// it concerns that file.
void Show_File_Not_Written(platform::MessageBoxService& msg, const LanguageTexts& texts, const FileServices& files,
                           const QString& path);
// The message for a file written past the file services (the settings store, a price file
// the update extends), whose problem the writer knows itself.
void Show_File_Not_Written(platform::MessageBoxService& msg, const LanguageTexts& texts,
                           const FileWriteProblem& problem);
// Gives 'written'; when it is false, shows the message for the path (an empty path names no
// file and is not said).
bool Say_If_Not_Written(bool written, platform::MessageBoxService& msg, const LanguageTexts& texts,
                        const FileServices& files, const QString& path);
// The message text itself.
QString File_Not_Written_Text(const LanguageTexts& texts, const QString& path, const FileWriteProblem& problem);
