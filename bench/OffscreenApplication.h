#pragma once
// The application object of a benchmark of windows: one for the whole run, on the
// offscreen platform.
#include <QApplication>

inline QApplication& offscreenApplication() {
    static int argc = 1;
    static char name[] = "kv_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}
