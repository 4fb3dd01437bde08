#pragma once
// ImageList1 of the main window: one picture for every image key the three trees use
// (the vocabulary of shell/TreeImages.h), drawn in code the first time a key is asked for,
// so start-up draws only the pictures its trees show.
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QStringList>

class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(QObject* parent = nullptr);

    // The picture of a key; a null icon for a key the list does not hold.
    QIcon ListImage(const QString& key) const;

private:
    QStringList keys_;
    mutable QHash<QString, QIcon> images_;
};

// The picture of one image key at the given size in pixels (transparent where nothing is
// drawn); an empty picture for an unknown key.
QPixmap drawImageKey(const QString& key, int size);
