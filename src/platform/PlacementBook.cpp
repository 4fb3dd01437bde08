#include "platform/PlacementBook.h"

#include <algorithm>

namespace platform {

namespace {

QPoint frameTopLeftOf(const QRect& native, const QMargins& margins) {
    return native.topLeft() - QPoint(margins.left(), margins.top());
}

template <typename List, typename Value>
bool has(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void PlacementBook::asked(const QRect& native, const QMargins& margins, std::uint64_t roundTrip) {
    last_ = native;
    asked_ = Placement{native, frameTopLeftOf(native, margins)};
    // Asked where the toolkit had the window last: the answer brings no event.
    answered_ = native == reported_;
    roundTrips_ = roundTrip != 0;
    awaited_ = roundTrip;
    placed_ = asked_;
    remember(native, margins);
}

void PlacementBook::reported(const QRect& native, const QMargins& margins) {
    reported_ = native;
    // Every request answered: whatever the window system reports now is its own doing (the
    // user dragged the window, the manager placed it), also at a place asked for before.
    if (roundTrips_ && awaited_ == 0) return take(native, margins);
    // Where it was asked last: as the program placed it (a report of the window system's
    // own in between no longer holds).
    if (asked_ && native == asked_->native) {
        last_ = native;
        answered_ = true;
        placed_ = asked_;
        return;
    }
    // A place counts as asked for when the inside was asked to be there, or the frame (a
    // manager takes a place asked for before it framed the window as the frame's).
    const bool askedPlace = has(insidePlaces_, native.topLeft()) || has(framePlaces_, frameTopLeftOf(native, margins));
    if (askedPlace && has(sizes_, native.size())) return;
    take(native, margins);
}

void PlacementBook::caughtUp(std::uint64_t roundTrip, const QRect& native, const QMargins& margins) {
    if (!roundTrips_ || awaited_ == 0 || roundTrip < awaited_) return;
    awaited_ = 0;
    // The window stands where the toolkit has it, and no answer to a request before the
    // round trip can come any more: a report from now on is of a request made since, or the
    // window system's own doing.
    clearRemembered();
    last_ = native;
    answered_ = true;
    placed_ = Placement{native, frameTopLeftOf(native, margins)};
}

void PlacementBook::forget() {
    placed_.reset();
    asked_.reset();
    last_ = QRect();
    answered_ = false;
    awaited_ = 0;
    clearRemembered();
}

bool PlacementBook::pending(const QRect& nativeNow) const {
    if (!placed_) return false;
    if (roundTrips_) return awaited_ != 0;
    return !answered_ || nativeNow != placed_->native;
}

std::optional<QPoint> PlacementBook::placedFramePosition() const {
    if (!placed_) return std::nullopt;
    return placed_->frameTopLeft;
}

std::optional<QSize> PlacementBook::placedSize() const {
    if (!placed_) return std::nullopt;
    return placed_->native.size();
}

void PlacementBook::take(const QRect& native, const QMargins& margins) {
    last_ = native;
    answered_ = true;
    placed_ = Placement{native, frameTopLeftOf(native, margins)};
    remember(native, margins);
}

void PlacementBook::remember(const QRect& native, const QMargins& margins) {
    const auto add = [](auto& list, const auto& value) {
        list.push_back(value);
        if (list.size() > kRemembered) list.erase(list.begin());
    };
    add(insidePlaces_, native.topLeft());
    add(framePlaces_, frameTopLeftOf(native, margins));
    add(sizes_, native.size());
}

void PlacementBook::clearRemembered() {
    insidePlaces_.clear();
    framePlaces_.clear();
    sizes_.clear();
}

}  // namespace platform
