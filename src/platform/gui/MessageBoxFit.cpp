#include "platform/gui/MessageBoxFit.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace platform {

namespace {

// What the box needs beside its text: above and below, the frame's title bar, the
// margins and the buttons; across, the icon and the margins.
constexpr int kRoomBesideText = 160;
constexpr int kRoomBesideTextAcross = 150;

}  // namespace

void fitMessageBoxToScreen(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    QScreen* screen = box.screen() ? box.screen() : QApplication::primaryScreen();
    if (!label || !grid || !screen) return;
    const QRect available = screen->availableGeometry();
    label->setWordWrap(false);
    const int natural = label->sizeHint().width();
    label->setWordWrap(true);
    // Qt's box wraps a text wider than half the screen (at most 500 pixels, the icon and the
    // margins taken off); a text that fits the screen so stays as Qt shows it.
    const int wrapped = std::min(available.width() / 2, 500) - kRoomBesideTextAcross;
    const int room = available.height() - kRoomBesideText;
    if (room <= 0 || label->heightForWidth(std::min(natural, wrapped)) <= room) return;
    // Scrolled, the text is as wide as its longest line, at most as wide as Qt's box may
    // grow on this screen: as few lines as it can.
    const int widest = (available.width() <= 1024 ? available.width() : std::min(available.width() - 480, 1000)) -
                       kRoomBesideTextAcross;
    const int width = std::min(natural, widest);

    const int index = grid->indexOf(label);
    if (index < 0) return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("MessageTextScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(label);
    // The box sizes itself from its layout's minimum: the text's width and the screen's
    // room, the scroll bar beside the text.
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    const int height = std::min(label->heightForWidth(width), room);
    scroll->setMinimumSize(width + bar, height);
    scroll->setMaximumHeight(height);
    grid->addWidget(scroll, row, column, rows, columns);
}

}  // namespace platform
