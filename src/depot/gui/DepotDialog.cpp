#include "depot/gui/DepotDialog.h"

#include <QCloseEvent>

#include "depot/gui/DepotWidgets.h"

DepotDialog::DepotDialog(const QString& name, const QString& caption, int width, int height)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setModal(false);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setFixedSize(width, height);
}

// The window's own part is gone here: when the dialog then hides and its boxes lose the
// focus, no handler of the window may run (a combo box even reports a choice then).
DepotDialog::~DepotDialog() {
    depotwidgets::stopWatchingFocus(this);
    for (QWidget* child : findChildren<QWidget*>()) child->blockSignals(true);
}

void DepotDialog::setGreyBackground() {
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    setAutoFillBackground(true);
}

void DepotDialog::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Detach_From_Modules();
    hide();
    emit unloaded();
}

void DepotDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    Unload();
}

void DepotDialog::reject() { Unload(); }
