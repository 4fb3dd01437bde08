// The portfolio tree of the main window: its fill from the portfolio and sector lists, the
// action when a node is opened, and what the portfolio routines show in this window.
#include <QApplication>
#include <QLabel>
#include <QTreeWidget>

#include "marketdata/PortfolioLists.h"
#include "marketdata/PriceFiles.h"
#include "shell/FileServices.h"
#include "platform/Services.h"
#include "shell/ProgramSettings.h"
#include "shell/ShellState.h"
#include "shell/PortfolioTree.h"
#include "shell/gui/Frm_MAIN.h"
#include "shell/gui/ImageList.h"

namespace {
// The node's key (only the sector branch's nodes have one) in the item's data.
constexpr int kNodeKeyRole = Qt::UserRole;
// The path of a list or folder that cannot be opened (PortfolioTreeNode::unavailableFile).
constexpr int kUnavailableFileRole = Qt::UserRole + 1;
}  // namespace

void Frm_MAIN::Add_Tree_Nodes(QTreeWidget* tree, const std::vector<PortfolioTreeNode>& nodes) {
    tree->setUpdatesEnabled(false);
    tree->clear();
    tree->setRootIsDecorated(true);
    std::vector<QTreeWidgetItem*> items;
    items.reserve(nodes.size());
    QList<QTreeWidgetItem*> roots;
    for (const PortfolioTreeNode& node : nodes) {
        QTreeWidgetItem* item = node.parent < 0 ? new QTreeWidgetItem()
                                                : new QTreeWidgetItem(items[static_cast<size_t>(node.parent)]);
        item->setText(0, node.text);
        item->setIcon(0, ImageList1->ListImage(node.image));
        if (!node.key.isEmpty()) item->setData(0, kNodeKeyRole, node.key);
        if (!node.unavailableFile.isEmpty()) {
            item->setData(0, kUnavailableFileRole, node.unavailableFile);
            item->setForeground(0, TreeView_Portfolio->palette().brush(QPalette::Disabled, QPalette::Text));
        }
        if (node.parent < 0) roots.append(item);
        items.push_back(item);
    }
    tree->addTopLevelItems(roots);
    tree->setUpdatesEnabled(true);
}

void Frm_MAIN::Fill_TreeView_Portfolio() {
    Add_Tree_Nodes(TreeView_Portfolio, modules_.portfolioTree.Portfolio_Tree_Nodes());
    // The fill reads the lists into the shared list in memory and leaves the last one there.
    modules_.portfolios.Portfolio_Symbols = modules_.portfolioTree.Last_List_Symbols;
    modules_.portfolios.Portfolio_Count = static_cast<int>(modules_.portfolioTree.Last_List_Symbols.size());
}

QString Frm_MAIN::Node_Full_Path(const QTreeWidgetItem* node) {
    QStringList texts;
    for (const QTreeWidgetItem* item = node; item; item = item->parent()) texts.prepend(item->text(0));
    return texts.join(u'\\');
}

