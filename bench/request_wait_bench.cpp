// The user interface waiting for a quote service that never answers (the tests' local
// server, silent; the client's own time-out of 20 s): while the program waits, the window
// system asks for a repaint of a window every 16 ms, as a moved or uncovered window does,
// and after 'cancel after' milliseconds the user clicks the progress window's "Abbrechen".
// Counters: the longest time the window went without its paint while the request waited
// (goal: under 0.5 s), when the progress window showed, and the time from the click to the
// request's return (goal: under 0.2 s).
#include "BenchBrief.h"
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "OffscreenApplication.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/RequestWait.h"
#include "support/LocalHttpServer.h"
#include "support/WhileWaiting.h"

namespace {

class NoBoxes final : public platform::MessageBoxBackend {
public:
    int show(const QString&, const QString&, int) override { return platform::MsgAnswerOk; }
};

// Notes the time of every paint.
class PaintedWindow final : public QWidget {
public:
    explicit PaintedWindow(const QElapsedTimer& clock) : clock_(clock) {}
    std::vector<qint64> paintedAtNs;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        paintedAtNs.push_back(clock_.nsecsElapsed());
    }

private:
    const QElapsedTimer& clock_;
};

void BM_SilentServiceWait(benchmark::State& state) {
    offscreenApplication();
    const int cancelAfterMs = static_cast<int>(state.range(0));
    testsupport::LocalHttpServer server;
    server.on("/d/quotes.csv", testsupport::CannedAnswer::silence());
    platform::HttpClient client;
    NoBoxes backend;
    platform::MessageBoxService msg(backend);
    Frm_STATUS status;
    const platform::RequestWaitWindow waits(client, msg, [&]() -> Frm_STATUS& { return status; });
    QElapsedTimer clock;
    PaintedWindow window(clock);
    window.resize(400, 300);
    window.show();
    QCoreApplication::processEvents();
    testsupport::PostedWork repaint([&] { window.update(); });
    testsupport::PostedWork abbrechen([&] { status.CMD_Abbrechen->click(); });

    double longestGapMs = 0, shownAfterMs = 0, cancelToReturnMs = 0, paints = 0;
    for (auto _ : state) {
        qint64 shownAtNs = -1;
        const testsupport::ShowWatch shown(status, [&] {
            if (shownAtNs < 0) shownAtNs = clock.nsecsElapsed();
        });
        window.paintedAtNs.clear();
        std::atomic<bool> waiting{true};
        std::atomic<qint64> clickedAtNs{-1};
        clock.start();
        std::thread windowSystem([&] {
            while (waiting) {
                repaint.post();
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
            }
        });
        std::thread user([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(cancelAfterMs));
            clickedAtNs = clock.nsecsElapsed();
            abbrechen.post();
        });
        const platform::HttpAnswer answer = client.get(QUrl(server.baseAddress() + "/d/quotes.csv?s=SAP.DE"));
        const qint64 returnedNs = clock.nsecsElapsed();
        waiting = false;
        windowSystem.join();
        user.join();
        if (answer.outcome != platform::HttpAnswer::Outcome::Cancelled) state.SkipWithError("not cancelled");
        qint64 last = 0, longest = 0;
        for (qint64 at : window.paintedAtNs) {
            if (at > returnedNs) break;
            longest = std::max(longest, at - last);
            last = at;
        }
        longest = std::max(longest, returnedNs - last);
        longestGapMs = std::max(longestGapMs, longest / 1e6);
        shownAfterMs = shownAtNs / 1e6;
        cancelToReturnMs = std::max(cancelToReturnMs, (returnedNs - clickedAtNs) / 1e6);
        paints = static_cast<double>(window.paintedAtNs.size());
        state.SetIterationTime(returnedNs / 1e9);
        // The next request of another action asks the service again.
        QCoreApplication::processEvents();
    }
    state.counters["longest_paint_gap_ms"] = longestGapMs;
    state.counters["progress_shown_after_ms"] = shownAfterMs;
    state.counters["abbrechen_to_return_ms"] = cancelToReturnMs;
    state.counters["paints_last_wait"] = paints;
}

}  // namespace

// Brief (the test suite's round): one wait cancelled after 0.7 s, past the window's showing.
BENCHMARK(BM_SilentServiceWait)
    ->Arg(bench::brief() ? 700 : 3000)
    ->Iterations(bench::brief() ? 1 : 5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
