// The web layer's wiring: the main window's download commands, the first-start download
// question and the key figures in the tree's tool tip; the chart window's key figures,
// company profile and single-share download; the share display's fundamentals.
#include <QApplication>
#include <QLabel>
#include <QTreeWidget>

#include "app/WebViews.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/StartAndQuit.h"
#include "shell/gui/Frm_MAIN.h"

namespace {

// The wait cursor for as long as the object lives.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void AppContext::Wire_Main_Window_Web(Frm_MAIN& window) {
    downloads.setView(&webViews_->download);
    // A failed request leaves the name the tool tip had.
    window.commands.Fetch_Key_Figures = [this](const QString& symbol) {
        if (fundamentals.Fetch_Stock_Key_Figures(symbol)) main().TreeView_Portfolio->setToolTip(fundamentals.Key_Name);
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
}

void AppContext::Wire_Chart_Window_Web(FRM_CHART& window) {
    window.commands.Update_Fundamentals = [this, &window](const QString& symbol) {
        WaitCursor wait;
        fundamentals.Update_Fundamental_File(symbol);
        fundamentals.Load_Fundamental_File(symbol);
        window.Show_Fundamentals_On_Chart(fundamentals.Fund_Name, fundamentals.Fund_KGV, fundamentals.Fund_Target,
                                          fundamentals.Fund_EBITA, fundamentals.Fund_Capitalisation,
                                          fundamentals.Fund_Industry);
    };
    window.commands.Show_Company_Profile = [this](const QString& symbol) {
        WaitCursor wait;
        fundamentals.Show_Company_Profile(symbol);
    };
    window.commands.Start_Single_Share_Download = [this](const QString& symbol) {
        return downloader.Start_Single_Share_Download(symbol);
    };
}

void AppContext::Wire_Share_Display_Web(ShareDisplay& display) {
    display.Fetch_Industry_Step = [this](const QString& symbol) { fundamentals.Fetch_Industry(symbol); };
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

void AppContext::WebViews::StatusProgress::Show_Progress_Window() {
    Frm_STATUS& status = app_.status();
    status.Show_Progress(1, 0);
    Show_Form_Topmost(&status, 1);
    status.repaint();
}

void AppContext::WebViews::StatusProgress::Show_Progress(int maximum, int value, const QString& caption) {
    app_.status().Show_Progress(maximum, value, caption);
}

void AppContext::WebViews::StatusProgress::Hide_Progress_Window() { app_.status().hide(); }
