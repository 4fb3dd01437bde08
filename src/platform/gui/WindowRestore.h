#pragma once
// A window the user minimised (its title bar's button, the window manager's own iconify)
// brought back by the program: where it was before, as large as it was, with or without
// the focus.
class QWidget;

namespace platform {

// Takes the window out of the minimised state; nothing for a window that is not minimised.
// show(), raise() and activateWindow() leave a minimised window so: the window manager keeps
// it iconic and gives the focus to another window. Out of that state it is mapped again and
// the manager shows it where it was (maximised stays maximised). Without takeFocus the
// window that has the focus keeps it, also where the manager gives the focus to a window
// mapped out of its iconic state (openbox does, whatever the window asked for).
void restoreMinimised(QWidget* window, bool takeFocus);

}  // namespace platform
