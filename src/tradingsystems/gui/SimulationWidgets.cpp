/*
 * Makes the trading-system window's controls, each named and given a fixed pixel geometry, and
 * draws its banner and help pictures. A result list passes through three steps. resultList (or
 * setUpResultList for a model view) sets the report look with no columns. fillResultList then sets
 * columns, widths and rows from a SimulationList. Each click on a column head goes to
 * sortResultListByClick with an order the caller keeps between clicks. setFittingText and makeBold
 * change the fonts of controls already placed, and setBackColour turns a window colour number into
 * a palette.
 */
#include "tradingsystems/gui/SimulationWidgets.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QGroupBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

#include "platform/gui/WindowPlacement.h"
#include "screener/ResultText.h"
#include "tradingsystems/SimulationResults.h"

namespace simwidgets {

namespace {

// Sets the name and geometry every maker shares and hands the control back with its own type, so
// the maker can go on to set properties of that type.
template <class Control>
Control* placed(Control* control, const QString& name, int x, int y, int w, int h) {
    control->setObjectName(name);
    control->setGeometry(x, y, w, h);
    return control;
}

// Unpacks red + 256 green + 65536 blue, one byte each: 0x0080FF gives red 0xFF, green 0x80, blue
// 0.
QColor colourOf(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

}  // namespace

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    auto* l = placed(new QLabel(caption, parent), name, x, y, w, h);
    // Plain text, so a caption that looks like markup is shown as written.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* textBox(QWidget* parent, const QString& name, int x, int y, int w) {
    // Text boxes are 22 pixels high; check boxes and options are 20.
    return placed(new QLineEdit(parent), name, x, y, w, 22);
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w) {
    return placed(new QCheckBox(caption, parent), name, x, y, w, 20);
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w) {
    return placed(new QRadioButton(caption, parent), name, x, y, w, 20);
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    return placed(new QGroupBox(caption, parent), name, x, y, w, h);
}

void setBackColour(QWidget* control, int colour) {
    QPalette palette = control->palette();
    const QColor back = colourOf(colour);
    palette.setColor(QPalette::Window, back);
    // The toolkit's grey for a disabled caption is almost the windows' silver: a disabled
    // check box (a range whose value is no number) would show no caption at all. Dark grey
    // on a light background, light grey on a dark one, as a disabled caption is drawn.
    const QColor disabledText = back.lightness() > 128 ? QColor(0x80, 0x80, 0x80) : QColor(0xC0, 0xC0, 0xC0);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, disabledText);
    control->setPalette(palette);
    // Without auto-fill most widgets do not paint their Window colour, so the background set above
    // would not show.
    control->setAutoFillBackground(true);
}

QPixmap bannerPicture(int width, int height, const QString& title) {
    // At least one pixel each way, so the painter always has a pixmap to draw on.
    QPixmap picture(std::max(width, 1), std::max(height, 1));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(0x1F, 0x3A, 0x68));
    sky.setColorAt(1, QColor(0x4E, 0x7A, 0xB5));
    painter.fillRect(picture.rect(), sky);
    // A rising equity line across the right part of the banner.
    QPainterPath line;
    // The line begins at x = 560, or at the banner's width if that is smaller, and its ten points
    // lie 42 pixels apart: on a 1000-pixel banner it runs from 560 to 938. Each step is a fraction
    // of the height from the top, so falling values rise on screen: with height 60 the first point
    // is at y 45 and the last at 7.2.
    const int start = std::min(width, 560);
    const double steps[] = {0.75, 0.62, 0.68, 0.48, 0.55, 0.35, 0.42, 0.22, 0.3, 0.12};
    for (int i = 0; i < 10; ++i) {
        const QPointF point(start + i * 42.0, height * steps[i]);
        if (i == 0)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    painter.setPen(QPen(QColor(0xF0, 0xC8, 0x40), 3));
    painter.drawPath(line);
    QFont font = painter.font();
    // The text is two fifths of the banner's height, at least 10 pixels: a height of 60 gives 24,
    // and 20 gives 8, raised to 10.
    font.setPixelSize(std::max(10, height * 2 / 5));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(16, 0, width, height), Qt::AlignVCenter | Qt::AlignLeft, title);
    return picture;
}

QPixmap infoPicture(int size) {
    QPixmap picture(size, size);
    // Filled transparent first, so the corners outside the disc stay see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2A, 0x6E, 0xBB));
    painter.setPen(Qt::NoPen);
    // Inset by one pixel so the antialiased rim is not cut off at the pixmap's edge.
    painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    QFont font = painter.font();
    // The letter is two thirds of the picture: a size of 18 gives 12 pixels.
    font.setPixelSize(size * 2 / 3);
    font.setBold(true);
    font.setFamily(QStringLiteral("serif"));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("i"));
    return picture;
}

