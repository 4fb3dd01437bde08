// The optimizer window: its load, the start button's run over the checked slots, the
// history buttons, the cursor read-out and the two sliders of slot HS1.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>

#include "AnalysesBench.h"
#include "analyses/OptimizerCharts.h"
#include "analyses/OptimizerSlots.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/FRM_INDI_OPT.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "analyses/gui/IndicatorCommands.h"
#include "indicators/IndicatorEngine.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/ChartSettings.h"

namespace {

// Each test starts with NVDA drawn, so the window loads against a real share.
struct OptimizerWindowTest : ::testing::Test, AnalysesBenchFixture {
    OptimizerWindowTest() { showShare("NVDA"); }
    // Returns the bench's optimizer window.
    Frm_OPTIMIERUNG& w() { return bench->optimierung(); }
    // Returns the optimiser module the window's runs use.
    analyses::Optimierung_Berechnung& opt() { return bench->optimiser; }
    static QImage picture(const QLabel* label) { return label->pixmap().toImage(); }
    // True when every pixel of the chart is the background grey, meaning nothing was drawn.
    static bool allGrey(const analysesgui::AnalysisPicture* chart) {
        const charts::PixelSurface& s = chart->surface();
        for (int y = 0; y < s.ScaleHeight(); ++y)
            for (int x = 0; x < s.ScaleWidth(); ++x)
                if (s.pixel(x, y) != charts::RGB(192, 192, 192)) return false;
        return true;
    }
};

}  // namespace

TEST_F(OptimizerWindowTest, ItsLoadFillsTheSlotsAsDesigned) {
    Frm_OPTIMIERUNG& window = w();
    EXPECT_EQ(window.windowTitle(), "Optimizer");
    const QStringList trend = {"ADX", "ADXR", "AROON", "DMI", "DM+", "DM-", "TDI"};
    const struct {
        QStringList items;
        const char* chosen;
        const char* check;
        bool checked;
        const char* chart;
    } designs[] = {
        {trend, "ADX", "Veltrake", true, "Chart_HS1"},
        {trend, "DMI", "MFI", false, "Chart_HS2"},
        {{"BOP", "CMO", "VELTRAKE", "ROC"}, "VELTRAKE", "ROC", false, "CHART_HS3"},
        {{"IBSI", "MFI", "RSI"}, "MFI", "RSI", false, "Chart_HS4"},
    };
    // Slot n uses designs[n - 1] and HS[n - 1].
    for (int n = 1; n <= 4; ++n) {
        const auto& slot = designs[n - 1];
        const OptimizerSlotControls& s = window.HS[static_cast<std::size_t>(n - 1)];
        QStringList items;
        for (int i = 0; i < s.Combo_INDI_TYP->count(); ++i) items << s.Combo_INDI_TYP->itemText(i);
        EXPECT_EQ(items, slot.items) << n;
        EXPECT_EQ(s.Combo_INDI_TYP->currentText(), slot.chosen) << n;
        // Before any run, the name label shows the chosen indicator without a period.
        EXPECT_EQ(s.Label_NAME->text(), slot.chosen) << n;
        EXPECT_EQ(s.Check->text(), slot.check) << n;
        EXPECT_EQ(s.Check->isChecked(), slot.checked) << n;
        EXPECT_EQ(s.Chart->objectName(), slot.chart);
        // Looking the label up by its object name must give the same widget the slot holds.
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label_HS%1_GEWINNCHANCE").arg(n)), s.Label_GEWINNCHANCE);
        EXPECT_EQ(s.Label_GEWINNCHANCE->text(), "0%");
        EXPECT_EQ(s.Label_dummy_Sicherheit->text(), "(0,0)");
    }
    // The hidden simulation parameters.
    EXPECT_EQ(window.Text_Analyse_Zeitraum->text(), " 520");
    ASSERT_EQ(window.Combo_HS_Ende->count(), 8);
    EXPECT_EQ(window.Combo_HS_Ende->currentText().toStdString(), bench->prices.Date_Series[1]);
    // The start list begins 300 days before the newest loaded day.
    EXPECT_EQ(window.Combo_HS_Start->currentText().toStdString(),
              bench->prices.Date_Series[static_cast<std::size_t>(bench->prices.Days_Loaded - 300)]);
    EXPECT_EQ(window.Combo_HS_Start->itemText(7), "2006-01-02");
    EXPECT_FALSE(window.Frame1->isVisibleTo(&window));
    // Slider_HS1 sets a period from 5 to 40, and the old slider ranges from 1 to 60.
    EXPECT_EQ(window.Slider_HS1->minimum(), 5);
    EXPECT_EQ(window.Slider_HS1->maximum(), 40);
    EXPECT_EQ(window.Slider_HS1->value(), 5);
    EXPECT_EQ(window.Slider_HS1_old->minimum(), 1);
    EXPECT_EQ(window.Slider_HS1_old->maximum(), 60);
}

