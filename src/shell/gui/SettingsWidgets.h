#pragma once
// The settings dialog's own kinds of control: the colour preview squares, the input
// filter and focus colours of its boxes, and the pictures of the play buttons and the
// investor profile.
#include <QColor>
#include <QFrame>
#include <QPixmap>

#include "shell/SettingsDialogRules.h"

class QLineEdit;

namespace settingsdialog {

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

// The box holds only what its input kind allows, however the text comes in; the editing
// keys and shortcuts work as in every box. With 'focusColours' it turns light
// yellow (&H80FFFF) while it has the focus and white when it loses it.
void filterInput(QLineEdit* box, BoxInput input, bool focusColours);

// The play buttons' picture: a loudspeaker with a play triangle.
QPixmap playSoundPicture(int size);
// The investor profile's square: risk grows to the right, the possible gain downwards.
QPixmap profilePicture(int size);
// The marker on it.
QPixmap profileMarkerPicture(int size);

}  // namespace settingsdialog
