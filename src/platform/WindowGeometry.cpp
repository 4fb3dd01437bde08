#include "platform/WindowGeometry.h"

#include <algorithm>

namespace platform {
namespace {

// The largest screen coordinate in twips: far beyond any screen (17 million pixels), so
// sums of a bounded place and size stay well inside an int.
constexpr long long kLimit = 1LL << 28;

// The extent and the start of one direction, bounded to [areaStart, areaStart + areaSize).
// 'mayStartBefore': whether the window may begin before the area (across, not down).
std::pair<long long, long long> boundAxis(long long start, long long size, long long areaStart, long long areaSize,
                                          bool mayStartBefore) {
    size = std::clamp(size, 1LL, areaSize);
    const long long visible = std::min<long long>(size, kMinVisibleTwips);
    const long long lowest = mayStartBefore ? areaStart - size + visible : areaStart;
    const long long highest = areaStart + areaSize - visible;
    // Enough of it on the screen: it stays where the user put it. Otherwise it comes wholly
    // onto the screen, as near to its stored place as it can.
    if (start >= lowest && start <= highest) return {start, size};
    return {std::clamp(start, areaStart, areaStart + areaSize - size), size};
}

}  // namespace

QRect screenTwips(const QRect& pixels) {
    const QRect area = pixels.isEmpty() ? kFallbackScreenPixels : pixels;
    auto twips = [](int value) {
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) * kTwipsPerPixel, -kLimit, kLimit));
    };
    return QRect(twips(area.x()), twips(area.y()), twips(area.width()), twips(area.height()));
}

TwipsRect boundToScreen(const TwipsRect& window, const QRect& areaTwips) {
    const QRect area = areaTwips.isEmpty() ? screenTwips(QRect()) : areaTwips;
    const auto [left, width] = boundAxis(window.left, window.width, area.x(), area.width(), true);
    const auto [top, height] = boundAxis(window.top, window.height, area.y(), area.height(), false);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height)};
}

QRect frameOnArea(const QRect& frame, const QRect& area) {
    if (area.isEmpty()) return frame;
    // Long arithmetic: a frame far off the screen must not overflow on its way back.
    auto onArea = [](long long start, long long size, long long areaStart, long long areaSize) {
        return static_cast<int>(std::max(areaStart, std::min(start, areaStart + areaSize - size)));
    };
    return QRect(onArea(frame.x(), frame.width(), area.x(), area.width()),
                 onArea(frame.y(), frame.height(), area.y(), area.height()), frame.width(), frame.height());
}

FittedInside fitInside(const QSize& designed, const QSize& room, int scrollBarExtent) {
    FittedInside fitted;
    fitted.scrollsDown = designed.height() > room.height();
    fitted.scrollsAcross = designed.width() > room.width();
    if (fitted.scrollsDown && !fitted.scrollsAcross) fitted.scrollsAcross = designed.width() + scrollBarExtent > room.width();
    if (fitted.scrollsAcross && !fitted.scrollsDown)
        fitted.scrollsDown = designed.height() + scrollBarExtent > room.height();
    auto extent = [scrollBarExtent](int design, int space, bool scrolls, bool otherScrolls) {
        return std::max(1, scrolls ? space : std::min(space, design + (otherScrolls ? scrollBarExtent : 0)));
    };
    fitted.size = QSize(extent(designed.width(), room.width(), fitted.scrollsAcross, fitted.scrollsDown),
                        extent(designed.height(), room.height(), fitted.scrollsDown, fitted.scrollsAcross));
    return fitted;
}

}  // namespace platform
