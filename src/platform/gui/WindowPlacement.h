#pragma once
// Window services shared by every window: keeping a window on top, and the twips in
// which the program stores positions and sizes (15 twips per pixel).
#include <QRect>

#include "platform/WindowGeometry.h"

class QWidget;

namespace platform {

inline int twipsToPixels(double twips) { return static_cast<int>(twips / kTwipsPerPixel); }
inline int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Centres a top-level window on the screen it is on.
void centreOnScreen(QWidget* window);

// The area of the screens windows may take (without panels), in pixels, as seen from the
// window's screen (the primary screen when it has none); empty without any screen.
QRect availableScreenArea(const QWidget* window);

}  // namespace platform

// Shows the window without activating it and without moving or resizing it, in front of
// the other windows, and puts it into the always-on-top band when topmost is not 0 (out of
// it when 0).
void Show_Form_Topmost(QWidget* form, int topmost);
