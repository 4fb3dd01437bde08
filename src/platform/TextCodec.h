#pragma once
// Text files: read as UTF-8 when the bytes are valid UTF-8 (a byte-order mark is dropped),
// otherwise as Windows-1252, the code page of the files the program grew up with.
//
// Written in one of two encodings. The files the program shares with other installations
// (trading systems, filters, depots, watchlists, portfolio and sector lists, the CSV
// exports) hold Windows-1252, one byte per character, as every reader of those formats
// expects; a portfolio or sector list whose text Windows-1252 cannot hold is written in
// UTF-8 instead (unless the file is already in Windows-1252), so it stays changeable. The
// program's own files (settings, the report page) are UTF-8 without a byte-order mark.
#include <QByteArray>
#include <QString>

namespace platform {

enum class TextEncoding { Utf8, Windows1252 };

QString decodeText(const QByteArray& bytes);
// UTF-8.
QByteArray encodeText(const QString& text);
// The text in the encoding. Windows-1252 has no byte for most characters beyond Latin-1
// ("Č", "→"; "€" and "Š" it has): such a text is not encoded (false, 'bytes' untouched) and
// 'unstorable' receives each character it lacks once, in the order they occur. Nothing
// is replaced, so nothing is lost without the caller knowing.
bool encodeText(const QString& text, TextEncoding encoding, QByteArray& bytes, QString* unstorable = nullptr);

// The Windows-1252 reading of one byte (bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D map to the
// control characters of the same number, as the system does).
char16_t windows1252ToUnicode(unsigned char byte);
// The byte of a character in Windows-1252; -1 when the code page has none.
int unicodeToWindows1252(char16_t character);

// A text from outside the user's hands (a company name from the quote service) in the
// letters Windows-1252 has: a letter it lacks becomes its base letter when it is one with
// a mark ("Č" → "C", "ő" → "o", "Ł" → "L"), any other character it lacks becomes "?".
QString windows1252Letters(const QString& text);

// The characters as a message names them: each in quotes with its code point,
// "Č" (U+010C), separated by a comma and a blank.
QString describeCharacters(const QString& characters);

// A character that is not shown as itself but steers how the text around it is shown: a
// control character (line ends and tabs among them), a format character (the
// right-to-left override that makes "Apple \u202Eexe.cnI" read "Apple Inc.exe",
// zero-width joiners) or a line or paragraph separator.
bool isSteeringCharacter(char32_t c);
// The text with each steering character written as its code point, "U+202E", so a line
// that holds it (the error log's) shows what came and nothing steers how it reads.
QString withSteeringCharactersShown(const QString& text);

// Splits a text into lines at CR LF, LF or a lone CR; a last line without line end is
// kept; a final line end does not make an empty last line.
QStringList splitLines(const QString& text);

}  // namespace platform
