// The portfolio windows on the offscreen platform, against the local quote service: the
// selection, the table with its sort and export, the realtime board, the single-share
// window and the tile map, and their language texts; their timers against a service that
// never answers.
#include <gtest/gtest.h>

#include <memory>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "localisation/gui/WidgetTexts.h"
#include "marketdata/gui/Frm_PORTFOLIO_LISTE.h"
#include "marketdata/gui/Frm_Portfolio_Heatmap.h"
#include "marketdata/gui/Frm_REALTIME.h"
#include "marketdata/gui/LabelColours.h"
#include "marketdata/PortfolioTableRows.h"
#include "marketdata/gui/PortfolioWindowTexts.h"
#include "platform/gui/ClickableLabel.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/LanguageLookup.h"
#include "shell/WebAnswerMessages.h"
#include "PortfolioWindowBench.h"

using testsupport::CannedAnswer;

namespace {

int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int kWhite = 0xFFFFFF;
constexpr int kGrey = 0xE0E0E0;
constexpr int kLightBlue = 0xFF8080;

struct PortfolioWindowsTest : portfoliotest::PortfolioWindowBench {
    void rowQuote(const QString& symbol, const QByteArray& line, int delayMs = 0) {
        CannedAnswer answer = CannedAnswer::text(line);
        answer.delayMs = delayMs;
        service.setQuote(symbol, "k1nb3b2k2", answer);
    }
    // The requests for one share, of any kind.
    std::size_t requestsFor(const QString& symbol) const {
        std::size_t n = 0;
        for (const auto& request : server.requests()) n += request.queryValue("s") == symbol ? 1 : 0;
        return n;
    }
    std::size_t quoteRequests() const {
        std::size_t n = 0;
        for (const auto& request : server.requests()) n += request.path == "/d/quotes.csv" ? 1 : 0;
        return n;
    }
    // The event loop with the windows' own timers, for 'ms' or until 'done' holds.
    static void runEventsFor(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    template <class Done>
    static bool runEventsUntil(Done done, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms) runEventsFor(10);
        return done();
    }
    // The board of FOO and BAR, loaded, over a quote service that takes their request and
    // never answers (a short time-out).
    std::unique_ptr<Frm_REALTIME> boardOverASilentService() {
        writeList("^MINE", {"FOO", "BAR"});
        client.setSettings(platform::HttpSettings{300, 1 << 20, 5});
        for (const char* symbol : {"FOO", "BAR"}) service.setQuote(symbol, "k1nb3b2k2", CannedAnswer::silence());
        shell.Current_Portfolio_Name = "";
        auto board = std::make_unique<Frm_REALTIME>(modules(), *this);
        board->Form_Load();
        return board;
    }
};

}  // namespace

TEST_F(PortfolioWindowsTest, ANameTheFileSystemRefusesIsReportedByNewAndRename) {
    texts.Load_Message_Texts(texts.Language_File_Path);
    writeList("^DAXPORT", {"SAP.DE"});
    folder.writeFile("DATA/PORTFOLIOS/.List", "");
    Frm_PORTFOLIO_AUSWAHL& window = portfolioAuswahl();
    window.Open_For("^DAXPORT", true);
    // A safe name, but longer than a file name may be.
    const QString tooLong(300, u'A');
    window.inputBox = [tooLong](const QString&, const QString&) { return tooLong; };
    const struct {
        QToolButton* button;
        QString title;
    } commands[] = {{window.CMD_PORTFOLIO_NEW, texts.Msg_File_Not_Written_Header},
                    {window.CMD_PORTFOLIO_RENAME, texts.Msg_File_Not_Written_Header}};
    for (const auto& c : commands) {
        services.boxes->boxes.clear();
        c.button->click();
        ASSERT_EQ(services.boxes->boxes.size(), 1u) << c.title.toStdString();
        EXPECT_EQ(services.boxes->boxes[0].title, c.title);
        EXPECT_TRUE(services.boxes->boxes[0].prompt.contains("^" + tooLong));
        EXPECT_EQ(window.Combo_Index->currentText(), "^DAXPORT");
    }
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^DAXPORT.List"), "SAP.DE\r\n");
}

TEST_F(PortfolioWindowsTest, EveryWindowHasTheControlsItsTextsName) {
    marketdata::PortfolioColumnTitles titles;
    Frm_PORTFOLIO_LISTE liste(modules(), *this);
    Frm_REALTIME board(modules(), *this);
    Frm_Portfolio_Heatmap heatmap(modules(), *this);
    const struct {
        QWidget* window;
        localisation::WindowTextTable table;
        std::size_t keys;
    } cases[] = {{&portfolioAuswahl(), Frm_PORTFOLIO_AUSWAHL_Text_Table(), 17},
                 {&liste, Frm_PORTFOLIO_LISTE_Text_Table(titles), 25},
                 {&heatmap, Frm_Portfolio_Heatmap_Text_Table(), 4},
                 {&board, Frm_REALTIME_Text_Table(), 13},
                 {&rtSingleStock(), Frm_RT_SINGLE_STOCK_Text_Table(), 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.table.keys.size(), c.keys) << qPrintable(c.table.header);
        EXPECT_TRUE(localisation::missingTextTargets(*c.window, c.table).isEmpty())
            << qPrintable(localisation::missingTextTargets(*c.window, c.table).join(", "));
    }
}

TEST_F(PortfolioWindowsTest, TheShippedTextsReachTheWindowsAndTheColumnTitles) {
    for (const char* language : {"ENG", "GER"}) {
        texts.Language_File_Path = testsupport::shippedDataPath() + "/Localization/Language_" + language + ".txt";
        Frm_REALTIME board(modules(), *this);
        board.Form_Load();
        Frm_PORTFOLIO_LISTE liste(modules(), *this);
        liste.Form_Load();
        if (QString(language) == "ENG") {
            EXPECT_EQ(board.windowTitle(), "Realtime quotes (updated automatically)");
            EXPECT_EQ(board.IMG_Portfolio->toolTip(), "Edit portfolio");
            EXPECT_EQ(table.titles.Txt_Portfolio_Column_PCT_Lastyear, "% last year");
            EXPECT_EQ(liste.MENU_UPDATE->title(), "Update");
        } else {
            EXPECT_EQ(board.windowTitle(), "Realtime-Daten (Automat. Aktualisierung)");
            EXPECT_EQ(board.Label_HEADER_NAME->text(), " Name");
            EXPECT_EQ(table.titles.Txt_Portfolio_Column_Industry, "Branche");
            EXPECT_EQ(liste.ListView1->headerItem()->text(2), "Branche");
        }
    }
    Frm_PORTFOLIO_AUSWAHL& selectionWindow = portfolioAuswahl();
    EXPECT_EQ(selectionWindow.windowTitle(), "Portfolio-Auswahl");
    EXPECT_EQ(selectionWindow.IMG_Info_zur_Aktie1->toolTip(), "Weitere Informationen zur Aktie ");
    EXPECT_FALSE(selectionWindow.windowFlags() & Qt::WindowCloseButtonHint);
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             selectionWindow.Command1, selectionWindow.Command2, selectionWindow.Command3, selectionWindow.CMD_UP_First,
             selectionWindow.Label1, selectionWindow.Check_Auto_Update_Index})
        EXPECT_TRUE(hidden->isHidden()) << qPrintable(hidden->objectName());
}

// Every picture button of the portfolio selection has a name a screen reader says, in the
// language chosen: its tool tip (they had none, only the tool tip as a description).
TEST_F(PortfolioWindowsTest, EveryPictureButtonOfTheSelectionHasANameInTheLanguageChosen) {
    Frm_PORTFOLIO_AUSWAHL& window = portfolioAuswahl();
    const QList<QToolButton*> buttons = window.findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 8);
    const auto spokenName = [](QWidget* control) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        return spoken ? spoken->text(QAccessible::Name) : QString();
    };
    for (QToolButton* button : buttons) {
        EXPECT_FALSE(spokenName(button).isEmpty()) << qPrintable(button->objectName());
        EXPECT_EQ(spokenName(button), button->toolTip()) << qPrintable(button->objectName());
    }
    const localisation::WindowTextTable table = Frm_PORTFOLIO_AUSWAHL_Text_Table();
    for (const char* language : {"ENG", "GER"}) {
        const QString path = testsupport::shippedDataPath() + "/Localization/Language_" + language + ".txt";
        const std::optional<QString> file = Read_Language_File(files, path);
        ASSERT_TRUE(file) << language;
        window.Apply_Language_Texts_Frm_PORTFOLIO_AUSWAHL(path);
        QStringList named;
        for (const localisation::WindowTextKey& key : table.keys)
            for (const localisation::TextTarget& target : key.targets) {
                if (target.kind != localisation::TextTargetKind::AccessibleName) continue;
                auto* button = window.findChild<QToolButton*>(target.control);
                ASSERT_NE(button, nullptr) << qPrintable(target.control);
                const std::optional<QString> text = Language_Lookup(*file, table.header, key.key);
                ASSERT_TRUE(text) << qPrintable(key.key) << " " << language;
                EXPECT_EQ(spokenName(button), *text) << qPrintable(key.key) << " " << language;
                EXPECT_EQ(button->toolTip(), *text) << qPrintable(key.key) << " " << language;
                named << target.control;
            }
        QStringList all;
        for (QToolButton* button : buttons) all << button->objectName();
        named.sort();
        all.sort();
        EXPECT_EQ(named, all) << language;
    }
    EXPECT_EQ(spokenName(window.CMD_PORTFOLIO_NEW), "Neues Portfolio anlegen");
}

