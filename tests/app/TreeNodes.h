#pragma once
// A node of a tree window by the texts of its path from the top, and a click on it.
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

namespace testsupport {

// The node at the path, or none.
inline QTreeWidgetItem* treeNode(const QTreeWidget* tree, const QStringList& path) {
    QTreeWidgetItem* item = nullptr;
    for (const QString& text : path) {
        QTreeWidgetItem* found = nullptr;
        const int count = item ? item->childCount() : tree->topLevelItemCount();
        for (int k = 0; k < count && !found; ++k) {
            QTreeWidgetItem* candidate = item ? item->child(k) : tree->topLevelItem(k);
            if (candidate->text(0) == text) found = candidate;
        }
        if (!found) return nullptr;
        item = found;
    }
    return item;
}

// Clicks the node (its path from the top) as the user does: unfolded and scrolled to, a
// click with the mouse on its row. False when there is no such node.
inline bool clickTreeNode(QTreeWidget* tree, const QStringList& path) {
    QTreeWidgetItem* item = treeNode(tree, path);
    if (!item) return false;
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) tree->expandItem(up);
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    return true;
}

}  // namespace testsupport
