// The optimizer window's commands: its load, the start button's run over the checked
// slots, the history buttons, the cursor read-out and the two sliders of slot HS1.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSlider>

#include "analyses/OptimizerCharts.h"
#include "analyses/OptimizerSlots.h"
#include "analyses/Optimierung_Berechnung.h"
#include "analyses/TooFewDaysTexts.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/OptimisationHistory.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/PriceSeries.h"
#include "marketdata/PriceFiles.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/ChartSettings.h"
#include "shell/LanguageTexts.h"

using namespace analysesgui;

void Frm_OPTIMIERUNG::Form_Load() {
    platform::centreOnScreen(this);
    // Hidden: nothing reads it.
    Text_Analyse_Zeitraum->setText(platform::Plain_Number_Text(modules_.prices.Analysis_Days));
    for (std::size_t i = 0; i < HS.size(); ++i) {
        const analyses::OptimizerSlot& design = analyses::Optimizer_Slots()[i];
        HS[i].Combo_INDI_TYP->clear();
        HS[i].Combo_INDI_TYP->addItems(design.indicatorNames);
        HS[i].Combo_INDI_TYP->setCurrentIndex(design.chosenAtLoad);
        HS[i].Label_NAME->setText(HS[i].Combo_INDI_TYP->currentText());
    }
    const analyses::OptimizerDateItems dates = analyses::Optimizer_Date_Items(modules_.prices);
    Combo_HS_Ende->clear();
    Combo_HS_Ende->addItems(dates.Combo_HS_Ende);
    Combo_HS_Start->clear();
    Combo_HS_Start->addItems(dates.Combo_HS_Start);
}

// Results exist only while resultsShare_ is not empty, so with no run nothing is cleared. The
// match ignores case: results of "abc" stay when "ABC" is drawn. The empty symbol ("no share
// shown") differs from any computed share, so it clears them.
void Frm_OPTIMIERUNG::Share_Shown(const QString& symbol) {
    if (!resultsShare_.isEmpty() && resultsShare_.compare(symbol, Qt::CaseInsensitive) != 0) Clear_Results();
}

// A run computes from the share the price series hold: what the window shows of another
// share goes first, so slots the run leaves out never stand beside its figures.
void Frm_OPTIMIERUNG::takeResultsShare() {
    // Share_Shown must run before resultsShare_ takes the new share. Assigned first, the
    // comparison would always match, and another share's figures in slots this run leaves out
    // would stay.
    const QString share = marketdata::Share_Of_Series(modules_.prices);
    Share_Shown(share);
    resultsShare_ = share;
}

