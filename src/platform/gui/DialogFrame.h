#pragma once
// What the program's small dialogs share: a fixed frame with a caption and a close box but
// no minimise or maximise box, measured in twips; the white background some of them have;
// and their controls placed under their names.
#include <QRect>
#include <QString>
#include <QWidget>

class QDialog;
class QLabel;

namespace platform {

void setFixedDialogFrame(QDialog& dialog, const QString& name, int widthTwips, int heightTwips);
void setWhiteBackground(QWidget& widget);

// The control with its objectName at its place in the window.
template <class Control>
Control* placed(Control* control, const QString& name, const QRect& geometry) {
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// A label of plain text (web and file texts are never read as markup) at its place.
QLabel* placedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);

}  // namespace platform
