#include "platform/gui/WindowManagerRoundTrips.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
// After the toolkit's headers: Xlib's macros (None, Bool ...) would rename their words.
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const ReplyOf<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window a window property names (XCB_WINDOW_NONE where it names none, or the window is
// gone).
xcb_window_t windowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const ReplyOf<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

class RoundTrips final : public QObject, public QAbstractNativeEventFilter {
public:
    // The application's round trips (made at the first call), or null without them.
    static RoundTrips* of(QGuiApplication* application) {
        static QPointer<RoundTrips> made;
        if (!application) return nullptr;
        if (!made || made->parent() != application) made = new RoundTrips(application);
        return made->connection_ ? made.data() : nullptr;
    }

    // Each request's own round trip: the manager answers them at once, so one sent behind
    // another under way waits for nothing but the requests before it.
    std::uint64_t send() {
        const xcb_window_t probe = xcb_generate_id(connection_);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_client_message_event_t question{};
        question.response_type = XCB_CLIENT_MESSAGE;
        question.format = 32;
        question.window = probe;
        question.type = question_;
        xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&question));
        probes_.push_back({probe, ++sent_});
        // A manager that leaves questions unanswered costs no more than these windows: the
        // answer to a later question answers the earlier ones as well.
        if (probes_.size() > kUnderWayAtMost) forgetUpTo(probes_.front().number);
        xcb_flush(connection_);
        return sent_;
    }
    std::uint64_t answered() const { return answered_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (probes_.empty() || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const xcb_window_t window = reinterpret_cast<const xcb_property_notify_event_t*>(event)->window;
        const auto probe =
            std::find_if(probes_.begin(), probes_.end(), [&](const Probe& p) { return p.window == window; });
        if (probe == probes_.end()) return false;
        // The manager answers in turn: the round trips sent before are over too.
        answered_ = std::max(answered_, probe->number);
        forgetUpTo(answered_);
        return false;
    }

private:
    explicit RoundTrips(QGuiApplication* application) : QObject(application) {
        const auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection() || !x11->display()) return;
        xcb_connection_t* connection = x11->connection();
        root_ = static_cast<xcb_window_t>(DefaultRootWindow(x11->display()));
        question_ = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
        if (!managerAnswers(connection)) return;
        connection_ = connection;
        application->installNativeEventFilter(this);
    }

    // A manager runs (its check window names itself: a manager that has gone leaves its
    // properties behind) and lists the question among what it supports.
    bool managerAnswers(xcb_connection_t* connection) const {
        const xcb_atom_t check = atomNamed(connection, "_NET_SUPPORTING_WM_CHECK");
        const xcb_window_t manager = windowProperty(connection, root_, check);
        if (manager == XCB_WINDOW_NONE || windowProperty(connection, manager, check) != manager) return false;
        const xcb_atom_t supported = atomNamed(connection, "_NET_SUPPORTED");
        const ReplyOf<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root_, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
        if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32 || question_ == XCB_ATOM_NONE) return false;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        return std::find(atoms, atoms + count, question_) != atoms + count;
    }

    void forgetUpTo(std::uint64_t number) {
        std::erase_if(probes_, [&](const Probe& p) {
            if (p.number > number) return false;
            xcb_destroy_window(connection_, p.window);
            return true;
        });
        xcb_flush(connection_);
    }

    struct Probe {
        xcb_window_t window;
        std::uint64_t number;
    };
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t question_ = XCB_ATOM_NONE;
    // The round trips under way, and the windows they ask about.
    static constexpr std::size_t kUnderWayAtMost = 64;
    std::vector<Probe> probes_;
    std::uint64_t sent_ = 0;
    std::uint64_t answered_ = 0;
};

RoundTrips* roundTrips() { return RoundTrips::of(qobject_cast<QGuiApplication*>(QCoreApplication::instance())); }

}  // namespace

std::uint64_t windowManagerRoundTripAfterRequests() {
    RoundTrips* trips = roundTrips();
    return trips ? trips->send() : 0;
}

std::uint64_t windowManagerRoundTripsAnswered() {
    const RoundTrips* trips = roundTrips();
    return trips ? trips->answered() : 0;
}

}  // namespace platform
