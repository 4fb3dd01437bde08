// The depot and the watchlists in the whole program: buying the current share from the
// main window, the depot list showing it, selling it; a watchlist entry added, its band
// edited and an entry removed while the main window's watchlist tree follows each step;
// the tree's groups and a click on an entry.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "ProgramFixture.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "indicators/PriceSeries.h"

namespace {

struct DepotInProgramTest : ::testing::Test, ProgramFixture {
    Frm_MAIN& started() {
        Frm_MAIN& window = main();
        EXPECT_TRUE(window.Form_Load());
        boxes->boxes.clear();
        return window;
    }
    QByteArray file(const QString& relative) const { return folder.readFile(relative); }

    // The tree as lines: each node's text indented by its depth.
    static QStringList treeLines(const QTreeWidget* tree) {
        QStringList lines;
        std::function<void(const QTreeWidgetItem*, int)> add = [&](const QTreeWidgetItem* item, int depth) {
            lines << QString(depth * 2, u' ') + item->text(0);
            for (int k = 0; k < item->childCount(); ++k) add(item->child(k), depth + 1);
        };
        for (int k = 0; k < tree->topLevelItemCount(); ++k) add(tree->topLevelItem(k), 0);
        return lines;
    }
};

}  // namespace

TEST_F(DepotInProgramTest, ABuyBeforeTheListWasOpenedGoesIntoTheDepotTheListLastUsed) {
    const QString mine = folder.programPath() + "/DATA/DEPOT/Mine.KVE";
    folder.writeFile("DATA/DEPOT/Mine.KVE", "MSFT,02/01/2020,5,160.00,9.95,9.95,00.00,00-xxx-00,176.00\r\n");
    context().store.setValue("_Programm", "Dateiname_Depot", mine);
    Frm_MAIN& window = started();
    window.Label_AktienSymbol->setText("AAPL");
    window.Buy_Current_Stock_Into_Depot();
    Frm_DEPOT_ADD_AKTIE& buy = context().depotAddAktie();
    buy.Text_Kaufmenge->setText("20");
    buy.CMD_DEPOTZUGANG_Click();
    EXPECT_EQ(file("DATA/DEPOT/Mine.KVE"), "MSFT,02/01/2020,5,160.00,9.95,9.95,00.00,00-xxx-00,176.00\r\n"
                                           "AAPL,21/04/2021,20,133.50,9.95,9.95,00.00,00-xxx-00,146.85\r\n");
    EXPECT_FALSE(QFile::exists(folder.programPath() + "/DATA/DEPOT/Depot.KVE"));
    // Only the purchase's confirmation: no "no depot available" on the way.
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].prompt, "Die Aktie AAPL wurde ins Depot aufgenommen.");
}

TEST_F(DepotInProgramTest, ABuyOfTheCurrentShareShowsThatShareAlsoAfterAnEarlierPurchase) {
    Frm_MAIN& window = started();
    window.Label_AktienSymbol->setText("AAPL");
    window.MENU_Aktie_ins_Depot->trigger();
    Frm_DEPOT_ADD_AKTIE& buy = context().depotAddAktie();
    buy.Text_Kaufmenge->setText("20");
    buy.CMD_DEPOTZUGANG->click();
    EXPECT_TRUE(buy.isHidden());  // only hidden: the next opening finds it loaded
    ASSERT_TRUE(context().hasDepotAddAktie());

    window.Label_AktienSymbol->setText("XOM");
    window.MENU_Aktie_ins_Depot->trigger();
    ASSERT_EQ(&context().depotAddAktie(), &buy);
    EXPECT_TRUE(buy.isVisible());
    EXPECT_EQ(buy.Combo_Symbol->currentText(), "XOM");
    EXPECT_EQ(buy.KAUF_DATEPicker->date(), QDate(2021, 4, 21));
    EXPECT_EQ(buy.Text_Kaufkurs->text().trimmed().toDouble(), 56.0);
    EXPECT_EQ(buy.Text_Kursziel->text(), "61.60");
    EXPECT_EQ(buy.Text_Kaufmenge->text(), "20");  // the pieces keep their text
    // The date look-up searches the days of XOM.
    buy.KAUF_DATEPicker->setDate(QDate(2021, 4, 20));
    buy.KAUF_DATEPicker_LostFocus();
    EXPECT_EQ(buy.Text_Kaufkurs->text(), "55.29");

    // Asked again while it is open for that share, the dialog keeps what the user entered.
    window.MENU_Aktie_ins_Depot->trigger();
    EXPECT_EQ(buy.Text_Kaufkurs->text(), "55.29");
    EXPECT_EQ(buy.KAUF_DATEPicker->date(), QDate(2021, 4, 20));
}

