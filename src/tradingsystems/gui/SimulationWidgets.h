#pragma once
// Small makers for the controls of the trading-system window: each control is named as
// the window's control and placed at (x, y) in pixels of its parent.
#include <QString>
#include <Qt>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPixmap;
class QRadioButton;
class QTreeView;
class QTreeWidget;
class QWidget;

namespace tradingsystems {
struct SimulationList;
}

namespace simwidgets {

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h = 20);
QLineEdit* textBox(QWidget* parent, const QString& name, int x, int y, int w);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w);
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
// Window colours are numbers red + 256 green + 65536 blue.
void setBackColour(QWidget* control, int colour);

// The banner across the top of the window, as wide as asked, with the window's title (its
// caption in the language of the interface).
QPixmap bannerPicture(int width, int height, const QString& title);
// The picture of the help link: an "i" in a blue disc.
QPixmap infoPicture(int size);

// A result list in report view (one line per row, no tree), sortable by a click on a
// column head; `compact` gives the small font the trade list's dates need.
QTreeWidget* resultList(QWidget* parent, const QString& name, int x, int y, int w, int h, bool compact);
// The same look for a list of any model: report view, clickable column heads, no eliding.
void setUpResultList(QTreeView* list, bool compact);
// Replaces the list's columns (width in twips) and rows.
void fillResultList(QTreeWidget* list, const tradingsystems::SimulationList& content);
// A click on a column head: the list's one order is reversed (it starts ascending, so the
// first click sorts descending) and the rows are sorted by the column in it, numbers by
// value before other texts (screener/ResultText.h); the first row is scrolled into view.
void sortResultListByClick(QTreeWidget* list, int column, Qt::SortOrder& order);

// The label's font made bold.
void makeBold(QWidget* control);
// Sets a label's text in the label's own font, made smaller where the text would be wider
// than the label: a number cut at its left edge reads as another number.
void setFittingText(QLabel* label, const QString& text);

}  // namespace simwidgets
