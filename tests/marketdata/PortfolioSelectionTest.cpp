// The portfolio selection's commands with a recording window, against the local quote
// service: choosing, creating, renaming and deleting portfolios, adding and removing shares,
// deleting a price file, the company search and a share's key figures.
#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QFileInfo>

#include "indicators/PriceStatistics.h"
#include "marketdata/IndexComposition.h"
#include "marketdata/PortfolioLists.h"
#include "marketdata/PortfolioSelection.h"
#include "marketdata/PriceFiles.h"
#include "marketdata/WebFixture.h"
#include "platform/SettingsStore.h"
#include "shell/ShellState.h"
#include "shell/WebAnswerMessages.h"

// gtest calls this overload to print QString values in failure messages, shown quoted.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

using marketdata::PortfolioSelection;
using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

// Records what PortfolioSelection does to its window: counters for closes, main-window shows, tree
// fills and the wait cursor, and fields for combos, lists and selections. Input_Box logs each
// title and prompt and hands out the queued typed answers one by one, then an empty string once
// they run out.
struct RecordingSelectionWindow final : marketdata::PortfolioSelectionView {
    // Counts up on wait and down on normal, so 0 means every wait cursor was turned off again.
    void Set_Wait_Cursor(bool waiting) override { waits += waiting ? 1 : -1; }
    QString Combo_Index_Text() override { return combo; }
    void Set_Combo_Index_Text(const QString& text) override { combo = text; }
    QString Label_INDEX_Text() override { return labelIndex; }
    int Check_Auto_Update_Index_Value() override { return check; }
    void Set_Check_Auto_Update_Index_Value(int value) override { check = value; }
    void Fill_List_Stocks_All(const QStringList& symbols, const QString& count) override {
        stocksAll = symbols;
        stocksAllCount = count;
    }
    QString Selected_Stock_All() override { return selectedAll; }
    void Select_Stock_All(const QString& symbol) override { selectedAll = symbol; }
    int Selected_Portfolio_Stock_Index() override { return selectedStock; }
    // value() gives an empty string for the -1 of no selection or any position past the end.
    QString Selected_Portfolio_Stock() override { return portfolioStocks.value(selectedStock); }
    // Selects the last shown portfolio stock; with none shown this gives -1, meaning no selection.
    void Select_Last_Portfolio_Stock() override { selectedStock = static_cast<int>(portfolioStocks.size()) - 1; }
    QString Input_Box(const QString& prompt, const QString& title) override {
        inputs.append(title + " | " + prompt);
        return typed.isEmpty() ? QString() : typed.takeFirst();
    }
    void Close_Window() override { ++closed; }
    void Show_Main_Window() override { ++mainShown; }
    QString Label_PortfolioName() override { return mainPortfolio; }
    void Set_Label_PortfolioName(const QString& text) override { mainPortfolio = text; }
    void Fill_TreeView_Portfolio() override { ++treeFills; }

    QString combo, labelIndex, selectedAll, stocksAllCount, mainPortfolio;
    int check = 0, selectedStock = -1, closed = 0, mainShown = 0, treeFills = 0, waits = 0;
    QStringList stocksAll, portfolioStocks, inputs, typed, comboItems;
};

// WebFixture supplies files, msg, texts, settings, quotes, fundamentals and a local quote server.
// The members here are built in order from those, and the selection receives all its services in
// one braced aggregate.
struct PortfolioSelectionTest : webtest::WebFixture {
    PriceSeries prices;
    PriceStatistics statistics;
    PriceFiles priceFiles{prices, statistics, files, settings, *services.clock};
    PortfolioLists portfolios{files, msg, texts};
    ShellState shell;
    marketdata::IndexComposition composition{quotes, portfolios, msg, texts};
    PortfolioSelection selection{{files, msg, texts, settings, shell, *services.connection, portfolios, priceFiles,
                                  quotes, fundamentals, composition}};
    RecordingSelectionWindow window;

