#pragma once
// Small makers for the controls of the depot, watchlist and position-sizing windows:
// named labels, boxes, buttons and frames at their designed places, clickable
// labels and pictures, the focus colours of the boxes and the program's proposals in them.
#include <QColor>
#include <QLabel>
#include <QString>
#include <functional>

#include "platform/gui/WaitCursor.h"

class QAction;
class QFocusEvent;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

namespace depotwidgets {

// "Name_i": element i of the control array Name(i).
QString arrayName(const QString& name, int index);

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h,
              bool bold = false);
// A value label: right-aligned.
QLabel* valueLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);

// A label that answers a click with the left mouse button (symbols, pictures).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent) : QLabel(parent) {}
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
ClickLabel* clickLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
// A picture that answers a click, with its tool tip.
ClickLabel* picture(QWidget* parent, const QString& name, const QPixmap& pixmap, const QString& toolTip, int x, int y,
                    int w, int h);

// Colours are the program's numbers, RGB(r, g, b) = r + 256 g + 65536 b.
QColor colourOf(int rgb);
// The label's text colour; a negative number gives the window's own.
void setTextColour(QLabel* label, int rgb);
// The background of a text box (with a text colour that can be read on it).
void setBoxColour(QWidget* box, const QColor& colour);

inline const QColor kLightYellow{255, 255, 128};  // depot dialogs' boxes while they have the focus
inline const QColor kYellow{255, 255, 0};         // watchlist threshold boxes while they have the focus

// Focus that goes to a popup (a calendar, a list) or to another window (a message box) is no
// loss of focus: the user has not left the box.
bool isLossOfFocus(const QFocusEvent* event);

// The box takes 'focusColour' while it has the focus and white when it loses it; then
// 'lostFocus' runs. Focus that goes to a popup (a calendar, a list) or to another window
// (a message box) is no loss of focus: the user has not left the box.
void watchFocus(QWidget* box, const QColor& focusColour, std::function<void()> lostFocus = {});
// Only the loss of focus, without colours (date pickers, combo boxes).
void onLostFocus(QWidget* box, std::function<void()> lostFocus);
// A proposal of the program (a looked-up close, the fee for it) goes into the box only while
// the user has not typed in it (QLineEdit::isModified: a text the program put there is no
// typing, and a new share's proposals, set with setText, start it anew).
void proposeUnlessTyped(QLineEdit* box, const QString& proposal);
// Ends every focus watch inside a window: a window being destroyed takes the focus from
// its boxes, and their handlers must not run on what is already gone.
void stopWatchingFocus(QWidget* window);

// The file dialog (CommonDialog1): the chosen file's full path, "" when the user cancels.
// 'filter' as Qt writes it ("Depot Dateien (*.KVE *.kve)"); a name typed without an
// extension gets 'suffix'. The save dialog does not ask before an existing file is
// replaced: the program asks itself.
enum class FileDialogMode { Open, Save };
QString chooseFile(QWidget* parent, FileDialogMode mode, const QString& folder, const QString& filter,
                   const QString& suffix);
// A window's file dialog, replaced by a chooser of their own in tests.
using FileChooser = std::function<QString(const QString& folder)>;

// The wait cursor while a command runs.
using WaitCursor = platform::WaitCursor;

// The menu bar across the top of a window, a menu on it and an entry of a menu, each named
// as the control.
QMenuBar* menuBar(QWidget* window);
QMenu* menu(QMenuBar* bar, const QString& name, const QString& title);
QAction* menuEntry(QMenu* menu, const QString& name, const QString& caption);

}  // namespace depotwidgets
