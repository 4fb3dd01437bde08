#pragma once
// The shared progress window: long runs show it on top, set the bar's maximum and value,
// the caption and the status text, repaint it and hide it at their end.
#include <QDialog>

class QLabel;
class QProgressBar;

class Frm_STATUS : public QDialog {
    Q_OBJECT
public:
    explicit Frm_STATUS(QWidget* parent = nullptr);

    QProgressBar* ProgressBar1;
    QLabel* Label_Statustext;

    // Sets maximum, value and (when not empty) the caption, and repaints at once.
    void Show_Progress(int maximum, int value, const QString& caption = QString());
};
