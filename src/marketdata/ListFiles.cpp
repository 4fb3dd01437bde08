#include "marketdata/ListFiles.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"

namespace marketdata {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Appends the items of one line.
void readLineItems(const QString& line, QStringList& items) {
    const qsizetype n = line.size();
    qsizetype k = 0;
    for (;;) {
        while (k < n && isBlank(line[k])) ++k;
        QString item;
        if (k < n && line[k] == u'"') {
            const qsizetype close = line.indexOf(u'"', k + 1);
            const qsizetype end = close < 0 ? n : close;
            item = line.mid(k + 1, end - k - 1);
            k = end;
            while (k < n && line[k] != u',') ++k;
        } else {
            qsizetype comma = line.indexOf(u',', k);
            if (comma < 0) comma = n;
            qsizetype end = comma;
            while (end > k && isBlank(line[end - 1])) --end;
            item = line.mid(k, end - k);
            k = comma;
        }
        items.append(item);
        if (k >= n) return;
        ++k;  // past the comma: another item follows, even an empty one
    }
}

// An item as the reader gives it back: bare when that reads as the item, else in double
// quotes (an empty item, one with a comma, blanks at an end, or a leading quote). A quoted
// item ends at the next quote, so an item that needs quotes and holds a quote has no
// written form; the reader never gives one, and it is written bare.
QString writtenItem(const QString& item) {
    const bool bare = !item.isEmpty() && !item.contains(u',') && !item.startsWith(u'"') && item.trimmed() == item;
    if (bare || item.contains(u'"')) return item;
    return u'"' + item + u'"';
}

// A file whose bytes are text in Windows-1252: it holds bytes above 0x7F that are no
// UTF-8 (the reader takes UTF-8 wherever the bytes are valid UTF-8).
bool isWindows1252File(const QString& path) {
    QByteArray bytes;
    if (!platform::readFileBytes(path, bytes)) return false;
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);  // the decoder works only when its result is taken
    return decoder.hasError();
}

// Windows-1252 where it holds the text or the file already is in it; otherwise UTF-8.
platform::TextEncoding listEncoding(const QString& path, const QString& text) {
    QByteArray unused;
    if (platform::encodeText(text, platform::TextEncoding::Windows1252, unused) || isWindows1252File(path))
        return platform::TextEncoding::Windows1252;
    return platform::TextEncoding::Utf8;
}

}  // namespace

QStringList readListItems(const QString& text) {
    QStringList items;
    for (const QString& line : platform::splitLines(text)) {
        if (line.trimmed().isEmpty()) continue;
        readLineItems(line, items);
    }
    return items;
}

QStringList readListFile(const FileServices& files, const QString& path) {
    if (!files.File_Exists(path)) return QStringList();
    return readListItems(files.Read_Whole_File(path));
}

bool writeListFile(FileServices& files, const QString& path, const QStringList& entries) {
    if (path.isEmpty()) return false;
    const QString target = platform::resolvePath(path);
    platform::ensureFolder(QFileInfo(target).path());
    if (entries.isEmpty()) return files.Write_File_Bytes(target, QByteArray(), "writeListFile");
    QStringList lines;
    lines.reserve(entries.size());
    for (const QString& entry : entries) lines.append(writtenItem(entry));
    const QString text = lines.join(QStringLiteral("\r\n"));
    return files.Write_Text_File(target, text, listEncoding(target, text));
}

}  // namespace marketdata
