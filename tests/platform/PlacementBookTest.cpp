// The book of a window's place between the program and the window system, fed the orders in
// which a window manager's answers reach the program: late, merged by the toolkit, or not at
// all (the toolkit makes no event of a report equal to the last one it delivered). Under
// openbox the program follows its requests with round trips; without a window manager that
// answers them, only reports answer a request.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/PlacementBook.h"

namespace {

// openbox's frame around a window: a border of one pixel, a title bar of 20, a handle of 5.
const QMargins kFrame(1, 20, 1, 5);

struct Step {
    enum Kind { Ask, Report, Answered, Forget, Expect } kind;
    // Ask, Report, Answered: the native geometry (asked, reported, the toolkit's now); Expect:
    // the inside placed.
    QRect native;
    QMargins margins;
    // Ask: the round trip that follows it (0: none); Answered: the last that came back.
    std::uint64_t trip = 0;
    // Expect: the manager has yet to answer; where the frame is placed.
    bool pending = false;
    QPoint frame;
};

Step ask(const QRect& native, std::uint64_t trip, const QMargins& margins = kFrame) {
    return {Step::Ask, native, margins, trip, false, QPoint()};
}
Step report(const QRect& native, const QMargins& margins = kFrame) {
    return {Step::Report, native, margins, 0, false, QPoint()};
}
// The round trips up to `trip` came back, the toolkit having the window at `now`.
Step answered(std::uint64_t trip, const QRect& now, const QMargins& margins = kFrame) {
    return {Step::Answered, now, margins, trip, false, QPoint()};
}
Step forget() { return {Step::Forget, QRect(), QMargins(), 0, false, QPoint()}; }
Step expect(bool pending, const QPoint& frame, const QSize& size) {
    return {Step::Expect, QRect(QPoint(), size), QMargins(), 0, pending, frame};
}
Step expectPending(const QRect& native, const QMargins& margins = kFrame) {
    return expect(true, native.topLeft() - QPoint(margins.left(), margins.top()), native.size());
}
Step expectPlaced(const QRect& native, const QMargins& margins = kFrame) {
    return expect(false, native.topLeft() - QPoint(margins.left(), margins.top()), native.size());
}

struct Order {
    const char* what;
    std::vector<Step> steps;
};

// The window starts framed at A, as the toolkit last delivered it.
const QRect A(101, 120, 400, 300);
const QRect B(141, 150, 400, 300);
const QRect Smaller(101, 120, 200, 150);
const QRect Larger(101, 120, 450, 350);

void feed(const Order& order) {
    platform::PlacementBook book;
    book.delivered(A);
    // The toolkit's geometry of the native window: the last request, or the last report read.
    QRect now = A;
    int k = 0;
    for (const Step& step : order.steps) {
        ++k;
        switch (step.kind) {
            case Step::Ask:
                now = step.native;
                book.asked(step.native, step.margins, step.trip);
                break;
            case Step::Report:
                now = step.native;
                book.reported(step.native, step.margins);
                break;
            case Step::Answered:
                now = step.native;
                if (book.answeredBy(step.trip)) book.caughtUp(step.trip, step.native, step.margins);
                break;
            case Step::Forget:
                book.forget();
                break;
            case Step::Expect:
                EXPECT_EQ(book.pending(now), step.pending) << order.what << ", step " << k;
                EXPECT_EQ(book.placedFramePosition().value_or(QPoint(-1, -1)), step.frame)
                    << order.what << ", step " << k;
                EXPECT_EQ(book.placedSize().value_or(QSize()), step.native.size()) << order.what << ", step " << k;
                break;
        }
    }
}

}  // namespace

