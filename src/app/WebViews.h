#pragma once
// What the web commands show of the program: the main window's selection, its labels and
// the wait cursor for the download commands and the first-start question, the shared
// progress window for the fundamentals update of a portfolio and for the wait for its price
// download, and the main window and the chart for the search dialog. It also owns the search, update and about windows.
#include <memory>

#include "app/AppContext.h"
#include "marketdata/DownloadCommands.h"
#include "marketdata/OutsideDownloader.h"
#include "marketdata/ShareSearch.h"
#include "marketdata/gui/Frm_UPDATE_KVESKA.h"
#include "shell/gui/Frm_PRGINFO.h"
#include "shell/gui/Frm_SUCHEN.h"

class AppContext::WebViews {
public:
    explicit WebViews(AppContext& app) : download(app), progress(app), search(app) {}

    class MainDownloadView final : public marketdata::DownloadCommandsView, public marketdata::InitialDownloadView {
    public:
        explicit MainDownloadView(AppContext& app) : app_(app) {}
        void Set_Wait_Cursor(bool waiting) override;
        QString Selected_Portfolio_Node_Path() override;
        QString Label_PortfolioName() override;
        QString Label_AktienSymbol() override;
        void Show_Stock(const QString& symbol) override;
        void Wait_For_Download(marketdata::RunningDownload& download, const QString& name) override;

    private:
        AppContext& app_;
    };

    // Frm_STATUS shown on top while the shares are refreshed (made on first use).
    class StatusProgress final : public marketdata::ProgressView {
    public:
        explicit StatusProgress(AppContext& app) : app_(app) {}
        void Show_Progress_Window() override;
        void Show_Cancellable_Progress_Window() override;
        bool Cancel_Requested() override;
        void Show_Progress(int maximum, int value, const QString& caption) override;
        void Hide_Progress_Window() override;

    private:
        AppContext& app_;
    };

    // What a search does in the main window and the chart.
    class SearchHost final : public marketdata::ShareSearchHost {
    public:
        explicit SearchHost(AppContext& app) : app_(app) {}
        void Set_Wait_Cursor(bool waiting) override;
        void Show_Share(const QString& symbol) override;
        void Close_Search_Dialog() override;
        bool Select_Portfolio_Tree_Path(const QString& fullPath) override;

    private:
        AppContext& app_;
    };

    MainDownloadView download;
    StatusProgress progress;
    SearchHost search;
    std::unique_ptr<Frm_SUCHEN> suchen;
    std::unique_ptr<Frm_UPDATE_KVESKA> updateKveska;
    std::unique_ptr<Frm_PRGINFO> prgInfo;
};
