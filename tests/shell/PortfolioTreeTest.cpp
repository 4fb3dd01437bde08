// The portfolio and sector tree without its widget: the image rules, the nodes the fill
// adds, the sector list index and what opening a node does.
#include <gtest/gtest.h>

#include <QSet>

#include "marketdata/ListFiles.h"
#include "shell/FileServices.h"
#include "shell/PortfolioTree.h"
#include "shell/TreeImages.h"
#include "support/ShellFixtures.h"

// The image list must have exactly 58 keys with no duplicates, starting with HS_Folder and ending
// with lt. Adding, dropping or reordering a key at either end fails here.
TEST(TreeImages, TheImageListHoldsFiftyEightDistinctKeys) {
    const QStringList& keys = ImageList1_Keys();
    ASSERT_EQ(keys.size(), 58);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 58);
    EXPECT_EQ(keys.first(), "HS_Folder");
    EXPECT_EQ(keys.last(), "lt");
}

// The cases show that favourites names match only in upper case ("^_meine_favoriten" falls back).
// Any name starting with "^_WORLD_INDICES" maps to World. "^FINANCIAL" maps to MONEY but
// "^financials" does not, while "^auto_werte" maps to CAR and "^AUT" does not. Any unmatched name
// falls back to Portfolio_Folder.
TEST(TreeImages, PortfolioRule) {
    const struct {
        const char* name;
        const char* image;
    } cases[] = {
        {"^_FILTER_RESULT", "^_FILTER_RESULT"},
        {"^_MEINE_FAVORITEN", "Favoriten"}, {"^_MY_FAVORITES", "Favoriten"}, {"^_FAVORITEN", "Favoriten"},
        {"^_FAVORITES", "Favoriten"}, {"^_meine_favoriten", "Portfolio_Folder"},
        {"^_WORLD_INDICES", "World"}, {"^_WORLD_INDICES_SHORT", "World"}, {"^_WORLD_INDICES_EXTENDED", "World"},
        {"^DJI", "^DJI"}, {"^NASDAQ", "^DJI"}, {"^GSPC", "^DJI"}, {"^MSH", "^DJI"},
        {"^GDAXI", "^GDAXI"}, {"^TECDAX", "^GDAXI"}, {"^PRIME", "^GDAXI"},
        {"^STOXX50E", "^STOXX50E"}, {"^FTSE", "Portfolio_Folder"},
        {"^FINANCIALS", "MONEY"}, {"^FINANCIAL", "MONEY"}, {"^financials", "Portfolio_Folder"},
        {"^AUTOMOBILE", "CAR"}, {"^auto_werte", "CAR"}, {"^AUT", "Portfolio_Folder"},
        {"^MEINE_AKTIEN", "Portfolio_Folder"},
    };
    // Each failure prints the portfolio name it was checking.
    for (const auto& c : cases) EXPECT_EQ(Portfolio_Image_Key(c.name), c.image) << c.name;
}

// Several index symbols share one picture (^MDAXI and ^TECALL use ^GDAXI; ^NDX and ^DOT use ^DJI;
// ^SSEC uses ^STI). Matching is case-sensitive ("^aex"), and any other symbol, including the empty
// one, gets "Aktienkurs".
TEST(TreeImages, SymbolRule) {
    const struct {
        const char* symbol;
        const char* image;
    } cases[] = {
        {"^AEX", "^AEX"}, {"^FCHI", "^FCHI"}, {"RTS.RS", "RTS.RS"}, {"^TWII", "^TWII"}, {"^STOXX50E", "^STOXX50E"},
        {"^GDAXI", "^GDAXI"}, {"^MDAXI", "^GDAXI"}, {"^TECALL", "^GDAXI"},
        {"^DJI", "^DJI"}, {"^NDX", "^DJI"}, {"^DOT", "^DJI"},
        {"^STI", "^STI"}, {"^SSEC", "^STI"},
        {"^KFX", "Aktienkurs"}, {"^aex", "Aktienkurs"}, {"SAP.DE", "Aktienkurs"}, {"", "Aktienkurs"},
    };
    for (const auto& c : cases) EXPECT_EQ(Symbol_Image_Key(c.symbol), c.image) << c.symbol;
}

