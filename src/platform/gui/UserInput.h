#pragma once
// The user's input as the program's waits see it: which of the window system's events are
// the user acting (a click, a key, the wheel, a close request), and the end of a press
// whose release a wait takes away from its control.
#include <QPointer>
#include <vector>

class QEvent;
class QWidget;

namespace platform {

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

}  // namespace platform
