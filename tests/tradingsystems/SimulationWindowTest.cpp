/*
 * Tests the trading-simulation window end to end by driving its widgets the way a user would and
 * checking the labels, lists, files, settings and hooks that result. A fixture writes a price file
 * and a stored system into a temporary program folder, and builds one simulation bench lazily on
 * first use. Keys go straight to widgets through synchronous events, and file dialogs are answered
 * by a chooser that also records what the window offered. Runs are started through the Start
 * button, the Return key or CMD_Start_Click, and their results are read from the record, the trade
 * list, the value labels and the bench's call logs.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "BacktestFixture.h"
#include "SimulationBench.h"
#include "localisation/gui/WidgetTexts.h"
#include "platform/gui/CommonDialog.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/LanguageTexts.h"
#include "support/ProgramFolderFixture.h"
#include "tradingsystems/SimFile.h"
#include "tradingsystems/SimulationLists.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIMULATION_Texts.h"
#include "tradingsystems/gui/SimulationWidgets.h"

using namespace tradingsystems;

namespace {

// Per-test fixture on a fresh program folder; chartDrawings counts how often the window asks to
// mark the trades of a run in the chart.
struct SimulationWindowTest : ::testing::Test, testsupport::ProgramFolderFixture {
    std::unique_ptr<SimulationBench> app;
    int chartDrawings = 0;

    // The files are written before any bench exists, so the bench and its window find the share
    // FIX and the system Fixture.SIM in category Other when they are built.
    SimulationWindowTest() {
        folder.writeFile("DATA/Kurse/FIX.csv",
                         tstest::priceFileText(tstest::kFixtureStart, tstest::handFixtureCloses()));
        folder.writeFile("DATA/HANDELS_SIM/Other/Fixture.SIM",
                         SIM_File_Text(tstest::handFixtureSystem()).toUtf8() + "\r\n");
    }

    // Creates the bench on the first call only, because services.services is moved into it; every
    // later call returns the same bench. Three runner threads make runs parallel unless a test
    // sets threads to 1.
    SimulationBench& context() {
        if (!app) {
            app = std::make_unique<SimulationBench>(std::move(services.services), folder.programPath(),
                                                    folder.configPath());
            app->indicatorSettings.Load_Indicator_Settings();
            // The result list's header is made of the language's texts.
            app->texts.Load_Other_Texts(testsupport::shippedDataPath() + "/Localization/Language_GER.txt");
            app->tradingSystems.runner.threads = 3;
        }
        return *app;
    }
    // Every call reinstalls the chart hook, so a test that replaced Draw_HS_Trades_In_Chart would
    // lose its hook at the next w().
    Frm_SIMULATION& w() {
        Frm_SIMULATION& window = context().window();
        window.commands.Draw_HS_Trades_In_Chart = [this] { ++chartDrawings; };
        return window;
    }
    // The record mirrors the window's boxes; tests read it to see what a run would take.
    SimulationRecord& record() { return context().tradingSystems.record; }

    // A key pressed in a box as the user types it: an editable combo box takes the key
    // itself (and hands it to its line edit).
    static void press(QWidget* box, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        // sendEvent delivers the event synchronously, so the box has handled the key when press
        // returns.
        QCoreApplication::sendEvent(box, &event);
    }
    static void type(QWidget* box, const QString& characters) {
        // '\b' becomes Backspace; every other character goes as Key_unknown carrying the character
        // as its text, so only the text decides what is typed.
        for (const QChar c : characters) press(box, c == u'\b' ? Qt::Key_Backspace : Qt::Key_unknown, QString(c));
    }
    static QString textOf(QWidget* box) {
        // Combo boxes report their edit text; any other box is taken to be a line edit.
        if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
        return qobject_cast<QLineEdit*>(box)->text();
    }
    // The hand fixture's system, typed into the window.
    void enterHandFixtureSystem() {
        // Only the indicator and parameter of the first buy and sell rule are set; conditions and
        // periods keep the window's presets.
        w().Combo_Kauf_Indikator[0]->setEditText("CLOSE");
        w().Combo_Kauf_Parameter[0]->setEditText("50");
        w().Combo_Verkauf_Indikator[0]->setEditText("CLOSE");
        w().Combo_Verkauf_Parameter[0]->setEditText("55");
        enterHandFixtureMoney();
    }
    // The hand fixture's money and period, typed into the window.
    void enterHandFixtureMoney() {
        // Start capital 10000, a fee of 5 per buy and per sell and an analysis period of 20; the
        // trade-list numbers below depend on these.
        w().TXT_Startkapital->setText("10000");
        w().Text_HS_KAUFGebühr->setText("5");
        w().Text_HS_VERKAUFGebühr->setText("5");
        w().Text_Analyse_Zeitraum->setText("20");
    }
    // The hand fixture's system on its share, with the too-large message in short words.
    void enterTooLargeRun() {
        // The prompt is Text_01, the box's caption, Text_02 and the limit, e.g. "Feld
        // Start-Kapital, höchstens 10000000".
        LanguageTexts& t = context().texts;
        t.Msg_Number_Too_Large_Header = "Zahl zu groß";
        t.Msg_Number_Too_Large_Text_01 = "Feld ";
        t.Msg_Number_Too_Large_Text_02 = ", höchstens ";
        enterHandFixtureSystem();
        // Chart option off, so these runs cause no redraw and no chart marking.
        w().Check_SHOW_IN_CHART->setChecked(false);
        context().currentShare = "FIX";
    }
    // The common file dialog answers with this path (nullopt: cancelled) and records what
    // it was given.
    void answerDialog(std::optional<QString> path) {
        // The path is captured by value; the dialog's FileName, InitDir and Filter are copied when
        // the window opens it, so tests can check what was proposed after the trigger returns.
        w().CommonDialog1->chooser = [this, path](CommonDialog::Mode, const CommonDialog& dialog) {
            dialogFileName = dialog.FileName;
            dialogFolder = dialog.InitDir;
            dialogFilter = dialog.Filter;
            return path;
        };
    }
    QString dialogFileName, dialogFolder, dialogFilter;

    // Texts of column c over all top-level rows, in their shown order.
    QStringList column(const QTreeWidget* list, int c) const {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(c);
        return texts;
    }
};

}  // namespace

TEST_F(SimulationWindowTest, EveryControlOfTheRecordIsThereWithItsList) {
    Frm_SIMULATION& window = w();
    for (const RecordField& field : Record_Fields()) {
        // Each record field must have a widget of that object name; a missing one stops the test
        // and names the field.
        auto* control = window.findChild<QWidget*>(field.objectName);
        ASSERT_NE(control, nullptr) << field.objectName.toStdString();
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            EXPECT_TRUE(combo->isEditable());
            EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
            // Combo_Index is left out because its items are the portfolio lists found in the
            // folder, not a fixed list.
            if (field.objectName != "Combo_Index") {
                QStringList items;
                for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
                EXPECT_EQ(items, Combo_List_For(field.objectName)) << field.objectName.toStdString();
            }
        }
    }
    // Every result label starts at "0" before any run.
    for (const QString& name : Result_Label_Names()) {
        ASSERT_NE(window.Value_Label(name), nullptr) << name.toStdString();
        EXPECT_EQ(window.Value_Label(name)->text(), "0");
    }
    EXPECT_TRUE(window.Value_Label("Label_GAIN_RISK_RATIO")->isHidden());
    EXPECT_EQ(window.SSTab_HS->count(), 5);
    EXPECT_TRUE(window.CMD_Start->isDefault());
    EXPECT_EQ(window.size(), QSize(1020, 786));
    EXPECT_TRUE(window.Frame_Marktphase->isHidden());
    EXPECT_TRUE(window.Option_TIMEFRAME[1]->isHidden());
    // Every one of the 77 text keys must reach a widget of the window.
    EXPECT_EQ(Frm_SIMULATION_Text_Table().keys.size(), 77u);
    EXPECT_TRUE(localisation::missingTextTargets(window, Frm_SIMULATION_Text_Table()).isEmpty());
}

TEST_F(SimulationWindowTest, ANewWindowTakesFeesPortfolioAndThePresetOfTheIndicatorWindow) {
    // Portfolio file and settings are stored before w(), so the window reads them while it is
    // built.
    folder.writeFile("DATA/PORTFOLIOS/^TEST.List", "MSFT\r\n");
    context().settings.Save_Setting("Depot", "REG_Provision_Kauf_FIX", "7.5");
    context().settings.Save_Setting("Handels-Simulation", "Simulation_Portfolio", "^TEST");
    // The indicator window's choice "Aroon" presets both rows as "AROON" with its conditions,
    // level 0 and periods 14 and 25.
    context().indicatorBoxText = "Aroon";
    Frm_SIMULATION& window = w();
    EXPECT_EQ(window.Text_HS_KAUFGebühr->text(), "7.5");
    EXPECT_EQ(window.Text_HS_VERKAUFGebühr->text(), "5");  // none stored: the settings dialog's 5
    EXPECT_EQ(window.Combo_Index->currentText(), "^TEST");
    EXPECT_EQ(window.Combo_Index->findText("^TEST"), 1);    // after ^_MEINE_FAVORITEN
    EXPECT_EQ(window.Combo_Index->findText("MyList"), -1);  // only "^" lists are portfolios here
    EXPECT_TRUE(window.Combo_Index->isHidden());
    for (int i : {0, 1}) {
        const std::size_t k = static_cast<std::size_t>(i);
        EXPECT_EQ(window.Combo_Kauf_Indikator[k]->currentText(), "AROON");
        EXPECT_EQ(window.Combo_Kauf_Bedingung[k]->currentText(), "Durchstösst von unten");
        EXPECT_EQ(window.Combo_Kauf_Parameter[k]->currentText(), "0");
        EXPECT_EQ(window.Combo_Kauf_Indikator_Periode[k]->currentText(), "14");
        EXPECT_EQ(window.Combo_Verkauf_Bedingung[k]->currentText(), "Durchstösst von oben");
        EXPECT_EQ(window.Combo_Verkauf_Parameter_Periode[k]->currentText(), "25");
    }
    // The second buy row stays hidden until its checkbox is ticked.
    EXPECT_TRUE(window.Combo_Kauf_Indikator[1]->isHidden());
    EXPECT_TRUE(window.Label_DUM_PERIODE[3]->isHidden());
    EXPECT_FALSE(window.Label_DUM_PERIODE[2]->isHidden());
    // The shipped systems and the test's own.
    EXPECT_EQ(window.Check_RUN_Sonstige->text(), "Other (2)");
    EXPECT_EQ(window.Check_RUN_Oszillatoren->text(), "Oscillators (2)");
    EXPECT_TRUE(window.Check_RUN_Sonstige->isHidden());
    EXPECT_EQ(window.Combo_Stop_Loss_Typ->currentText(), "x% unter Einstiegskurs");
    EXPECT_EQ(window.Combo_STOPLOSS_PCT->currentText(), "5");
    EXPECT_EQ(window.Combo_EXIT_Zeitlich->currentText(), "5");
    EXPECT_EQ(window.Label_Währung3->text(), "$");
    EXPECT_TRUE(window.Option_EXIT_TYP[0]->isChecked());
    EXPECT_TRUE(window.Check_SHOW_IN_CHART->isChecked());
    EXPECT_EQ(window.TXT_Startkapital->text(), "20000");
    EXPECT_EQ(window.Text_Analyse_Zeitraum->text(), "1500");
}

// A box keeps what the user types: a run reads it (below), typing never drops a key. Before,
// the number boxes dropped every key but the digits (the fees a "." as well), so "10,5"
// became 105 and "-5" became 5 without a word.
TEST_F(SimulationWindowTest, NumberBoxesKeepWhatIsTyped) {
    Frm_SIMULATION& window = w();
    // Each case: the text in the box before, the characters typed at its end, and the text
    // expected afterwards.
    const struct {
        QWidget* box;
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {window.Combo_Kauf_Indikator_Periode[0], "14", "a-/", "14a-/"},
        {window.Combo_Kauf_Parameter_Periode[1], "14", "\b", "1"},
        {window.Combo_Verkauf_Parameter_Periode[1], "14", ",5", "14,5"},
        {window.Text_HS_KAUFGebühr, "", "1.000,5", "1.000,5"},
        {window.Text_HS_VERKAUFGebühr, "2", "\b-", "-"},
        {window.TXT_Startkapital, "20000", ".5", "20000.5"},
        {window.Text_Analyse_Zeitraum, "1500", "e3", "1500e3"},
        {window.Combo_EXIT_Zeitlich, "5", "1a", "51a"},
        {window.Combo_STOPLOSS_PCT, "5", ",5", "5,5"},
        {window.Combo_Kauf_Indikator[0], "", "Gd(", "Gd("},
        {window.Combo_Index, "", "^a", "^a"},
        // A typed text stays as typed: nothing completes it to an entry of the list.
        {window.Combo_Kauf_Indikator_Periode[0], "", "2", "2"},
        {window.Combo_EXIT_Zeitlich, "", "1", "1"},
        {window.Combo_Kauf_Parameter[0], "", "7", "7"},
        {window.Combo_Verkauf_Indikator[0], "", "K", "K"},
        {window.Combo_Index, "", "^", "^"},
    };
    // Each case focuses the box, sets its start text, moves to the end and types; both the box and
    // its record field must then hold the expected text.
    for (const auto& c : cases) {
        // The user clicks into the box (a completion starts working with the focus).
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(c.box, &in);
        if (auto* combo = qobject_cast<QComboBox*>(c.box))
            combo->setEditText(c.before);
        else
            qobject_cast<QLineEdit*>(c.box)->setText(c.before);
        press(c.box, Qt::Key_End, QString());
        type(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(textOf(c.box), QString::fromUtf8(c.after)) << c.box->objectName().toStdString() << " " << c.typed;
        // The record follows every key, so a run reads exactly what the box shows.
        EXPECT_EQ(Record_Field(c.box->objectName())->get(record()), QString::fromUtf8(c.after));
    }
    // Delete types no character and works in every box.
    window.TXT_Startkapital->setText("123");
    // home(false) puts the cursor before "1" without selecting, so Delete leaves "23".
    window.TXT_Startkapital->home(false);
    press(window.TXT_Startkapital, Qt::Key_Delete, QStringLiteral("\x7f"));
    EXPECT_EQ(window.TXT_Startkapital->text(), "23");
    // Select all and overtype, in a text box and in a combo box.
    for (QWidget* box : {static_cast<QWidget*>(window.TXT_Startkapital),
                         static_cast<QWidget*>(window.Combo_Kauf_Indikator_Periode[0])}) {
        // Ctrl+A arrives with "\x01" as text; it selects all, and the typed 7 replaces the whole
        // text.
        press(box, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        type(box, QStringLiteral("7"));
        EXPECT_EQ(textOf(box), "7") << box->objectName().toStdString();
    }
}

TEST_F(SimulationWindowTest, CheckBoxesShowTheirRowsAndThePortfolioBoxTakesTheStoredPortfolio) {
    Frm_SIMULATION& window = w();
    // The value is entered while the second row is still hidden.
    window.Combo_Kauf_Parameter[1]->setEditText("70");
    window.Check_2te_KAUF_Bedingung->setChecked(true);
    for (QWidget* c :
         {static_cast<QWidget*>(window.Combo_Kauf_Indikator[1]), static_cast<QWidget*>(window.Combo_Kauf_Bedingung[1]),
          static_cast<QWidget*>(window.Combo_Kauf_Parameter[1]),
          static_cast<QWidget*>(window.Combo_Kauf_Indikator_Periode[1]),
          static_cast<QWidget*>(window.Combo_Kauf_Parameter_Periode[1]),
          static_cast<QWidget*>(window.Label_DUM_PERIODE[1])})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_TRUE(window.Combo_Verkauf_Indikator[1]->isHidden());
    window.Check_2te_KAUF_Bedingung->setChecked(false);
    EXPECT_TRUE(window.Combo_Kauf_Parameter[1]->isHidden());
    EXPECT_EQ(record().Combo_Kauf_Parameter[1], "70");  // hiding keeps the value
    EXPECT_FALSE(record().Check_2te_KAUF_Bedingung);

    // Ticking run-all shows the category checkboxes.
    window.Check_RUN_ALL_HS->setChecked(true);
    EXPECT_FALSE(window.Check_RUN_PIVOTPOINTS->isHidden());
    window.Check_RUN_BANDS->setChecked(false);
    EXPECT_FALSE(record().Check_RUN_BANDS);

    // The stored portfolio is changed after the window was built; ticking the portfolio mode reads
    // the setting anew and replaces the typed ^OTHER.
    context().settings.Save_Setting("Handels-Simulation", "Simulation_Portfolio", "^STORED");
    window.Combo_Index->setEditText("^OTHER");
    window.Check_RUN_ALL_STOCKS->click();
    EXPECT_FALSE(window.Combo_Index->isHidden());
    EXPECT_EQ(window.Combo_Index->currentText(), "^STORED");
    window.Combo_Index->setEditText("^OTHER");
    window.Check_RUN_ALL_STOCKS->click();  // unticking resets it as well
    EXPECT_TRUE(window.Combo_Index->isHidden());
    EXPECT_EQ(record().Combo_Index, "^STORED");

    // The exit radio buttons are stored in the record as an index.
    window.Option_EXIT_TYP[1]->setChecked(true);
    EXPECT_EQ(record().Option_EXIT_TYP, 1);
}

// The flow of a user: a stored system is loaded through the file menu and run on the share
// shown; the result tab and the trade list show the hand fixture's trades.
TEST_F(SimulationWindowTest, ALoadedSystemRunsOnTheCurrentShareIntoTheLabelsAndTheTradeList) {
    Frm_SIMULATION& window = w();
    // Ticked first, so the load can be seen to untick it.
    window.Check_RUN_ALL_HS->setChecked(true);
    answerDialog(folder.programPath() + "/DATA/HANDELS_SIM/Other/Fixture.SIM");
    window.MENU_SIM_LADEN->trigger();
    EXPECT_EQ(dialogFilter, "Simulation (*.SIM)|*.SIM");
    // QDir comparison normalises the two paths before comparing.
    EXPECT_EQ(QDir(dialogFolder), QDir(folder.programPath() + "/DATA/HANDELS_SIM"));
    EXPECT_EQ(window.windowTitle(), "Trading-Simulation (Fixture.SIM)");
    EXPECT_EQ(window.Combo_Kauf_Indikator[0]->currentText(), "CLOSE");
    EXPECT_EQ(window.Combo_Verkauf_Parameter[0]->currentText(), "55");
    EXPECT_FALSE(window.Check_RUN_ALL_HS->isChecked());  // the next run uses the loaded system

    enterHandFixtureMoney();
    // The share is given in lower case; the result captions below show it as FIX.
    context().currentShare = "fix";
    window.CMD_Start->click();

    const QTreeWidget* list = window.ListView1;
    // A single-share run fills an 11-column trade list.
    ASSERT_EQ(list->columnCount(), 11);
    EXPECT_EQ(list->headerItem()->text(0), "K-Datum  ");
    EXPECT_EQ(list->columnWidth(0), 9 * 8);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(column(list, 0), QStringList({"2010/03/04", "2010/03/12"}));
    EXPECT_EQ(column(list, 1), QStringList({"2010/03/09", "2010/03/17"}));
    EXPECT_EQ(column(list, 3), QStringList({"52.00", "51.00"}));
    EXPECT_EQ(column(list, 4), QStringList({"54.00", "48.00"}));
    // The expected numbers agree with whole shares bought after the buy fee: 9995 / 52 gives 192
    // shares, 192 × 2 = 384, less two fees of 5 gives 374; then 10369 / 51 gives 203, 203 × −3 =
    // −609, less 10 gives −619.
    EXPECT_EQ(column(list, 7), QStringList({"374.00", "-619.00"}));
    // Running capital: 10000 + 374 = 10374, then 10374 − 619 = 9755.
    EXPECT_EQ(column(list, 10), QStringList({"10374.00", "9755.00"}));
    EXPECT_EQ(window.Value_Label("Label_HS_STARTKAPITAL")->text(), "10000 (2010/03/04)");
    EXPECT_EQ(window.Value_Label("Label_HS_ENDEKAPITAL")->text(), "9755.00 (2010/03/17)");
    // −245 is 9755 − 10000; the label may carry more text after the number.
    EXPECT_TRUE(window.Value_Label("Label_HS_Ergebnis_ALL")->text().startsWith("-245.00"));
    EXPECT_EQ(window.Value_Label("Label_HS_DRAWDOWN_MAX")->text(), "619.00");
    // Two trades, each with a buy fee and a sell fee of 5: 4 × 5 = 20.
    EXPECT_EQ(window.Value_Label("Label_HS_TRADE_FEES")->text(), "20.00");
    // Both result tabs name the share of the backtest.
    EXPECT_EQ(window.Frame_Auswertung->title(), QString::fromUtf8("Auswertungs-Übersicht (FIX)"));
    EXPECT_EQ(window.Label_DUM_TRADING_HISTORY->text(), "Trading-Historie: FIX");
    // With the chart option the share is shown again and its trades are marked.
    EXPECT_EQ(context().calls, QStringList({"Redraw_Stock fix"}));
    EXPECT_EQ(chartDrawings, 1);
    // A single-share run opens no result-list window and leaves the progress window hidden.
    EXPECT_TRUE(context().resultLists.empty());
    EXPECT_FALSE(context().status().isVisible());

    // With the chart option off, a second run adds neither a redraw call nor a chart marking.
    window.Check_SHOW_IN_CHART->setChecked(false);
    window.CMD_Start->click();
    EXPECT_EQ(context().calls.size(), 1);
    EXPECT_EQ(chartDrawings, 1);
}

TEST_F(SimulationWindowTest, APortfolioRunListsTheSharesInListOrderOnAnyNumberOfThreads) {
    // Five entries give four backtests, so the list header says "Backtests: 4" and NOPE is not
    // among the rows.
    folder.writeFile("DATA/PORTFOLIOS/^TEST.List", "MSFT\r\nNOPE\r\nAAPL\r\nXOM\r\nIBM\r\n");
    context().settings.Save_Setting("Handels-Simulation", "Simulation_Portfolio", "^TEST");
    Frm_SIMULATION& window = w();
    window.Combo_Kauf_Indikator[0]->setEditText("GD(EINFACH)");
    window.Combo_Kauf_Indikator_Periode[0]->setEditText("10");
    window.Combo_Kauf_Parameter[0]->setEditText("GD(EINFACH)");
    window.Combo_Kauf_Parameter_Periode[0]->setEditText("30");
    window.Combo_Verkauf_Indikator[0]->setEditText("GD(EINFACH)");
    window.Combo_Verkauf_Indikator_Periode[0]->setEditText("10");
    window.Combo_Verkauf_Parameter[0]->setEditText("GD(EINFACH)");
    window.Combo_Verkauf_Parameter_Periode[0]->setEditText("30");
    // The click switches to portfolio mode, and the portfolio box takes the stored ^TEST.
    window.Check_RUN_ALL_STOCKS->click();
    // The run uses three threads, yet the rows follow the portfolio file's order.
    window.CMD_Start->click();

    ASSERT_EQ(context().resultLists.size(), 1u);
    const SimulationBench::ResultList shown = context().resultLists[0];
    // The result-list window gets a header naming the portfolio and the count, and the same CSV
    // text the trading systems hold.
    EXPECT_EQ(shown.header, "Portfolio ^TEST\r\nBacktests: 4");
    EXPECT_EQ(shown.text, context().tradingSystems.HS_Results_CSV);
    EXPECT_EQ(column(window.ListView1, 1), QStringList({"MSFT", "AAPL", "XOM", "IBM"}));
    EXPECT_EQ(column(window.ListView1, 0), QStringList(4, "User-defined"));
    // Portfolio results use a 19-column layout, against 11 for one share's trades.
    EXPECT_EQ(window.ListView1->columnCount(), 19);
    // The result tab shows the backtest of the portfolio's last share and names it; the
    // list names each line's share itself.
    EXPECT_EQ(window.Frame_Auswertung->title(), QString::fromUtf8("Auswertungs-Übersicht (IBM)"));
    EXPECT_EQ(window.Label_DUM_TRADING_HISTORY->text(), "Trading-Historie:");
    // The share shown is left alone: no redraw after a portfolio run.
    EXPECT_FALSE(context().calls.contains("Redraw_Stock MSFT"));
    EXPECT_FALSE(context().status().isVisible());
    EXPECT_EQ(window.windowTitle(), "Handels-Simulation");

    // While it runs, the window's caption names the share begun last with its position in
    // the list, and the progress window the count, the share and the system.
    context().tradingSystems.runner.threads = 1;
    QStringList captions;
    // Each title change is logged with the progress window's status text at that moment.
    QObject::connect(&window, &QWidget::windowTitleChanged, [&](const QString& caption) {
        captions << caption + " | " + context().status().Label_Statustext->text();
    });
    window.CMD_Start->click();
    ASSERT_EQ(context().resultLists.size(), 2u);
    EXPECT_EQ(context().resultLists[1].text, shown.text);
    ASSERT_GE(captions.size(), 2);
    // After the run the title is reset and the status text is empty.
    EXPECT_EQ(captions.last(), "Handels-Simulation | ");
    EXPECT_TRUE(captions[captions.size() - 2].startsWith(" 3. IBM | Backtests:")) << captions.join(" / ").toStdString();
    EXPECT_TRUE(captions[captions.size() - 2].endsWith("\nIBM   User-defined")) << captions.join(" / ").toStdString();
}

TEST_F(SimulationWindowTest, TheProgressWindowCancelsAPortfolioRunAndKeepsTheFinishedLines) {
    QByteArray entries;
    // 30 repeats of four shares: 120 entries, so a full run would make 120 backtests.
    for (int i = 0; i < 30; ++i) entries += "MSFT\r\nAAPL\r\nXOM\r\nIBM\r\n";
    folder.writeFile("DATA/PORTFOLIOS/^MANY.List", entries);
    context().settings.Save_Setting("Handels-Simulation", "Simulation_Portfolio", "^MANY");
    context().tradingSystems.runner.threads = 1;
    // A report every millisecond shows the progress window almost at once.
    context().tradingSystems.runner.progressIntervalMs = 1;
    Frm_SIMULATION& window = w();
    window.Combo_Kauf_Indikator[0]->setEditText("RSI");
    window.Combo_Kauf_Parameter[0]->setEditText("30");
    window.Combo_Verkauf_Indikator[0]->setEditText("RSI");
    window.Combo_Verkauf_Parameter[0]->setEditText("70");
    window.Check_RUN_ALL_STOCKS->click();
    Frm_STATUS& status = context().status();
    // The first report shows the progress window; the user cancels at once.
    QTimer::singleShot(0, status.CMD_Abbrechen, [&status] {
        EXPECT_TRUE(status.isVisible());
        EXPECT_TRUE(status.CMD_Abbrechen->isVisible());
        EXPECT_TRUE(status.Label_Statustext->text().startsWith("Backtests:"));
        status.CMD_Abbrechen->click();
    });
    // Called directly rather than through the button, to get the run's outcome.
    const SimulationRunOutcome outcome = window.CMD_Start_Click();
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_LT(outcome.backtests, 120);
    // The lines finished before the cancel stay in the list, one per backtest.
    EXPECT_EQ(window.ListView1->topLevelItemCount(), outcome.backtests);
    ASSERT_EQ(context().resultLists.size(), 1u);
    EXPECT_TRUE(context().resultLists[0].header.endsWith("(abgebrochen)"));
    EXPECT_FALSE(status.isVisible());
    EXPECT_EQ(window.windowTitle(), "Handels-Simulation");
}

TEST_F(SimulationWindowTest, TheResultListSortsByValueInOneOrderForAllColumns) {
    Frm_SIMULATION& window = w();
    // Four rows; row d has an empty result.
    window.Fill_ListView_From_CSV_Simulation(
        "Trading-System,Result,%-(All Trades)\r\n"
        "b,-5,12.50 %\r\na,-50,-3.00 %\r\nc,150,0.00 %\r\nd,,2.00 %\r\n");
    // Emitting the signal directly stands for a click on the header section.
    window.ListView1->header()->sectionClicked(1);  // the first click sorts descending
    EXPECT_EQ(column(window.ListView1, 1), QStringList({"", "150", "-5", "-50"}));
    window.ListView1->header()->sectionClicked(1);
    // The direction toggles with every click, whatever the column: descending, ascending,
    // descending, ascending. The empty value ranks above every number.
    EXPECT_EQ(column(window.ListView1, 1), QStringList({"-50", "-5", "150", ""}));
    window.ListView1->header()->sectionClicked(2);
    // The percent column sorts by its number, not by its text.
    EXPECT_EQ(column(window.ListView1, 2), QStringList({"12.50 %", "2.00 %", "0.00 %", "-3.00 %"}));
    window.ListView1->header()->sectionClicked(0);
    // The fourth click sorts ascending, so names come out alphabetically.
    EXPECT_EQ(column(window.ListView1, 0), QStringList({"a", "b", "c", "d"}));
}

TEST_F(SimulationWindowTest, TheExportWritesTheResultTextUnderTheProposedName) {
    Frm_SIMULATION& window = w();
    // The portfolio box's text becomes the first part of the proposed file name.
    window.Combo_Index->setEditText("^_MEINE_FAVORITEN");
    // The system loaded through the window's menu from a file named RSI-Test.SIM.
    folder.writeFile("DATA/HANDELS_SIM/Other/RSI-Test.SIM",
                     SIM_File_Text(tstest::handFixtureSystem()).toUtf8() + "\r\n");
    answerDialog(folder.programPath() + "/DATA/HANDELS_SIM/Other/RSI-Test.SIM");
    window.MENU_SIM_LADEN->trigger();
    enterHandFixtureMoney();
    context().currentShare = "FIX";
    window.CMD_Start->click();

    // The first export is cancelled to see the proposal.
    answerDialog(std::nullopt);
    window.BTN_Export_to_Excel->click();
    // Proposed name: portfolio text, "_Simulation_", a date part, then the loaded system file's
    // base name with ".csv".
    EXPECT_EQ(dialogFileName, "^_MEINE_FAVORITEN_Simulation_2026-12-13_RSI-Test.csv");
    EXPECT_EQ(dialogFilter, "Auswertungen (*.csv)|*.csv");
    EXPECT_TRUE(QDir(dialogFolder).exists());
    EXPECT_TRUE(boxes->boxes.empty());  // a cancelled dialog writes nothing

    const QString target = dialogFolder + "/" + dialogFileName;
    // The answer is padded with spaces; the file is found at the unpadded path, so the export
    // trims it.
    answerDialog(" " + target + " ");
    // The one message box of this export is answered yes, after which the written file is handed
    // to the opener.
    boxes->answers = {platform::MsgAnswerYes};
    window.BTN_Export_to_Excel->click();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds the results CSV followed by one CRLF.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), context().tradingSystems.HS_Results_CSV + "\r\n");
    ASSERT_EQ(opener->opened.size(), 1);
    EXPECT_TRUE(opener->opened[0].endsWith("RSI-Test.csv"));
}

TEST_F(SimulationWindowTest, SavingWritesTheFileCountsTheCategoryAndRefillsTheTree) {
    int treeFills = 0;
    // Counts each refill of the systems tree.
    context().tradingSystems.Fill_TreeView_HS_Step = [&treeFills] { ++treeFills; };
    Frm_SIMULATION& window = w();
    window.Combo_Kauf_Indikator[0]->setEditText("RSI");
    window.Text_HS_Beschreibung->setPlainText("Zwei\nZeilen");
    // Answered without an extension; the file appears as Neu.SIM.
    answerDialog(folder.programPath() + "/DATA/HANDELS_SIM/Other/Neu");
    window.MENU_SIM_SPEICHERN->trigger();
    const QByteArray saved = folder.readFile("DATA/HANDELS_SIM/Other/Neu.SIM");
    // Empty start and end fields come first; every line ends with CRLF.
    EXPECT_TRUE(saved.startsWith("HS_START=\r\nHS_ENDE=\r\nKAUF_INDIKATOR_1=RSI\r\n"));
    // The description's line break is written as CRLF.
    EXPECT_TRUE(saved.contains("HS_BESCHREIBUNG=Zwei\r\nZeilen\r\n"));
    EXPECT_EQ(window.windowTitle(), "Trading-Simulation (Neu.SIM)");
    // Saving into Other raises its count from 2 to 3.
    EXPECT_EQ(window.Check_RUN_Sonstige->text(), "Other (3)");
    EXPECT_EQ(treeFills, 1);

    answerDialog(std::nullopt);  // cancelled: nothing is written, nothing recounted
    window.MENU_SIM_SPEICHERN->trigger();
    // The next save proposes the name saved last.
    EXPECT_EQ(dialogFileName, "Neu.SIM");
    EXPECT_EQ(treeFills, 1);
}

TEST_F(SimulationWindowTest, CancelStoresThePortfolioTheCloseBoxDoesNot) {
    Frm_SIMULATION& window = w();
    window.Combo_Index->setEditText("^X");
    // Cancel stores the typed portfolio, passes it to Set_Current_Portfolio and closes the window.
    window.CMD_Cancel->click();
    EXPECT_EQ(context().settings.Setting("Handels-Simulation", "Simulation_Portfolio"), "^X");
    EXPECT_EQ(context().calls, QStringList({"Set_Current_Portfolio ^X"}));
    EXPECT_EQ(context().closes, 1);

    window.Combo_Index->setEditText("^Y");
    // The close box closes as well but stores nothing, so the setting stays ^X.
    window.close();
    EXPECT_EQ(context().closes, 2);
    EXPECT_EQ(context().settings.Setting("Handels-Simulation", "Simulation_Portfolio"), "^X");
    press(window.TXT_Startkapital, Qt::Key_Escape, "\x1b");  // Escape closes nothing
    EXPECT_EQ(context().closes, 2);
}

TEST_F(SimulationWindowTest, CancelWithThePortfolioBoxEmptyOrAsStoredChangesNothing) {
    Frm_SIMULATION& window = w();
    // A single-share run: the portfolio box is hidden and empty.
    ASSERT_TRUE(window.Combo_Index->isHidden());
    // An empty portfolio box counts as no choice.
    ASSERT_EQ(window.Combo_Index->currentText(), "");
    window.CMD_Cancel->click();
    // Nothing stored or passed on, yet the window still closes.
    EXPECT_EQ(context().calls, QStringList());
    EXPECT_EQ(context().closes, 1);

    // The portfolio mode shows the stored portfolio; left as it is, it is no choice.
    context().settings.Save_Setting("Handels-Simulation", "Simulation_Portfolio", "^DJI");
    // Portfolio mode loads the stored ^DJI; cancelling with it unchanged again stores and passes
    // on nothing.
    window.Check_RUN_ALL_STOCKS->click();
    EXPECT_EQ(window.Combo_Index->currentText(), "^DJI");
    window.CMD_Cancel->click();
    EXPECT_EQ(context().calls, QStringList());
    EXPECT_EQ(context().settings.Setting("Handels-Simulation", "Simulation_Portfolio"), "^DJI");
}

TEST_F(SimulationWindowTest, EquityChartOptimiserAndHelpPage) {
    Frm_SIMULATION& window = w();
    int equityCharts = 0, optimisers = 0;
    window.commands.Open_Frm_SIM_EQUITY_CHART = [&equityCharts] { ++equityCharts; };
    window.commands.Open_Frm_SIM_OPT = [&optimisers] { ++optimisers; };
    // Without a closed trade the equity chart is refused with one message box.
    window.CMD_TRADING_ERGEBNISSE_CHART->click();
    EXPECT_EQ(equityCharts, 0);
    ASSERT_EQ(boxes->boxes.size(), 1u);  // no closed trade yet: the no-data message

    enterHandFixtureSystem();
    context().currentShare = "FIX";
    window.Check_SHOW_IN_CHART->setChecked(false);
    // A run with two closed trades allows the equity chart.
    window.CMD_Start->click();
    window.CMD_TRADING_ERGEBNISSE_CHART->click();
    EXPECT_EQ(equityCharts, 1);
    window.MENU_HS_OPTIMIERUNG->trigger();
    EXPECT_EQ(optimisers, 1);

    // The info picture opens a help page through the opener.
    window.Picture_INFO->click();
    ASSERT_EQ(opener->opened.size(), 1);
    EXPECT_TRUE(opener->opened[0].endsWith("/index.php/de/handelssysteme/handelssysteme-selber-erstellen.html"));
}

TEST_F(SimulationWindowTest, EnterStartsARunCtrlEnterBeginsANewLineOfTheDescription) {
    Frm_SIMULATION& window = w();
    window.show();
    enterHandFixtureSystem();
    window.Check_SHOW_IN_CHART->setChecked(false);
    context().currentShare = "FIX";

    // Return in a line edit starts a run: the hand fixture gives two trades.
    press(window.TXT_Startkapital, Qt::Key_Return, "\r");
    EXPECT_EQ(window.ListView1->topLevelItemCount(), 2);
    // The list is cleared so the next count proves a new run.
    window.ListView1->clear();
    press(window.Combo_Kauf_Parameter[0], Qt::Key_Return, "\r");
    EXPECT_EQ(window.ListView1->topLevelItemCount(), 2);
    // Return in an editable combo starts a run and adds no item to its list.
    EXPECT_EQ(window.Combo_Kauf_Parameter[0]->count(), Combo_List_For("Combo_Kauf_Parameter_0").size());

    window.Text_HS_Beschreibung->setPlainText("A");
    window.Text_HS_Beschreibung->moveCursor(QTextCursor::End);
    // Ctrl+Return inserts a line break in the description and starts no run.
    press(window.Text_HS_Beschreibung, Qt::Key_Return, "\r", Qt::ControlModifier);
    EXPECT_EQ(record().Text_HS_Beschreibung, "A\n");
    window.ListView1->clear();
    // Plain Return in the description starts a run and leaves its text as it was.
    press(window.Text_HS_Beschreibung, Qt::Key_Return, "\r");
    EXPECT_EQ(window.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(record().Text_HS_Beschreibung, "A\n");
}

// Twenty nines typed as the start capital: typing is free; "Simulation" refuses the run
// with the message naming the box, and nothing is computed. The largest start capital the
// box takes runs.
TEST_F(SimulationWindowTest, AStartCapitalTooLargeIsRefusedAtTheRunNamingItsBox) {
    Frm_SIMULATION& window = w();
    enterTooLargeRun();
    QLineEdit* capital = window.TXT_Startkapital;
    capital->setFocus();
    capital->selectAll();
    // Twenty nines are accepted as typed; the check happens only at the run.
    type(capital, QString(20, u'9'));
    EXPECT_EQ(capital->text(), QString(20, u'9'));
    window.CMD_Start->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "Zahl zu groß");
    // Prompt built as Text_01 + "Start-Kapital" + Text_02 + the limit 10000000.
    EXPECT_EQ(boxes->boxes[0].prompt, "Feld Start-Kapital, höchstens 10000000");
    EXPECT_EQ(window.ListView1->topLevelItemCount(), 0);
    // No sell was counted, so no backtest took place.
    EXPECT_EQ(context().tradingSystems.lastBacktest.trades.HS_Sell_Count, 0);

    capital->selectAll();
    // The limit itself is accepted and runs.
    type(capital, "10000000");
    window.CMD_Start->click();
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(window.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(window.Value_Label("Label_HS_STARTKAPITAL")->text(), "10000000 (2010/03/04)");
}

// Twenty nines typed as a fee ran a backtest that bought no share and ended at -1e20,
// shown as any result. "Simulation" refuses the run with the message naming the box by the
// captions beside it, and nothing is computed; the largest fee the box takes runs.
TEST_F(SimulationWindowTest, AFeeTooLargeIsRefusedAtTheRunNamingItsBox) {
    Frm_SIMULATION& window = w();
    enterTooLargeRun();
    const struct {
        QLineEdit* box;
        const char* named;
    } cases[] = {{window.Text_HS_KAUFGebühr, "Trading-Gebühren pro Kauf"},
                 {window.Text_HS_VERKAUFGebühr, "Trading-Gebühren pro Verkauf"}};
    for (const auto& c : cases) {
        // Each case starts with no message boxes.
        boxes->boxes.clear();
        c.box->setFocus();
        c.box->selectAll();
        type(c.box, QString(20, u'9'));
        ASSERT_EQ(c.box->text(), QString(20, u'9'));
        const QString feesBefore = window.Value_Label("Label_HS_TRADE_FEES")->text();
        window.CMD_Start->click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << c.named;
        EXPECT_EQ(boxes->boxes[0].title, "Zahl zu groß");
        EXPECT_EQ(boxes->boxes[0].prompt,
                  QString::fromUtf8("Feld %1, höchstens 1000000").arg(QString::fromUtf8(c.named)));
        EXPECT_EQ(window.ListView1->topLevelItemCount(), 0);
        // The fees label keeps its old text, showing that no backtest ran.
        EXPECT_EQ(window.Value_Label("Label_HS_TRADE_FEES")->text(), feesBefore);

        c.box->selectAll();
        type(c.box, "1000000");
        window.CMD_Start->click();
        // The limit fee runs without a new message.
        EXPECT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(window.ListView1->topLevelItemCount(), 2);
        // The fee goes back to 5 and the list is cleared, so the next case starts from the same
        // state.
        c.box->selectAll();
        type(c.box, "5");
        window.ListView1->clear();
    }
}

TEST_F(SimulationWindowTest, TheTextsComeFromTheLanguageFileAndTheFirstTabIsShown) {
    Frm_SIMULATION& window = w();
    // Tab 2 is selected to see that applying a language returns to the first tab.
    window.SSTab_HS->setCurrentIndex(2);
    Apply_Language_Texts_Frm_SIMULATION(context().files,
                                        testsupport::shippedDataPath() + "/Localization/Language_ENG.txt", window);
    EXPECT_EQ(window.windowTitle(), "Trading simulation");
    EXPECT_EQ(window.SSTab_HS->tabText(3), "Trading result");
    EXPECT_EQ(window.SSTab_HS->currentIndex(), 0);
    EXPECT_EQ(window.MENU_SIM_SPEICHERN->text(), "Save simulation as");
    EXPECT_EQ(window.Label_DUM_PERIODE[3]->text(), "Period");
    EXPECT_EQ(window.BTN_Export_to_Excel->toolTip(), "Export results to Excel");
    EXPECT_EQ(window.BTN_Export_to_Excel->text(), "Export to Excel");
    EXPECT_EQ(window.Option_TIMEFRAME[0]->text(), "Last");
    EXPECT_EQ(window.Label_STOPLOSS_PCT->text(), "%");

    // A file that cannot be read sets nothing but still shows the first tab.
    window.SSTab_HS->setCurrentIndex(4);
    // An unreadable file changes no text, but the first tab is still selected.
    Apply_Language_Texts_Frm_SIMULATION(context().files, folder.programPath() + "/Localization/Missing.txt", window);
    EXPECT_EQ(window.SSTab_HS->currentIndex(), 0);
    EXPECT_EQ(window.windowTitle(), "Trading simulation");
    // An empty path does nothing at all.
    window.SSTab_HS->setCurrentIndex(4);
    // An empty path leaves even the selected tab alone.
    Apply_Language_Texts_Frm_SIMULATION(context().files, QString(), window);
    EXPECT_EQ(window.SSTab_HS->currentIndex(), 4);
}

// In English the banner bears the window's English caption, and the result tabs name the
// share of their backtest after the English captions; without results they show the
// captions alone. Before, the banner read "Handels-Simulation" over the English tabs.
TEST_F(SimulationWindowTest, TheBannerAndTheShareOfTheResultsAreInTheLanguageOfTheInterface) {
    // The language path is set before the window exists, so the window applies it while it is
    // built.
    context().texts.Language_File_Path = testsupport::shippedDataPath() + "/Localization/Language_ENG.txt";
    Frm_SIMULATION& window = w();
    ASSERT_EQ(window.windowTitle(), "Trading simulation");
    // The banner is compared pixel by pixel with banners drawn for each candidate title at the
    // same size.
    const QImage banner = window.IMG_Header->pixmap().toImage();
    const auto drawn = [&](const QString& title) {
        return simwidgets::bannerPicture(banner.width(), banner.height(), title).toImage() == banner;
    };
    EXPECT_TRUE(drawn("Trading simulation"));
    EXPECT_FALSE(drawn("Handels-Simulation"));
    EXPECT_EQ(window.Frame_Auswertung->title(), "Evaluation overview");
    EXPECT_EQ(window.Label_DUM_TRADING_HISTORY->text(), "Trading history:");

    enterHandFixtureSystem();
    window.Check_SHOW_IN_CHART->setChecked(false);
    context().currentShare = "fix";
    window.CMD_Start->click();
    EXPECT_EQ(window.Frame_Auswertung->title(), "Evaluation overview (FIX)");
    EXPECT_EQ(window.Label_DUM_TRADING_HISTORY->text(), "Trading history: FIX");
    // A rule changed: no results, no share.
    window.Combo_Verkauf_Parameter[0]->setEditText("60");
    EXPECT_EQ(window.Frame_Auswertung->title(), "Evaluation overview");
    EXPECT_EQ(window.Label_DUM_TRADING_HISTORY->text(), "Trading history:");
}

TEST_F(SimulationWindowTest, TheLoadAppliesTheLanguageButTheCategoriesShowTheirCounts) {
    // The German file is applied at load, so captions come from it.
    context().texts.Language_File_Path = testsupport::shippedDataPath() + "/Localization/Language_GER.txt";
    Frm_SIMULATION& window = w();
    EXPECT_EQ(window.windowTitle(), "Handels-Simulation");
    EXPECT_EQ(window.SSTab_HS->tabText(4), "Trading-Protokoll");
    EXPECT_EQ(window.SSTab_HS->currentIndex(), 0);
    // The category checkboxes keep their system counts after the language texts are applied.
    EXPECT_EQ(window.Check_RUN_BANDS->text(), "Bands (1)");
    EXPECT_EQ(window.Check_RUN_Sonstige->text(), "Other (2)");
}
