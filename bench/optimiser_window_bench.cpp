// The optimiser window's Start over a grid of 999 x 999 periods (998,001 backtests of a
// moving-average system on a share of 5,400 days), offscreen, on 8 threads: how long after
// the end of the computation (the final message) the result list, the chart and the
// summary are shown, what the final message reports against the time the user waited, the
// estimate of the whole wait made before the question (estimated_s, the time waited then
// plus the estimate of the runs left) against it, the process's peak memory, and its
// memory after the window is closed.
//
// Long: one run takes from several seconds on a quiet machine to a minute on a busy one;
// it runs once (with KV_BENCH_BRIEF over periods 2..12 only).
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeView>

#include <chrono>
#include <memory>

#include "BenchBrief.h"
#include "BenchSystems.h"
#include "OffscreenApplication.h"
#include "ProcessMemory.h"
#include "app/AppContext.h"
#include "platform/gui/GuiServices.h"
#include "shell/gui/Frm_MAIN.h"
#include "tradingsystems/SimulationModule.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"

namespace {

using Clock = std::chrono::steady_clock;

// Answers every box (Yes to the estimate question) and notes when the last one was shown.
class TimedBoxes final : public platform::MessageBoxBackend {
public:
    int show(const QString&, const QString& text, int style) override {
        shownAt = Clock::now();
        lastText = text;
        return style == platform::MsgStyleQuestionYesNo ? platform::MsgAnswerYes : platform::MsgAnswerOk;
    }
    Clock::time_point shownAt;
    QString lastText;
};

void BM_OptimiserWindow998001Runs(benchmark::State& state) {
    offscreenApplication();
    QTemporaryDir dir;
    const QString program = dir.path() + "/program", config = dir.path() + "/config";
    if (!QDir().mkpath(program + "/DATA/Kurse") || !QDir().mkpath(config) ||
        !QFile::copy(QStringLiteral(KV_BENCH_DATA "/AAPL.csv"), program + "/DATA/Kurse/AAPL.csv")) {
        state.SkipWithError("no price file");
        return;
    }
    platform::PlatformServices services = platform::makeDesktopServices(config);
    auto boxes = std::make_unique<TimedBoxes>();
    TimedBoxes& timed = *boxes;
    services.messageBoxes = std::move(boxes);
    auto app = std::make_unique<AppContext>(std::move(services), program, config);
    app->settings.Load_All_Settings();
    app->main().Label_AktienSymbol->setText("AAPL");
    app->tradingSystems.optimiser.threads = 8;
    // The grid steps the periods of the buy and the sell average.
    app->tradingSystems.record = benchsystems::movingAverageCrossing();

    const int upper = bench::brief() ? 12 : 1000;
    const QString upperText = QString::number(upper);
    const std::size_t runs = static_cast<std::size_t>(upper - 1) * static_cast<std::size_t>(upper - 1);
    double waited = 0, reported = 0, estimated = 0, listAfterEnd = 0, peak = 0, before = 0, afterRun = 0, afterClose = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        Frm_SIM_OPT& w = app->simOpt();
        w.CHECK_1KAUF_PER->setChecked(true);
        w.CHECK_1KAUF_PAR->setChecked(false);
        w.CHECK_1VERKAUF_PER->setChecked(true);
        w.CHECK_1VERKAUF_PAR->setChecked(false);
        w.TXT_1KAUF_PER_UNTEN->setEditText("2");
        w.TXT_1KAUF_PER_OBEN->setEditText(upperText);
        w.TXT_1VERKAUF_PER_UNTEN->setEditText("2");
        w.TXT_1VERKAUF_PER_OBEN->setEditText(upperText);
        w.show();
        QCoreApplication::processEvents();
        before = benchmem::residentMegabytes();
        benchmem::resetPeak();
        const Clock::time_point start = Clock::now();
        const tradingsystems::OptimisationOutcome outcome = w.CMD_START_Click();
        w.ListView1->viewport()->repaint();
        QCoreApplication::processEvents();
        const Clock::time_point shown = Clock::now();
        waited = std::chrono::duration<double>(shown - start).count();
        reported = outcome.seconds;
        estimated = outcome.estimatedAfter + outcome.estimateSeconds;
        listAfterEnd = std::chrono::duration<double>(shown - timed.shownAt).count();
        rows = static_cast<std::size_t>(w.ListView1->model()->rowCount());
        peak = benchmem::peakMegabytes();
        afterRun = benchmem::residentMegabytes();
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        afterClose = benchmem::residentMegabytes();
    }
    if (rows != runs) state.SkipWithError("the list does not show every run");
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["waited_s"] = waited;
    state.counters["final_message_s"] = reported;
    state.counters["estimated_s"] = estimated;
    state.counters["list_after_end_s"] = listAfterEnd;
    state.counters["rss_before_mb"] = before;
    state.counters["peak_mb"] = peak;
    state.counters["rss_after_run_mb"] = afterRun;
    state.counters["rss_after_close_mb"] = afterClose;
}
BENCHMARK(BM_OptimiserWindow998001Runs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