TEST_F(OptimizerWindowTest, TheStartButtonFillsTheCheckedSlotAndDrawsItsChart) {
    Frm_OPTIMIERUNG& window = w();
    window.CMD_AUSWERTUNG->click();
    // Only HS1 is checked: the module holds its search.
    const OptimizerSlotControls& s = window.HS[0];
    ASSERT_GT(opt().Opt_Best_Period, 0);
    EXPECT_EQ(opt().Opt_Period_From, 10);
    EXPECT_EQ(opt().Opt_Period_To, 35);
    EXPECT_EQ(s.Label_HS->text(), "Trendbestimmer (ADX)");
    EXPECT_EQ(s.Label_NAME->text(), QStringLiteral("ADX(%1)").arg(opt().Opt_Best_Period));
    EXPECT_EQ(s.Indicator_Name, "ADX");
    // The expected texts are built from the module's state, so every label must match them
    // exactly.
    const analyses::OptimiserFigures f = analyses::Optimiser_Figures(opt());
    const std::pair<QLabel*, QString> shown[] = {
        {s.Label_GEWINNCHANCE, f.totalResult},
        {s.Label_GEWINN_PRO_TAG, f.resultPerDay},
        {s.Label_AVG_INVEST_PROFIT, f.resultPerTrade},
        {s.Label_AVG_INVEST_DAYS, f.meanDays},
        {s.Label_SICHERHEIT, f.hitRate},
        {s.Label_dummy_Sicherheit, f.winsLosses},
        {s.Label_Drawdown, f.drawdown},
        {s.Label_Best_Periode, f.period},
        {s.Label_Best_Buy, f.buyLevel},
        {s.Label_Best_Sell, f.sellLevel},
        {s.Label_Last_Optimum, f.lastValue},
    };
    for (const auto& [label, text] : shown) EXPECT_EQ(label->text(), text) << label->objectName().toStdString();
    // profitStars counts from 1, while IMG_STAR counts from 0.
    EXPECT_EQ(picture(s.IMG_RATING_GEWINN), picture(window.IMG_STAR[static_cast<std::size_t>(f.profitStars - 1)]));
    // The expected signal picture is chosen from the best levels and the last indicator value.
    const analyses::OptimiserSignal signal = analyses::Optimiser_Signal(
        opt().Opt_Best_Buy_Level, opt().Opt_Best_Sell_Level, opt().Opt_Best_Last_Indicator_Value);
    const QLabel* expected = signal == analyses::OptimiserSignal::Buy    ? window.IMG_KAUFEN
                             : signal == analyses::OptimiserSignal::Sell ? window.IMG_VERKAUFEN
                                                                         : window.IMG_HALTEN;
    EXPECT_EQ(picture(s.IMG_SIGNAL), picture(expected));
    EXPECT_EQ(s.Opt_Trade_History, opt().Opt_Best_Trade_History);
    // The level lines at 100 - level, the band beside the chart below the sell line.
    EXPECT_EQ(s.Line_Buy->y(), 100 - opt().Opt_Best_Buy_Level);
    EXPECT_EQ(s.Line_Sell->y(), 100 - opt().Opt_Best_Sell_Level);
    EXPECT_FALSE(s.Line_Buy->isHidden());
    EXPECT_EQ(s.IMG_Farbverlauf->toolTip(),
              analyses::Slot_Level_Lines(100, opt().Opt_Best_Buy_Level, opt().Opt_Best_Sell_Level).bandToolTip);
    // The chart: the indicator at the best period with the best pair's trades.
    charts::PixelSurface drawn(520, 100);
    drawn.setBackColor(charts::RGB(192, 192, 192));
    // Draws the same work series and module into a fresh 520 by 100 surface; the slot's chart must
    // match it pixel for pixel.
    const analyses::OptChartScale scale =
        analyses::Draw_Opt_Chart(1, drawn, bench->engine.Selected_Indicator_Series, opt(),
                                 charts::colourFromNumber(bench->chartSettings.Indicator_Threshold_Color));
    EXPECT_EQ(s.Chart->surface().image(), drawn.image());
    for (std::size_t i = 0; i < s.Scale.size(); ++i) {
        EXPECT_EQ(s.Scale[i]->text(), scale.captions[i]);
        EXPECT_FALSE(s.Scale[i]->isHidden());
    }
    // The unchecked slots keep their designed texts.
    EXPECT_EQ(window.HS[1].Label_GEWINNCHANCE->text(), "0%");
    EXPECT_EQ(window.HS[1].Label_NAME->text(), "DMI");
    EXPECT_TRUE(allGrey(window.HS[1].Chart));
    // A successful run shows no message box.
    EXPECT_TRUE(boxes->boxes.empty());
}