    PortfolioSelectionTest() {
        // Routes the selection steps of PortfolioLists into the recording window, so the combo's
        // names land in comboItems and the shown portfolio's stocks in portfolioStocks.
        portfolios.Fill_Selection_Combo_Index_Step = [this](const QStringList& names) { window.comboItems = names; };
        portfolios.Selection_Combo_Index_Text_Step = [this] { return window.combo; };
        portfolios.Show_Selection_Portfolio_Step = [this](const QString& label, const QStringList& stocks,
                                                          const QString&) {
            window.labelIndex = label;
            window.portfolioStocks = stocks;
        };
        // An empty template and two portfolios, plus four price files (one an index) and a file
        // that is no price file, which the share list must leave out.
        folder.writeFile("DATA/PORTFOLIOS/.List", "");
        folder.writeFile("DATA/PORTFOLIOS/^DAXPORT.List", "SAP.DE\r\nBAS.DE\r\n");
        folder.writeFile("DATA/PORTFOLIOS/^DJI.List", "AA\r\nIBM\r\n");
        for (const char* symbol : {"SAP.DE", "BAS.DE", "BMW.DE", "^GDAXI"})
            folder.writeFile(QString("DATA/Kurse/%1.csv").arg(symbol), "2026/12/10,1,1,1,1,1\r\n");
        folder.writeFile("DATA/Kurse/readme.txt", "no prices");
        selection.setView(&window);
    }
    const auto& boxes() const { return services.boxes->boxes; }
    QStringList titles() const {
        QStringList list;
        for (const auto& box : boxes()) list.append(box.title);
        return list;
    }
    QByteArray list(const QString& name) const { return folder.readFile("DATA/PORTFOLIOS/" + name + ".List"); }
    bool exists(const QString& name) const {
        return QFileInfo::exists(folder.programPath() + "/DATA/PORTFOLIOS/" + name + ".List");
    }
    // Sets the combo text and then raises its click, the way a user picks a portfolio.
    void show(const QString& name) {
        window.combo = name;
        selection.Combo_Index_Click();
    }
};

}  // namespace

TEST_F(PortfolioSelectionTest, TheLoadFillsTheListsAndShowsThePortfolioOfTheText) {
    // Stored as 1.0, the setting comes back normalised to 1 and ticks the check box.
    settings.Save_Setting("Portfolio", "Portfolio_AutoUpdate", "1.0");
    window.combo = "^DAXPORT";
    selection.Initialise();
    EXPECT_EQ(window.comboItems, (QStringList{"^DAXPORT", "^DJI"}));
    EXPECT_EQ(window.check, 1);
    EXPECT_EQ(settings.Portfolio_Auto_Update, "1");
    // Every share with a price file, without indices and other files.
    EXPECT_EQ(window.stocksAll, (QStringList{"BAS.DE", "BMW.DE", "SAP.DE"}));
    EXPECT_EQ(window.stocksAllCount, "3");
    EXPECT_EQ(window.portfolioStocks, (QStringList{"SAP.DE", "BAS.DE"}));
    // ^DAXPORT is not in the selection index table.
    EXPECT_EQ(window.labelIndex, "Unbekannt");
}

TEST_F(PortfolioSelectionTest, OkLoadsThePortfolioOrWarnsAndStoresBothSettings) {
    window.mainPortfolio = "^OLD";
    window.check = 1;
    show("^DAXPORT");
    // OK with a list file closes this window, shows the main window, loads the portfolio into
    // PortfolioLists and the shell state, refills the tree and stores both settings.
    selection.CMD_OK_Click();
    EXPECT_EQ(window.closed, 1);
    EXPECT_EQ(window.mainShown, 1);
    EXPECT_EQ(shell.Current_Portfolio_Name, "^DAXPORT");
    EXPECT_EQ(shell.Current_Index_Display_Name, window.labelIndex);
    EXPECT_EQ(portfolios.Portfolio_List_Relative_Path, "PORTFOLIOS\\^DAXPORT.List");
    EXPECT_EQ(portfolios.Portfolio_Count, 2);
    EXPECT_EQ(window.mainPortfolio, "^DAXPORT");
    EXPECT_EQ(window.treeFills, 1);
    EXPECT_EQ(settings.Setting("Portfolio", "Portfolio_AutoUpdate"), "1");
    EXPECT_EQ(settings.Setting("Portfolio", "Portfolio_Name"), "^DAXPORT");
    // ^DAXPORT is no index: the automatic check says so.
    EXPECT_EQ(titles(), QStringList{texts.Msg_No_Update_Possible_Header});

    // A name without a list file: the warning, the window stays, the settings are stored
    // (the check box's value only counts with a file).
    PortfolioSelection other{{files, msg, texts, settings, shell, *services.connection, portfolios, priceFiles, quotes,
                              fundamentals, composition}};
    RecordingSelectionWindow second;
    other.setView(&second);
    second.combo = " ^GONE ";
    second.check = 1;
    other.CMD_OK_Click();
    // Without a file the window stays open, the warning names the trimmed symbol, and the tree is
    // still refilled.
    EXPECT_EQ(second.closed, 0);
    EXPECT_EQ(boxes().back().title, texts.Msg_No_File_For_Index_Header);
    EXPECT_EQ(boxes().back().prompt,
              texts.Msg_No_File_For_Index_Text_01 + "^GONE" + texts.Msg_No_File_For_Index_Text_02);
    EXPECT_EQ(boxes().back().style, 48);
    EXPECT_EQ(settings.Setting("Portfolio", "Portfolio_AutoUpdate"), "0");
    EXPECT_EQ(settings.Setting("Portfolio", "Portfolio_Name"), "^GONE");
    EXPECT_EQ(second.treeFills, 1);
}

