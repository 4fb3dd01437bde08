/*
 * Builds the application object and hands out its windows. The constructor makes the host objects,
 * printer, request-wait window, web views and portfolio windows, all of which hold `*this`. It
 * then runs each part's wiring and installs the platform's input and window guards. Each window
 * accessor creates a window on its first call, wires it (sometimes loads it) and returns the same
 * object until the window is given up. The destructor flushes deferred deletions and resets the
 * chart and trading-system windows in a set order. Unplugged_Steps collects the step names nobody
 * plugged in.
 */
#include "app/AppContext.h"

#include "analyses/gui/FRM_INDI_OPT.h"
#include "analyses/gui/FRM_MAPS.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "analyses/gui/Frm_CORR_Auswahl.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "app/AnalysesAppHost.h"
#include "app/AppHosts.h"
#include "app/PortfolioWindows.h"
#include "app/WebViews.h"
#include "charts/gui/FRM_CANDLESTICK.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/FRM_WERTE.h"
#include "charts/gui/Frm_3DFKT.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/Frm_MONTH.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "platform/gui/ComboChoiceGuard.h"
#include "platform/gui/HeldConfirmKey.h"
#include "platform/gui/HiddenWindowActivation.h"
#include "platform/gui/KeyRepeat.h"
#include "platform/gui/TextPrinter.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/RequestWait.h"
#include "platform/gui/WindowOpening.h"
#include "screener/gui/Frm_FILTER.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/LanguageCodes.h"
#include "shell/gui/Frm_MAIN.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_EQUITY_CHART.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"

#include <QCoreApplication>
#include <QEvent>

// Members are built in the header's declaration order, which this list follows: ProgramModules
// first, so http and msg exist for requestWait_. The hosts take `*this` before any window exists
// and reach windows only through the accessors. The lambda given to requestWait_ defers creating
// the progress window until a wait first asks for it.
AppContext::AppContext(platform::PlatformServices services, const QString& programFolder,
                       const QString& configFolder)
    : ProgramModules(std::move(services), programFolder, configFolder),
      chartHost_(std::make_unique<ChartHost>(*this)),
      mainHost_(std::make_unique<MainHost>(*this)),
      simulationHost_(std::make_unique<SimulationHost>(*this)),
      depotHost_(std::make_unique<DepotHost>(*this)),
      settingsHost_(std::make_unique<SettingsHost>(*this)),
      printer_(std::make_unique<platform::QtTextPrinter>()),
      requestWait_(std::make_unique<platform::RequestWaitWindow>(http, msg, [this]() -> Frm_STATUS& { return status(); })),
      webViews_(std::make_unique<WebViews>(*this)),
      analysesHost_(std::make_unique<AnalysesAppHost>(*this)),
      filterHost_(std::make_unique<FilterHost>(*this)),
      portfolioWindows_(std::make_unique<PortfolioWindows>(*this)) {
    // The wiring runs only after every member is built, since the wired steps use the hosts, such
    // as `*chartHost_`.
    Wire_Chart_Module_Steps();
    Wire_Web_Module_Steps();
    Wire_Main_Window_Texts();
    Wire_Trading_Systems();
    Wire_Settings_Dialog();
    Wire_Analyses_Module_Steps();
    Wire_Portfolio_Windows();
    Wire_Toolkit_Translations();
    platform::installComboChoiceGuard();
    platform::installWindowOpeningGuard();
    // A held key's repeats as presses alone: the trees act on a key's release.
    platform::askForKeyRepeatsWithoutReleases();
    platform::installHeldConfirmKeyGuard();
    platform::installHiddenWindowActivationGuard();
}

void AppContext::Wire_Toolkit_Translations() {
    // The stored step captures `this`, so the language load can switch the toolkit's texts for as
    // long as the AppContext lives.
    texts.Load_Toolkit_Translations_Step = [this](const QString& locale) { toolkitTranslations_.load(locale); };
    // The windows' designed texts are German: so are the toolkit's until a language file
    // is loaded.
    toolkitTranslations_.load(Toolkit_Locale_For_Code(QStringLiteral("GER")));
}

// A window given up through `release()->deleteLater()` is no longer owned by any member, so only
// this flush of deferred deletions destroys it here.
AppContext::~AppContext() {
    // A window given up (closed, its deletion posted) goes now, while the modules it shows
    // still exist, not in a later event loop after them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The windows unplug themselves from the modules while the modules still exist.
    simulation_.reset();
    // The open trading-system window and the one kept from its last close both go before the chart
    // windows and the modules.
    closedSimulation_.reset();
    // The windows unplug themselves from the modules while the modules still exist; the
    // companion windows go first, as they reach the chart windows.
    view3D_.reset();
    // Left to the implicit order, members are destroyed in reverse declaration order, which would
    // remove chart_ before the companion windows. These resets force the companions out first.
    // Members not reset here go afterwards in that reverse order.
    candlestick_.reset();
    werte_.reset();
    month_.reset();
    chart_.reset();
    indikator_.reset();
}

