#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "platform/HttpClient.h"
#include "platform/ServiceConnectionState.h"
#include "support/EventsUntil.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"

using platform::HttpAnswer;
using testsupport::CannedAnswer;
using Outcome = HttpAnswer::Outcome;

namespace {

struct HttpClientTest : ::testing::Test {
    testsupport::LocalHttpServer server;
    platform::HttpClient client{platform::HttpSettings{2000, 1 << 20, 5}};

    QUrl at(const QString& target) const { return QUrl(server.baseAddress() + target); }
};

// The bytes this process has read from files and sockets so far, as the system counts
// them (Linux: rchar of /proc/self/io); nothing where the system does not count them.
std::optional<qint64> bytesReadByProcess() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (!line.startsWith("rchar:")) continue;
        bool ok = false;
        const qint64 bytes = line.mid(6).trimmed().toLongLong(&ok);
        if (ok) return bytes;
    }
    return std::nullopt;
}

// A port on 127.0.0.1 on which nothing listens (a server that has gone).
quint16 closedPort() {
    testsupport::LocalHttpServer gone;
    return gone.port();
}

}  // namespace

TEST_F(HttpClientTest, AnAnswerBringsItsBodyAndStatus) {
    server.on("/page", CannedAnswer::text("1.5,\"+0.20\"\r\n"));
    const HttpAnswer answer = client.get(at("/page?s=%5EGDAXI"));
    EXPECT_EQ(answer.outcome, Outcome::Ok);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "1.5,\"+0.20\"\r\n");
    EXPECT_TRUE(answer.error.isEmpty());
    EXPECT_EQ(server.targets(), QByteArrayList{"/page?s=%5EGDAXI"});
}

TEST_F(HttpClientTest, AnotherStatusKeepsBodyAndStatusApart) {
    server.on("/broken", CannedAnswer::text("oops", 500));
    for (const auto& [path, status] : {std::pair{"/broken", 500}, std::pair{"/missing", 404}}) {
        const HttpAnswer answer = client.get(at(QString::fromLatin1(path)));
        EXPECT_EQ(answer.outcome, Outcome::HttpStatus) << path;
        EXPECT_EQ(answer.status, status) << path;
        EXPECT_FALSE(answer.ok());
        EXPECT_TRUE(answer.reachedServer());
        EXPECT_FALSE(answer.error.isEmpty());
    }
    EXPECT_EQ(client.get(at("/broken")).body, "oops");
}

TEST_F(HttpClientTest, RedirectsAreFollowed) {
    server.on("/old", CannedAnswer::redirect("/new?x=1"));
    server.on("/new", CannedAnswer::text("moved here"));
    const HttpAnswer answer = client.get(at("/old"));
    EXPECT_EQ(answer.outcome, Outcome::Ok);
    EXPECT_EQ(answer.body, "moved here");
    // Qt may send a request again on a new connection after a redirect; a GET can be.
    const QByteArrayList targets = server.targets();
    EXPECT_EQ(targets.front(), "/old");
    EXPECT_EQ(targets.back(), "/new?x=1");
    for (const QByteArray& target : targets) EXPECT_TRUE(target == "/old" || target == "/new?x=1") << target.data();
}

TEST_F(HttpClientTest, ARedirectLoopEndsAsAFailure) {
    server.on("/loop", CannedAnswer::redirect("/loop"));
    const HttpAnswer answer = client.get(at("/loop"));
    EXPECT_EQ(answer.outcome, Outcome::ConnectionFailed);
    // The first request and five redirects (some perhaps sent twice, see above).
    EXPECT_GE(server.requests().size(), 6u);
    EXPECT_LE(server.requests().size(), 12u);
}

TEST_F(HttpClientTest, ASlowServerEndsWithinTheTimeOut) {
    CannedAnswer slow = CannedAnswer::text("late");
    slow.delayMs = 5000;
    server.on("/slow", slow);
    QElapsedTimer timer;
    timer.start();
    const HttpAnswer answer = client.get(at("/slow"), 200);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(answer.outcome, Outcome::TimedOut);
    EXPECT_TRUE(answer.body.isEmpty());
    // The client goes on with the next request.
    server.on("/fast", CannedAnswer::text("ok"));
    EXPECT_EQ(client.get(at("/fast")).body, "ok");
}

