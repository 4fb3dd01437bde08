#pragma once
// List files: portfolios (DATA/PORTFOLIOS/<name>.List), sector lists
// (DATA/SECTORS/<sector>/<list>.List) and the index names (DATA/Indices.List).
#include <QString>
#include <QStringList>

class FileServices;

namespace marketdata {

// The items of a list file's text: items are separated by commas and line ends (CR LF,
// LF or a lone CR); blanks around an item are dropped and an item in double quotes is
// the text between them (commas included). Empty lines hold no item.
QStringList readListItems(const QString& text);

// The items of the list file at 'path'; a missing file has none.
QStringList readListFile(const FileServices& files, const QString& path);

// Rewrites the list file atomically with one entry per line, each followed by CR LF; an
// empty list gives an empty file. An entry that would not read back as itself (empty,
// holding a comma, with blanks at an end) is written in double quotes, so a list read
// and rewritten keeps every item. The file is held in Windows-1252, as other installations
// read it, where that code page holds its text. A file read in UTF-8 (or a new one) whose
// text Windows-1252 cannot hold ("ČEZ.PR") is written in UTF-8, so such a list can still be
// changed; a file in Windows-1252 stays so. A failed write (also an entry with a character
// a Windows-1252 file lacks) is logged, kept as the file services' Last_Write_Problem and
// returns false.
bool writeListFile(FileServices& files, const QString& path, const QStringList& entries);

}  // namespace marketdata
