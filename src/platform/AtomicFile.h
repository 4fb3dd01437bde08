#pragma once
// Every file the program rewrites is written atomically: a crash, a full disk or a
// refused write never leaves a half-written or emptied file behind.
#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// Writes 'data' to the (already resolved) path through a temporary file that replaces
// the target only when everything has been written. A path that is a symbolic link is
// followed: the link's final target is rewritten and the link stays. The temporary file
// lies beside that target under a short hidden name (see isInterruptedWriteName), so any
// name that fits the folder can be rewritten. The parent folder must exist. On failure
// the temporary file is removed, the target is as it was, the result is false and
// *error receives a description.
bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error = nullptr);

// The same, but the target is replaced only when 'stillCurrent', asked right before the
// replacement, says so (a writer that rewrites what it read earlier checks there that
// nobody replaced the file meanwhile). Otherwise the temporary file is removed, the
// target stays as it is and the result is false.
bool writeFileAtomicIf(const QString& path, const QByteArray& data, const std::function<bool()>& stillCurrent,
                       QString* error = nullptr);

// The system's reason in an error text of these writers ("write: No space left on device"
// gives "No space left on device"), for a message to the user.
QString systemReasonOf(const QString& error);

// Appends to the file, creating it when missing. An append never empties the file.
bool appendToFile(const QString& path, const QByteArray& data, QString* error = nullptr);

// Reads the whole file; false when it cannot be opened as a plain file.
bool readFileBytes(const QString& path, QByteArray& data);

// The path a write to 'path' changes: symbolic links followed to their final target
// (which need not exist yet). The path itself when it is no link.
QString finalLinkTarget(const QString& path);

// True for the name of a temporary file of an atomic write (".kvtmp-XXXXXX", and the
// "<name>.kvtmp-XXXXXX" of earlier versions): what a killed program left behind. Folder
// listings skip such names.
bool isInterruptedWriteName(const QString& fileName);

// A temporary file of an interrupted write is removed only when it is ours and stale: a
// plain file of that name, owned by this user, whose write lock no process holds (a
// write holds it from just after creating the file until the file has its final name; a
// killed write's lock is gone with its process), and not an empty file of the last minute
// (a write between creating the file and taking the lock). So the live write of another
// instance of the program is never disturbed.
enum class InterruptedWriteState { NotOne, Removed, Alive };
InterruptedWriteState removeIfInterruptedWrite(const QString& path);

// Removes the stale temporary files of interrupted writes in the folder (and its
// sub-folders when 'recursive'). Returns the number removed.
int removeInterruptedWrites(const QString& folder, bool recursive);

// The same in the folder of a file (its final link target's folder), when the file is
// read or written: temporary files there may come from a save through the file dialog
// into a folder the program does not clean at its start. True when none is left that
// may still be in use (a look later would find nothing new to remove).
bool removeInterruptedWritesBeside(const QString& path);

}  // namespace platform