// A share of three days (the newest of NVDA) is too short for ADX at every period of the
// search: the slot has no best period, no figure, no stars and no signal, like the trading
// map and the dashboard for that share, where it showed "ADX(0)", "0.00%" with one star,
// "100.00%" with five stars and "0.00".
TEST_F(OptimizerWindowTest, AShareTooShortForTheIndicatorHasNoFigures) {
    Frm_OPTIMIERUNG& window = w();
    window.CMD_AUSWERTUNG->click();
    const OptimizerSlotControls& s = window.HS[0];
    const QLabel* ratings[] = {s.IMG_RATING_GEWINN, s.IMG_RATING_GEWINN_PRO_TAG, s.IMG_RATING_SICHERHEIT};
    // These pictures are present after the NVDA run, so their absence later shows the short share
    // cleared them.
    for (const QLabel* stars : ratings) ASSERT_FALSE(stars->pixmap().isNull()) << qPrintable(stars->objectName());
    ASSERT_FALSE(s.IMG_SIGNAL->pixmap().isNull());
    // Splits on any run of CR and LF, dropping empty pieces, then writes the last three lines as
    // the three-day share SHORT.
    const QStringList lines = QString::fromUtf8(folder.readFile("DATA/Kurse/NVDA.csv"))
                                  .split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
    folder.writeFile("DATA/Kurse/SHORT.csv", (lines.mid(lines.size() - 3).join("\r\n") + "\r\n").toUtf8());
    showShare("SHORT");
    window.CMD_AUSWERTUNG->click();
    // With no best period, the label reads N/A instead of 0.
    EXPECT_EQ(s.Label_NAME->text(), "ADX(N/A)");
    for (const QLabel* figure : {s.Label_GEWINNCHANCE, s.Label_GEWINN_PRO_TAG, s.Label_AVG_INVEST_PROFIT,
                                 s.Label_AVG_INVEST_DAYS, s.Label_SICHERHEIT, s.Label_Drawdown, s.Label_Best_Periode,
                                 s.Label_Best_Buy, s.Label_Best_Sell, s.Label_Last_Optimum})
        EXPECT_EQ(figure->text(), "N/A") << qPrintable(figure->objectName());
    for (const QLabel* stars : ratings) EXPECT_TRUE(stars->pixmap().isNull()) << qPrintable(stars->objectName());
    EXPECT_TRUE(s.IMG_SIGNAL->pixmap().isNull());
    // Nothing was traded.
    EXPECT_EQ(s.Label_dummy_Sicherheit->text(), "(0,0)");
    EXPECT_TRUE(s.Opt_Trade_History.empty());
    EXPECT_TRUE(allGrey(s.Chart));
    // Why, once for the run, as the chart window says it (before, the "N/A" stood there
    // without a word): the share's days and the slots' indicators at the search's first
    // period.
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_Not_Enough_Stockquotes_Header);
    EXPECT_TRUE(boxes->boxes[0].prompt.startsWith("Für diese Aktie gibt es nur 3 Kurstage. Das sind zu wenige für ADX(10)"))
        << boxes->boxes[0].prompt.toStdString();
    EXPECT_TRUE(boxes->boxes[0].prompt.endsWith(")."));
    EXPECT_FALSE(bench->status().isVisible());

    // The result panel of the indicator window's period search says the same.
    boxes->boxes.clear();
    // The indicator window's period search on the same short share.
    Optimize_Indicator_Command(bench->modules(), *bench, "RSI");
    FRM_INDI_OPT& panel = bench->indiOpt();
    for (const QLabel* figure : {panel.Label_HS1_GEWINNCHANCE, panel.Label_HS1_GEWINN_PRO_TAG,
                                 panel.Label_HS1_SICHERHEIT, panel.Label_HS1_Best_Periode, panel.Label_HS1_Last_Value})
        EXPECT_EQ(figure->text(), "N/A") << qPrintable(figure->objectName());
    for (const QLabel* stars :
         {panel.IMG_HS1_RATING_GEWINN, panel.IMG_HS1_RATING_GEWINN_PRO_TAG, panel.IMG_HS1_RATING_SICHERHEIT})
        EXPECT_TRUE(stars->pixmap().isNull()) << qPrintable(stars->objectName());
    ASSERT_EQ(boxes->boxes.size(), 1u);
    // The indicator window shows exactly one box, naming RSI at the first period 10.
    EXPECT_EQ(boxes->boxes[0].prompt, "Für diese Aktie gibt es nur 3 Kurstage. Das sind zu wenige für RSI(10).");

    // A long share says nothing.
    boxes->boxes.clear();
    // Back on NVDA, neither the window run nor the RSI search shows a box.
    showShare("NVDA");
    window.CMD_AUSWERTUNG->click();
    Optimize_Indicator_Command(bench->modules(), *bench, "RSI");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(OptimizerWindowTest, TheHistoryListsTheSlotsTradesOrSaysThatItNeverRan) {
    Frm_OPTIMIERUNG& window = w();
    window.CMD_AUSWERTUNG->click();
    ASSERT_FALSE(window.HS[0].Opt_Trade_History.empty());
    // The history button opens one result list with the slot's trades.
    window.HS[0].CMD_Historie->click();
    ASSERT_EQ(bench->resultLists.size(), 1u);
    EXPECT_EQ(bench->resultLists[0].caption, "Trading-Historie der Optimierung");
    EXPECT_EQ(bench->resultLists[0].text, analyses::Trade_History_List_Text(window.HS[0].Opt_Trade_History));
    // The trades are of the share of the run: the list is emptied when another is drawn.
    EXPECT_EQ(bench->resultLists[0].share, "NVDA");
    // HS2 never ran, so no list opens and the no-optimisation box is shown.
    window.HS[1].CMD_Historie->click();
    EXPECT_EQ(bench->resultLists.size(), 1u);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_No_Optimisation_Done_Header);
}

