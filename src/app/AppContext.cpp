#include "app/AppContext.h"

#include "shell/gui/Frm_MAIN.h"
#include "shell/gui/Frm_STATUS.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"

QString settingsFileName() { return QStringLiteral("KORVALIN-VESKA.conf"); }

AppContext::AppContext(platform::PlatformServices services, const QString& programFolder,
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
      indicatorSettings(settings, engine, texts, msg) {
    settings.Load_Indicator_Settings_Step = [this] { indicatorSettings.Load_Indicator_Settings(); };
}

AppContext::~AppContext() = default;

Frm_MAIN& AppContext::main() {
    if (!main_) main_ = std::make_unique<Frm_MAIN>(*this);
    return *main_;
}

Frm_STATUS& AppContext::status() {
    if (!status_) status_ = std::make_unique<Frm_STATUS>();
    return *status_;
}

Frm_FILTER_ERGEBNIS& AppContext::filterErgebnis() {
    if (!filterErgebnis_) {
        filterErgebnis_ = std::make_unique<Frm_FILTER_ERGEBNIS>();
        // Closing it with its close box gives it up; it goes once its close is handled.
        QObject::connect(filterErgebnis_.get(), &Frm_FILTER_ERGEBNIS::closedByUser,
                         [this] { filterErgebnis_.release()->deleteLater(); });
    }
    return *filterErgebnis_;
}
