/*
 * Builds the watchlist tree as a flat list of nodes. It adds three group roots, one root per .List
 * file of DATA/STOCKWATCHER with that file's entries under it, and a second node under its group
 * root for each entry that has a band. The entries of all files are gathered into one
 * WatchlistEntries so the evaluator runs once, and listOfEntry maps each gathered entry back to
 * its file. A parent is named by its index in the node vector. Watchlist_Node_Symbol reads the
 * symbol back out of a clicked node's text.
 */
#include "depot/WatchlistTree.h"

#include "depot/RecordFiles.h"
#include "depot/WatchEvaluation.h"
#include "depot/WatchlistEntries.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"

namespace depot {
namespace {

const QString kListExtension = QStringLiteral(".List");

struct Group {
    QString LanguageTexts::*text;
    const char* image;
};
// In the order of the roots: below, above, inside.
constexpr Group kGroups[] = {{&LanguageTexts::Txt_Band_Position_Below, "Unterhalb"},
                             {&LanguageTexts::Txt_Band_Position_Above, "Oberhalb"},
                             {&LanguageTexts::Txt_Band_Position_Inside, "Innerhalb"}};

// A band's group index is both its position in kGroups and its root's index in the node vector;
// NoValue gives -1, so such an entry gets no group node.
int groupOf(WatchBand band) {
    switch (band) {
        case WatchBand::Below:
            return 0;
        case WatchBand::Above:
            return 1;
        case WatchBand::Inside:
            return 2;
        case WatchBand::NoValue:
            break;
    }
    return -1;
}

// For example, symbol ABC, indicator RSI, value "25" and lower "30" below the band give "ABC  RSI
// =25 < 30"; a band inside puts the value between both thresholds.
QString classifiedText(const QString& symbol, const QString& indicator, const QString& lower, const QString& upper,
                       const WatchResult& result) {
    const QString& value = result.Watch_Last_Value_Text;
    switch (result.band) {
        case WatchBand::Below:
            return symbol + "  " + indicator + " =" + value + " < " + lower;
        case WatchBand::Above:
            return symbol + "  " + indicator + " =" + value + " > " + upper;
        default:
            return symbol + "  " + indicator + "  " + lower + " < " + value + " < " + upper;
    }
}

}  // namespace

WatchlistTree::WatchlistTree(FileServices& files, const WatchEvaluator& evaluator)
    : files_(files), evaluator_(evaluator) {}

std::vector<PortfolioTreeNode> WatchlistTree::Watchlist_Tree_Nodes(
    const LanguageTexts& texts, const std::function<bool(std::size_t, std::size_t)>& progress) {
    std::vector<PortfolioTreeNode> nodes;
    // The group roots are pushed first, so indices 0 to 2 are the parents that groupOf returns.
    for (const Group& group : kGroups) nodes.push_back({texts.*group.text, {}, QString::fromLatin1(group.image), -1});

    // Only list files are watchlists: a stray file (or what a crashed write left) is none.
    const QString folder = files_.App_Path() + QStringLiteral("/DATA/STOCKWATCHER/");
    files_.List_Files_In_Folder(folder);
    QStringList lists;
    // Dir_File_Last_Index is the last valid index, so the loop includes it.
    for (int k = 0; k <= files_.Dir_File_Last_Index; ++k)
        if (files_.Dir_File_Names[k].endsWith(kListExtension, Qt::CaseInsensitive))
            lists.append(files_.Dir_File_Names[k]);

    // Every entry of every list is evaluated in one batch.
    WatchlistEntries all;
    std::vector<int> listOfEntry;
    MalformedLineReport report;
    for (qsizetype w = 0; w < lists.size(); ++w) {
        // The list root shows the file name without ".List", and it sits at index 3 + w.
        nodes.push_back({lists[w].chopped(kListExtension.size()), {}, QStringLiteral("Auge"), -1});
        const QString path = folder + lists[w];
        WatchlistEntries list;
        readRecordFile(files_, path, list, report, "Fill_TreeView_Watchlist");
        for (int k = 0; k < list.count(); ++k) {
            all.append(list.fields(k));
            listOfEntry.push_back(static_cast<int>(w));
        }
    }
    // The results are indexed by k below in the same order as the gathered entries.
    const std::vector<WatchResult> results = evaluator_.Evaluate(all, 0, -1, progress).results;

    // The list roots follow the three group roots, so the w-th file's root is node 3 + w.
    const int firstListRoot = 3;
    for (int k = 0; k < all.count(); ++k) {
        const QString& symbol = all.Watch_Symbols[k];
        const QString& indicator = all.Watch_Indicators[k];
        const QString& lower = all.Watch_Lower_Thresholds[k];
        const QString& upper = all.Watch_Upper_Thresholds[k];
        const WatchResult& result = results[static_cast<size_t>(k)];
        const int group = groupOf(result.band);
        // Every entry goes under its file's root with its thresholds in parentheses, for example
        // "ABC   RSI(30   70)".
        nodes.push_back({symbol + "   " + indicator + "(" + lower + "   " + upper + ")",
                         {},
                         group < 0 ? QStringLiteral("Aktienkurs_no_data") : QStringLiteral("Aktienkurs"),
                         firstListRoot + listOfEntry[static_cast<size_t>(k)]});
        if (group >= 0)
            nodes.push_back({classifiedText(symbol, indicator, lower, upper, result),
                             {},
                             QString::fromLatin1(kGroups[group].image),
                             group});
    }
    return nodes;
}

QString Watchlist_Node_Symbol(const QString& nodeText, bool hasParent) {
    // Roots have no symbol; for an entry node, the text before the first blank is the symbol ("ABC
    // RSI(30   70)" gives "ABC").
    if (!hasParent) return QString();
    const qsizetype blank = nodeText.indexOf(u' ');
    // A blank at the start (or none) leaves no symbol before it.
    if (blank < 1) return QString();
    return nodeText.left(blank);
}

}  // namespace depot
