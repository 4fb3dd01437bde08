#pragma once
// How the user interface's thread waits for something outside the program (a web answer, a
// program it started): as modal as under a message box. The windows repaint, but the
// user's input to every window but the progress window is dropped, none of the program's
// timers runs and every new user action is refused (MessageBoxService::Modal_Wait); a
// mouse button held when the wait began is let go as at a box. After a while the shared
// progress window shows with "Abbrechen" and names what the user waits for; a run whose
// progress window shows already offers its "Abbrechen" from the start. The web requests'
// waits are RequestWait.h; a price download's is marketdata/gui/DownloadWait.h.
#include <QElapsedTimer>
#include <functional>

class Frm_STATUS;

namespace platform {

class MessageBoxService;

// What a wait waits for, as Wait_Modally drives it.
class Awaited {
public:
    virtual ~Awaited() = default;
    // Waits at most 'ms'; true once it is over.
    virtual bool Over(int ms) = 0;
    // The progress window comes up: it names what the user waits for (Begin_Request_Wait).
    virtual void Shown(Frm_STATUS& window) = 0;
    // Now and then while the window shows: what has moved since.
    virtual void Update(Frm_STATUS& window) { (void)window; }
    // The user's "Abbrechen" (once). True: the wait ends now; false: it goes on until Over.
    virtual bool Cancel() = 0;
};

// Waits until 'awaited' is over or its cancel ends the wait. 'waited' runs since the wait
// began; the progress window shows once it reaches showAfterMs.
void Wait_Modally(MessageBoxService& msg, const std::function<Frm_STATUS&()>& progressWindow, int showAfterMs,
                  const QElapsedTimer& waited, Awaited& awaited);

}  // namespace platform
