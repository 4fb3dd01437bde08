#include "platform/SettingsStore.h"

#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/TextCodec.h"

namespace platform {
namespace {

// Values may hold any text; "\", CR and LF are escaped so one entry stays one line.
// Keys additionally escape "=" (and a leading "[") so the line splits unambiguously.
QString escape(const QString& text, bool isKey) {
    QString out;
    out.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        QChar c = text[k];
        if (c == u'\\') out += QStringLiteral("\\\\");
        else if (c == u'\n') out += QStringLiteral("\\n");
        else if (c == u'\r') out += QStringLiteral("\\r");
        else if (isKey && c == u'=') out += QStringLiteral("\\e");
        else if (isKey && k == 0 && c == u'[') out += QStringLiteral("\\b");
        else out += c;
    }
    return out;
}

QString unescape(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        QChar c = text[k];
        if (c == u'\\' && k + 1 < text.size()) {
            QChar n = text[++k];
            if (n == u'n') out += u'\n';
            else if (n == u'r') out += u'\r';
            else if (n == u'e') out += u'=';
            else if (n == u'b') out += u'[';
            else out += n;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

SettingsStore::SettingsStore(QString filePath) : filePath_(std::move(filePath)) { load(); }

QString SettingsStore::lookupKey(const QString& section, const QString& key) {
    return section.toCaseFolded() + QChar(0) + key.toCaseFolded();
}

void SettingsStore::load() {
    QByteArray bytes;
    if (!readFileBytes(resolvePath(filePath_), bytes)) return;
    const QStringList lines = splitLines(decodeText(bytes));
    std::size_t current = static_cast<std::size_t>(-1);
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            QString name = unescape(QStringView(line).mid(1, line.size() - 2));
            auto found = sectionIndex_.constFind(name.toCaseFolded());
            if (found != sectionIndex_.cend()) {
                current = found.value();
            } else {
                current = sections_.size();
                sections_.push_back({name, {}});
                sectionIndex_.insert(name.toCaseFolded(), current);
            }
            continue;
        }
        if (current == static_cast<std::size_t>(-1)) continue;
        qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        QString key = unescape(QStringView(line).left(eq));
        QString value = unescape(QStringView(line).mid(eq + 1));
        Section& section = sections_[current];
        QString lk = lookupKey(section.name, key);
        auto found = index_.constFind(lk);
        if (found != index_.cend()) {
            sections_[found->first].entries[found->second].value = value;
        } else {
            index_.insert(lk, {current, section.entries.size()});
            section.entries.push_back({key, value});
        }
    }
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
    QString text;
    for (const Section& section : sections_) {
        text += u'[' + escape(section.name, false) + QStringLiteral("]\n");
        for (const Entry& entry : section.entries)
            text += escape(entry.key, true) + u'=' + escape(entry.value, false) + u'\n';
        text += u'\n';
    }
    return encodeText(text);
}

bool SettingsStore::setValue(const QString& section, const QString& key, const QString& value) {
    QString lk = lookupKey(section, key);
    auto found = index_.constFind(lk);
    if (found != index_.cend()) {
        sections_[found->first].entries[found->second].value = value;
    } else {
        std::size_t s;
        auto sf = sectionIndex_.constFind(section.toCaseFolded());
        if (sf != sectionIndex_.cend()) {
            s = sf.value();
        } else {
            s = sections_.size();
            sections_.push_back({section, {}});
            sectionIndex_.insert(section.toCaseFolded(), s);
        }
        index_.insert(lk, {s, sections_[s].entries.size()});
        sections_[s].entries.push_back({key, value});
    }
    const QString target = resolvePath(filePath_);
    if (ensureFolder(QFileInfo(target).path()).isEmpty()) {
        lastError_ = QStringLiteral("cannot create the folder of %1").arg(target);
        return false;
    }
    QString error;
    if (!writeFileAtomic(target, serialise(), &error)) {
        lastError_ = error;
        return false;
    }
    lastError_.clear();
    return true;
}

}  // namespace platform