// Every later call returns the same window. The depot, analyses, screener and settings commands
// are wired once, when the window is first created. hasMain() checks for the window without
// creating it.
Frm_MAIN& AppContext::main() {
    if (!main_) {
        main_ = std::make_unique<Frm_MAIN>(mainWindowModules(), *mainHost_);
        Wire_Main_Window(*main_);
        Wire_Depot_Commands(*main_);
        Wire_Main_Window_Analyses(*main_);
        Wire_Screener_Steps(*main_);
        Wire_Main_Window_Settings(*main_);
    }
    return *main_;
}

// No close handling is wired, so the progress window lives until the AppContext is destroyed.
Frm_STATUS& AppContext::status() {
    if (!status_) status_ = std::make_unique<Frm_STATUS>();
    return *status_;
}

// Because of release(), the pointer is null right after the close box is used, so the next call
// builds and wires a fresh window. Code holding the old reference must not use it after the close.
Frm_FILTER_ERGEBNIS& AppContext::filterErgebnis() {
    if (!filterErgebnis_) {
        filterErgebnis_ = std::make_unique<Frm_FILTER_ERGEBNIS>();
        // Closing it with its close box gives it up; it goes once its close is handled.
        QObject::connect(filterErgebnis_.get(), &Frm_FILTER_ERGEBNIS::closedByUser,
                         [this] { filterErgebnis_.release()->deleteLater(); });
    }
    return *filterErgebnis_;
}

// The window is wired before Form_Load, so the load already runs with its commands and companion
// openers plugged in.
FRM_CHART& AppContext::chart() {
    if (!chart_) {
        chart_ = std::make_unique<FRM_CHART>(chartModules(), *chartHost_);
        Wire_Chart_Window(*chart_);
        chart_->Form_Load();
    }
    return *chart_;
}

// Two wirings are applied in turn: first the chart part's, then the analyses part's.
Frm_INDIKATOR& AppContext::indikator() {
    if (!indikator_) {
        indikator_ = std::make_unique<Frm_INDIKATOR>(chartModules(), *chartHost_);
        Wire_Indicator_Window(*indikator_);
        Wire_Indicator_Window_Analyses(*indikator_);
    }
    return *indikator_;
}

// Wire_Share_Display plugs in the chart, trading, web, reports and analyses steps, then the
// companion reloads.
ShareDisplay& AppContext::shareDisplay() {
    if (!shareDisplay_) {
        shareDisplay_ = std::make_unique<ShareDisplay>(chartModules(), *chartHost_);
        Wire_Share_Display(*shareDisplay_);
    }
    return *shareDisplay_;
}

FRM_WERTE& AppContext::werte() {
    if (!werte_) {
        werte_ = std::make_unique<FRM_WERTE>(chartModules(), *chartHost_);
        Wire_Daily_Values_Window(*werte_);
    }
    return *werte_;
}

Frm_MONTH& AppContext::month() {
    // The month view gets no wiring of its own; it uses only the chart modules and the chart host.
    if (!month_) month_ = std::make_unique<Frm_MONTH>(chartModules(), *chartHost_);
    return *month_;
}

FRM_CANDLESTICK& AppContext::candlestick() {
    if (!candlestick_) {
        candlestick_ = std::make_unique<FRM_CANDLESTICK>(chartModules(), *chartHost_);
        Wire_Candlestick_Window(*candlestick_);
    }
    return *candlestick_;
}

Frm_3DFKT& AppContext::view3D() {
    // The 3D view is made the same way, with no wiring.
    if (!view3D_) view3D_ = std::make_unique<Frm_3DFKT>(chartModules(), *chartHost_);
    return *view3D_;
}

// The five module step lists are always read. A window's list is read only if that window exists
// at the time of the call. With no window created yet, the result holds only the module steps.
std::vector<std::string> AppContext::Unplugged_Steps() const {
    std::vector<std::string> names;
    // Each list's unplugged names are moved onto the end of the result, so they keep their
    // per-list order, grouped in the order of the calls below.
    auto add = [&names](const platform::StepList& list) {
        for (std::string& name : list.unplugged()) names.push_back(std::move(name));
    };
    add(settings.steps);
    add(texts.steps);
    add(portfolios.steps);
    add(chartSettings.steps);
    add(stalePrices.steps);
    if (main_) add(main_->commands.steps);
    if (chart_) add(chart_->commands.steps);
    if (indikator_) add(indikator_->steps);
    if (shareDisplay_) add(shareDisplay_->steps);
    if (simulation_) add(simulation_->commands.steps);
    if (simOpt_) add(simOpt_->commands.steps);
    if (depotAddAktie_) add(depotAddAktie_->steps);
    if (watchlisteAddStock_) add(watchlisteAddStock_->steps);
    if (werte_) add(werte_->steps);
    if (candlestick_) add(candlestick_->steps);
    if (tradingMap_) add(tradingMap_->steps);
    return names;
}
