#pragma once
// The watchlist tree of the main window (TreeView_WATCHLIST) without its widget: the three
// group roots, one root per watchlist file of DATA/STOCKWATCHER with its entries, and
// every entry once more under the group its newest value falls into; and what a click on
// a node opens.
#include <QString>
#include <functional>
#include <vector>

#include "shell/PortfolioTree.h"

class FileServices;
class LanguageTexts;

namespace depot {

class WatchEvaluator;

class WatchlistTree {
public:
    WatchlistTree(FileServices& files, const WatchEvaluator& evaluator);

    // Fill_TreeView_Watchlist's nodes, in the order they are added (a parent before its
    // children; the group roots "below", "above", "inside" first, then the watchlists).
    // The group texts are the interface language's Txt_Band_Position_Below, _Above and
    // _Inside. Entries without a value (an unknown indicator, a share without prices)
    // stay out of the groups; their entry node shows the picture "Aktienkurs_no_data".
    // The files are read without touching the watchlist window's current file or entries.
    // progress: as for a batch run (false cancels; the groups then hold what was done).
    std::vector<PortfolioTreeNode> Watchlist_Tree_Nodes(
        const LanguageTexts& texts, const std::function<bool(std::size_t, std::size_t)>& progress = {});

private:
    FileServices& files_;
    const WatchEvaluator& evaluator_;
};

// TreeView_WATCHLIST Click: the symbol to show (the node's text before its first blank)
// for an entry or a classified entry; "" for a root or a text without a symbol.
QString Watchlist_Node_Symbol(const QString& nodeText, bool hasParent);

}  // namespace depot