TEST_F(PortfolioWindowsTest, TheSelectionShowsAPortfolioAndLoadsItWithOk) {
    writeList("^DAXPORT", {"SAP.DE", "BAS.DE"});
    writeList("^DJI", {"AA", "IBM"});
    folder.writeFile("DATA/Kurse/BMW.DE.csv", "2026/12/10,1,1,1,1,1\r\n");
    Frm_PORTFOLIO_AUSWAHL& window = portfolioAuswahl();
    window.Open_For("^DAXPORT", true);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Combo_Index->count(), 2);
    EXPECT_EQ(window.List_Stocks_of_Portfolio->count(), 2);
    EXPECT_EQ(window.label_Portfolio_Stock_amount->text(), "2");
    EXPECT_EQ(window.List_Stocks_All->item(0)->text(), "BMW.DE");
    EXPECT_EQ(window.Label_List_ALL_Available_Stocks->text(), "1");

    // A new portfolio by its command, typed in the input box.
    folder.writeFile("DATA/PORTFOLIOS/.List", "");
    window.inputBox = [](const QString&, const QString&) { return QStringLiteral("neu"); };
    window.CMD_PORTFOLIO_NEW->click();
    EXPECT_EQ(window.Combo_Index->currentText(), "^NEU");
    EXPECT_EQ(window.List_Stocks_of_Portfolio->count(), 0);

    // The share chosen on the right goes into the list on the left.
    window.List_Stocks_All->setCurrentRow(0);
    window.CMD_Portfolio_Add_Stock->click();
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^NEU.List"), "BMW.DE\r\n");
    EXPECT_EQ(window.List_Stocks_of_Portfolio->currentRow(), 0);

    int unloaded = 0;
    QObject::connect(&window, &Frm_PORTFOLIO_AUSWAHL::unloaded, [&] { ++unloaded; });
    mainPortfolio = "^OLD";
    window.CMD_OK->click();
    EXPECT_EQ(unloaded, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(mainPortfolio, "^NEU");
    EXPECT_EQ(treeFills, 1);
    EXPECT_EQ(portfolios.Portfolio_Symbols, QStringList{"BMW.DE"});
}

