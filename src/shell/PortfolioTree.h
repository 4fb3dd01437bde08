#pragma once
// The portfolio and sector tree of the main window without its widget: what the fill puts
// into the tree (every "^" portfolio of DATA/PORTFOLIOS with its symbols, then the branch
// SECTORS with every sector folder of DATA/SECTORS, its lists and their symbols), the flat
// index of the sector lists, and what a click on a node does.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class FileServices;

// One node of the tree, in the order the fill adds them; a parent comes before its
// children.
struct PortfolioTreeNode {
    QString text;
    QString key;    // only the sector branch's nodes have one
    QString image;  // an image key of ImageList1
    int parent = -1;
    // A portfolio, sector folder or sector list whose name is not one plain file name (it
    // holds "\", "/" or another character isSafeName refuses): its path on disk. Such a
    // node cannot be opened (the tree shows the file-not-available message instead) and
    // gets no children, since no path built from its name would reach it.
    QString unavailableFile = QString();
};

// The node the user opened: its text, its parent's text (none for a root) and its full
// path, the texts from the root joined by "\"; its key (PortfolioTreeNode::key: only the
// sector branch, its sectors and their lists have one) and, for a portfolio, whether a
// price file of its name exists (an index portfolio such as ^GDAXI).
struct PortfolioNode {
    QString text;
    std::optional<QString> parentText;
    QString fullPath;
    QString key = QString();
    bool hasPrices = false;
};

// Whether the node is a share: an entry of a portfolio or of a sector list (with prices or
// without: the display handles a missing file), or a portfolio whose name has prices (the
// index the portfolio holds the members of). The sector branch, a sector, a sector list and
// a portfolio without prices of its name are no share.
bool Is_Share_Node(const PortfolioNode& node);

// What opening a node does. A share node is shown and becomes the current share; any other
// node leaves the current share and the chart as they are, so no folder or list name ever
// becomes the share the other windows take. A root (a portfolio or the sector branch)
// becomes the current portfolio and is stored as such, the tree's tool tip is cleared; any
// other node makes its parent the current portfolio, and a share among them has its key
// figures fetched for the tool tip and is stored as the last share shown.
struct PortfolioNodeAction {
    bool Opens_Share = false;  // Show_Stock_Symbol and Label_AktienSymbol apply
    QString Show_Stock_Symbol;
    QString Label_AktienSymbol;
    QString Label_PortfolioName;
    bool Save_Portfolio_Name = false;  // Portfolio/Portfolio_Name = Label_PortfolioName
    bool Clear_Tool_Tip = false;
    bool Fetch_Key_Figures = false;     // Fetch_Stock_Key_Figures(text) into the tool tip
    bool Save_Last_Stock = false;       // Portfolio/Portfolio_Last_Stock_Show = text
};
PortfolioNodeAction Portfolio_Node_Action(const PortfolioNode& node);

class PortfolioTree {
public:
    // Reads the items of a list file (a missing file has none).
    using ListReader = std::function<QStringList(const QString& path)>;
    PortfolioTree(FileServices& files, ListReader readList);

    // Fill_TreeView_Portfolio: the portfolios with their symbols, then the sector branch.
    // Afterwards Last_List_Symbols holds the list read last and List_File_Path its path.
    std::vector<PortfolioTreeNode> Portfolio_Tree_Nodes();
    // Fill_TreeView_Sectors: appends the sector branch.
    void Append_Sector_Nodes(std::vector<PortfolioTreeNode>& nodes);

    // Rebuilds Sector_List_Names ("<sector>\<list>" for every list of every sector folder,
    // in listing order) and Sector_List_Count.
    void Build_Sector_List_Index();
    QStringList Sector_List_Names;
    int Sector_List_Count = 0;

    // The list whose entries the node action counts for Label_AMT_STOCKS: the portfolio
    // DATA/PORTFOLIOS/<portfolio name>.List, or, when that does not exist and the node lies
    // in the sector branch below a sector, DATA/SECTORS/<rest of the path>.List. Sets
    // List_File_Path; nullopt when that file does not exist (the count stays as it is).
    std::optional<QStringList> Entry_Count_List(const QString& portfolioName, const QString& fullPath);

    QString List_File_Path;          // the list file read last
    QStringList Last_List_Symbols;   // its entries

    // DATA/PORTFOLIOS/ and DATA/SECTORS/ of the program folder.
    QString Portfolios_Folder() const;
    QString Sectors_Folder() const;

private:
    QStringList readList(const QString& path);

    FileServices& files_;
    ListReader readList_;
};
