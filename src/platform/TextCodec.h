#pragma once
// Text files: read as UTF-8 when the bytes are valid UTF-8 (a byte-order mark is dropped),
// otherwise as Windows-1252, the code page of the files the program grew up with.
// Written as UTF-8 without a byte-order mark.
#include <QByteArray>
#include <QString>

namespace platform {

QString decodeText(const QByteArray& bytes);
QByteArray encodeText(const QString& text);

// The Windows-1252 reading of one byte (bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D map to the
// control characters of the same number, as the system does).
char16_t windows1252ToUnicode(unsigned char byte);

// Splits a text into lines at CR LF, LF or a lone CR; a last line without line end is
// kept; a final line end does not make an empty last line.
QStringList splitLines(const QString& text);

}  // namespace platform
