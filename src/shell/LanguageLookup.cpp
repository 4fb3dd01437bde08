#include "shell/LanguageLookup.h"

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

std::optional<QString> Read_Language_File(const FileServices& files, const QString& path) {
    if (path.isEmpty() || !files.File_Exists(path)) return std::nullopt;
    return files.Read_Whole_File(path);
}