TEST_F(PortfolioWindowsTest, TheTableOfAListItsSortAndItsExport) {
    folder.writeFile("DATA/Kurse/AAPL.csv", testsupport::readTestData("DATA/Kurse/AAPL.csv"));
    folder.writeFile("DATA/Kurse/XOM.csv", testsupport::readTestData("DATA/Kurse/XOM.csv"));
    writeList("^MINE", {"XOM", "AAPL", "NOPRICE"});
    loadList("^MINE");
    table.Chosen_List_Name = "^MINE";
    Frm_PORTFOLIO_LISTE window(modules(), *this);
    window.Form_Load();
    EXPECT_EQ(window.Combo_Index->currentText(), "^MINE");
    ASSERT_EQ(window.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(window.ListView1->columnCount(), 39);
    EXPECT_EQ(window.ListView1->topLevelItem(0)->text(1), "XOM");
    EXPECT_EQ(window.ListView1->topLevelItem(0)->text(15), "");  // indicators not asked for
    EXPECT_EQ(window.ListView1->headerItem()->text(15), "ADX  14");

    // The close: the first click descending, the next ascending, the row without prices last.
    window.ListView1->header()->sectionClicked(10);
    EXPECT_EQ(window.ListView1->topLevelItem(0)->text(1), "AAPL");
    EXPECT_EQ(window.ListView1->topLevelItem(2)->text(1), "NOPRICE");
    window.ListView1->header()->sectionClicked(10);
    EXPECT_EQ(window.ListView1->topLevelItem(0)->text(1), "XOM");
    EXPECT_EQ(window.ListView1->topLevelItem(2)->text(1), "NOPRICE");

    window.Check_Indikator_Stand_anzeigen->click();
    EXPECT_NE(window.ListView1->topLevelItem(0)->text(34), "");

    window.ListView1_Click(1);
    EXPECT_EQ(table.Clicked_List_Item, window.ListView1->topLevelItem(1)->text(0));

    window.MENU_EXPORT_TO_EXCEL->trigger();
    ASSERT_EQ(services.opener->opened.size(), 1);
    EXPECT_TRUE(services.opener->opened[0].endsWith("/Auswertungen/PortfolioListe/_PortfolioListe_2026-12-13.csv"));
    EXPECT_EQ(folder.readFile("Auswertungen/PortfolioListe/_PortfolioListe_2026-12-13.csv").count("\r\n"), 4);

    window.CMD_OK->click();
    EXPECT_EQ(table.Chosen_List_Name, "^MINE");
    EXPECT_EQ(mainPortfolio, "^MINE");
}

// The table shows the list it names (Label_Stammaktien), as its file holds it, also when the
// tree or another window loaded another list since: its check box rebuilt the table from
// that list, under the table's name, and its fundamentals update asked for that list's
// shares.
TEST_F(PortfolioWindowsTest, TheTableKeepsItsListWhateverListIsLoadedElsewhere) {
    writeList("^MINE", {"XOM", "AAPL"});
    writeList("^OTHER", {"MSFT", "IBM", "KO"});
    loadList("^MINE");
    table.Chosen_List_Name = "^MINE";
    Frm_PORTFOLIO_LISTE window(modules(), *this);
    window.Form_Load();
    ASSERT_EQ(window.ListView1->topLevelItemCount(), 2);
    loadList("^OTHER");
    window.Check_Indikator_Stand_anzeigen->click();
    ASSERT_EQ(window.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(window.ListView1->topLevelItem(0)->text(1), "XOM");
    EXPECT_EQ(window.ListView1->topLevelItem(1)->text(1), "AAPL");

    for (const char* symbol : {"XOM", "AAPL"})
        service.setQuoteLine(symbol, "ret8j4j1n", "17.5,5.1,150,9.1B,170B,\"Some Inc\"\r\n");
    window.MENU_FUNDAMENTAL_UPDATE->trigger();
    QStringList asked;
    for (const auto& request : server.requests()) asked.append(request.queryValue("s"));
    asked.removeDuplicates();
    EXPECT_EQ(asked, (QStringList{"XOM", "AAPL"}));
    ASSERT_FALSE(services.boxes->boxes.empty());
    EXPECT_TRUE(services.boxes->boxes.back().prompt.contains("^MINE"))
        << services.boxes->boxes.back().prompt.toStdString();
    EXPECT_EQ(window.ListView1->topLevelItemCount(), 2);
}

TEST_F(PortfolioWindowsTest, TheTablesColumnsHaveTheirDesignedWidthOrRoomForTheirTitle) {
    writeList("^MINE", {"NOPRICE"});
    loadList("^MINE");
    table.Chosen_List_Name = "^MINE";
    Frm_PORTFOLIO_LISTE window(modules(), *this);
    window.Form_Load();
    const std::vector<marketdata::PortfolioColumn> columns =
        marketdata::Portfolio_Table_Columns(table.titles, parameters);
    ASSERT_EQ(window.ListView1->columnCount(), static_cast<int>(columns.size()));
    for (int c = 0; c < window.ListView1->columnCount(); ++c) {
        const int designed = platform::twipsToPixels(columns[c].widthTwips);
        const int title = window.ListView1->header()->sectionSizeHint(c);
        EXPECT_EQ(window.ListView1->columnWidth(c), std::max(designed, title)) << qPrintable(columns[c].title);
    }
    EXPECT_EQ(window.ListView1->columnWidth(0), platform::twipsToPixels(2400));  // the name's title fits
}

TEST_F(PortfolioWindowsTest, TheTablesListOfListsShowsLongSectorListNamesWhole) {
    folder.writeFile("DATA/SECTORS/INFORMATION_TECHNOLOGY/Information_Technology_Equipment.List", "AAPL\r\n");
    writeList("^MINE", {"NOPRICE"});
    loadList("^MINE");
    table.Chosen_List_Name = "^MINE";
    Frm_PORTFOLIO_LISTE window(modules(), *this);
    window.Form_Load();
    window.show();
    window.Combo_Index->showPopup();
    QAbstractItemView* list = window.Combo_Index->view();
    EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
    window.Combo_Index->hidePopup();
}

TEST_F(PortfolioWindowsTest, TheTableChoosesSectorListsAndStartsTheDownloaderWithTheListItself) {
    writeList("^MINE", {"XOM"});
    folder.writeFile("DATA/SECTORS/CHEMIE/Spezial.List", "BAS.DE\r\nLXS.DE\r\n");
    nodePath = "SECTORS\\CHEMIE\\Spezial";
    Frm_PORTFOLIO_LISTE window(modules(), *this);
    window.Form_Load();
    EXPECT_EQ(window.Combo_Index->currentText(), "CHEMIE\\Spezial");
    EXPECT_EQ(window.Combo_Index->findText("CHEMIE\\Spezial"), 1);
    window.Combo_Index->setCurrentIndex(1);
    window.Combo_Index_Click();
    EXPECT_EQ(window.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(window.Label_Stammaktien->text(), "CHEMIE\\SPEZIAL=Unbekannt");

    folder.writeFile("bin/kv-download", "");
    settings.Downloader_Exe_Path = folder.programPath() + "/bin/kv-download";
    window.MENU_UPDATE_STOCKQUOTES->trigger();
    ASSERT_EQ(services.launcher->started.size(), 1u);
    EXPECT_TRUE(
        services.launcher->started[0].arguments.contains(folder.programPath() + "/DATA/SECTORS/CHEMIE/Spezial.List"));

    services.connection->connected = false;
    window.MENU_UPDATE_STOCKQUOTES->trigger();
    EXPECT_EQ(services.launcher->started.size(), 1u);
    EXPECT_EQ(services.boxes->boxes.back().title, texts.Msg_Internet_Not_Available_Header);
}

TEST_F(PortfolioWindowsTest, TheBoardColoursItsRowsAndMarksTheNearerOfBidAndAsk) {
    writeList("^MINE", {"FOO", "BAR", "EQ", "NA"});
    rowQuote("FOO", "\"4:00pm - <b>11</b>\",\"Foo, Inc.\",10,14,\"N/A - +1.23%\"\r\n");
    rowQuote("BAR", "\"4:01pm - <b>20</b>\",\"Bar\",19,20.5,\"-0.50 - -2.00%\"\r\n");
    rowQuote("EQ", "\"4:02pm - <b>11</b>\",\"Eq\",10,12,\"N/A - 0.00%\"\r\n");
    rowQuote("NA", "\"N/A - <b>N/A</b>\",\"Na\",N/A,N/A,\"N/A - N/A\"\r\n");
    shell.Current_Portfolio_Name = "";
    Frm_REALTIME board(modules(), *this);
    board.Form_Load();
    EXPECT_TRUE(board.Timer_Realtime->isActive());
    EXPECT_EQ(board.Timer_Realtime->interval(), 60000);
    EXPECT_EQ(board.Combo_Index->currentText(), "^MINE");  // the first entry, chosen
    EXPECT_EQ(shell.Current_Portfolio_Name, "^MINE");
    EXPECT_TRUE(board.VScroll_Realtime->isHidden());

    board.CMD_REALTIME->click();
    EXPECT_EQ(board.Label_Name[0]->text(), "Foo, Inc.");
    EXPECT_EQ(board.Label_Symbol[0]->text(), "FOO");
    EXPECT_EQ(board.Label_Last_Value[0]->text(), "11");
    EXPECT_EQ(board.Label_LAST_CHG[0]->text(), "N/A - +1.23%");
    EXPECT_EQ(board.Label_Date[0]->text(), "4:00pm");
    EXPECT_EQ(labelBackColour(*board.Label_Last_Value[0]), rgb(0, 192, 0));
    EXPECT_EQ(labelBackColour(*board.Label_LAST_CHG[0]), rgb(0, 192, 0));
    EXPECT_EQ(labelBackColour(*board.Label_BID[0]), kLightBlue);  // 11 is nearer to 10 than to 14
    EXPECT_EQ(labelBackColour(*board.Label_ASK[0]), kWhite);
    EXPECT_EQ(labelBackColour(*board.Label_LAST_CHG[1]), rgb(240, 0, 0));
    EXPECT_EQ(labelBackColour(*board.Label_ASK[1]), kLightBlue);
    EXPECT_EQ(labelBackColour(*board.Label_BID[1]), kGrey);
    // Equally near: both keep the row's colour; no change sign: the price too.
    EXPECT_EQ(labelBackColour(*board.Label_BID[2]), kWhite);
    EXPECT_EQ(labelBackColour(*board.Label_ASK[2]), kWhite);
    EXPECT_EQ(labelBackColour(*board.Label_Last_Value[2]), kWhite);
    // No last price: the name and symbol, the captions stay empty.
    EXPECT_EQ(board.Label_Name[3]->text(), "Na");
    EXPECT_EQ(board.Label_Last_Value[3]->text(), "");
    EXPECT_EQ(labelBackColour(*board.Label_Last_Value[3]), kGrey);
    EXPECT_EQ(board.Label_Name[4]->text(), "");
    EXPECT_TRUE(board.Label_NO_INTERNET->isHidden());

    // Choosing the portfolio again empties the rows and gives them their colours back.
    board.Combo_Index->setCurrentIndex(0);
    board.Combo_Index_Click();
    EXPECT_EQ(board.Label_Name[0]->text(), "");
    EXPECT_EQ(labelBackColour(*board.Label_BID[0]), kWhite);
    EXPECT_EQ(labelBackColour(*board.Label_LAST_CHG[1]), kGrey);
}

TEST_F(PortfolioWindowsTest, TheBoardScrollsLongListsAndSaysWhenNoAnswerCame) {
    QStringList symbols;
    for (int k = 0; k < 31; ++k) symbols.append(QString("S%1").arg(k, 2, 10, QChar('0')));
    writeList("^TECDAX", symbols);
    loadList("^TECDAX");
    shell.Current_Portfolio_Name = "^TECDAX";
    Frm_REALTIME board(modules(), *this);
    board.Form_Load();
    EXPECT_EQ(board.Label_INDEX->text(), "TECHDAX Index");
    EXPECT_EQ(board.Combo_Index->currentText(), "^TECDAX");
    EXPECT_EQ(board.VScroll_Realtime->maximum(), 1);
    EXPECT_FALSE(board.VScroll_Realtime->isHidden());
    rowQuote("S01", "\"4:00pm - <b>1</b>\",\"One\",1,1,\"N/A - +1.00%\"\r\n");
    board.VScroll_Realtime->setValue(1);
    board.Refresh_Quotes();
    EXPECT_EQ(board.Label_Symbol[0]->text(), "S01");
    EXPECT_EQ(board.Label_Name[0]->text(), "One");
    // The other rows' shares the service does not know (404): each row says so, and the
    // line names them; no no-connection mark, as the service answered (it showed one).
    EXPECT_EQ(board.Label_Name[1]->text(), "HTTP-Fehler 404");
    EXPECT_EQ(board.Label_Symbol[29]->text(), "S30");
    EXPECT_EQ(board.Label_Name[29]->text(), "HTTP-Fehler 404");
    EXPECT_FALSE(board.Label_NO_INTERNET->isHidden());
    EXPECT_TRUE(board.Label_NO_INTERNET->toolTip().startsWith(texts.Txt_Realtime_Error_Answer +
                                                              "S02 (HTTP 404), S03 (HTTP 404), "))
        << board.Label_NO_INTERNET->toolTip().toStdString();
    EXPECT_TRUE(board.IMG_NO_INTERNET->isHidden());
    EXPECT_EQ(quoteRequests(), 30u);

    // A choice that names no list warns and keeps the list in memory; the board names that
    // portfolio, so its refresh shows no rows (it showed the list in memory under the name)
    // and says again that there is no list, without asking the service.
    board.Combo_Index->setEditText("^GONE");
    board.Combo_Index_Click();
    EXPECT_EQ(services.boxes->boxes.back().title, texts.Msg_No_File_For_Index_Header);
    EXPECT_EQ(portfolios.Portfolio_Count, 31);
    services.boxes->boxes.clear();
    server.clearRequests();
    board.Refresh_Quotes();
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].prompt,
              texts.Msg_No_File_For_Index_Text_01 + "^GONE" + texts.Msg_No_File_For_Index_Text_02);
    EXPECT_EQ(quoteRequests(), 0u);
    EXPECT_EQ(board.Label_Symbol[0]->text(), "");
    EXPECT_TRUE(board.VScroll_Realtime->isHidden());
    writeList("^TECDAX", {"SAP.DE"});
    board.Combo_Index->setEditText("^TECDAX");
    board.Combo_Index_Click();
    EXPECT_EQ(board.Label_INDEX->text(), "TECDAX - XETRA");
}

// A quote service that takes the requests and never answers: the refresh asks it for the
// first row only and every row shows its symbol without a quote, none of the quote it
// showed before; the marks say that no answer came, and no box is shown.
TEST_F(PortfolioWindowsTest, TheBoardAsksASilentServiceOnceAndKeepsNoOldQuote) {
    writeList("^MINE", {"FOO", "BAR", "BAZ"});
    rowQuote("FOO", "\"4:00pm - <b>11</b>\",\"Foo\",10,14,\"N/A - +1.23%\"\r\n");
    rowQuote("BAR", "\"4:01pm - <b>20</b>\",\"Bar\",19,20.5,\"-0.50 - -2.00%\"\r\n");
    rowQuote("BAZ", "\"4:02pm - <b>30</b>\",\"Baz\",29,31,\"+0.50 - +2.00%\"\r\n");
    shell.Current_Portfolio_Name = "";
    Frm_REALTIME board(modules(), *this);
    board.Form_Load();
    board.CMD_REALTIME->click();
    ASSERT_EQ(board.Label_Last_Value[1]->text(), "20");

    silenceService();
    server.clearRequests();
    board.CMD_REALTIME->click();
    EXPECT_EQ(quoteRequests(), 1u);
    const QStringList symbols{"FOO", "BAR", "BAZ"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(board.Label_Symbol[k]->text(), symbols[k]);
        for (QLabel* cell : {board.Label_Name[k], board.Label_Last_Value[k], board.Label_LAST_CHG[k],
                             board.Label_Date[k], board.Label_BID[k], board.Label_ASK[k]})
            EXPECT_EQ(cell->text(), "") << qPrintable(cell->objectName());
        EXPECT_EQ(labelBackColour(*board.Label_Last_Value[k]), labelBackColour(*board.Label_Name[k]));
    }
    EXPECT_FALSE(board.Label_NO_INTERNET->isHidden());
    EXPECT_TRUE(services.boxes->boxes.empty());
    EXPECT_FALSE(statusWindow.isVisible());
}

// A row that shows another share than before keeps nothing of the first one, also when
// the new one's answer has no last price (whose captions otherwise stay).
TEST_F(PortfolioWindowsTest, ARowOfAnotherShareKeepsNoQuoteOfTheOneBefore) {
    writeList("^MINE", {"FOO", "NA"});
    rowQuote("FOO", "\"4:00pm - <b>11</b>\",\"Foo\",10,14,\"N/A - +1.23%\"\r\n");
    rowQuote("NA", "\"N/A - <b>N/A</b>\",\"Na\",N/A,N/A,\"N/A - N/A\"\r\n");
    shell.Current_Portfolio_Name = "";
    Frm_REALTIME board(modules(), *this);
    board.Form_Load();
    board.CMD_REALTIME->click();
    ASSERT_EQ(board.Label_Last_Value[0]->text(), "11");
    writeList("^MINE", {"NA", "FOO"});
    board.CMD_REALTIME->click();
    EXPECT_EQ(board.Label_Symbol[0]->text(), "NA");
    EXPECT_EQ(board.Label_Name[0]->text(), "Na");
    EXPECT_EQ(board.Label_Last_Value[0]->text(), "");
    EXPECT_EQ(board.Label_Date[0]->text(), "");
    EXPECT_EQ(board.Label_Last_Value[1]->text(), "11");
    // The same share again with no last price keeps its captions, as designed.
    rowQuote("FOO", "\"N/A - <b>N/A</b>\",\"Foo\",N/A,N/A,\"N/A - N/A\"\r\n");
    board.CMD_REALTIME->click();
    EXPECT_EQ(board.Label_Last_Value[1]->text(), "11");
}

// The board's rows are the shares of the portfolio it names, read from its list file at
// each refresh, by the user's "Realtime" and by a tick: another list loaded elsewhere (the
// tree, the tile map) changes nothing of them; it showed that list under the board's name,
// its longer rows keeping the quotes of the list before. A row below the list's end keeps
// nothing.
TEST_F(PortfolioWindowsTest, TheBoardShowsTheSharesOfThePortfolioItNamesWhateverListIsLoadedElsewhere) {
    QStringList walk, big;
    for (int k = 0; k < 8; ++k) walk.append(QString("W%1").arg(k));
    for (int k = 0; k < 4; ++k) big.append(QString("B%1").arg(k));
    writeList("^WALK", walk);
    writeList("^BIG", big);
    for (const QString& symbol : walk + big)
        rowQuote(symbol, "\"4:00pm - <b>11</b>\",\"" + symbol.toUtf8() + " Inc\",10,14,\"N/A - +1.23%\"\r\n");
    loadList("^WALK");
    shell.Current_Portfolio_Name = "^WALK";
    Frm_REALTIME board(modules(), *this);
    board.Form_Load();
    board.CMD_REALTIME->click();
    ASSERT_EQ(board.Label_Last_Value[7]->text(), "11");

    const auto expectRows = [&](const QStringList& symbols, const char* when) {
        for (int k = 0; k < marketdata::kRealtimeRows; ++k) {
            const QString symbol = symbols.value(k);
            EXPECT_EQ(board.Label_Symbol[k]->text(), symbol) << when << ", row " << k;
            EXPECT_EQ(board.Label_Name[k]->text(), symbol.isEmpty() ? QString() : symbol + " Inc")
                << when << ", row " << k;
            EXPECT_EQ(board.Label_Last_Value[k]->text(), symbol.isEmpty() ? "" : "11") << when << ", row " << k;
        }
    };
    // The tile map or the tree loads ^BIG: the board, which names ^WALK, shows ^WALK.
    loadList("^BIG");
    board.CMD_REALTIME->click();
    EXPECT_EQ(board.Combo_Index->currentText(), "^WALK");
    expectRows(walk, "the user's refresh");
    board.Timer_Realtime->setInterval(20);
    const auto ticked = [&] {
        server.clearRequests();
        return runEventsUntil([&] { return quoteRequests() >= 8u && !board.Label_NO_INTERNET->isVisible(); }, 20000);
    };
    board.show();
    ASSERT_TRUE(ticked());
    expectRows(walk, "a tick");

    // The list file of the board's portfolio loses shares: the rows below its end are
    // emptied, by a tick as by the user.
    writeList("^WALK", walk.mid(0, 3));
    ASSERT_TRUE(runEventsUntil([&] { return board.Label_Symbol[3]->text().isEmpty(); }, 20000));
    expectRows(walk.mid(0, 3), "a tick after the list was shortened");
    board.Timer_Realtime->stop();
    writeList("^WALK", walk.mid(0, 2));
    board.CMD_REALTIME->click();
    expectRows(walk.mid(0, 2), "the user's refresh after the list was shortened");
    EXPECT_EQ(labelBackColour(*board.Label_Last_Value[2]), labelBackColour(*board.Label_Name[2]));
    EXPECT_EQ(portfolios.Portfolio_Symbols, big);  // the list in memory stays the other window's
}

// A long refresh shows the progress window; its "Abbrechen" ends the refresh before the
// next row is asked. The rows it did not reach show their symbols only, none of the quote
// of the refresh before; the cancel is no fault of the service: nothing is said of it, and
// the board goes on updating itself.
TEST_F(PortfolioWindowsTest, TheProgressWindowCancelsTheBoardsRefresh) {
    QStringList symbols;
    for (int k = 0; k < 12; ++k) symbols.append(QString("S%1").arg(k));
    writeList("^MINE", symbols);
    for (const QString& symbol : symbols) rowQuote(symbol, "\"4:00pm - <b>1</b>\",\"S\",1,1,\"N/A - +1.00%\"\r\n");
    shell.Current_Portfolio_Name = "";
    Frm_REALTIME board(modules(), *this);
    board.Form_Load();
    const QString updating = board.windowTitle();
    board.CMD_REALTIME->click();
    ASSERT_EQ(board.Label_Last_Value[11]->text(), "1");
    for (const QString& symbol : symbols) rowQuote(symbol, "\"4:00pm - <b>2</b>\",\"S\",1,1,\"N/A - +1.00%\"\r\n", 100);
    server.clearRequests();
    bool shown = false;
    // Runs at the first events the refresh lets through: those of the progress window.
    QTimer::singleShot(0, [&] {
        shown = statusWindow.isVisible();
        statusWindow.CMD_Abbrechen->click();
    });
    board.CMD_REALTIME->click();
    EXPECT_TRUE(shown);
    EXPECT_GE(quoteRequests(), 1u);
    EXPECT_LT(quoteRequests(), 12u);
    EXPECT_EQ(board.Label_Last_Value[0]->text(), "2");
    EXPECT_EQ(board.Label_Symbol[11]->text(), "S11");
    EXPECT_EQ(board.Label_Last_Value[11]->text(), "");
    EXPECT_EQ(board.Label_Name[11]->text(), "");
    EXPECT_FALSE(statusWindow.isVisible());
    EXPECT_TRUE(board.Timer_Realtime->isActive());
    EXPECT_TRUE(board.Label_NO_INTERNET->isHidden());
    EXPECT_EQ(board.windowTitle(), updating);
    EXPECT_TRUE(services.boxes->boxes.empty());
}

TEST_F(PortfolioWindowsTest, ASymbolClickShowsTheShareAndStopsTheBoard) {
    writeList("^MINE", {"FOO"});
    loadList("^MINE");
    rowQuote("FOO", "\"4:00pm - <b>11</b>\",\"Foo\",10,14,\"N/A - +1.23%\"\r\n");
    shell.Current_Portfolio_Name = "^MINE";
    Frm_REALTIME board(modules(), *this);
    board.Form_Load();
    board.show();
    board.Label_Symbol_Click(5);  // an empty row: nothing
    EXPECT_TRUE(board.isVisible());
    board.Refresh_Quotes();
    board.Label_Symbol_Click(0);
    EXPECT_FALSE(board.isVisible());
    EXPECT_FALSE(board.Timer_Realtime->isActive());
    EXPECT_EQ(mainSymbol, "FOO");
    EXPECT_EQ(shownStocks, QStringList{"FOO"});
    // Hidden, the board does not update itself, and its caption does not claim it; shown
    // again (the main window's "Realtime"), it does again.
    EXPECT_EQ(board.windowTitle(), texts.Txt_Realtime_Not_Updating);
    Show_Form_Topmost(&board, 1);
    EXPECT_TRUE(board.Timer_Realtime->isActive());
    EXPECT_EQ(board.windowTitle(), "Realtime-Daten (Automat. Aktualisierung)");

    int unloaded = 0;
    QObject::connect(&board, &Frm_REALTIME::unloaded, [&] { ++unloaded; });
    board.IMG_Portfolio_Click();
    EXPECT_EQ(unloaded, 1);
    ASSERT_TRUE(auswahl);
    EXPECT_EQ(auswahl->Combo_Index->currentText(), "^MINE");
    EXPECT_TRUE(auswahl->isVisible());
    EXPECT_EQ(auswahl->List_Stocks_of_Portfolio->count(), 1);
}

TEST_F(PortfolioWindowsTest, TheRealtimeTimersStandStillWhileARefreshRuns) {
    writeList("^MINE", {"SLOW"});
    loadList("^MINE");
    rowQuote("SLOW", "\"4:00pm - <b>11</b>\",\"Slow\",10,14,\"N/A - +1.23%\"\r\n", 150);
    shell.Current_Portfolio_Name = "^MINE";
    Frm_REALTIME board(modules(), *this);
    board.Form_Load();
    board.Timer_Realtime->setInterval(30);
    board.Timer_Realtime->start();
    board.Refresh_Quotes();
    // The ticks that came due during the slow request do not run another refresh at once.
    QApplication::processEvents();
    EXPECT_EQ(quoteRequests(), 1u);
    EXPECT_TRUE(board.Timer_Realtime->isActive());
    board.Timer_Realtime->stop();

    service.setQuote("SLOW", "t1l1c1p2b3b2ovmnt7", [] {
        CannedAnswer answer =
            CannedAnswer::text("\"4:00pm\",12,+2.00,\"+20.00%\",11.9,12.1,10,1,\"9 - 13\",\"S\",\"\"\r\n");
        answer.delayMs = 150;
        return answer;
    }());
    mainSymbol = "SLOW";
    Frm_RT_SINGLE_STOCK& single = rtSingleStock();
    single.Timer_RT->setInterval(30);
    single.Timer_RT->start();
    single.Refresh_Quote();
    QApplication::processEvents();
    EXPECT_EQ(quoteRequests(), 2u);
    EXPECT_TRUE(single.Timer_RT->isActive());

    // A tick that comes while a user action runs (a progress window lets timers through)
    // asks nothing; the next tick does.
    single.Timer_RT->stop();
    {
        const platform::MessageBoxService::Action action(msg);
        board.Timer_Realtime_Timer();
        single.Timer_RT_Timer();
    }
    QApplication::processEvents();
    EXPECT_EQ(quoteRequests(), 2u);
    single.Timer_RT_Timer();
    EXPECT_TRUE(runEventsUntil([&] { return quoteRequests() == 3u; }, 20000));
}

TEST_F(PortfolioWindowsTest, TheSingleShareWindowShowsTheCurrentShareAndItsCandle) {
    service.setQuoteLine("SAP.DE", "t1l1c1p2b3b2ovmnt7",
                         "\"4:00pm\",12,+2.00,\"+20.00%\",11.9,12.1,10,123456,\"9 - 13\",\"SAP SE\",\"\"\r\n");
    service.setQuoteLine("BAS.DE", "t1l1c1p2b3b2ovmnt7",
                         "\"4:05pm\",45,-1.00,\"-2.17%\",44.9,45.1,46,99,\"44 - 47\",\"BASF SE\",\"\"\r\n");
    Frm_RT_SINGLE_STOCK& window = rtSingleStock();
    EXPECT_EQ(window.Timer_RT->interval(), 2000);
    EXPECT_TRUE(window.Timer_RT->isActive());
    EXPECT_EQ(window.Label_TICKER->text(), "Symbol");  // until the first tick
    mainSymbol = "sap.de";
    window.Refresh_Quote();
    EXPECT_EQ(window.Label_TICKER->text(), "SAP.DE");
    EXPECT_EQ(window.Label_FULLNAME->text(), "SAP SE");
    EXPECT_EQ(window.Label_RT_ASK->text(), "ASK=12.1");
    EXPECT_EQ(window.Label_RT_TREND->text(), "Trend N/A");
    EXPECT_EQ(labelTextColour(*window.Label_RT_PRICE), rgb(0, 192, 0));
    EXPECT_EQ(window.Candle_Fill_Colour(), rgb(0, 192, 0));
    // 500, 1000 and 500 twips from y 1320: 33, 67 and 33 pixels.
    EXPECT_EQ(window.Line_Docht_Oben->geometry(), QRect(184, 88, 1, 33));
    EXPECT_EQ(window.Shape_RT_CANDLE->geometry(), QRect(168, 121, 33, 67));
    EXPECT_EQ(window.Line_Docht_Unten->geometry(), QRect(184, 188, 1, 33));

    // The main window's share changes: the next refresh shows it.
    mainSymbol = "BAS.DE";
    window.Refresh_Quote();
    EXPECT_EQ(window.Label_TICKER->text(), "BAS.DE");
    EXPECT_EQ(labelTextColour(*window.Label_RT_PCT_CHANGE), rgb(192, 0, 0));
    EXPECT_EQ(window.Candle_Fill_Colour(), rgb(192, 0, 0));

    // A share whose answer cannot be read shows no quote, not the one of the share before,
    // and says why.
    service.setQuote("ERR", "t1l1c1p2b3b2ovmnt7", CannedAnswer::html("<html><body>Error</body></html>"));
    mainSymbol = "ERR";
    window.Refresh_Quote();
    EXPECT_EQ(window.Label_TICKER->text(), "ERR");
    EXPECT_EQ(window.Label_FULLNAME->text(), texts.Txt_Realtime_Single_Unreadable);
    for (QLabel* label : {window.Label_RT_PRICE, window.Label_RT_PRICE_CHANGE, window.Label_RT_PCT_CHANGE,
                          window.Label_RT_VOLUME, window.Label_RT_TIME})
        EXPECT_EQ(label->text(), "") << qPrintable(label->objectName());
    EXPECT_EQ(window.Label_RT_ASK->text(), "ASK=");
    EXPECT_EQ(window.Label_RT_DAY_HIGH->text(), "H=");
    EXPECT_EQ(window.Shape_RT_CANDLE->height(), 0);
    EXPECT_EQ(window.Line_Docht_Oben->height(), 0);
    EXPECT_EQ(window.Line_Docht_Unten->height(), 0);

    window.CMD_Close->click();
    EXPECT_FALSE(window.Timer_RT->isActive());
}

TEST_F(PortfolioWindowsTest, TheTileMapOrdersItsTilesAndOpensTheRealtimeWindow) {
    writeList("^MINE", {"E1", "E2", "E3", "E4"});
    const QByteArray codes = "l1c1p2";
    service.setQuoteLine("E1", codes, "10.5,+0.2,\"+2.00%\"\r\n");
    service.setQuoteLine("E2", codes, "20,-0.2,\"-1.00%\"\r\n");
    service.setQuoteLine("E3", codes, "30,0,\"0.00%\"\r\n");
    service.setQuoteLine("E4", codes, "40,+0.8,\"+2.00%\"\r\n");
    mainPortfolio = "^MINE";
    Frm_Portfolio_Heatmap window(modules(), *this);
    window.Form_Load();
    EXPECT_EQ(portfolios.Portfolio_Count, 4);
    EXPECT_EQ(portfolios.Portfolio_List_Relative_Path, "PORTFOLIOS\\^MINE.List");
    window.CMD_SHOW->click();
    EXPECT_EQ(window.windowTitle(), "Portfolio-HeatMap");
    const QStringList order{"E1", "E4", "E3", "E2"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(window.PIECE[k]->text().startsWith(order[k] + "\r\n")) << k;
        EXPECT_FALSE(window.PIECE[k]->isHidden());
    }
    EXPECT_TRUE(window.PIECE[4]->isHidden());
    EXPECT_EQ(labelBackColour(*window.PIECE[0]), rgb(0, 225, 0));
    EXPECT_EQ(labelTextColour(*window.PIECE[0]), rgb(30, 30, 30));
    EXPECT_EQ(labelBackColour(*window.PIECE[2]), rgb(192, 192, 192));
    EXPECT_EQ(labelBackColour(*window.PIECE[3]), rgb(240, 0, 0));
    EXPECT_EQ(window.PIECE[1]->geometry(), QRect(41, 1, 40, 40));

    window.PIECE_Click(1);
    EXPECT_EQ(mainSymbol, "E4");
    ASSERT_TRUE(rtSingle);
    EXPECT_TRUE(rtSingle->isVisible());
    EXPECT_TRUE(shownStocks.isEmpty());  // the chart is not redrawn
    mainSymbol = "X";
    window.PIECE_Click(7);
    EXPECT_EQ(mainSymbol, "X");
}

// "Anzeigen" shows the shares of the portfolio the tile map's box names, as its list file
// holds them, whatever list the tree or another window loaded since (it showed that one
// under the box's name); a name without a list file is said, and the tiles stay.
TEST_F(PortfolioWindowsTest, TheTileMapShowsThePortfolioItsBoxNames) {
    writeList("^MINE", {"E1", "E2"});
    writeList("^OTHER", {"O1", "O2", "O3"});
    for (const char* symbol : {"E1", "E2", "O1", "O2", "O3"})
        service.setQuoteLine(symbol, "l1c1p2", "10,+0.1,\"+1.00%\"\r\n");
    mainPortfolio = "^MINE";
    Frm_Portfolio_Heatmap window(modules(), *this);
    window.Form_Load();
    loadList("^OTHER");
    window.CMD_SHOW->click();
    EXPECT_EQ(window.Lists().Share_List_Symbol, (QStringList{"E1", "E2"}));
    EXPECT_TRUE(window.PIECE[2]->isHidden());

    window.Combo_Index->setEditText("^GONE");
    window.CMD_SHOW->click();
    ASSERT_FALSE(services.boxes->boxes.empty());
    EXPECT_EQ(services.boxes->boxes.back().prompt,
              texts.Msg_No_File_For_Index_Text_01 + "^GONE" + texts.Msg_No_File_For_Index_Text_02);
    EXPECT_EQ(window.Lists().Share_List_Symbol, (QStringList{"E1", "E2"}));
    EXPECT_TRUE(window.PIECE[1]->text().startsWith("E"));
}

// A quote service that never answers is asked for the first share only; the run ends
// with the no-data text, without a box.
TEST_F(PortfolioWindowsTest, TheTileMapAsksASilentServiceOnce) {
    QStringList symbols;
    for (int k = 0; k < 8; ++k) symbols.append(QString("S%1").arg(k));
    writeList("^MINE", symbols);
    silenceService();
    mainPortfolio = "^MINE";
    Frm_Portfolio_Heatmap window(modules(), *this);
    window.Form_Load();
    window.CMD_SHOW->click();
    EXPECT_EQ(quoteRequests(), 1u);
    EXPECT_EQ(window.PIECE[0]->text(), texts.Txt_No_Realtime_Data);
    EXPECT_TRUE(services.boxes->boxes.empty());
    EXPECT_FALSE(statusWindow.isVisible());
    // The next run is a new action: the service is asked again.
    window.CMD_SHOW->click();
    EXPECT_EQ(quoteRequests(), 2u);
}

TEST_F(PortfolioWindowsTest, TheTileMapsNoDataTextStaysReadableAfterARunWithWhiteText) {
    writeList("^MINE", {"E1"});
    service.setQuoteLine("E1", "l1c1p2", "10,+0.6,\"+6.00%\"\r\n");
    mainPortfolio = "^MINE";
    Frm_Portfolio_Heatmap window(modules(), *this);
    window.Form_Load();
    window.CMD_SHOW->click();
    ASSERT_EQ(labelTextColour(*window.PIECE[0]), kWhite);
    goOffline();
    window.CMD_SHOW->click();
    EXPECT_EQ(window.PIECE[0]->text(), texts.Txt_No_Realtime_Data);
    EXPECT_EQ(labelBackColour(*window.PIECE[0]), kWhite);
    EXPECT_EQ(labelTextColour(*window.PIECE[0]), 0);  // black on white, not white on white
}

TEST_F(PortfolioWindowsTest, ATilesBorderKeepsItsColourWhateverTheTextColour) {
    writeList("^MINE", {"E1", "E2"});
    service.setQuoteLine("E1", "l1c1p2", "10,+0.6,\"+6.00%\"\r\n");
    service.setQuoteLine("E2", "l1c1p2", "10,+0.1,\"+1.00%\"\r\n");
    mainPortfolio = "^MINE";
    Frm_Portfolio_Heatmap window(modules(), *this);
    window.Form_Load();
    window.CMD_SHOW->click();
    const QColor border = Qt::black;
    EXPECT_EQ(window.PIECE[99]->grab().toImage().pixelColor(0, 20), border);  // a tile as designed
    for (int k : {0, 1}) {
        const QImage tile = window.PIECE[k]->grab().toImage();
        EXPECT_EQ(tile.pixelColor(0, 20), border) << k;
        EXPECT_EQ(tile.pixelColor(tile.width() - 1, 20), border) << k;
    }
    EXPECT_EQ(labelTextColour(*window.PIECE[0]), kWhite);
    EXPECT_EQ(labelTextColour(*window.PIECE[1]), rgb(15, 15, 15));
}

TEST_F(PortfolioWindowsTest, TheTileMapWithoutQuotesShowsItsTextOverTheWholeArea) {
    writeList("^MINE", {"E1"});
    goOffline();
    mainPortfolio = "";
    Frm_Portfolio_Heatmap window(modules(), *this);
    window.Form_Load();
    EXPECT_EQ(window.Combo_Index->currentText(), "^MINE");
    window.CMD_SHOW->click();
    EXPECT_EQ(window.PIECE[0]->text(), texts.Txt_No_Realtime_Data);
    EXPECT_EQ(window.PIECE[0]->geometry(), window.Picture1->contentsRect());
    EXPECT_EQ(window.windowTitle(), "Portfolio-HeatMap");  // the sorting text does not stay
    window.PIECE_Click(0);
    EXPECT_FALSE(rtSingle);
}

// Against a quote service that takes the request and never answers, a timer refresh waits
// one time-out and then asks nothing more on its own, or every tick would block the program
// for a whole time-out again: the board's ticks wait until the user's "Realtime" gets an
// answer.
TEST_F(PortfolioWindowsTest, TheBoardsTicksLeaveASilentServiceToTheUser) {
    const std::unique_ptr<Frm_REALTIME> silent = boardOverASilentService();
    Frm_REALTIME& board = *silent;
    board.Timer_Realtime->setInterval(30);
    ASSERT_TRUE(runEventsUntil([&] { return !board.Timer_Realtime->isActive(); }, 20000));
    EXPECT_EQ(quoteRequests(), 1u);
    EXPECT_FALSE(board.Label_NO_INTERNET->isHidden());
    EXPECT_EQ(board.Label_Symbol[1]->text(), "BAR");

    // The user's refresh asks again; one that gets answers lets the ticks run again.
    board.CMD_REALTIME->click();
    EXPECT_EQ(quoteRequests(), 2u);
    rowQuote("FOO", "\"4:00pm - <b>11</b>\",\"Foo\",10,14,\"N/A - +1.23%\"\r\n");
    rowQuote("BAR", "\"4:01pm - <b>20</b>\",\"Bar\",19,20.5,\"-0.50 - -2.00%\"\r\n");
    board.CMD_REALTIME->click();
    EXPECT_EQ(quoteRequests(), 4u);
    EXPECT_EQ(board.Label_Last_Value[1]->text(), "20");
    EXPECT_TRUE(board.Label_NO_INTERNET->isHidden());
    EXPECT_TRUE(runEventsUntil([&] { return quoteRequests() > 4u; }, 5000));
    EXPECT_TRUE(services.boxes->boxes.empty());
}

// After a refresh whose quote service let the request run to its time-out, the board says
// that the service did not answer (it is reachable: no "no connection"), and its caption
// no longer claims that it updates itself while its ticks ask nothing; the user's
// "Realtime" that gets answers brings both back. Without a connection the mark says so,
// and the caption says the same.
TEST_F(PortfolioWindowsTest, TheBoardSaysThatTheServiceDidNotAnswerAndThatItNoLongerUpdatesItself) {
    const std::unique_ptr<Frm_REALTIME> silent = boardOverASilentService();
    Frm_REALTIME& board = *silent;
    const QString updating = "Realtime-Daten (Automat. Aktualisierung)";
    const QString noConnection = QString::fromUtf8("Keine Internet-Verbindung verfügbar!");
    EXPECT_EQ(board.windowTitle(), updating);

    board.CMD_REALTIME->click();
    EXPECT_FALSE(board.Label_NO_INTERNET->isHidden());
    EXPECT_EQ(board.Label_NO_INTERNET->text(), texts.Txt_Realtime_No_Answer);
    EXPECT_EQ(board.Label_NO_INTERNET->text(), "Der Kursdienst hat nicht geantwortet!");
    EXPECT_EQ(board.windowTitle(), texts.Txt_Realtime_Not_Updating);
    EXPECT_EQ(board.windowTitle(), "Realtime-Daten (Aktualisierung angehalten)");

    rowQuote("FOO", "\"4:00pm - <b>11</b>\",\"Foo\",10,14,\"N/A - +1.23%\"\r\n");
    rowQuote("BAR", "\"4:01pm - <b>20</b>\",\"Bar\",19,20.5,\"-0.50 - -2.00%\"\r\n");
    board.CMD_REALTIME->click();
    EXPECT_TRUE(board.Label_NO_INTERNET->isHidden());
    EXPECT_EQ(board.windowTitle(), updating);

    goOffline();
    board.CMD_REALTIME->click();
    EXPECT_FALSE(board.Label_NO_INTERNET->isHidden());
    EXPECT_EQ(board.Label_NO_INTERNET->text(), noConnection);
    EXPECT_EQ(board.windowTitle(), texts.Txt_Realtime_Not_Updating);
    EXPECT_TRUE(services.boxes->boxes.empty());
}

// What the board's ticks meet is said in its line, never in a box: a tick is no user's
// action (it raised a box no one had asked for, and the user's next "Realtime" named one
// more share). Answers refused for their names: the line names the shares, the user's
// "Realtime" brings one box naming them all, once in the run. Answers the board cannot
// read: the line says so, and as the service answers, the ticks go on (they stopped when
// no row got a quote, though the service was there). A service that lets a tick wait to its
// time-out: the line says it, no box; the user's "Realtime" gets the program's message.
TEST_F(PortfolioWindowsTest, WhatTheTicksMeetIsSaidInTheBoardsLineAndOnlyTheUsersRealtimeGetsABox) {
    // The program's messages of web answers, as the program plugs them.
    RefusedAnswerMessage sayRefused(msg, texts);
    quotes.Set_Refused_Answer_Report([&](const QString& share) { sayRefused(share); });
    Say_No_Answers_Of(client, msg, texts);
    const QByteArray rlo = "\xE2\x80\xAE";  // U+202E, a right-to-left override
    writeList("^MINE", {"FOO", "BAR", "BAZ"});
    rowQuote("FOO", "\"4:00pm - <b>11</b>\",\"Foo " + rlo + "exe.cnI\",10,14,\"N/A - +1.23%\"\r\n");
    rowQuote("BAR", "\"4:01pm - <b>20</b>\",\"Bar\",19,20.5,\"-0.50 - -2.00%\"\r\n");
    rowQuote("BAZ", "\"4:02pm - <b>30</b>\",\"Baz " + rlo + "\",29,31,\"+0.50 - +2.00%\"\r\n");
    shell.Current_Portfolio_Name = "";
    Frm_REALTIME board(modules(), *this);
    board.Form_Load();
    const QString updating = board.windowTitle();
    auto& boxes = services.boxes->boxes;
    boxes.clear();
    QLabel* line = board.Label_NO_INTERNET;
    // One tick's refresh, asked row by row, to its end (its line no longer says that it asks).
    const auto tick = [&] {
        const std::size_t before = quoteRequests();
        board.Timer_Realtime->setInterval(20);
        const bool asked = runEventsUntil([&] { return quoteRequests() >= before + 3; }, 20000);
        board.Timer_Realtime->setInterval(marketdata::kRealtimeRefreshMs);
        return asked && runEventsUntil([&] { return line->text() != texts.Txt_Check_Current_Stockquote; }, 20000);
    };

    ASSERT_TRUE(tick());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(board.Label_Name[1]->text(), "Bar");
    EXPECT_FALSE(line->isHidden());
    EXPECT_TRUE(board.IMG_NO_INTERNET->isHidden());
    EXPECT_EQ(line->toolTip(), texts.Txt_Realtime_Refused + "FOO, BAZ");
    EXPECT_EQ(line->toolTip(), QString::fromUtf8("Name mit Steuerzeichen abgelehnt für: FOO, BAZ"));
    EXPECT_EQ(board.windowTitle(), updating);
    EXPECT_TRUE(board.Timer_Realtime->isActive());

    board.CMD_REALTIME->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, texts.Msg_Answer_Refused_Header);
    EXPECT_EQ(boxes[0].prompt, texts.Msg_Answers_Refused_Text_01 + "FOO, BAZ" + texts.Msg_Answers_Refused_Text_02 +
                                   "\r\n" + texts.Msg_Answers_Refused_Text_03);
    board.CMD_REALTIME->click();
    ASSERT_TRUE(tick());
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(line->toolTip(), texts.Txt_Realtime_Refused + "FOO, BAZ");

    // The service answers in a format the board cannot read.
    for (const char* symbol : {"FOO", "BAR", "BAZ"})
        rowQuote(symbol, "<html><body><h1>Service unavailable</h1></body></html>\r\n");
    ASSERT_TRUE(tick());
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(line->toolTip(), texts.Txt_Realtime_Unreadable + "FOO, BAR, BAZ");
    EXPECT_TRUE(line->text().startsWith(texts.Txt_Realtime_Unreadable)) << line->text().toStdString();
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());
    EXPECT_EQ(board.windowTitle(), updating);
    EXPECT_TRUE(board.Timer_Realtime->isActive());
    ASSERT_TRUE(tick());
    EXPECT_EQ(line->toolTip(), texts.Txt_Realtime_Unreadable + "FOO, BAR, BAZ");
    EXPECT_TRUE(board.Timer_Realtime->isActive());
    board.Timer_Realtime->setInterval(20);

    // A service that takes the request and never answers: the tick's wait ends at its
    // time-out without a box.
    rowQuote("BAR", "\"4:01pm - <b>20</b>\",\"Bar\",19,20.5,\"-0.50 - -2.00%\"\r\n");
    board.CMD_REALTIME->click();
    EXPECT_EQ(board.windowTitle(), updating);
    client.setSettings(platform::HttpSettings{300, 1 << 20, 5});
    for (const char* symbol : {"FOO", "BAR", "BAZ"}) service.setQuote(symbol, "k1nb3b2k2", CannedAnswer::silence());
    ASSERT_TRUE(runEventsUntil([&] { return board.windowTitle() == texts.Txt_Realtime_Not_Updating; }, 20000));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(line->text(), texts.Txt_Realtime_No_Answer);
    EXPECT_FALSE(board.IMG_NO_INTERNET->isHidden());
    board.CMD_REALTIME->click();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, texts.Msg_Service_No_Answer_Header);
    board.Timer_Realtime->stop();
}

