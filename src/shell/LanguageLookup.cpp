#include "shell/LanguageLookup.h"

#include <QFile>
#include <algorithm>

#include "platform/PathResolver.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"

LanguageSection::LanguageSection(QString text, const QString& header) : text_(std::move(text)) {
    start_ = header.isEmpty() ? -1 : text_.indexOf(header, 0, Qt::CaseInsensitive);
}

std::optional<QString> LanguageSection::lookup(const QString& key) const {
    if (start_ < 0 || key.isEmpty()) return std::nullopt;
    const qsizetype found = text_.indexOf(key, start_, Qt::CaseInsensitive);
    if (found < 0) return std::nullopt;
    const qsizetype valueStart = found + key.size();
    // The value ends at the line end: CR LF, LF, or a lone CR; a last line without line
    // end runs to the end of the text.
    qsizetype valueEnd = valueStart;
    while (valueEnd < text_.size() && text_.at(valueEnd) != u'\n' && text_.at(valueEnd) != u'\r')
        ++valueEnd;
    return text_.mid(valueStart, valueEnd - valueStart);
}

std::optional<QString> Language_Lookup(const QString& text, const QString& header, const QString& key) {
    return LanguageSection(text, header).lookup(key);
}

namespace {

bool isLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }

// The text without its lines longer than the limit (their line ends stay).
QString withoutLongLines(const QString& text, int& longLines) {
    QString kept;
    qsizetype copied = 0;  // text before this is in 'kept' (or, while nothing was left out, unchanged)
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineEnd(text.at(end))) ++end;
        if (end - start > kMaxLanguageLineLength) {
            ++longLines;
            kept.append(QStringView(text).mid(copied, start - copied));
            copied = end;
        }
        start = end + 1;
    }
    if (longLines == 0) return text;
    kept.append(QStringView(text).mid(copied));
    return kept;
}

}  // namespace

std::optional<QString> Read_Language_File(const FileServices& files, const QString& path, LanguageFileCut* cut) {
    if (path.isEmpty() || !files.File_Exists(path)) return std::nullopt;
    QFile file(platform::resolvePath(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.read(kMaxLanguageFileBytes + 1);
    LanguageFileCut what;
    if (bytes.size() > kMaxLanguageFileBytes) {
        // Up to the last line end that fits, so no line (and no character) is cut in two.
        what.tooLarge = true;
        bytes.truncate(kMaxLanguageFileBytes);
        const qsizetype lineEnd = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
        bytes.truncate(lineEnd + 1);
    }
    QString text = withoutLongLines(platform::decodeText(bytes), what.longLines);
    if (cut) *cut = what;
    return text;
}
