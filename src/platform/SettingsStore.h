#pragma once
// The per-user settings store: one UTF-8 file of "[section]" and "key=value" lines.
// Section and key are matched without regard to case and keep their first spelling;
// values are text; a missing key reads as "". Every change is written through at once,
// atomically, so a failed write leaves the file as it was.
#include <QHash>
#include <QString>
#include <vector>

namespace platform {

class SettingsStore {
public:
    // Loads the file when it exists; a missing file is an empty store.
    explicit SettingsStore(QString filePath);

    QString value(const QString& section, const QString& key) const;
    bool contains(const QString& section, const QString& key) const;

    // Stores the value (creating section and key when needed) and rewrites the file.
    // Returns false when the file could not be written; the new value stays in memory
    // and is written with the next successful change.
    bool setValue(const QString& section, const QString& key, const QString& value);

    const QString& filePath() const { return filePath_; }
    const QString& lastError() const { return lastError_; }

    // The whole store as the file holds it (used for writing and for tests).
    QByteArray serialise() const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    void load();
    static QString lookupKey(const QString& section, const QString& key);

    QString filePath_;
    QString lastError_;
    std::vector<Section> sections_;
    QHash<QString, std::pair<std::size_t, std::size_t>> index_;
    QHash<QString, std::size_t> sectionIndex_;
};

}  // namespace platform
