/*
 * Builds the named, placed controls of the depot windows and watches the focus of their boxes.
 * Each maker creates its control as a child of parent, so the parent owns and deletes it, and
 * passes it through placed for its object name and geometry. Focus handling rests on FocusWatch,
 * an event filter owned by the box it watches and carrying one shared name, so that
 * stopWatchingFocus can find and delete every watch in a window before the window's boxes lose
 * their focus. Colour helpers, the file dialog and menu bar makers complete it.
 */
#include "depot/gui/DepotWidgets.h"

#include <optional>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

namespace depotwidgets {
namespace {

// Returns the same pointer with its concrete type, so callers keep a QLabel* or QPushButton*
// without a cast.
template <class Widget>
Widget* placed(Widget* widget, const QString& name, int x, int y, int w, int h) {
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

// The one name all watches carry; stopWatchingFocus finds them by it, and a watch with another
// name would escape it.
const QString kFocusWatchName = QStringLiteral("depotwidgets::FocusWatch");

class FocusWatch final : public QObject {
public:
    // The box is the watch's QObject parent, so the watch goes when the box goes.
    FocusWatch(QWidget* box, std::optional<QColor> focusColour, std::function<void()> lostFocus)
        : QObject(box), focusColour_(focusColour), lostFocus_(std::move(lostFocus)) {
        setObjectName(kFocusWatchName);
        box->installEventFilter(this);
    }
    // Always returns false: the box still receives every focus event itself, the watch only looks
    // on. On a loss of focus the colour is reset to white before lostFocus runs.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn && focusColour_) setBoxColour(box, *focusColour_);
        // A FocusOut event is a QFocusEvent, so the cast holds.
        if (event->type() == QEvent::FocusOut && isLossOfFocus(static_cast<QFocusEvent*>(event))) {
            if (focusColour_) setBoxColour(box, Qt::white);
            if (lostFocus_) lostFocus_();
        }
        return false;
    }

private:
    // Empty for onLostFocus: neither event then changes a colour.
    std::optional<QColor> focusColour_;
    std::function<void()> lostFocus_;
};

}  // namespace

bool isLossOfFocus(const QFocusEvent* event) {
    // Only these two reasons are excluded; Tab, a click elsewhere or any other reason counts as
    // leaving the box.
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
}

// For example arrayName("Label", 3) gives "Label_3".
QString arrayName(const QString& name, int index) { return name + u'_' + QString::number(index); }

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h, bool bold) {
    auto* item = placed(new QLabel(caption, parent), name, x, y, w, h);
    // Plain text, so a caption with < or & shows as typed instead of being read as rich text.
    item->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

QLabel* valueLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    QLabel* item = label(parent, name, caption, x, y, w, h);
    item->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h) {
    return placed(new QLineEdit(text, parent), name, x, y, w, h);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    return placed(new QPushButton(caption, parent), name, x, y, w, h);
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    return placed(new QGroupBox(caption, parent), name, x, y, w, h);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The base class runs first; a click is reported only for the left button released inside the
    // label, so pressing, dragging out and releasing elsewhere gives none.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

ClickLabel* clickLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    auto* item = placed(new ClickLabel(parent), name, x, y, w, h);
    item->setText(caption);
    item->setTextFormat(Qt::PlainText);
    item->setCursor(Qt::PointingHandCursor);
    return item;
}

ClickLabel* picture(QWidget* parent, const QString& name, const QPixmap& pixmap, const QString& toolTip, int x, int y,
                    int w, int h) {
    ClickLabel* item = clickLabel(parent, name, QString(), x, y, w, h);
    item->setPixmap(pixmap);
    item->setAlignment(Qt::AlignCenter);
    item->setToolTip(toolTip);
    return item;
}

// Red sits in the lowest byte: 255 gives (255, 0, 0), 65280 gives (0, 255, 0).
QColor colourOf(int rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

void setTextColour(QLabel* label, int rgb) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     rgb < 0 ? label->parentWidget()->palette().color(QPalette::WindowText) : colourOf(rgb));
    label->setPalette(palette);
}

void setBoxColour(QWidget* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    // The text stays readable on a dark background (the red of a crossed threshold).
    palette.setColor(QPalette::Text, colour.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
    box->setPalette(palette);
}

void watchFocus(QWidget* box, const QColor& focusColour, std::function<void()> lostFocus) {
    // The watch is not kept here: the box, as its parent, owns it.
    new FocusWatch(box, focusColour, std::move(lostFocus));
}

void onLostFocus(QWidget* box, std::function<void()> lostFocus) {
    new FocusWatch(box, std::nullopt, std::move(lostFocus));
}

void proposeUnlessTyped(QLineEdit* box, const QString& proposal) {
    // Once the user has typed in the box, isModified stays true and later proposals leave the text
    // alone.
    if (!box->isModified()) box->setText(proposal);
}

void stopWatchingFocus(QWidget* window) {
    // findChildren searches recursively, so watches on boxes inside frames are found too; deleting
    // a filter also removes it from its box.
    qDeleteAll(window->findChildren<QObject*>(kFocusWatchName));
}

QString chooseFile(QWidget* parent, FileDialogMode mode, const QString& folder, const QString& filter,
                   const QString& suffix) {
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(mode == FileDialogMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Save accepts any name, Open only a file that exists.
    dialog.setFileMode(mode == FileDialogMode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(suffix);
    // A cancel and an empty selection both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

QMenuBar* menuBar(QWidget* window) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("Menu_Bar"));
    // The bar spans the window's width; with no menus yet its height comes from the empty bar, so
    // menu resizes it again.
    bar->setGeometry(0, 0, window->width(), bar->sizeHint().height());
    return bar;
}

QMenu* menu(QMenuBar* bar, const QString& name, const QString& title) {
    QMenu* item = bar->addMenu(title);
    item->setObjectName(name);
    // The bar's height follows its first menu's text.
    bar->resize(bar->width(), bar->sizeHint().height());
    return item;
}

QAction* menuEntry(QMenu* menu, const QString& name, const QString& caption) {
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    return entry;
}

}  // namespace depotwidgets