// The single-share window's tick asks without waiting: a tick that finds its request still
// under way starts none and says that the window is asking. A tick whose request got no
// answer stops the refresh without a box (the program's no-answer message is plugged in,
// as in the program; the tick raised it, 20 s after the service fell silent, with no action
// of the user's) and the name line says that the service did not answer and that the
// window no longer updates itself; without a connection it says that. Opening the window
// again (a tile of the tile map) asks again from the next tick.
TEST_F(PortfolioWindowsTest, TheSingleShareWindowStopsAtASilentServiceWithoutABoxUntilItIsOpenedAgain) {
    Say_No_Answers_Of(client, msg, texts);
    const QByteArray codes = "t1l1c1p2b3b2ovmnt7";
    writeList("^MINE", {"SAP.DE"});
    service.setQuoteLine("SAP.DE", "l1c1p2", "12,+2.00,\"+20.00%\"\r\n");
    mainPortfolio = "^MINE";
    Frm_Portfolio_Heatmap tiles(modules(), *this);
    tiles.Form_Load();
    tiles.CMD_SHOW->click();
    server.clearRequests();

    client.setSettings(platform::HttpSettings{300, 1 << 20, 5});
    service.setQuote("SAP.DE", codes, CannedAnswer::silence());
    tiles.PIECE_Click(0);
    ASSERT_TRUE(rtSingle);
    Frm_RT_SINGLE_STOCK& window = *rtSingle;
    window.Timer_RT_Timer();
    window.Timer_RT_Timer();
    EXPECT_EQ(window.Label_FULLNAME->text(), texts.Txt_Check_Current_Stockquote);
    window.Timer_RT->setInterval(30);
    ASSERT_TRUE(runEventsUntil([&] { return !window.Timer_RT->isActive(); }, 20000));
    EXPECT_EQ(quoteRequests(), 1u);
    EXPECT_EQ(window.Label_TICKER->text(), "SAP.DE");
    EXPECT_EQ(window.Label_FULLNAME->text(), texts.Txt_Realtime_Single_No_Answer);
    EXPECT_EQ(window.Label_FULLNAME->text(), QString::fromUtf8("Keine Antwort – angehalten"));
    EXPECT_LE(window.Label_FULLNAME->fontMetrics().horizontalAdvance(window.Label_FULLNAME->text()),
              window.Label_FULLNAME->width());
    EXPECT_EQ(window.Label_RT_PRICE->text(), "");
    EXPECT_TRUE(services.boxes->boxes.empty());

    service.setQuoteLine("SAP.DE", codes,
                         "\"4:00pm\",12,+2.00,\"+20.00%\",11.9,12.1,10,123456,\"9 - 13\",\"SAP SE\",\"\"\r\n");
    tiles.PIECE_Click(0);
    EXPECT_TRUE(window.Timer_RT->isActive());
    EXPECT_TRUE(runEventsUntil([&] { return window.Label_FULLNAME->text() == "SAP SE"; }, 20000));
    EXPECT_EQ(window.Label_RT_PRICE->text(), "12");
    EXPECT_TRUE(window.Timer_RT->isActive());

    goOffline();
    ASSERT_TRUE(runEventsUntil([&] { return !window.Timer_RT->isActive(); }, 20000));
    EXPECT_EQ(window.Label_FULLNAME->text(), texts.Txt_Realtime_Single_No_Connection);
    EXPECT_TRUE(services.boxes->boxes.empty());
}

