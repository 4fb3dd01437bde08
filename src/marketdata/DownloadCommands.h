#pragma once
// The main window's download commands: all prices, the prices of the selected portfolio or
// sector selection, one sector, all sectors (each writes a list file and starts the
// downloader), and the key figures of every share of the loaded portfolio. Every command
// tests the connection first and, without one, shows the no-connection message and
// writes nothing. The update of all prices leaves the downloader to run on its own; the
// portfolio's (whichever list it takes) waits for it in the view, which shows how far it
// has come and can cancel it, and says at once how it ended.
#include <QString>
#include <QStringList>

#include "marketdata/OutsideDownloader.h"

class FileServices;
class LanguageTexts;
class PortfolioLists;
namespace platform {
class ConnectionState;
class MessageBoxService;
}  // namespace platform

namespace marketdata {

class Fundamentals;

// What the commands need of the main window.
class DownloadCommandsView {
public:
    virtual ~DownloadCommandsView() = default;
    virtual void Set_Wait_Cursor(bool waiting) { (void)waiting; }
    // The full path of the node selected in TreeView_Portfolio ("SECTORS\TECHNOLOGY"),
    // "" when none is selected.
    virtual QString Selected_Portfolio_Node_Path() { return QString(); }
    virtual QString Label_PortfolioName() { return QString(); }
    virtual QString Label_AktienSymbol() { return QString(); }
    // The redraw of the current share (Show_Stock) right after a start.
    virtual void Show_Stock(const QString& symbol) { (void)symbol; }
    // The wait for a download of the prices of 'name' (a portfolio, sector or list) the
    // user waits for: returns once it has ended, or once the user's cancel has not ended
    // it in time. Without a view that waits, the download runs on, watched.
    virtual void Wait_For_Download(RunningDownload& download, const QString& name) {
        (void)download;
        (void)name;
    }
};

// The progress window Frm_STATUS as a long run drives it.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void Show_Progress_Window() {}
    // For a run the user may end: the window with its "Abbrechen" button. Cancel_Requested
    // then takes the user's input to it and says whether the user has cancelled.
    virtual void Show_Cancellable_Progress_Window() { Show_Progress_Window(); }
    virtual bool Cancel_Requested() { return false; }
    virtual void Show_Progress(int maximum, int value, const QString& caption) {
        (void)maximum;
        (void)value;
        (void)caption;
    }
    virtual void Hide_Progress_Window() {}
};

struct DownloadCommandsDeps {
    FileServices& files;
    platform::MessageBoxService& msg;
    const LanguageTexts& texts;
    platform::ConnectionState& connection;
    OutsideDownloader& downloader;
    PortfolioLists& portfolios;
    Fundamentals& fundamentals;
};

class DownloadCommands {
public:
    explicit DownloadCommands(DownloadCommandsDeps deps);
    void setView(DownloadCommandsView* view) { view_ = view ? view : &defaultView_; }

    // The symbols of the price folder (file names without ".csv"), in listing order.
    QStringList Kurse_Folder_Symbols;
    int Kurse_Folder_Count = 0;
    // The working list of the sector commands (duplicates kept).
    QStringList Sector_Symbols;
    int Portfolio_Count = 0;
    // Failed shares of the last fundamentals update (those a cancel left out among them).
    int Fundamentals_Failed_Count = 0;

    // CMD_UPDATE_ALL, MENU_STOCKS_ALL_UPDATE.
    void Update_All_Prices();
    // CMD_Update_PORTFOLIO, MENU_Aktienkurse_PORTFOLIO_aktualisieren.
    void Update_Portfolio_Prices();
    void Update_Sector_Prices(const QString& sector);
    void Update_All_Sector_Prices();
    // MENU_Update_ALL_Fundamentaldaten. One user action: a quote service that does not
    // answer is asked for the first share only; the progress window can cancel the run.
    void Update_Portfolio_Fundamentals(ProgressView& progress);
    // The same for the shares a list file holds now (the portfolio table's list, relative to
    // the data folder: "PORTFOLIOS\<name>.List" or "SECTORS\<sector>\<list>.List").
    void Update_List_Fundamentals(const QString& listRelativePath, ProgressView& progress);

private:
    void updateListFundamentals(const QStringList& symbols, ProgressView& progress);
    void reportFundamentalsUpdate(const QString& listRelativePath);
    bool requireConnection();
    void appendSectorLists(const QString& sector);
    // waitName: what the user waits for ("" for a download that runs on its own).
    void startAndRedraw(DownloaderForm form, const QString& listPath, const QString& waitName = QString());
    OutsideDownloader::DownloadWait waitFor(const QString& name);

    DownloadCommandsDeps d_;
    DownloadCommandsView defaultView_;
    DownloadCommandsView* view_ = &defaultView_;
};

}  // namespace marketdata
