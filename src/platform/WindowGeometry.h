#pragma once
// Window places and sizes as the settings store them (twips, 15 per pixel), and the rule
// that bounds a stored place to the screen before any window is sized from it: a stored
// width near the int range would otherwise resize every picture surface to it, and a sum
// of two stored values could overflow.
#include <QRect>
#include <QSize>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

// A window's place and outer size in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// A stored window size below this (or one that does not read as a number, or a negative
// one) is no sensible size: the window takes its designed size instead.
inline constexpr int kMinWindowSizeTwips = 100 * kTwipsPerPixel;
// How much of a bounded window lies on the screen at least, across and down (the whole
// window when it is smaller).
inline constexpr int kMinVisibleTwips = 100 * kTwipsPerPixel;
// The screen assumed when none is known (no display).
inline constexpr QRect kFallbackScreenPixels{0, 0, 1920, 1080};

// The screen area of a rectangle in pixels, in twips (kFallbackScreenPixels for an empty one).
QRect screenTwips(const QRect& pixels);

// The window bounded to the screen area (in twips): at most the area's size and at least
// one twip. A window of which at least kMinVisibleTwips lie on the area across and down,
// its top edge (where the title bar is) not above the area's, keeps its place; any other
// comes wholly onto the area, as near to its stored place as it can. Computed without
// overflow for any int input.
TwipsRect boundToScreen(const TwipsRect& window, const QRect& areaTwips);

// Where a window's frame (title bar and borders included, in pixels) goes so that the
// whole of it lies on the area: as near to its place as it can, and with its top left
// corner (the title bar and the close box) on the area when the frame is larger than the
// area. A frame on the area keeps its place; an empty area keeps every frame.
QRect frameOnArea(const QRect& frame, const QRect& area);

// The inside of a window whose design is larger than the room it has (the available area
// less its frame): as much of the design as fits, the rest shown by scroll bars of
// `scrollBarExtent` pixels. A scroll bar takes room from the other direction, so a design
// a little narrower than the room may still scroll across once it scrolls down.
struct FittedInside {
    QSize size;
    bool scrollsAcross = false;
    bool scrollsDown = false;
    friend bool operator==(const FittedInside&, const FittedInside&) = default;
};
FittedInside fitInside(const QSize& designed, const QSize& room, int scrollBarExtent);

}  // namespace platform