TEST_F(HttpClientTest, AnAnswerAboveTheCapIsRefusedWhole) {
    client.setSettings(platform::HttpSettings{2000, 1000, 5});
    server.on("/big", CannedAnswer::text(QByteArray(5000, 'x')));
    server.on("/small", CannedAnswer::text(QByteArray(1000, 'y')));
    const HttpAnswer big = client.get(at("/big"));
    EXPECT_EQ(big.outcome, Outcome::TooLarge);
    EXPECT_TRUE(big.body.isEmpty());
    EXPECT_EQ(client.get(at("/small")).body.size(), 1000);
}

// The quote service is reached over https: Qt's TLS backend must be there, and a server
// that speaks no TLS gives no answer (the handshake meets its plain answer to a request it
// cannot read). HttpClientThreads repeats this case in processes of its own.
TEST_F(HttpClientTest, HttpsGoesThroughQtsTls) {
    EXPECT_TRUE(QSslSocket::supportsSsl()) << QSslSocket::activeBackend().toStdString();
    server.on("/plain", CannedAnswer::text("not encrypted"));
    const HttpAnswer answer = client.get(QUrl(QStringLiteral("https://127.0.0.1:%1/plain").arg(server.port())), 5000);
    EXPECT_FALSE(answer.ok());
    EXPECT_FALSE(answer.reachedServer());
    EXPECT_TRUE(answer.body.isEmpty());
}

TEST_F(HttpClientTest, NoServerIsAConnectionFailure) {
    const quint16 port = closedPort();
    const HttpAnswer answer = client.get(QUrl(QStringLiteral("http://127.0.0.1:%1/d/quotes.csv").arg(port)));
    EXPECT_EQ(answer.outcome, Outcome::ConnectionFailed);
    EXPECT_EQ(answer.status, 0);
    EXPECT_FALSE(answer.reachedServer());
    EXPECT_FALSE(answer.error.isEmpty());
}

// A connection the server takes and closes without an answer fails the request, but the
// service is there: it is no silent service, and within one user action it is asked on
// (one share's closed connection stopped the requests of every share after it). A port
// where nothing listens is silent and is not asked again.
TEST_F(HttpClientTest, ADroppedConnectionIsAConnectionFailure) {
    CannedAnswer drop;
    drop.dropConnection = true;
    server.on("/drop", drop);
    server.on("/page", CannedAnswer::text("answered"));
    const HttpAnswer dropped = client.get(at("/drop"));
    EXPECT_EQ(dropped.outcome, Outcome::ConnectionFailed);
    EXPECT_EQ(dropped.status, 0);
    EXPECT_FALSE(dropped.reachedServer());
    EXPECT_TRUE(dropped.closedUnanswered);
    EXPECT_FALSE(dropped.serviceSilent());

    client.Set_User_Action_Source([] { return quint64{1}; });
    EXPECT_TRUE(client.get(at("/drop")).closedUnanswered);
    EXPECT_EQ(client.get(at("/page")).body, "answered");
    EXPECT_TRUE(client.get(at("/drop")).closedUnanswered);

    const HttpAnswer nowhere = client.get(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort())));
    EXPECT_EQ(nowhere.outcome, Outcome::ConnectionFailed);
    EXPECT_FALSE(nowhere.closedUnanswered);
    EXPECT_TRUE(nowhere.serviceSilent());
}

