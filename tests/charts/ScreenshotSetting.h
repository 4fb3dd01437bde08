#pragma once
// Where the picture tests of the chart windows save their PNG files (KV_SCREENSHOT_DIR,
// made when missing; empty: no pictures wanted) and the shipped share they show
// (KV_SCREENSHOT_SHARE, NVDA unless named).
#include <QDir>
#include <QString>

struct ScreenshotSetting {
    QString folder;
    QString symbol;
};

inline ScreenshotSetting screenshotSetting() {
    ScreenshotSetting s{qEnvironmentVariable("KV_SCREENSHOT_DIR"),
                        qEnvironmentVariable("KV_SCREENSHOT_SHARE", QStringLiteral("NVDA"))};
    if (!s.folder.isEmpty()) QDir().mkpath(s.folder);
    return s;
}
