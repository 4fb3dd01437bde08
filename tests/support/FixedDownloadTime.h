#pragma once
// Fixes the time kv-download takes as now (for its refusal of days after tomorrow) for the
// downloads started while it lives.
#include <QtGlobal>

#include "marketdata/OutsideDownloaderResult.h"

namespace testsupport {

struct FixedDownloadTime {
    explicit FixedDownloadTime(const char* time) { qputenv(marketdata::kDownloadNowVariable, time); }
    ~FixedDownloadTime() { qunsetenv(marketdata::kDownloadNowVariable); }
    FixedDownloadTime(const FixedDownloadTime&) = delete;
    FixedDownloadTime& operator=(const FixedDownloadTime&) = delete;
};

}  // namespace testsupport
