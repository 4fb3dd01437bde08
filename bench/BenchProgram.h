#pragma once
// What a benchmark needs to build the program's modules (ProgramModules) outside the
// program: a launcher that starts no outside program, and an application object, without
// which the HTTP client's thread has no event loop. The application object is never
// destroyed: a static one would go after Qt's own globals at exit.
#include <QCoreApplication>

#include "platform/Services.h"

namespace bench {

struct NoLauncher final : platform::ProcessLauncher {
    bool startDetached(const QString&, const QStringList&) override { return false; }
};

inline void ensureCoreApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "kv_bench";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

}  // namespace bench
