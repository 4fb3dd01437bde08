#pragma once
// A window opened on a screen smaller than its design: its frame is made to fit the
// available area with every control within reach. A window whose inside may shrink is made
// smaller; a window whose design does not shrink (a fixed size, or a layout whose least size
// is larger than the room) shows its inside in a scroll area of the room's size, with its
// menu bar kept above it. On an area that holds the design the window keeps its design, or
// gets it back.
#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

namespace platform {

// The margins the window system puts around the window's inside: its own once it has been
// framed, else those of another framed window of the program of the same kind (a window
// manager frames them alike), else none.
QMargins expectedFrameMargins(const QWidget* window);
// What a frame with these margins adds to the inside, across and down.
QSize frameExtent(const QMargins& margins);

// Makes the window's frame (its inside with the margins) fit the area. Maximised,
// full-screen and minimised windows are left alone.
void fitFrameToArea(QWidget* window, const QMargins& frameMargins, const QRect& area);

// Calls back once the window is on the screen with the frame the window manager gave it,
// with that frame's margins (at once when it is so already). Without a window manager there
// is no frame, and no call.
void whenFramed(QWidget* window, std::function<void(const QMargins&)> framed);

}  // namespace platform
