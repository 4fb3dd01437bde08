/*
 * Holds a sectioned key=value settings file in memory. Sections are kept in file order, each entry
 * with its line already escaped and encoded, and one case-folded index maps section plus key to
 * the entry's position. load reads the file once. put changes one entry and re-encodes only its
 * line. writeFile serialises every header and line and replaces the file atomically. setValue
 * writes at once unless a batch is open or writeLast has closed the store; endBatch writes what a
 * batch left unwritten.
 */
#include "platform/SettingsStore.h"

#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/TextCodec.h"

namespace platform {
namespace {

// What a text is written as: a value (or section name), or a key, which additionally
// escapes "=" (and a leading "[") so the line splits unambiguously.
enum class TextKind { Value, Key };

// A key line "[a=b]" would start with "[" and end with "]" and so be read back as a section
// header. A key therefore escapes "=" anywhere and "[" at its start, while every text escapes "\"
// and line breaks.
bool needsEscape(QChar c, qsizetype position, TextKind kind) {
    if (c == u'\\' || c == u'\n' || c == u'\r') return true;
    return kind == TextKind::Key && (c == u'=' || (position == 0 && c == u'['));
}

void appendEscaped(QString& out, const QString& text, TextKind kind) {
    // Finds the first character that needs an escape. Everything before it is copied in one piece.
    qsizetype first = 0;
    while (first < text.size() && !needsEscape(text[first], first, kind)) ++first;
    if (first == text.size()) {  // the usual case: nothing to escape (a long value is copied at once)
        out += text;
        return;
    }
    out += QStringView(text).left(first);
    for (qsizetype k = first; k < text.size(); ++k) {
        const QChar c = text[k];
        if (c == u'\\')
            out += QLatin1String("\\\\");
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else if (kind == TextKind::Key && c == u'=')
            out += QLatin1String("\\e");
        else if (kind == TextKind::Key && k == 0 && c == u'[')
            out += QLatin1String("\\b");
        else
            out += c;
    }
}

// The character an escape "\c" at 'position' stands for; none when the store never
// writes that escape there.
QChar escapedChar(QChar c, qsizetype position, TextKind kind) {
    if (c == u'\\') return u'\\';
    if (c == u'n') return u'\n';
    if (c == u'r') return u'\r';
    if (kind == TextKind::Key && c == u'e') return u'=';
    // "\b" is only read at position 0, the one place appendEscaped writes it. The position is that
    // of the backslash.
    if (kind == TextKind::Key && c == u'b' && position == 0) return u'[';
    return QChar();
}

// The text as the store wrote it: unescaped when every "\" begins an escape the store
// writes; otherwise it was written by hand and stands as it is.
QString readText(QStringView text, TextKind kind) {
    // Two passes. The first checks that every backslash starts an escape the store writes; one
    // that does not, or a backslash at the very end, leaves the whole text as it stands ("C:\temp"
    // stays "C:\temp"). The second pass can then read text[k + 1] without a range check.
    const qsizetype firstSlash = text.indexOf(u'\\');
    if (firstSlash < 0) return text.toString();
    for (qsizetype k = firstSlash; k < text.size(); ++k) {
        if (text[k] != u'\\') continue;
        if (k + 1 >= text.size() || escapedChar(text[k + 1], k, kind).isNull()) return text.toString();
        ++k;
    }
    QString out;
    out.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == u'\\') {
            out += escapedChar(text[k + 1], k, kind);
            ++k;
        } else {
            out += text[k];
        }
    }
    return out;
}

}  // namespace

// The folder of the file the path finally points to is cleared of interrupted atomic writes before
// the file is read.
SettingsStore::SettingsStore(QString filePath) : filePath_(std::move(filePath)) {
    const QString written = finalLinkTarget(resolvePath(filePath_));
    removeInterruptedWrites(QFileInfo(written).path(), false);
    load();
}

// "Main"/"Width" and "MAIN"/"width" name the same entry. The NUL between the parts keeps section
// "ab" with key "c" apart from section "a" with key "bc".
QString SettingsStore::lookupKey(const QString& section, const QString& key) {
    return section.toCaseFolded() + QChar(0) + key.toCaseFolded();
}

// The header is escaped and encoded once here; serialise only copies it. The new section is
// appended, so its index is the old count.
std::size_t SettingsStore::addSection(const QString& name) {
    const std::size_t s = sections_.size();
    QString header(u'[');
    appendEscaped(header, name, TextKind::Value);
    header += QLatin1String("]\n");
    sections_.push_back({name, encodeText(header), {}});
    sectionIndex_.insert(name.toCaseFolded(), s);
    return s;
}

QByteArray SettingsStore::lineOf(const Entry& entry) {
    QString line;
    line.reserve(entry.key.size() + entry.value.size() + 2);
    appendEscaped(line, entry.key, TextKind::Key);
    line += u'=';
    appendEscaped(line, entry.value, TextKind::Value);
    line += u'\n';
    return encodeText(line);
}

