#include "app/ProgramModules.h"

#include <memory>

#include "marketdata/ListFiles.h"
#include "platform/ServiceConnectionState.h"
#include "shell/OpenerMessage.h"
#include "shell/WebAnswerMessages.h"

QString settingsFileName() { return QString::fromLatin1(platform::kSettingsFileName); }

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
      watchEvaluator(priceFiles, engine),
      quotes(http, settings, files),
      fundamentals(quotes, files, msg),
      downloader(files, settings, msg, texts, *platform.launcher),
      downloads({files, msg, texts, currentConnection_, downloader, portfolios, fundamentals}),
      stalePrices(quotes, priceFiles, files, *platform.clock),
      indexComposition(quotes, portfolios, msg, texts),
      updateCheck(quotes),
      shareSearch({files, msg, texts, quotes, fundamentals, portfolios, portfolioTree}),
      portfolioSelection({files, msg, texts, settings, shell, currentConnection_, portfolios, priceFiles, quotes,
                          fundamentals, indexComposition}),
      portfolioTable(files, priceFiles, fundamentals, engine, prices) {
    engine.setCandleEngine(&candles);
    // A settings file that cannot be written is said, not only logged.
    settings.Say_Failed_Writes_With(msg, texts);
    // Every file or address the program opens says once when no program could open it.
    if (platform.opener) platform.opener = std::make_unique<SayingOpener>(std::move(platform.opener), msg, texts);
    // Within one user action a quote service that gave no answer is not asked again; one
    // that let the user wait to its time-out is named once per action, and every wait
    // names the service and what it is asked for.
    http.Set_User_Action_Source([this] { return msg.User_Action(); });
    Say_No_Answers_Of(http, msg, texts);
    quotes.Name_Waits_With(texts);
    // An answer refused for the characters of its name is said, not only logged.
    const auto sayRefused = std::make_shared<RefusedAnswerMessage>(msg, texts);
    quotes.Set_Refused_Answer_Report([sayRefused](const QString& share) { (*sayRefused)(share); });
    // A share added to a portfolio gets its key figures and industry from the web.
    portfolios.Fetch_Key_Figures_Step = [this](const QString& symbol) {
        // One action: a silent quote service is asked for the key figures, not for the profile too.
        const platform::MessageBoxService::Action action(msg);
        fundamentals.Fetch_Key_Figures_For_New_Stock(symbol);
    };
}

void ProgramModules::Use_Service_Connection_Test() {
    if (systemConnection_) return;
    systemConnection_ = std::move(platform.connection);
    platform.connection = std::make_unique<platform::ServiceConnectionState>(
        *systemConnection_, http, [this] { return QUrl(quotes.Addresses().quotes + u'/'); }, 5000,
        [this] { return texts.Txt_Asking_Connection_Test; });
}