void Frm_OPTIMIERUNG::CMD_AUSWERTUNG_Click() {
    // All four charts are blanked, checked or not, before any slot is computed.
    for (OptimizerSlotControls& s : HS) s.Chart->Cls();
    takeResultsShare();
    analyses::Optimierung_Berechnung& opt = modules_.optimiser;
    // The search range is set on every run, so a range left in the optimiser by other code does
    // not carry into this window.
    opt.Opt_Period_From = analyses::kOptimizerPeriodFrom;
    opt.Opt_Period_To = analyses::kOptimizerPeriodTo;
    // The wait cursor lives until the function leaves, the cancelled return included.
    const auto wait = waitCursor();
    Frm_STATUS& status = host_.status();
    // The guard finishes the progress batch on every exit. Before a too-short message, the batch
    // is finished early at the end of the run, and the guard then calls Finish_Batch again on
    // leaving.
    const auto finish = qScopeGuard([&status] { status.Finish_Batch(); });
    QStringList tooShort;  // the slots' indicators the share is too short for
    // n counts from 1, like the slot names HS1..HS4 and the status caption; its controls are HS[n
    // - 1].
    for (int n = 1; n <= 4; ++n) {
        OptimizerSlotControls& s = HS[static_cast<std::size_t>(n - 1)];
        if (!s.Check->isChecked()) continue;
        const QString name = s.Combo_INDI_TYP->currentText();
        const analyses::SlotRun run = analyses::Optimize_And_Show_HS(
            opt, n, name, status.Batch_Progress(QStringLiteral("Optimizer: HS%1 (%2)").arg(n).arg(name.trimmed())));
        // A cancelled search stops the whole run; the slot keeps what it showed.
        if (run.outcome.cancelled) return;
        // The flag is read right after this slot's search, so it belongs to this slot. The name it
        // adds is the indicator at the first period of the range.
        if (opt.shareTooShort) tooShort << analyses::Indicator_At_Period(name, analyses::kOptimizerPeriodFrom);
        s.Indicator_Name = run.indicatorName;
        s.Label_HS->setText(run.groupTitle);
        s.Label_NAME->setText(run.nameLabel);
        const analyses::OptimiserFigures& f = run.figures;
        s.Label_GEWINNCHANCE->setText(f.totalResult);
        s.Label_GEWINN_PRO_TAG->setText(f.resultPerDay);
        s.Label_AVG_INVEST_DAYS->setText(f.meanDays);
        s.Label_dummy_Sicherheit->setText(f.winsLosses);
        s.Label_Best_Buy->setText(f.buyLevel);
        s.Label_Best_Sell->setText(f.sellLevel);
        s.Label_Best_Periode->setText(f.period);
        s.Label_Last_Optimum->setText(f.lastValue);
        s.Label_AVG_INVEST_PROFIT->setText(f.resultPerTrade);
        s.Label_Drawdown->setText(f.drawdown);
        s.Label_SICHERHEIT->setText(f.hitRate);
        // No stars for a figure without value.
        const auto stars = [this](int count) {
            // The count is capped at five and pool entry count - 1 is used: 3 shows IMG_STAR[2], 7
            // shows IMG_STAR[4], and 0 or less gives an empty picture.
            return count < 1 ? QPixmap() : IMG_STAR[static_cast<std::size_t>(std::min(count, 5) - 1)]->pixmap();
        };
        s.IMG_RATING_GEWINN->setPixmap(stars(f.profitStars));
        s.IMG_RATING_GEWINN_PRO_TAG->setPixmap(stars(f.profitPerDayStars));
        s.IMG_RATING_SICHERHEIT->setPixmap(stars(f.hitRateStars));
        const QLabel* signal = run.signal == analyses::OptimiserSignal::Buy    ? IMG_KAUFEN
                               : run.signal == analyses::OptimiserSignal::Sell ? IMG_VERKAUFEN
                               : run.signal == analyses::OptimiserSignal::Hold ? IMG_HALTEN
                                                                               : nullptr;
        // A signal other than buy, sell or hold sets an empty picture, so the previous run's
        // signal does not stay.
        s.IMG_SIGNAL->setPixmap(signal ? signal->pixmap() : QPixmap());
        // The level lines and the band are placed even when the chart stays clear.
        placeLevelLines(n, run.lines.buyY, run.lines.sellY, run.lines.bandHeight, run.lines.bandTop,
                        run.lines.bandToolTip);
        // The history button of this slot lists these trades until the next run, slider change or
        // clear.
        s.Opt_Trade_History = run.tradeHistory;
        // Without a period that earned anything the chart stays clear.
        if (run.chartReady) drawChart(n);
    }
    // The slots that show "N/A" in every figure are said once, with the share's days.
    if (!tooShort.isEmpty()) {
        status.Finish_Batch();
        modules_.msg.Show(modules_.texts.Msg_Not_Enough_Stockquotes_Header,
                          analyses::Too_Few_Days_Prompt(modules_.texts, modules_.prices.Days_Loaded,
                                                        tooShort.join(QStringLiteral(", "))),
                          platform::MsgStyleInformation);
    }
}

void Frm_OPTIMIERUNG::drawChart(int n) {
    OptimizerSlotControls& s = HS[static_cast<std::size_t>(n - 1)];
    // One threshold colour serves both the drawn chart and the caption text.
    const charts::Colour threshold = charts::colourFromNumber(modules_.chartSettings.Indicator_Threshold_Color);
    const analyses::OptChartScale scale = analyses::Draw_Opt_Chart(
        n, s.Chart->surface(), modules_.engine.Selected_Indicator_Series, modules_.optimiser, threshold);
    s.Chart->refresh();
    // Each caption's vertical centre is put on its scale row, using the first caption's height for
    // all seven. For example, chart top 100, row 40 and height 14 give y = 100 + 40 - 7 = 133.
    const int halfHeight = s.Scale[0]->height() / 2;
    for (std::size_t i = 0; i < s.Scale.size(); ++i) {
        QLabel* label = s.Scale[i];
        label->setText(scale.captions[i]);
        setTextColour(label, threshold);
        label->move(label->x(), chartTop(n) + scale.rows[i] - halfHeight);
        label->show();
    }
}

void Frm_OPTIMIERUNG::placeLevelLines(int n, int buyY, int sellY, int bandHeight, int bandTop,
                                      const QString& bandToolTip) {
    OptimizerSlotControls& s = HS[static_cast<std::size_t>(n - 1)];
    const int width = s.Chart->width();
    setHorizontalLine(s.Line_Buy, 0, width, buyY);
    setHorizontalLine(s.Line_Sell, 0, width, sellY);
    s.Line_Buy->show();
    s.Line_Sell->show();
    // The band picture beside the chart: levels beyond the chart's scale leave it within
    // the chart's rows, so it never covers the next slot.
    const int chart = chartTop(n);
    // The band is clamped to the chart's rows. For example, chart top 200, height 120, bandTop -30
    // and bandHeight 80 give top 200 and bottom 250. With bandTop 150, both become 320.
    const int top = std::clamp(chart + bandTop, chart, chart + s.Chart->height());
    const int bottom = std::clamp(chart + bandTop + bandHeight, chart, chart + s.Chart->height());
    s.IMG_Farbverlauf->setGeometry(s.IMG_Farbverlauf->x(), top, s.IMG_Farbverlauf->width(), bottom - top);
    // Showing the band only for a positive height hides it when both ends clamp to the same row.
    s.IMG_Farbverlauf->setVisible(bottom > top);
    s.IMG_Farbverlauf->setToolTip(bandToolTip);
}