// An answer whose connection closes before its whole body came is no answer, and no other
// status either: its part is never handed on, and its error says what happened. The same
// body sent whole is an answer. A chunked body without its last chunk is told by Qt's error
// alone, and Qt 6 takes such a body for whole at times (when it sees the close before it has
// read the chunks that came): then it comes as the part that was sent, never as anything
// else (the history page's reader refuses a page that ends inside its price table).
TEST_F(HttpClientTest, AnAnswerItsConnectionCutIsNoAnswer) {
    const QByteArray body = "<html><body><table>" + QByteArray(5000, 'x') + "</table></body></html>";
    const struct {
        const char* what;
        CannedAnswer answer;
        qint64 sent;
    } cases[] = {
        {"nothing of its Content-Length", CannedAnswer::cutHtml(body, 0), 0},
        {"a part of its Content-Length", CannedAnswer::cutHtml(body, 1000), 1000},
        {"all but its last byte", CannedAnswer::cutHtml(body, body.size() - 1), body.size() - 1},
        {"chunked, no chunk", CannedAnswer::cutChunkedHtml(body, 0), 0},
        {"chunked, a part", CannedAnswer::cutChunkedHtml(body, 1000), 1000},
        {"chunked, all but the last chunk", CannedAnswer::cutChunkedHtml(body, body.size()), body.size()},
    };
    for (const auto& c : cases) {
        server.on("/cut", c.answer);
        const HttpAnswer answer = client.get(at("/cut"));
        EXPECT_EQ(answer.status, 200) << c.what;
        EXPECT_TRUE(answer.reachedServer()) << c.what;
        EXPECT_FALSE(answer.serviceSilent()) << c.what;
        if (c.answer.cutChunked && answer.outcome == Outcome::Ok) {
            EXPECT_EQ(answer.body, body.left(c.sent)) << c.what;
            continue;
        }
        EXPECT_EQ(answer.outcome, Outcome::Cut) << c.what;
        EXPECT_TRUE(answer.body.isEmpty()) << c.what;
        EXPECT_EQ(answer.error, "Connection closed") << c.what;
        EXPECT_FALSE(answer.ok()) << c.what;
    }
    EXPECT_EQ(platform::outcomeName(Outcome::Cut), "answer cut off");
    server.on("/whole", CannedAnswer::cutHtml(body, body.size()));
    const HttpAnswer whole = client.get(at("/whole"));
    EXPECT_EQ(whole.outcome, Outcome::Ok);
    EXPECT_EQ(whole.body, body);
}

// What the page's reader learns of each kind of answer the service can give: the
// Content-Type as it came, and whether a promised length came whole. Only an answer whose
// Content-Length all came meets its length; a chunked one, one that ends with its
// connection, and a compressed one (Qt takes its length away) never do, whole or not.
TEST_F(HttpClientTest, EachAnswerTellsItsContentTypeAndWhetherItsLengthCameWhole) {
    const QByteArray body = "<html><body><table>" + QByteArray(5000, 'x') + "</table></body></html>";
    CannedAnswer csv = CannedAnswer::text("Date,Open\n", 200);
    csv.contentType = "text/csv";
    CannedAnswer noType = CannedAnswer::html(body);
    noType.contentType = "";
    CannedAnswer notFound = CannedAnswer::html("<html>not here</html>");
    notFound.status = 404;
    const QByteArray html = "text/html; charset=utf-8";
    const struct {
        const char* what;
        CannedAnswer answer;
        std::optional<Outcome> outcome;  // none: Qt gives either Cut or the part as Ok (see above)
        QByteArray body;                 // when Ok or HttpStatus
        QByteArray contentType;
        bool lengthMet;
    } cases[] = {
        {"its Content-Length met", CannedAnswer::html(body), Outcome::Ok, body, html, true},
        {"another Content-Type", csv, Outcome::Ok, "Date,Open\n", "text/csv", true},
        {"an empty body of Content-Length 0", CannedAnswer::html(""), Outcome::Ok, "", html, true},
        {"no Content-Type", noType, Outcome::Ok, body, "", true},
        {"another status", notFound, Outcome::HttpStatus, "<html>not here</html>", html, true},
        {"short of its Content-Length", CannedAnswer::cutHtml(body, 1000), Outcome::Cut, "", html, false},
        {"chunked", CannedAnswer::chunked(5000), Outcome::Ok, QByteArray(5000, 'x'), "text/plain; charset=utf-8",
         false},
        {"chunked without its last chunk", CannedAnswer::cutChunkedHtml(body, 1000), std::nullopt, body.left(1000),
         html, false},
        {"without a length, ended by the close", CannedAnswer::htmlEndedByClose(body), Outcome::Ok, body, html,
         false},
        {"gzip with its Content-Length met", CannedAnswer::gzippedHtml(body), Outcome::Ok, body, html, false},
    };
    for (const auto& c : cases) {
        server.on("/page", c.answer);
        const HttpAnswer answer = client.get(at("/page"));
        const Outcome expected = c.outcome.value_or(answer.outcome == Outcome::Ok ? Outcome::Ok : Outcome::Cut);
        EXPECT_EQ(answer.outcome, expected) << c.what;
        EXPECT_EQ(answer.body, expected == Outcome::Cut ? QByteArray() : c.body) << c.what;
        EXPECT_EQ(answer.contentType, c.contentType) << c.what;
        EXPECT_EQ(answer.lengthMet, c.lengthMet) << c.what;
    }
}

