#pragma once
// A label that answers a click: the link labels and pictures of the small dialogs
// ("KORVALIN-VESKA Homepage", a download picture). It shows plain text or a picture and
// emits clicked() when the left button is released over it.
#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    // Underlined, in the given colour, with the hand cursor: a link as the dialogs draw it.
    void showAsLink(const QColor& colour);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