TEST_F(PortfolioSelectionTest, ANewPortfolioIsACopyOfTheTemplateUnderTheTypedName) {
    folder.writeFile("DATA/PORTFOLIOS/.List", "^GDAXI\r\n");
    window.typed = {"favoriten"};
    // The typed name gets a leading caret and is upper-cased, so favoriten becomes ^FAVORITEN. The
    // template's content is copied, and then the new portfolio is put in the combo, shown, and
    // announced in a box.
    selection.CMD_PORTFOLIO_NEW_Click();
    EXPECT_EQ(list("^FAVORITEN"), "^GDAXI\r\n");
    EXPECT_EQ(window.combo, "^FAVORITEN");
    EXPECT_EQ(window.portfolioStocks, QStringList{"^GDAXI"});
    EXPECT_EQ(window.inputs, QStringList{texts.Txt_Porfolio_New_Create + " | " + texts.Txt_Porfolio_New_Name});
    EXPECT_EQ(boxes().back().title, texts.Msg_Portfolio_Was_Created_Header);

    window.typed = {"^abc"};
    // A caret typed by the user is not doubled: ^abc gives ^ABC.
    selection.CMD_PORTFOLIO_NEW_Click();
    EXPECT_TRUE(exists("^ABC"));

    // An existing name asks first; No keeps the list.
    services.boxes->answers = {platform::MsgAnswerNo};
    window.typed = {"daxport"};
    selection.CMD_PORTFOLIO_NEW_Click();
    EXPECT_EQ(boxes().back().title, texts.Msg_Portfolio_Already_Exists_Header);
    EXPECT_EQ(list("^DAXPORT"), "SAP.DE\r\nBAS.DE\r\n");

    // Nothing typed: nothing happens.
    const std::size_t shown = boxes().size();
    selection.CMD_PORTFOLIO_NEW_Click();
    EXPECT_EQ(boxes().size(), shown);
}

TEST_F(PortfolioSelectionTest, NamesThatAreNoFileNamesAreRefused) {
    // Names holding a climb, a slash, a backslash or a question mark are refused for both creating
    // and renaming; ^DJI stays, and nothing is created outside the portfolio folder.
    for (const char* typed : {"../evil", "a/b", "x\\y", "what?"}) {
        window.typed = {typed};
        selection.CMD_PORTFOLIO_NEW_Click();
        EXPECT_EQ(boxes().back().title, texts.Msg_Wrong_Entry_Header) << typed;
        window.typed = {typed};
        show("^DJI");
        selection.CMD_PORTFOLIO_RENAME_Click();
        EXPECT_EQ(boxes().back().title, texts.Msg_Wrong_Entry_Header) << typed;
    }
    EXPECT_TRUE(exists("^DJI"));
    EXPECT_FALSE(QFileInfo::exists(folder.programPath() + "/DATA/evil.List"));
}

TEST_F(PortfolioSelectionTest, WithoutTheTemplateNoPortfolioIsCreated) {
    QFile::remove(folder.programPath() + "/DATA/PORTFOLIOS/.List");
    window.typed = {"neu"};
    selection.CMD_PORTFOLIO_NEW_Click();
    EXPECT_FALSE(exists("^NEU"));
    // The missing template is reported as a missing system file, and no list is created.
    EXPECT_EQ(boxes().back().title, texts.Msg_System_File_Not_Available_Header);
}

