#include "analyses/gui/AnalysisWidgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/gui/WindowPlacement.h"

namespace analysesgui {

void useDesignedFont(QWidget* window) {
    QFont font = window->font();
    font.setPixelSize(11);
    // Narrow where the desktop has a narrow face: the design's captions were set in a
    // narrower font than today's desktop fonts.
    font.setStretch(QFont::SemiCondensed);
    window->setFont(font);
}

void placeTwips(QWidget* control, int left, int top, int width, int height) {
    using platform::twipsToPixels;
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QLabel* textLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int width, int height,
                  Qt::Alignment alignment) {
    auto* label = named(new QLabel(text, parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setGeometry(x, y, width, height);
    return label;
}

void makeBold(QWidget* control) {
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

void setFillColour(QWidget* control, charts::Colour colour) {
    control->setAutoFillBackground(true);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, qtColour(colour));
    control->setPalette(palette);
}

QLabel* caption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height,
                CaptionStyle style) {
    QLabel* label = textLabel(parent, name, text, 0, 0, 0, 0, style.alignment);
    label->setWordWrap(style.wrap);
    if (style.bold) makeBold(label);
    placeTwips(label, left, top, width, height);
    return label;
}

QColor qtColour(charts::Colour colour) {
    return QColor(charts::Red(colour), charts::Green(colour), charts::Blue(colour));
}

void setTextColour(QWidget* control, charts::Colour colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, qtColour(colour));
    control->setPalette(palette);
}

QFrame* lineShape(QWidget* picture, const QString& name, charts::Colour colour) {
    auto* line = named(new QFrame(picture), name);
    setFillColour(line, colour);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

void setHorizontalLine(QFrame* line, int x1, int x2, int y) {
    line->setGeometry(std::min(x1, x2), y, std::max(1, std::abs(x2 - x1)), 1);
}

void setVerticalLine(QFrame* line, int x, int y1, int y2) {
    line->setGeometry(x, std::min(y1, y2), 1, std::max(1, std::abs(y2 - y1)));
}

bool DigitsOnly::kept(const QString& typed) {
    return std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool DigitsOnly::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Delete, Tab and the like carry a character on the desktop, but type none: they
        // delete, move the focus or confirm.
        switch (key->key()) {
            case Qt::Key_Delete:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
                return QObject::eventFilter(watched, event);
            default:
                break;
        }
        const bool typesText = !key->text().isEmpty() && !(key->modifiers() & Qt::ControlModifier);
        if (typesText && !kept(key->text())) return true;
    }
    return QObject::eventFilter(watched, event);
}

AnalysisPicture::AnalysisPicture(QWidget* parent, const QString& name, int width, int height, charts::Colour backColour)
    : QWidget(parent), surface_(width, height) {
    setObjectName(name);
    setFixedSize(width, height);
    surface_.setBackColor(backColour);
    setMouseTracking(true);
}

void AnalysisPicture::Cls() {
    surface_.erase();
    update();
}

void AnalysisPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.image());
}

void AnalysisPicture::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().x(), event->position().y());
    // Taken here: the window's own mouse handler is for the places outside its pictures.
    event->accept();
}

}  // namespace analysesgui