TEST_F(OptimizerWindowTest, NothingOfAnotherSharesRunStaysBesideTheShareShown) {
    Frm_OPTIMIERUNG& window = w();
    OptimizerSlotControls& first = window.HS[0];
    OptimizerSlotControls& fourth = window.HS[3];
    // Checks HS4 too, so two slots hold NVDA results.
    fourth.Check->setChecked(true);
    window.CMD_AUSWERTUNG->click();  // HS1 and HS4 on NVDA
    ASSERT_FALSE(fourth.Opt_Trade_History.empty());
    const QString nvdaTotal = first.Label_GEWINNCHANCE->text();

    // The same share drawn again keeps the figures; another one clears every slot.
    window.Share_Shown("nvda");
    EXPECT_EQ(first.Label_GEWINNCHANCE->text(), nvdaTotal);
    EXPECT_FALSE(fourth.Opt_Trade_History.empty());
    // A different share resets every slot's figures, signal, trades, chart and lines.
    window.Share_Shown("AAPL");
    for (const OptimizerSlotControls& s : window.HS) {
        EXPECT_EQ(s.Label_GEWINNCHANCE->text(), "0%");
        EXPECT_EQ(s.Label_Best_Periode->text(), "0");
        EXPECT_TRUE(s.IMG_SIGNAL->pixmap().isNull());
        EXPECT_TRUE(s.Opt_Trade_History.empty());
        EXPECT_TRUE(allGrey(s.Chart));
        EXPECT_FALSE(s.Line_Buy->isVisibleTo(&window));
    }
    // The name and title go back to the values the slot had at load.
    EXPECT_EQ(first.Label_NAME->text(), "ADX");
    EXPECT_EQ(first.Label_HS->text(), analyses::Optimizer_Slots()[0].title);

    // A run on another share than the one before (no share drawn in between: the price
    // series hold it) leaves no slot of the share before beside its figures.
    window.CMD_AUSWERTUNG->click();  // both slots on NVDA again
    ASSERT_FALSE(fourth.Opt_Trade_History.empty());
    showShare("AAPL");
    fourth.Check->setChecked(false);
    window.CMD_AUSWERTUNG->click();
    // HS1 shows new AAPL figures, while HS4, now unchecked, is emptied rather than left with NVDA
    // results.
    EXPECT_NE(first.Label_GEWINNCHANCE->text(), "0%");
    EXPECT_EQ(fourth.Label_GEWINNCHANCE->text(), "0%");
    EXPECT_TRUE(fourth.Opt_Trade_History.empty());
}