TEST_F(PortfolioSelectionTest, RenamingMovesTheListAndALetterCaseChangeKeepsIt) {
    show("^DAXPORT");
    window.typed = {"^daxport"};  // the same name: nothing happens
    selection.CMD_PORTFOLIO_RENAME_Click();
    EXPECT_TRUE(boxes().empty());

    // deutschland becomes ^DEUTSCHLAND. The file moves with its content, and the combo and the
    // confirmation both use the new name.
    window.typed = {"deutschland"};
    selection.CMD_PORTFOLIO_RENAME_Click();
    EXPECT_FALSE(exists("^DAXPORT"));
    EXPECT_EQ(list("^DEUTSCHLAND"), "SAP.DE\r\nBAS.DE\r\n");
    EXPECT_EQ(window.combo, "^DEUTSCHLAND");
    EXPECT_EQ(boxes().back().prompt, texts.Msg_Portfolio_Was_Renamed_Text_01 + "^DEUTSCHLAND");

    // Only the letter case differs: the one file takes the new name, nothing is lost.
    folder.writeFile("DATA/PORTFOLIOS/^mix.List", "XOM\r\n");
    // The typed name is upper-cased before it is compared, so ^MIX differs from the shown ^mix and
    // the rename goes ahead, leaving one file under the new spelling.
    show("^mix");
    window.typed = {"^MIX"};
    selection.CMD_PORTFOLIO_RENAME_Click();
    EXPECT_TRUE(QFileInfo::exists(folder.programPath() + "/DATA/PORTFOLIOS/^MIX.List"));
    EXPECT_FALSE(QFileInfo::exists(folder.programPath() + "/DATA/PORTFOLIOS/^mix.List"));
    EXPECT_EQ(list("^MIX"), "XOM\r\n");
}

TEST_F(PortfolioSelectionTest, RenamingAPortfolioWithoutItsFileSaysSo) {
    // The file checked is the one named by the combo text. Its absence is reported with the full
    // path, and no ^OTHER list is created.
    window.combo = "^NOFILE";
    window.typed = {"other"};
    selection.CMD_PORTFOLIO_RENAME_Click();
    EXPECT_EQ(boxes().back().title, texts.Msg_File_Not_Available_Header);
    EXPECT_TRUE(boxes().back().prompt.endsWith("/DATA/PORTFOLIOS/^NOFILE.List"));
    EXPECT_FALSE(exists("^OTHER"));
}

// The question says that the existing list is replaced by the renamed one (not by an empty
// one, as it said before), and No, its default, keeps both lists.
TEST_F(PortfolioSelectionTest, RenamingOntoAnotherPortfolioAsksFirst) {
    show("^DAXPORT");
    window.typed = {"dji"};
    selection.CMD_PORTFOLIO_RENAME_Click();  // No
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().front().title, texts.Msg_Portfolio_Already_Exists_Header);
    // The prompt names the target, then the portfolio being renamed, each followed by CRLF, and
    // ends with the closing question text.
    EXPECT_EQ(boxes().front().prompt, texts.Msg_Portfolio_Already_Exists_Text_01 + "^DJI\r\n" +
                                          texts.Msg_Portfolio_Already_Exists_Renamed_Text_02 + "^DAXPORT\r\n" +
                                          texts.Msg_Portfolio_Already_Exists_Text_03);
    EXPECT_EQ(list("^DJI"), "AA\r\nIBM\r\n");
    EXPECT_EQ(list("^DAXPORT"), "SAP.DE\r\nBAS.DE\r\n");

    // Yes replaces ^DJI's content with ^DAXPORT's and removes ^DAXPORT.
    services.boxes->answers = {platform::MsgAnswerYes};
    window.typed = {"dji"};
    selection.CMD_PORTFOLIO_RENAME_Click();
    EXPECT_EQ(list("^DJI"), "SAP.DE\r\nBAS.DE\r\n");
    EXPECT_FALSE(exists("^DAXPORT"));
}

