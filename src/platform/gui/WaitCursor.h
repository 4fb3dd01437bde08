#pragma once
// The wait cursor over the whole program while a command runs. Uses nest: the normal
// cursor comes back when the outermost ends.
namespace platform {

void setWaitCursor(bool waiting);

class WaitCursor {
public:
    WaitCursor() { setWaitCursor(true); }
    ~WaitCursor() { setWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace platform
