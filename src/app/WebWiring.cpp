// The web layer's wiring: the main window's download commands, the first-start download
// question, the key figures in the tree's tool tip, the version check at start and the
// search, update and about windows; the chart window's key figures, company profile and
// single-share download; the share display's fundamentals and stale prices, whose history
// page is read off the window's thread behind the wait of its request.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "app/WebViews.h"
#include "marketdata/ListFiles.h"
#include "marketdata/gui/DownloadWait.h"
#include "marketdata/gui/StatusProgress.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/AtomicFile.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/RequestWait.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/FileWriteMessage.h"
#include "shell/StartAndQuit.h"
#include "shell/gui/Frm_MAIN.h"

namespace {

// A price file the update could not extend stays as it was; the user is told so, as at
// every other save, naming the file that could not be written (the price file, or the file
// beside it that keeps the rows moved out).
void Say_If_Price_File_Not_Written(platform::MessageBoxService& msg, const LanguageTexts& texts,
                                   const marketdata::StaleUpdate& update) {
    if (update.result == marketdata::StaleUpdate::Result::WriteFailed)
        Show_File_Not_Written(msg, texts, {update.failedFile, platform::systemReasonOf(update.problem), QString()});
}

// The wait cursor for as long as the object lives.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void AppContext::Wire_Web_Module_Steps() {
    // The share click's history page is read off the window's thread, behind the wait of its
    // request: however large the page, the windows keep answering, and "Abbrechen" ends the
    // reading with nothing taken.
    stalePrices.Read_Page_Step = [this](const QUrl& page, const QString& subject,
                                        const marketdata::PageReading& reading) {
        return requestWait_->Read_Answer(page, subject, reading);
    };
}

void AppContext::Wire_Main_Window_Web(Frm_MAIN& window) {
    downloads.setView(&webViews_->download);
    // Without an answer the tool tip names no share, not the one clicked before.
    window.commands.Fetch_Key_Figures = [this](const QString& symbol) {
        main().TreeView_Portfolio->setToolTip(fundamentals.Fetch_Stock_Key_Figures(symbol) ? fundamentals.Key_Name
                                                                                             : QString());
    };
    // A new settings store holds "No", so the first start asks.
    window.commands.Run_Initial_Stock_Download = [this] {
        marketdata::Prepare_Initial_Download_Setting(settings);
        if (Initial_Download_Wanted(settings.Setting(QStringLiteral("_Programm"), QStringLiteral("Stocks_initial_Update"))))
            downloader.Run_Initial_Stock_Download(webViews_->download);
    };
    window.commands.Update_All_Prices = [this] { downloads.Update_All_Prices(); };
    window.commands.Update_Portfolio_Prices = [this] { downloads.Update_Portfolio_Prices(); };
    window.commands.Update_All_Fundamentals = [this] { downloads.Update_Portfolio_Fundamentals(webViews_->progress); };
    // Start step 12: the dialog only when the maker publishes a newer version.
    // The dialog shows the version just read; the page is asked once.
    window.commands.Run_Version_Check = [this] {
        if (!Update_Check_Wanted(settings.Update_Check_At_Start_Flag)) return;
        if (updateCheck.Fetch_Server_Version() && updateCheck.Newer_Version_Exists()) Open_Update_Dialog(false);
    };
    window.commands.Open_Frm_UPDATE_KVESKA = [this] { Open_Update_Dialog(); };
    window.commands.Open_Frm_SUCHEN = [this] {
        Frm_SUCHEN& dialog = suchen();
        Show_Form_Topmost(&dialog, 1);
        dialog.activateWindow();
        dialog.Suchtext->setFocus();
    };
    window.commands.Open_Frm_PRGINFO = [this] { Show_Form_Topmost(&prgInfo(), 1); };
}

void AppContext::Open_Update_Dialog(bool readVersionPage) {
    // Each opening loads the dialog anew, with the version page read again unless the
    // caller has just read it.
    if (webViews_->updateKveska) webViews_->updateKveska.release()->deleteLater();
    Frm_UPDATE_KVESKA& dialog = updateKveska();
    dialog.Form_Load(readVersionPage);
    Show_Form_Topmost(&dialog, 1);
}