TEST_F(DepotInProgramTest, TheCurrentShareIsBoughtListedAndSold) {
    Frm_MAIN& window = started();
    window.Label_AktienSymbol->setText("AAPL");
    window.Buy_Current_Stock_Into_Depot();
    ASSERT_TRUE(context().hasDepotAddAktie());
    Frm_DEPOT_ADD_AKTIE& buy = context().depotAddAktie();
    EXPECT_TRUE(buy.isVisible());
    EXPECT_EQ(buy.Combo_Symbol->currentText(), "AAPL");
    buy.Text_Kaufmenge->setText("20");
    buy.CMD_DEPOTZUGANG_Click();
    const QString depot = "DATA/DEPOT/Depot.KVE";
    EXPECT_EQ(file(depot), "AAPL,21/04/2021,20,133.50,9.95,9.95,00.00,00-xxx-00,146.85\r\n");

    window.IMG_DEPOT_Click();
    Frm_DEPOT_LISTE& list = context().depotListe();
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.Label_SYMBOL[0]->text(), "AAPL");
    EXPECT_EQ(list.label_VKDatum[0]->text(), "noch offen");
    EXPECT_EQ(list.Label_KaufSumme[0]->text(), "2670.00");

    list.IMG_VERKAUFEN_Click(0);
    Frm_DEPOT_SUB_AKTIE& sale = context().depotSubAktie();
    sale.TXT_VK_MENGE->setText("20");
    sale.TXT_VK_KURS->setText("140.25");
    sale.TXT_VK_PROVISION->setText("4.90");
    sale.CMD_DEPOT_ABGANG_Click();
    EXPECT_FALSE(context().hasDepotSubAktie());
    // The buy block and the sale block in one line.
    // The sale's fee as the number read, in the program's plain form.
    EXPECT_EQ(file(depot), "AAPL,21/04/2021,20,133.50,9.95,4.9,140.25,21/04/2021,146.85\r\n");
    EXPECT_EQ(list.label_VKDatum[0]->text(), "21/04/2021");
    EXPECT_EQ(list.Label_VKSUM[0]->text(), "2805.00");
    EXPECT_EQ(list.Label_DepotCHANGE_SOLD->text(), "135.00");

    // A click on the row's symbol shows the share as the current one.
    window.Label_AktienSymbol->setText("MSFT");
    list.Label_SYMBOL_Click(0);
    EXPECT_EQ(window.Label_AktienSymbol->text(), "AAPL");
}