// The list is tied to resultsShare_, the share the trades were computed from, not to the share the
// series holds now.
void Frm_OPTIMIERUNG::CMD_Historie_Click(int n) {
    // The trades are of the share of the last run: the list goes when another is drawn, as
    // the window's results do.
    Show_Optimisation_History(modules_, host_, HS[static_cast<std::size_t>(n - 1)].Opt_Trade_History,
                              analyses::Trade_History_List_Text, resultsShare_);
}

void Frm_OPTIMIERUNG::Show_Opt_Cursor_Values(int x) {
    // Pixel 0 and anything left of it, or a state where Stock_Loaded_Flag is not 1, leave the
    // cursor and boxes as they are.
    if (x <= 0 || modules_.prices.Stock_Loaded_Flag != 1) return;
    for (int n = 1; n <= 4; ++n) {
        OptimizerSlotControls& s = HS[static_cast<std::size_t>(n - 1)];
        const int width = s.Chart->width();
        // Every chart gets the same pixel column. Each chart's own width maps it to a day, so
        // charts of different widths may read different days.
        setVerticalLine(s.Line_Indikator, x, 0, s.Chart->height());
        s.Line_Indikator->show();
        const int day = analyses::Opt_Cursor_Day(width, x);
        s.Label_Wert->setText(analyses::Opt_Cursor_Value(n, s.Indicator_Name, modules_.engine, day));
        // The box beside the cursor, on the side with room.
        const int boxLeft = x + 4 + s.Picture->width() <= width ? x + 4 : x - 4 - s.Picture->width();
        s.Picture->move(boxLeft, s.Picture->y());
        s.Picture->show();
        // Raising the box keeps it above the cursor and level lines.
        s.Picture->raise();
    }
}

void Frm_OPTIMIERUNG::Hide_Opt_Cursor_Values() {
    for (OptimizerSlotControls& s : HS) s.Picture->hide();
}

void Frm_OPTIMIERUNG::mouseMoveEvent(QMouseEvent* event) {
    // A move reported to the window itself hides every value box before the base handler runs.
    Hide_Opt_Cursor_Values();
    QWidget::mouseMoveEvent(event);
}

void Frm_OPTIMIERUNG::Slider_HS1_Change() {
    OptimizerSlotControls& s = HS[0];
    // The slider recomputes from the current series, so results of another share go first.
    takeResultsShare();
    const analyses::SliderPeriodRun run =
        analyses::Slider_HS1_Change(modules_.optimiser, s.Combo_INDI_TYP->currentText(), Slider_HS1->value());
    s.Indicator_Name = run.indicatorName;
    s.Label_NAME->setText(run.nameLabel);
    // The history button of HS1 then lists the trades at the slider's period. The level lines are
    // not moved here.
    s.Opt_Trade_History = modules_.optimiser.Opt_Best_Trade_History;
    drawChart(1);
}

void Frm_OPTIMIERUNG::Slider_HS1_old_Click() {
    OptimizerSlotControls& s = HS[0];
    // The manual search clears only the HS1 chart before redrawing it. Its best pair is kept in
    // the Old_Opt fields.
    s.Chart->Cls();
    takeResultsShare();
    const analyses::ManualSearchRun run = analyses::Slider_HS1_old_Click(modules_.optimiser, Slider_HS1_old->value());
    Old_Opt_Buy_Level_HS1 = run.Old_Opt_Buy_Level_HS1;
    Old_Opt_Sell_Level_HS1 = run.Old_Opt_Sell_Level_HS1;
    Old_Opt_Profit_Ratio_HS1 = run.Old_Opt_Profit_Ratio_HS1;
    s.Label_NAME->setText(run.nameLabel);
    // The chart is drawn before the level lines are placed.
    drawChart(1);
    s.Label_OPT_MAX_GEWINN->setText(run.resultLabel);
    placeLevelLines(1, run.lines.buyY, run.lines.sellY, run.lines.bandHeight, run.lines.bandTop, run.lines.bandToolTip);
}

void Frm_OPTIMIERUNG::closeEvent(QCloseEvent* event) {
    // The close is accepted before unloaded() is emitted, so the owner drops a window that is
    // closing.
    event->accept();
    emit unloaded();
}