// An answer the single-share window cannot read (an error page) or refuses for its name is
// said in its name line, in the board's words; it showed empty fields without a word and
// asked again every 2 s, logging each answer. The ticks do not ask again for that share
// while the main window shows it; another share is asked at the next tick, and opening the
// window again asks again.
TEST_F(PortfolioWindowsTest, TheSingleShareWindowSaysWhatItCouldNotReadAndDoesNotAskForItAgain) {
    const QByteArray codes = "t1l1c1p2b3b2ovmnt7";
    service.setQuote("ERR", codes, CannedAnswer::html("<html><body>Sorry, an error occurred.</body></html>"));
    service.setQuoteLine("SAP.DE", codes,
                         "\"4:00pm\",12,+2.00,\"+20.00%\",11.9,12.1,10,123456,\"9 - 13\",\"SAP SE\",\"\"\r\n");
    service.setQuoteLine("RLO", codes,
                         "\"4:00pm\",12,+2.00,\"+20.00%\",11.9,12.1,10,1,\"9 - 13\",\"Foo \xE2\x80\xAE\",\"\"\r\n");
    mainSymbol = "SAP.DE";
    Frm_RT_SINGLE_STOCK& window = rtSingleStock();
    window.Timer_RT->stop();
    window.Timer_RT_Timer();
    ASSERT_TRUE(runEventsUntil([&] { return window.Label_FULLNAME->text() == "SAP SE"; }, 20000));

    mainSymbol = "ERR";
    window.Timer_RT_Timer();
    ASSERT_TRUE(runEventsUntil([&] { return requestsFor("ERR") == 1 && window.Label_TICKER->text() == "ERR"; }, 20000));
    EXPECT_EQ(window.Label_FULLNAME->text(), texts.Txt_Realtime_Single_Unreadable);
    EXPECT_EQ(window.Label_FULLNAME->text(), "Antwort in unbekanntem Format");
    EXPECT_LE(window.Label_FULLNAME->fontMetrics().horizontalAdvance(window.Label_FULLNAME->text()),
              window.Label_FULLNAME->width());
    EXPECT_EQ(window.Label_RT_PRICE->text(), "");
    // Ticks, and no request: the window says what it met already.
    for (int k = 0; k < 5; ++k) {
        window.Timer_RT_Timer();
        runEventsFor(20);
    }
    EXPECT_EQ(requestsFor("ERR"), 1u);
    EXPECT_EQ(errorLog().count("Fetch_RT_Quote_Single ERR"), 1);
    EXPECT_EQ(window.Label_FULLNAME->text(), texts.Txt_Realtime_Single_Unreadable);

    // Another share is asked at the next tick; opening the window asks again for the one
    // it could not read.
    mainSymbol = "SAP.DE";
    window.Timer_RT_Timer();
    ASSERT_TRUE(runEventsUntil([&] { return window.Label_FULLNAME->text() == "SAP SE"; }, 20000));
    mainSymbol = "RLO";
    window.Timer_RT_Timer();
    ASSERT_TRUE(runEventsUntil([&] { return window.Label_TICKER->text() == "RLO"; }, 20000));
    EXPECT_EQ(window.Label_FULLNAME->text(), texts.Txt_Realtime_Single_Refused);
    EXPECT_EQ(window.Label_FULLNAME->text(), "Name mit Steuerzeichen abgelehnt");
    EXPECT_LE(window.Label_FULLNAME->fontMetrics().horizontalAdvance(window.Label_FULLNAME->text()),
              window.Label_FULLNAME->width());
    window.Timer_RT_Timer();
    runEventsFor(50);
    EXPECT_EQ(requestsFor("RLO"), 1u);
    window.Show_Window();
    window.Timer_RT->stop();
    window.Timer_RT_Timer();
    EXPECT_TRUE(runEventsUntil([&] { return requestsFor("RLO") == 2u; }, 20000));
    EXPECT_TRUE(services.boxes->boxes.empty());
}

