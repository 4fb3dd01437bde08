// The buy and the sale dialog on a laptop's screen under a window manager, typed into as a
// user types: Tab into the date box, the date key by key to the focused widget, Tab out or
// Return; a symbol typed and confirmed with Return. The program's real message boxes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "UnderWindowManager.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"

namespace {

// A depot the buy dialog appends to (without one it first says that an empty one is made).
const QByteArray kDepotWithXom = "XOM,15/03/2021,10,60.00,9.95,9.95,00.00,00-xxx-00,70.00\r\n";

// The user clicks into the control and presses Tab until the date box has the focus (it
// takes it with its year selected), then types the date key by key.
void typeIntoTheDateBox(QWidget& window, QWidget* from, QWidget* dateBox, const char* date) {
    ASSERT_TRUE(clickOn(window, from));
    ASSERT_TRUE(waitFor([&] { return focused() == from; }));
    for (int step = 0; step < 12 && focused() != dateBox; ++step) QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), dateBox);
    QTest::keyClicks(focused(), date);
}

// The buy dialog of the share drawn, opened by the main menu's "Aktie ins Depot" (again after
// a purchase, which hides it), framed and active.
Frm_DEPOT_ADD_AKTIE& openBuyDialog(AppContext& app, Frm_MAIN& window) {
    UnderWindowManager::openFramed({"buy dialog", [&]() -> QWidget& {
                                        window.MENU_Aktie_ins_Depot->trigger();
                                        return app.depotAddAktie();
                                    }});
    Frm_DEPOT_ADD_AKTIE& buy = app.depotAddAktie();
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &buy; }));
    return buy;
}

}  // namespace

