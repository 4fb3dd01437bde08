#pragma once
// Pictures of windows for looking at them: with KV_SCREENSHOT_DIR set (and a real display,
// e.g. under xvfb-run with QT_QPA_PLATFORM=xcb) a window is saved as it stands on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QThread>
#include <QWidget>

namespace testsupport {

// Lets the windows paint what they were given.
inline void settleWindows() {
    for (int k = 0; k < 5; ++k) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

// The window as the screen shows it, saved as <name>.png when pictures are asked for.
inline void saveWindowPicture(QWidget& window, const char* name) {
    const QString folder = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    window.show();
    window.raise();
    settleWindows();
    QDir().mkpath(folder);
    const QRect frame = window.frameGeometry();
    QPixmap picture = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) picture = window.grab();
    EXPECT_TRUE(picture.save(folder + '/' + name + ".png")) << name;
}

}  // namespace testsupport
