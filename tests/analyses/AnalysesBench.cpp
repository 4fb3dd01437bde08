/*
 * Builds the program's modules, wires the analyses steps and serves as host to the analyses
 * windows. Each window is made on its first request and kept in its own unique_ptr, so the has…
 * queries tell a test which windows a step opened. Result lists and save questions are appended to
 * vectors in call order, and the save dialog returns whatever saveAnswer holds.
 */
#include "AnalysesBench.h"

#include <QPushButton>
#include <QTimer>

#include "analyses/gui/FRM_INDI_OPT.h"
#include "analyses/gui/Frm_CORR_Auswahl.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "analyses/gui/FRM_MAPS.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "analyses/gui/IndicatorCommands.h"
#include "analyses/gui/WindowLifetime.h"
#include "app/ModuleSets.h"
#include "platform/gui/Frm_STATUS.h"

AnalysesBench::AnalysesBench(platform::PlatformServices services, const QString& programFolder,
                             const QString& configFolder)
    : ProgramModules(std::move(services), programFolder, configFolder) {
    // Wired only once the base modules exist, since the steps are set on them.
    Wire_Analyses_Module_Steps(modules());
}

AnalysesBench::~AnalysesBench() = default;

// A fresh set of references into this bench at each call.
AnalysesModules AnalysesBench::modules() { return analysesModulesOf(*this); }

void AnalysesBench::Show_Result_List(const QString& caption, const QString& header, const QString& resultText,
                                     ResultPicture picture, const QString& share) {
    resultLists.push_back({caption, header, resultText, picture, share});
}

analyses::HtmlReportInputs AnalysesBench::Report_Inputs() {
    analyses::HtmlReportInputs in;
    in.symbol = currentShare;
    in.fundamentals = fundamentals;
    in.priceChart = priceChart;
    in.indicators = indicatorItems;
    in.period = indicatorPeriod;
    in.pane = pane;
    return in;
}

Frm_INDICATOR_DASHBOARD& AnalysesBench::dashboard() { return loadedOnFirstUse(dashboard_, modules(), *this); }

Frm_CORR_Auswahl& AnalysesBench::corrAuswahl() { return loadedOnFirstUse(corrAuswahl_, modules(), *this); }

Frm_STATUS& AnalysesBench::status() {
    if (!status_) status_ = std::make_unique<Frm_STATUS>();
    return *status_;
}

QString AnalysesBench::Ask_Save_File_Name(QWidget*, const QString& folder, const QString& fileName,
                                          const QString& filter) {
    saveQuestions.push_back({folder, fileName, filter});
    return saveAnswer;
}

FRM_INDI_OPT& AnalysesBench::indiOpt() { return loadedOnFirstUse(indiOpt_, modules(), *this); }

Frm_OPTIMIERUNG& AnalysesBench::optimierung() { return loadedOnFirstUse(optimierung_, modules(), *this); }

FRM_TRADING_MAP& AnalysesBench::tradingMap() { return loadedOnFirstUse(tradingMap_, modules(), *this); }

FRM_MAPS& AnalysesBench::maps() {
    if (!maps_) {
        maps_ = std::make_unique<FRM_MAPS>();
        // The map window takes no modules or host; it is made and loaded here directly.
        maps_->Form_Load();
    }
    return *maps_;
}

void AnalysesBench::cancelNextBatch() {
    // One thread and a progress report every millisecond, so the first report comes early in the
    // run.
    optimiser.batchOptions = platform::BatchOptions{.threads = 1, .progressIntervalMs = 1};
    Frm_STATUS& window = status();
    // The click is queued rather than made now: it runs the next time events are processed, while
    // the batch runs. The status window belongs to the bench, so the captured reference stays
    // valid.
    QTimer::singleShot(0, &window, [&window] { window.CMD_Abbrechen->click(); });
}

AnalysesBenchFixture::AnalysesBenchFixture() {
    bench = std::make_unique<AnalysesBench>(std::move(services.services), folder.programPath(), folder.configPath());
    // Settings are loaded first, then the German texts.
    bench->settings.Load_All_Settings();
    bench->texts.Load_Language(QStringLiteral("GER"));
}

void AnalysesBenchFixture::showShare(const QString& symbol, int days) {
    bench->currentShare = symbol;
    bench->priceFiles.Load_Kurse_File(symbol);
    // Clamped to the days loaded: asking for 520 with 300 loaded analyses 300, and 0 or less
    // analyses all.
    bench->prices.Analysis_Days = days > 0 ? std::min(days, bench->prices.Days_Loaded) : bench->prices.Days_Loaded;
}
