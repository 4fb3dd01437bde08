// The optimiser window and the equity chart window over the simulation module.
#include <gtest/gtest.h>

#include <QAbstractSeries>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QValueAxis>
#include <cmath>
#include <cstdlib>

#include "BacktestFixture.h"
#include "SimulationBench.h"
#include "localisation/gui/WidgetTexts.h"
#include "platform/BoxNumber.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "platform/gui/WindowPlacement.h"
#include "support/ProgramFolderFixture.h"
#include "support/TypedNumbers.h"
#include "support/TypedText.h"
#include "tradingsystems/EquityChart.h"
#include "tradingsystems/OptimiserChart.h"
#include "tradingsystems/gui/Frm_SIM_EQUITY_CHART.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"
#include "tradingsystems/gui/OptimiserWindowTexts.h"
#include "tradingsystems/gui/SimulationWidgets.h"
#include "tradingsystems/gui/SurfaceBox.h"

using namespace tradingsystems;

namespace {

struct OptimiserWindowTest : ::testing::Test, testsupport::ProgramFolderFixture {
    std::unique_ptr<SimulationBench> app;

    OptimiserWindowTest() {
        QFile share(testsupport::testDataPath("DATA/Kurse/AAPL.csv"));
        EXPECT_TRUE(share.open(QIODevice::ReadOnly));
        folder.writeFile("DATA/Kurse/AAPL.csv", share.readAll());
    }
    SimulationBench& context() {
        if (!app) {
            app = std::make_unique<SimulationBench>(std::move(services.services), folder.programPath(),
                                                    folder.configPath());
            app->indicatorSettings.Load_Indicator_Settings();
            app->tradingSystems.optimiser.threads = 3;
            app->currentShare = "AAPL";
            // A crossing of the 14-day and the 40-day average, sold by the reverse crossing.
            SimulationRecord& r = app->tradingSystems.record;
            r.Combo_Kauf_Indikator[0] = r.Combo_Kauf_Parameter[0] = "GD(EINFACH)";
            r.Combo_Verkauf_Indikator[0] = r.Combo_Verkauf_Parameter[0] = "GD(EINFACH)";
            r.Combo_Kauf_Indikator_Periode[0] = "14";
            r.Combo_Verkauf_Indikator_Periode[0] = "20";
            r.Combo_Kauf_Parameter_Periode[0] = r.Combo_Verkauf_Parameter_Periode[0] = "40";
            r.Combo_Kauf_Bedingung[0] = "Durchstösst von unten";
            r.Combo_Verkauf_Bedingung[0] = "Durchstösst von oben";
            r.Text_Analyse_Zeitraum = "3000";
        }
        return *app;
    }
    SimulationRecord& record() { return context().tradingSystems.record; }
    Frm_SIM_OPT& w() { return context().optimiserWindow(); }
    const OptimiserResults& results() { return context().tradingSystems.optimiser.results; }

