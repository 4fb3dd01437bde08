// A request a window's timer starts, against the local server: sent without waiting, its
// answer taken as an action a timer started and only while the program is free for it (no
// box open, no action running, no request of the user waiting), one request at a time,
// and a dropped answer never taken.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <functional>
#include <optional>

#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/TimerRequest.h"
#include "support/EventsUntil.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"

using platform::HttpAnswer;
using testsupport::CannedAnswer;
using Outcome = HttpAnswer::Outcome;

namespace {

using testsupport::processEventsUntil;

// A message box that stays open until the test closes it, running the events meanwhile as
// a real box does.
class BoxOpenUntil final : public platform::MessageBoxBackend {
public:
    int show(const QString&, const QString&, int) override {
        processEventsUntil(closeWhen);
        return platform::MsgAnswerOk;
    }
    std::function<bool()> closeWhen;
};

struct TimerRequestTest : ::testing::Test {
    testsupport::LocalHttpServer server;
    platform::HttpClient client{platform::HttpSettings{20000, 1 << 20, 5}};
    BoxOpenUntil boxes;
    platform::MessageBoxService msg{boxes};
    platform::TimerRequest request{msg};

    // What the take saw.
    struct Taken {
        HttpAnswer answer;
        bool inTimerAction = false;
    };
    std::optional<Taken> taken;
    platform::TimerRequest::Take take() {
        return [this](const HttpAnswer& answer) { taken = Taken{answer, msg.Timer_Action()}; };
    }

    TimerRequestTest() { server.on("/quote", CannedAnswer::text("42")); }
    QUrl at(const QString& target) const { return QUrl(server.baseAddress() + target); }
};

}  // namespace

// The answer that comes while a user's action runs, a box is open or a request of the user
// waits is taken after it, from the event loop (never inside the wait that ends), as an
// action a timer started.
TEST_F(TimerRequestTest, TheAnswerIsTakenOnceTheProgramIsFreeAsATimersAction) {
    {
        const platform::MessageBoxService::Action action(msg);
        ASSERT_TRUE(request.Send(client, at("/quote"), take()));
        EXPECT_TRUE(request.Under_Way());
        ASSERT_TRUE(processEventsUntil([&] { return request.Answer_Waiting(); }));
        EXPECT_FALSE(taken);
    }
    ASSERT_TRUE(processEventsUntil([&] { return taken.has_value(); }));
    EXPECT_EQ(taken->answer.outcome, Outcome::Ok);
    EXPECT_EQ(taken->answer.body, "42");
    EXPECT_TRUE(taken->inTimerAction);
    EXPECT_FALSE(request.Under_Way());
    EXPECT_FALSE(msg.In_Action());

    taken.reset();
    boxes.closeWhen = [&] { return request.Answer_Waiting(); };
    ASSERT_TRUE(request.Send(client, at("/quote?n=2"), take()));
    msg.Show("Titel", "Text", platform::MsgStyleInformation);
    EXPECT_FALSE(taken);
    ASSERT_TRUE(processEventsUntil([&] { return taken.has_value(); }));

    taken.reset();
    ASSERT_TRUE(request.Send(client, at("/quote?n=3"), take()));
    {
        const platform::MessageBoxService::Modal_Wait wait(msg);
        ASSERT_TRUE(processEventsUntil([&] { return request.Answer_Waiting(); }));
    }
    EXPECT_FALSE(taken) << "taken inside the wait's end";
    ASSERT_TRUE(processEventsUntil([&] { return taken.has_value(); }));
    EXPECT_EQ(taken->answer.body, "42");
}

// One request at a time; a dropped one is given up and its answer never taken; the next
// one is sent again.
TEST_F(TimerRequestTest, OneRequestAtATimeAndADroppedAnswerIsNeverTaken) {
    server.on("/silent", CannedAnswer::silence());
    ASSERT_TRUE(request.Send(client, at("/silent"), take()));
    EXPECT_FALSE(request.Send(client, at("/quote"), take()));
    // Dropped once the server holds it (before, the connection may stay for the next request).
    ASSERT_TRUE(processEventsUntil([&] { return server.requests().size() == 1; }));
    request.Drop();
    EXPECT_FALSE(request.Under_Way());
    ASSERT_TRUE(processEventsUntil([&] { return server.connectionsOpen() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(taken);
    EXPECT_EQ(server.targets(), QByteArrayList{"/silent"});

    // An answer that has come and waits for an action's end is dropped too.
    {
        const platform::MessageBoxService::Action action(msg);
        ASSERT_TRUE(request.Send(client, at("/quote"), take()));
        ASSERT_TRUE(processEventsUntil([&] { return request.Answer_Waiting(); }));
        request.Drop();
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(taken);

    ASSERT_TRUE(request.Send(client, at("/quote?n=2"), take()));
    ASSERT_TRUE(processEventsUntil([&] { return taken.has_value(); }));
    EXPECT_EQ(taken->answer.body, "42");
}
