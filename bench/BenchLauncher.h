#pragma once
// A benchmark starts no outside program: the downloader's launcher says it could not.
#include "platform/Services.h"

namespace bench {

struct NoLauncher final : platform::ProcessLauncher {
    bool startDetached(const QString&, const QStringList&) override { return false; }
};

}  // namespace bench
