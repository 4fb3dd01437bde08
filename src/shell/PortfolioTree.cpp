/*
 * Builds the tree's flat node list from the folder listings of FileServices and the injected list
 * reader, and turns an opened node into the actions the window takes. Each List_Files_In_Folder
 * call refills the shared Dir_File_Names and Dir_File_Last_Index, so a listing is read out before
 * the next listing is made. Parents are indices into the same vector, so nodes are only appended.
 */
#include "shell/PortfolioTree.h"

#include "platform/NameValidator.h"
#include "shell/FileServices.h"
#include "shell/TreeImages.h"

namespace {

const QString kSectorsRoot = QStringLiteral("SECTORS");
const QString kSectorsPrefix = QStringLiteral("SECTORS\\");
const QString kListExtension = QStringLiteral(".List");

// Only list files name a portfolio or a sector list (the same rule as the portfolio
// combos); the name is the file name without its ".List".
bool isListFile(const QString& fileName) { return fileName.endsWith(kListExtension, Qt::CaseInsensitive); }

QString listName(const QString& fileName) { return fileName.chopped(kListExtension.size()); }

// "" for a file or folder whose name is one plain name, else its path (see
// PortfolioTreeNode::unavailableFile).
QString unavailableUnlessSafe(const QString& folder, const QString& name) {
    return platform::isSafeName(name) ? QString() : folder + name;
}

// The returned index is what children store as their parent. Unlike a reference, it stays valid as
// more nodes are pushed.
int addNode(std::vector<PortfolioTreeNode>& nodes, PortfolioTreeNode node) {
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size()) - 1;
}

}  // namespace

bool Is_Share_Node(const PortfolioNode& node) {
    // A keyed node is the sector branch, a sector or a sector list, so it is never a share, even
    // when it has a parent.
    if (!node.key.isEmpty()) return false;
    return node.parentText || node.hasPrices;
}

PortfolioNodeAction Portfolio_Node_Action(const PortfolioNode& node) {
    PortfolioNodeAction action;
    action.Opens_Share = Is_Share_Node(node);
    if (action.Opens_Share) {
        action.Show_Stock_Symbol = node.text;
        action.Label_AktienSymbol = node.text;
    }
    // For example, a symbol under portfolio "^GDAXI" takes "^GDAXI" as its portfolio name and
    // fetches key figures. The root "^GDAXI" itself, with prices, both opens as a share and
    // becomes the saved portfolio, with the tool tip cleared.
    if (!node.parentText) {
        action.Label_PortfolioName = node.text;
        action.Save_Portfolio_Name = true;
        action.Clear_Tool_Tip = true;
    } else {
        action.Label_PortfolioName = *node.parentText;
        action.Fetch_Key_Figures = action.Opens_Share;
        action.Save_Last_Stock = action.Opens_Share;
    }
    return action;
}

PortfolioTree::PortfolioTree(FileServices& files, ListReader readList)
    : files_(files), readList_(std::move(readList)) {}

QString PortfolioTree::Portfolios_Folder() const { return files_.App_Path() + QStringLiteral("/DATA/PORTFOLIOS/"); }

QString PortfolioTree::Sectors_Folder() const { return files_.App_Path() + QStringLiteral("/DATA/SECTORS/"); }

QStringList PortfolioTree::readList(const QString& path) {
    List_File_Path = path;
    Last_List_Symbols = readList_(path);
    return Last_List_Symbols;
}

std::vector<PortfolioTreeNode> PortfolioTree::Portfolio_Tree_Nodes() {
    std::vector<PortfolioTreeNode> nodes;
    files_.List_Files_In_Folder(Portfolios_Folder());
    QStringList portfolioFiles;
    for (int k = 0; k <= files_.Dir_File_Last_Index; ++k) {
        const QString& file = files_.Dir_File_Names[k];
        if (file.startsWith(u'^') && isListFile(file)) portfolioFiles.append(file);
    }
    // All portfolio roots first, then their symbols, as the tree shows them.
    std::vector<int> roots;
    for (const QString& file : portfolioFiles) {
        const QString name = listName(file);
        roots.push_back(addNode(nodes, {name, QString(), Portfolio_Image_Key(name), -1,
                                        unavailableUnlessSafe(Portfolios_Folder(), file)}));
    }
    for (qsizetype k = 0; k < portfolioFiles.size(); ++k) {
        // roots lines up with portfolioFiles by index, so k finds the root made for the same file.
        const int root = roots[static_cast<size_t>(k)];
        if (!nodes[static_cast<size_t>(root)].unavailableFile.isEmpty()) continue;
        // Each read overwrites List_File_Path and Last_List_Symbols, so after the fill they
        // describe the last list read, which may be a sector list.
        for (const QString& symbol : readList(Portfolios_Folder() + portfolioFiles[k]))
            addNode(nodes, {symbol, QString(), Symbol_Image_Key(symbol), root, QString()});
    }
    Append_Sector_Nodes(nodes);
    return nodes;
}