// Every question before a portfolio list or a price file is replaced or deleted has No as
// its default button, so a Return destroys nothing; the recording boxes answer it so.
TEST_F(PortfolioSelectionTest, EveryQuestionBeforeAListOrFileGoesHasNoAsItsDefault) {
    // Each case sets up a command that would replace or delete something, and names the title of
    // the question it must raise first.
    const struct {
        const char* what;
        std::function<void()> ask;
        QString title;
    } questions[] = {
        {"a new portfolio onto an existing one",
         [&] {
             window.typed = {"dji"};
             selection.CMD_PORTFOLIO_NEW_Click();
         },
         texts.Msg_Portfolio_Already_Exists_Header},
        {"a rename onto an existing one",
         [&] {
             window.typed = {"dji"};
             selection.CMD_PORTFOLIO_RENAME_Click();
         },
         texts.Msg_Portfolio_Already_Exists_Header},
        {"the portfolio deleted", [&] { selection.CMD_PORTFOLIO_DELETE_Click(); },
         texts.Msg_Warning_Data_Will_Be_Deleted_Header},
        {"a price file deleted",
         [&] {
             window.selectedAll = "SAP.DE";
             selection.CMD_STOCK_DELETE_Click();
         },
         texts.Msg_Warning_Data_Will_Be_Deleted_Header},
    };
    // Before each case ^DAXPORT is shown again and the recorded boxes are cleared, so front() is
    // the first box that case raised. Afterwards both lists and the price file must be unchanged.
    for (const auto& q : questions) {
        show("^DAXPORT");
        services.boxes->boxes.clear();
        q.ask();
        ASSERT_FALSE(boxes().empty()) << q.what;
        EXPECT_EQ(boxes().front().title, q.title) << q.what;
        EXPECT_EQ(boxes().front().style, platform::MsgStyleQuestionDefaultNo) << q.what;
        EXPECT_EQ(list("^DAXPORT"), "SAP.DE\r\nBAS.DE\r\n") << q.what;
        EXPECT_EQ(list("^DJI"), "AA\r\nIBM\r\n") << q.what;
        EXPECT_TRUE(QFileInfo::exists(folder.programPath() + "/DATA/Kurse/SAP.DE.csv")) << q.what;
    }
}

TEST_F(PortfolioSelectionTest, DeletingThePortfolioShowsTheDowJones) {
    show("^DAXPORT");
    services.boxes->answers = {platform::MsgAnswerYes};
    selection.CMD_PORTFOLIO_DELETE_Click();
    EXPECT_FALSE(exists("^DAXPORT"));
    EXPECT_EQ(titles(),
              (QStringList{texts.Msg_Warning_Data_Will_Be_Deleted_Header, texts.Msg_Portfolio_Was_Deleted_Header}));
    // After the delete the combo falls back to ^DJI, the combo list is refilled without the
    // deleted name, ^DJI's shares are shown and the share list is kept.
    EXPECT_EQ(window.combo, "^DJI");
    EXPECT_EQ(window.comboItems, QStringList{"^DJI"});
    EXPECT_EQ(window.portfolioStocks, (QStringList{"AA", "IBM"}));
    EXPECT_EQ(window.stocksAll, (QStringList{"BAS.DE", "BMW.DE", "SAP.DE"}));

    // No keeps the ^DJI list that is now shown.
    services.boxes->answers = {platform::MsgAnswerNo};
    selection.CMD_PORTFOLIO_DELETE_Click();
    EXPECT_TRUE(exists("^DJI"));
}

TEST_F(PortfolioSelectionTest, DeletingThePortfolioWithoutADowJonesListLeavesNoneOfItsSharesShown) {
    // With ^DJI's file gone as well, the fallback still sets the combo and takes its label from
    // the selection table, but none of the deleted ^DAXPORT's shares may stay shown.
    ASSERT_TRUE(QFile::remove(folder.programPath() + "/DATA/PORTFOLIOS/^DJI.List"));
    show("^DAXPORT");
    services.boxes->answers = {platform::MsgAnswerYes};
    selection.CMD_PORTFOLIO_DELETE_Click();
    EXPECT_EQ(window.combo, "^DJI");
    EXPECT_TRUE(window.portfolioStocks.isEmpty()) << qPrintable(window.portfolioStocks.join(","));
    EXPECT_EQ(window.labelIndex, "Dow Jones Industrial");
}

