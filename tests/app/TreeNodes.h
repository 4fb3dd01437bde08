#pragma once
// A node of a tree window by the texts of its path from the top, and the user's click on it.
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

// The user's click on the node at the path, opened and scrolled to; false when there is none.
inline bool clickTreeNode(QTreeWidget* tree, const QStringList& path) {
    QTreeWidgetItem* item = treeNode(tree, path);
    if (!item) return false;
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) tree->expandItem(up);
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    return true;
}

}  // namespace testsupport
