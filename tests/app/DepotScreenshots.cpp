// Pictures of the depot, watchlist and position-sizing windows and of the main window's
// watchlist tree over the shares the program ships, for looking at by eye, and the printed
// depot list as a PDF file. Runs only when KV_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "ProgramFixture.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "platform/gui/TextPrinter.h"

namespace {

// Eleven depot rows of purchases: the XOM, CVX and second AAPL rows carry a sale price and date,
// while the others keep the open placeholders "00.00,00-xxx-00", so the list pictures show sold
// and open positions side by side.
const QByteArray kDepot =
    "AAPL,04/01/2021,50,129.41,9.95,9.95,00.00,00-xxx-00,150.00\r\n"
    "MSFT,15/01/2021,20,212.65,9.95,9.95,00.00,00-xxx-00,240.00\r\n"
    "NVDA,02/02/2021,10,540.00,9.95,9.95,00.00,00-xxx-00,700.00\r\n"
    "XOM,10/02/2021,100,52.30,9.95,9.95,55.10,12/03/2021,60.00\r\n"
    "INTC,01/03/2021,80,61.20,9.95,9.95,00.00,00-xxx-00,70.00\r\n"
    "IBM,05/03/2021,30,125.00,9.95,9.95,00.00,00-xxx-00,135.00\r\n"
    "CVX,08/03/2021,60,108.40,9.95,9.95,101.20,06/04/2021,120.00\r\n"
    "ORCL,10/03/2021,70,68.90,9.95,9.95,00.00,00-xxx-00,76.66\r\n"
    "SAP.DE,12/03/2021,40,102.30,9.95,9.95,00.00,00-xxx-00,115.00\r\n"
    "AAPL,19/03/2021,25,119.99,9.95,9.95,126.40,01/04/2021,130.00\r\n"
    "MSFT,22/03/2021,15,235.99,9.95,9.95,00.00,00-xxx-00,280.00\r\n";

// Watchlist rows as symbol, name, indicator and two band limits, with several indicators so the
// tree shows entries read from different series.
const QByteArray kWatchlist =
    "AAPL,Apple Inc.,RSI,30,70\r\n"
    "MSFT,Microsoft Corporation,CLOSE,240,255\r\n"
    "XOM,Exxon Mobil Corporation,CLOSE,58,65\r\n"
    "NVDA,NVIDIA Corporation,BOLLINGER%B,0,1\r\n"
    "INTC,Intel Corporation,MACD,-1,1\r\n"
    "IBM,International Business Machines,WILLIAMS%R,-80,-20\r\n"
    "SAP.DE,SAP SE,CLOSE,100,120\r\n";

struct DepotScreenshots : ::testing::Test, ProgramFixture {
    // An empty value makes the test skip itself.
    QString out = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    // The window is shown and raised before grab() so that it has been laid out and sized; a
    // failed save is reported with the picture's name.
    void save(QWidget& window, const QString& name) {
        window.show();
        window.raise();
        EXPECT_TRUE(window.grab().save(out + "/" + name + ".png")) << qPrintable(name);
    }
};

}  // namespace

TEST_F(DepotScreenshots, DepotWatchlistAndPositionSizingWindows) {
    if (out.isEmpty()) GTEST_SKIP() << "KV_SCREENSHOT_DIR is not set";
    // mkpath also creates any missing parent folders.
    QDir().mkpath(out);
    folder.writeFile("DATA/DEPOT/Depot.KVE", kDepot);
    folder.writeFile("DATA/STOCKWATCHER/Stockwatcher.List", kWatchlist);
    folder.writeFile("DATA/STOCKWATCHER/Energie.List", "CVX,Chevron Corporation,CLOSE,90,100\r\n"
                                                       "XOM,Exxon Mobil Corporation,RSI,40,60\r\n");
    AppContext& app = context();
    // Stored before Form_Load so the start builds a German interface.
    app.settings.Save_Setting("_Programm", "Sprache", "DEUTSCH");
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    app.settings.Save_Setting("_Programm", "Dateiname_Watchlist",
                              app.files.App_Path() + "/DATA/STOCKWATCHER/Stockwatcher.List");

    // The main window's watchlist tree, every node open.
    window.TreeView_WATCHLIST->expandAll();
    save(window, "main_window");
    // The picture takes the watchlist box's rectangle widened by 200 pixels to the right, cut from
    // the central widget.
    const QRect panel = window.IMG_BOX_WATCHLIST->geometry().adjusted(0, 0, 200, 0);
    EXPECT_TRUE(window.centralWidget()->grab(panel).save(out + "/main_watchlist_tree.png"));
    // The whole tree at once: the tree made as tall as its nodes.
    QTreeWidget* tree = window.TreeView_WATCHLIST;
    const QRect designed = tree->geometry();
    int rows = 0;
    // The iterator walks every node at every depth, so rows counts groups, lists and entries
    // together.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) ++rows;
    // The height is the row count times the first row's height plus 8; for example, 12 rows of 20
    // pixels give 248.
    tree->resize(designed.width() + 60, rows * tree->visualItemRect(tree->topLevelItem(0)).height() + 8);
    EXPECT_TRUE(tree->grab().save(out + "/main_watchlist_tree_all_nodes.png"));
    // Putting back the designed geometry keeps the later pictures of the main window as designed.
    tree->setGeometry(designed);

    window.Label_AktienSymbol->setText("AAPL");
    Frm_DEPOT_LISTE& list = app.depotListe();
    save(list, "depot_list");

    Frm_DEPOT_ADD_AKTIE& buy = app.depotAddAktie();
    buy.Text_Kaufmenge->setText("25");
    buy.Show_Buy_Sum();
    save(buy, "depot_buy");

    // Index 4 opens the sale dialog for that row of the depot list.
    list.IMG_VERKAUFEN_Click(4);
    save(app.depotSubAktie(), "depot_sale");

    // The PDF target is set before the print click, so the printed list lands in depot_print.pdf.
    app.printer().setPdfFile(out + "/depot_print.pdf");
    list.IMG_PRINT_Click();

    Frm_WATCHLISTE& watchlist = app.watchliste();
    save(watchlist, "watchlist");
    watchlist.CMD_ADD_STOCK_TO_WATCHLIST_Click();
    Frm_WATCHLISTE_ADD_STOCK& add = app.watchlisteAddStock();
    add.Combo_Add_Symbol->setEditText("NVDA");
    // As in the depot tests, the symbol's click handler is called after the edit text is set.
    add.Combo_Add_Symbol_Click();
    save(add, "watchlist_add");

    window.Label_AktienSymbol->setText("MSFT");
    FRM_POS_SIZE& sizing = app.posSize();
    // setChecked alone does not run the option's click handler, so it is called by hand for the
    // same index.
    sizing.Option_POS_SIZING_METHODE[2]->setChecked(true);
    sizing.Option_POS_SIZING_METHODE_Click(2);
    save(sizing, "position_sizing");
}