TEST_F(PortfolioSelectionTest, AddingToAnIndexPortfolioOffersTheCompositionCheckFirst) {
    show("^DAXPORT");
    window.selectedAll = "bmw.de";
    // ^DAXPORT is no known index, so the share is added at once with no box. bmw.de is upper-cased
    // to BMW.DE, the list is shown again with the new last entry selected, and the wait cursor
    // count returns to 0.
    selection.CMD_Portfolio_Add_Stock_Click();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(list("^DAXPORT"), "SAP.DE\r\nBAS.DE\r\nBMW.DE\r\n");
    EXPECT_EQ(window.portfolioStocks.size(), 3);
    EXPECT_EQ(window.selectedStock, 2);
    EXPECT_EQ(window.waits, 0);

    // ^DJI is a known index: No adds the share, Yes checks the composition instead.
    show("^DJI");
    services.boxes->answers = {platform::MsgAnswerNo};
    selection.CMD_Portfolio_Add_Stock_Click();
    EXPECT_EQ(boxes().back().title, texts.Msg_Portfolio_Is_Known_Header);
    EXPECT_EQ(list("^DJI"), "AA\r\nIBM\r\nBMW.DE\r\n");
    window.selectedAll = "SAP.DE";
    services.boxes->answers = {platform::MsgAnswerYes};
    selection.CMD_Portfolio_Add_Stock_Click();
    EXPECT_EQ(list("^DJI"), "AA\r\nIBM\r\nBMW.DE\r\n");
    // Yes requests ^DJI's composition page from the local server, with the caret percent-encoded
    // as %5E, and makes ^DJI the current portfolio, without adding SAP.DE.
    EXPECT_TRUE(server.targets().contains("/q/cp?s=%5EDJI"));
    EXPECT_EQ(shell.Current_Portfolio_Name, "^DJI");
}

TEST_F(PortfolioSelectionTest, AddingAShareTheListHoldsOrNoneIsRefused) {
    show("^DAXPORT");
    // With no share selected the warning names the portfolio. A share the list already holds,
    // compared without regard to letter case, is refused and the file stays as it was.
    selection.CMD_Portfolio_Add_Stock_Click();
    EXPECT_EQ(boxes().back().title, texts.Msg_No_Stock_Choosen_Header);
    EXPECT_EQ(boxes().back().prompt,
              texts.Msg_Delete_Stock_Text_03 + "^DAXPORT\r\n" + texts.Msg_Please_Verify_Selection_Text_01);
    window.selectedAll = "sap.de";
    selection.CMD_Portfolio_Add_Stock_Click();
    EXPECT_EQ(boxes().back().title, texts.Msg_Stock_Already_In_Portfolio_Header);
    EXPECT_EQ(list("^DAXPORT"), "SAP.DE\r\nBAS.DE\r\n");
}

TEST_F(PortfolioSelectionTest, AnotherWindowsListInMemoryIsNeverWrittenIntoTheShownPortfolio) {
    show("^DAXPORT");
    // The tile map loads another list meanwhile.
    portfolios.Load_Portfolio_File(portfolios.Portfolio_File_Path("^DJI"));
    window.selectedStock = 1;  // BAS.DE
    // The delete works on the ^DAXPORT file that is shown, not on the ^DJI list PortfolioLists
    // holds in memory; the add below does the same.
    selection.CMD_Portfolio_Delete_Stock_Click();
    EXPECT_EQ(list("^DAXPORT"), "SAP.DE\r\n");
    EXPECT_EQ(list("^DJI"), "AA\r\nIBM\r\n");

    portfolios.Load_Portfolio_File(portfolios.Portfolio_File_Path("^DJI"));
    window.selectedAll = "BMW.DE";
    selection.CMD_Portfolio_Add_Stock_Click();
    EXPECT_EQ(list("^DAXPORT"), "SAP.DE\r\nBMW.DE\r\n");

    // An entry that changed since it was shown is left alone.
    folder.writeFile("DATA/PORTFOLIOS/^DAXPORT.List", "XOM\r\nSAP.DE\r\nBMW.DE\r\n");
    window.selectedStock = 1;  // shown: BMW.DE, now SAP.DE at that place
    selection.CMD_Portfolio_Delete_Stock_Click();
    // The shown entry at position 1 no longer matches the file, so nothing is removed and the
    // window is refilled with the file's current content.
    EXPECT_EQ(list("^DAXPORT"), "XOM\r\nSAP.DE\r\nBMW.DE\r\n");
    EXPECT_EQ(window.portfolioStocks, (QStringList{"XOM", "SAP.DE", "BMW.DE"}));
}

TEST_F(PortfolioSelectionTest, RemovingWithoutASelectionWarns) {
    show("^DAXPORT");
    // selectedStock is still -1, so the warning names the shown portfolio.
    selection.CMD_Portfolio_Delete_Stock_Click();
    EXPECT_EQ(boxes().back().title, texts.Msg_No_Stock_Chosen_Header);
    EXPECT_EQ(boxes().back().prompt, texts.Msg_Delete_Stock_From_Portfolio_Text_01 + "^DAXPORT");
    EXPECT_EQ(boxes().back().style, 48);
}

