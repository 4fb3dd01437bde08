// The threads of the HTTP client: a client that goes has ended every thread it started, its
// own and the network thread Qt's access manager starts for it, before its destructor
// returns. Qt's own wait for a thread returns before the thread has run its thread-local
// cleanup, so a process that ended right after its last client had gone ran OpenSSL's
// cleanup of that thread against what the process's end had freed already: under the
// sanitizers a double free, and the process hung at its end.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>
#include <memory>
#include <vector>

#include "platform/HttpClient.h"
#include "platform/ProcessThreads.h"
#include "support/LocalHttpServer.h"

using platform::ProcessThread;

namespace {

// The threads born since `before` that bear one of the names.
std::vector<ProcessThread> bornNamed(const std::vector<ProcessThread>& before, const QByteArrayList& names) {
    std::vector<ProcessThread> named;
    for (const ProcessThread& thread : platform::threadsBornSince(before, platform::processThreads()))
        if (names.contains(thread.name)) named.push_back(thread);
    return named;
}

}  // namespace

// Plain and encrypted requests (the TLS handshake meets the plain server, as in
// HttpClientTest.HttpsGoesThroughQtsTls), a client after another: while a client lives its
// own thread and Qt's network thread run; once it has gone, neither is there any more, also
// not in its thread-local cleanup.
TEST(HttpClientThreads, EveryThreadAClientStartedHasEndedOnceItIsGone) {
    testsupport::LocalHttpServer server;
    server.on("/page", testsupport::CannedAnswer::text("1.5"));
    const QByteArray own = platform::systemThreadName("HttpClient");
    const QByteArray qts = platform::systemThreadName("QNetworkAccessManager thread");
    for (int round = 0; round < 6; ++round) {
        const QString scheme = round % 2 ? QStringLiteral("https") : QStringLiteral("http");
        const std::vector<ProcessThread> before = platform::processThreads();
        std::vector<ProcessThread> started;
        {
            platform::HttpClient client(platform::HttpSettings{5000, 1 << 20, 5});
            client.get(QUrl(QStringLiteral("%1://127.0.0.1:%2/page").arg(scheme).arg(server.port())));
            started = bornNamed(before, {own, qts});
            int ownThreads = 0, networkThreads = 0;
            for (const ProcessThread& thread : started) (thread.name == own ? ownThreads : networkThreads) += 1;
            EXPECT_EQ(ownThreads, 1) << "round " << round;
            EXPECT_EQ(networkThreads, 1) << "round " << round;
        }
        for (const ProcessThread& thread : started)
            EXPECT_FALSE(platform::stillThere(thread)) << thread.name.constData() << " of round " << round;
    }
}

// The encrypted case in processes of their own, many times, several at once: each ends at
// once with its case passed and nothing said by the sanitizers (a double free at the end, a
// leak, a hang until the deadline). The fault came about once in forty runs on a busy
// machine and more seldom on a quiet one; the case above meets its cause every time.
TEST(HttpClientThreads, TheEncryptedCaseEndsItsProcessCleanlyEveryTime) {
    constexpr int kRuns = 24;
    constexpr int kAtOnce = 8;
    constexpr int kDeadlineMs = 120000;
    const QString runner = QCoreApplication::applicationFilePath();
    int started = 0;
    while (started < kRuns) {
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int k = 0; k < kAtOnce && started < kRuns; ++k, ++started) {
            auto run = std::make_unique<QProcess>();
            run->setProcessChannelMode(QProcess::MergedChannels);
            run->start(runner, {QStringLiteral("--gtest_filter=HttpClientTest.HttpsGoesThroughQtsTls")});
            runs.push_back(std::move(run));
        }
        for (const std::unique_ptr<QProcess>& run : runs) {
            const bool ended = run->waitForFinished(kDeadlineMs);
            const QByteArray said = run->readAll();
            if (!ended) run->kill();
            ASSERT_TRUE(ended) << "a run did not end:\n" << said.constData();
            EXPECT_EQ(run->exitStatus(), QProcess::NormalExit) << said.constData();
            ASSERT_EQ(run->exitCode(), 0) << said.constData();
            EXPECT_TRUE(said.contains("[  PASSED  ] 1 test.")) << said.constData();
            EXPECT_FALSE(said.contains("Sanitizer")) << said.constData();
        }
    }
}
