#pragma once
// A folder's lock of the program (platform::ProgramInstance::lockFilePath) as another start
// holds it, taken and given back by the test itself: the kernel counts each open lock file
// as a holder of its own, also within one process.
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/ProgramInstance.h"

namespace testsupport {

class HeldLock {
public:
    // Takes the lock if nobody holds it (the folder must exist). A symbolic link at its place
    // is not followed, as the program follows none: nothing is created where it points.
    explicit HeldLock(const QString& folder)
        : file_(::open(QFile::encodeName(platform::ProgramInstance::lockFilePath(folder)).constData(),
                       O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)) {
        held_ = file_ >= 0 && ::flock(file_, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return held_; }
    void release() {
        if (file_ >= 0) ::close(file_);
        file_ = -1;
        held_ = false;
    }

private:
    int file_;
    bool held_ = false;
};

// Nobody holds the folder's lock now.
inline bool lockFree(const QString& folder) { return HeldLock(folder).held(); }

}  // namespace testsupport
