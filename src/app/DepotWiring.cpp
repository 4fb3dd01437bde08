// The depot part's wiring: its windows (made on first use, destroyed when unloaded), the
// main window's depot, watchlist and position-sizing commands, and the watchlist tree,
// whose entries the depot part evaluates on worker threads.
#include <QElapsedTimer>
#include <QLabel>
#include <type_traits>

#include "app/AppHosts.h"
#include "app/ModuleSets.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/WatchlistTree.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/TextPrinter.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/gui/Frm_MAIN.h"

namespace {
// A fill that ends sooner does not flash the progress window.
constexpr qint64 kProgressAfterMs = 400;
}  // namespace

DepotModules AppContext::depotModules() { return depotModulesOf(*this, *printer_); }

template <class Window>
Window& AppContext::depotWindow(std::unique_ptr<Window>& window) {
    if (!window) {
        if constexpr (std::is_constructible_v<Window, const DepotModules&, DepotWindowsHost&>)
            window = std::make_unique<Window>(depotModules(), *depotHost_);
        else
            window = std::make_unique<Window>(depotModules());
        Window* created = window.get();
        // The buy and watchlist dialogs ask the quote service for a new share's key figures:
        // the buy dialog at the user's "i", who is told what failed; the watchlist dialog for
        // the name of its preview, which stays empty.
        if constexpr (requires { created->Fetch_Stock_Key_Figures; }) {
            constexpr bool userAsks = std::is_same_v<Window, Frm_DEPOT_ADD_AKTIE>;
            created->Fetch_Stock_Key_Figures = [this](const QString& symbol) {
                return Fetch_New_Share_Key_Figures(symbol, userAsks);
            };
        }
        // An unloaded window goes once its handler has finished; the next use makes a new one.
        QObject::connect(created, &DepotDialog::unloaded, created, [&window, created] {
            if (window.get() == created) window.release()->deleteLater();
        });
        created->Form_Load();
    }
    return *window;
}

std::optional<depot::KeyFigures> AppContext::Fetch_New_Share_Key_Figures(const QString& symbol, bool sayFailure) {
    if (!fundamentals.Fetch_Stock_Key_Figures(symbol)) {
        if (sayFailure) marketdata::Say_Request_Failure(quotes.Last_Request_Failure(), msg, texts);
        return std::nullopt;
    }
    return depot::KeyFigures{fundamentals.Key_Name,   fundamentals.Key_PE,     fundamentals.Key_EPS,
                             fundamentals.Key_Target, fundamentals.Key_EBITDA, fundamentals.Key_Capitalisation};
}

Frm_DEPOT_LISTE& AppContext::depotListe() { return depotWindow(depotListe_); }
Frm_DEPOT_ADD_AKTIE& AppContext::depotAddAktie() { return depotWindow(depotAddAktie_); }
Frm_DEPOT_SUB_AKTIE& AppContext::depotSubAktie() { return depotWindow(depotSubAktie_); }
Frm_WATCHLISTE& AppContext::watchliste() { return depotWindow(watchliste_); }
Frm_WATCHLISTE_ADD_STOCK& AppContext::watchlisteAddStock() { return depotWindow(watchlisteAddStock_); }
FRM_POS_SIZE& AppContext::posSize() { return depotWindow(posSize_); }

void AppContext::Wire_Depot_Commands(Frm_MAIN& window) {
    window.commands.Open_Frm_DEPOT_LISTE = [this] { Show_Form_Topmost(&depotListe(), 1); };
    // The buy dialog takes the current share from the main window when it loads; loaded
    // already (only hidden after a purchase), it is given the share.
    window.commands.Open_Frm_DEPOT_ADD_AKTIE = [this](const QString& symbol) {
        const bool loaded = hasDepotAddAktie();
        Frm_DEPOT_ADD_AKTIE& dialog = depotAddAktie();
        if (loaded) dialog.Buy_Share(symbol);
        Show_Form_Topmost(&dialog, 1);
    };
    window.commands.Open_Frm_WATCHLISTE = [this] { Show_Form_Topmost(&watchliste(), 1); };
    window.commands.Open_FRM_POS_SIZE = [this] { Show_Form_Topmost(&posSize(), 1); };
    window.commands.Fill_TreeView_WATCHLIST = [this] { Fill_TreeView_Watchlist(); };
    window.commands.Watchlist_Node_Symbol = &depot::Watchlist_Node_Symbol;
}

void AppContext::Fill_TreeView_Watchlist() {
    depot::WatchlistTree tree(files, watchEvaluator);
    QElapsedTimer running;
    running.start();
    std::function<bool(std::size_t, std::size_t)> shown;
    const auto progress = [&](std::size_t done, std::size_t total) {
        if (!shown) {
            if (running.elapsed() < kProgressAfterMs) return true;
            shown = status().Batch_Progress(QStringLiteral("Watchlisten"));
        }
        return shown(done, total);
    };
    const std::vector<PortfolioTreeNode> nodes = tree.Watchlist_Tree_Nodes(texts, progress);
    if (shown) status().Finish_Batch();
    main().Show_Watchlist_Tree(nodes);
}

QString AppContext::DepotHost::Current_Share() const { return app_.main().Label_AktienSymbol->text(); }

void AppContext::DepotHost::Show_Share(const QString& symbol) {
    app_.main().Label_AktienSymbol->setText(symbol);
    app_.shareDisplay().Show_Stock(symbol);
}
