// Test runner entry for the headless cores: no display, only the core application.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KORVALIN-VESKA"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
