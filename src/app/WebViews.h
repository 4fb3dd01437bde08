#pragma once
// What the web commands show of the program: the main window's selection, its labels and
// the wait cursor for the download commands and the first-start question, and the shared
// progress window for the fundamentals update of a portfolio.
#include "app/AppContext.h"
#include "marketdata/DownloadCommands.h"
#include "marketdata/OutsideDownloader.h"

class AppContext::WebViews {
public:
    explicit WebViews(AppContext& app) : download(app), progress(app) {}

    class MainDownloadView final : public marketdata::DownloadCommandsView, public marketdata::InitialDownloadView {
    public:
        explicit MainDownloadView(AppContext& app) : app_(app) {}
        void Set_Wait_Cursor(bool waiting) override;
        QString Selected_Portfolio_Node_Path() override;
        QString Label_PortfolioName() override;
        QString Label_AktienSymbol() override;
        void Show_Stock(const QString& symbol) override;

    private:
        AppContext& app_;
    };

    // Frm_STATUS shown on top while the shares are refreshed.
    class StatusProgress final : public marketdata::ProgressView {
    public:
        explicit StatusProgress(AppContext& app) : app_(app) {}
        void Show_Progress_Window() override;
        void Show_Progress(int maximum, int value, const QString& caption) override;
        void Hide_Progress_Window() override;

    private:
        AppContext& app_;
    };

    MainDownloadView download;
    StatusProgress progress;
};
