// The share display of a real share of 5,400 days on a chart 1,000 pixels wide, offscreen,
// with the settings of a fresh installation (the RSI in the indicator pane): without
// overlays, and with every overlay of the chart menu.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "app/AppContext.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/GuiServices.h"
#include "shell/gui/Frm_MAIN.h"

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "chart_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

}  // namespace

// The chart window of a fresh installation showing AAPL (5,400 days) on a chart 1,000
// pixels wide; `prepare` switches what the benchmark adds before the first display.
template <class Prepare>
void showStock(benchmark::State& state, Prepare prepare) {
    application();
    QTemporaryDir dir;
    const QString program = dir.path() + "/program", config = dir.path() + "/config";
    QDir().mkpath(program + "/DATA/Kurse");
    QDir().mkpath(config);
    if (!QFile::copy(QStringLiteral(KV_BENCH_DATA "/AAPL.csv"), program + "/DATA/Kurse/AAPL.csv")) {
        state.SkipWithError("no price file");
        return;
    }
    AppContext app(platform::makeDesktopServices(config), program, config);
    app.settings.Load_All_Settings();
    FRM_CHART& chart = app.chart();
    chart.Aktien_Chart->resize(1000, 400);
    chart.Chart_Volume->resize(1000, 72);
    // The indicator pane's drawing is not part of the window yet: its calculation stands in.
    app.shareDisplay().Draw_Indicator_By_Name_Step = [&app](const QString&, int period) {
        app.engine.Calc_RSI_SRSI(period);
    };
    app.main().Label_AktienSymbol->setText("AAPL");
    prepare(app);
    for (auto _ : state) {
        app.shareDisplay().Show_Stock("AAPL");
        benchmark::DoNotOptimize(chart.Aktien_Chart->surface().image().constBits());
    }
    if (app.prices.Days_Loaded < 5400) state.SkipWithError("share not drawn");
}

static void BM_Show_Stock_5400_Days_On_1000_Pixels(benchmark::State& state) {
    showStock(state, [](AppContext&) {});
}
BENCHMARK(BM_Show_Stock_5400_Days_On_1000_Pixels)->Unit(benchmark::kMillisecond);

// Every overlay row at once, all eight bands among them (more than the exclusive band menu
// lets a user choose), with the moving averages' area tint and envelopes switched on.
static void BM_Show_Stock_With_Every_Overlay(benchmark::State& state) {
    showStock(state, [](AppContext& app) {
        for (const OverlayRow& row : app.shareDisplay().Overlay_Table)
            app.chart().menuEntry(row.menu)->setChecked(true);
        app.engine.GD_Area_Flag = 1;
        app.engine.GD_Envelopes_Flag = 1;
    });
}
BENCHMARK(BM_Show_Stock_With_Every_Overlay)->Unit(benchmark::kMillisecond);
