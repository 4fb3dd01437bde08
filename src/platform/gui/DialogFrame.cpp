/*
 * Implements the dialog helpers: a fixed frame sized from twips with only a caption and a close
 * box, an opaque white window background, and a named, placed plain-text label.
 */
#include "platform/gui/DialogFrame.h"

#include <QDialog>
#include <QLabel>

#include "platform/gui/WindowPlacement.h"

namespace platform {

void setFixedDialogFrame(QDialog& dialog, const QString& name, int widthTwips, int heightTwips) {
    dialog.setObjectName(name);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

void setWhiteBackground(QWidget& widget) {
    widget.setAutoFillBackground(true);
    QPalette white = widget.palette();
    white.setColor(QPalette::Window, Qt::white);
    widget.setPalette(white);
}

QLabel* placedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* label = placed(new QLabel(text, parent), name, geometry);
    // Plain text shows characters such as "<" as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace platform