// A symbol click hides the board and stops its ticks; opened again from the main window it
// ticks again, and its caption says so only while it does (it said "Automat.
// Aktualisierung" while no tick came).
TEST_F(PortfolioWindowsTest, TheBoardShownAgainAfterASymbolClickTicksAgain) {
    writeList("^MINE", {"FOO"});
    rowQuote("FOO", "\"4:00pm - <b>11</b>\",\"Foo\",10,14,\"N/A - +1.23%\"\r\n");
    shell.Current_Portfolio_Name = "";
    Frm_REALTIME board(modules(), *this);
    board.Form_Load();
    Show_Form_Topmost(&board, 1);
    const QString updating = board.windowTitle();
    board.Timer_Realtime->setInterval(20);
    ASSERT_TRUE(runEventsUntil([&] { return board.Label_Name[0]->text() == "Foo"; }, 20000));

    board.Label_Symbol_Click(0);
    EXPECT_FALSE(board.Timer_Realtime->isActive());
    EXPECT_EQ(board.windowTitle(), texts.Txt_Realtime_Not_Updating);
    server.clearRequests();
    rowQuote("FOO", "\"4:05pm - <b>12</b>\",\"Foo\",11,13,\"N/A - +2.00%\"\r\n");
    Show_Form_Topmost(&board, 1);
    EXPECT_EQ(board.windowTitle(), updating);
    EXPECT_TRUE(runEventsUntil([&] { return board.Label_Last_Value[0]->text() == "12"; }, 20000));
    EXPECT_GE(quoteRequests(), 1u);
    EXPECT_TRUE(board.Timer_Realtime->isActive());
}

