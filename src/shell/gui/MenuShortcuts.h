#pragma once
// The main menu's shortcuts (Strg+Q ends the program, Strg+E opens the settings ...) work in
// every window of the program, not only in the main window: each entry with a shortcut is
// added to every other window of the program as it is shown, except where that window has
// an entry of its own with the same keys (the trading-system window's Strg+S and Strg+L).
// Modal boxes and dialogs get none: their answer comes first.
#include <QObject>

class QMainWindow;
class QWidget;

class MenuShortcuts final : public QObject {
public:
    // Shares the window's menu entries; lives as long as the window.
    explicit MenuShortcuts(QMainWindow& window);
    // Adds the entries to the window (again: nothing changes).
    void Share_With(QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow& main_;
};
