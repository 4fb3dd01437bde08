// Test runner entry for the headless cores: no display, only the core application.
#include <QCoreApplication>
#include <gtest/gtest.h>

// Leak detection stays on for the cores. Only the TLS libraries that Qt's network backend
// loads are left out: their caches are freed by nothing before exit, and an aborted
// handshake can leave one behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libcrypto.so\nleak:libssl.so\nleak:libqopensslbackend.so\n";
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KORVALIN-VESKA"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