TEST_F(OptimizerWindowTest, ACancelledRunLeavesTheSlotsAsTheyWere) {
    showShare("NVDA", 0);
    Frm_OPTIMIERUNG& window = w();
    for (OptimizerSlotControls& s : window.HS) s.Check->setChecked(true);
    // Cancels the next batch, so the run started by the click below stops before it fills any
    // slot.
    bench->cancelNextBatch();
    window.CMD_AUSWERTUNG->click();
    for (const OptimizerSlotControls& s : window.HS) {
        EXPECT_EQ(s.Label_GEWINNCHANCE->text(), "0%");
        EXPECT_TRUE(s.Opt_Trade_History.empty());
        EXPECT_TRUE(allGrey(s.Chart));
    }
    EXPECT_EQ(window.HS[0].Label_NAME->text(), "ADX");
    // The status window is hidden after the cancelled run.
    EXPECT_FALSE(bench->status().isVisible());
}

TEST_F(OptimizerWindowTest, TheCursorShowsEachSlotsValueOfTheDayUnderIt) {
    Frm_OPTIMIERUNG& window = w();
    for (OptimizerSlotControls& s : window.HS) s.Check->setChecked(true);
    window.CMD_AUSWERTUNG->click();
    // At x = 300 the cursor is over day 520 - 300 = 220.
    window.Show_Opt_Cursor_Values(300);
    for (int n = 1; n <= 4; ++n) {
        const OptimizerSlotControls& s = window.HS[static_cast<std::size_t>(n - 1)];
        EXPECT_FALSE(s.Picture->isHidden()) << n;
        // The cursor line follows the x passed in.
        EXPECT_EQ(s.Line_Indikator->x(), 300) << n;
        // The day under the cursor: the charts draw day d at x = 520 - d.
        EXPECT_EQ(s.Label_Wert->text(), analyses::Opt_Cursor_Value(n, s.Indicator_Name, bench->engine, 220)) << n;
        EXPECT_FALSE(s.Label_Wert->text().isEmpty()) << n;
    }
    // A mouse move at this point hides every slot's read-out.
    QMouseEvent move(QEvent::MouseMove, QPointF(1200, 500), QPointF(1200, 500), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    for (const OptimizerSlotControls& s : window.HS) EXPECT_TRUE(s.Picture->isHidden());
    // Left of the first day, and without a share, nothing is shown.
    window.Show_Opt_Cursor_Values(0);
    // Clearing the loaded flag means no share, so nothing is read out even at a valid x.
    bench->prices.Stock_Loaded_Flag = 0;
    window.Show_Opt_Cursor_Values(200);
    for (const OptimizerSlotControls& s : window.HS) EXPECT_TRUE(s.Picture->isHidden());
}

TEST_F(OptimizerWindowTest, TheSlidersRedrawTheFirstChartAndLeaveTheUsersPeriodAlone) {
    Frm_OPTIMIERUNG& window = w();
    // Moving the period slider redraws slot 1 at period 20.
    window.Slider_HS1->setValue(20);
    EXPECT_EQ(window.HS[0].Label_NAME->text(), "ADX(20)");
    EXPECT_FALSE(allGrey(window.HS[0].Chart));
    const auto userPeriod = bench->engine.VELTRAKE_Period_User;
    // Moving the old slider runs the manual search at period 7 without changing the user's
    // Veltrake period.
    window.Slider_HS1_old->setValue(7);
    EXPECT_EQ(window.HS[0].Label_NAME->text(), "Veltrake (7)");
    EXPECT_EQ(bench->engine.VELTRAKE_Period_User, userPeriod);
    EXPECT_TRUE(window.HS[0].Label_OPT_MAX_GEWINN->text().contains(QStringLiteral("% bei \r\n")));
    // A second search at 7 gives the same levels, label and line that the window shows.
    const analyses::ManualSearchRun again = analyses::Slider_HS1_old_Click(opt(), 7);
    EXPECT_EQ(window.Old_Opt_Buy_Level_HS1, again.Old_Opt_Buy_Level_HS1);
    EXPECT_EQ(window.Old_Opt_Sell_Level_HS1, again.Old_Opt_Sell_Level_HS1);
    EXPECT_EQ(window.HS[0].Label_OPT_MAX_GEWINN->text(), again.resultLabel);
    EXPECT_EQ(window.HS[0].Line_Buy->y(), again.lines.buyY);
}

// Clicking the cancel button removes the window from the bench.
TEST_F(OptimizerWindowTest, AbbruchUnloadsTheWindow) {
    Frm_OPTIMIERUNG& window = w();
    window.show();
    window.CMD_Cancel->click();
    EXPECT_FALSE(bench->hasOptimierung());
}