TEST_F(PortfolioSelectionTest, DeletingAPriceFileKeepsTheShareInThePortfolios) {
    show("^DAXPORT");
    // Without a selected share the command only warns. With Yes, only the price file is removed:
    // the share list is refilled without SAP.DE, while the portfolio list keeps it.
    selection.CMD_STOCK_DELETE_Click();
    EXPECT_EQ(boxes().back().title, texts.Msg_No_Stock_Chosen_Header);
    window.selectedAll = "SAP.DE";
    services.boxes->answers = {platform::MsgAnswerYes};
    selection.CMD_STOCK_DELETE_Click();
    EXPECT_FALSE(QFileInfo::exists(folder.programPath() + "/DATA/Kurse/SAP.DE.csv"));
    EXPECT_EQ(window.stocksAll, (QStringList{"BAS.DE", "BMW.DE"}));
    EXPECT_EQ(list("^DAXPORT"), "SAP.DE\r\nBAS.DE\r\n");
    EXPECT_EQ(boxes().back().prompt, texts.Msg_Stock_Was_Deleted_Text_01 + "SAP.DE");
}

TEST_F(PortfolioSelectionTest, TheCompanySearchSaysWhatItFound) {
    service.setLookupPage("bmw",
                          CannedAnswer::html(CannedQuoteService::lookupPage("bmw.de", "Bayerische Motoren Werke")));
    service.setLookupPage("vw", CannedAnswer::html(CannedQuoteService::lookupPage("VOW3.DE", "Volkswagen")));
    window.typed = {"bmw"};
    // Found symbols are upper-cased, and so is the company name in the prompt. BMW.DE, which has a
    // price file here, ends up selected in the share list.
    selection.CMD_SEARCH_NEW_Click();
    EXPECT_EQ(boxes().back().title, texts.Msg_Stock_Found_Header);
    EXPECT_EQ(boxes().back().prompt, texts.Msg_Stock_Found_Text_01 + "BAYERISCHE MOTOREN WERKE" +
                                         texts.Msg_Stock_Found_Text_02 + "BMW.DE\r\n" + texts.Msg_Stock_Found_Text_03 +
                                         "\r\n" + texts.Msg_Stock_Found_Text_04);
    EXPECT_EQ(window.selectedAll, "BMW.DE");

    window.typed = {"vw"};
    selection.CMD_SEARCH_NEW_Click();
    // VOW3.DE has no price file here; its prompt ends with Text_05 and the selection stays on
    // BMW.DE.
    EXPECT_TRUE(boxes().back().prompt.endsWith("VOW3.DE\r\n" + texts.Msg_Stock_Found_Text_05));
    EXPECT_EQ(window.selectedAll, "BMW.DE");

    // The service's page without a hit: no share found.
    service.setLookupPage("nothing", CannedAnswer::html(CannedQuoteService::lookupPageWithoutHit()));
    window.typed = {"nothing"};
    selection.CMD_SEARCH_NEW_Click();
    EXPECT_EQ(boxes().back().title, texts.Msg_No_Stock_Found_Header);
}

// The company search against a lookup service that fails: one message that says what
// happened (an error answer, none, one that cannot be read, a time-out, no connection),
// nothing selected. Before, each was said as "Zu diesem Namen wurde keine Aktie gefunden".
TEST_F(PortfolioSelectionTest, TheCompanySearchSaysWhatTheServiceMet) {
    // Both set-up calls are made once before the loop, so every failure case runs with them in
    // place. Each case must give exactly one box, equal to what failureSaid derives for the local
    // host and the search text, and must leave nothing selected.
    quotes.Name_Waits_With(texts);
    Say_No_Answers_Of(client, msg, texts);
    for (const testsupport::FailingService& c :
         testsupport::failingServices(CannedAnswer::html("<html><body>Wartungsarbeiten</body></html>"))) {
        SCOPED_TRACE(c.what);
        failAs(c);
        service.setLookupPage("bmw", c.answer);
        window.typed = {"bmw"};
        services.boxes->boxes.clear();
        selection.CMD_SEARCH_NEW_Click();
        ASSERT_EQ(boxes().size(), 1u);
        const testsupport::SaidBox said =
            testsupport::failureSaid(c, texts, "127.0.0.1", texts.Txt_Asking_Search + "bmw");
        EXPECT_EQ(boxes()[0].title, said.title);
        EXPECT_EQ(boxes()[0].prompt, said.prompt);
        EXPECT_EQ(window.selectedAll, "");
    }
}