    static QStringList column(const QTreeView* list, int c) {
        QStringList texts;
        const QAbstractItemModel* rows = list->model();
        for (int i = 0; i < rows->rowCount(); ++i) texts << rows->index(i, c).data().toString();
        return texts;
    }
    static QStringList items(const QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }
    QStringList axisLabels() {
        QStringList texts;
        for (QLabel* label : w().Label_X_Achse) texts << label->text();
        return texts;
    }
    // The window shown and the active one, as the user works it.
    Frm_SIM_OPT& activeWindow() {
        Frm_SIM_OPT& window = w();
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
    // Only this range ticked.
    void tickOnly(const QCheckBox* range) {
        for (QCheckBox* check : {w().CHECK_1KAUF_PER, w().CHECK_1KAUF_PAR, w().CHECK_1VERKAUF_PER, w().CHECK_1VERKAUF_PAR})
            check->setChecked(check == range);
    }
    // Only the buy period's range ticked.
    void tickBuyPeriodOnly() {
        w().CHECK_1KAUF_PER->setChecked(true);
        w().CHECK_1KAUF_PAR->setChecked(false);
        w().CHECK_1VERKAUF_PER->setChecked(false);
        w().CHECK_1VERKAUF_PAR->setChecked(false);
    }
    int pixelsOf(charts::Colour colour) {
        const charts::PixelSurface& s = w().Chart_OPTI_ERGEBNISSE->surface();
        int count = 0;
        for (int x = 0; x < s.ScaleWidth(); ++x)
            for (int y = 0; y < s.ScaleHeight(); ++y) count += s.pixel(x, y) == colour;
        return count;
    }
};

}  // namespace

TEST_F(OptimiserWindowTest, TheLoadPutsThePeriodRangesAroundTheCurrentPeriods) {
    record().Combo_Kauf_Parameter[0] = "CLOSE";
    record().Combo_Verkauf_Parameter[0] = " 55 ";
    Frm_SIM_OPT& window = w();
    EXPECT_EQ(window.TXT_1KAUF_PER_UNTEN->currentText(), "9");
    EXPECT_EQ(window.TXT_1KAUF_PER_OBEN->currentText(), "34");
    EXPECT_EQ(window.TXT_1VERKAUF_PER_UNTEN->currentText(), "15");
    EXPECT_EQ(window.TXT_1VERKAUF_PER_OBEN->currentText(), "40");
    EXPECT_EQ(window.TXT_1KAUF_PAR_UNTEN->currentText(), "25");
    EXPECT_EQ(window.TXT_1VERKAUF_PAR_OBEN->currentText(), "50");
    EXPECT_EQ(items(window.TXT_1KAUF_PER_UNTEN), QStringList({"10", "15", "20", "28", "40"}));
    EXPECT_EQ(items(window.TXT_1VERKAUF_PER_OBEN), QStringList({"15", "20", "28", "40", "60"}));
    EXPECT_EQ(items(window.TXT_1VERKAUF_PAR_UNTEN), QStringList({"0", "25", "50", "75", "100"}));
    EXPECT_EQ(window.Label_Current_KPER->text(), "14");
    EXPECT_EQ(window.Label_Current_KPAR->text(), "CLOSE");
    EXPECT_EQ(window.Label_Current_VKPAR->text(), "55");
    // An operand cannot be stepped: its range is cleared and disabled.
    EXPECT_FALSE(window.CHECK_1KAUF_PAR->isChecked());
    EXPECT_FALSE(window.CHECK_1KAUF_PAR->isEnabled());
    EXPECT_TRUE(window.CHECK_1VERKAUF_PAR->isEnabled());
    EXPECT_FALSE(window.CHECK_1KAUF_PER->isChecked());

    EXPECT_TRUE(window.CMD_START->isDefault());
    EXPECT_EQ(window.size(), QSize(platform::twipsToPixels(15345), platform::twipsToPixels(12765)));
    EXPECT_TRUE(window.CMD_3D_VIEWER->isHidden());
    EXPECT_TRUE(window.Check_Gleiche_Perioden->isHidden());
    EXPECT_EQ(window.ListView1->model()->columnCount(), 0);
    EXPECT_EQ(window.Summary_Label("Label_SA_OPPFAKTOR")->text(), "0");
    EXPECT_TRUE(window.Label_X_Achse[0]->isHidden());
    for (const OptChartSeries& series : Opt_Chart_Series()) {
        auto* box = window.findChild<QCheckBox*>(series.checkBox);
        ASSERT_NE(box, nullptr) << series.checkBox;
        EXPECT_EQ(box->isChecked(), series.tickedByDesign) << series.checkBox;
        auto* line = window.findChild<QFrame*>(series.legendLine);
        ASSERT_NE(line, nullptr) << series.legendLine;
        EXPECT_EQ(line->palette().color(QPalette::Window).rgb() & 0xFFFFFF,
                  QColor(charts::Red(series.colour), charts::Green(series.colour), charts::Blue(series.colour)).rgb() &
                      0xFFFFFF);
    }
    EXPECT_EQ(Frm_SIM_OPT_Text_Table().keys.size(), 39u);
    EXPECT_TRUE(localisation::missingTextTargets(window, Frm_SIM_OPT_Text_Table()).isEmpty());
}

// Five below a period of 3 is no period: the range starts at 1, which a range box takes
// (it showed -2, which its box now refuses), and Start runs it; the runner refuses the buy
// period 1 once, as before.
TEST_F(OptimiserWindowTest, TheRangeAroundASmallPeriodStartsAtOneAndRuns) {
    record().Combo_Kauf_Indikator_Periode[0] = "3";
    tickBuyPeriodOnly();
    EXPECT_EQ(w().TXT_1KAUF_PER_UNTEN->currentText(), "1");
    EXPECT_EQ(w().TXT_1KAUF_PER_OBEN->currentText(), "23");
    ASSERT_EQ(w().CMD_START_Click().end, OptimisationEnd::Finished);
    EXPECT_EQ(column(w().ListView1, 0).first(), "2");
    EXPECT_EQ(results().HS_Opt_Run_Count, 22);
}

TEST_F(OptimiserWindowTest, TheCaptionOfADisabledRangeStaysReadable) {
    record().Combo_Kauf_Parameter[0] = "CLOSE";
    const QCheckBox* box = w().CHECK_1KAUF_PAR;
    ASSERT_FALSE(box->isEnabled());
    // The caption is drawn in the disabled text colour on the window's silver.
    const QColor text = box->palette().color(QPalette::Disabled, QPalette::WindowText);
    const QColor back = box->palette().color(QPalette::Disabled, QPalette::Window);
    EXPECT_EQ(back.rgb() & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_GE(std::abs(text.lightness() - back.lightness()), 48) << text.name().toStdString();
}

TEST_F(OptimiserWindowTest, ALongOperandNameIsShownWholeAsTheCurrentValue) {
    record().Combo_Kauf_Parameter[0] = QString::fromUtf8("CHAIKIN VOLATILITÄT-TRIGGER");
    const QLabel* current = w().Label_Current_KPAR;
    EXPECT_EQ(current->text(), QString::fromUtf8("CHAIKIN VOLATILITÄT-TRIGGER"));
    EXPECT_LE(QFontMetrics(current->font()).horizontalAdvance(current->text()), current->contentsRect().width());
    // A short value keeps the window's font.
    EXPECT_EQ(w().Label_Current_KPER->font().pointSizeF(), w().font().pointSizeF());
    EXPECT_EQ(w().Label_Current_KPER->font().pixelSize(), w().font().pixelSize());
}

TEST_F(OptimiserWindowTest, StartFillsTheListTheChartAndTheSummary) {
    tickBuyPeriodOnly();
    const SimulationRecord before = record();
    const OptimisationOutcome outcome = w().CMD_START_Click();
    ASSERT_EQ(outcome.end, OptimisationEnd::Finished);
    QStringList periods;
    for (int p = 9; p <= 34; ++p) periods << QString::number(p);
    EXPECT_EQ(column(w().ListView1, 0), periods);
    EXPECT_EQ(w().ListView1->model()->headerData(2, Qt::Horizontal).toString(), "Gesamt-Ergebnis");
    EXPECT_EQ(w().ListView1->columnWidth(2), platform::twipsToPixels(120 * 15));
    EXPECT_EQ(w().Summary_Label("Label_MAX_ERGEBNIS")->text(),
              QString::fromStdString(platform::formatPattern(results().Opt_Max_Total, "##0.00")));
    EXPECT_EQ(w().Summary_Label("Label_MITTEL_ERG_PRO_TAG")->text(),
              QString::fromStdString(platform::formatPattern(results().Opt_Mean_Pct_Per_Day, "##0.000")));
    EXPECT_EQ(axisLabels(), QStringList({"9", "12", "15", "17", "20", "23", "26", "28", "31", "34"}));
    EXPECT_TRUE(w().Label_X_Achse[9]->isVisible() || !w().isVisible());
    EXPECT_GT(pixelsOf(Opt_Chart_Series()[kOptTotalResultRow].colour), 0);
    // The simulation window keeps its system and its own results.
    EXPECT_EQ(record(), before);
    EXPECT_EQ(context().tradingSystems.lastBacktest.trades.HS_Sell_Count, 0);
    EXPECT_EQ(boxes->boxes.size(), 1u);

    // The list sorts a number column by value, the first click descending.
    w().ListView1_ColumnClick(2);
    const QStringList totals = column(w().ListView1, 2);
    EXPECT_EQ(totals.first(), QString::fromStdString(platform::formatPattern(results().Opt_Max_Total, "##0.00")));
    EXPECT_EQ(totals.last(), QString::fromStdString(platform::formatPattern(results().Opt_Min_Total, "##0.00")));

    // A chart box redraws the last optimisation at once.
    const charts::Colour drawdown = Opt_Chart_Series()[4].colour;
    EXPECT_EQ(pixelsOf(drawdown), 0);
    w().Check_GEW_DRAWDOWN->click();
    EXPECT_GT(pixelsOf(drawdown), 0);
}

TEST_F(OptimiserWindowTest, TheSummaryShowsLargeResultsWhole) {
    // The largest start capital a run takes gives results of ten and more characters:
    // each value is shown whole in its column, never cut to a shorter number.
    record().TXT_Startkapital = "10000000";
    tickBuyPeriodOnly();
    ASSERT_EQ(w().CMD_START_Click().end, OptimisationEnd::Finished);
    ASSERT_GE(w().Summary_Label("Label_MAX_ERGEBNIS")->text().size(), 10);
    for (const OptSummaryLabel& value : Opt_Summary_Labels(results())) {
        const QLabel* label = w().Summary_Label(value.objectName);
        ASSERT_NE(label, nullptr) << qPrintable(value.objectName);
        EXPECT_EQ(label->text(), value.text);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << qPrintable(value.objectName) << " " << qPrintable(label->text());
    }
}

TEST_F(OptimiserWindowTest, StartUsesTheSystemAsItStandsAndWritesNothingBack) {
    Frm_SIM_OPT& window = w();
    // The simulation window's values change while the optimiser stays open.
    record().Combo_Kauf_Indikator_Periode[0] = "20";
    tickBuyPeriodOnly();
    window.TXT_1KAUF_PER_UNTEN->setEditText("20");
    window.TXT_1KAUF_PER_OBEN->setEditText("21");
    window.CMD_START_Click();
    EXPECT_EQ(record().Combo_Kauf_Indikator_Periode[0], "20");
    EXPECT_EQ(window.Label_Current_KPER->text(), "20");

    // Nothing ticked: the message, and still nothing is written back.
    boxes->boxes.clear();
    window.CHECK_1KAUF_PER->setChecked(false);
    record().Combo_Kauf_Indikator_Periode[0] = "25";
    EXPECT_EQ(window.CMD_START_Click().end, OptimisationEnd::NothingChosen);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, context().texts.Msg_No_Optimisation_Criteria_Chosen_Header);
    EXPECT_EQ(record().Combo_Kauf_Indikator_Periode[0], "25");
}

TEST_F(OptimiserWindowTest, CancelLeavesTheSystemAsTheSimulationWindowHasIt) {
    folder.writeFile("DATA/HANDELS_SIM/Other/Stored.SIM", "KAUF_INDIKATOR_PERIODE_1=99\r\n");
    context().tradingSystems.SIM_Open_Path = folder.programPath() + "/DATA/HANDELS_SIM/Other/Stored.SIM";
    w();
    record().Combo_Kauf_Indikator_Periode[0] = "17";
    w().CMD_CANCEL->click();
    EXPECT_EQ(context().unloads, 1);
    EXPECT_EQ(record().Combo_Kauf_Indikator_Periode[0], "17");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(OptimiserWindowTest, AChartBoxBeforeAnyOptimisationShowsTheAxisOfTheTickedRange) {
    w().CHECK_1VERKAUF_PER->setChecked(true);
    w().Check_GEW_DRAWDOWN->click();
    // The sell period's range comes after the buy parameter's in the window's rows.
    EXPECT_EQ(axisLabels(), QStringList({"15", "18", "21", "23", "26", "29", "32", "34", "37", "40"}));
    EXPECT_FALSE(w().Label_X_Achse[0]->isHidden());
    const charts::PixelSurface& s = w().Chart_OPTI_ERGEBNISSE->surface();
    EXPECT_EQ(pixelsOf(charts::RGB(255, 255, 255)), s.ScaleWidth() * s.ScaleHeight());
    // Its labels sit under the chart, one ninth of its width apart.
    EXPECT_EQ(w().Label_X_Achse[1]->x() - w().Label_X_Achse[0]->x(),
              platform::twipsToPixels(7875 / 9 + 6960) - platform::twipsToPixels(6960));
}

// A range box keeps what the user types; Start reads it (below). Before, the boxes dropped
// every key but the digits: "10,5" became 105 and "-5" became 5 without a word.
TEST_F(OptimiserWindowTest, TheRangeBoxesKeepWhatIsTyped) {
    // Keys go to the combo box, as the user types them.
    QComboBox* range = w().TXT_1KAUF_PER_UNTEN;
    range->setEditText("9");
    for (const QString& typed : {QString("a"), QString("b"), QString("5"), QString("-"), QString(","), QString("7")}) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(range, &event);
    }
    EXPECT_EQ(range->currentText(), "9ab5-,7");
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
    QCoreApplication::sendEvent(range, &backspace);
    EXPECT_EQ(range->currentText(), "9ab5-,");

    // A typed number stays as typed: "2" is not completed to the list's "20".
    for (QComboBox* box : {w().TXT_1KAUF_PER_UNTEN, w().TXT_1VERKAUF_PAR_OBEN}) {
        // The user clicks into the box (a completion starts working with the focus).
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(box, &in);
        box->clearEditText();
        QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
        QCoreApplication::sendEvent(box, &two);
        EXPECT_EQ(box->currentText(), "2") << box->objectName().toStdString();
    }
}

// Each of the eight range boxes typed into as a user types, then "Start": the optimisation
// steps through the number the text reads as, or one message names the box (by its row and
// column) and nothing runs. A period's range takes whole numbers, a parameter's a sign too.
TEST_F(OptimiserWindowTest, EveryRangeBoxStepsThroughTheNumberTypedOrRefusesTheTextByName) {
    context().texts.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/Language_GER.txt");
    record().Combo_Kauf_Parameter[0] = "30";
    record().Combo_Verkauf_Parameter[0] = "70";
    record().Combo_Kauf_Bedingung[0] = ">";
    record().Combo_Verkauf_Bedingung[0] = "<";
    enum class Seen { Used, NotANumber, Empty, TooLarge };
    struct Typed {
        const char* text;
        Seen seen;
        int value = 0;
    };
    // A box of whole numbers reads every text one way ("1.000" and "1,000" are 1000): no
    // row of theirs is ambiguous.
    const std::vector<Typed> period =
        testsupport::typedRows<Typed>(testsupport::kWholeNumber, Seen::Used, Seen::NotANumber, Seen::Empty,
                                      Seen::NotANumber, {{"15", Seen::Used, 15}, {"1.000.000", Seen::TooLarge}});
    const std::vector<Typed> parameter =
        testsupport::typedRows<Typed>(testsupport::kSignedWholeNumber, Seen::Used, Seen::NotANumber, Seen::Empty,
                                      Seen::NotANumber, {{"15", Seen::Used, 15}, {"2.000.000", Seen::TooLarge}});
    Frm_SIM_OPT& window = activeWindow();
    const struct {
        QCheckBox* row;
        QComboBox* box;
        QComboBox* other;
        const std::vector<Typed>* cases;
        bool lower;
    } rows[] = {
        {window.CHECK_1KAUF_PER, window.TXT_1KAUF_PER_UNTEN, window.TXT_1KAUF_PER_OBEN, &period, true},
        {window.CHECK_1KAUF_PER, window.TXT_1KAUF_PER_OBEN, window.TXT_1KAUF_PER_UNTEN, &period, false},
        {window.CHECK_1KAUF_PAR, window.TXT_1KAUF_PAR_UNTEN, window.TXT_1KAUF_PAR_OBEN, &parameter, true},
        {window.CHECK_1KAUF_PAR, window.TXT_1KAUF_PAR_OBEN, window.TXT_1KAUF_PAR_UNTEN, &parameter, false},
        {window.CHECK_1VERKAUF_PER, window.TXT_1VERKAUF_PER_UNTEN, window.TXT_1VERKAUF_PER_OBEN, &period, true},
        {window.CHECK_1VERKAUF_PER, window.TXT_1VERKAUF_PER_OBEN, window.TXT_1VERKAUF_PER_UNTEN, &period, false},
        {window.CHECK_1VERKAUF_PAR, window.TXT_1VERKAUF_PAR_UNTEN, window.TXT_1VERKAUF_PAR_OBEN, &parameter, true},
        {window.CHECK_1VERKAUF_PAR, window.TXT_1VERKAUF_PAR_OBEN, window.TXT_1VERKAUF_PAR_UNTEN, &parameter, false},
    };
    for (const auto& row : rows) {
        tickOnly(row.row);
        for (const Typed& typed : *row.cases) {
            const std::string what = row.box->objectName().toStdString() + " \"" + typed.text + '"';
            // The other bound two steps away, so a number typed runs three combinations.
            const bool used = typed.seen == Seen::Used;
            row.other->setEditText(QString::number(used ? typed.value + (row.lower ? 2 : -2) : 20));
            // A long run's progress window took the activation.
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << what;
            ASSERT_EQ(testsupport::focusInto(row.box), row.box) << what;
            testsupport::typeOrPasteOver(row.box, QString::fromUtf8(typed.text), false);
            ASSERT_EQ(row.box->currentText(), QString::fromUtf8(typed.text)) << what;
            const int runsBefore = results().HS_Opt_Run_Count;
            boxes->boxes.clear();
            const OptimisationOutcome outcome = window.CMD_START_Click();
            ASSERT_EQ(boxes->boxes.size(), 1u) << what;
            if (typed.seen == Seen::Used) {
                ASSERT_EQ(outcome.end, OptimisationEnd::Finished) << what;
                const QStringList stepped = column(window.ListView1, 0);
                const int first = row.lower ? typed.value : typed.value - 2;
                EXPECT_EQ(stepped, QStringList({QString::number(first), QString::number(first + 1),
                                                QString::number(first + 2)}))
                    << what;
                continue;
            }
            EXPECT_EQ(outcome.end, OptimisationEnd::Refused) << what;
            EXPECT_EQ(results().HS_Opt_Run_Count, runsBefore) << what;
            const QString name = row.row->text() + " " + (row.lower ? window.Label_DUM_UNTEN : window.Label_DUM_OBEN)->text();
            const QString prompt = boxes->boxes[0].prompt;
            EXPECT_TRUE(prompt.contains("\"" + name + "\"")) << what << " " << prompt.toStdString();
            EXPECT_EQ(boxes->boxes[0].title, typed.seen == Seen::TooLarge
                                                 ? context().texts.Msg_Number_Too_Large_Header
                                                 : context().texts.Msg_Box_Not_A_Number_Header)
                << what;
        }
    }
}

// Ranges upside down, [1000..20] as the buy period and [20..-5] as the buy
// parameter: each way the user starts the optimisation ("Start" clicked, Return in the upper
// box) refuses it with one message that names the range and its two bounds, nothing is
// optimised, and the focus goes to the lower bound to mend it. Before, "Start" ran nothing
// under the message that no range was chosen. Equal bounds are a range of one value.
TEST_F(OptimiserWindowTest, ARangeUpsideDownIsRefusedNamingItByEveryWayTheOptimisationStarts) {
    LanguageTexts& t = context().texts;
    t.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/Language_GER.txt");
    record().Combo_Kauf_Parameter[0] = "30";
    record().Combo_Kauf_Bedingung[0] = ">";
    Frm_SIM_OPT& window = activeWindow();
    const struct {
        QCheckBox* row;
        QComboBox* lower;
        QComboBox* upper;
        const char* from;
        const char* to;
        int runs;  // 0: refused
    } ranges[] = {
        {window.CHECK_1KAUF_PER, window.TXT_1KAUF_PER_UNTEN, window.TXT_1KAUF_PER_OBEN, "1000", "20", 0},
        {window.CHECK_1KAUF_PAR, window.TXT_1KAUF_PAR_UNTEN, window.TXT_1KAUF_PAR_OBEN, "20", "-5", 0},
        {window.CHECK_1KAUF_PAR, window.TXT_1KAUF_PAR_UNTEN, window.TXT_1KAUF_PAR_OBEN, "1.000", "999", 0},
        {window.CHECK_1KAUF_PER, window.TXT_1KAUF_PER_UNTEN, window.TXT_1KAUF_PER_OBEN, "20", "20", 1},
        {window.CHECK_1KAUF_PAR, window.TXT_1KAUF_PAR_UNTEN, window.TXT_1KAUF_PAR_OBEN, "-5", "-3", 3},
    };
    enum class Way { Button, Return };
    for (const auto& r : ranges) {
        for (const Way way : {Way::Button, Way::Return}) {
            const std::string what = r.row->objectName().toStdString() + " [" + r.from + ".." + r.to + "] by " +
                                     (way == Way::Button ? "Start" : "Return");
            tickOnly(r.row);
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << what;
            for (QComboBox* box : {r.lower, r.upper}) {
                ASSERT_EQ(testsupport::focusInto(box), box) << what;
                testsupport::typeOrPasteOver(box, QString::fromUtf8(box == r.lower ? r.from : r.to), false);
            }
            const int runsBefore = results().HS_Opt_Run_Count;
            const QStringList listBefore = column(window.ListView1, 0);
            boxes->boxes.clear();
            if (way == Way::Button) QTest::mouseClick(window.CMD_START, Qt::LeftButton);
            else QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

            if (r.runs > 0) {
                EXPECT_EQ(results().HS_Opt_Run_Count, r.runs) << what;
                EXPECT_EQ(column(window.ListView1, 0).size(), r.runs) << what;
                continue;
            }
            ASSERT_EQ(boxes->boxes.size(), 1u) << what;
            const QString lower = platform::numberText(
                platform::readBoxNumber(std::string_view(r.from), platform::BoxNumberForm::SignedWhole).value);
            EXPECT_EQ(boxes->boxes[0].title, t.Msg_Invalid_Entry_Header) << what;
            EXPECT_EQ(boxes->boxes[0].prompt, t.Msg_Range_Upside_Down_Text_01 + r.row->text() +
                                                  t.Msg_Range_Upside_Down_Text_02 + lower +
                                                  t.Msg_Range_Upside_Down_Text_03 + QString::fromUtf8(r.to) +
                                                  t.Msg_Range_Upside_Down_Text_04)
                << what;
            EXPECT_EQ(results().HS_Opt_Run_Count, runsBefore) << what;
            EXPECT_EQ(column(window.ListView1, 0), listBefore) << what;
            EXPECT_EQ(QApplication::focusWidget(), r.lower) << what;
        }
    }
}

TEST_F(OptimiserWindowTest, TheTextsComeFromTheLanguageFile) {
    context().texts.Language_File_Path = testsupport::shippedDataPath() + "/Localization/Language_ENG.txt";
    EXPECT_EQ(w().windowTitle(), "Trading system optimisation");
    // The banner bears the caption of the language (it read "Handelssystem-Optimierung").
    const QImage banner = w().IMG_Header->pixmap().toImage();
    EXPECT_EQ(simwidgets::bannerPicture(banner.width(), banner.height(), "Trading system optimisation").toImage(),
              banner);
    EXPECT_EQ(w().CMD_CANCEL->text(), "Cancel");
    EXPECT_EQ(w().Label_DUM_MINIMUM->text(), "Minimum");
    Frm_SIM_EQUITY_CHART& equity = context().equityWindow();
    EXPECT_EQ(equity.windowTitle(), "Trading system results");
    EXPECT_EQ(equity.CMD_Close->text(), "Close");
    // The chart titles are the window's own in every language.
    EXPECT_EQ(equity.MSChart1->chart()->title(), "Gewinn-Entwicklung (Trading-Ergebnisse aufsummiert)");
    EXPECT_EQ(equity.MSChart2->chart()->title(), "Trading-Ergebnisse");
    EXPECT_TRUE(localisation::missingTextTargets(equity, Frm_SIM_EQUITY_CHART_Text_Table()).isEmpty());
}

TEST_F(OptimiserWindowTest, TheEquityChartShowsTheClosedTradesOfTheLastBacktest) {
    context().tradingSystems.Run_HS_Simulation("AAPL", context().engine);
    const BacktestResult& last = context().tradingSystems.lastBacktest;
    ASSERT_GT(last.trades.HS_Sell_Count, 2);
    Frm_SIM_EQUITY_CHART& equity = context().equityWindow();
    // Its caption names the share of the trades.
    EXPECT_EQ(equity.windowTitle(), "Handelssystem-Ergebnisse (AAPL)");
    const QList<QAbstractSeries*> upper = equity.MSChart1->chart()->series();
    ASSERT_EQ(upper.size(), 1);
    const auto* line = qobject_cast<QLineSeries*>(upper[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->name(), "Trade");
    ASSERT_EQ(line->count(), last.trades.HS_Sell_Count);
    EXPECT_EQ(line->at(2).y(), static_cast<double>(platform::roundHalfEven(last.statistics.HS_Equity_Series[3])));
    const auto* bars = qobject_cast<QBarSeries*>(equity.MSChart2->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->barSets().size(), 1);
    EXPECT_EQ(bars->barSets()[0]->label(), "Ergebnis");
    EXPECT_EQ(bars->barSets()[0]->count(), last.trades.HS_Sell_Count);
    EXPECT_EQ(bars->barSets()[0]->at(0),
              static_cast<double>(platform::roundHalfEven(last.statistics.HS_Trade_Result_Series[1])));

    // The layout follows the window's size (twips), the lower chart no lower than it can be
    // drawn.
    equity.resize(platform::twipsToPixels(8000), platform::twipsToPixels(6000));
    equity.Form_Resize();
    const QSizeF lowerLeast = equity.MSChart2->chart()->effectiveSizeHint(Qt::MinimumSize);
    const EquityChartLayout layout =
        Equity_Chart_Layout(platform::pixelsToTwips(equity.width()), platform::pixelsToTwips(equity.height()),
                            QSize(platform::pixelsToTwips(static_cast<int>(std::ceil(lowerLeast.width()))),
                                  platform::pixelsToTwips(static_cast<int>(std::ceil(lowerLeast.height())))));
    ASSERT_TRUE(layout.lower);
    EXPECT_EQ(equity.MSChart2->y(), platform::twipsToPixels(layout.lower->y()));
    EXPECT_EQ(equity.CMD_Close->y(),
              platform::twipsToPixels(platform::pixelsToTwips(equity.MSChart2->geometry().bottom() + 1) + 300));

    // Escape neither hides the window (the button would bring it back with these trades
    // after the next backtest) nor gives it up.
    equity.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&equity, &escape);
    EXPECT_TRUE(equity.isVisible());
    EXPECT_EQ(context().unloads, 0);

    equity.CMD_Close->click();
    EXPECT_EQ(context().unloads, 1);
}

// The window made as small as a user can make it, its design's example size and larger: the
// charts, each at least as large as it can be drawn, and "Schliessen" below them lie inside.
// Before, the lower chart kept a least height of its own greater than the layout gave it,
// and the button went below it out of the window (at 533 x 400 its top was at 416); the
// window had no least size.
TEST_F(OptimiserWindowTest, TheEquityChartKeepsItsChartsAndButtonInsideDownToItsLeastSize) {
    context().tradingSystems.Run_HS_Simulation("AAPL", context().engine);
    ASSERT_GT(context().tradingSystems.lastBacktest.trades.HS_Sell_Count, 2);
    Frm_SIM_EQUITY_CHART& equity = context().equityWindow();
    equity.show();
    const QSize least = equity.minimumSize();
    ASSERT_GT(least.height(), 0);
    for (const QSize& size : {QSize(1, 1), least, QSize(533, 400), QSize(least.width(), 500), QSize(1023, 743)}) {
        equity.resize(size);
        EXPECT_EQ(equity.size(), size.expandedTo(least));
        for (QChartView* chart : {equity.MSChart1, equity.MSChart2}) {
            const QSizeF drawable = chart->chart()->effectiveSizeHint(Qt::MinimumSize);
            EXPECT_GE(chart->width(), drawable.width()) << size.width() << "x" << size.height();
            EXPECT_GE(chart->height(), drawable.height()) << size.width() << "x" << size.height();
        }
        for (QWidget* control : std::initializer_list<QWidget*>{equity.MSChart1, equity.MSChart2, equity.CMD_Close})
            EXPECT_TRUE(equity.rect().contains(control->geometry()))
                << size.width() << "x" << size.height() << ": " << qPrintable(control->objectName());
        EXPECT_LT(equity.MSChart1->geometry().bottom(), equity.MSChart2->y());
        EXPECT_LT(equity.MSChart2->geometry().bottom(), equity.CMD_Close->y());
    }
}

TEST_F(OptimiserWindowTest, TheTradesAxisOfALongBacktestKeepsItsLabelsLegible) {
    // 200 closed trades: the labelled trades lie far enough apart for an upright label of
    // the axis' font, which the chart would otherwise cut to nothing.
    BacktestResult& last = context().tradingSystems.lastBacktest;
    last.trades.HS_Sell_Count = 200;
    last.statistics.HS_Equity_Series.assign(201, 0.0);
    last.statistics.HS_Trade_Result_Series.assign(201, 0.0);
    for (int i = 1; i <= 200; ++i) {
        last.statistics.HS_Trade_Result_Series[static_cast<std::size_t>(i)] = (i % 7) * 10.0 - 30.0;
        last.statistics.HS_Equity_Series[static_cast<std::size_t>(i)] = 20000.0 + i * 5.0;
    }
    Frm_SIM_EQUITY_CHART& equity = context().equityWindow();
    equity.show();
    QCoreApplication::processEvents();
    for (QChartView* view : {equity.MSChart1, equity.MSChart2}) {
        QChart* chart = view->chart();
        auto* trades = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
        ASSERT_NE(trades, nullptr);
        const QStringList labels = trades->categoriesLabels();
        ASSERT_GE(labels.size(), 2);
        const double pixelsPerTrade = chart->plotArea().width() / (trades->max() - trades->min());
        const double apart = (trades->endValue(labels[1]) - trades->endValue(labels[0])) * pixelsPerTrade;
        EXPECT_GE(apart, QFontMetrics(trades->labelsFont()).height() + 8) << qPrintable(view->objectName());
    }
}

namespace {

QStringList& toolkitWarnings() {
    static QStringList warnings;
    return warnings;
}

}  // namespace

// A single closed trade: each chart's value axis spans the trade's figure (a lone point has
// no span of its own; the upper chart stayed empty and Qt warned of NaN on its axis) and the
// figure lies within the plot area. So with a result of 0.
TEST_F(OptimiserWindowTest, TheEquityChartOfOneTradeShowsItBetweenFiniteAxes) {
    const struct {
        double equity;
        double result;
    } cases[] = {{20150.4, 150.4}, {20000.0, 0.0}, {19870.5, -129.5}};
    for (const auto& c : cases) {
        BacktestResult& last = context().tradingSystems.lastBacktest;
        last.trades.HS_Buy_Count = last.trades.HS_Sell_Count = 1;
        last.statistics.HS_Equity_Series = {0.0, c.equity};
        last.statistics.HS_Trade_Result_Series = {0.0, c.result};
        toolkitWarnings().clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { toolkitWarnings() << text; });
        Frm_SIM_EQUITY_CHART& equity = context().equityWindow();
        equity.show();
        QCoreApplication::processEvents();
        equity.grab();
        qInstallMessageHandler(previous);
        EXPECT_TRUE(toolkitWarnings().isEmpty()) << c.result << ": " << qPrintable(toolkitWarnings().join("; "));

        const double shown[] = {static_cast<double>(platform::roundHalfEven(c.equity)),
                                static_cast<double>(platform::roundHalfEven(c.result))};
        const QChartView* views[] = {equity.MSChart1, equity.MSChart2};
        for (int k = 0; k < 2; ++k) {
            QChart* chart = views[k]->chart();
            const auto* values = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
            ASSERT_NE(values, nullptr);
            EXPECT_TRUE(std::isfinite(values->min()) && std::isfinite(values->max())) << c.result;
            EXPECT_LT(values->min(), shown[k]) << c.result;
            EXPECT_GT(values->max(), shown[k]) << c.result;
            QAbstractSeries* series = chart->series().value(0);
            ASSERT_NE(series, nullptr);
            EXPECT_TRUE(chart->plotArea().contains(chart->mapToPosition(QPointF(0.0, shown[k]), series)))
                << qPrintable(views[k]->objectName()) << " " << c.result;
        }
        const auto* line = qobject_cast<QLineSeries*>(equity.MSChart1->chart()->series().value(0));
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->count(), 1);
        EXPECT_EQ(line->at(0), QPointF(0.0, shown[0]));
        EXPECT_TRUE(line->pointsVisible());
        equity.CMD_Close->click();
    }
}
