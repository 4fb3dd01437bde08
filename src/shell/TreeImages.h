#pragma once
// The pictures of the main window's trees: the keys of its image list, and the rules that
// give a portfolio, a symbol and a sector folder its picture.
#include <QString>
#include <QStringList>

// The 58 image keys of ImageList1, the vocabulary of the three trees.
const QStringList& ImageList1_Keys();

// A portfolio's picture by its name (list file name without ".List").
QString Portfolio_Image_Key(const QString& portfolioName);

// A symbol's picture: the index pictures for the indices that have one, else "Aktienkurs".
QString Symbol_Image_Key(const QString& symbol);

// A sector folder's picture: the image key of the same name (sector folders are named by
// their keys); a folder written in another letter case takes that key, one whose name
// contains a sector's name ("INFORMATION_TECHNOLOGY", "_" read as a blank) that sector's
// key, and any other folder the sector branch's picture "_SECTORS".
QString Sector_Image_Key(const QString& sectorFolder);