// Under a window manager that answers the round trips: whatever reached the program of its
// answers, the window counts as placed once the round trip after the last request is back,
// where the toolkit has it then; until then a late answer to an earlier request does not
// move where the program placed it.
TEST(PlacementBook, TheRoundTripAfterTheLastRequestAnswersItWhicheverAnswersCameOrNot) {
    const QRect clamped(101, 120, 380, 280);
    const QRect offScreen(5101, 120, 400, 300), keptOn(1327, 120, 400, 300), offScreenAgain(5201, 120, 400, 300);
    const Order orders[] = {
        {"asked elsewhere and back before the answers were read: the first answer is dropped, the second "
         "brings no event",
         {ask(B, 1), ask(A, 1), expectPending(A), answered(1, A), expectPlaced(A)}},
        {"a late answer to an earlier request, then the last one's",
         {ask(B, 1), ask(Larger, 2), report(B), expectPending(Larger), report(Larger), expectPending(Larger),
          answered(1, Larger), expectPending(Larger), answered(2, Larger), expectPlaced(Larger)}},
        {"a report of an earlier answer's size at a later place, one never asked for (the toolkit reads the "
         "place when it handles the report), then the last request's answer",
         {ask(Larger, 1), ask(B, 1), report(QRect(B.topLeft() + QPoint(0, -16), Larger.size())), report(B),
          expectPending(B), answered(1, B), expectPlaced(B)}},
        {"a resize the manager refuses: it keeps the window as it was, and the toolkit makes no event of that",
         {ask(Smaller, 1), expectPending(Smaller), answered(1, A), expectPlaced(A)}},
        {"a resize the manager clamps to the least size, twice: the second answer equals the first report and "
         "brings no event",
         {ask(Smaller, 1), report(clamped), answered(1, clamped), expectPlaced(clamped), ask(A, 2), ask(Smaller, 2),
          expectPending(Smaller), answered(2, clamped), expectPlaced(clamped)}},
        {"a move the manager keeps on the screen, twice: the second answer brings no event",
         {ask(offScreen, 1), report(keptOn), answered(1, keptOn), expectPlaced(keptOn), ask(offScreenAgain, 2),
          answered(2, keptOn), expectPlaced(keptOn)}},
        {"a resize asked before the window was framed: the margins come after the request, the place of the "
         "inside stays",
         {ask(Smaller, 1, QMargins()), expect(true, Smaller.topLeft(), Smaller.size()), answered(1, Smaller),
          expectPlaced(Smaller)}},
        {"a place asked before the window was mapped: the manager puts the frame there",
         {ask(QRect(100, 100, 400, 300), 1, QMargins()), report(A), answered(1, A), expectPlaced(A)}},
        {"minimised while a request waits for its answer",
         {ask(B, 1), forget(), expect(false, QPoint(-1, -1), QSize())}},
        {"the user drags the window back to a place the program asked for before, once every request was "
         "answered",
         {ask(B, 1), ask(Larger, 1), answered(1, Larger), report(QRect(B.topLeft(), Larger.size())),
          expectPlaced(QRect(B.topLeft(), Larger.size()))}},
    };
    for (const Order& order : orders) feed(order);
}

// Without round trips (no window manager that answers them) a report answers a request when
// it shows the window as asked last, and a request back to where the toolkit last delivered
// the window is answered at once: its answer brings no event.
TEST(PlacementBook, WithoutRoundTripsAReportAnswersTheRequestItShows) {
    const Order orders[] = {
        {"answered by a report", {ask(B, 0), expectPending(B), report(B), expectPlaced(B)}},
        {"a late answer to an earlier request is no answer",
         {ask(Larger, 0), ask(B, 0), report(Larger), expectPending(B)}},
        {"asked back where the toolkit last delivered the window, while its geometry is a request made since",
         {ask(B, 0), ask(A, 0), expectPlaced(A)}},
        {"the window system's own report of the place asked last, after one of its own in between",
         {ask(B, 0), report(QRect(300, 300, 400, 300)), expectPlaced(QRect(300, 300, 400, 300)), report(B),
          expectPlaced(B)}},
        {"a report of an earlier answer's size at a place never asked for, then the last request's answer",
         {ask(Larger, 0), ask(B, 0), report(QRect(B.topLeft() + QPoint(0, -16), Larger.size())), report(B),
          expectPlaced(B)}},
        {"a resize asked before the window was framed, answered where asked: the margins came since",
         {ask(Smaller, 0, QMargins()), report(Smaller), expect(false, Smaller.topLeft(), Smaller.size())}},
    };
    for (const Order& order : orders) feed(order);
}