Frm_SUCHEN& AppContext::suchen() {
    std::unique_ptr<Frm_SUCHEN>& window = webViews_->suchen;
    if (!window) {
        shareSearch.setHost(&webViews_->search);
        window = std::make_unique<Frm_SUCHEN>(SearchWindowModules{files, texts, shareSearch});
        QObject::connect(window.get(), &Frm_SUCHEN::closed, [this] {
            if (webViews_->suchen) webViews_->suchen.release()->deleteLater();
        });
        window->Form_Load();
    }
    return *window;
}

bool AppContext::hasSuchen() const { return static_cast<bool>(webViews_->suchen); }

Frm_UPDATE_KVESKA& AppContext::updateKveska() {
    std::unique_ptr<Frm_UPDATE_KVESKA>& window = webViews_->updateKveska;
    if (!window) {
        window = std::make_unique<Frm_UPDATE_KVESKA>(
            UpdateWindowModules{files, texts, settings, *platform.opener, updateCheck});
        QObject::connect(window.get(), &Frm_UPDATE_KVESKA::closed, [this] {
            if (webViews_->updateKveska) webViews_->updateKveska.release()->deleteLater();
        });
    }
    return *window;
}

bool AppContext::hasUpdateKveska() const { return static_cast<bool>(webViews_->updateKveska); }

void AppContext::Update_Stale_Portfolio_Prices(const QString& portfolioName) {
    const QString path = portfolios.Portfolio_File_Path(portfolioName);
    if (!files.File_Exists(path)) return;
    Frm_STATUS& progress = status();
    const marketdata::StalePrices::PortfolioUpdate run = stalePrices.Update_Stale_Kurse_Files(
        marketdata::readListFile(files, path), progress.Batch_Progress(texts.Txt_Check_Current_Stockquote));
    progress.Finish_Batch();
    // One message for the run, naming the first file that stays as it was (the error log
    // names every one).
    const auto failed = std::find_if(run.updates.begin(), run.updates.end(), [](const marketdata::StaleUpdate& u) {
        return u.result == marketdata::StaleUpdate::Result::WriteFailed;
    });
    if (failed != run.updates.end()) Say_If_Price_File_Not_Written(msg, texts, *failed);
}

Frm_PRGINFO& AppContext::prgInfo() {
    if (!webViews_->prgInfo) webViews_->prgInfo = std::make_unique<Frm_PRGINFO>(settings, *platform.opener);
    return *webViews_->prgInfo;
}

void AppContext::Wire_Chart_Window_Web(FRM_CHART& window) {
    window.commands.Update_Fundamentals = [this](const QString& symbol) { Update_Chart_Fundamentals(symbol, true); };
    window.commands.Show_Company_Profile = [this](const QString& symbol) {
        const platform::MessageBoxService::Action action(msg);
        bool shown = false;
        {
            WaitCursor wait;
            shown = fundamentals.Show_Company_Profile(symbol);
        }
        if (!shown) marketdata::Say_Request_Failure(quotes.Last_Request_Failure(), msg, texts);
    };
    window.commands.Start_Single_Share_Download = [this](const QString& symbol) {
        return downloader.Start_Single_Share_Download(symbol);
    };
}

void AppContext::Update_Chart_Fundamentals(const QString& symbol, bool sayFailure) {
    // One action: a silent quote service is asked for the figures, not for the profile too.
    const platform::MessageBoxService::Action action(msg);
    marketdata::Fundamentals::UpdateResult updated;
    {
        WaitCursor wait;
        updated = fundamentals.Update_Fundamental_File(symbol);
        fundamentals.Load_Fundamental_File(symbol);
        chart().Show_Fundamentals_On_Chart(fundamentals.Fund_Name, fundamentals.Fund_KGV, fundamentals.Fund_Target,
                                           fundamentals.Fund_EBITA, fundamentals.Fund_Capitalisation,
                                           fundamentals.Fund_Industry);
    }
    // The labels show the figures stored before: the user who asked is told why none came
    // (the service's error answer, none, one that could not be read), never nothing.
    if (sayFailure && updated != marketdata::Fundamentals::UpdateResult::Written)
        marketdata::Say_Request_Failure(quotes.Last_Request_Failure(), msg, texts);
}

