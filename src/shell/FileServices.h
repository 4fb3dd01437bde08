#pragma once
// The file services every part of the program uses: file tests, whole-file readers and
// writers, folder listings with their shared result arrays, comma counting and the
// error log Errhandler.txt in the program folder.
#include <QString>
#include <QStringList>

namespace platform {
class Clock;
}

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
    // Creates or replaces the file with text & CR LF, atomically. A failed write leaves
    // the old file as it was, is appended to the error log and returns false.
    bool Write_Text_File(const QString& path, const QString& text);
    // Appends text & CR LF (creating the file); false and logged on failure.
    bool Append_Line_To_File(const QString& path, const QString& text);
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
    // error's number is not 0, then clears the error.
    void Log_Error(ErrorInfo& error);
    void Log_Error(int number, const QString& description);

private:
    // Writes text & CR LF with the platform writer; a failure is logged under the routine's
    // name and returns false.
    using LineWriter = bool (*)(const QString& path, const QByteArray& data, QString* error);
    bool writeLine(const char* routine, LineWriter writer, const QString& path, const QString& text);

    QString appPath_;
    const platform::Clock& clock_;
};
