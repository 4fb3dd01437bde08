// Test runner entry for window tests, under the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

// Leak reports of the window runners come from Qt's and fontconfig's own caches; they are
// off here (also when ctest lists the cases), never for the headless cores.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KORVALIN-VESKA"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
