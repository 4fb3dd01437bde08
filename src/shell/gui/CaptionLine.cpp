/*
 * Draws a one-line plain-text label word by word, advancing a set width for each blank, and finds
 * the blank width that lines given names up with given centre points. A negative blank width
 * leaves both drawing and measuring to the font's own blanks. setBlankWidth stores the width and
 * asks for a repaint, and drawnWidth measures exactly what paintEvent draws.
 */
#include "shell/gui/CaptionLine.h"

#include <QFontMetricsF>
#include <QPainter>

CaptionLine::CaptionLine(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Plain text, so markup in the caption is never interpreted and the text drawn word by word is
    // the text as stored.
    setTextFormat(Qt::PlainText);
}

void CaptionLine::setBlankWidth(qreal width) {
    blankWidth_ = width;
    update();
}

qreal CaptionLine::drawnWidth() const {
    const QFontMetricsF metrics(font());
    const QMargins margins = contentsMargins();
    if (blankWidth_ < 0) return margins.left() + metrics.horizontalAdvance(text()) + margins.right();
    // Every blank counts, leading and repeated ones too, while words are measured without their
    // blanks: "a  b" is two blank widths plus the advances of "a" and "b".
    qreal width = margins.left() + margins.right() + static_cast<qreal>(text().count(u' ')) * blankWidth_;
    for (const QString& word : text().split(u' ', Qt::SkipEmptyParts)) width += metrics.horizontalAdvance(word);
    return width;
}

void CaptionLine::paintEvent(QPaintEvent* event) {
    if (blankWidth_ < 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font());
    // The font's line height is centred vertically in the label, and the label's alignment setting
    // plays no part in this branch.
    const qreal baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    const QString line = text();
    qreal x = contentsMargins().left();
    qsizetype k = 0;
    while (k < line.size()) {
        if (line[k] == u' ') {
            x += blankWidth_;
            ++k;
            continue;
        }
        qsizetype end = k;
        while (end < line.size() && line[end] != u' ') ++end;
        const QString word = line.mid(k, end - k);
        painter.drawText(QPointF(x, baseline), word);
        x += metrics.horizontalAdvance(word);
        k = end;
    }
}

qreal blankWidthForCentres(const QFont& font, const QString& line, const QStringList& names,
                           const std::vector<qreal>& centres) {
    // Each centre is (blanks before the name) * width + (letters before it) + half the
    // name; the width follows by least squares.
    const QFontMetricsF metrics(font);
    qreal blanksSquared = 0, blanksTimesRest = 0;
    qsizetype from = 0;
    for (size_t k = 0; k < centres.size() && k < static_cast<size_t>(names.size()); ++k) {
        const QString& name = names[static_cast<qsizetype>(k)];
        // Each name is searched after the end of the previous one, so a repeated name matches its
        // next occurrence; a name not found ends the fit with the sums gathered so far.
        const qsizetype start = line.indexOf(name, from);
        if (start < 0) break;
        from = start + name.size();
        QString before = line.left(start);
        const qreal blanks = static_cast<qreal>(before.count(u' '));
        const qreal letters = metrics.horizontalAdvance(before.remove(u' '));
        blanksSquared += blanks * blanks;
        blanksTimesRest += blanks * (centres[k] - letters - metrics.horizontalAdvance(name) / 2);
    }
    // Least squares of (blanks·w − rest) gives w = Σ(blanks·rest) / Σ(blanks²). For example, one
    // name after 6 blanks with rest 30 gives w = 5. A negative fit is raised to 0, and if no found
    // name has a blank before it, the font's own blank width is returned.
    return blanksSquared > 0 ? std::max<qreal>(0, blanksTimesRest / blanksSquared) : metrics.horizontalAdvance(u' ');
}
