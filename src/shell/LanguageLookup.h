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

// A language file is read only as far as it fits: the shipped ones hold some 60 KB in
// lines of at most a few hundred characters, and every loader and applier searches the
// whole text key by key, so a file of megabytes (a broken or foreign one) would hold the
// start-up for seconds or forever. Only the first kMaxLanguageFileBytes are read (up to
// the last line end within them), and a line longer than kMaxLanguageLineLength
// characters (a key with its value) is left out, as if the file had an empty line there:
// its key is not found and its target keeps its text. The message that says so names
// both limits.
inline constexpr qint64 kMaxLanguageFileBytes = 1024 * 1024;
inline constexpr qsizetype kMaxLanguageLineLength = 4096;

// What the reading left out of a language file.
struct LanguageFileCut {
    bool tooLarge = false;  // the file is larger than kMaxLanguageFileBytes
    int longLines = 0;      // lines left out for their length
    explicit operator bool() const { return tooLarge || longLines > 0; }
};

// The frame every loader and applier shares: the file's text within the limits above, or
// nothing when the path is empty or the file cannot be opened for reading (then nothing
// is to be applied). 'cut' receives what was left out.
std::optional<QString> Read_Language_File(const FileServices& files, const QString& path,
                                          LanguageFileCut* cut = nullptr);
