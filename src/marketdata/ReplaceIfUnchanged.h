#pragma once
// Replacing a file one has read, only while it is still as it was read: the program's
// share click and kv-download (and two downloads) may write the same file at once, and a
// writer must never replace a newer file with what it made of the older one.
#include <QByteArray>
#include <QString>

namespace marketdata {

// Writes 'data' to 'path' atomically when the file right before the replacement is as it
// was read: missing when !existed, else holding 'before'. False when it was not written;
// *changed then says whether the file had changed (read it again and try once more), and
// *error says why otherwise.
bool replaceIfUnchanged(const QString& path, bool existed, const QByteArray& before, const QByteArray& data,
                        bool* changed, QString* error);

}  // namespace marketdata