void PortfolioTree::Append_Sector_Nodes(std::vector<PortfolioTreeNode>& nodes) {
    // The branch is appended after all portfolio nodes. Its key is what keeps Is_Share_Node from
    // taking it as a share.
    const int branch = addNode(nodes, {kSectorsRoot, kSectorsRoot, QStringLiteral("_SECTORS"), -1, QString()});
    const QStringList sectors = files_.List_Subfolders(Sectors_Folder(), 0);
    for (const QString& sector : sectors) {
        const QString image = Sector_Image_Key(sector);
        const QString unavailableSector = unavailableUnlessSafe(Sectors_Folder(), sector);
        // Sectors and their lists carry their name as key. Their symbols get an empty key and the
        // fixed image "Aktienkurs".
        const int sectorNode = addNode(nodes, {sector, sector, image, branch, unavailableSector});
        if (!unavailableSector.isEmpty()) continue;
        const QString folder = Sectors_Folder() + sector + u'/';
        files_.List_Files_In_Folder(folder);
        QStringList listFiles;
        for (int k = 0; k <= files_.Dir_File_Last_Index; ++k)
            if (isListFile(files_.Dir_File_Names[k])) listFiles.append(files_.Dir_File_Names[k]);
        for (const QString& file : listFiles) {
            const QString name = listName(file);
            const QString unavailableList = unavailableUnlessSafe(folder, file);
            const int listNode = addNode(nodes, {name, name, image, sectorNode, unavailableList});
            if (!unavailableList.isEmpty()) continue;
            for (const QString& symbol : readList(folder + file))
                addNode(nodes, {symbol, QString(), QStringLiteral("Aktienkurs"), listNode, QString()});
        }
    }
}

void PortfolioTree::Build_Sector_List_Index() {
    Sector_List_Names.clear();
    const QStringList sectors = files_.List_Subfolders(Sectors_Folder(), 0);
    // Only lists that can be opened: a name holding a backslash would make the entry
    // "<sector>\<list>" ambiguous.
    for (const QString& sector : sectors) {
        if (!platform::isSafeName(sector)) continue;
        files_.List_Files_In_Folder(Sectors_Folder() + sector);
        for (int k = 0; k <= files_.Dir_File_Last_Index; ++k) {
            const QString& file = files_.Dir_File_Names[k];
            // Both the sector and the list must be safe names. For example, sector "Energy" with
            // file "Oil.List" gives the entry "Energy\Oil".
            if (isListFile(file) && platform::isSafeName(file))
                Sector_List_Names.append(sector + u'\\' + listName(file));
        }
    }
    Sector_List_Count = static_cast<int>(Sector_List_Names.size());
}

std::optional<QStringList> PortfolioTree::Entry_Count_List(const QString& portfolioName, const QString& fullPath) {
    QString path = platform::safeJoin(Portfolios_Folder(), portfolioName + kListExtension, 1);
    // Example: fullPath "SECTORS\Energy\Oil" with no portfolio "Oil.List" gives rest "Energy\Oil",
    // which is looked for under Sectors_Folder. "SECTORS\Energy" has no backslash in its rest and
    // keeps the portfolio path.
    if (!files_.File_Exists(path) && fullPath.startsWith(kSectorsPrefix)) {
        const QString rest = fullPath.mid(kSectorsPrefix.size());
        if (rest.contains(u'\\')) path = platform::safeJoin(Sectors_Folder(), rest + kListExtension, 2);
    }
    // This is set even when the file is absent, so it names the file that was looked for.
    List_File_Path = path;
    if (!files_.File_Exists(path)) return std::nullopt;
    return readList(path);
}
