#pragma once
// The per-user settings store: one UTF-8 file of "[section]" and "key=value" lines.
// Section and key are matched without regard to case and keep their first spelling;
// values are text; a missing key reads as "". Every change is written through at once,
// atomically, so a failed write leaves the file as it was; a sequence of changes inside
// a batch is written once, at the batch's end.
//
// "\", CR and LF in a value are written as "\\", "\n" and "\r" so one entry stays one
// line. A text read from the file is unescaped only when it is in that form as a whole
// (every "\" begins one of those escapes); any other text, such as a hand-written
// "C:\neu\bilder\ydl.exe", is taken exactly as it stands.
#include <QHash>
#include <QString>
#include <vector>

namespace platform {

class SettingsStore {
public:
    // Loads the file when it exists; a missing file is an empty store. Temporary files
    // that a killed program's writes left in the file's folder are removed.
    explicit SettingsStore(QString filePath);

    QString value(const QString& section, const QString& key) const;
    bool contains(const QString& section, const QString& key) const;

    // Stores the value (creating section and key when needed). Outside a batch the file
    // is rewritten at once, unless it already holds the value; inside a batch the change
    // is written when the batch ends. Returns false when the file could not be written;
    // the new value stays in memory and is written with the next successful write.
    bool setValue(const QString& section, const QString& key, const QString& value);

    // A batch: the changes until its end are written once, atomically, when it ends.
    // Batches nest; the outermost end writes, and only when something changed. endBatch
    // returns false when that write failed.
    void beginBatch() { ++batchDepth_; }
    bool endBatch();
    bool inBatch() const { return batchDepth_ > 0; }

    // The last write of the program's run (its quit): what the file does not hold yet is
    // written now, also inside a batch, and nothing is written after it; later changes
    // stay in memory for what still runs until the program has ended. False when the
    // write failed.
    bool writeLast();

    const QString& filePath() const { return filePath_; }
    const QString& lastError() const { return lastError_; }

    // The whole store as the file holds it (used for writing and for tests).
    QByteArray serialise() const;

private:
    // Each entry keeps its line as the file holds it ("key=value\n", escaped, UTF-8), made
    // when its value changes, so a rewrite only joins the lines: one long value does not
    // make every save escape and encode it again.
    struct Entry {
        QString key;
        QString value;
        QByteArray line;
    };
    struct Section {
        QString name;
        QByteArray header;  // "[name]\n"
        std::vector<Entry> entries;
    };
    void load();
    std::size_t addSection(const QString& name);
    static QByteArray lineOf(const Entry& entry);
    // Puts the value into memory; true when that changed the store.
    bool put(const QString& section, const QString& key, const QString& value);
    bool writeFile();
    static QString lookupKey(const QString& section, const QString& key);

    QString filePath_;
    QString lastError_;
    std::vector<Section> sections_;
    QHash<QString, std::pair<std::size_t, std::size_t>> index_;
    QHash<QString, std::size_t> sectionIndex_;
    int batchDepth_ = 0;
    // Memory holds changes the file does not have yet.
    bool unwritten_ = false;
    // writeLast has written: the file is not written again.
    bool closed_ = false;
};

}  // namespace platform
