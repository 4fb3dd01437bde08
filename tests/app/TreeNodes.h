#pragma once
// A node of a tree window by the texts of its path from the top.
#include <QStringList>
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

}  // namespace testsupport