TEST_F(HttpClientTest, OnlyWebAddressesAreRequested) {
    for (const QString& address : {QStringLiteral("file:///etc/passwd"), QStringLiteral("ftp://127.0.0.1/x"),
                                   QStringLiteral("/relative"), QString()}) {
        const HttpAnswer answer = client.get(QUrl(address));
        EXPECT_EQ(answer.outcome, Outcome::InvalidAddress) << address.toStdString();
    }
    EXPECT_TRUE(server.requests().empty());
}

// A timer of the caller's thread that is due does not run while a request is under way.
TEST_F(HttpClientTest, NoHandlerOfTheCallerRunsDuringARequest) {
    CannedAnswer slow = CannedAnswer::text("done");
    slow.delayMs = 300;
    server.on("/slow", slow);
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    const HttpAnswer answer = client.get(at("/slow"));
    EXPECT_EQ(answer.body, "done");
    EXPECT_FALSE(fired);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fired);
}

TEST_F(HttpClientTest, RequestsFromSeveralThreadsEachGetTheirAnswer) {
    server.on("/echo", [](const testsupport::HttpRequestSeen& r) { return CannedAnswer::text(r.query); });
    std::vector<std::optional<HttpAnswer>> answers(6);
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < 6; ++t)
            threads.emplace_back([&, t] { answers[t] = client.get(at(QStringLiteral("/echo?n=%1").arg(t))); });
    }
    for (int t = 0; t < 6; ++t) EXPECT_EQ(answers[t]->body, "n=" + QByteArray::number(t));
}

TEST_F(HttpClientTest, TheConnectionTestAsksTheServiceWhenTheSystemSaysConnected) {
    testsupport::FixedConnection system;
    QUrl probe = at("/");
    platform::ServiceConnectionState state(
        system, client, [&] { return probe; }, 500);

    EXPECT_TRUE(state.isConnected());  // a 404 is an answer: the service is there
    EXPECT_EQ(server.targets(), QByteArrayList{"/"});

    probe = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()));
    EXPECT_FALSE(state.isConnected());

    system.connected = false;
    server.clearRequests();
    probe = at("/");
    EXPECT_FALSE(state.isConnected());
    EXPECT_TRUE(server.requests().empty());
}

// A server that took requests and never answered them: once it answers again, so does
// the client, however many of its requests timed out before (Qt keeps at most six
// connections to a host; a request that timed out must give its connection up).
TEST_F(HttpClientTest, RequestsThatTimedOutLeaveTheClientWorking) {
    int seen = 0;
    server.on("/quote", [&seen](const testsupport::HttpRequestSeen&) {
        return ++seen <= 6 ? CannedAnswer::silence() : CannedAnswer::text("back");
    });
    for (int k = 0; k < 6; ++k) EXPECT_EQ(client.get(at("/quote"), 300).outcome, Outcome::TimedOut) << k;
    const HttpAnswer answer = client.get(at("/quote"), 2000);
    EXPECT_EQ(answer.outcome, Outcome::Ok) << answer.error.toStdString();
    EXPECT_EQ(answer.body, "back");
    EXPECT_EQ(server.requests().size(), 7u);
    // The client closed the connections of the requests it gave up; only the last one stays.
    EXPECT_EQ(server.connectionsAccepted(), 7);
    QElapsedTimer waited;
    waited.start();
    while (server.connectionsOpen() > 1 && waited.elapsed() < 5000) QThread::msleep(10);
    EXPECT_EQ(server.connectionsOpen(), 1);
}

// An answer without a length that never ends: the client stops reading at the cap. How
// much the server gets to send before the client goes depends on the sockets' buffers and
// the machine's speed; what the client reads does not (the cap and Qt's read-ahead).
TEST_F(HttpClientTest, AnEndlessAnswerIsRefusedAtTheCap) {
    client.setSettings(platform::HttpSettings{20000, 1 << 20, 5});
    server.on("/endless", CannedAnswer::chunked(qint64(1) << 34));
    const std::optional<qint64> before = bytesReadByProcess();
    const HttpAnswer answer = client.get(at("/endless"));
    const std::optional<qint64> after = bytesReadByProcess();
    EXPECT_EQ(answer.outcome, Outcome::TooLarge) << answer.error.toStdString();
    EXPECT_TRUE(answer.body.isEmpty());
    ASSERT_TRUE(before && after) << "the system does not count the bytes a process reads";
    EXPECT_LT(*after - *before, qint64(2) << 20) << "the server sent " << server.streamedBytes();
    // A chunked answer within the cap comes whole.
    server.on("/chunked", CannedAnswer::chunked(700000));
    const HttpAnswer whole = client.get(at("/chunked"));
    EXPECT_EQ(whole.outcome, Outcome::Ok);
    EXPECT_EQ(whole.body, QByteArray(700000, 'x'));
}