void AppContext::Wire_Share_Display_Web(ShareDisplay& display) {
    display.Update_Stale_Kurse_File_Step = [this](const QString& symbol) {
        const marketdata::StaleUpdate update = stalePrices.Update_Stale_Kurse_File(symbol);
        Say_If_Price_File_Not_Written(msg, texts, update);
        marketdata::Say_If_Prices_Refused(msg, texts, symbol, update);
        marketdata::Say_If_Price_Rows_Moved(msg, texts, symbol, update);
    };
    display.Update_Fundamental_File_Step = [this](const QString& symbol) {
        fundamentals.Update_Fundamental_File(symbol);
    };
    display.Load_Fundamental_File_Step = [this](const QString& symbol) {
        fundamentals.Load_Fundamental_File(symbol);
        const marketdata::Fundamentals& f = fundamentals;
        return FundamentalTexts{f.Fund_Name,   f.Fund_KGV,           f.Fund_EPS,     f.Fund_Target,
                                f.Fund_EBITA,  f.Fund_Capitalisation, f.Fund_Industry};
    };
}

void AppContext::WebViews::MainDownloadView::Set_Wait_Cursor(bool waiting) {
    if (waiting) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

QString AppContext::WebViews::MainDownloadView::Selected_Portfolio_Node_Path() {
    const QTreeWidgetItem* node = app_.main().TreeView_Portfolio->currentItem();
    return node ? Frm_MAIN::Node_Full_Path(node) : QString();
}

QString AppContext::WebViews::MainDownloadView::Label_PortfolioName() {
    return app_.main().Label_PortfolioName->text();
}

QString AppContext::WebViews::MainDownloadView::Label_AktienSymbol() { return app_.main().Label_AktienSymbol->text(); }

void AppContext::WebViews::MainDownloadView::Show_Stock(const QString& symbol) { app_.shareDisplay().Show_Stock(symbol); }

void AppContext::WebViews::MainDownloadView::Wait_For_Download(marketdata::RunningDownload& download,
                                                               const QString& name) {
    marketdata::Wait_For_Download(download, name, app_.msg, app_.texts,
                                  [this]() -> Frm_STATUS& { return app_.status(); });
}

void AppContext::WebViews::StatusProgress::Show_Progress_Window() { ::StatusProgress(app_.status()).Show_Progress_Window(); }

void AppContext::WebViews::StatusProgress::Show_Cancellable_Progress_Window() {
    ::StatusProgress(app_.status()).Show_Cancellable_Progress_Window();
}

bool AppContext::WebViews::StatusProgress::Cancel_Requested() {
    return ::StatusProgress(app_.status()).Cancel_Requested();
}

void AppContext::WebViews::StatusProgress::Show_Progress(int maximum, int value, const QString& caption) {
    ::StatusProgress(app_.status()).Show_Progress(maximum, value, caption);
}

void AppContext::WebViews::StatusProgress::Hide_Progress_Window() { ::StatusProgress(app_.status()).Hide_Progress_Window(); }

void AppContext::WebViews::SearchHost::Set_Wait_Cursor(bool waiting) { app_.webViews_->download.Set_Wait_Cursor(waiting); }

void AppContext::WebViews::SearchHost::Show_Share(const QString& symbol) {
    app_.main().Label_AktienSymbol->setText(symbol);
    app_.shareDisplay().Show_Stock(symbol);
}

void AppContext::WebViews::SearchHost::Close_Search_Dialog() {
    if (app_.hasSuchen()) app_.suchen().close();
}

bool AppContext::WebViews::SearchHost::Select_Portfolio_Tree_Path(const QString& fullPath) {
    QTreeWidget* tree = app_.main().TreeView_Portfolio;
    for (QTreeWidgetItemIterator node(tree); *node; ++node)
        if (Frm_MAIN::Node_Full_Path(*node) == fullPath) {
            tree->setCurrentItem(*node);
            return true;
        }
    return false;
}