TEST_F(PortfolioSelectionTest, KeyFiguresOfTheSelectedShare) {
    // The canned line holds seven comma-separated fields. The prompt shows the quoted name first,
    // then the first five figures each after its label, and leaves out 1200000.
    service.setQuoteLine("SAP.DE", "ret8j4j1a2n", "17.5,5.1,150,9.1B,170B,1200000,\"SAP SE\"\r\n");
    // An empty symbol is refused with the no-share box.
    selection.Show_Stock_Info("");
    EXPECT_EQ(boxes().back().title, texts.Msg_No_Stock_Chosen_Header);
    selection.Show_Stock_Info("SAP.DE");
    EXPECT_EQ(boxes().back().title, texts.Msg_More_Info_About_Stock_Header);
    EXPECT_EQ(boxes().back().prompt,
              "SAP SE\r\nPrice/Earning:17.5\r\nEarnings Per Share(EPS):5.1\r\nTARGET:150\r\n"
              "EBITA:9.1B\r\nCapital:170B");
    // The service knows no such share (404): no figures of another share, and the box says
    // what the service answered; it said "Keine Internet-Verbindung".
    selection.Show_Stock_Info("BAS.DE");
    EXPECT_EQ(boxes().back().title, texts.Msg_More_Info_About_Stock_Header);
    EXPECT_EQ(boxes().back().prompt, texts.Txt_Realtime_Error_Answer + "BAS.DE (HTTP 404)");
    // An answer that came but cannot be read is said as such, as the realtime board says it:
    // the service answered, so it is no missing connection.
    service.setQuote("ERR", "ret8j4j1a2n", CannedAnswer::html("<html><body>Sorry, an error occurred.</body></html>"));
    selection.Show_Stock_Info("ERR");
    EXPECT_EQ(boxes().back().title, texts.Msg_Answer_Refused_Header);
    EXPECT_EQ(boxes().back().prompt, texts.Txt_Realtime_Unreadable + "ERR");
    // The literal pins the German wording of Txt_Realtime_Unreadable.
    EXPECT_EQ(boxes().back().prompt, QString::fromUtf8("Antwort in unbekanntem Format für: ERR"));
    services.connection->connected = false;
    const std::size_t requests = server.targets().size();
    // With the connection marked down, the missing connection is reported and no request reaches
    // the server, so the count of targets stays the same.
    selection.Show_Stock_Info("SAP.DE");
    EXPECT_EQ(boxes().back().title, texts.Msg_Internet_Not_Available_Header);
    EXPECT_EQ(server.targets().size(), requests);
}

// The key figures ("i") of a share the service answers with an error or with nothing, right
// after the connection test found the service: the box says what the service did with the
// share, never that there is no internet connection. Only a service that cannot be reached
// is said as a missing connection.
TEST_F(PortfolioSelectionTest, KeyFiguresSayWhatTheServiceAnsweredForTheShare) {
    // The server closes this connection without sending an answer.
    CannedAnswer dropped;
    dropped.dropConnection = true;
    const struct {
        const char* what;
        CannedAnswer answer;
        QString prompt;
    } cases[] = {
        {"error status", CannedAnswer::text("Internal error", 500),
         QString::fromUtf8("Fehlerantwort des Kursdienstes für: SAP.DE (HTTP 500)")},
        {"empty answer", CannedAnswer::text(""), QString::fromUtf8("Keine Antwort des Kursdienstes für: SAP.DE")},
        {"connection closed unanswered", dropped, QString::fromUtf8("Keine Antwort des Kursdienstes für: SAP.DE")},
    };
    // Each case replaces SAP.DE's answer. An error status keeps its code in the prompt, while an
    // empty answer and a dropped connection give the same no-answer text.
    for (const auto& c : cases) {
        service.setQuote("SAP.DE", "ret8j4j1a2n", c.answer);
        services.boxes->boxes.clear();
        selection.Show_Stock_Info("SAP.DE");
        ASSERT_EQ(boxes().size(), 1u) << c.what;
        EXPECT_EQ(boxes()[0].title, texts.Msg_More_Info_About_Stock_Header) << c.what;
        EXPECT_EQ(boxes()[0].prompt, c.prompt) << c.what;
    }
    // Only after going offline does the box report a missing internet connection.
    goOffline();
    services.boxes->boxes.clear();
    selection.Show_Stock_Info("SAP.DE");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, texts.Msg_Internet_Not_Available_Header);
}
