#pragma once
// Reading and writing the depot and watchlist files. Every change rewrites the file atomically, so a
// crash or a full disk leaves the previous file whole; a failed write is logged, kept as
// the file services' Last_Write_Problem and reported as false. The files are held in
// Windows-1252 (the format other installations read); a text with a character that code
// page lacks is not written.
#include <QList>
#include <QString>

#include "depot/RecordLists.h"
#include "shell/FileServices.h"

namespace depot {

// Replaces the file with exactly this text. An empty path writes nothing.
bool rewriteRecordFile(FileServices& files, const QString& path, const QString& text, const char* routine);

// Adds one line (already ended by CR LF) after the text the file holds, creating the
// file when missing; a last line without line end gets one first, so the new record
// never joins it. The whole file is written again in Windows-1252, whatever encoding its
// old part had, so it never holds two.
bool appendRecordLine(FileServices& files, const QString& path, const QString& line, const char* routine);

// Deletes the file; true when it is gone afterwards.
bool deleteRecordFile(FileServices& files, const QString& path, const char* routine);

}  // namespace depot

namespace depot {

// The name a list window shows for its file (Depot_Name, Watchlist_Name): the part of the
// path between its last folder separator and its last ".", when that "." comes after the
// separator; otherwise "Unbekannt".
QString fileDisplayName(const QString& path);

// Tells the error log which lines of a file were skipped as malformed. A list that reads
// the same file again (every scroll step re-reads it) reports the same lines only once.
class MalformedLineReport {
public:
    void report(FileServices& files, const char* routine, const QString& path, const QList<int>& lines);

private:
    QString lastPath_;
    QList<int> lastLines_;
};

// Replaces the records with those of the file (an existing one; the caller tests it) and
// gives the numbers of the lines skipped as malformed, which the report logs.
template <class Records>
QList<int> readRecordFile(FileServices& files, const QString& path, Records& records, MalformedLineReport& report,
                          const char* routine) {
    RecordListReading<Records> reading = readRecordLists<Records>(files.Read_Whole_File(path));
    records = std::move(reading.records);
    report.report(files, routine, path, reading.malformedLines);
    return reading.malformedLines;
}

}  // namespace depot
