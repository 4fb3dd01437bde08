/*
 * Builds the fixed-size status dialog: a progress bar above a word-wrapped plain-text label,
 * centred on the screen. Show_Progress then updates the bar, and optionally the title, and draws
 * the window at once.
 */
#include "shell/gui/Frm_STATUS.h"

#include <QLabel>
#include <QProgressBar>

#include "platform/gui/WindowPlacement.h"

Frm_STATUS::Frm_STATUS(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_STATUS"));
    setWindowTitle(QStringLiteral("Status"));
    // Customised hints leave only the title and the close box, with no minimise or maximise
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // 4860 x 1440 twips
    setFixedSize(platform::twipsToPixels(4860), platform::twipsToPixels(1440));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // Child widths come from width() after setFixedSize, so they follow the twips conversion and
    // keep 8-pixel margins on both sides.
    ProgressBar1->setGeometry(8, 12, width() - 16, 22);
    ProgressBar1->setTextVisible(false);

    Label_Statustext = new QLabel(this);
    Label_Statustext->setObjectName(QStringLiteral("Label_Statustext"));
    Label_Statustext->setGeometry(8, 42, width() - 16, 40);
    Label_Statustext->setTextFormat(Qt::PlainText);
    Label_Statustext->setWordWrap(true);

    platform::centreOnScreen(this);
}

void Frm_STATUS::Show_Progress(int maximum, int value, const QString& caption) {
    ProgressBar1->setMaximum(maximum);
    // qBound keeps the value within 0..maximum. For example, a value of 120 with a maximum of 100
    // shows 100, and a value of -3 shows 0.
    ProgressBar1->setValue(qBound(0, value, maximum));
    if (!caption.isEmpty()) setWindowTitle(caption);
    // repaint draws immediately rather than queueing a paint, so the window updates even while a
    // long run keeps the event loop busy.
    repaint();
}
