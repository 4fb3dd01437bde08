// The portfolio part's wiring: its windows (made on first use, given up when closed), the
// portfolio routines' steps into the selection, simulation and table windows, the language
// texts of the selection window, the main window's portfolio, realtime, tile map and data
// check commands, and the chart window's realtime button.
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "app/PortfolioWindows.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/ShareDisplay.h"
#include "localisation/gui/WidgetTexts.h"
#include "marketdata/PriceDataCheck.h"
#include "marketdata/gui/PortfolioWindowTexts.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/gui/Frm_MAIN.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"

namespace {

// Built anew each time a portfolio window is made. The engine goes in as parameters, the portfolio
// selection as selection and the portfolio table as table.
PortfolioWindowModules portfolioWindowModulesOf(ProgramModules& m) {
    return PortfolioWindowModules{.platform = m.platform,
                                  .msg = m.msg,
                                  .files = m.files,
                                  .settings = m.settings,
                                  .texts = m.texts,
                                  .shell = m.shell,
                                  .priceFiles = m.priceFiles,
                                  .portfolios = m.portfolios,
                                  .portfolioTree = m.portfolioTree,
                                  .parameters = m.engine,
                                  .quotes = m.quotes,
                                  .fundamentals = m.fundamentals,
                                  .downloader = m.downloader,
                                  .downloads = m.downloads,
                                  .selection = m.portfolioSelection,
                                  .table = m.portfolioTable};
}

}  // namespace

// On first use the window is made with the module set and this host, its unloading is wired, and
// it is loaded. Later calls return the same object until it unloads.
template <class Window>
Window& AppContext::PortfolioWindows::window(std::unique_ptr<Window>& held) {
    if (!held) {
        held = std::make_unique<Window>(portfolioWindowModulesOf(app_), *this);
        Window* created = held.get();
        // The window is the connection's context, so the connection goes with it. Capturing held
        // by reference holds only while this object lives.
        QObject::connect(created, &Window::unloaded, created, [this, &held, created] {
            // After release, held is null or holds a newer window. A second unloaded from a
            // given-up window then returns here, instead of giving up its successor.
            if (held.get() != created) return;
            // Windows whose deleteLater has run are already null through their QPointer, so the
            // list keeps only those still pending.
            givenUp_.removeIf([](const QPointer<QWidget>& window) { return window.isNull(); });
            // Releasing leaves held empty, so the next window() call makes and loads a fresh
            // window.
            givenUp_.append(held.release());
            // Deleted only once control is back in the event loop, so the handler that sent
            // unloaded can finish on a live object.
            created->deleteLater();
        });
        // Loading comes after the connect, so an unloaded sent during loading is handled too.
        created->Form_Load();
    }
    return *held;
}

// Deletes the given-up windows whose deferred deletion never ran. One already deleted reads as
// null, and deleting null does nothing.
AppContext::PortfolioWindows::~PortfolioWindows() {
    for (const QPointer<QWidget>& window : givenUp_) delete window.data();
}

// The selection and single-stock windows go through the host's overrides, the others through
// window() directly. Each of these calls creates and loads its window when it is missing.
Frm_PORTFOLIO_AUSWAHL& AppContext::portfolioAuswahl() { return portfolioWindows_->portfolioAuswahl(); }
Frm_PORTFOLIO_LISTE& AppContext::portfolioListe() { return portfolioWindows_->window(portfolioWindows_->liste); }
Frm_REALTIME& AppContext::realtime() { return portfolioWindows_->window(portfolioWindows_->board); }
Frm_RT_SINGLE_STOCK& AppContext::rtSingleStock() { return portfolioWindows_->rtSingleStock(); }
Frm_Portfolio_Heatmap& AppContext::portfolioHeatmap() { return portfolioWindows_->window(portfolioWindows_->heatmap); }