void Frm_MAIN::TreeView_Portfolio_Node_Action() {
    // Only a node the user selected is opened: the tree's current row without a selection
    // (the first row, once the tree has had the focus) is no choice.
    const QTreeWidgetItem* node = TreeView_Portfolio->currentItem();
    if (!node || !node->isSelected()) return;
    const platform::MessageBoxService::Action userAction(modules_.msg);
    if (!userAction) return;
    if (const QString file = node->data(0, kUnavailableFileRole).toString(); !file.isEmpty())
        return modules_.portfolios.Show_File_Not_Available(file);
    PortfolioNode opened{node->text(0), std::nullopt, Node_Full_Path(node), node->data(0, kNodeKeyRole).toString()};
    if (node->parent()) opened.parentText = node->parent()->text(0);
    // A portfolio is a share where its name has prices (an index portfolio shows its index).
    if (!node->parent() && opened.key.isEmpty()) {
        const QString prices = modules_.priceFiles.Price_File_Path_For(opened.text);
        opened.hasPrices = !prices.isEmpty() && modules_.files.File_Exists(prices);
    }
    const PortfolioNodeAction action = Portfolio_Node_Action(opened);

    // Only a share becomes the current share: a folder or list keeps the share shown.
    if (action.Opens_Share) {
        Show_Stock(action.Show_Stock_Symbol);
        Label_AktienSymbol->setText(action.Label_AktienSymbol);
    }
    Label_PortfolioName->setText(action.Label_PortfolioName);
    if (action.Save_Portfolio_Name) {
        modules_.shell.Current_Portfolio_Name = action.Label_PortfolioName;
        modules_.settings.Save_Setting(QStringLiteral("Portfolio"), QStringLiteral("Portfolio_Name"),
                                   action.Label_PortfolioName);
    }
    if (action.Clear_Tool_Tip) TreeView_Portfolio->setToolTip(QString());
    if (action.Fetch_Key_Figures) commands.Fetch_Key_Figures(opened.text);
    if (action.Save_Last_Stock)
        modules_.settings.Save_Setting(QStringLiteral("Portfolio"), QStringLiteral("Portfolio_Last_Stock_Show"),
                                   opened.text);

    const std::optional<QStringList> entries =
        modules_.portfolioTree.Entry_Count_List(Label_PortfolioName->text(), opened.fullPath);
    modules_.portfolios.Portfolio_Symbols = entries.value_or(QStringList());
    modules_.portfolios.Portfolio_Count = static_cast<int>(modules_.portfolios.Portfolio_Symbols.size());
    if (entries) Label_AMT_STOCKS->setText(QString::number(modules_.portfolios.Portfolio_Count));
}

void Frm_MAIN::TreeView_HS_Click() {
    // As in the portfolio tree, only a node the user selected runs: the current row without
    // a selection (the first row, once the tree has had the focus) is no choice.
    const QTreeWidgetItem* node = TreeView_HS->currentItem();
    if (!node || !node->isSelected()) return;
    if (!node->parent()) {
        commands.Run_Trading_System(node->text(0), QString());
        return;
    }
    modules_.shell.Selected_HS_Name = node->text(0);
    commands.Run_Trading_System(node->parent()->text(0), node->text(0));
}

void Frm_MAIN::Show_Stock(const QString& symbol) { host_.Show_Stock(symbol); }

void Frm_MAIN::Show_Watchlist_Tree(const std::vector<PortfolioTreeNode>& nodes) {
    Add_Tree_Nodes(TreeView_WATCHLIST, nodes);
}

void Frm_MAIN::TreeView_WATCHLIST_Click() {
    const QTreeWidgetItem* node = TreeView_WATCHLIST->currentItem();
    if (!node) return;
    const QString symbol = commands.Watchlist_Node_Symbol(node->text(0), node->parent() != nullptr);
    if (symbol.isEmpty()) return;
    Label_AktienSymbol->setText(symbol);
    Show_Stock(symbol);
}

void Frm_MAIN::PortfolioView::Set_Wait_Cursor(bool waiting) {
    if (waiting) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void Frm_MAIN::PortfolioView::Set_Label_AMT_STOCKS(const QString& text) { window_.Label_AMT_STOCKS->setText(text); }

QString Frm_MAIN::PortfolioView::Label_AktienSymbol() { return window_.Label_AktienSymbol->text(); }

void Frm_MAIN::PortfolioView::Set_Label_AktienSymbol(const QString& text) {
    window_.Label_AktienSymbol->setText(text);
}

void Frm_MAIN::PortfolioView::Set_Label_PortfolioName(const QString& text) {
    window_.Label_PortfolioName->setText(text);
}

QString Frm_MAIN::PortfolioView::Selected_Portfolio_Node_Path() {
    const QTreeWidgetItem* node = window_.TreeView_Portfolio->currentItem();
    return node ? Node_Full_Path(node) : QString();
}

void Frm_MAIN::Show_Portfolio_Selection(const QString& portfolioName, const QString& lastStock) {
    Label_PortfolioName->setText(portfolioName);
    Label_AktienSymbol->setText(lastStock);
}
