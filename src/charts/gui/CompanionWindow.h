#pragma once
// A companion window of the chart (daily values, month view, candlestick choice, 3D view):
// created once, hidden; "loaded" from its load until the user closes it. Closing it, with
// its close box, its close button or Escape, unloads it: the window says it is closed and
// its next opening loads it afresh.
#include <QDialog>

class CompanionWindow : public QDialog {
    Q_OBJECT
public:
    bool isLoaded() const { return loaded_; }
    // Shows the window above the others, with the focus when the user opened it; one the
    // program shows again for another share leaves the focus where it is.
    void Show_Floating();
    void Show_Floating_Without_Focus();

protected:
    CompanionWindow();
    void markLoaded() { loaded_ = true; }
    // What the window does when it is closed (its closed flag).
    virtual void Form_Unload() {}
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void unload();
    bool loaded_ = false;
};
