#pragma once
// Small makers for the controls of the trading-system window: each control is named as
// the window's control and placed at (x, y) in pixels of its parent.
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPixmap;
class QRadioButton;
class QWidget;

namespace simwidgets {

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h = 20);
QLineEdit* textBox(QWidget* parent, const QString& name, int x, int y, int w);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w);
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
// Window colours are numbers red + 256 green + 65536 blue.
void setBackColour(QWidget* control, int colour);

// The banner across the top of the window, as wide as asked.
QPixmap bannerPicture(int width, int height);
// The picture of the help link: an "i" in a blue disc.
QPixmap infoPicture(int size);

}  // namespace simwidgets