TEST_F(DepotInProgramTest, TheWatchlistTreeFollowsEveryChangeOfTheWatchlistWindow) {
    Frm_MAIN& window = started();
    // No language stored: the interface is German, and so are the groups.
    const QStringList groups = {"Unterhalb", "Oberhalb", "Innerhalb"};
    EXPECT_EQ(treeLines(window.TreeView_WATCHLIST), groups);

    window.IMG_WATCHLISTE_SHOW_Click();
    Frm_WATCHLISTE& list = context().watchliste();
    list.CMD_ADD_STOCK_TO_WATCHLIST_Click();
    Frm_WATCHLISTE_ADD_STOCK& add = context().watchlisteAddStock();
    for (const char* symbol : {"AAPL", "XOM"}) {
        add.Combo_Add_Symbol->setEditText(symbol);
        add.Combo_Add_Symbol_Click();
        add.CMD_ADD_STOCK_Click();
    }
    // The proposed bands as the numbers read, in the program's plain form.
    EXPECT_EQ(file("DATA/STOCKWATCHER/Meine_Stockliste.List"), "AAPL,,CLOSE,120.15,146.85\r\nXOM,,CLOSE,50.4,61.6\r\n");
    EXPECT_EQ(treeLines(window.TreeView_WATCHLIST),
              QStringList({"Unterhalb", "Oberhalb", "Innerhalb", "  AAPL  CLOSE  120.15 < 133.50 < 146.85",
                           "  XOM  CLOSE  50.4 < 56.00 < 61.6", "Meine_Stockliste", "  AAPL   CLOSE(120.15   146.85)",
                           "  XOM   CLOSE(50.4   61.6)"}));

    // The band of AAPL moves above its close.
    list.Text_untere_Schwelle[0]->setText("135");
    list.Text_untere_Schwelle[0]->setModified(true);
    list.Text_untere_Schwelle_LostFocus(0);
    EXPECT_EQ(treeLines(window.TreeView_WATCHLIST),
              QStringList({"Unterhalb", "  AAPL  CLOSE =133.50 < 135", "Oberhalb", "Innerhalb",
                           "  XOM  CLOSE  50.4 < 56.00 < 61.6", "Meine_Stockliste", "  AAPL   CLOSE(135   146.85)",
                           "  XOM   CLOSE(50.4   61.6)"}));

    // XOM goes, after the question.
    boxes->answers = {platform::MsgAnswerYes};
    list.IMG_Löschen_Click(1);
    EXPECT_EQ(boxes->boxes.front().style, platform::MsgStyleQuestionDefaultNo);
    EXPECT_EQ(treeLines(window.TreeView_WATCHLIST),
              QStringList({"Unterhalb", "  AAPL  CLOSE =133.50 < 135", "Oberhalb", "Innerhalb", "Meine_Stockliste",
                           "  AAPL   CLOSE(135   146.85)"}));
    list.CMD_OK_Click();
    EXPECT_FALSE(context().hasWatchliste());
}

TEST_F(DepotInProgramTest, TheGroupsOfTheWatchlistTreeFollowTheInterfaceLanguage) {
    context().settings.Save_Setting("_Programm", "Sprache", "ENGLISH");
    Frm_MAIN& window = started();
    EXPECT_EQ(treeLines(window.TreeView_WATCHLIST), QStringList({"Below", "Above", "Within"}));
}

TEST_F(DepotInProgramTest, TheTreeSortsEntriesIntoTheGroupsAndAClickOpensTheShare) {
    folder.writeFile("DATA/STOCKWATCHER/Stockwatcher.List",
                     "AAPL,Apple Inc.,CLOSE,100,120\r\nXOM,Exxon,CLOSE,60,70\r\nMSFT,Microsoft,CLOSE,250,270\r\n"
                     "ZZZ,None,CLOSE,1,2\r\nIBM,IBM,NO SUCH INDICATOR,1,2\r\n");
    Frm_MAIN& window = started();
    QTreeWidget* tree = window.TreeView_WATCHLIST;
    EXPECT_EQ(treeLines(tree),
              QStringList({"Unterhalb", "  XOM  CLOSE =56.00 < 60", "Oberhalb", "  AAPL  CLOSE =133.50 > 120",
                           "Innerhalb", "  MSFT  CLOSE  250 < 260.58 < 270", "Stockwatcher",
                           "  AAPL   CLOSE(100   120)", "  XOM   CLOSE(60   70)", "  MSFT   CLOSE(250   270)",
                           "  ZZZ   CLOSE(1   2)", "  IBM   NO SUCH INDICATOR(1   2)"}));

    // A group or a watchlist opens nothing; an entry opens its share.
    QTreeWidgetItem* below = tree->topLevelItem(0);
    tree->setCurrentItem(below);
    emit tree->itemClicked(below, 0);
    EXPECT_EQ(window.Label_AktienSymbol->text(), "");
    tree->setCurrentItem(below->child(0));
    emit tree->itemClicked(below->child(0), 0);
    EXPECT_EQ(window.Label_AktienSymbol->text(), "XOM");
    EXPECT_EQ(context().prices.Close_Series[1], 56.0);
}
