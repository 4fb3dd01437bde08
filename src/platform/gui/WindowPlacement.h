#pragma once
// Window services shared by every window: keeping a window on top, placing a window by its
// frame, opening windows wholly on the screen, and the twips in which the program stores
// positions and sizes (15 twips per pixel).
//
// A window's place is the place of its frame (title bar and borders), as x() and y() read
// it and as the program stores it. Under a window manager the frame is known only once the
// manager has framed the window, some time after it was shown; moveFrame keeps a place
// given in between.
#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/WindowGeometry.h"

class QWidget;

namespace platform {

inline int twipsToPixels(double twips) { return static_cast<int>(twips / kTwipsPerPixel); }
inline int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Centres a top-level window on the available area of the screen it is on.
void centreOnScreen(QWidget* window);

// The area of the screens windows may take (without panels), in pixels, as seen from the
// window's screen (the primary screen when it has none); empty without any screen.
QRect availableScreenArea(const QWidget* window);

// Puts the window's frame with its top left corner at the point (in pixels). A window on the
// screen keeps its whole frame on the available area (as near to the point as it can); one
// that is shown but not framed yet is put there again once it is on the screen.
void moveFrame(QWidget* window, const QPoint& frameTopLeft);

// Where the program last put the window's frame and the size it last gave its inside, or
// where the window system put the window on its own since (the user dragged or resized it,
// the manager placed it, refused or clamped a request). A window manager answers the
// program's requests in turn and reports late and out of turn: after the program asked for a
// new place it may still report the window where an earlier request put it, and Qt takes
// each report as the window's geometry (pos(), size()). Code that places a window from
// another window's place or size reads these. For a window that neither moveFrame nor
// prepareOpening has seen, they are pos() and size(). (The bookkeeping: PlacementBook.h.)
QPoint placedFramePosition(const QWidget* window);
QSize placedSize(const QWidget* window);
// Whether the window manager has yet to answer the program's last request on the window:
// until the round trip after it has come back (WindowManagerRoundTrips.h), or, without round
// trips, until a report shows the window as asked last (what a test waits for before it
// looks at the screen). Once the manager has answered, the window counts as placed where the
// window system has it, and the widget takes that geometry where no report told it.
bool placementPending(const QWidget* window);

// Prepares a top-level window that is about to be shown: a window larger than the available
// area is made to fit it (platform::fitFrameToArea, WindowFit.h), a window that has no place
// of its own (never moved) is centred on the available area, and once it is on the screen
// with its frame, the window is fitted again with its frame's real margins and a frame that
// reaches beyond the available area is moved wholly onto it. Maximised and full-screen
// windows are left alone.
void prepareOpening(QWidget* window);

}  // namespace platform

// Shows the window the user asked for, with the focus (keys such as Enter and Escape go to
// it), without moving or resizing it, in front of the other windows, and puts it into the
// always-on-top band when topmost is not 0 (out of it when 0). A window being opened comes
// onto the screen whole (platform::prepareOpening), and one that was open comes wholly back
// onto it. A minimised window comes back where it was before it was minimised.
void Show_Form_Topmost(QWidget* form, int topmost);
// The same for a window the program brings up on its own (a companion window redrawn for
// another share, the chart windows at the start, a minimised chart window brought back for
// the share the user chose): the window that has the focus keeps it.
void Show_Form_Topmost_Without_Focus(QWidget* form, int topmost);
// Shows the window the user asked for as Show_Form_Topmost does, and leaves it in the band
// it is in (kept on top or not).
void Show_Form(QWidget* form);