// The buy dialog of AAPL (newest day 2021/04/21): "2021/01/15" typed key by key after Tab
// into the date box was shown and booked as 2021/04/01 at its close 123.00; now the day typed
// is shown with its close 127.14 and booked. "21.04.2021" is said by a real box naming the
// date box, which shows the day from before again. "2021/04/04" (a Sunday) confirmed with
// Return books nothing: the real box names the box, the day typed and the day it now shows.
TEST_F(UnderWindowManager, TheBuyDialogBooksTheDateTypedKeyByKeyAndSaysADateItCannotTake) {
    WatchedBoxes& seen = realBoxes();
    folder.writeFile("DATA/DEPOT/Depot.KVE", kDepotWithXom);
    Frm_MAIN& window = startedShowing("AAPL");
    Frm_DEPOT_ADD_AKTIE& buy = openBuyDialog(*app, window);
    ASSERT_NO_FATAL_FAILURE(typeIntoTheDateBox(buy, buy.Combo_Symbol, buy.KAUF_DATEPicker, "2021/01/15"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(buy.KAUF_DATEPicker->date(), QDate(2021, 1, 15));
    EXPECT_EQ(buy.Text_Kaufkurs->text(), "127.14");
    EXPECT_TRUE(seen.seen.empty());
    screenPicture("buy_dialog_with_a_date_typed_key_by_key");
    ASSERT_TRUE(clickOn(buy, buy.CMD_DEPOTZUGANG));
    ASSERT_TRUE(waitFor([&] { return seen.seen.size() == 1 && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Stock_Added_To_Depot_Header);
    const QByteArray booked = folder.readFile("DATA/DEPOT/Depot.KVE");
    EXPECT_TRUE(booked.startsWith(kDepotWithXom + "AAPL,15/01/2021,100,127.14,")) << booked.toStdString();

    // A date in another writing: said naming the box, the day from before shown again.
    ASSERT_EQ(&openBuyDialog(*app, window), &buy);
    const QDate before = buy.KAUF_DATEPicker->date();
    ASSERT_NO_FATAL_FAILURE(typeIntoTheDateBox(buy, buy.Combo_Symbol, buy.KAUF_DATEPicker, "21.04.2021"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_TRUE(waitFor([&] { return seen.seen.size() == 2; }));
    ASSERT_TRUE(backIn(buy));
    EXPECT_EQ(seen.seen[1].title, app->texts.Msg_Box_Not_A_Date_Header);
    EXPECT_TRUE(seen.seen[1].prompt.contains("\"21.04.2021\"")) << qPrintable(seen.seen[1].prompt);
    EXPECT_TRUE(seen.seen[1].prompt.contains(buy.Label_DUM_Kaufdatum->text())) << qPrintable(seen.seen[1].prompt);
    EXPECT_TRUE(seen.seen[1].active);
    EXPECT_EQ(buy.KAUF_DATEPicker->date(), before);

    // A Sunday confirmed with Return: nothing booked, the box names both days.
    ASSERT_NO_FATAL_FAILURE(typeIntoTheDateBox(buy, buy.Combo_Symbol, buy.KAUF_DATEPicker, "2021/04/04"));
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return seen.seen.size() == 3; }));
    ASSERT_TRUE(backIn(buy));
    EXPECT_EQ(seen.seen[2].title, app->texts.Msg_Stock_Quote_Not_Found_Header);
    for (const QString& named : {buy.Label_DUM_Kaufdatum->text(), QString("2021/04/04"), QString("2021/04/21")})
        EXPECT_TRUE(seen.seen[2].prompt.contains(named)) << qPrintable(seen.seen[2].prompt);
    EXPECT_EQ(buy.KAUF_DATEPicker->date(), QDate(2021, 4, 21));
    EXPECT_TRUE(waitFor([&] { return focused() == buy.KAUF_DATEPicker; }));
    EXPECT_EQ(folder.readFile("DATA/DEPOT/Depot.KVE"), booked);
    screenPicture("buy_dialog_after_a_sunday_confirmed_with_return");
}

// The sale of an open AAPL position: "2021/04/20" typed key by key into the date box is the
// day shown with its close 133.11 (and the fee proposed for it), and sold.
TEST_F(UnderWindowManager, TheSaleDialogSellsOnTheDateTypedKeyByKey) {
    WatchedBoxes& seen = realBoxes();
    folder.writeFile("DATA/DEPOT/Depot.KVE", "AAPL,15/03/2021,100,120.00,9.95,9.95,00.00,00-xxx-00,130.00\r\n");
    Frm_MAIN& window = started();
    openFramed({"depot list", [&]() -> QWidget& {
                    window.MENU_Depot_Liste_anzeigen->trigger();
                    return app->depotListe();
                }});
    Frm_DEPOT_LISTE& list = app->depotListe();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &list; }));
    ASSERT_TRUE(clickOn(list, list.IMG_VERKAUFEN[0]));
    ASSERT_TRUE(waitFor([&] { return app->hasDepotSubAktie() && framed(app->depotSubAktie()); }));
    Frm_DEPOT_SUB_AKTIE& sale = app->depotSubAktie();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &sale; }));
    ASSERT_NO_FATAL_FAILURE(typeIntoTheDateBox(sale, sale.TXT_VK_PROVISION, sale.VK_DATEPicker, "2021/04/20"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(sale.VK_DATEPicker->date(), QDate(2021, 4, 20));
    EXPECT_EQ(sale.TXT_VK_KURS->text(), "133.11");
    EXPECT_TRUE(seen.seen.empty());
    ASSERT_TRUE(clickOn(sale, sale.CMD_DEPOT_ABGANG));
    ASSERT_TRUE(waitFor([&] { return !app->hasDepotSubAktie(); }));
    EXPECT_TRUE(seen.seen.empty());
    EXPECT_EQ(folder.readFile("DATA/DEPOT/Depot.KVE"),
              "AAPL,15/03/2021,100,120.00,9.95,137.1,133.11,20/04/2021,130.00\r\n");
}

// "XYZ" (no price file) typed over AAPL in the buy dialog and Return: the real box names the
// symbol box and nothing is booked (it was booked at AAPL's close and target). "MSFT" and
// Return books MSFT at its own newest close and target, which the dialog shows.
TEST_F(UnderWindowManager, TheBuyDialogRefusesASymbolWithoutPricesConfirmedWithReturn) {
    WatchedBoxes& seen = realBoxes();
    folder.writeFile("DATA/DEPOT/Depot.KVE", kDepotWithXom);
    Frm_MAIN& window = startedShowing("AAPL");
    Frm_DEPOT_ADD_AKTIE& buy = openBuyDialog(*app, window);
    typeOver(buy, buy.Combo_Symbol, "XYZ");
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return seen.seen.size() == 1; }));
    ASSERT_TRUE(backIn(buy));
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_No_Stock_Chosen_Header);
    EXPECT_TRUE(seen.seen[0].prompt.contains("\"XYZ\"")) << qPrintable(seen.seen[0].prompt);
    EXPECT_TRUE(seen.seen[0].prompt.contains(buy.Label_DUM_Symbol->text())) << qPrintable(seen.seen[0].prompt);
    EXPECT_EQ(folder.readFile("DATA/DEPOT/Depot.KVE"), kDepotWithXom);
    EXPECT_TRUE(waitFor([&] { return focused() == buy.Combo_Symbol; }));

    typeOver(buy, buy.Combo_Symbol, "MSFT");
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return seen.seen.size() == 2 && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(seen.seen[1].title, app->texts.Msg_Stock_Added_To_Depot_Header);
    EXPECT_EQ(folder.readFile("DATA/DEPOT/Depot.KVE"),
              kDepotWithXom + "MSFT,21/04/2021,100,260.58,9.95,9.95,00.00,00-xxx-00,286.64\r\n");
    EXPECT_EQ(buy.Text_Kursziel->text(), "286.64");
}
