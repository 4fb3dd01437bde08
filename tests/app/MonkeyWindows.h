#pragma once
// The monkey's hands in the program's other windows: it opens them the way the user does
// (the main window's buttons and menus, the trading-system tree, the chart's and the
// indicator window's buttons, the mouse on the price chart) and works whatever is open:
// a random button or label, odd text typed into a box and the box left, a random list
// entry, a slider key, a tab, a menu entry of the window, Escape or the close box. File and colour
// dialogs that an action brings up are cancelled as a user would.
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
struct ProgramFixture;
class QTimer;

class WindowMonkey {
public:
    using Pick = std::function<int(int)>;  // a random number in 0..n-1
    using Note = std::function<void(const QString&)>;

    WindowMonkey(ProgramFixture& program, Pick pick, Note note);
    ~WindowMonkey();

    // One action: opens a window (or works the chart with the mouse) or works one of the
    // open windows.
    void step();
    // The windows worked and how often, for the figures at the end.
    const QMap<QString, int>& worked() const { return worked_; }
    // The file and colour dialogs cancelled.
    int dialogsCancelled() const { return dialogsCancelled_; }

private:
    // A click as the user makes it (the press, then the release where no box came up).
    void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint());
    void open();
    void chartMouse();
    void work(QWidget* window);
    void clickButton(QWidget* window);
    void clickLabel(QWidget* window);
    void typeText(QWidget* window);
    void chooseEntry(QWidget* window);
    void sliderKey(QWidget* window);
    void menuEntry(QWidget* window);
    std::vector<QWidget*> openWindows() const;
    // One of the items, at random (the list is not empty).
    template <class T>
    T* any(const std::vector<T*>& items);
    template <class Control>
    std::vector<Control*> usable(QWidget* window) const;

    ProgramFixture& program_;
    Pick pick_;
    Note note_;
    QMap<QString, int> worked_;
    int dialogsCancelled_ = 0;
    std::unique_ptr<QTimer> canceller_;
};
