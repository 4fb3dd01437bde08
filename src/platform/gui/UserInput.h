#pragma once
// The user's input as the program's waits see it: which of the window system's events are
// the user acting (a click, a key, the wheel, a close request), the end of a press whose
// release a wait takes away from its control, and the key releases that belong to a box.
#include <QPointer>
#include <QSet>
#include <vector>

class QEvent;
class QWidget;

namespace platform {

class MessageBoxService;

// True for an event of the window system by which the user acts: mouse buttons, keys and
// shortcuts, the wheel, touches, a context menu or a close request. Events the program
// sends itself are none.
bool isUserInput(const QEvent& event);

// Ends the press of every control that goes on acting while the mouse button is held on
// it (sliders and scroll bars, spin boxes, buttons) without a click: now, and once more as
// soon as the program waits for events again (a press handler that started the wait
// starts its repeat only when it returns). Used around a message box, on which the
// release of the button lands, and around a wait that drops the release.
class ControlPressesEnded {
public:
    ControlPressesEnded();
    ~ControlPressesEnded();
    ControlPressesEnded(const ControlPressesEnded&) = delete;
    ControlPressesEnded& operator=(const ControlPressesEnded&) = delete;

private:
    std::vector<QPointer<QWidget>> controls_;
};

// The keys of a control that acts when a key is let go (a tree that opens or runs its
// selected node): only a key pressed in the control and let go with no message box shown
// in between is the user's choice there. The release of the Return or Escape that
// answered a box or closed a dialog, or of a key held while a box was open, reaches the
// control only because it has the focus again. A held key's repeats (marked as such, or
// presses of a key that is down) are no presses of their own: it acts once, when let go.
class KeyReleasesAfterPress {
public:
    explicit KeyReleasesAfterPress(const MessageBoxService& msg) : msg_(msg) {}
    // Takes every event of the control; true for the release of a key pressed in it.
    bool releasedHere(const QEvent& event);

private:
    const MessageBoxService& msg_;
    QSet<int> down_;        // the keys pressed in the control and not let go yet
    int boxesAtPress_ = 0;  // the boxes shown by the time they were pressed
};

}  // namespace platform
