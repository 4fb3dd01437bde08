/*
 * Runs the indicator window's analyses commands on the modules' shared optimiser and the host's
 * windows. Find_Best_Trades runs a threshold search and then a backtest, and reads the best levels
 * and range back from the optimiser's fields. Optimize_Indicator_Command stores the panel's period
 * range in the optimiser, runs the search behind the progress window, and then fills, shows and
 * places the result panel. Because the optimiser is shared, each command reads its results right
 * after its own run.
 */
#include "analyses/gui/IndicatorCommands.h"

#include "analyses/OptimizerCharts.h"
#include "analyses/Optimierung_Berechnung.h"
#include "analyses/TooFewDaysTexts.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/FRM_INDI_OPT.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "indicators/PriceSeries.h"
#include "platform/Services.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/LanguageTexts.h"
#include "platform/gui/WindowPlacement.h"

namespace {

// The period search of the result panel.
constexpr int kPanelPeriodFrom = 10;
// Both bounds go to the optimiser's fields and to its call, and the lower one also names the
// indicator in the too-few-days prompt.
constexpr int kPanelPeriodTo = 30;

}  // namespace

void Wire_Analyses_Module_Steps(const AnalysesModules& modules) {
    // The step holds references to the message service and the texts, so they must outlive every
    // call the optimiser makes to it.
    modules.optimiser.Indicator_Not_Available_Step = [&msg = modules.msg, &texts = modules.texts] {
        msg.Show(texts.Msg_Indicator_Not_Available_Header, texts.Msg_Indicator_Not_Available_Text_01,
                 platform::MsgStyleInformation);
    };
}

std::optional<BestTrades> Find_Best_Trades(const AnalysesModules& modules, AnalysesHost& host, const QString& name,
                                           int period) {
    // The wait cursor lasts until return, so it also covers the backtest and the drawing of the
    // marks.
    const auto wait = analysesgui::waitCursor();
    analyses::Optimierung_Berechnung& opt = modules.optimiser;
    // A failed search returns nothing before the backtest, so the pane keeps its old marks.
    if (!opt.Optimize_Thresholds(1, name.trimmed().toStdString(), period, 0, 0, 0, 0)) return std::nullopt;
    // The search leaves the last pair tried in the trade lists; the marks are the best pair's.
    opt.Backtest_Threshold_System(opt.Thr_Best_Buy_Level, opt.Thr_Best_Sell_Level);
    analyses::Draw_Opt_Trade_Marks(host.Indicator_Pane(), opt);
    return BestTrades{opt.Thr_Best_Buy_Level, opt.Thr_Best_Sell_Level, opt.Opt_Indicator_Max, opt.Opt_Indicator_Min};
}

void Optimize_Indicator_Command(const AnalysesModules& modules, AnalysesHost& host, const QString& name) {
    analyses::Optimierung_Berechnung& opt = modules.optimiser;
    {
        const auto wait = analysesgui::waitCursor();
        opt.Opt_Period_From = kPanelPeriodFrom;
        opt.Opt_Period_To = kPanelPeriodTo;
        Frm_STATUS& status = host.status();
        const analyses::CommandOutcome outcome =
            opt.Optimize_Indicator(1, name.trimmed().toStdString(), kPanelPeriodFrom, kPanelPeriodTo, 0, 100, 0, 100,
                                   status.Batch_Progress(QStringLiteral("Indikator-Optimierung")));
        // Finishing comes before the cancel check, so the progress window is closed either way.
        status.Finish_Batch();
        if (outcome.cancelled) return;
    }
    FRM_INDI_OPT& panel = host.indiOpt();
    panel.Show_Indicator_Opt_Result();
    panel.Show_Period_Summary();
    Show_Form_Topmost(&panel, 1);
    // Placed once shown, so the place is its frame's, right below the indicator window's.
    const QRect indicator = host.Indicator_Window_Frame();
    // QRect::bottom() is top + height − 1, so +1 starts the panel on the first row below: a frame
    // at top 100 with height 400 has bottom 499, and the panel goes to 500.
    platform::moveFrame(&panel, {indicator.left(), indicator.bottom() + 1});
    // "N/A" in every figure: the user is told why, as the chart window tells it.
    if (opt.shareTooShort)
        modules.msg.Show(modules.texts.Msg_Not_Enough_Stockquotes_Header,
                         analyses::Too_Few_Days_Prompt(modules.texts, modules.prices.Days_Loaded,
                                                       analyses::Indicator_At_Period(name, kPanelPeriodFrom)),
                         platform::MsgStyleInformation);
}

void Open_Trading_Map(AnalysesHost& host) { Show_Form_Topmost(&host.tradingMap(), 1); }