// Within one user action a service that gave no answer is not asked again; another
// service is, and so is the same one in the next action or outside any action.
TEST_F(HttpClientTest, AServiceThatGaveNoAnswerIsNotAskedAgainInTheSameAction) {
    quint64 action = 1;
    client.Set_User_Action_Source([&action] { return action; });
    server.on("/silent", CannedAnswer::silence());
    testsupport::LocalHttpServer other;
    other.on("/page", CannedAnswer::text("other"));

    EXPECT_EQ(client.get(at("/silent"), 300).outcome, Outcome::TimedOut);
    const HttpAnswer again = client.get(at("/silent?s=MSFT"), 300);
    EXPECT_EQ(again.outcome, Outcome::NotAsked);
    EXPECT_FALSE(again.error.isEmpty());
    EXPECT_EQ(client.get(at("/another/path"), 300).outcome, Outcome::NotAsked);
    EXPECT_EQ(client.get(QUrl(other.baseAddress() + "/page")).body, "other");
    EXPECT_EQ(server.requests().size(), 1u);

    const quint16 closed = closedPort();
    const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1/x").arg(closed));
    EXPECT_EQ(client.get(nowhere).outcome, Outcome::ConnectionFailed);
    EXPECT_EQ(client.get(nowhere).outcome, Outcome::NotAsked);

    action = 2;
    EXPECT_EQ(client.get(at("/silent"), 300).outcome, Outcome::TimedOut);
    action = 0;
    EXPECT_EQ(client.get(at("/silent"), 300).outcome, Outcome::TimedOut);
    EXPECT_EQ(client.get(at("/silent"), 300).outcome, Outcome::TimedOut);
    EXPECT_EQ(server.requests().size(), 4u);
}

namespace {

// A wait hook that records each wait and cancels it once it has waited 'patience' times in
// vain (never: -1) and 'ready' (when given) says so, or five seconds have passed. 'during' runs at its first look, as an
// event the hook lets through would.
struct RecordingHook {
    int waits = 0;
    int patience = -1;
    std::function<void()> during;
    std::function<bool()> ready;

    void operator()(platform::HttpWait& wait) {
        ++waits;
        for (int looks = 0;; ++looks) {
            if (looks == 0 && during) during();
            if (wait.Answered(5)) return;
            if (patience >= 0 && looks >= patience && (!ready || ready() || looks > 1000)) return wait.Cancel();
        }
    }
};

}  // namespace

// The user's cancel ends the wait for a silent service at once: the request answers
// Cancelled (a silent service to its caller), and no later request of the same action is
// sent; the next action asks again, and outside an action a cancel ends that request only.
TEST_F(HttpClientTest, ACancelledWaitIsTheLastOfItsAction) {
    client.setSettings(platform::HttpSettings{600000, 1 << 20, 5});
    quint64 action = 1;
    client.Set_User_Action_Source([&action] { return action; });
    RecordingHook hook;
    hook.patience = 2;
    client.Set_Wait_Hook(std::ref(hook));
    server.on("/silent", CannedAnswer::silence());
    testsupport::LocalHttpServer other;
    other.on("/page", CannedAnswer::text("other"));

    const HttpAnswer cancelled = client.get(at("/silent"));
    EXPECT_EQ(cancelled.outcome, Outcome::Cancelled);
    EXPECT_TRUE(cancelled.serviceSilent());
    EXPECT_FALSE(cancelled.reachedServer());
    EXPECT_EQ(outcomeName(cancelled.outcome), "cancelled");
    EXPECT_EQ(client.get(QUrl(other.baseAddress() + "/page")).outcome, Outcome::Cancelled);
    EXPECT_EQ(client.get(at("/silent")).outcome, Outcome::Cancelled);
    EXPECT_EQ(hook.waits, 1);
    EXPECT_TRUE(other.requests().empty());

    action = 2;
    hook.patience = -1;
    EXPECT_EQ(client.get(QUrl(other.baseAddress() + "/page")).body, "other");
    action = 0;
    hook.patience = 2;
    EXPECT_EQ(client.get(at("/silent")).outcome, Outcome::Cancelled);
    hook.patience = -1;
    EXPECT_EQ(client.get(QUrl(other.baseAddress() + "/page")).body, "other");
    EXPECT_EQ(other.requests().size(), 2u);
    EXPECT_EQ(hook.waits, 4);
}

