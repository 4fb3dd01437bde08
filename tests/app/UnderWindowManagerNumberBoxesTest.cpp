// The number boxes of the trading-system window, its optimiser, the screener and the buy
// dialog on a laptop's screen under a window manager, worked as a user works them: clicks on
// the control under the pointer, keys to the box that has the focus, the program's real
// message boxes.
// A number typed with German grouping runs as that number; a text the box cannot take is
// refused by one real box naming the box, and nothing runs.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "HandFixtureShare.h"
#include "UnderWindowManager.h"
#include "WindowOpeners.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "platform/gui/CommonDialog.h"
#include "screener/gui/CountLabel.h"
#include "screener/gui/Frm_FILTER.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"

// "12.000,5" typed as the start capital runs with 12000.5 (the box kept "120005" of it);
// "10,5" typed as a buy period is refused by the real box naming the period's box, and no
// backtest runs; "-5" pasted as the optimiser's lower bound of the buy period is refused
// naming that bound, and nothing is optimised.
TEST_F(UnderWindowManager, TheTradingSystemWindowRunsTheCapitalTypedAndNamesABoxItCannotRead) {
    WatchedBoxes& seen = realBoxes();
    folder.writeFile("DATA/Kurse/HAND.csv", testsupport::handFixtureShare(1180));
    folder.writeFile("DATA/PORTFOLIOS/^HAND.List", "HAND\r\n");
    // Bought when the close rises through 50, sold when it falls through 55.
    const QString system = folder.programPath() + "/DATA/HANDELS_SIM/Other/Hand.SIM";
    folder.writeFile("DATA/HANDELS_SIM/Other/Hand.SIM",
                     "KAUF_INDIKATOR_1=CLOSE\r\nKAUF_BEDINGUNG_1=Durchst\xf6sst von unten\r\nKAUF_PARAMETER_1=50\r\n"
                     "VERKAUF_INDIKATOR_1=CLOSE\r\nVERKAUF_BEDINGUNG_1=Durchst\xf6sst von oben\r\n"
                     "VERKAUF_PARAMETER_1=55\r\n");
    Frm_MAIN& window = started();
    clickInTree(window, {"^HAND", "HAND"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "HAND");
    openFramed({"trading-system window", [&]() -> QWidget& {
                    window.MENU_ANALYSEN_TRADING_SYSTEMS->trigger();
                    return app->simulation();
                }});
    Frm_SIMULATION& w = app->simulation();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; }));
    // The system through "Simulation laden", the file dialog answered.
    w.CommonDialog1->chooser = [&system](CommonDialog::Mode, const CommonDialog&) {
        return std::optional<QString>(system);
    };
    w.MENU_SIM_LADEN->trigger();
    ASSERT_EQ(w.Combo_Verkauf_Parameter[0]->currentText(), "55");
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 0));
    typeOver(w, w.TXT_Startkapital, "12.000,5");
    EXPECT_EQ(w.TXT_Startkapital->text(), "12.000,5");
    ASSERT_TRUE(clickOn(w, w.CMD_Start));
    ASSERT_TRUE(backIn(w));
    EXPECT_TRUE(seen.seen.empty());
    EXPECT_EQ(app->tradingSystems.lastBacktest.statistics.Start_Capital, 12000.5);
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 3));
    QLabel* trades = w.Value_Label("Label_HS_Transaktionen_ALL");
    ASSERT_NE(trades, nullptr);
    EXPECT_EQ(trades->text(), " 2 (100%)");
    EXPECT_TRUE(w.Value_Label("Label_HS_STARTKAPITAL")->text().startsWith("12000.5 ("));
    screenPicture("trading_system_window_capital_typed_with_grouping");

    // A period of ten and a half days: the real box names the box, nothing runs.
    const QString tradesBefore = trades->text();
    app->tradingSystems.HS_Results_CSV.clear();
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 1));
    typeOver(w, w.Combo_Kauf_Indikator_Periode[0], "10,5");
    ASSERT_TRUE(clickOn(w, w.CMD_Start));
    ASSERT_TRUE(backIn(w));
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Box_Not_A_Number_Header);
    EXPECT_TRUE(seen.seen[0].prompt.contains("\"10,5\"")) << qPrintable(seen.seen[0].prompt);
    EXPECT_TRUE(seen.seen[0].prompt.contains(w.Frame_Kauf->title() + ": " + w.Label_DUM_PERIODE[0]->text()))
        << qPrintable(seen.seen[0].prompt);
    EXPECT_TRUE(app->tradingSystems.HS_Results_CSV.isEmpty());
    EXPECT_EQ(w.Combo_Kauf_Indikator_Periode[0]->currentText(), "10,5");
    typeOver(w, w.Combo_Kauf_Indikator_Periode[0], "14");

    // The optimiser: the buy period's range from a pasted "-5".
    openFramed({"trading-system optimiser", [&]() -> QWidget& {
                    w.MENU_HS_OPTIMIERUNG->trigger();
                    return app->simOpt();
                }});
    Frm_SIM_OPT& o = app->simOpt();
    if (!o.CHECK_1KAUF_PER->isChecked()) {
        ASSERT_TRUE(clickOn(o, o.CHECK_1KAUF_PER, onTheBox(o.CHECK_1KAUF_PER)));
    }
    pasteOver(o, o.TXT_1KAUF_PER_UNTEN, "-5");
    EXPECT_EQ(o.TXT_1KAUF_PER_UNTEN->currentText(), "-5");
    ASSERT_TRUE(clickOn(o, o.CMD_START));
    ASSERT_TRUE(backIn(o));
    ASSERT_EQ(seen.seen.size(), 2u);
    EXPECT_EQ(seen.seen[1].title, app->texts.Msg_Box_Not_A_Number_Header);
    EXPECT_TRUE(seen.seen[1].prompt.contains(o.CHECK_1KAUF_PER->text() + " " + o.Label_DUM_UNTEN->text()))
        << qPrintable(seen.seen[1].prompt);
    EXPECT_EQ(app->tradingSystems.optimiser.results.HS_Opt_Run_Count, 0);
    screenPicture("trading_system_optimiser_after_a_refused_bound");
}

