#pragma once
// The bookkeeping of one window's place between the program and the window system: where
// the program asked the window system to put the window, what the window system reported,
// and whether the window manager has yet to answer the program's last request.
//
// A window manager answers the program's requests in turn, and what reaches the program of
// its answers comes late, merged or not at all. The toolkit (Qt's xcb platform) drops a
// ConfigureNotify when a later one for the window is read already, and turns a report into
// move and resize events only where it differs from the last report it delivered: an answer
// that puts the window where it was last reported brings no event, whether it grants a
// request back to that place or refuses a move or resize (a manager keeps a window at its
// least size, or on the screen). A report may also be a late answer to an earlier request,
// and margins of the frame are known only once the manager has framed the window.
//
// So no report tells that the last request has been answered. A round trip does: after its
// requests the program asks the window manager something of its own
// (gui/WindowManagerRoundTrips.h), which the manager answers in turn, after every request
// before it; once that answer is in, every report of the earlier requests has been read, and
// the window stands where the toolkit has it (the last report, or the last request where no
// report differed from it). Without round trips (no window manager that answers them, or no
// window system at all) a report that shows the window as asked last answers it.
//
// Places are those of the native window's inside, in the screen's coordinates ("native");
// the frame's top left corner is the inside's less the frame's margins.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class PlacementBook {
public:
    // The program asked for the inside at `native`, the frame's margins being `margins` as
    // far as they are known now. `roundTrip` is the number of the round trip that follows
    // the request (0: none follows).
    void asked(const QRect& native, const QMargins& margins, std::uint64_t roundTrip);
    // The window system reported the inside at `native`: the report as the toolkit delivered
    // it (not the toolkit's geometry of the window, which a request made since has changed).
    void reported(const QRect& native, const QMargins& margins);
    // Every round trip up to `roundTrip` has come back; `native` is the toolkit's geometry of
    // the window now, `margins` its frame's.
    void caughtUp(std::uint64_t roundTrip, const QRect& native, const QMargins& margins);
    // Hidden, or minimised or maximised and back: what was asked before is no answer to wait
    // for (the manager restores a place of its own).
    void forget();

    // The window manager has yet to answer the program's last request, or (without round
    // trips) a late report still shows the window elsewhere than `nativeNow`, the toolkit's
    // geometry of the window now.
    bool pending(const QRect& nativeNow) const;
    // Where the program placed the frame and the size it gave the inside, or where the window
    // system put the window on its own since; none before the first request.
    std::optional<QPoint> placedFramePosition() const;
    std::optional<QSize> placedSize() const;
    // The native geometry asked for last, or where the window system put the window since.
    QRect last() const { return last_; }
    // A report the toolkit delivered while the window was not shown, or its geometry of a
    // native window just made: only what the next report is compared with.
    void delivered(const QRect& native) { reported_ = native; }
    // Whether round trips up to `roundTrip` answer the last request (caughtUp then takes the
    // window where the toolkit has it).
    bool answeredBy(std::uint64_t roundTrip) const { return roundTrips_ && awaited_ != 0 && roundTrip >= awaited_; }

private:
    struct Placement {
        QRect native;
        QPoint frameTopLeft;
    };
    void take(const QRect& native, const QMargins& margins);
    void remember(const QRect& native, const QMargins& margins);
    void clearRemembered();

    std::optional<Placement> placed_;
    QRect last_;
    // The last request, and its frame's place (the inside's less the margins known then).
    std::optional<Placement> asked_;
    QRect reported_;
    // Without round trips: a report has shown the window as asked last.
    bool answered_ = false;
    // Whether round trips follow the requests, and the one that answers the last (0: none
    // awaited).
    bool roundTrips_ = false;
    std::uint64_t awaited_ = 0;
    // Requests whose answers may still come (a window placed twice at its opening, its
    // keeper's own requests, layouts that follow each size): a report of a place and a size
    // among them is taken as a late answer, not as the window system's own doing.
    static constexpr std::size_t kRemembered = 16;
    std::vector<QPoint> insidePlaces_;
    std::vector<QPoint> framePlaces_;
    std::vector<QSize> sizes_;
};

}  // namespace platform