void AppContext::Wire_Portfolio_Windows() {
    // Start-up applies the selection window's texts; the first text loads it hidden.
    texts.Apply_Language_Texts_Frm_PORTFOLIO_AUSWAHL_Step = [this](const QString& path) {
        // Fetching the window for the first text is what makes and loads it.
        localisation::applyWindowTexts(files, path, Frm_PORTFOLIO_AUSWAHL_Text_Table(),
                                       [this]() -> QWidget& { return portfolioAuswahl(); });
    };
    portfolios.Fill_Selection_Combo_Index_Step = [this](const QStringList& names) {
        portfolioAuswahl().Fill_Combo_Index(names);
    };
    portfolios.Selection_Combo_Index_Text_Step = [this] {
        // Reads the member without calling window(), so asking for the text never creates the
        // window. It gives an empty string when none exists.
        const auto& window = portfolioWindows_->auswahl;
        return window ? window->Combo_Index->currentText() : QString();
    };
    portfolios.Show_Selection_Portfolio_Step = [this](const QString& label, const QStringList& stocks,
                                                      const QString& amount) {
        portfolioAuswahl().Show_Selection_Portfolio(label, stocks, amount);
    };
    // The simulation window fills its list when it loads; a later refill keeps the
    // portfolio its record names.
    portfolios.Fill_Simulation_Combo_Index_Step = [this](const QStringList& names) {
        // With no simulation window there is nothing to refill.
        if (!hasSimulation()) return;
        QComboBox* combo = simulation().Combo_Index;
        // The blocker stops the combo's change signals while it is cleared and refilled, so the
        // window does not react to the empty or intermediate list.
        const QSignalBlocker quiet(combo);
        const QString text = combo->currentText();
        combo->clear();
        combo->addItems(names);
        // The earlier text comes back even when it is not among the new names. For example, "DAX"
        // stays shown after a refill without "DAX".
        combo->setEditText(text);
    };
    portfolios.Show_Portfolio_Table_Step = [this](const QString& labelStammaktien, const QString& comboText) {
        // Checked before portfolioListe(), because that call would itself create and load the
        // window.
        const bool open = static_cast<bool>(portfolioWindows_->liste);
        Frm_PORTFOLIO_LISTE& table = portfolioListe();
        // A window already open shows the list just loaded, as a new one does.
        if (open) table.Show_Loaded_List();
        Show_Form_Topmost(&table, 1);
        table.Label_Stammaktien->setText(labelStammaktien);
        table.Combo_Index->setEditText(comboText);
    };
}

void AppContext::Wire_Main_Window_Portfolios(Frm_MAIN& window) {
    window.commands.Open_Frm_PORTFOLIO_AUSWAHL = [this](const QString& portfolioName) {
        portfolioAuswahl().Open_For(portfolioName, true);
    };
    window.commands.Open_Frm_REALTIME = [this] { Show_Form_Topmost(&realtime(), 1); };
    window.commands.Open_Frm_Portfolio_Heatmap = [this] { Show_Form_Topmost(&portfolioHeatmap(), 1); };
    window.commands.Check_Price_Data = [this] {
        // Default switches, which the report is given too so it matches the checks that ran.
        const marketdata::PriceCheckSwitches everyCheck;
        Frm_STATUS& progress = status();
        const marketdata::PriceDataCheckResult result = marketdata::Check_Price_Data(
            files, everyCheck, progress.Batch_Progress(QStringLiteral("Kurse") + texts.Txt_Data_Is_Checked));
        // The batch is finished before the report's message box appears.
        progress.Finish_Batch();
        marketdata::Show_Price_Data_Check_Report(msg, result, everyCheck);
    };
}

void AppContext::Wire_Chart_Window_Portfolios(FRM_CHART& window) {
    // Shows the single-stock window, creating and loading it on first use.
    window.commands.Open_Frm_RT_SINGLE_STOCK = [this] { rtSingleStock().Show_Window(); };
}

QString AppContext::PortfolioWindows::Label_AktienSymbol() { return app_.main().Label_AktienSymbol->text(); }

void AppContext::PortfolioWindows::Set_Label_AktienSymbol(const QString& symbol) {
    app_.main().Label_AktienSymbol->setText(symbol);
}

QString AppContext::PortfolioWindows::Label_PortfolioName() { return app_.main().Label_PortfolioName->text(); }

void AppContext::PortfolioWindows::Set_Label_PortfolioName(const QString& name) {
    app_.main().Label_PortfolioName->setText(name);
}

QString AppContext::PortfolioWindows::Selected_Portfolio_Node_Path() {
    // With no current tree item the path is empty.
    const QTreeWidgetItem* node = app_.main().TreeView_Portfolio->currentItem();
    return node ? Frm_MAIN::Node_Full_Path(node) : QString();
}

void AppContext::PortfolioWindows::Show_Main_Window() {
    Frm_MAIN& main = app_.main();
    // Shown only when hidden, so an already visible main window is left as it is.
    if (!main.isVisible()) main.show();
}

void AppContext::PortfolioWindows::Fill_TreeView_Portfolio() { app_.main().Fill_TreeView_Portfolio(); }

void AppContext::PortfolioWindows::Show_Stock(const QString& symbol) { app_.shareDisplay().Show_Stock(symbol); }

// All portfolio windows share the application's single progress window.
Frm_STATUS& AppContext::PortfolioWindows::status() { return app_.status(); }