// The screener over the price folder with RSI alone: "1.000,5" typed as the lower bound finds
// no share (the box kept "10005" of it, a reading of its leading number gave 1); "12a3" is
// refused by the real box naming "RSI (14) >", and the count labels stay as they were.
TEST_F(UnderWindowManager, TheScreenerFiltersWithTheNumberTypedAndNamesABoxItCannotRead) {
    WatchedBoxes& seen = realBoxes();
    started();
    openFramed(windowopeners::screener(*app));
    Frm_FILTER& w = app->filter();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; }));
    ASSERT_TRUE(clickOn(w, w.Option_INPUT[2], onTheBox(w.Option_INPUT[2])));
    for (QCheckBox* off : {w.Check_AKTIEN_ALTER, w.CHK_ALL_FUNDAMENTALDATEN, w.CHK_ALL_INDIKATOR}) {
        if (off->isChecked()) {
            ASSERT_TRUE(clickOn(w, off, onTheBox(off)));
        }
    }
    ASSERT_TRUE(clickOn(w, w.Check_RSI, onTheBox(w.Check_RSI)));
    ASSERT_TRUE(w.Check_RSI->isChecked());
    typeOver(w, w.Combo_RSI_Kleiner_als, "2000");
    typeOver(w, w.Combo_RSI_Größer_als, "1.000,5");
    ASSERT_TRUE(clickOn(w, w.CMD_FILTER));
    ASSERT_TRUE(backIn(w));
    EXPECT_TRUE(seen.seen.empty());
    EXPECT_TRUE(app->screener.results.Last_Run_Complete);
    EXPECT_GT(w.Label_Alter_INPUT->text().toInt(), 0);
    EXPECT_EQ(w.Label_RSI_OUTPUT->text(), "0");
    screenPicture("screener_with_a_bound_typed_with_grouping");

    const QString passed = w.Label_RSI_OUTPUT->text();
    w.Label_count_RSI->setText("17");
    typeOver(w, w.Combo_RSI_Größer_als, "12a3");
    ASSERT_TRUE(clickOn(w, w.CMD_FILTER));
    ASSERT_TRUE(backIn(w));
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Box_Not_A_Number_Header);
    EXPECT_TRUE(seen.seen[0].prompt.contains("\"12a3\"")) << qPrintable(seen.seen[0].prompt);
    EXPECT_TRUE(seen.seen[0].prompt.contains(w.Check_RSI->text() + " >")) << qPrintable(seen.seen[0].prompt);
    EXPECT_EQ(w.Label_count_RSI->text(), "17");
    EXPECT_EQ(w.Label_RSI_OUTPUT->text(), passed);
}

// The buy dialog of the share drawn (AAPL, newest close 133.50 on 2021/04/21): "140,25" typed
// as the price, a click into the date box and one into the pieces: the date stays, the price
// typed stays (the look-up replaced it with the day's close) and is booked. "1.000,00" typed
// as the price is a thousand (it was booked at 1.00; "1.000" alone can mean 1 and is refused).
TEST_F(UnderWindowManager, TheBuyDialogBooksThePriceTypedAndAThousandWrittenWithAPoint) {
    WatchedBoxes& seen = realBoxes();
    Frm_MAIN& window = startedShowing("AAPL");
    const QString depotFile = folder.programPath() + "/DATA/DEPOT/Depot.KVE";
    for (const auto& [typed, booked] : {std::pair{"140,25", "140.25"}, std::pair{"1.000,00", "1000.00"}}) {
        SCOPED_TRACE(typed);
        openFramed({"buy dialog", [&]() -> QWidget& {
                        window.MENU_Aktie_ins_Depot->trigger();
                        return app->depotAddAktie();
                    }});
        Frm_DEPOT_ADD_AKTIE& buy = app->depotAddAktie();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &buy; }));
        const QDate day = buy.KAUF_DATEPicker->date();
        typeOver(buy, buy.Text_Kaufkurs, QString::fromUtf8(typed));
        ASSERT_TRUE(clickOn(buy, buy.KAUF_DATEPicker));
        ASSERT_TRUE(waitFor([&] { return buy.KAUF_DATEPicker->hasFocus(); }));
        ASSERT_TRUE(clickOn(buy, buy.Text_Kaufmenge));
        ASSERT_TRUE(waitFor([&] { return buy.Text_Kaufmenge->hasFocus(); }));
        EXPECT_EQ(buy.KAUF_DATEPicker->date(), day);
        EXPECT_EQ(buy.Text_Kaufkurs->text(), QString::fromUtf8(typed));
        const std::size_t boxesBefore = seen.seen.size();
        ASSERT_TRUE(clickOn(buy, buy.CMD_DEPOTZUGANG));
        ASSERT_TRUE(waitFor([&] { return seen.seen.size() == boxesBefore + 1 && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(seen.seen.back().title, app->texts.Msg_Stock_Added_To_Depot_Header);
        const QList<QByteArray> lines = folder.readFile("DATA/DEPOT/Depot.KVE").split('\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_TRUE(lines[lines.size() - 2].startsWith("AAPL," + day.toString("dd/MM/yyyy").toLatin1() + ",100," +
                                                       booked + ","))
            << lines[lines.size() - 2].toStdString() << " in " << depotFile.toStdString();
    }
}
