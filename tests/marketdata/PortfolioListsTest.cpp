/*
 * Exercises PortfolioLists against a temporary program folder: how it reads and writes the .List
 * files under DATA/PORTFOLIOS and DATA/SECTORS, fills the portfolio combos and finds index display
 * names. A RecordingView stands in for the window, and the fixture routes each step callback of
 * PortfolioLists into that view's fields. Each test then reads the outcome from the view, the
 * recorded message boxes and the files on disk. Before each test the fixture writes a ^DAX list
 * and an index-name file, and sets several language texts to literals so that box titles and
 * prompts can be compared as plain strings. The IndexNames test compares the two index name tables
 * entry by entry.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "marketdata/IndexNames.h"
#include "marketdata/PortfolioLists.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "support/TestSupport.h"

namespace {

// Keeps whatever PortfolioLists sets on the view in plain fields. The getters return fields that a
// test fills beforehand (mainSymbol, nodePath), so the test controls what the code under test
// reads back.
struct RecordingView : PortfolioListsView {
    // Appends rather than overwrites, so a test can check that the wait cursor is turned on and
    // then off again, in that order.
    void Set_Wait_Cursor(bool waiting) override { cursor.append(waiting ? "wait" : "normal"); }
    void Set_Label_AMT_STOCKS(const QString& text) override { amtStocks = text; }
    QString Label_AktienSymbol() override { return mainSymbol; }
    void Set_Label_AktienSymbol(const QString& text) override { mainSymbol = text; }
    void Set_Label_PortfolioName(const QString& text) override { portfolioName = text; }
    QString Selected_Portfolio_Node_Path() override { return nodePath; }
    QStringList cursor, selectionCombo, simulationCombo, selectionStocks;
    // symbolWhenTableOpened is filled by the table step with mainSymbol as it stands when the
    // table opens, which lets a test tell the symbol the table saw from the one restored
    // afterwards.
    QString amtStocks, mainSymbol, portfolioName, nodePath, selectionText, labelIndex,
        stockAmount, tableLabel, tableCombo, symbolWhenTableOpened;
};

// Members are built in declaration order and each takes references to those above it, so files,
// msg and texts must exist before lists is constructed.
struct PortfolioListsTest : ::testing::Test {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    FileServices files{folder.programPath(), *services.clock};
    platform::MessageBoxService msg{*services.boxes};
    LanguageTexts texts{files, msg};
    PortfolioLists lists{files, msg, texts};
    RecordingView view;

    PortfolioListsTest() {
        // The view is set first because the loading and showing methods report through it.
        lists.setView(&view);
        // The Step members are callable hooks. Each lambda here copies its arguments into the
        // view, so a test can read exactly what PortfolioLists passed out.
        lists.Fill_Selection_Combo_Index_Step = [this](const QStringList& names) { view.selectionCombo = names; };
        lists.Selection_Combo_Index_Text_Step = [this] { return view.selectionText; };
        lists.Show_Selection_Portfolio_Step = [this](const QString& label, const QStringList& stocks,
                                                     const QString& amount) {
            view.labelIndex = label;
            view.selectionStocks = stocks;
            view.stockAmount = amount;
        };
        lists.Fill_Simulation_Combo_Index_Step = [this](const QStringList& names) { view.simulationCombo = names; };
        // Saves mainSymbol and then overwrites it, imitating a table window that changes the main
        // symbol while it loads; OpeningThePortfolioTable checks that the old value is put back.
        lists.Show_Portfolio_Table_Step = [this](const QString& label, const QString& comboText) {
            view.tableLabel = label;
            view.tableCombo = comboText;
            view.symbolWhenTableOpened = view.mainSymbol;
            view.mainSymbol = "CHANGED BY THE TABLE";
        };
        // With these literals the duplicate prompt is Text_01 + symbol + Text_02 + portfolio name,
        // e.g. "Die Aktie SAP.DE ist schon im Portfolio ^MINE".
        texts.Msg_Stock_Already_In_Portfolio_Header = "Schon da";
        texts.Msg_Stock_Already_In_Portfolio_Text_01 = "Die Aktie ";
        texts.Msg_Stock_Already_In_Portfolio_Text_02 = " ist schon im Portfolio ";
        texts.Msg_File_Not_Available_Header = "Keine Datei";
        texts.Msg_File_Not_Available_Text_01 = "Die Datei fehlt:";
        texts.Txt_Unknown_Index = "Unbekannt";
        // Lines end in CRLF. The ^DAX list holds three symbols and Indices.List holds two
        // symbol,name pairs, which the loading test counts.
        folder.writeFile("DATA/PORTFOLIOS/^DAX.List", "SAP.DE\r\nBAS.DE\r\n^GDAXI\r\n");
        folder.writeFile("DATA/Indices.List", "^DJI,Dow Jones Industrial\r\n^GDAXI,DAX\r\n");
    }
    // Builds the absolute path in the form that Load_Portfolio_File and Delete_File_If_Exists are
    // given in these tests.
    QString portfolioFile(const char* name) const {
        return folder.programPath() + "/DATA/PORTFOLIOS/" + name + ".List";
    }
};

}  // namespace

TEST_F(PortfolioListsTest, LoadingReadsTheListAndTheIndexNames) {
    lists.Load_Portfolio_File(portfolioFile("^DAX"));
    EXPECT_EQ(lists.Portfolio_Symbols, QStringList({"SAP.DE", "BAS.DE", "^GDAXI"}));
    EXPECT_EQ(lists.Portfolio_Count, 3);
    // The count reaches the view as text: three symbols give "3".
    EXPECT_EQ(view.amtStocks, "3");
    EXPECT_EQ(lists.Index_Name_Count, 2);
    EXPECT_EQ(lists.Index_Name_Symbols, QStringList({"^DJI", "^GDAXI"}));
    EXPECT_EQ(lists.Index_Name_Texts, QStringList({"Dow Jones Industrial", "DAX"}));
    // One wait and then one normal: the cursor is restored once loading ends.
    EXPECT_EQ(view.cursor, QStringList({"wait", "normal"}));

    // An empty list and a missing index file both give zero counts instead of failing, and no
    // values from the first load survive.
    folder.writeFile("DATA/PORTFOLIOS/^EMPTY.List", "");
    QFile::remove(folder.programPath() + "/DATA/Indices.List");
    lists.Load_Portfolio_File(portfolioFile("^EMPTY"));
    EXPECT_EQ(lists.Portfolio_Count, 0);
    EXPECT_TRUE(lists.Portfolio_Symbols.isEmpty());
    EXPECT_EQ(view.amtStocks, "0");
    EXPECT_EQ(lists.Index_Name_Count, 0);
}

TEST_F(PortfolioListsTest, RemovingAnEntryRewritesTheOthersInOrder) {
    lists.Load_Portfolio_File(portfolioFile("^DAX"));
    // Takes the position of the entry in the loaded Portfolio_Symbols and a portfolio name that is
    // trimmed. Entry 0 (SAP.DE) is dropped and the other two keep their order and CRLF endings.
    ASSERT_TRUE(lists.Save_Portfolio_Without_Stock(0, " ^DAX "));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^DAX.List"), "BAS.DE\r\n^GDAXI\r\n");
    // A name that climbs out of the folder is refused.
    EXPECT_FALSE(lists.Save_Portfolio_Without_Stock(0, "../^DAX"));
    // With the template file .List present, a blank name and an empty portfolio name are both
    // refused, so the template is never written and its content stays as written here.
    folder.writeFile("DATA/PORTFOLIOS/.List", "^GDAXI\r\n");
    EXPECT_FALSE(lists.Save_Portfolio_Without_Stock(0, " "));
    EXPECT_FALSE(lists.Add_Stock_To_Portfolio("XOM", ""));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/.List"), "^GDAXI\r\n");
}

TEST_F(PortfolioListsTest, AddingAShareAlreadyInTheListIsRefused) {
    // The stored symbol is lower case, so the refusal below shows that the duplicate check ignores
    // letter case.
    folder.writeFile("DATA/PORTFOLIOS/^MINE.List", "sap.de\r\n");
    lists.Load_Portfolio_File(portfolioFile("^MINE"));
    view.selectionText = " ^MINE ";
    QStringList fetched;
    // Records the symbols whose key figures would be fetched; a refused add must leave it empty.
    lists.Fetch_Key_Figures_Step = [&](const QString& symbol) { fetched.append(symbol); };
    EXPECT_FALSE(lists.Add_Stock_To_Portfolio("SAP.DE", "^MINE"));
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].title, "Schon da");
    EXPECT_EQ(services.boxes->boxes[0].prompt, "Die Aktie SAP.DE ist schon im Portfolio ^MINE");
    EXPECT_EQ(services.boxes->boxes[0].style, 64);
    EXPECT_TRUE(fetched.isEmpty());
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^MINE.List"), "sap.de\r\n");

    // A new share is appended after the existing lines, whose letter case is kept, and its key
    // figures are fetched once.
    EXPECT_TRUE(lists.Add_Stock_To_Portfolio("BAS.DE", "^MINE"));
    EXPECT_EQ(fetched, QStringList({"BAS.DE"}));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^MINE.List"), "sap.de\r\nBAS.DE\r\n");
    EXPECT_EQ(lists.Portfolio_Symbols, QStringList({"sap.de"}));  // callers reload
}

TEST_F(PortfolioListsTest, IndexCompositionLeavesOutEmptyEntries) {
    // The relative path uses backslashes beneath DATA. Entries that are empty or only blanks are
    // left out, while others such as N/A are written as given.
    ASSERT_TRUE(lists.Save_Index_Composition("PORTFOLIOS\\^DJI.List", {"AA", " ", "", "N/A", "IBM"}));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^DJI.List"), "AA\r\nN/A\r\nIBM\r\n");
    // A relative path that climbs with .. is refused.
    EXPECT_FALSE(lists.Save_Index_Composition("PORTFOLIOS\\..\\x.List", {"AA"}));
}

TEST_F(PortfolioListsTest, DeletingAndCreatingFromTheTemplate) {
    // Without the template file .List there is nothing to copy.
    EXPECT_FALSE(lists.Create_Portfolio_From_Template("^NEW"));  // no template
    folder.writeFile("DATA/PORTFOLIOS/.List", "^GDAXI\r\n");
    ASSERT_TRUE(lists.Create_Portfolio_From_Template("^NEW"));
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^NEW.List"), "^GDAXI\r\n");
    // A name holding a slash is refused.
    EXPECT_FALSE(lists.Create_Portfolio_From_Template("a/b"));

    // Deleting by the lower-case name removes ^NEW.List, and deleting the file once it is gone
    // still returns true.
    EXPECT_TRUE(lists.Delete_File_If_Exists(portfolioFile("^new")));
    EXPECT_FALSE(QFile::exists(portfolioFile("^NEW")));
    EXPECT_TRUE(lists.Delete_File_If_Exists(portfolioFile("^NEW")));
}

TEST_F(PortfolioListsTest, TheCombosListThePortfoliosOnly) {
    // Only files named ^name.List are taken, with the extension matched without regard to letter
    // case. The template .List, MYLIST without a caret and the .txt file are left out, and ^.List
    // shows as a bare caret.
    for (const char* name : {"^DJI.List", "MYLIST.List", ".List", "^notes.txt", "^abc.list", "^.List"})
        folder.writeFile(QString("DATA/PORTFOLIOS/") + name, "");
    lists.Fill_Portfolio_Combos();
    // Sorted without regard to letter case: ^abc comes before ^DAX, although 'a' sorts after 'D'
    // in plain character order.
    const QStringList expected({"^", "^abc", "^DAX", "^DJI"});
    EXPECT_EQ(view.selectionCombo, expected);
    EXPECT_EQ(view.simulationCombo, expected);
}

TEST_F(PortfolioListsTest, ShowingAPortfolioInTheSelectionWindow) {
    folder.writeFile("DATA/PORTFOLIOS/^DJT.List", "CSX\r\nUNP\r\n");
    // The name is trimmed. The label comes from the selection index table, which knows ^DJT even
    // though Indices.List does not list it.
    lists.Show_Portfolio_In_Selection(" ^DJT ");
    EXPECT_EQ(view.labelIndex, "Dow Jones Transport");
    EXPECT_EQ(view.selectionStocks, QStringList({"CSX", "UNP"}));
    EXPECT_EQ(view.stockAmount, "2");
    EXPECT_EQ(view.amtStocks, "2");
    // The stored relative path joins folder and file with a backslash.
    EXPECT_EQ(lists.Portfolio_List_Relative_Path, "PORTFOLIOS\\^DJT.List");

    folder.writeFile("DATA/PORTFOLIOS/.List", "^GDAXI\r\n");  // the template is no portfolio
    // A missing list, a path that climbs out, and an empty or blank name (which would reach the
    // template .List) are all ignored: no label is shown and the earlier relative path is kept.
    for (const char* missing : {"^NONE", "../PORTFOLIOS/^DJT", "", "  "}) {
        view.labelIndex.clear();
        lists.Show_Portfolio_In_Selection(missing);
        EXPECT_TRUE(view.labelIndex.isEmpty()) << missing;
        EXPECT_EQ(lists.Portfolio_List_Relative_Path, "PORTFOLIOS\\^DJT.List") << missing;
    }
    // ^DAX has a list but is no known index, so the label falls back to Txt_Unknown_Index.
    lists.Show_Portfolio_In_Selection("^DAX");
    EXPECT_EQ(view.labelIndex, "Unbekannt");
}

TEST_F(PortfolioListsTest, OpeningThePortfolioTable) {
    view.mainSymbol = "SAP.DE";
    // A missing file gives an error box whose prompt puts the full path after a CRLF, and the
    // table step never runs.
    lists.Open_Portfolio_List_Window("^GDAXI");  // no such list
    ASSERT_EQ(services.boxes->boxes.size(), 1u);
    EXPECT_EQ(services.boxes->boxes[0].title, "Keine Datei");
    EXPECT_EQ(services.boxes->boxes[0].prompt,
              "Die Datei fehlt:\r\n" + folder.programPath() + "/DATA/PORTFOLIOS/^GDAXI.List");
    EXPECT_EQ(services.boxes->boxes[0].style, 16);
    EXPECT_TRUE(view.tableLabel.isEmpty());

    // The file written as ^dji.list is opened for ^DJI, and the label pairs the symbol with its
    // name from Indices.List.
    folder.writeFile("DATA/PORTFOLIOS/^dji.list", "AA\r\nIBM\r\n");
    lists.Open_Portfolio_List_Window("^DJI");
    EXPECT_EQ(lists.Portfolio_Count, 2);
    EXPECT_EQ(view.tableLabel, "^DJI=Dow Jones Industrial");
    EXPECT_EQ(view.tableCombo, "^DJI");
    EXPECT_EQ(view.portfolioName, "^DJI");
    // The table saw the main symbol as it was before opening.
    EXPECT_EQ(view.symbolWhenTableOpened, "SAP.DE");
    EXPECT_EQ(view.mainSymbol, "SAP.DE");  // restored after the table window loaded
}

TEST_F(PortfolioListsTest, OpeningTheSelectedSectorList) {
    folder.writeFile("DATA/SECTORS/Chemie/Spezial.List", "BAS.DE\r\nLXS.DE\r\nWCH.DE\r\n");
    // Chemie is no portfolio, so the selected tree node path names the list:
    // SECTORS\Chemie\Spezial becomes the file SECTORS\Chemie\Spezial.List under DATA.
    view.nodePath = "SECTORS\\Chemie\\Spezial";
    lists.Open_Portfolio_List_Window("Chemie");
    EXPECT_TRUE(services.boxes->boxes.empty());
    EXPECT_EQ(lists.Portfolio_List_Relative_Path, "SECTORS\\Chemie\\Spezial.List");
    EXPECT_EQ(lists.Portfolio_Count, 3);
    // Label and combo text are upper-cased. The combo joins sector and list with a backslash and
    // drops the SECTORS prefix.
    EXPECT_EQ(view.tableLabel, "CHEMIE=Unbekannt");
    EXPECT_EQ(view.tableCombo, "CHEMIE\\SPEZIAL");

    view.nodePath = "SECTORS\\..\\PORTFOLIOS\\^DAX";  // unsafe: a missing file
    lists.Open_Portfolio_List_Window("Chemie");
    // One more box: the climbing node path is handled as a missing file.
    EXPECT_EQ(services.boxes->boxes.size(), 1u);

    folder.writeFile("DATA/PORTFOLIOS/.List", "^GDAXI\r\n");
    view.nodePath.clear();
    // An empty name with no node path would reach the template; it is reported as missing instead
    // of being opened.
    lists.Open_Portfolio_List_Window("");  // not the template
    EXPECT_EQ(services.boxes->boxes.size(), 2u);
}

TEST_F(PortfolioListsTest, AListNameIsOneFileName) {
    // A list file whose name holds a separator, and the file its name would reach if the
    // separator were one.
    const QString listFile = folder.writeFileNamed("DATA/PORTFOLIOS", "^x\\y.List", "SAP.DE\r\n");
    folder.writeFile("DATA/PORTFOLIOS/^x/y.List", "WRONG\r\n");
    // A separator of either kind, a colon, a climb or an empty name each yield an empty path; a
    // plain name is trimmed and resolved under DATA/PORTFOLIOS.
    for (const char* name : {"^x\\y", "^x/y", "../PORTFOLIOS/^DAX", "^a:b", ""})
        EXPECT_EQ(lists.Portfolio_File_Path(name), "") << name;
    EXPECT_EQ(lists.Portfolio_File_Path(" ^DAX "), folder.programPath() + "/DATA/PORTFOLIOS/^DAX.List");

    // Adding a share writes nothing and creates no folder.
    EXPECT_FALSE(lists.Add_Stock_To_Portfolio("BAS.DE", "^z\\w"));
    // Refusing the name also creates no ^z folder.
    EXPECT_FALSE(QFileInfo::exists(folder.programPath() + "/DATA/PORTFOLIOS/^z"));
    EXPECT_FALSE(lists.Save_Portfolio_Without_Stock(0, "^x\\y"));
    // Neither the look-alike file reached through the separator nor the real file with a backslash
    // in its name changes.
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^x/y.List"), "WRONG\r\n");
    QFile list(listFile);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), "SAP.DE\r\n");

    // Opening it is opening a missing file; a sector node path of more than a sector and
    // a list as well.
    lists.Open_Portfolio_List_Window("^x\\y");
    folder.writeFile("DATA/SECTORS/Chemie/Spezial/Fein.List", "BAS.DE\r\n");
    view.nodePath = "SECTORS\\Chemie\\Spezial\\Fein";
    lists.Open_Portfolio_List_Window("Chemie");
    // Two boxes: one for the separator name and one for a node path nested deeper than sector and
    // list.
    ASSERT_EQ(services.boxes->boxes.size(), 2u);
    EXPECT_EQ(services.boxes->boxes[0].title, "Keine Datei");
    EXPECT_EQ(services.boxes->boxes[1].title, "Keine Datei");
    EXPECT_TRUE(view.tableLabel.isEmpty());
}

// Each symbol is looked up in both tables. The selection table knows ^DJT and ^DJU, which the
// display table does not. Both match only the exact symbol, so lower case or a trailing blank is
// unknown, and both return the literal Unbekannt for anything unknown, including the empty symbol.
TEST(IndexNames, BothTables) {
    struct Case {
        const char* symbol;
        const char* selection;
        const char* display;
    } cases[] = {
        {"^DOT", "TheStreet.com Internet Sector Index", "TheStreet.com Internet Sector Index"},
        {"^DJI", "Dow Jones Industrial", "Dow Jones Industrial"},
        {"^DJT", "Dow Jones Transport", "Unbekannt"},
        {"^DJU", "Dow Jones Utilities", "Unbekannt"},
        {"^GSPC", "Standard and Poor 500", "Standard and Poor 500"},
        {"^GDAXI", "XETRA Index", "XETRA Index"},
        {"^FTSE", "FTSE 100 (FTSE 100)", "FTSE 100 (FTSE 100)"},
        {"^NDX", "Nasdaq 100", "Nasdaq 100"},
        {"^IXIC", "Nasdaq Composite", "Nasdaq Composite"},
        {"^OEX", "Standard and Poor 100", "Standard and Poor 100"},
        {"^MDAXI", "Mid Cap XETRA", "Mid Cap XETRA"},
        {"^GHA", "GSTI Hardware Index", "GSTI Hardware Index"},
        {"^MSH", "Morgan Stanley High-Technology", "Morgan Stanley High-Technology"},
        {"^MLO", "Merrill Lynch Technology 100", "Merrill Lynch Technology 100"},
        {"^SDAXI", "SDAX Performance Index", "SDAX Performance Index"},
        {"^SIS", "AMEX Semiconductor Index", "AMEX Semiconductor Index"},
        {"^STOXX50E", "DJ EURO STOXX50", "DJ EURO STOXX50"},
        {"^TECDAX", "TECDAX - XETRA", "TECDAX - XETRA"},
        {"^VDAX", "VDAX XETRA", "VDAX XETRA"},
        {"^dji", "Unbekannt", "Unbekannt"},
        {"^DJI ", "Unbekannt", "Unbekannt"},
        {"^_MEINE_FAVORITEN", "Unbekannt", "Unbekannt"},
        {"", "Unbekannt", "Unbekannt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(marketdata::selectionIndexDisplayName(c.symbol), c.selection) << c.symbol;
        EXPECT_EQ(marketdata::indexDisplayName(c.symbol), c.display) << c.symbol;
    }
}

TEST_F(PortfolioListsTest, GetIndexDisplayNameSetsItsResult) {
    // Get_Index_Display_Name stores its result in Index_Display_Name and uses the display table,
    // so ^DJT, which only the selection table knows, comes out unknown.
    lists.Get_Index_Display_Name("^NDX");
    EXPECT_EQ(lists.Index_Display_Name, "Nasdaq 100");
    lists.Get_Index_Display_Name("^DJT");
    EXPECT_EQ(lists.Index_Display_Name, "Unbekannt");
}
