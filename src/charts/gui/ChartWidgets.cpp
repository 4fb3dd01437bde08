/*
 * Creates named child controls at fixed positions in their parent, and paints the small arrow
 * pictures. Each maker passes the parent to the Qt constructor, so the parent owns and deletes the
 * control. It returns the raw pointer for further setup. arrowPixmap produces the images that
 * picture() shows.
 */
#include "charts/gui/ChartWidgets.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QToolButton>

namespace chartwidgets {

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h,
              int pointSize, bool bold) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    // Plain text, so a caption with markup-like characters shows literally.
    l->setTextFormat(Qt::PlainText);
    // Starts from the label's inherited font and changes only its size and weight.
    QFont font = l->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    l->setFont(font);
    l->setGeometry(x, y, w, h);
    return l;
}

QLabel* valueLabel(QWidget* parent, const QString& name, int x, int y, int w, int h, int pointSize) {
    // The caption starts empty; the value is written later.
    QLabel* l = label(parent, name, QString(), x, y, w, h, pointSize);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

void setTextColour(QLabel* label, charts::Colour colour) {
    // Red 255 with green and blue 0 gives "color: rgb(255,0,0);". Setting a style sheet replaces
    // any style sheet the label had before.
    label->setStyleSheet(QStringLiteral("color: rgb(%1,%2,%3);")
                             .arg(charts::Red(colour))
                             .arg(charts::Green(colour))
                             .arg(charts::Blue(colour)));
}

QFrame* box(QWidget* parent, const QString& name, int x, int y, int w, int h) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(x, y, w, h);
    return f;
}

QToolButton* button(QWidget* parent, const QString& name, const QString& glyph, const QString& toolTip, int x,
                    int y, int w, int h) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(glyph);
    b->setToolTip(toolTip);
    b->setGeometry(x, y, w, h);
    return b;
}

QLabel* picture(QWidget* parent, const QString& name, const QPixmap& pixmap, int x, int y) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(pixmap);
    // The label's size is exactly the pixmap's size.
    l->setGeometry(x, y, pixmap.width(), pixmap.height());
    return l;
}

QPixmap arrowPixmap(Arrow arrow) {
    // 11 by 11 pixels on a transparent ground; the triangles are filled, antialiased and drawn
    // without an outline.
    QPixmap pixmap(11, 11);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    switch (arrow) {
    // Up is a green triangle pointing up, Down is a red one pointing down, and Flat is a grey one
    // pointing right.
    case Arrow::Up:
        painter.setBrush(QColor(0, 128, 0));
        painter.drawPolygon(QPolygon({QPoint(5, 1), QPoint(10, 9), QPoint(0, 9)}));
        break;
    case Arrow::Down:
        painter.setBrush(QColor(192, 0, 0));
        painter.drawPolygon(QPolygon({QPoint(0, 1), QPoint(10, 1), QPoint(5, 9)}));
        break;
    case Arrow::Flat:
        painter.setBrush(QColor(128, 128, 128));
        painter.drawPolygon(QPolygon({QPoint(1, 0), QPoint(10, 5), QPoint(1, 10)}));
        break;
    }
    return pixmap;
}

}  // namespace chartwidgets
