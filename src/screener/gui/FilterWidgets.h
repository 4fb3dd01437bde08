#pragma once
// The screener window's own way of making its controls: each with its objectName, the
// captions given as UTF-8.
#include <QString>
#include <initializer_list>

class CountLabel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QWidget;

namespace filterwidgets {

QString u8(const char* text);

QCheckBox* check(QWidget* parent, const char* name, const char* caption);
QLabel* text(QWidget* parent, const char* name, const char* caption);
// Every combo box takes typed text besides its items.
QComboBox* combo(QWidget* parent, const char* name, int width = 58);
// A criterion's state picture.
QLabel* statePicture(QWidget* parent, const char* name);
// A period slider: 1 to 100 (the moving average 1 to 200), steps of 1 and 5, a tick every
// 10, at its designed position 14.
QSlider* slider(QWidget* parent, const char* name, int maximum = 100);
CountLabel* count(QWidget* parent, const char* name);
// The controls between a criterion's switch and its counts, side by side.
QWidget* row(QWidget* parent, std::initializer_list<QWidget*> controls);
QLabel* plain(const char* caption);
// The two bounds of a band criterion: "> lower  < upper".
QWidget* bounds(QWidget* parent, QComboBox* lower, QComboBox* upper);
QGroupBox* frame(QWidget* parent, const char* name, const char* caption);

}  // namespace filterwidgets
