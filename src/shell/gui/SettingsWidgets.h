#pragma once
// The settings dialog's own kinds of control: the makers of its controls (each under its
// objectName, placed in pixels of its frame), the colour preview squares, the focus colours
// of its parameter boxes, and the pictures of the play buttons and the investor profile.
#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QRect>
#include <QString>

#include "platform/gui/WindowPlacement.h"
#include "shell/SettingsDialogRules.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace settingsdialog {

inline int px(int twips) { return platform::twipsToPixels(twips); }

// Every tab's frame fills its page.
inline const QRect kFramePlace(4, 2, 688, 384);

template <class Control>
Control* placed(Control* control, const QString& name, int x, int y, int w, int h) {
    control->setObjectName(name);
    control->setGeometry(x, y, w, h);
    return control;
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h = 20);
void setBold(QWidget* control, bool bold);
QLabel* newHeader(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w);
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h = 24);
QCheckBox* newCheck(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w);
QRadioButton* newOption(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w);
QLineEdit* newBox(QWidget* parent, const QString& name, int x, int y, int w);
// A tab's frame: its caption bold, what it holds in the window's font.
QGroupBox* newFrame(QWidget* page, const char* name, const QString& caption);
// The controls made inside a bold frame take the window's font unless they set their own.
void keepFrameContentsPlain(QGroupBox* frame, const QFont& plain);

// Colours are the program's numbers, red + 256 green + 65536 blue.
QColor colourOf(int colour);
int colourNumber(const QColor& colour);

// A preview square: a small filled shape whose fill colour is the colour shown.
class ColourShape final : public QFrame {
public:
    explicit ColourShape(QWidget* parent);
    int FillColor() const { return fillColor_; }
    void setFillColor(int colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int fillColor_ = 0;
};

// The box turns light yellow (&H80FFFF) while it has the focus and white when it loses it.
// What a box holds is its user's: OK reads the number boxes (every one takes what is typed
// or pasted, and OK refuses a text that is no number the box takes, naming the box).
void showFocusColours(QLineEdit* box);

// The play buttons' picture: a loudspeaker with a play triangle.
QPixmap playSoundPicture(int size);
// The investor profile's square: risk grows to the right, the possible gain downwards.
QPixmap profilePicture(int size);
// The marker on it.
QPixmap profileMarkerPicture(int size);

}  // namespace settingsdialog