// A tick's answer that comes when the window no longer wants it is dropped: the single-share
// window's for a share the main window no longer shows (the next tick asks for the current
// one), the board's when another portfolio was chosen in it meanwhile. A
// board hidden while its tick waits gives the request up, and the user's "Realtime" drops
// what a tick was asking for. The ticks are driven by hand here, as the timer drives them.
TEST_F(PortfolioWindowsTest, ATicksAnswerTheWindowNoLongerWantsIsDropped) {
    const QByteArray singleCodes = "t1l1c1p2b3b2ovmnt7";
    CannedAnswer old =
        CannedAnswer::text("\"4:00pm\",12,+2.00,\"+20.00%\",11.9,12.1,10,1,\"9 - 13\",\"Old SE\",\"\"\r\n");
    old.delayMs = 300;
    service.setQuote("OLD", singleCodes, old);
    service.setQuote("NEW", singleCodes, CannedAnswer::silence());
    mainSymbol = "OLD";
    Frm_RT_SINGLE_STOCK& single = rtSingleStock();
    single.Timer_RT->stop();
    single.Timer_RT_Timer();
    mainSymbol = "NEW";
    const auto askedFor = [&](const QString& symbol) {
        for (const auto& request : server.requests())
            if (request.queryValue("s") == symbol) return true;
        return false;
    };
    // The tick asks for NEW only once OLD's answer has come (no second request meanwhile).
    ASSERT_TRUE(runEventsUntil(
        [&] {
            single.Timer_RT_Timer();
            return askedFor("NEW");
        },
        20000));
    EXPECT_NE(single.Label_TICKER->text(), "OLD");
    EXPECT_NE(single.Label_FULLNAME->text(), "Old SE");
    single.close();

    // A time-out no test run reaches: only the board ends its waits for a silent service.
    client.setSettings(platform::HttpSettings{600000, 1 << 20, 5});
    writeList("^MINE", {"FOO", "BAR"});
    writeList("^NEW", {"NEW1", "NEW2"});
    CannedAnswer foo = CannedAnswer::text("\"4:00pm - <b>11</b>\",\"Foo\",10,14,\"N/A - +1.23%\"\r\n");
    foo.delayMs = 300;
    service.setQuote("FOO", "k1nb3b2k2", foo);
    service.setQuote("NEW1", "k1nb3b2k2", CannedAnswer::silence());
    shell.Current_Portfolio_Name = "";
    Frm_REALTIME board(modules(), *this);
    board.Form_Load();
    board.Timer_Realtime->stop();
    board.Timer_Realtime_Timer();
    EXPECT_EQ(board.Label_NO_INTERNET->text(), texts.Txt_Check_Current_Stockquote);
    EXPECT_FALSE(board.Label_NO_INTERNET->isHidden());
    board.Combo_Index->setCurrentIndex(board.Combo_Index->findText("^NEW"));
    board.Combo_Index_Click();
    ASSERT_TRUE(runEventsUntil(
        [&] {
            board.Timer_Realtime_Timer();
            return askedFor("NEW1");
        },
        20000));
    EXPECT_EQ(board.Label_Name[0]->text(), "");
    EXPECT_EQ(board.Label_Last_Value[0]->text(), "");
    EXPECT_FALSE(askedFor("BAR"));

    // Hidden while NEW1's request waits: the request is given up, so the tick of the board
    // shown again asks at once.
    ASSERT_EQ(requestsFor("NEW1"), 1u);
    Show_Form_Topmost(&board, 1);
    board.hide();
    EXPECT_TRUE(board.Label_NO_INTERNET->isHidden());
    Show_Form_Topmost(&board, 1);
    board.Timer_Realtime->stop();
    board.Timer_Realtime_Timer();
    ASSERT_TRUE(runEventsUntil([&] { return requestsFor("NEW1") == 2; }, 20000));

    // The user's "Realtime" while that tick waits: the tick's request is given up, the
    // user's answers are shown.
    service.setQuote("NEW1", "k1nb3b2k2",
                     CannedAnswer::text("\"4:01pm - <b>20</b>\",\"New One\",19,21,\"+0.50 - +2.00%\"\r\n"));
    service.setQuote("NEW2", "k1nb3b2k2",
                     CannedAnswer::text("\"4:02pm - <b>30</b>\",\"New Two\",29,31,\"+0.50 - +2.00%\"\r\n"));
    board.CMD_REALTIME->click();
    EXPECT_EQ(board.Label_Name[0]->text(), "New One");
    EXPECT_EQ(board.Label_Name[1]->text(), "New Two");
    EXPECT_TRUE(board.Label_NO_INTERNET->isHidden());
    EXPECT_TRUE(services.boxes->boxes.empty());
    board.Timer_Realtime->stop();
    board.Timer_Realtime_Timer();
    EXPECT_TRUE(runEventsUntil([&] { return requestsFor("NEW1") == 4; }, 20000));
}