// Sector folders match regardless of case and with underscores read as spaces, so "Consumer_Goods"
// gives "CONSUMER GOODS". INFORMATION_TECHNOLOGY maps to TECHNOLOGY, and unknown sectors take
// "_SECTORS".
TEST(TreeImages, SectorFoldersTakeTheirSectorsPicture) {
    const struct {
        const char* folder;
        const char* image;
    } cases[] = {
        {"TECHNOLOGY", "TECHNOLOGY"}, {"BASIC MATERIALS", "BASIC MATERIALS"}, {"healthcare", "HEALTHCARE"},
        {"INFORMATION_TECHNOLOGY", "TECHNOLOGY"}, {"Consumer_Goods", "CONSUMER GOODS"},
        {"ENERGY", "_SECTORS"}, {"Chemie", "_SECTORS"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sector_Image_Key(c.folder), c.image) << c.folder;
}

namespace {

// The fixture writes portfolio files: two "^" lists, one of them comma-separated; a list without
// "^"; a list with an empty base name; and a "^" file that is not a .List. It also writes two
// sector folders holding three lists, one of them empty.
struct TreeFixture : ::testing::Test, testsupport::FileParts {
    // The list reader goes through the same file services, so the tree reads the fixture's folder.
    PortfolioTree tree{files, [this](const QString& path) { return marketdata::readListFile(files, path); }};

    TreeFixture() {
        folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "SAP.DE\r\n^GDAXI\r\n");
        folder.writeFile("DATA/PORTFOLIOS/MyList.List", "BAS.DE\r\n");
        folder.writeFile("DATA/PORTFOLIOS/^AUTOMOBILE.List", "VOW3.DE, BMW.DE\r\n");
        folder.writeFile("DATA/PORTFOLIOS/.List", "");
        folder.writeFile("DATA/PORTFOLIOS/^notes.txt", "AAPL\r\n");
        folder.writeFile("DATA/SECTORS/TECHNOLOGY/Software.List", "MSFT\r\nORCL\r\n\"SAP\"\r\n");
        folder.writeFile("DATA/SECTORS/SERVICES/Retail.List", "WMT\r\n");
        folder.writeFile("DATA/SECTORS/SERVICES/Banks.List", "");
    }
};

// NodeView replaces the parent index with the parent's text, so expected trees can be written by
// name.
struct NodeView {
    QString text, key, image, parent;
};

// A negative parent index marks a root and becomes an empty string.
std::vector<NodeView> viewOf(const std::vector<PortfolioTreeNode>& nodes) {
    std::vector<NodeView> view;
    for (const PortfolioTreeNode& node : nodes)
        view.push_back({node.text, node.key, node.image,
                        node.parent < 0 ? QString() : nodes[static_cast<size_t>(node.parent)].text});
    return view;
}

}  // namespace

// MyList.List, .List and ^notes.txt give no node. All portfolio roots come before their symbols,
// and the sector branch follows. Sectors and their lists are sorted by name, each list followed by
// its symbols, and a list takes its sector's image. Only sector-branch nodes carry keys. Quotes
// around "SAP" are removed, and "VOW3.DE, BMW.DE" gives two symbols.
TEST_F(TreeFixture, TheFillListsThePortfoliosWithTheirSymbolsThenTheSectorBranch) {
    const std::vector<NodeView> nodes = viewOf(tree.Portfolio_Tree_Nodes());
    const std::vector<NodeView> expected = {
        {"^_MEINE_FAVORITEN", "", "Favoriten", ""},
        {"^AUTOMOBILE", "", "CAR", ""},
        {"SAP.DE", "", "Aktienkurs", "^_MEINE_FAVORITEN"},
        {"^GDAXI", "", "^GDAXI", "^_MEINE_FAVORITEN"},
        {"VOW3.DE", "", "Aktienkurs", "^AUTOMOBILE"},
        {"BMW.DE", "", "Aktienkurs", "^AUTOMOBILE"},
        {"SECTORS", "SECTORS", "_SECTORS", ""},
        {"SERVICES", "SERVICES", "SERVICES", "SECTORS"},
        {"Banks", "Banks", "SERVICES", "SERVICES"},
        {"Retail", "Retail", "SERVICES", "SERVICES"},
        {"WMT", "", "Aktienkurs", "Retail"},
        {"TECHNOLOGY", "TECHNOLOGY", "TECHNOLOGY", "SECTORS"},
        {"Software", "Software", "TECHNOLOGY", "TECHNOLOGY"},
        {"MSFT", "", "Aktienkurs", "Software"},
        {"ORCL", "", "Aktienkurs", "Software"},
        {"SAP", "", "Aktienkurs", "Software"},
    };
    // The sizes must match before the loop indexes both vectors.
    ASSERT_EQ(nodes.size(), expected.size());
    for (size_t k = 0; k < nodes.size(); ++k) {
        EXPECT_EQ(nodes[k].text, expected[k].text) << k;
        EXPECT_EQ(nodes[k].key, expected[k].key) << k;
        EXPECT_EQ(nodes[k].image, expected[k].image) << k;
        EXPECT_EQ(nodes[k].parent, expected[k].parent) << k;
    }
    // The list read last stays in memory.
    EXPECT_EQ(tree.Last_List_Symbols, QStringList({"MSFT", "ORCL", "SAP"}));
    // The path of the last list read is kept along with its symbols.
    EXPECT_TRUE(tree.List_File_Path.endsWith("DATA/SECTORS/TECHNOLOGY/Software.List"));
}

