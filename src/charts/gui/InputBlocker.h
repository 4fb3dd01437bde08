#pragma once
// Keeps the user's input away from every window while a run that shows its progress goes
// on: mouse clicks, keys, the wheel and close requests that arrive meanwhile are taken
// and dropped, so none of them runs a handler during the run or right after it (a click on
// the button that started the run would otherwise start it again). A message box that the
// run brings up takes its answer as always.
#include <QObject>

class InputBlocker : public QObject {
public:
    InputBlocker();
    ~InputBlocker() override;
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

    // Lets the window system paint and hands it the input that arrived, which is dropped.
    void letPaintThrough();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
