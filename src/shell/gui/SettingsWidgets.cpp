/*
 * Makes the settings dialog's controls. Each maker creates the control under its parent, names and
 * places it through placed, and fixes its height or behaviour. Colours travel as the program's
 * integer numbers and become QColor only for painting; ColourShape keeps such a number and
 * repaints when it changes. Focus colours come from an event filter owned by its box. The three
 * picture functions draw the play button, the investor-profile square and its marker at the size
 * asked for.
 */
#include "shell/gui/SettingsWidgets.h"

#include <algorithm>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

#include "shell/gui/Pictograms.h"

namespace settingsdialog {

namespace {

// &H80FFFF, the box that has the focus.
const QColor kFocusYellow(255, 255, 128);

// Only the Base role, a text box's background, is changed on a copy of the palette; the copy is
// then set back, so every other role stays as it was.
void setBase(QWidget* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

// The focus colours of a box.
class FocusColours final : public QObject {
public:
    // Parenting the filter to the box deletes it with the box, and installing it on the box routes
    // the box's events through eventFilter.
    explicit FocusColours(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn) setBase(box, kFocusYellow);
        if (event->type() == QEvent::FocusOut) setBase(box, Qt::white);
        // False lets the box go on handling every event itself, focus included; only its colour
        // changes.
        return false;
    }
};

}  // namespace

QLabel* newLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    auto* label = placed(new QLabel(caption, parent), name, x, y, w, h);
    // Plain text shows a caption exactly as written, even one that looks like rich-text markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setBold(QWidget* control, bool bold) {
    QFont font = control->font();
    font.setBold(bold);
    control->setFont(font);
}

QLabel* newHeader(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w) {
    QLabel* label = newLabel(parent, name, caption, x, y, w, 16);
    setBold(label, true);
    return label;
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    auto* button = placed(new QPushButton(caption, parent), name, x, y, w, h);
    // Without auto-default, focusing the button does not make it the dialog's default, so Enter in
    // a box does not press it.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* newCheck(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w) {
    return placed(new QCheckBox(caption, parent), name, x, y, w, 20);
}

QRadioButton* newOption(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w) {
    return placed(new QRadioButton(caption, parent), name, x, y, w, 20);
}

QLineEdit* newBox(QWidget* parent, const QString& name, int x, int y, int w) {
    return placed(new QLineEdit(parent), name, x, y, w, 21);
}

QGroupBox* newFrame(QWidget* page, const char* name, const QString& caption) {
    auto* frame = placed(new QGroupBox(caption, page), QString::fromLatin1(name), kFramePlace.x(), kFramePlace.y(),
                         kFramePlace.width(), kFramePlace.height());
    // Bold passes to the frame's children through font inheritance; keepFrameContentsPlain undoes
    // that for them.
    setBold(frame, true);
    return frame;
}

void keepFrameContentsPlain(QGroupBox* frame, const QFont& plain) {
    // WA_SetFont marks controls given a font of their own, and those keep it. findChildren finds
    // only existing children at any depth, so call this after the frame's controls are made.
    for (QWidget* control : frame->findChildren<QWidget*>())
        if (!control->testAttribute(Qt::WA_SetFont)) control->setFont(plain);
}

// Red is the lowest byte: 0x80FFFF gives red 255, green 255, blue 128, the focus yellow. Bits
// above the third byte are ignored.
QColor colourOf(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// This is the inverse of colourOf: (255, 255, 128) gives 255 + 65280 + 8388608 = 8454143.
int colourNumber(const QColor& colour) { return colour.red() + 256 * colour.green() + 65536 * colour.blue(); }

ColourShape::ColourShape(QWidget* parent) : QFrame(parent) {}

void ColourShape::setFillColor(int colour) {
    fillColor_ = colour;
    // update only schedules a repaint, and paintEvent then fills the square with the new colour.
    update();
}

void ColourShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colourOf(fillColor_));
    painter.setPen(Qt::black);
    // The −1 adjustment keeps the one-pixel outline's right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The filter's QObject parent is the box, which owns it, so this new is not leaked.
void showFocusColours(QLineEdit* box) { new FocusColours(box); }

QPixmap playSoundPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    enterSixteenUnitSquare(painter, QRectF(0, 0, size, size));
    painter.setPen(QPen(QColor(40, 40, 40), 0.8));
    painter.setBrush(QColor(90, 90, 110));
    QPainterPath speaker;
    // The path coordinates lie within 0..16: a box from x 1.5 to 4.5, widening into a cone at x 8
    // that spans y 2.5 to 13.5.
    speaker.moveTo(1.5, 6);
    speaker.lineTo(4.5, 6);
    speaker.lineTo(8, 2.5);
    speaker.lineTo(8, 13.5);
    speaker.lineTo(4.5, 10);
    speaker.lineTo(1.5, 10);
    speaker.closeSubpath();
    painter.drawPath(speaker);
    painter.setPen(QPen(QColor(0, 128, 0), 0.8));
    painter.setBrush(QColor(40, 180, 40));
    // The green triangle to the right of the speaker points right, the play sign.
    painter.drawPolygon(QPolygonF({QPointF(10, 4.5), QPointF(15, 8), QPointF(10, 11.5)}));
    return pixmap;
}

QPixmap profilePicture(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Green where little is risked, red where much is; lighter where little is gained.
            const double risk = static_cast<double>(x) / std::max(1, size - 1);
            const double gain = static_cast<double>(y) / std::max(1, size - 1);
            // Light falls from 0.45 on the top row to 0 on the bottom row.
            const double light = 0.45 * (1.0 - gain);
            // Each channel stays within 0..255. The top-left pixel gives (114, 204, 114); the
            // bottom-right pixel gives (255, 0, 0).
            const int red = static_cast<int>(255 * (risk + (1.0 - risk) * light));
            const int green = static_cast<int>(255 * ((1.0 - risk) * 0.8 + risk * light));
            const int blue = static_cast<int>(255 * light);
            image.setPixel(x, y, qRgb(red, green, blue));
        }
    QPainter painter(&image);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DotLine));
    for (int step = 1; step < 4; ++step) {
        // Grid lines fall at the quarters: size 64 gives lines at 16, 32 and 48.
        const int at = size * step / 4;
        painter.drawLine(at, 0, at, size);
        painter.drawLine(0, at, size, at);
    }
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
    painter.drawLine(0, 0, size, size);
    painter.setPen(Qt::black);
    // size − 1 keeps the black border inside the picture.
    painter.drawRect(0, 0, size - 1, size - 1);
    return QPixmap::fromImage(image);
}

QPixmap profileMarkerPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(0, 0, 192));
    // The 1.5 inset keeps the 2-pixel white outline inside the pixmap.
    painter.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
    return pixmap;
}

}  // namespace settingsdialog
