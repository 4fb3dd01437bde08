#pragma once
// The file services every part of the program uses: file tests, whole-file readers and
// writers, folder listings with their shared result arrays, comma counting and the
// error log Errhandler.txt in the program folder.
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/TextCodec.h"

namespace platform {
class Clock;
}

// Why the last write of the file services failed, for the message that tells the user.
struct FileWriteProblem {
    QString path;        // the file that was to be written
    QString reason;      // the system's reason ("No space left on device"); "" for unstorable text
    QString unstorable;  // the characters the file's code page lacks, when that was the cause
};

// The current error as the error log takes it: a number (0 = none) and its text.
struct ErrorInfo {
    int Number = 0;
    QString Description;
    void Clear() { Number = 0; Description.clear(); }
};

class FileServices {
public:
    // The error number the log gives a file or settings write that failed ("Path/File
    // access error").
    static constexpr int kFileAccessError = 75;

    FileServices(QString programFolder, const platform::Clock& clock);

    const QString& App_Path() const { return appPath_; }

    // True when the path names a plain file that can be opened for reading.
    bool File_Exists(const QString& path) const;
    // The whole file as text (UTF-8, else Windows-1252; line ends kept); "" when the path
    // is empty or no such file exists.
    QString Read_Whole_File(const QString& path) const;
    // Creates or replaces the file with text & CR LF, atomically, in the encoding (the files
    // shared with other installations: Windows-1252). A failed write leaves the old file as
    // it was, is appended to the error log, kept as Last_Write_Problem and returns false; a
    // text with characters the encoding lacks is such a failure, nothing is written.
    bool Write_Text_File(const QString& path, const QString& text,
                         platform::TextEncoding encoding = platform::TextEncoding::Utf8);
    // Appends text & CR LF (creating the file); failures as above. The file is rewritten
    // whole in the encoding, so an append never leaves two encodings in one file.
    bool Append_Line_To_File(const QString& path, const QString& text,
                             platform::TextEncoding encoding = platform::TextEncoding::Utf8);
    // The same two with exactly the text given, logged under the caller's routine name.
    bool Write_Whole_File(const QString& path, const QString& text, platform::TextEncoding encoding,
                          const char* routine);
    // After what the file holds (a line end first when its last line has none).
    bool Append_To_File(const QString& path, const QString& text, platform::TextEncoding encoding,
                        const char* routine);
    // Replaces the file with the bytes (a picture), atomically; failures as above.
    bool Write_File_Bytes(const QString& path, const QByteArray& bytes, const char* routine);
    // Deletes the file; true when it is gone afterwards (also when it never was). A failure
    // is logged and kept as Last_Write_Problem.
    bool Delete_File(const QString& path, const char* routine);
    // What the last failed write of these services was (nothing after a write that worked).
    FileWriteProblem Last_Write_Problem() const;
    // Copies the source's bytes to the target, atomically. A missing source gives false
    // (nothing written) unless missingSourceIsEmpty, which writes an empty target; a failed
    // write is logged and gives false.
    bool Copy_File(const QString& source, const QString& target, bool missingSourceIsEmpty = false);

    // Plain files of the folder (not hidden, not the temporary files of interrupted writes),
    // sorted by name without regard to case, into Dir_File_Names from index 0;
    // Dir_File_Last_Index = count - 1 (-1 when none).
    // Entries beyond the new last index keep what an earlier listing left there.
    void List_Files_In_Folder(const QString& folder);
    QStringList Dir_File_Names;
    int Dir_File_Last_Index = -1;

    // Sub-folders (not "." or ".."), sorted the same way, into Subfolder_List and
    // Subfolder_Count; also returned.
    QStringList List_Subfolders(const QString& folder, int attributes = 0);
    QStringList Subfolder_List;
    int Subfolder_Count = 0;

    static int Count_Commas(const QString& text);

    // Appends "date time TAB ; TAB number ; TAB description" to Errhandler.txt when the
    // error's number is not 0, then clears the error. A description often holds what came
    // from outside (a web answer, a file name): its control and format characters and
    // line separators are written as code points ("U+202E"), so a line never breaks and
    // nothing in it steers how it reads.
    void Log_Error(ErrorInfo& error);
    void Log_Error(int number, const QString& description);

private:
    // Logs the failure and keeps it for Last_Write_Problem; returns false.
    bool writeFailed(const char* routine, const QString& target, const QString& error, const QString& unstorable);
    // Removes the stale temporary files of interrupted writes beside a file read or
    // written; a folder found clean is not looked at again in this run.
    void cleanBeside(const QString& resolvedPath) const;

    QString appPath_;
    const platform::Clock& clock_;
    mutable QMutex mutex_;
    FileWriteProblem lastProblem_;
    mutable QSet<QString> cleanFolders_;
};
