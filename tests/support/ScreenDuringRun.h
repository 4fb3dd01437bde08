#pragma once
// A picture of the whole screen while a long run goes on, to look at the captions its
// progress shows (under xvfb-run with QT_QPA_PLATFORM=xcb and a window manager).
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace testsupport {

// Saves the screen as `file` once: at the first caption of `window` after one that
// `begun` accepts, when the window manager has drawn that one. Disconnect the returned
// connection after the run.
inline QMetaObject::Connection saveScreenDuringRun(QWidget& window, const QString& file,
                                                   std::function<bool(const QString&)> begun) {
    struct Seen {
        bool begun = false;
        bool saved = false;
    };
    auto seen = std::make_shared<Seen>();
    return QObject::connect(&window, &QWidget::windowTitleChanged, [seen, file, begun](const QString& caption) {
        if (seen->begun && !seen->saved) seen->saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
        seen->begun = seen->begun || begun(caption);
    });
}

}  // namespace testsupport