// A tile without a quote says so and stands after the shares with one, in a colour of its
// own; a share that did not move keeps its grey tile among them.
TEST_F(PortfolioWindowsTest, ATileWithoutAQuoteSaysSoAfterTheShares) {
    writeList("^MINE", {"GONE", "UP", "FLAT"});
    service.setQuoteLine("UP", "l1c1p2", "10,+0.1,\"+1.00%\"\r\n");
    service.setQuoteLine("FLAT", "l1c1p2", "20,0,\"0.00%\"\r\n");
    service.setQuote("GONE", "l1c1p2", CannedAnswer::html("<html><body>Error</body></html>"));
    mainPortfolio = "^MINE";
    Frm_Portfolio_Heatmap window(modules(), *this);
    window.Form_Load();
    window.CMD_SHOW->click();
    EXPECT_EQ(window.PIECE[0]->text(), "UP\r\n10.00\r\n1.00%");
    EXPECT_EQ(window.PIECE[1]->text(), "FLAT\r\n20.00\r\n0.00%");
    EXPECT_EQ(labelBackColour(*window.PIECE[1]), rgb(192, 192, 192));
    EXPECT_EQ(window.PIECE[2]->text(), "GONE\r\n" + texts.Txt_Heatmap_No_Quote);
    EXPECT_EQ(window.PIECE[2]->text(), "GONE\r\nkein Kurs");
    EXPECT_EQ(labelBackColour(*window.PIECE[2]), kWhite);
    EXPECT_EQ(labelTextColour(*window.PIECE[2]), rgb(128, 128, 128));
    EXPECT_FALSE(window.PIECE[2]->isHidden());
    window.PIECE_Click(2);
    EXPECT_EQ(mainSymbol, "GONE");
}

namespace {

// One share's failure as the service gives it, and what the board says of it: in the
// share's row, where its name would stand, and in its line.
struct ShareFailureCase {
    const char* what;
    CannedAnswer answer;
    QString row;
    QString line;
};

std::vector<ShareFailureCase> shareFailureCases(const QString& symbol) {
    CannedAnswer dropped;
    dropped.dropConnection = true;
    return {
        {"error status", CannedAnswer::text("Internal error", 500), "HTTP-Fehler 500",
         QString::fromUtf8("Fehlerantwort des Kursdienstes für: %1 (HTTP 500)").arg(symbol)},
        {"empty answer", CannedAnswer::text(""), "Keine Antwort",
         QString::fromUtf8("Keine Antwort des Kursdienstes für: %1").arg(symbol)},
        {"connection closed unanswered", dropped, "Keine Antwort",
         QString::fromUtf8("Keine Antwort des Kursdienstes für: %1").arg(symbol)},
    };
}

}  // namespace

// The board on eight shares, one of which the service answers with an error, with nothing
// or by closing the connection, while the other seven answer: every other row shows its
// quote, that row says what came where its name would stand, the line names the share,
// and neither the user's "Realtime" nor a tick says that there is no connection or stops
// the ticks; the next tick asks for the share again, and once it answers, its row shows its
// quote. The board said "Keine Internet-Verbindung verfügbar!" and paused ("Aktualisierung
// angehalten"), a tick leaving the shares after it unasked. A service that answers every
// share with an error is still there: the ticks go on. Only a service that answers nothing
// at all pauses the board, as before.
TEST_F(PortfolioWindowsTest, OneSharesFailedAnswerIsSaidInItsRowAndTheBoardGoesOn) {
    QStringList symbols;
    for (int k = 0; k < 8; ++k) symbols.append(QString("S%1").arg(k));
    writeList("^MINE", symbols);
    const auto quoteAll = [&](const QByteArray& price) {
        for (const QString& symbol : symbols)
            rowQuote(symbol,
                     "\"4:00pm - <b>" + price + "</b>\",\"" + symbol.toUtf8() + " Inc\",10,14,\"N/A - +1.23%\"\r\n");
    };
    shell.Current_Portfolio_Name = "";
    Frm_REALTIME board(modules(), *this);
    board.Form_Load();
    const QString updating = board.windowTitle();
    QLabel* line = board.Label_NO_INTERNET;
    // One tick's refresh, to its end (its line no longer says that it is asking).
    const auto tick = [&] {
        const std::size_t before = requestsFor("S7");
        board.Timer_Realtime->setInterval(20);
        const bool asked = runEventsUntil([&] { return requestsFor("S7") > before; }, 20000);
        board.Timer_Realtime->setInterval(marketdata::kRealtimeRefreshMs);
        return asked && runEventsUntil([&] { return line->text() != texts.Txt_Check_Current_Stockquote; }, 20000);
    };
    // The rows as the refresh left them: every share its quote at 'price', S3 what it met.
    const auto rowsShow = [&](const QByteArray& price, const ShareFailureCase& c) {
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(board.Label_Symbol[k]->text(), symbols[k]) << c.what;
            EXPECT_EQ(board.Label_Name[k]->text(), k == 3 ? c.row : symbols[k] + " Inc") << c.what;
            EXPECT_EQ(board.Label_Last_Value[k]->text(), k == 3 ? QString() : QString(price)) << c.what;
        }
        EXPECT_FALSE(line->isHidden()) << c.what;
        EXPECT_EQ(line->toolTip(), c.line) << c.what;
        EXPECT_EQ(line->text(), c.line) << c.what;
        EXPECT_TRUE(board.IMG_NO_INTERNET->isHidden()) << c.what;
        EXPECT_TRUE(board.Timer_Realtime->isActive()) << c.what;
        EXPECT_EQ(board.windowTitle(), updating) << c.what;
        EXPECT_TRUE(services.boxes->boxes.empty()) << c.what;
    };
    for (const ShareFailureCase& c : shareFailureCases("S3")) {
        quoteAll("11");
        service.setQuote("S3", "k1nb3b2k2", c.answer);
        board.CMD_REALTIME->click();
        rowsShow("11", c);
        EXPECT_LE(board.Label_Name[3]->fontMetrics().horizontalAdvance(c.row), board.Label_Name[3]->width());

        quoteAll("12");
        service.setQuote("S3", "k1nb3b2k2", c.answer);
        const std::size_t asked = requestsFor("S3");
        ASSERT_TRUE(tick()) << c.what;
        rowsShow("12", c);
        EXPECT_GT(requestsFor("S3"), asked) << c.what;

        quoteAll("13");
        ASSERT_TRUE(tick()) << c.what;
        EXPECT_EQ(board.Label_Name[3]->text(), "S3 Inc") << c.what;
        EXPECT_EQ(board.Label_Last_Value[3]->text(), "13") << c.what;
        EXPECT_TRUE(line->isHidden()) << c.what;
    }

    // Every share answered with an error: each row says so, and the ticks go on.
    for (const QString& symbol : symbols) service.setQuote(symbol, "k1nb3b2k2", CannedAnswer::text("Internal error", 500));
    ASSERT_TRUE(tick());
    for (int k = 0; k < 8; ++k) EXPECT_EQ(board.Label_Last_Value[k]->text(), "");
    EXPECT_TRUE(line->text().startsWith(texts.Txt_Realtime_Error_Answer)) << line->text().toStdString();
    EXPECT_TRUE(board.IMG_NO_INTERNET->isHidden());
    EXPECT_TRUE(board.Timer_Realtime->isActive());
    EXPECT_EQ(board.windowTitle(), updating);
    const std::size_t askedBefore = requestsFor("S0");
    ASSERT_TRUE(tick());
    EXPECT_GT(requestsFor("S0"), askedBefore);
    EXPECT_TRUE(services.boxes->boxes.empty());

    // The whole service silent: the pause, as before.
    client.setSettings(platform::HttpSettings{300, 1 << 20, 5});
    for (const QString& symbol : symbols) service.setQuote(symbol, "k1nb3b2k2", CannedAnswer::silence());
    board.Timer_Realtime->setInterval(20);
    ASSERT_TRUE(runEventsUntil([&] { return board.windowTitle() == texts.Txt_Realtime_Not_Updating; }, 20000));
    EXPECT_EQ(line->text(), texts.Txt_Realtime_No_Answer);
    EXPECT_FALSE(board.IMG_NO_INTERNET->isHidden());
    EXPECT_FALSE(board.Timer_Realtime->isActive());
    EXPECT_TRUE(services.boxes->boxes.empty());
}

// The single-share window's share answered with an error, with nothing or by closing the
// connection: the name line says what came, and the ticks go on and ask again (a closed
// connection stopped them as "Keine Verbindung – angehalten"; an error answer showed empty
// fields without a word). Once the share answers, its quote is shown.
TEST_F(PortfolioWindowsTest, TheSingleShareWindowSaysWhatCameForItsShareAndTicksOn) {
    const QByteArray codes = "t1l1c1p2b3b2ovmnt7";
    mainSymbol = "SAP.DE";
    Frm_RT_SINGLE_STOCK& window = rtSingleStock();
    window.Timer_RT->setInterval(20);
    for (const ShareFailureCase& c : shareFailureCases("SAP.DE")) {
        service.setQuote("SAP.DE", codes, c.answer);
        ASSERT_TRUE(runEventsUntil([&] { return window.Label_FULLNAME->text() == c.row; }, 20000))
            << c.what << ": " << window.Label_FULLNAME->text().toStdString();
        EXPECT_LE(window.Label_FULLNAME->fontMetrics().horizontalAdvance(c.row), window.Label_FULLNAME->width());
        EXPECT_EQ(window.Label_RT_PRICE->text(), "") << c.what;
        const std::size_t asked = requestsFor("SAP.DE");
        EXPECT_TRUE(runEventsUntil([&] { return requestsFor("SAP.DE") > asked + 1; }, 20000)) << c.what;
        EXPECT_TRUE(window.Timer_RT->isActive()) << c.what;
        service.setQuoteLine("SAP.DE", codes,
                             "\"4:00pm\",12,+2.00,\"+20.00%\",11.9,12.1,10,123456,\"9 - 13\",\"SAP SE\",\"\"\r\n");
        ASSERT_TRUE(runEventsUntil([&] { return window.Label_FULLNAME->text() == "SAP SE"; }, 20000)) << c.what;
        EXPECT_EQ(window.Label_RT_PRICE->text(), "12") << c.what;
    }
    window.Timer_RT->stop();
    EXPECT_TRUE(services.boxes->boxes.empty());
}
