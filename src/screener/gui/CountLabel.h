#pragma once
// A count label of the screener window. The labels that list a criterion's result are
// buttons as well: they show the pointing hand and report a click.
#include <QLabel>

class CountLabel : public QLabel {
    Q_OBJECT
public:
    CountLabel(const QString& name, QWidget* parent);
    void setClickable(bool clickable);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool clickable_ = false;
};
