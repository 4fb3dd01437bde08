#pragma once
// The price files of a program folder as a benchmark reads them: the file services, a
// settings store and the price loader over that folder.
#include <QString>

#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/PriceFiles.h"
#include "platform/CoreServices.h"
#include "platform/SettingsStore.h"
#include "shell/FileServices.h"
#include "shell/ProgramSettings.h"

struct BenchPriceFiles {
    BenchPriceFiles(const QString& programFolder, const QString& settingsFile)
        : files(programFolder, clock),
          store(settingsFile),
          settings(store, files),
          loader(prices, statistics, files, settings, clock) {}

    platform::SystemClock clock;
    FileServices files;
    platform::SettingsStore store;
    ProgramSettings settings;
    PriceSeries prices;
    PriceStatistics statistics;
    PriceFiles loader;
};
