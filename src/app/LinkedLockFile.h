#pragma once
// A start whose lock file is a symbolic link (platform::ProgramInstance::linkedLockFile):
// the link is not followed, so the start holds no lock and would run beside any other start
// on the same folders, each overwriting the other's saves. It runs nothing: it says so in a
// box naming the lock file and ends.
#include <QString>

// Shows the box (in the language of the settings, above every window) and gives the start's
// exit code, 1, once it is closed. Nothing of the program is started or written, and nothing
// where the link points.
int Refuse_Start_On_Linked_Lock_File(const QString& lockFile, const QString& programFolder,
                                     const QString& configFolder);
