#pragma once
// The application object of a benchmark of windows: one for the whole run, on the
// offscreen platform. It is never destroyed: a static one would be destroyed after Qt's
// own globals at exit, which crashes.
#include <QApplication>

inline QApplication& offscreenApplication() {
    static int argc = 1;
    static char name[] = "kv_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}
