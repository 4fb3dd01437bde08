#pragma once
// The colours of the realtime windows and the tile map are the program's colour numbers
// (r + 256 g + 65536 b); labels show them as back or text colour.
#include <QColor>
#include <QLabel>
#include <QPalette>

inline QColor programColour(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

inline int labelBackColour(const QLabel& label) {
    const QColor c = label.palette().color(QPalette::Window);
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

inline void setLabelBackColour(QLabel& label, int colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, programColour(colour));
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

inline void setLabelTextColour(QLabel& label, int colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, programColour(colour));
    label.setPalette(palette);
}

inline int labelTextColour(const QLabel& label) {
    const QColor c = label.palette().color(QPalette::WindowText);
    return c.red() + 256 * c.green() + 65536 * c.blue();
}
