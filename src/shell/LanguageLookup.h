#pragma once
// The one rule by which every text is taken from a language file. It is a plain text
// search, not an INI parser: the key (with its "=") is searched from the first occurrence
// of the section header to the end of the file, anywhere in a line and in any later
// section, both without regard to letter case; the value is the rest of that line, not
// trimmed. Windows appliers, message texts and other texts all rely on exactly this.
#include <QString>
#include <optional>

class FileServices;

// A language file's text with its section header found once, so many keys of that
// section can be looked up without searching for the header again.
class LanguageSection {
public:
    LanguageSection(QString text, const QString& header);

    // The value of the key (written with its "="), or nothing when the header or the key
    // is missing. The value ends at the line end (CR LF, LF or a lone CR); a value on a
    // last line without line end runs to the end of the text.
    std::optional<QString> lookup(const QString& key) const;

private:
    QString text_;
    qsizetype start_ = -1;
};

// Language_Lookup(text, "[OTHER]", "FRM_ID_OTHER_DATA_IS_CHECKED="): one key of one section.
std::optional<QString> Language_Lookup(const QString& text, const QString& header, const QString& key);

// The frame every loader and applier shares: the file's whole text, or nothing when the
// path is empty or the file cannot be opened for reading (then nothing is to be applied).
std::optional<QString> Read_Language_File(const FileServices& files, const QString& path);