// A program folder without DATA still yields exactly one node, the SECTORS root.
TEST_F(TreeFixture, AnEmptyProgramFolderGivesTheSectorBranchAlone) {
    testsupport::TempProgramFolder empty;
    FileServices emptyFiles{empty.programPath(), clock};
    PortfolioTree emptyTree{emptyFiles, [&](const QString& path) { return marketdata::readListFile(emptyFiles, path); }};
    const std::vector<PortfolioTreeNode> nodes = emptyTree.Portfolio_Tree_Nodes();
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].text, "SECTORS");
}

// The index replaces the stale entry rather than appending to it. It names each list as
// sector\list in sorted order, including the empty Banks list, and sets the count to match.
TEST_F(TreeFixture, TheSectorListIndexNamesEveryListBySectorAndName) {
    tree.Sector_List_Names = {"stale"};
    tree.Build_Sector_List_Index();
    EXPECT_EQ(tree.Sector_List_Names, QStringList({"SERVICES\\Banks", "SERVICES\\Retail", "TECHNOLOGY\\Software"}));
    EXPECT_EQ(tree.Sector_List_Count, 3);
}

// Only a share becomes the current share: an entry of a portfolio or of a sector list, or a
// portfolio whose name has prices (an index). The sector branch, a sector, a sector list and
// a portfolio without prices of its name leave the current share as it is, and fetch and
// store nothing for it.
TEST_F(TreeFixture, OpeningANodeActsByItsKind) {
    // Each case gives a node, the portfolio name the action should label, whether the action
    // treats it as a root (saving the portfolio name and clearing the tooltip), whether it is a
    // share, and what Entry_Count_List returns. The index case sets the node's fifth field to
    // true.
    const struct {
        const char* what;
        PortfolioNode node;
        const char* portfolioName;
        bool root;
        bool share;
        int count;  // -1: the count stays as it is
    } cases[] = {
        {"share", {"SAP.DE", QString("^_MEINE_FAVORITEN"), "^_MEINE_FAVORITEN\\SAP.DE"}, "^_MEINE_FAVORITEN", false,
         true, 2},
        {"portfolio", {"^_MEINE_FAVORITEN", std::nullopt, "^_MEINE_FAVORITEN"}, "^_MEINE_FAVORITEN", true, false, 2},
        {"index portfolio with prices", {"^GDAXI", std::nullopt, "^GDAXI", QString(), true}, "^GDAXI", true, true, -1},
        {"sector branch", {"SECTORS", std::nullopt, "SECTORS", "SECTORS"}, "SECTORS", true, false, -1},
        {"sector", {"TECHNOLOGY", QString("SECTORS"), "SECTORS\\TECHNOLOGY", "TECHNOLOGY"}, "SECTORS", false, false,
         -1},
        {"sector list", {"Software", QString("TECHNOLOGY"), "SECTORS\\TECHNOLOGY\\Software", "Software"},
         "TECHNOLOGY", false, false, 3},
        {"share of a sector list", {"MSFT", QString("Software"), "SECTORS\\TECHNOLOGY\\Software\\MSFT"}, "Software",
         false, true, -1},
        {"unsafe name", {"x", QString("..\\DATA"), "..\\DATA\\x"}, "..\\DATA", false, true, -1},
    };
    // Key figures are fetched and the last stock saved only for a share that is not a root.
    // Opening SAP.DE and opening its portfolio both count the portfolio's 2 symbols, because the
    // count is taken from the labelled portfolio name.
    for (const auto& c : cases) {
        EXPECT_EQ(Is_Share_Node(c.node), c.share) << c.what;
        const PortfolioNodeAction action = Portfolio_Node_Action(c.node);
        EXPECT_EQ(action.Opens_Share, c.share) << c.what;
        EXPECT_EQ(action.Show_Stock_Symbol, c.share ? c.node.text : QString()) << c.what;
        EXPECT_EQ(action.Label_AktienSymbol, c.share ? c.node.text : QString()) << c.what;
        EXPECT_EQ(action.Label_PortfolioName, c.portfolioName) << c.what;
        EXPECT_EQ(action.Save_Portfolio_Name, c.root) << c.what;
        EXPECT_EQ(action.Clear_Tool_Tip, c.root) << c.what;
        EXPECT_EQ(action.Fetch_Key_Figures, !c.root && c.share) << c.what;
        EXPECT_EQ(action.Save_Last_Stock, !c.root && c.share) << c.what;
        // The count uses the label from the action together with the node's full path.
        const std::optional<QStringList> entries = tree.Entry_Count_List(action.Label_PortfolioName, c.node.fullPath);
        EXPECT_EQ(entries ? static_cast<int>(entries->size()) : -1, c.count) << c.what;
    }
}

