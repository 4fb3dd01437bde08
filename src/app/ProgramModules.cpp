#include "app/ProgramModules.h"

#include "marketdata/ListFiles.h"

QString settingsFileName() { return QStringLiteral("KORVALIN-VESKA.conf"); }

ProgramModules::ProgramModules(platform::PlatformServices services, const QString& programFolder,
                               const QString& configFolder)
    : platform(std::move(services)),
      folder(programFolder),
      store(configFolder + u'/' + settingsFileName()),
      msg(*platform.messageBoxes),
      files(folder.path(), *platform.clock),
      settings(store, files),
      texts(files, msg),
      priceFiles(prices, priceStatistics, files, settings, *platform.clock),
      portfolios(files, msg, texts),
      engine(prices),
      indicatorSettings(settings, engine, texts, msg),
      chartSettings(settings, files, texts, msg, priceFiles.Chart_Compression_Factor),
      portfolioTree(files, [this](const QString& path) { return marketdata::readListFile(files, path); }),
      tradingSystems({files, settings, msg, texts, *platform.clock}),
      depot(files, settings, shell, msg, texts),
      watchlist(files, settings, shell, msg, texts),
      watchEvaluator(priceFiles, engine) {
    engine.setCandleEngine(&candles);
}
