#pragma once
// What the depot, watchlist and position-sizing windows use: the modules they read and
// write, by reference, and the interface through which they reach the rest of the program.
// The application owns the modules and the windows and implements the interface; a test
// builds its own of both.
#include <QString>

class FileServices;
class IndicatorEngine;
class LanguageTexts;
class PriceFiles;
class ProgramSettings;
struct ShellState;
namespace platform {
struct PlatformServices;
class MessageBoxService;
class TextPrinter;
}  // namespace platform
namespace depot {
class Depot;
class Watchlist;
class WatchEvaluator;
}  // namespace depot

class Frm_DEPOT_ADD_AKTIE;
class Frm_DEPOT_SUB_AKTIE;
class Frm_WATCHLISTE_ADD_STOCK;

struct DepotModules {
    platform::PlatformServices& platform;
    platform::MessageBoxService& msg;
    FileServices& files;
    ProgramSettings& settings;
    LanguageTexts& texts;
    PriceFiles& priceFiles;
    // The user's indicator parameters (the position sizing reads them at each calculation).
    IndicatorEngine& engine;
    ShellState& shell;
    depot::Depot& depot;
    depot::Watchlist& watchlist;
    // Evaluates watchlist entries on workspaces of its own, never the chart's share.
    depot::WatchEvaluator& watchEvaluator;
    // The depot list's printer.
    platform::TextPrinter& printer;
};

// What the windows of this part need from the program around them. The windows of the
// part are created on first use by their owner and reach each other through it; a window
// that is unloaded goes, and the next use creates (loads) it anew.
class DepotWindowsHost {
public:
    virtual ~DepotWindowsHost() = default;
    // The current share: the symbol the main window holds as the current selection.
    virtual QString Current_Share() const = 0;
    // Makes the symbol the current share and shows it in the chart (Show_Stock).
    virtual void Show_Share(const QString& symbol) = 0;
    // Fills the main window's watchlist tree again.
    virtual void Fill_TreeView_Watchlist() = 0;
    virtual Frm_DEPOT_ADD_AKTIE& depotAddAktie() = 0;
    virtual Frm_DEPOT_SUB_AKTIE& depotSubAktie() = 0;
    virtual Frm_WATCHLISTE_ADD_STOCK& watchlisteAddStock() = 0;
};