QTreeWidget* resultList(QWidget* parent, const QString& name, int x, int y, int w, int h, bool compact) {
    auto* list = placed(new QTreeWidget(parent), name, x, y, w, h);
    // No columns until fillResultList sets them from the content.
    list->setColumnCount(0);
    setUpResultList(list, compact);
    return list;
}

void setUpResultList(QTreeView* list, bool compact) {
    // No branch indicators and rows of one height give the flat report look; uniform heights also
    // let the view skip measuring each row.
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    if (compact) {
        // The columns are 8 pixels wide per character of their header: a compact font lets
        // the dates fit under "K-Datum  ".
        QFont font = list->font();
        font.setPixelSize(10);
        list->setFont(font);
    }
    list->setTextElideMode(Qt::ElideNone);
    // Without stretching, the last column keeps the width fillResultList gives it instead of
    // filling the rest of the list.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsClickable(true);
}

void fillResultList(QTreeWidget* list, const tradingsystems::SimulationList& content) {
    // Updates stay off while the list is emptied and refilled, so it is painted once at the end
    // and not once per row.
    list->setUpdatesEnabled(false);
    list->clear();
    list->setColumnCount(static_cast<int>(content.columns.size()));
    list->setHeaderLabels(content.columns);
    for (int column = 0; column < content.columns.size(); ++column)
        list->setColumnWidth(column, platform::twipsToPixels(content.columnWidthsTwips[column]));
    QList<QTreeWidgetItem*> rows;
    rows.reserve(content.rows.size());
    // All rows are built first and added in one call.
    for (const QStringList& fields : content.rows) rows.append(new QTreeWidgetItem(fields));
    list->addTopLevelItems(rows);
    list->setUpdatesEnabled(true);
}

void sortResultListByClick(QTreeWidget* list, int column, Qt::SortOrder& order) {
    // The order flips before sorting: a caller that starts at AscendingOrder gets descending on
    // the first click and ascending on the second.
    order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    list->setUpdatesEnabled(false);
    // Every row is taken out of the list and put back in the new order; the items themselves are
    // reused.
    const QList<QTreeWidgetItem*> rows = list->invisibleRootItem()->takeChildren();
    std::vector<std::pair<ResultSortKey, QTreeWidgetItem*>> keyed;
    keyed.reserve(static_cast<std::size_t>(rows.size()));
    // Each row's key is computed once, from the clicked column's text, with a flag set for the
    // first column.
    for (QTreeWidgetItem* row : rows) keyed.emplace_back(resultSortKey(row->text(column), column == 0), row);
    const bool ascending = order == Qt::AscendingOrder;
    // Stable, so rows with equal keys keep the order of the previous sort; descending flips the
    // comparison instead of reversing the result, which keeps that stability.
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        const int c = compareResultSortKeys(a.first, b.first);
        return ascending ? c < 0 : c > 0;
    });
    QList<QTreeWidgetItem*> sorted;
    sorted.reserve(rows.size());
    for (const auto& entry : keyed) sorted.append(entry.second);
    list->addTopLevelItems(sorted);
    list->scrollToTop();
    list->setUpdatesEnabled(true);
}

void setFittingText(QLabel* label, const QString& text) {
    // Starts from the parent's font, not the label's, so a label shrunk for a long text grows back
    // for a shorter one; only the label's boldness is kept.
    QFont font = label->parentWidget() ? label->parentWidget()->font() : label->font();
    font.setBold(label->font().bold());
    // A few pixels stay free, so right-aligned neighbours do not run into each other.
    const int room = label->contentsRect().width() - 4;
    // The font is given in points or in pixels.
    while (QFontMetrics(font).horizontalAdvance(text) > room) {
        // A point-sized font shrinks by half a point while above 5. A pixel-sized one, whose
        // pointSizeF is -1, shrinks by a pixel while above 6. Past those limits the text is set as
        // it is. For example, a 9-point text that is too wide tries 8.5, then 8, and so on.
        if (font.pointSizeF() > 5.0)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        else if (font.pixelSize() > 6)
            font.setPixelSize(font.pixelSize() - 1);
        else
            break;
    }
    label->setFont(font);
    label->setText(text);
}

void makeBold(QWidget* control) {
    QFont bold = control->font();
    bold.setBold(true);
    control->setFont(bold);
}

}  // namespace simwidgets