// A cancelled request gives its connection up, as a timed-out one does: the client goes on
// working however often the user cancels.
TEST_F(HttpClientTest, CancelledRequestsLeaveTheClientWorking) {
    client.setSettings(platform::HttpSettings{600000, 1 << 20, 5});
    RecordingHook hook;
    hook.patience = 0;
    // Each request is cancelled once the server holds it on a connection of its own.
    hook.ready = [&] { return server.requests().size() == static_cast<std::size_t>(hook.waits); };
    client.Set_Wait_Hook(std::ref(hook));
    server.on("/quote", [](const testsupport::HttpRequestSeen& request) {
        return request.queryValue("n") == "last" ? CannedAnswer::text("back") : CannedAnswer::silence();
    });
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(client.get(at(QStringLiteral("/quote?n=%1").arg(k))).outcome, Outcome::Cancelled) << k;
    hook.patience = -1;
    const HttpAnswer answer = client.get(at("/quote?n=last"), 5000);
    EXPECT_EQ(answer.outcome, Outcome::Ok) << answer.error.toStdString();
    EXPECT_EQ(answer.body, "back");
    // The client closed the connections of the requests it gave up; only the last one stays.
    QElapsedTimer waited;
    waited.start();
    while (server.connectionsOpen() > 1 && waited.elapsed() < 10000) QThread::msleep(10);
    EXPECT_EQ(server.connectionsOpen(), 1);
}

// The hook waits for the requests of the thread that plugged it in; a request that thread
// starts while it waits (an event the hook let through) is not sent, and another thread's
// requests block as before.
TEST_F(HttpClientTest, TheWaitHookServesItsThreadAndRefusesARequestInsideAWait) {
    server.on("/page", CannedAnswer::text("page"));
    CannedAnswer slow = CannedAnswer::text("slow");
    slow.delayMs = 200;
    server.on("/slow", slow);
    RecordingHook hook;
    std::optional<HttpAnswer> inside;
    hook.during = [&] { inside = client.get(at("/page")); };
    client.Set_Wait_Hook(std::ref(hook));

    EXPECT_EQ(client.get(at("/slow")).body, "slow");
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->outcome, Outcome::Cancelled);
    EXPECT_EQ(server.targets(), QByteArrayList{"/slow"});
    EXPECT_EQ(hook.waits, 1);

    std::optional<HttpAnswer> fromWorker;
    std::jthread([&] { fromWorker = client.get(at("/page")); }).join();
    EXPECT_EQ(fromWorker->body, "page");
    EXPECT_EQ(hook.waits, 1);

    client.Set_Wait_Hook(nullptr);
    EXPECT_EQ(client.get(at("/page")).body, "page");
    EXPECT_EQ(hook.waits, 1);
}

