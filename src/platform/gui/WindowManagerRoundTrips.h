#pragma once
// Round trips to the window manager: after its requests (a window's new place or size, a
// window mapped) the program asks the manager something of its own, which the manager
// answers in turn, after every request before it. Once the answer is in, the program has
// read every report the manager sent of those requests (the window system delivers events in
// the order they were sent), whatever became of them on the way: the toolkit drops a report
// when a later one for the window is read already, and makes no event of a report equal to
// the last one it delivered.
//
// The question is EWMH's _NET_REQUEST_FRAME_EXTENTS for a window of the program's own that
// no manager manages, on the toolkit's connection to the X server (so it follows the
// toolkit's requests); the manager answers it by setting that window's _NET_FRAME_EXTENTS.
#include <cstdint>

namespace platform {

// Sends a round trip after every request the program has sent so far and gives its number;
// 0 where there are no round trips: no X server, or no running window manager that says it
// answers the question.
std::uint64_t windowManagerRoundTripAfterRequests();

// The last round trip that has come back (0 before the first, and where there are none).
std::uint64_t windowManagerRoundTripsAnswered();

}  // namespace platform
