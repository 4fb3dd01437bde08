// The share display of a real share of 5,400 days on a chart 1,000 pixels wide, offscreen,
// with the settings of a fresh installation (the RSI in the indicator pane): without
// overlays, and with every overlay of the chart menu; the indicator pane for every
// indicator of the list and the Fourier spectrum; and one mouse move of the cross-hair.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

#include "OffscreenApplication.h"
#include "app/AppContext.h"
#include "charts/CrosshairReadout.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "indicators/IndicatorNames.h"
#include "platform/gui/GuiServices.h"
#include "shell/gui/Frm_MAIN.h"

namespace {

// A fresh installation's program folder with AAPL (5,400 days) and the Fourier table, and
// the program over it with the settings loaded, AAPL current and the chart 1,000 pixels
// wide.
struct BenchProgram {
    QTemporaryDir dir;
    QString program = dir.path() + "/program", config = dir.path() + "/config";
    bool ready = QDir().mkpath(program + "/DATA/Kurse") && QDir().mkpath(config) &&
                 QFile::copy(QStringLiteral(KV_BENCH_DATA "/AAPL.csv"), program + "/DATA/Kurse/AAPL.csv") &&
                 QFile::copy(QStringLiteral(KV_SHIPPED_DATA "/DATA/bit_reve.fft"), program + "/DATA/bit_reve.fft");
    std::unique_ptr<AppContext> app;

    // False (and the benchmark skipped) without the price file.
    bool start(benchmark::State& state) {
        offscreenApplication();
        if (!ready) {
            state.SkipWithError("no price file");
            return false;
        }
        app = std::make_unique<AppContext>(platform::makeDesktopServices(config), program, config);
        app->settings.Load_All_Settings();
        app->chart().Aktien_Chart->resize(1000, 400);
        app->chart().Chart_Volume->resize(1000, 72);
        app->main().Label_AktienSymbol->setText("AAPL");
        return true;
    }
};

}  // namespace

// The chart window showing the share; `prepare` switches what the benchmark adds before
// the first display.
template <class Prepare>
void showStock(benchmark::State& state, Prepare prepare) {
    BenchProgram program;
    if (!program.start(state)) return;
    AppContext& app = *program.app;
    FRM_CHART& chart = app.chart();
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

// Each indicator computed and drawn on a pane 1,000 x 160 pixels (one iteration: all 44).
static void BM_Indicator_Panes_All_44_On_1000_Pixels(benchmark::State& state) {
    BenchProgram program;
    if (!program.start(state)) return;
    Frm_INDIKATOR& pane = program.app->indikator();
    pane.Chart_Indikator->resize(1000, 160);
    program.app->shareDisplay().Show_Stock("AAPL");
    QStringList names;
    for (const std::string& name : Indicator_List_Names()) names << QString::fromStdString(name);
    names << QStringLiteral("FOURIER");
    for (auto _ : state)
        for (const QString& name : names) pane.Draw_Indicator_By_Name(name, 14);
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_Indicator_Panes_All_44_On_1000_Pixels)->Unit(benchmark::kMillisecond);

// One mouse move over the price chart of the shown share, with the windows on screen: the
// cross-hair's readout and the repaint of what it moved, the line shapes and the labels;
// the indicator pane shows the RSI. The mouse goes back and forth over the whole chart, 7
// columns a move.
static void BM_Crosshair_Mouse_Move(benchmark::State& state) {
    BenchProgram program;
    if (!program.start(state)) return;
    AppContext& app = *program.app;
    FRM_CHART& chart = app.chart();
    chart.show();
    app.indikator().show();
    app.indikator().Combo_Indikatoren->setEditText(QStringLiteral("RSI"));
    // The window's layout: a chart 1,000 x 400 pixels with the boxes right of it.
    chart.resize(1175, 550);
    chart.Form_Resize();
    QApplication::processEvents();
    PictureBox* pane = chart.Aktien_Chart;
    int x = 1, step = 7;
    for (auto _ : state) {
        x += step;
        if (x < 1 || x >= pane->width()) {
            step = -step;
            x += 2 * step;
        }
        // What the box's mouse-move event reports (a synthetic QMouseEvent would create Qt's
        // pointing device, whose end outlives the benchmark's application).
        emit pane->mouseMove(Qt::NoButton, Qt::NoModifier, x, 20 + x % 300);
        QApplication::processEvents();
    }
    if (app.prices.Days_Loaded < 5400 || chart.Label_Chart_Kurs_date->text().isEmpty())
        state.SkipWithError("no cross-hair");
}
BENCHMARK(BM_Crosshair_Mouse_Move)->Unit(benchmark::kMicrosecond);

// The readout alone: the texts of the day under the mouse and the indicator's value.
static void BM_Crosshair_Readout(benchmark::State& state) {
    BenchProgram program;
    if (!program.start(state)) return;
    AppContext& app = *program.app;
    app.indikator().Combo_Indikatoren->setEditText(QStringLiteral("RSI"));
    app.shareDisplay().Show_Stock("AAPL");
    int x = 0;
    for (auto _ : state) {
        x = x % 999 + 1;
        const auto readout = charts::Crosshair_Readout({1000, 400, x, x % 400, QStringLiteral("20.00"),
                                                        QStringLiteral("150.00"), QStringLiteral("RSI")},
                                                       app.prices, app.priceStatistics, app.engine);
        benchmark::DoNotOptimize(readout);
    }
}
BENCHMARK(BM_Crosshair_Readout)->Unit(benchmark::kMicrosecond);