// writeFileNamed creates names containing a literal backslash. Each has a decoy holding "WRONG" at
// the path the backslash would reach if it were a separator.
TEST_F(TreeFixture, AListOrFolderNamedWithASeparatorIsShownButCannotBeOpened) {
    // Files and folders whose names hold a separator, and the files those names would
    // reach if the separator were one.
    const QString portfolio = folder.writeFileNamed("DATA/PORTFOLIOS", "^x\\y.List", "SAP.DE\r\n");
    folder.writeFile("DATA/PORTFOLIOS/^x/y.List", "WRONG\r\n");
    const QString list = folder.writeFileNamed("DATA/SECTORS/SERVICES", "Bank\\Spar.List", "DB\r\n");
    folder.writeFile("DATA/SECTORS/SERVICES/Bank/Spar.List", "WRONG\r\n");
    const QString sector = folder.programPath() + "/DATA/SECTORS/A\\B";
    folder.writeFileNamed("DATA/SECTORS/A\\B", "Liste.List", "WRONG\r\n");

    const std::vector<PortfolioTreeNode> nodes = tree.Portfolio_Tree_Nodes();
    QStringList unavailable;
    for (const PortfolioTreeNode& node : nodes) {
        // No decoy symbol may appear anywhere in the tree.
        EXPECT_NE(node.text, "WRONG");
        // Each node with an unavailable file is recorded with its path. No node may name it as
        // parent; the parent index is found by pointer difference from nodes.data().
        if (node.unavailableFile.isEmpty()) continue;
        unavailable << node.text + " " + node.unavailableFile;
        for (const PortfolioTreeNode& child : nodes)
            EXPECT_NE(child.parent, &node - nodes.data()) << qPrintable(node.text) << " has no children";
    }
    // The portfolio comes first. Sector folder A\B sorts before SERVICES, and the list Bank\Spar
    // sits inside SERVICES.
    EXPECT_EQ(unavailable, QStringList({"^x\\y " + portfolio, "A\\B " + sector, "Bank\\Spar " + list}));

    // The index leaves out both the separator-named list and the list inside the separator-named
    // folder.
    tree.Build_Sector_List_Index();
    EXPECT_FALSE(tree.Sector_List_Names.join(',').contains("Spar"));
    EXPECT_FALSE(tree.Sector_List_Names.join(',').contains("Liste"));
    // Whatever path names them, no list is counted from another file.
    EXPECT_FALSE(tree.Entry_Count_List("^x\\y", "^x\\y"));
    EXPECT_FALSE(tree.Entry_Count_List("SERVICES", "SECTORS\\SERVICES\\Bank\\Spar"));
}