// A request of the reporting thread that runs to its time-out is reported once the client
// is free again (the report may ask the web itself, as a message box's event loop could);
// a service not asked again in the action, one that could not be reached and another
// thread's time-out are not reported.
TEST_F(HttpClientTest, ARequestThatRanToItsTimeOutIsReported) {
    testsupport::LocalHttpServer other;
    QList<QUrl> reported;
    std::optional<HttpAnswer> askedInReport;
    client.Set_No_Answer_Report([&](const QUrl& url) {
        reported.append(url);
        if (!askedInReport) askedInReport = client.get(QUrl(other.baseAddress() + "/page"));
    });
    other.on("/page", CannedAnswer::text("other"));
    server.on("/silent", CannedAnswer::silence());
    quint64 action = 1;
    client.Set_User_Action_Source([&action] { return action; });

    const HttpAnswer timedOut = client.get(at("/silent?s=IBM"), 300);
    EXPECT_EQ(timedOut.outcome, Outcome::TimedOut);
    EXPECT_TRUE(timedOut.noAnswerInTime());
    EXPECT_EQ(reported, QList<QUrl>{at("/silent?s=IBM")});
    ASSERT_TRUE(askedInReport);
    EXPECT_EQ(askedInReport->body, "other");
    const HttpAnswer notAsked = client.get(at("/silent?s=MSFT"), 300);
    EXPECT_EQ(notAsked.outcome, Outcome::NotAsked);
    EXPECT_TRUE(notAsked.noAnswerInTime());

    const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort()));
    EXPECT_FALSE(client.get(nowhere).noAnswerInTime());
    const HttpAnswer notAskedAgain = client.get(nowhere);
    EXPECT_EQ(notAskedAgain.outcome, Outcome::NotAsked);
    EXPECT_FALSE(notAskedAgain.noAnswerInTime());
    EXPECT_EQ(reported.size(), 1);

    action = 0;
    std::jthread([&] { EXPECT_EQ(client.get(at("/silent"), 300).outcome, Outcome::TimedOut); }).join();
    EXPECT_EQ(reported.size(), 1);
    EXPECT_EQ(client.get(at("/silent"), 300).outcome, Outcome::TimedOut);
    EXPECT_EQ(reported.size(), 2);
    client.Set_No_Answer_Report(nullptr);
    EXPECT_EQ(client.get(at("/silent"), 300).outcome, Outcome::TimedOut);
    EXPECT_EQ(reported.size(), 2);
}

// The connection test tells apart what kept a command from its service: no connection
// (the system's, or a service that cannot be reached), a service that let the probe run
// to its time-out, and a wait the user cancelled. A server that took the probe's connection
// and closed it unanswered is there (it was said as no connection). The wait names the probe.
TEST_F(HttpClientTest, TheConnectionTestTellsNoConnectionFromASilentServiceAndACancel) {
    using Found = platform::ConnectionState::Found;
    server.on("/silent", CannedAnswer::silence());
    CannedAnswer dropped;
    dropped.dropConnection = true;
    server.on("/closed", dropped);
    const QUrl closed(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()));
    struct Case {
        const char* name;
        bool systemConnected;
        QUrl probe;
        bool cancel;
        Found found;
    } cases[] = {
        {"answered", true, at("/"), false, Found::Connected},
        {"closed unanswered", true, at("/closed"), false, Found::Connected},
        {"system offline", false, at("/"), false, Found::NoConnection},
        {"not reachable", true, closed, false, Found::NoConnection},
        {"silent", true, at("/silent"), false, Found::NoAnswerInTime},
        {"cancelled", true, at("/silent"), true, Found::CancelledByUser},
    };
    for (const Case& c : cases) {
        // Only the silent service is waited for to the end: a short time-out there, and a
        // long one where an answer or a refusal must come however slow the build.
        client.setSettings(platform::HttpSettings{c.found == Found::NoAnswerInTime ? 300 : 20000, 1 << 20, 5});
        testsupport::FixedConnection system;
        system.connected = c.systemConnected;
        QString subject;
        client.Set_Wait_Hook([&](platform::HttpWait& wait) {
            subject = wait.Address().host() + ' ' + wait.Subject();
            while (!wait.Answered(5)) {
                if (c.cancel) return wait.Cancel();
            }
        });
        platform::ServiceConnectionState state(
            system, client, [&] { return c.probe; }, 5000, [] { return QStringLiteral("Verbindungstest"); });
        EXPECT_EQ(state.test(), c.found) << c.name;
        EXPECT_EQ(state.isConnected(), c.found == Found::Connected) << c.name;
        if (c.systemConnected) {
            EXPECT_EQ(subject, "127.0.0.1 Verbindungstest") << c.name;
        }
    }
    client.Set_Wait_Hook(nullptr);
}

namespace {

using testsupport::processEventsUntil;

// What a receiver of requests nobody waits for was handed.
struct Handed {
    QObject receiver;
    std::vector<HttpAnswer> answers;
    std::function<void(const HttpAnswer&)> take() {
        return [this](const HttpAnswer& answer) { answers.push_back(answer); };
    }
};

}  // namespace

