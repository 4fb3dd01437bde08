#include "platform/gui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

QRect availableScreenArea(const QWidget* window) {
    QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableVirtualGeometry() : QRect();
}

}  // namespace platform

void Show_Form_Topmost(QWidget* form, int topmost) {
    if (!form) return;
    const QRect geometry = form->geometry();
    const bool wantOnTop = topmost != 0;
    const bool isOnTop = form->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    form->setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (wantOnTop != isOnTop) {
        form->setWindowFlag(Qt::WindowStaysOnTopHint, wantOnTop);
        form->setGeometry(geometry);
    }
    form->show();
    // A window that was open already comes to the front of the others, as a topmost
    // placement of the window does; showing it alone would leave it behind them.
    form->raise();
}
