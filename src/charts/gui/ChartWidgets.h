#pragma once
// Small makers for the controls of the chart windows: named labels, frames and tool
// buttons in the windows' small fonts, and the arrow pictures of the value boxes.
#include <QString>

#include "charts/PixelSurface.h"
#include "platform/gui/WaitCursor.h"

class QFrame;
class QLabel;
class QPixmap;
class QToolButton;
class QWidget;

namespace chartwidgets {

// A label named as the control, at (x, y) in its parent, with a designed caption.
QLabel* label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h,
              int pointSize = 7, bool bold = false);
// A value label: right-aligned.
QLabel* valueLabel(QWidget* parent, const QString& name, int x, int y, int w, int h, int pointSize = 7);
QFrame* box(QWidget* parent, const QString& name, int x, int y, int w, int h);
QToolButton* button(QWidget* parent, const QString& name, const QString& glyph, const QString& toolTip, int x,
                    int y, int w = 20, int h = 20);
// The text colour of a label, as a colour number.
void setTextColour(QLabel* label, charts::Colour colour);
// A picture label (no caption) showing the pixmap.
QLabel* picture(QWidget* parent, const QString& name, const QPixmap& pixmap, int x, int y);

// The wait cursor while a command runs.
using WaitCursor = platform::WaitCursor;

enum class Arrow { Up, Down, Flat };
QPixmap arrowPixmap(Arrow arrow);

}  // namespace chartwidgets