// A request nobody waits for is sent and returned from at once; a request the thread waits
// for meanwhile is answered beside it, however long the first one takes. Its answer comes
// as an event of the receiver's thread, never before the thread runs its events; an
// address that is no web address is answered so too, unsent.
TEST_F(HttpClientTest, ARequestNobodyWaitsForHandsItsAnswerOverAsAnEvent) {
    server.on("/silent", CannedAnswer::silence());
    server.on("/page", CannedAnswer::text("page"));
    Handed silent, page, nowhere;
    const std::unique_ptr<platform::HttpClient::Sent> waiting =
        client.send(at("/silent"), 600000, &silent.receiver, silent.take());
    ASSERT_TRUE(processEventsUntil([&] { return server.requests().size() == 1; }));
    EXPECT_EQ(client.get(at("/page")).body, "page");
    EXPECT_TRUE(silent.answers.empty());

    const std::unique_ptr<platform::HttpClient::Sent> quick =
        client.send(at("/page?n=2"), -1, &page.receiver, page.take());
    const std::unique_ptr<platform::HttpClient::Sent> invalid =
        client.send(QUrl("file:///etc/passwd"), -1, &nowhere.receiver, nowhere.take());
    EXPECT_TRUE(page.answers.empty());
    EXPECT_TRUE(nowhere.answers.empty());
    ASSERT_TRUE(processEventsUntil([&] { return !page.answers.empty() && !nowhere.answers.empty(); }));
    EXPECT_EQ(page.answers[0].outcome, Outcome::Ok);
    EXPECT_EQ(page.answers[0].body, "page");
    EXPECT_EQ(nowhere.answers[0].outcome, Outcome::InvalidAddress);
    EXPECT_EQ(server.targets(), (QByteArrayList{"/silent", "/page", "/page?n=2"}));
    EXPECT_TRUE(silent.answers.empty());
    EXPECT_EQ(page.answers.size(), 1u);
}

// A request given up is never answered, and its connection goes; one that runs to its
// time-out is answered so, and no report is made of it (its sender says what it met).
TEST_F(HttpClientTest, ARequestGivenUpIsNeverAnsweredAndATimedOutOneIsNotReported) {
    server.on("/silent", CannedAnswer::silence());
    int reported = 0;
    client.Set_No_Answer_Report([&](const QUrl&) { ++reported; });
    Handed givenUp, timedOut;
    std::unique_ptr<platform::HttpClient::Sent> sent =
        client.send(at("/silent?n=1"), 600000, &givenUp.receiver, givenUp.take());
    // Given up once the server holds it (before, the connection may stay for the next request).
    ASSERT_TRUE(processEventsUntil([&] { return server.requests().size() == 1; }));
    sent->Give_Up();
    ASSERT_TRUE(processEventsUntil([&] { return server.connectionsOpen() == 0; }));
    QCoreApplication::processEvents();

    const std::unique_ptr<platform::HttpClient::Sent> late =
        client.send(at("/silent?n=2"), 300, &timedOut.receiver, timedOut.take());
    ASSERT_TRUE(processEventsUntil([&] { return !timedOut.answers.empty(); }));
    EXPECT_EQ(timedOut.answers[0].outcome, Outcome::TimedOut);
    EXPECT_TRUE(timedOut.answers[0].noAnswerInTime());
    EXPECT_TRUE(givenUp.answers.empty());
    EXPECT_EQ(reported, 0);
}

// A client that goes while a request nobody waits for runs ends it: the request answers
// Cancelled, its connection goes, and nothing is left behind.
TEST_F(HttpClientTest, AClientThatGoesEndsTheRequestsNobodyWaitsFor) {
    server.on("/silent", CannedAnswer::silence());
    Handed handed;
    std::unique_ptr<platform::HttpClient::Sent> sent;
    {
        platform::HttpClient going{platform::HttpSettings{600000, 1 << 20, 5}};
        sent = going.send(at("/silent"), -1, &handed.receiver, handed.take());
        ASSERT_TRUE(processEventsUntil([&] { return server.requests().size() == 1; }));
    }
    ASSERT_TRUE(processEventsUntil([&] { return !handed.answers.empty(); }));
    EXPECT_EQ(handed.answers[0].outcome, Outcome::Cancelled);
    EXPECT_TRUE(processEventsUntil([&] { return server.connectionsOpen() == 0; }));
    sent->Give_Up();  // the client has gone: nothing to give up
}
