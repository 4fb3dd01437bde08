#pragma once
// A picture that acts as a command: a label showing a picture that reports a click with
// the left mouse button (the main window's IMG_... commands).
#include <QLabel>

class PictureCommand : public QLabel {
    Q_OBJECT
public:
    explicit PictureCommand(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