void SettingsStore::load() {
    QByteArray bytes;
    // A missing or unreadable file leaves an empty store.
    if (!readFileBytes(resolvePath(filePath_), bytes)) return;
    const QStringList lines = splitLines(decodeText(bytes));
    bytes.clear();
    // No section yet: lines before the first header are passed over.
    std::size_t current = static_cast<std::size_t>(-1);
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            QString name = readText(QStringView(line).mid(1, line.size() - 2), TextKind::Value);
            auto found = sectionIndex_.constFind(name.toCaseFolded());
            // A header repeated later, in any case, continues the section first read, so its
            // entries join that section.
            current = found != sectionIndex_.cend() ? found.value() : addSection(name);
            continue;
        }
        if (current == static_cast<std::size_t>(-1)) continue;
        qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        QString key = readText(QStringView(line).left(eq), TextKind::Key);
        QString value = readText(QStringView(line).mid(eq + 1), TextKind::Value);
        Section& section = sections_[current];
        QString lk = lookupKey(section.name, key);
        auto found = index_.constFind(lk);
        // A key that appears twice keeps the place of its first line and the value of its last.
        if (found != index_.cend()) {
            sections_[found->first].entries[found->second].value = value;
        } else {
            index_.insert(lk, {current, section.entries.size()});
            section.entries.push_back({key, value, {}});
        }
    }
    // Lines are built only after all duplicates are settled, so each entry is encoded once.
    for (Section& section : sections_)
        for (Entry& entry : section.entries) entry.line = lineOf(entry);
}

QString SettingsStore::value(const QString& section, const QString& key) const {
    auto found = index_.constFind(lookupKey(section, key));
    if (found == index_.cend()) return QString();
    return sections_[found->first].entries[found->second].value;
}

bool SettingsStore::contains(const QString& section, const QString& key) const {
    return index_.contains(lookupKey(section, key));
}

QByteArray SettingsStore::serialise() const {
    qsizetype size = 0;
    for (const Section& section : sections_) {
        // The +1 is the empty line written after each section.
        size += section.header.size() + 1;
        for (const Entry& entry : section.entries) size += entry.line.size();
    }
    QByteArray bytes;
    bytes.reserve(size);
    for (const Section& section : sections_) {
        bytes += section.header;
        for (const Entry& entry : section.entries) bytes += entry.line;
        bytes += '\n';
    }
    return bytes;
}

bool SettingsStore::put(const QString& section, const QString& key, const QString& value) {
    QString lk = lookupKey(section, key);
    auto found = index_.constFind(lk);
    if (found != index_.cend()) {
        Entry& entry = sections_[found->first].entries[found->second];
        // An unchanged value reports false, so setValue starts no write for it.
        if (entry.value == value) return false;
        entry.value = value;
        entry.line = lineOf(entry);
        return true;
    }
    auto sf = sectionIndex_.constFind(section.toCaseFolded());
    // A key in a section not yet known creates that section at the end of the file.
    const std::size_t s = sf != sectionIndex_.cend() ? sf.value() : addSection(section);
    index_.insert(lk, {s, sections_[s].entries.size()});
    Entry entry{key, value, {}};
    entry.line = lineOf(entry);
    sections_[s].entries.push_back(std::move(entry));
    return true;
}

bool SettingsStore::setValue(const QString& section, const QString& key, const QString& value) {
    if (put(section, key, value)) unwritten_ = true;
    // A deferred write still answers true. After writeLast, changes stay in memory only.
    if (inBatch() || !unwritten_ || closed_) return true;
    return writeFile();
}

bool SettingsStore::endBatch() {
    // The depth never goes below zero. The file is written once, when the outermost batch ends
    // with changes pending.
    if (batchDepth_ > 0) --batchDepth_;
    if (inBatch() || !unwritten_ || closed_) return true;
    return writeFile();
}

bool SettingsStore::writeLast() {
    if (closed_) return true;
    // closed_ is set before writing, so a second call does nothing and a later setValue writes
    // nothing.
    closed_ = true;
    return !unwritten_ || writeFile();
}

bool SettingsStore::writeFile() {
    const QString target = resolvePath(filePath_);
    if (ensureFolder(QFileInfo(target).path()).isEmpty()) {
        lastError_ = QStringLiteral("cannot create the folder of %1").arg(target);
        return false;
    }
    QString error;
    if (!writeFileAtomic(target, serialise(), &error)) {
        // unwritten_ stays true on failure, so the next setValue or endBatch tries the whole file
        // again, even for a value that did not change.
        lastError_ = error;
        return false;
    }
    lastError_.clear();
    unwritten_ = false;
    return true;
}

}  // namespace platform
