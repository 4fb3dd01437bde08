#pragma once
// Every file the program rewrites is written atomically: a crash, a full disk or a
// refused write never leaves a half-written or emptied file behind.
#include <QByteArray>
#include <QString>

namespace platform {

// Writes 'data' to the (already resolved) path through a temporary file that replaces
// the target only when everything has been written. The parent folder must exist.
// On failure returns false and puts a description into *error.
bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error = nullptr);

// Appends to the file, creating it when missing. An append never empties the file.
bool appendToFile(const QString& path, const QByteArray& data, QString* error = nullptr);

// Reads the whole file; false when it cannot be opened as a plain file.
bool readFileBytes(const QString& path, QByteArray& data);

}  // namespace platform
